// A modal dialog centred on the canvas.
#include "dibujo/ventanas.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "configuracion/creditos.h"
#include "configuracion/idioma.h"
#include "dibujo/texto.h"

namespace dibujo {

void informar(QWidget* ventana, const QString& mensaje) {
  QMessageBox caja(QMessageBox::Information, QString::fromUtf8(configuracion::titulo_programa), mensaje,
                   QMessageBox::NoButton, ventana);
  caja.addButton(dibujo::texto("aceptar"), QMessageBox::AcceptRole);
  caja.exec();
}

void informar_fallo(QWidget* ventana, const resolucion::failure_message& fallo) {
  informar(ventana, QString::fromStdString(configuracion::mensaje(fallo)));
}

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
