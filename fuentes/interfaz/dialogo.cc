/*
 * Lays out and places the dialogs derived from it. Items and buttons go into two separate layouts,
 * so buttons stay at the bottom whatever the order of the add calls. Placement waits for the show
 * event, when the final size is known.
 */
#include "interfaz/dialogo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "dibujo/texto.h"

namespace interfaz {

dialogo::dialogo(QWidget* ventana, std::string_view clave_titulo)
    : QDialog(ventana), items_(new QVBoxLayout), botones_(new QHBoxLayout) {
  setWindowTitle(dibujo::texto(clave_titulo));
  setModal(true);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(items_);
  todo->addLayout(botones_);
  // The dialog follows its content's size and cannot be resized; edicion replaces this constraint.
  todo->setSizeConstraint(QLayout::SetFixedSize);
}

void dialogo::add_item(QWidget* item) { items_->addWidget(item); }

void dialogo::add_item(QLayout* item) { items_->addLayout(item); }

QPushButton* dialogo::add_button(std::string_view clave, std::function<void()> accion, bool por_defecto) {
  auto* boton = new QPushButton(dibujo::texto(clave), this);
  // Otherwise Qt would let a focused button take Return from the default one.
  boton->setAutoDefault(false);
  boton->setDefault(por_defecto);
  connect(boton, &QPushButton::clicked, this, std::move(accion));
  botones_->addWidget(boton);
  return boton;
}

void dialogo::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous events come from the window system, such as a restore after minimising; skipping
  // them keeps the dialog where the user moved it.
  if (event->spontaneous() || parentWidget() == nullptr) return;
  const QRect ventana = parentWidget()->window()->frameGeometry();
  move(ventana.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace interfaz
