/*
 * Keeps a slider and a number box showing the same integer. The slider holds the value that
 * callers read and set; signals carry each change to the other control.
 */
#include "interfaz/deslizador.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dibujo/texto.h"

namespace interfaz {

deslizador::deslizador(std::string_view clave, int minimo, int maximo, int inicial, QWidget* padre)
    : QWidget(padre), barra_(new QSlider(Qt::Horizontal, this)) {
  auto* numero = new QSpinBox(this);
  // Ranges come before values: under Qt's default of 0 to 99, an initial 150 would be cut to 99.
  barra_->setRange(minimo, maximo);
  numero->setRange(minimo, maximo);
  barra_->setMinimumWidth(260);
  // The two connections do not loop, because setValue emits nothing when the value stays the same.
  connect(barra_, &QSlider::valueChanged, numero, &QSpinBox::setValue);
  connect(numero, &QSpinBox::valueChanged, barra_, &QSlider::setValue);
  barra_->setValue(inicial);
  numero->setValue(inicial);

  auto* columna = new QVBoxLayout(this);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->addWidget(new QLabel(dibujo::texto(clave), this));
  auto* fila = new QHBoxLayout;
  fila->addWidget(barra_, 1);
  fila->addWidget(numero);
  columna->addLayout(fila);
}

int deslizador::valor() const { return barra_->value(); }

void deslizador::set_valor(int valor) { barra_->setValue(valor); }

}  // namespace interfaz
