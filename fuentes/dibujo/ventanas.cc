// A modal dialog centred on the canvas.
#include "dibujo/ventanas.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace dibujo {

void mostrar_ventana(QWidget* lienzo, const QString& titulo, QWidget* contenido, const QString& boton) {
  QDialog dialogo(lienzo ? lienzo->window() : nullptr);
  dialogo.setWindowTitle(titulo);
  dialogo.setModal(true);
  auto* disposicion = new QVBoxLayout(&dialogo);
  disposicion->addWidget(contenido);
  contenido->setFocus();
  auto* aceptar = new QPushButton(boton, &dialogo);
  aceptar->setDefault(true);
  QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
  disposicion->addWidget(aceptar, 0, Qt::AlignHCenter);
  dialogo.adjustSize();
  if (lienzo) {
    QPoint centre = lienzo->mapToGlobal(lienzo->rect().center());
    dialogo.move(centre - QPoint(dialogo.width() / 2, dialogo.height() / 2));
  }
  dialogo.exec();
}

}  // namespace dibujo
