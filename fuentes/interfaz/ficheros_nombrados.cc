/*
 * Works out which program and goal are meant when files are dropped or given as arguments. Both
 * routes end in a pair of names, and both turn to objetivo_para when only a program was given. The
 * names in use are passed in and never changed here; applying the result is left to the caller.
 */
#include "interfaz/ficheros_nombrados.h"

#include <QDir>
#include <QFileInfo>

#include <variant>

#include "prolog/term.h"
#include "resolucion/hbvs.h"
#include "resolucion/source_file.h"

namespace interfaz {

bool es_fichero_objetivo(const QString& ruta) {
  const std::string name = ruta.toStdString();
  const auto text = resolucion::leer_fuente(name);
  if (!std::holds_alternative<std::string>(text)) return false;
  prolog::term_arena arena;
  // Only the kind of the result is looked at, so the terms may die with the local arena.
  return std::holds_alternative<resolucion::objetivo>(
      resolucion::leer_objetivo(name, std::get<std::string>(text), arena));
}

QString objetivo_para(const QString& programa, const QString& actual) {
  const QFileInfo fichero(QString::fromStdString(resolucion::nombre_completo(programa.toStdString())));
  const QDir carpeta = fichero.dir();
  // Only the last suffix is dropped: for suma.v2.pl the candidates are suma.v2_objetivo.pl and
  // then objetivo.pl, both in the program's folder.
  for (const QString& nombre :
       {fichero.completeBaseName() + QStringLiteral("_objetivo.pl"), QStringLiteral("objetivo.pl")}) {
    const QString candidato = carpeta.filePath(nombre);
    if (QFileInfo::exists(candidato)) return candidato;
  }
  return actual;
}

std::optional<ficheros> ficheros_soltados(const QStringList& rutas, const ficheros& actuales) {
  std::optional<QString> programa, objetivo;
  for (const QString& ruta : rutas) {
    if (!ruta.endsWith(QStringLiteral(".pl"), Qt::CaseInsensitive)) continue;
    (es_fichero_objetivo(ruta) ? objetivo : programa) = ruta;
  }
  if (!programa && !objetivo) return std::nullopt;
  // A goal dropped alone is paired with the program already in use.
  if (!programa) return ficheros{actuales.programa, *objetivo};
  return ficheros{*programa, objetivo ? *objetivo : objetivo_para(*programa, actuales.objetivo)};
}

orden leer_orden(const QStringList& argumentos, const QString& objetivo_actual) {
  for (const QString& argumento : argumentos)
    if (argumento.startsWith(QLatin1Char('-'))) return {false, std::nullopt};
  switch (argumentos.size()) {
    case 0: return {};
    case 1: return {true, ficheros{argumentos[0], objetivo_para(argumentos[0], objetivo_actual)}};
    case 2: return {true, ficheros{argumentos[0], argumentos[1]}};
    default: return {false, std::nullopt};
  }
}

}  // namespace interfaz
