// A dialog slider: an integer between two bounds, shown as a slider beside its value, under a
// caption from the language table.
#pragma once

#include <QWidget>

#include <string_view>

class QSlider;

namespace interfaz {

class deslizador : public QWidget {
 public:
  deslizador(std::string_view clave, int minimo, int maximo, int inicial, QWidget* padre = nullptr);

  int valor() const;
  void set_valor(int valor);

 private:
  QSlider* barra_;
};

}  // namespace interfaz
