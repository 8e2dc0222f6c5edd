// The small modal windows the drawing area opens: a titled dialog holding one content widget and one
// button that closes it, centred on the canvas.
#pragma once

#include <QString>

class QWidget;

namespace dibujo {

// Shows `contenido` in a dialog modal to the canvas's window and waits until it is closed.
void mostrar_ventana(QWidget* lienzo, const QString& titulo, QWidget* contenido, const QString& boton);

}  // namespace dibujo
