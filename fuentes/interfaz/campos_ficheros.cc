/*
 * Lays out the file fields in a grid and keeps the goal field in step with the program field. A
 * program reaches proponer_objetivo() by two paths, typing and the file chooser, and the last one
 * handled is remembered so that each new program proposes a goal just once.
 */
#include "interfaz/campos_ficheros.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dibujo/texto.h"
#include "interfaz/elegir_fichero.h"
#include "interfaz/ficheros_nombrados.h"

namespace interfaz {

campos_ficheros::campos_ficheros(const std::string& programa, const std::string& objetivo, modo m, QWidget* padre)
    : QWidget(padre),
      programa_(new QLineEdit(QString::fromStdString(programa), this)),
      objetivo_(new QLineEdit(QString::fromStdString(objetivo), this)),
      modo_(m) {
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setSpacing(5);
  int fila = 0;
  for (auto par : {std::pair{"programa", programa_}, std::pair{"objetivo", objetivo_}}) {
    // A plain variable, not a structured binding: a lambda may capture it in every compiler.
    QLineEdit* campo = par.second;
    campo->setMinimumWidth(320);
    auto* boton = new QPushButton(dibujo::texto("explorar"), this);
    // Buttons in a dialog are auto-default, so Enter in a text field could otherwise open the file
    // chooser.
    boton->setAutoDefault(false);
    connect(boton, &QPushButton::clicked, this, [this, campo] { explorar(campo); });
    rejilla->addWidget(new QLabel(dibujo::texto(par.first), this), fila, 0);
    rejilla->addWidget(campo, fila, 1);
    rejilla->addWidget(boton, fila, 2);
    ++fila;
  }
  if (modo_ == modo::abrir) {
    // The starting program counts as already proposed, so leaving its field unchanged keeps the
    // goal the dialog opened with.
    programa_propuesto_ = programa_->text();
    connect(programa_, &QLineEdit::editingFinished, this, [this] { proponer_objetivo(); });
    escrito_ = new QLineEdit(this);
    rejilla->addWidget(new QLabel(dibujo::texto("objetivo_escrito"), this), fila, 0);
    // Spans the field and button columns, since this row has no button.
    rejilla->addWidget(escrito_, fila, 1, 1, 2);
  }
}

void campos_ficheros::proponer_objetivo() {
  const QString programa = programa_->text().trimmed();
  // editingFinished comes on every Enter or loss of focus. If b.pl was proposed and the user then
  // changed the goal, leaving the program field again finds b.pl unchanged and keeps that goal.
  if (programa.isEmpty() || programa == programa_propuesto_) return;
  programa_propuesto_ = programa;
  objetivo_->setText(objetivo_para(programa, objetivo_->text()));
}

void campos_ficheros::explorar(QLineEdit* campo) {
  const QString filtro = QStringLiteral("Prolog (*.pl)");
  const QString ruta =
      elegir_fichero(this, modo_ == modo::abrir ? eleccion_fichero::abrir : eleccion_fichero::guardar,
                     dibujo::texto("explorar"), campo->text(), filtro);
  if (ruta.isEmpty()) return;
  campo->setText(ruta);
  // setText() does not emit editingFinished, so a chosen program has to propose its goal here.
  if (campo == programa_ && modo_ == modo::abrir) proponer_objetivo();
}

}  // namespace interfaz
