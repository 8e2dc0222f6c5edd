// The unification trace: reading the stored texts back, the step-by-step algorithm, and the layout of
// its text.
#include "resolucion/unifica_sf.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "prolog/order.h"
#include "prolog/reader.h"
#include "prolog/writer.h"
#include "resolucion/hbvs.h"
#include "resolucion/naming.h"
#include "resolucion/node_kind.h"
#include "resolucion/substitution.h"

namespace resolucion {

using prolog::term;

namespace {

// A term read back from a stored text, with its names (unnamed variables named from `first`).
struct read_text {
  term value = nullptr;
  prolog::variable_names names;
  // Passed as `first` when the next text is read, so that both texts draw their generated names
  // from one counter.
  int next_name = 0;  // the counter after the last generated name
};

failure_message unreadable(std::string_view texto, const prolog::syntax_error& error) {
  return {"error_creacion_arbol", {"syntax_error(" + error.id + "): " + std::string(texto)}};
}

// The term is built in the caller's arena and must not outlive it. Any status other than a
// complete term gives the failure message, so a caller that gets a read_text has a term to use.
or_failure<read_text> read_back(std::string_view texto, prolog::term_arena& arena, int first) {
  prolog::read_outcome read = prolog::read_single_term(texto, arena);
  if (read.status != prolog::read_status::term) return unreadable(texto, read.error);
  read_text out{read.value, {}, first};
  out.names = completar_nv(read.value, read.names, first, &out.next_name);
  return out;
}

// An empty goal gives the empty text, not a lone period.
std::string goal_text(const std::vector<std::string>& literals) {
  if (literals.empty()) return {};
  return join_goal(literals) + ".";
}

// The outcome of comparing two terms.
enum class outcome_kind { iguales, noUnifican3, noUnifican4, hayDiscordancia };

// For noUnifican3, `a` and `b` are the clashing subterms, the first term's on the left. For
// noUnifican4 and hayDiscordancia, `a` is the variable whichever side it came from.
struct outcome {
  outcome_kind kind = outcome_kind::iguales;
  const char* reason = "";  // the language-table key of the reason, for the two failures
  term a = nullptr;         // the variable of a disagreement pair or an occurs failure
  term b = nullptr;
};

outcome differ(const char* reason, term a, term b) { return {outcome_kind::noUnifican3, reason, a, b}; }
outcome bind(term var, term t) { return {outcome_kind::hayDiscordancia, "", var, t}; }

// One pair, by the comparison table; nullopt when both are compounds of the same name and arity,
// whose arguments are then compared in turn.
std::optional<outcome> compare_pair(term e, term f) {
  const bool e_var = prolog::is_var(e), f_var = prolog::is_var(f);
  const bool e_atomic = prolog::is_atomic(e), f_atomic = prolog::is_atomic(f);
  // The order of the tests matters: each relies on the cases returned before it. Once the pairs
  // made only of constants and variables are gone, a constant or a variable on one side means a
  // compound on the other, and past the last variable test both are compounds.
  if (e_atomic && f_atomic) {
    if (prolog::identical(e, f)) return outcome{};
    return differ("constantes_distintas", e, f);
  }
  // A constant holds no variables, so these two bindings need no occurs check.
  if (e_atomic && f_var) return bind(f, e);
  if (e_var && f_atomic) return bind(e, f);
  if (e_var && f_var) {
    if (e == f) return outcome{};
    // Of two different variables the first term's is the one replaced. unificasf passes the clause
    // head first, so the head's variable gives way to the goal's.
    return bind(e, f);
  }
  if (e_atomic) return differ("constante_y_funtor", e, f);
  if (f_atomic) return differ("funtor_y_constante", e, f);
  if (e_var) {
    // X against f(X) ends here as noUnifican4: substituting would leave an X inside the new value,
    // and the variable would never be eliminated.
    if (occurs_in(e, f)) return outcome{outcome_kind::noUnifican4, "hay_occur_check", e, f};
    return bind(e, f);
  }
  if (f_var) {
    if (occurs_in(f, e)) return outcome{outcome_kind::noUnifican4, "hay_occur_check", f, e};
    return bind(f, e);
  }
  // Name and arity must both agree: f(a) against f(a,b) is reported as funtores_distintos.
  if (e->name == f->name && e->arity == f->arity) return std::nullopt;
  return differ("funtores_distintos", e, f);
}

// parDiscordancia: the first pair, reading both terms left to right, that is not identical.
outcome par_discordancia(term e, term f) {
  std::vector<std::pair<term, term>> pending{{e, f}};
  while (!pending.empty()) {
    // The pair is copied, not referenced, because pop_back destroys the element and the pushes
    // below may reallocate the vector.
    const auto [x, y] = pending.back();
    pending.pop_back();
    const std::optional<outcome> found = compare_pair(x, y);
    if (!found) {
      // Arguments are pushed last to first so that the first one is popped next. This keeps the
      // left-to-right reading, on which the choice of pair in each step depends.
      for (std::size_t i = x->arity; i-- > 0;) pending.emplace_back(x->arg(i), y->arg(i));
      continue;
    }
    // A clash ends the search just as a disagreement does. For f(a,X) and f(b,c) the result is the
    // clash of a and b; the pair X, c is never reached.
    if (found->kind != outcome_kind::iguales) return *found;
  }
  return outcome{};
}

struct step {
  outcome result;
  substitution sigma;  // after this step's binding for a disagreement, else as the step began
  term e, f;
  // Set only for hayDiscordancia, the one case in which step_lines reads them.
  term e_next = nullptr, f_next = nullptr;
};

// Each step writes its terms anew, so long terms make a trace that grows with the square of their
// size: the trace stops after this many steps or once its terms take this many bytes, and each term
// is shown at most this long.
constexpr std::size_t most_trace_steps = 2000;
// Compared with everything the arena holds, the two terms read at the start included, and only
// between steps, so the step in progress can go past it.
constexpr std::size_t most_trace_term_bytes = std::size_t{128} << 20;
constexpr std::size_t longest_trace_term = 2048;

struct trace_steps {
  std::vector<step> steps;
  bool stopped = false;  // the steps or their terms reached their bound before the last step
};

// unifica: one step per iteration until the terms are equal or cannot be unified.
trace_steps unifica(term e, term f, prolog::term_arena& arena) {
  trace_steps out;
  std::vector<step>& steps = out.steps;
  substitution sigma;
  // Each binding removes its variable from both terms, so the loop ends even without the bounds.
  // For f(X,Y) and f(a,X): X/a gives f(a,Y) and f(a,a), Y/a gives f(a,a) twice, and a third step
  // records that they are equal with sigma {X/a, Y/a}.
  for (;;) {
    const outcome found = par_discordancia(e, f);
    if (found.kind != outcome_kind::hayDiscordancia) {
      steps.push_back({found, sigma, e, f});
      return out;
    }
    // Tested after the final outcomes, so a result found just as a bound is reached is still
    // recorded; only a further binding is given up.
    if (steps.size() >= most_trace_steps || arena.bytes_used() > most_trace_term_bytes) {
      out.stopped = true;
      return out;
    }
    // Composing also rewrites the earlier values: {X/Y} followed by Y/a becomes {X/a, Y/a}.
    composicion(sigma, {found.a, found.b}, arena);
    term e_next = subst(found.a, found.b, e, arena);
    term f_next = subst(found.a, found.b, f, arena);
    steps.push_back({found, sigma, e, f, e_next, f_next});
    e = e_next;
    f = f_next;
  }
}

// The two terms of the trace and the names they are shown with.
struct prepared_terms {
  term e0 = nullptr, f0 = nullptr;
  prolog::variable_names names;
};

// uniTerm's preparation: a name that stands in both texts is one variable.
or_failure<prepared_terms> uni_term(std::string_view head, std::string_view literal, prolog::term_arena& arena) {
  auto e = read_back(head, arena, 0);
  if (auto* bad = std::get_if<failure_message>(&e)) return *bad;
  const read_text& head_read = std::get<read_text>(e);
  // Numbering goes on from the head's counter. Starting again from 0 could give unnamed variables
  // of both texts the same name, and the loop below would then merge them.
  auto f = read_back(literal, arena, head_read.next_name);
  if (auto* bad = std::get_if<failure_message>(&f)) return *bad;
  const read_text& literal_read = std::get<read_text>(f);

  // Maps a head variable to the literal's variable of the same name; the two reads made separate
  // variables for it.
  var_map shared;
  prepared_terms out;
  for (const auto& entry : head_read.names) {
    const auto same_name = [&](const prolog::variable_name& n) { return n.name == entry.name; };
    const auto it = std::find_if(literal_read.names.begin(), literal_read.names.end(), same_name);
    if (it == literal_read.names.end()) {
      // Only names missing from the literal are kept from the head. A shared name comes in with
      // the literal's list, attached to the variable that survives.
      out.names.push_back(entry);
    } else if (!shared.find(entry.var)) {
      shared.set(entry.var, it->var);
    }
  }
  out.names.insert(out.names.end(), literal_read.names.begin(), literal_read.names.end());
  // Only the head is rewritten. With head p(X,Y) and literal p(Y,b), the Y in e0 becomes the very
  // variable that stands in f0, so binding it changes both terms.
  out.e0 = replace_vars(head_read.value, shared, arena);
  out.f0 = literal_read.value;
  return out;
}

// The names of the trace's variables, looked up at once however many there are.
class trace_namer final : public prolog::variable_namer {
 public:
  // The map keeps views into the strings of `names`, which must outlive the namer. A variable
  // listed twice keeps its first name.
  explicit trace_namer(const prolog::variable_names& names) {
    for (const auto& n : names) by_var_.try_emplace(n.var, n.name);
  }
  std::string_view name(term var) const override {
    const auto it = by_var_.find(var);
    return it == by_var_.end() ? std::string_view() : std::string_view(it->second);
  }

 private:
  std::unordered_map<term, std::string_view> by_var_;
};

// Writes the trace's lines.
class trace_writer {
 public:
  trace_writer(const text_table& tabla, const prolog::variable_names& names, std::string& out)
      : tabla_(tabla), namer_(names), out_(out) {}

  void line(std::string_view text = {}) {
    out_ += text;
    out_ += '\n';
  }
  std::string text(std::string_view key) const { return tabla_.texto(key); }
  std::string show(term t) const {
    return prolog::write_term(t, {.namer = &namer_, .max_length = longest_trace_term});
  }
  std::string pair(term a, term b) const { return "{" + show(a) + "," + show(b) + "}"; }
  std::string sigma(const substitution& s) const {
    std::string out = "{";
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i > 0) out += ", ";
      out += show(s[i].var) + "/" + show(s[i].value);
    }
    return out + "}";
  }
  // "           E<k>=<term>"
  void indexed(char letter, std::size_t k, term t) {
    line(std::string(11, ' ') + letter + std::to_string(k) + "=" + show(t));
  }

  // `k` counts from 0, while the heading shows k + 1. The terms and the pair carry k, the binding
  // and the terms it produces k + 1, so E1 and F1 close the first iteration and open the second.
  void step_lines(std::size_t k, const step& s) {
    const outcome& o = s.result;
    line(text("iteracion") + std::to_string(k + 1));
    line(text("paso1") + text(o.kind == outcome_kind::iguales ? "son_iguales" : "son_distintos"));
    indexed('E', k, s.e);
    indexed('F', k, s.f);
    if (o.kind == outcome_kind::iguales) {
      // The whole accumulated substitution is written here; a disagreement step writes only its
      // own pair.
      line(std::string(11, ' ') + "Sigma =" + sigma(s.sigma));
      line(text("unifican"));
      line();
      return;
    }
    line(text("paso2") + std::to_string(k) + "=" + pair(o.a, o.b));
    switch (o.kind) {
      case outcome_kind::iguales: break;
      case outcome_kind::hayDiscordancia:
        line(text("paso3") + text("variable_y_termino"));
        line(text("paso4") + text("no_occur_chech"));
        line(text("paso5") + std::to_string(k + 1) + "=" + sigma({{o.a, o.b}}));
        indexed('E', k + 1, s.e_next);
        indexed('F', k + 1, s.f_next);
        break;
      // A clash fails at step 3, before any occurs check; noUnifican4 passes step 3 and fails at
      // step 4.
      case outcome_kind::noUnifican3:
        line(text("paso3") + text("no_variable_y_termino") + text(o.reason) + " " + pair(o.a, o.b));
        line("---------> " + text("no_unifican"));
        break;
      case outcome_kind::noUnifican4:
        line(text("paso3") + text("variable_y_termino"));
        line(text("paso4") + text(o.reason) + " " + pair(o.a, o.b));
        line("--------> " + text("no_unifican"));
        break;
    }
    line();
  }

 private:
  const text_table& tabla_;
  trace_namer namer_;
  std::string& out_;
};

}  // namespace

or_failure<std::string> actualizar_nivel(int nivel, std::string_view texto) {
  // A local arena is enough: the terms are needed only until the result has been written out as a
  // string.
  prolog::term_arena arena;
  auto read = read_back(texto, arena, 0);
  if (auto* bad = std::get_if<failure_message>(&read)) return *bad;
  const read_text& r = std::get<read_text>(read);
  return a_atomico(r.value, renombrar_clausula(nivel, r.names));
}

// A fact gives "3 p(a)."; a rule puts each body literal on its own indented line, with commas
// between them and a period after the last. Each text is read and renamed separately, and the
// first unreadable one ends the listing with its failure.
or_failure<std::string> crear_lista_p(int nivel, const trace_clause& clausula) {
  auto head = actualizar_nivel(nivel, clausula.cabeza);
  if (auto* bad = std::get_if<failure_message>(&head)) return *bad;
  std::string out = std::to_string(clausula.numero_nodo) + " " + std::get<std::string>(head);
  if (clausula.cuerpo.empty()) return out + ".";
  out += ":-";
  for (std::size_t i = 0; i < clausula.cuerpo.size(); ++i) {
    auto literal = actualizar_nivel(nivel, clausula.cuerpo[i]);
    if (auto* bad = std::get_if<failure_message>(&literal)) return *bad;
    out += "\n" + std::string(7, ' ') + std::get<std::string>(literal);
    out += i + 1 < clausula.cuerpo.size() ? "," : ".";
  }
  return out;
}

or_failure<std::string> unificasf(const trace_node& nodo, const trace_clause& clausula, const text_table& tabla) {
  auto listing = crear_lista_p(nodo.nivel, clausula);
  if (auto* bad = std::get_if<failure_message>(&listing)) return *bad;
  // The renamed head is needed alone here, since the listing has it embedded among the other text.
  auto head = actualizar_nivel(nodo.nivel, clausula.cabeza);
  if (auto* bad = std::get_if<failure_message>(&head)) return *bad;
  prolog::term_arena arena;
  auto prepared = uni_term(std::get<std::string>(head), nodo.objetivo_padre, arena);
  if (auto* bad = std::get_if<failure_message>(&prepared)) return *bad;
  const prepared_terms& terms = std::get<prepared_terms>(prepared);

  std::string out;
  // The writer holds references to `tabla` and `out` and views into `terms.names`, so all three
  // must stay alive while it is used.
  trace_writer w(tabla, terms.names, out);
  w.line(w.text("clausula_seleccionada"));
  w.line();
  w.line(std::get<std::string>(listing));
  w.line();
  w.line(w.text("objetivo_previo") + goal_text(nodo.objetivo_previo));
  w.line();
  w.line(w.text("formula_atomica_seleccionada") + nodo.objetivo_padre);
  w.line();
  // This is the substitution text stored in the node; the trace below computes its own from the
  // terms.
  w.line(w.text("umg_traza") + nodo.sustitucion);
  w.line();
  w.line(w.text("nuevo_objetivo") + (nodo.exito ? std::string() : goal_text(nodo.objetivo)));
  w.line();
  w.line(std::string(53, '-'));
  w.line("E0=" + w.show(terms.e0));
  w.line("F0=" + w.show(terms.f0));
  w.line();
  // Uses the arena that holds e0 and f0, because the terms of later steps share their unchanged
  // parts.
  const trace_steps trace = unifica(terms.e0, terms.f0, arena);
  for (std::size_t k = 0; k < trace.steps.size(); ++k) w.step_lines(k, trace.steps[k]);
  if (trace.stopped) w.line(w.text("traza_detenida"));
  return out;
}

bool tiene_traza(const display_node& nodo) {
  return nodo.paso == step_kind::cl && nodo.paso_numero != 0 && tipo_de(nodo) != tipo_nodo::corte;
}

or_failure<std::string> unificasf(const display_tree& arbol, const display_node& nodo, const text_table& tabla) {
  // Parents are numbered from 1, so parent 1 is nodes[0]; `at` throws std::out_of_range for a
  // number outside the tree.
  const display_node& padre = arbol.nodes.at(static_cast<std::size_t>(nodo.padre - 1));
  auto found = std::find_if(arbol.programa.begin(), arbol.programa.end(),
                            [&nodo](const display_clause& c) { return c.numero == nodo.paso_numero; });
  // Clauses are found by number, not by position. A missing one is thrown, whereas an unreadable
  // text comes back as a failure_message.
  if (found == arbol.programa.end()) throw std::out_of_range("unificasf: no clause numbered so");
  const display_clause& clause = *found;
  const trace_node input{.nivel = nodo.nivel,
                         .objetivo_previo = padre.objetivo,
                         .objetivo_padre = nodo.objetivo_padre,
                         .sustitucion = nodo.sustitucion,
                         .exito = tipo_de(nodo) == tipo_nodo::exito,
                         .objetivo = nodo.objetivo};
  return unificasf(input, {clause.numero, clause.cabeza, clause.cuerpo}, tabla);
}

}  // namespace resolucion
