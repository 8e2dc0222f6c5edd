#include "resolucion/naming.h"

#include <algorithm>
#include <memory>

#include "prolog/writer.h"
#include "resolucion/known_procedures.h"
#include "resolucion/node_texts.h"

namespace resolucion {

using prolog::term;

namespace {

// The literal texts into `out`, reusing its strings.
void write_literals(std::vector<std::string>& out, std::span<const term> literals,
                    const prolog::write_options& options) {
  out.resize(literals.size());
  for (std::size_t i = 0; i < literals.size(); ++i) {
    out[i].clear();
    prolog::write_term(out[i], literals[i], options);
  }
}

// The error of an error leaf as texts; the variable without a value is shown by its name in the node.
std::shared_ptr<const branch_error> branch_error_of(const leaf_error& leaf) {
  const prolog::prolog_error& error = leaf.error;
  branch_error e{error.describe(), std::string(error.name()), error.expected, error.culprit, leaf.hint};
  if (!leaf.culprit.empty()) e.culpable = leaf.culprit;
  return std::make_shared<const branch_error>(std::move(e));
}

}  // namespace

std::string a_atomico(term t, const prolog::variable_names& names) {
  prolog::write_options options;
  options.names = &names;
  return prolog::write_term(t, options);
}

std::string a_sustitucion(std::span<const binding> pairs, const prolog::variable_names& names) {
  std::vector<term> lefts, rights;
  for (const binding& b : pairs) {
    lefts.push_back(b.var);
    rights.push_back(b.value);
  }
  prolog::write_options options;
  options.names = &names;
  std::string out;
  write_substitution(out, lefts, rights, options);
  return out;
}

std::vector<std::string> sust_var(std::span<const term> literals, const prolog::variable_names& names) {
  prolog::write_options options;
  options.names = &names;
  std::vector<std::string> texts;
  write_literals(texts, literals, options);
  return texts;
}

std::size_t joined_size(literal_texts objetivo) {
  std::size_t size = objetivo.empty() ? 0 : 2 * (objetivo.size() - 1);
  for (std::size_t i = 0; i < objetivo.size(); ++i) size += objetivo[i].size();
  return size;
}

void append_goal(std::string& out, literal_texts objetivo) {
  for (std::size_t i = 0; i < objetivo.size(); ++i) {
    if (i > 0) out += ", ";
    out += objetivo[i];
  }
}

std::string join_goal(literal_texts objetivo) {
  std::string out;
  out.reserve(joined_size(objetivo));
  append_goal(out, objetivo);
  return out;
}

std::vector<display_clause> sustituir_variables_hbv(const programa& program, std::span<const hbv* const> listed,
                                                    const list_library* library) {
  std::vector<display_clause> clauses;
  clauses.reserve(program.size() + listed.size());
  for (const auto& c : program)
    clauses.push_back({c.numero, a_atomico(c.cabeza, c.nombres), sust_var(c.cuerpo, c.nombres), {}});
  // As a compiler warns: the calls that can reach no definition, found before any of them is run.
  std::size_t k = 0;
  for (undefined_call& call : known_procedures(program, library).undefined_calls(program)) {
    while (clauses[k].numero != call.clause) ++k;
    clauses[k].undefined_calls.push_back(std::move(call.indicator));
  }
  for (const hbv* c : listed)
    clauses.push_back({-c->numero, a_atomico(c->cabeza, c->nombres), sust_var(c->cuerpo, c->nombres), {}});
  return clauses;
}

tree_summary resumen(const sld_build& build) {
  tree_summary summary;
  // A subsidiary tree's root hangs from its node without being one of its children.
  std::vector<bool> has_children(build.nodes.size(), false);
  for (std::size_t i = 1; i < build.nodes.size(); ++i)
    if (!build.nodes[i].subsidiaria) has_children[static_cast<std::size_t>(build.nodes[i].parent) - 1] = true;
  for (std::size_t i = 0; i < build.nodes.size(); ++i) {
    const sld_node& node = build.nodes[i];
    contar(summary, tipo_de(node.fin, has_children[i], node.goal_text_count == 0), node.level);
    if (node.fin == end_mark::error && node.marca_nodo > 0)
      contar_error(summary, build.errors[static_cast<std::size_t>(node.marca_nodo) - 1].error.name());
  }
  summary.stopped_by = build.guard.stopped();
  summary.first_error = build.first_error;
  summary.after_error_continues = build.after_error_continues;
  if (build.first_error)
    summary.first_error_term =
        build
            .errors[static_cast<std::size_t>(
                        build.nodes[static_cast<std::size_t>(build.first_error) - 1].marca_nodo) -
                    1]
            .error.describe();
  return summary;
}

void sustituir_variables_sld(const sld_build& build, std::span<const double> offsets,
                             std::span<const resolucion::frame_box> frames, display_sink& sink) {
  const std::size_t count = build.nodes.size();
  // Subtree sizes, from the last node back, give each node's children: the first is the next node,
  // each further one comes after its elder sibling's subtree.
  std::vector<int> subtree(count, 1);
  for (std::size_t i = count; i-- > 1;) subtree[build.nodes[i].parent - 1] += subtree[i];

  // One record per level of the current branch: a node's parent is the last node met one level up.
  // The records view the build's texts; their arrays keep their room from one node to the next.
  struct level_record {
    node_record d;
    std::vector<std::string_view> goal;
    std::vector<int> hijos;
  };
  std::vector<level_record> branch;

  for (std::size_t i = 0; i < count; ++i) {
    const sld_node& node = build.nodes[i];
    const std::size_t level = static_cast<std::size_t>(node.level);
    if (branch.size() <= level) branch.resize(level + 1);
    level_record& at = branch[level];
    node_record& d = at.d;

    d.numero = static_cast<int>(i) + 1;
    d.factor_multiplicativo = offsets[i];
    const auto literals = goal_texts(build.texts, node);
    at.goal.resize(literals.size());
    for (std::size_t k = 0; k < literals.size(); ++k) at.goal[k] = build.texts.view(literals[k]);
    d.objetivo = at.goal;
    d.sustitucion = build.texts.view(node.unifier_text);
    // The selected literal is the parent's goal at its selected position, and its variables keep the
    // parent's names in the child.
    if (node.parent == 0) d.objetivo_padre = "x";
    else
      d.objetivo_padre =
          branch[level - 1]
              .goal[static_cast<std::size_t>(build.nodes[static_cast<std::size_t>(node.parent) - 1].seleccionado) -
                    1];
    d.nivel = node.level;
    d.seleccionado = node.seleccionado;
    d.paso = node.paso;
    d.paso_numero = node.paso_numero;
    d.respuesta = build.texts.view(node.answer_text);
    d.fin = node.fin;
    d.marca_nodo = node.marca_nodo;
    d.error.reset();
    if (node.fin == end_mark::error) {
      d.error = branch_error_of(build.errors[static_cast<std::size_t>(node.marca_nodo) - 1]);
      d.marca_nodo = 0;
    }
    d.clase = node.clase;
    d.padre = node.parent;
    d.subsidiaria = node.subsidiaria;
    d.marco_izquierda = d.marco_derecha = 0.0;
    d.marco_ultimo = 0;
    if (!frames.empty() && frames.front().node == i) {
      d.marco_izquierda = frames.front().left;
      d.marco_derecha = frames.front().right;
      d.marco_ultimo = d.numero + subtree[i] - 1;
      frames = frames.subspan(1);
    }
    // The subsidiary tree, made before the node's children, is numbered like a first child.
    std::size_t c = i + 1;
    d.subarbol = 0;
    d.con_variables = false;
    if (c < count && build.nodes[c].subsidiaria && build.nodes[c].parent == d.numero) {
      d.subarbol = static_cast<int>(c) + 1;
      d.con_variables = build.nodes[c].con_variables;
      c += static_cast<std::size_t>(subtree[c]);
    }
    at.hijos.clear();
    for (; c < i + static_cast<std::size_t>(subtree[i]); c += static_cast<std::size_t>(subtree[c]))
      at.hijos.push_back(static_cast<int>(c) + 1);
    d.hijos = at.hijos;
    sink.node(d);
  }
}

}  // namespace resolucion
