/*
 * Handles radio buttons purely by position, leaving their values to the template that derives from
 * it. Sharing one parent makes the buttons exclusive, so marking one clears the others.
 */
#include "interfaz/eleccion.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "dibujo/texto.h"

namespace interfaz {

botones_eleccion::botones_eleccion(std::string_view clave, const std::vector<std::string_view>& etiquetas,
                                   QWidget* padre)
    : QGroupBox(dibujo::texto(clave), padre) {
  auto* fila = new QHBoxLayout(this);
  for (std::string_view etiqueta : etiquetas) {
    auto* boton = new QRadioButton(dibujo::texto(etiqueta), this);
    fila->addWidget(boton);
    botones_.push_back(boton);
  }
  fila->addStretch();
}

std::size_t botones_eleccion::marcado() const {
  for (std::size_t i = 0; i < botones_.size(); ++i)
    if (botones_[i]->isChecked()) return i;
  // With nothing marked the last position is reported, so at least one label is required.
  return botones_.size() - 1;
}

void botones_eleccion::marcar_en(std::size_t posicion) { botones_[posicion]->setChecked(true); }

}  // namespace interfaz
