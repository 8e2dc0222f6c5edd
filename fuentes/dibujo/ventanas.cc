// A modal dialog centred on the canvas.
#include "dibujo/ventanas.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "configuracion/creditos.h"
#include "configuracion/idioma.h"
#include "dibujo/texto.h"
#include "resolucion/syntax_message.h"

namespace dibujo {

namespace {

void caja_informativa(QWidget* ventana, const QString& mensaje, Qt::TextFormat formato) {
  QMessageBox caja(QMessageBox::Information, QString::fromUtf8(configuracion::titulo_programa), mensaje,
                   QMessageBox::NoButton, ventana);
  caja.setTextFormat(formato);
  caja.addButton(dibujo::texto("aceptar"), QMessageBox::AcceptRole);
  caja.exec();
}

}  // namespace

void informar(QWidget* ventana, const QString& mensaje) { caja_informativa(ventana, mensaje, Qt::AutoText); }

// A syntax message is laid out as rich text so that part of it can be fixed-width; the others go
// out as they are, with `despues` joined by a newline.
void informar_fallo(QWidget* ventana, const resolucion::failure_message& fallo, const QString& despues) {
  const QString texto = QString::fromStdString(configuracion::mensaje(fallo));
  if (!resolucion::is_syntax_message(fallo))
    return informar(ventana, despues.isEmpty() ? texto : texto + QLatin1Char('\n') + despues);
  // The caret stands under its column only in a fixed-width font: the last two lines (the line of
  // text and the caret) go in one.
  QStringList lineas = texto.split(QLatin1Char('\n'));
  // The caret line is last, so it must be taken first. From "Error", "", "p(:-", "  ^" this leaves
  // "Error" and "", and the empty line goes next.
  const QString marca = lineas.takeLast(), linea = lineas.takeLast();
  if (!lineas.isEmpty() && lineas.last().isEmpty()) lineas.removeLast();  // the block keeps its own margin
  // Each piece is escaped before its tags are added, so a "<" in the user's text shows as itself;
  // the <br> go in after escaping, or they would be escaped too.
  const QString rico =
      lineas.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
      QStringLiteral("<pre>") + (linea + QLatin1Char('\n') + marca).toHtmlEscaped() + QStringLiteral("</pre>") +
      despues.toHtmlEscaped();
  caja_informativa(ventana, rico, Qt::RichText);
}

// The layout gives `contenido` to the dialog, which deletes it on return: it must come from new
// and not be used afterwards.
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
  // The size must be settled before centring, which takes half of it: a 400 by 300 dialog centred
  // on (800, 500) goes to (600, 350).
  dialogo.adjustSize();
  if (lienzo) {
    QPoint centre = lienzo->mapToGlobal(lienzo->rect().center());
    dialogo.move(centre - QPoint(dialogo.width() / 2, dialogo.height() / 2));
  }
  dialogo.exec();
}

}  // namespace dibujo
