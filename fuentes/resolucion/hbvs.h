// Reading the program text into clause records `hbv` and the goal text into a goal list with its
// variable names; generated names for anonymous variables; level-numbered names for renamed copies.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "prolog/reader.h"
#include "prolog/term.h"
#include "resolucion/failure.h"

namespace resolucion {

// One program clause.
struct hbv {
  int numero = 0;                 // position of the term in the file, from 1
  int linea = 0;                  // line of its first token, from 1
  prolog::term cabeza = nullptr;  // the whole term for anything that is not Head :- Body
  std::vector<prolog::term> cuerpo;
  prolog::variable_names nombres;  // read names and generated names
  bool tiene_corte = false;        // a body literal may cut the clause (contiene_corte)
};
using programa = std::vector<hbv>;

struct objetivo {
  std::vector<prolog::term> literales;
  prolog::variable_names nombres;  // the anonymous variables' generated names first
  std::size_t anonymous = 0;       // how many of them: the answer leaves them out, as Prolog's top level does
};

// The file to open: the name itself when it ends in ".pl", otherwise the name with ".pl" appended.
std::string nombre_completo(std::string_view name);

// The clauses of a program text up to its first syntax error, and that error when there is one.
struct program_read {
  programa clauses;
  std::optional<prolog::syntax_error> error;
};
program_read leer_hasta_error(std::string_view text, prolog::term_arena& arena);

// Every term of the program file `name`, whose text is `text`, as a clause record. Error:
// error_lectura_fichero (see syntax_message).
or_failure<programa> leer_programa(std::string_view name, std::string_view text, prolog::term_arena& arena);

// The first term of the goal file's text, which must be :- Goal. Errors as for the program, and
// error_creacion_arbol when the first term is not such a directive or the file is empty.
or_failure<objetivo> leer_objetivo(std::string_view name, std::string_view text, prolog::term_arena& arena);

// The generated name number `counter` (from 0): "_" and letters counted like spreadsheet columns,
// _A ... _Z, _AA, _AB ..., so that every name reads back as a variable; `counter` moves on by one.
std::string incrementar_contador(int& counter);

// The unnamed variables of `t`, in order of first occurrence, with generated names from number
// `first` on, followed by `names` unchanged. A generated name that `names` already holds (the user
// wrote `_A`) is passed over, so that two variables never share a name. `after`, when given, receives
// the number that follows the last name used.
prolog::variable_names completar_nv(prolog::term t, const prolog::variable_names& names, int first = 0,
                                    int* after = nullptr);

// Goal names that end in a decimal digit get "A" appended, so that they never look like renamed ones;
// when the goal already has a variable of that name, the next letter that gives a free name is used.
void examinar_nombre_variables(prolog::variable_names& names);

// The literals of a conjunction: only the right-hand spine is flattened.
std::vector<prolog::term> lista_cuerpo(prolog::term body);

// True when one of the literals may cut its clause: a `!`, also inside a conjunction, disjunction
// or if-then-else (see holds_transparent_cut).
bool contiene_corte(std::span<const prolog::term> literals);

hbv tokenizar_termino(int numero, prolog::term t, prolog::variable_names names);

// The name of a clause variable in the copy made for `level`: the level's decimal digits appended
// (X at level 3 is X3, _A at level 12 is _A12). A name that ends in a digit or an underscore gets an
// underscore before the digits (T1 at level 1 is T1_1, X_ is X__1), so that no two pairs (name, level)
// give the same text: otherwise T1 at level 1 and T at level 11 would both show as T11. Goal names
// never end in a digit, so they never meet these names either.
std::string nombre_de_nivel(std::string_view name, int level);

// `names` with every name turned into its name at `level` (nombre_de_nivel).
prolog::variable_names renombrar_clausula(int level, const prolog::variable_names& names);

// A fresh copy of `clause` (new variables throughout) whose names carry `level`.
hbv renombrar_hbv(int level, const hbv& clause, prolog::term_arena& arena);

// A fresh copy of the whole program, names carrying `level`; the program itself is not changed.
programa renombrar_programa(int level, const programa& program, prolog::term_arena& arena);

}  // namespace resolucion
