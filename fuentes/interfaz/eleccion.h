// A dialog choice: named values shown all at once as radio buttons, exactly one marked, under a
// caption from the language table. The values are the setting's own (a bool, a rule, a name).
#pragma once

#include <QGroupBox>

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

class QRadioButton;

namespace interfaz {

// The buttons, by position; eleccion<T> pairs each with its value.
class botones_eleccion : public QGroupBox {
 protected:
  // One button per label key, under the caption `clave`.
  botones_eleccion(std::string_view clave, const std::vector<std::string_view>& etiquetas, QWidget* padre);

  // The marked button's position.
  std::size_t marcado() const;
  void marcar_en(std::size_t posicion);

 private:
  std::vector<QRadioButton*> botones_;
};

template <class T>
class eleccion : public botones_eleccion {
 public:
  // `valores` pairs each value with the key of its label; `inicial` is marked, or the last value
  // when `inicial` is none of them.
  eleccion(std::string_view clave, std::initializer_list<std::pair<T, std::string_view>> valores, const T& inicial,
           QWidget* padre = nullptr)
      : botones_eleccion(clave, etiquetas(valores), padre) {
    for (const auto& [valor, etiqueta] : valores) valores_.push_back(valor);
    marcar_en(valores_.size() - 1);
    marcar(inicial);
  }

  // The marked value.
  T valor() const { return valores_[marcado()]; }
  // Marks `valor` (used by the tests, as a user's click would).
  void marcar(const T& valor) {
    for (std::size_t i = 0; i < valores_.size(); ++i)
      if (valores_[i] == valor) marcar_en(i);
  }

 private:
  static std::vector<std::string_view> etiquetas(std::initializer_list<std::pair<T, std::string_view>> valores) {
    std::vector<std::string_view> out;
    for (const auto& [valor, etiqueta] : valores) out.push_back(etiqueta);
    return out;
  }

  std::vector<T> valores_;
};

}  // namespace interfaz
