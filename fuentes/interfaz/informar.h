// The information message box through which the shell reports a failed step.
#pragma once

#include <QString>

class QWidget;

namespace interfaz {

// Shows `mensaje` in a modal information box over `ventana` and waits until it is closed.
void informar(QWidget* ventana, const QString& mensaje);

}  // namespace interfaz
