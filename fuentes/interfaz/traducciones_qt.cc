/*
 * Keeps at most one Qt translator installed from here, held in a static pointer between calls.
 */
#include "interfaz/traducciones_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace interfaz {

bool usar_traducciones_qt(const std::string& codigo) {
  static QTranslator* actual = nullptr;
  // The old translator goes before the new one loads, so a failed load leaves none from here
  // installed.
  if (actual != nullptr) {
    QCoreApplication::removeTranslator(actual);
    delete actual;
    actual = nullptr;
  }
  auto traductor = new QTranslator;
  if (!traductor->load(QStringLiteral("qtbase_") + QString::fromStdString(codigo),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traductor;
    return false;
  }
  QCoreApplication::installTranslator(traductor);
  actual = traductor;
  return true;
}

}  // namespace interfaz
