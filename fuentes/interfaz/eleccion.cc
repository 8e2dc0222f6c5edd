#include "interfaz/eleccion.h"

#include <QHBoxLayout>
#include <QRadioButton>

#include "dibujo/texto.h"

namespace interfaz {

eleccion::eleccion(std::string_view clave,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> valores,
                   std::string_view inicial, QWidget* padre)
    : QGroupBox(dibujo::texto(clave), padre) {
  auto* fila = new QHBoxLayout(this);
  for (const auto& [valor, etiqueta] : valores) {
    auto* boton = new QRadioButton(dibujo::texto(etiqueta), this);
    fila->addWidget(boton);
    botones_.emplace_back(std::string(valor), boton);
  }
  fila->addStretch();
  marcar(inicial);
  if (valor().empty()) botones_.back().second->setChecked(true);
}

std::string eleccion::valor() const {
  for (const auto& [valor, boton] : botones_)
    if (boton->isChecked()) return valor;
  return {};
}

void eleccion::marcar(std::string_view valor) {
  for (const auto& [v, boton] : botones_)
    if (v == valor) boton->setChecked(true);
}

}  // namespace interfaz
