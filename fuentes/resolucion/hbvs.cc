/*
 * Turns program and goal text into clause records and goal lists, and makes the renamed copies of
 * clauses for each level. Program text is read term by term: unnamed variables get generated names
 * first, then the term is split at its neck into head and body literals. A goal takes the same
 * naming and splitting steps, but only its first term is read and its names are also kept from
 * ending in a digit. Renaming relies on the naming step, because it makes new variables from a
 * clause's list of names and not from its terms.
 */
#include "resolucion/hbvs.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "prolog/reader.h"
#include "resolucion/control.h"
#include "resolucion/substitution.h"
#include "resolucion/syntax_message.h"

namespace resolucion {

using prolog::term;

namespace {

// The distinct variables of `t`, in order of first occurrence.
std::vector<term> variables_of(term t) {
  // The set only tells whether a variable was met before; the vector keeps the order, which
  // decides who gets which generated name.
  std::vector<term> vars;
  std::unordered_set<term> seen;
  for_each_var(t, [&](term v) {
    if (seen.insert(v).second) vars.push_back(v);
  });
  return vars;
}

bool ends_in_digit(std::string_view name) {
  // The cast matters for bytes above 127, such as those of UTF-8 letters: isdigit is undefined for
  // a negative char.
  return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back()));
}

}  // namespace

std::string nombre_completo(std::string_view name) {
  if (name.ends_with(".pl")) return std::string(name);
  return std::string(name) + ".pl";
}

std::string incrementar_contador(int& counter) {
  std::string letters;
  // Letters come out last first, and the -1 is there because no letter stands for zero. For 27: 27
  // % 26 gives B, 27 / 26 - 1 = 0 gives A, then -1 ends the loop, and reversing makes _AB.
  for (int n = counter++; n >= 0; n = n / 26 - 1) letters += static_cast<char>('A' + n % 26);
  return "_" + std::string(letters.rbegin(), letters.rend());
}

prolog::variable_names completar_nv(term t, const prolog::variable_names& names, int first, int* after) {
  int counter = first;
  prolog::variable_names out;
  // Sets, not scans: a goal may hold hundreds of thousands of variables.
  std::unordered_set<term> named;
  // These views point into the strings of names, which stay untouched here. Generated names need
  // not be added, since the counter never repeats one.
  std::unordered_set<std::string_view> taken;
  for (const auto& n : names) named.insert(n.var), taken.insert(n.name);
  for (term v : variables_of(t)) {
    if (named.contains(v)) continue;
    std::string name = incrementar_contador(counter);
    while (taken.contains(name)) name = incrementar_contador(counter);
    out.push_back({std::move(name), v});
  }
  // The generated names must come first: leer_objetivo counts them by the difference in size and
  // marks them as the leading entries.
  out.insert(out.end(), names.begin(), names.end());
  if (after) *after = counter;
  return out;
}

void examinar_nombre_variables(prolog::variable_names& names) {
  // Holds copies and not views, because the loop below rewrites the names themselves.
  std::unordered_set<std::string> taken;
  for (const auto& n : names) taken.insert(n.name);
  for (auto& n : names) {
    if (n.name.empty() || !ends_in_digit(n.name)) continue;
    std::string name = n.name + 'A';
    while (taken.contains(name)) {
      // With X1, X1A in the goal, X1 tries X1A, finds it taken and becomes X1B. After X1Z the name
      // grows to X1ZA.
      if (name.back() == 'Z') name += 'A';
      else ++name.back();
    }
    taken.erase(n.name);
    taken.insert(name);
    n.name = std::move(name);
  }
}

std::vector<term> lista_cuerpo(term body) {
  std::vector<term> literals;
  // For a, b, c this gives three literals; for (a, b), c it gives two, the first still a
  // conjunction. A body that is no conjunction gives one, so the result is never empty.
  while (prolog::is_compound(body, prolog::atoms::comma, 2)) {
    literals.push_back(body->arg(0));
    body = body->arg(1);
  }
  literals.push_back(body);
  return literals;
}

bool contiene_corte(std::span<const term> literals) {
  return std::any_of(literals.begin(), literals.end(), holds_transparent_cut);
}

hbv tokenizar_termino(int numero, term t, prolog::variable_names names) {
  hbv clause;
  clause.numero = numero;
  clause.nombres = std::move(names);
  if (prolog::is_compound(t, prolog::atoms::neck, 2)) {
    clause.cabeza = t->arg(0);
    clause.cuerpo = lista_cuerpo(t->arg(1));
    clause.tiene_corte = contiene_corte(clause.cuerpo);
  } else {
    // A fact or a directive keeps an empty body and no cut. A directive stays whole in cabeza,
    // which is where known_procedures looks for its declarations.
    clause.cabeza = t;
  }
  return clause;
}

program_read leer_hasta_error(std::string_view text, prolog::term_arena& arena) {
  prolog::term_reader reader(text, arena);
  program_read out;
  int line = 1;
  std::size_t counted = 0;  // the text before it has its lines counted in `line`
  for (;;) {
    auto read = reader.next();
    if (read.status == prolog::read_status::end_of_file) return out;
    if (read.status == prolog::read_status::error) {
      out.error = read.error;
      return out;
    }
    int numero = static_cast<int>(out.clauses.size()) + 1;
    out.clauses.push_back(tokenizar_termino(numero, read.value, completar_nv(read.value, read.names)));
    line += static_cast<int>(std::count(text.begin() + counted, text.begin() + read.start, '\n'));
    counted = read.start;
    out.clauses.back().linea = line;
  }
}

or_failure<programa> leer_programa(std::string_view name, std::string_view text, prolog::term_arena& arena) {
  program_read read = leer_hasta_error(text, arena);
  // One syntax error discards the clauses read before it; callers that want those use
  // leer_hasta_error.
  if (read.error) return syntax_message(name, text, *read.error);
  return std::move(read.clauses);
}

or_failure<objetivo> leer_objetivo(std::string_view name, std::string_view text, prolog::term_arena& arena) {
  prolog::term_reader reader(text, arena);
  auto read = reader.next();
  if (read.status == prolog::read_status::error) return syntax_message(name, text, read.error);
  if (read.status == prolog::read_status::end_of_file || !prolog::is_compound(read.value, prolog::atoms::neck, 1))
    return failure_message{"error_creacion_arbol", {std::string("objetivo(systax error in objetive file)")}};
  term goal = read.value->arg(0);
  objetivo result;
  result.nombres = completar_nv(goal, read.names);
  result.anonymous = result.nombres.size() - read.names.size();
  // Renames in place, without moving entries, so the first `anonymous` names are still the
  // generated ones.
  examinar_nombre_variables(result.nombres);
  result.literales = lista_cuerpo(goal);
  return result;
}

std::string nombre_de_nivel(std::string_view name, int level) {
  std::string out(name);
  if (ends_in_digit(name) || name.ends_with('_')) out += '_';
  return out + std::to_string(level);
}

prolog::variable_names renombrar_clausula(int level, const prolog::variable_names& names) {
  prolog::variable_names out = names;
  for (auto& n : out) n.name = nombre_de_nivel(n.name, level);
  return out;
}

hbv renombrar_hbv(int level, const hbv& clause, prolog::term_arena& arena) {
  var_map fresh;
  for (const auto& n : clause.nombres)
    if (!fresh.find(n.var)) fresh.set(n.var, arena.variable());
  hbv copy;
  copy.numero = clause.numero;
  copy.cabeza = replace_vars(clause.cabeza, fresh, arena);
  copy.cuerpo.reserve(clause.cuerpo.size());
  for (term l : clause.cuerpo) copy.cuerpo.push_back(replace_vars(l, fresh, arena));
  copy.nombres = renombrar_clausula(level, clause.nombres);
  for (auto& n : copy.nombres) n.var = fresh.find(n.var);
  // Variables are replaced by variables only, so the copy has the same cuts and need not be
  // searched again.
  copy.tiene_corte = clause.tiene_corte;
  return copy;
}

programa renombrar_programa(int level, const programa& program, prolog::term_arena& arena) {
  programa copy;
  copy.reserve(program.size());
  // Each clause gets its own map, so the copies share no variables with one another.
  for (const auto& clause : program) copy.push_back(renombrar_hbv(level, clause, arena));
  return copy;
}

}  // namespace resolucion
