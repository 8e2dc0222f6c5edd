/*
 * Keeps the list in an ini array and nothing in memory, so each call opens the file again and an
 * addition reads the list through `lista`, changes it and writes it back.
 */
#include "interfaz/recientes.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace interfaz {

recientes::recientes(QString fichero) : fichero_(std::move(fichero)) {}

std::vector<par_reciente> recientes::lista() const {
  QSettings ajustes(fichero_, QSettings::IniFormat);
  std::vector<par_reciente> pares;
  const int n = ajustes.beginReadArray(QStringLiteral("recientes"));
  for (int i = 0; i < std::min(n, maximo); ++i) {
    ajustes.setArrayIndex(i);
    par_reciente par{ajustes.value(QStringLiteral("programa")).toString(),
                     ajustes.value(QStringLiteral("objetivo")).toString()};
    // An entry lacking either half is dropped, so the result can be shorter than the stored count.
    if (!par.programa.isEmpty() && !par.objetivo.isEmpty()) pares.push_back(std::move(par));
  }
  ajustes.endArray();
  return pares;
}

void recientes::anadir(const QString& programa, const QString& objetivo) {
  const par_reciente nuevo{QFileInfo(programa).absoluteFilePath(), QFileInfo(objetivo).absoluteFilePath()};
  std::vector<par_reciente> pares = lista();
  // A pair that is already first leaves the file unwritten.
  if (!pares.empty() && pares.front() == nuevo) return;
  // Erasing before inserting keeps the pair unique; with eight others stored, the insertion makes
  // nine and the cut below drops the oldest.
  std::erase(pares, nuevo);
  pares.insert(pares.begin(), nuevo);
  if (pares.size() > maximo) pares.resize(maximo);
  QSettings ajustes(fichero_, QSettings::IniFormat);
  ajustes.beginWriteArray(QStringLiteral("recientes"), static_cast<int>(pares.size()));
  for (int i = 0; i < static_cast<int>(pares.size()); ++i) {
    ajustes.setArrayIndex(i);
    ajustes.setValue(QStringLiteral("programa"), pares[static_cast<std::size_t>(i)].programa);
    ajustes.setValue(QStringLiteral("objetivo"), pares[static_cast<std::size_t>(i)].objetivo);
  }
  ajustes.endArray();
}

}  // namespace interfaz
