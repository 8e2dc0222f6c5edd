// The file chooser of the dialogs (Consult, Save, Export): Qt's own, opened wide enough for its
// name, size, type and date columns.
#pragma once

#include <QString>

class QWidget;

namespace interfaz {

enum class eleccion_fichero { abrir, guardar };

// The path chosen, or empty when the chooser was cancelled. `filtros` is a ";;"-separated list;
// `filtro` (optional) gives the one selected first and receives the one in force at the end.
QString elegir_fichero(QWidget* padre, eleccion_fichero modo, const QString& titulo, const QString& inicial,
                       const QString& filtros, QString* filtro = nullptr);

}  // namespace interfaz
