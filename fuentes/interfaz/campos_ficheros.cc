#include "interfaz/campos_ficheros.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dibujo/texto.h"

namespace interfaz {

campos_ficheros::campos_ficheros(const std::string& programa, const std::string& objetivo, modo m,
                                 QWidget* padre)
    : QWidget(padre),
      programa_(new QLineEdit(QString::fromStdString(programa), this)),
      objetivo_(new QLineEdit(QString::fromStdString(objetivo), this)),
      modo_(m) {
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setSpacing(5);
  int fila = 0;
  for (auto [clave, campo] : {std::pair{"programa", programa_}, std::pair{"objetivo", objetivo_}}) {
    campo->setMinimumWidth(320);
    auto* boton = new QPushButton(dibujo::texto("explorar"), this);
    boton->setAutoDefault(false);
    connect(boton, &QPushButton::clicked, this, [this, campo] { explorar(campo); });
    rejilla->addWidget(new QLabel(dibujo::texto(clave), this), fila, 0);
    rejilla->addWidget(campo, fila, 1);
    rejilla->addWidget(boton, fila, 2);
    ++fila;
  }
}

void campos_ficheros::explorar(QLineEdit* campo) {
  const QString filtro = QStringLiteral("Prolog (*.pl)");
  const QString ruta =
      modo_ == modo::abrir
          ? QFileDialog::getOpenFileName(this, dibujo::texto("explorar"), campo->text(), filtro)
          : QFileDialog::getSaveFileName(this, dibujo::texto("explorar"), campo->text(), filtro);
  if (!ruta.isEmpty()) campo->setText(ruta);
}

}  // namespace interfaz
