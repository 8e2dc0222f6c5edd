// The program and goal files the user names outside the dialogs: on the command line
// (arbolex PROGRAM [GOAL]) or by dropping .pl files on the window. A goal file is told from a program
// by its content: its first term is a :- directive.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace interfaz {

struct ficheros {
  QString programa;
  QString objetivo;
};

// Whether the file reads as a goal file (its first term is :- Goal).
bool es_fichero_objetivo(const QString& ruta);

// The goal that goes with a program when none is named: <name>_objetivo.pl beside it, else
// objetivo.pl in its folder, else `actual`.
QString objetivo_para(const QString& programa, const QString& actual);

// The files named by dropped paths: a goal file replaces the goal, any other file the program (whose
// goal then follows objetivo_para); at most one of each, the last one dropped winning. Paths that do
// not end in ".pl" are passed over; nothing when none is left.
std::optional<ficheros> ficheros_soltados(const QStringList& rutas, const ficheros& actuales);

// What the command line names, from its arguments after the program's name: nothing (the examples
// then), PROGRAM (its goal following objetivo_para) or PROGRAM GOAL. Anything else (more names, an
// option) is not valid.
struct orden {
  bool valida = true;
  std::optional<ficheros> nombrados;
};
orden leer_orden(const QStringList& argumentos, const QString& objetivo_actual);

}  // namespace interfaz
