// A dialog choice: named values shown all at once as radio buttons, exactly one marked, under a
// caption from the language table.
#pragma once

#include <QGroupBox>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QRadioButton;

namespace interfaz {

class eleccion : public QGroupBox {
 public:
  // `valores` pairs each value with the key of its label; `inicial` is marked, or the last value
  // when `inicial` is none of them.
  eleccion(std::string_view clave,
           std::initializer_list<std::pair<std::string_view, std::string_view>> valores,
           std::string_view inicial, QWidget* padre = nullptr);

  // The marked value.
  std::string valor() const;
  // Marks `valor` (used by the tests, as a user's click would).
  void marcar(std::string_view valor);

 private:
  std::vector<std::pair<std::string, QRadioButton*>> botones_;
};

}  // namespace interfaz
