// Asking before a file is written over: a question box in the user's language.
#pragma once

#include <QString>

class QWidget;

namespace interfaz {

// Whether `ruta` may be written: yes when no such file exists, or when it is the file `propio`
// itself (the one being saved, the same file by any name); otherwise the user is asked.
bool puede_escribirse(QWidget* padre, const QString& ruta, const QString& propio = {});

}  // namespace interfaz
