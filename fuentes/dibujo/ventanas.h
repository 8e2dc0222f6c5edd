// The small modal windows of the drawing: a titled dialog holding one content widget and one button
// that closes it, centred on the canvas; and the information box that reports a failure.
#pragma once

#include <QString>

#include "resolucion/failure.h"

class QWidget;

namespace dibujo {

// Shows `mensaje` in a modal information box over `ventana` and waits until it is closed.
void informar(QWidget* ventana, const QString& mensaje);

// Shows the language-table message of a failure in a modal information box over `ventana`, and
// `despues` on a line of its own after it when given.
void informar_fallo(QWidget* ventana, const resolucion::failure_message& fallo, const QString& despues = {});

// Shows `contenido` in a dialog modal to the canvas's window and waits until it is closed.
void mostrar_ventana(QWidget* lienzo, const QString& titulo, QWidget* contenido, const QString& boton);

}  // namespace dibujo
