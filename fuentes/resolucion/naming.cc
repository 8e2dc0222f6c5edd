#include "resolucion/naming.h"

#include <memory>

#include "prolog/writer.h"

namespace resolucion {

using prolog::term;

std::string a_atomico(term t, const prolog::variable_names& names) {
  prolog::write_options options;
  options.names = &names;
  return prolog::write_term(t, options);
}

std::string a_sustitucion(std::span<const binding> pairs, const prolog::variable_names& names,
                          prolog::term_arena& arena) {
  if (pairs.empty()) return "{}";
  term body = nullptr;
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
    term pair = arena.compound(prolog::atoms::slash, {it->var, it->value});
    body = body ? arena.compound(prolog::atoms::comma, {pair, body}) : pair;
  }
  return a_atomico(arena.compound(prolog::atoms::curly, {body}), names);
}

std::vector<std::string> sust_var(std::span<const term> literals, const prolog::variable_names& names) {
  std::vector<std::string> texts;
  texts.reserve(literals.size());
  for (term l : literals) texts.push_back(a_atomico(l, names));
  return texts;
}

std::string join_goal(std::span<const std::string> objetivo) {
  std::string out;
  for (std::size_t i = 0; i < objetivo.size(); ++i) {
    if (i > 0) out += ", ";
    out += objetivo[i];
  }
  return out;
}

std::vector<display_clause> sustituir_variables_hbv(const programa& program) {
  std::vector<display_clause> clauses;
  clauses.reserve(program.size());
  for (const auto& c : program) clauses.push_back({c.numero, a_atomico(c.cabeza, c.nombres), sust_var(c.cuerpo, c.nombres)});
  return clauses;
}

namespace {

// The error of an error leaf as texts; the variable without a value is shown by its name in the node.
std::shared_ptr<const branch_error> branch_error_of(const leaf_error& leaf, const prolog::variable_names& names) {
  branch_error e{leaf.error.describe(), std::string(leaf.error.name()), leaf.error.expected, leaf.error.culprit};
  if (leaf.culprit) e.culpable = a_atomico(leaf.culprit, names);
  return std::make_shared<const branch_error>(std::move(e));
}

}  // namespace

std::vector<display_node> sustituir_variables_sld(const sld_build& build, std::span<const double> offsets,
                                                  bool reuse_parent_texts) {
  // The computed answer pairs each goal variable with its value; the terms of the answer text are
  // made in a scratch arena renewed now and then, so that it does not grow with the tree.
  constexpr std::size_t scratch_nodes = 4096;
  std::unique_ptr<prolog::term_arena> scratch;
  std::vector<binding> answer(build.goal_vars.size());
  prolog::variable_names names;

  std::vector<display_node> out(build.nodes.size());
  for (std::size_t i = 0; i < build.nodes.size(); ++i) {
    if (i % scratch_nodes == 0) scratch = std::make_unique<prolog::term_arena>();
    const sld_node& node = build.nodes[i];
    names.resize(node.names.size());
    for (std::size_t k = 0; k < node.names.size(); ++k) {
      names[k].name = node.names[k].name.name();
      names[k].var = node.names[k].var;
    }
    for (std::size_t k = 0; k < answer.size(); ++k) answer[k] = {build.goal_vars[k], node.rc[k]};

    display_node& d = out[i];
    d.numero = static_cast<int>(i) + 1;
    d.factor_multiplicativo = offsets[i];
    d.objetivo = sust_var(node.goals, names);
    d.sustitucion = a_sustitucion(node.unifier, names, *scratch);
    const sld_node* parent = node.parent ? &build.nodes[node.parent - 1] : nullptr;
    const display_node* parent_text = node.parent ? &out[node.parent - 1] : nullptr;
    // The selected literal is the parent's goal at its selected position, and its variables keep the
    // parent's names in the child (the parent's pairs come first), so the parent's text is reused.
    if (!parent) d.objetivo_padre = "x";
    else if (reuse_parent_texts) d.objetivo_padre = parent_text->objetivo[parent->seleccionado - 1];
    else d.objetivo_padre = a_atomico(node.selected_parent, names);
    d.nivel = node.level;
    d.seleccionado = node.seleccionado;
    d.paso = node.paso;
    d.paso_numero = node.paso_numero;
    // A step that changes neither the answer nor the names keeps the parent's answer text.
    if (reuse_parent_texts && parent && parent->rc.data() == node.rc.data() &&
        parent->names.data() == node.names.data() && parent->names.size() == node.names.size())
      d.respuesta = parent_text->respuesta;
    else
      d.respuesta = a_sustitucion(answer, names, *scratch);
    d.fin = node.fin;
    d.marca_nodo = node.marca_nodo;
    if (node.fin == end_mark::error) {
      d.error = branch_error_of(build.errors[static_cast<std::size_t>(node.marca_nodo) - 1], names);
      d.marca_nodo = 0;
    }
    d.clase = node.clase;
    d.padre = node.parent;
    if (node.parent) out[node.parent - 1].hijos.push_back(d.numero);
  }
  return out;
}

}  // namespace resolucion
