// Display texts: every term written in quoted standard syntax with each variable shown by its name
// (user names, level-numbered names, generated names), and the built tree and program turned into
// display records.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "prolog/term.h"
#include "resolucion/builder.h"
#include "resolucion/display_sink.h"
#include "resolucion/display_tree.h"
#include "resolucion/hbvs.h"
#include "resolucion/layout.h"
#include "resolucion/substitution.h"

namespace resolucion {

// The text of one term with the variables written by their names.
std::string a_atomico(prolog::term t, const prolog::variable_names& names);

// "{}" for the empty list; otherwise the text of {V1/T1, ..., Vk/Tk}.
std::string a_sustitucion(std::span<const binding> pairs, const prolog::variable_names& names);

// The texts of a list of literals.
std::vector<std::string> sust_var(std::span<const prolog::term> literals, const prolog::variable_names& names);

// The literal texts joined by ", ": the length of that text, the text appended to `out`, the text.
std::size_t joined_size(literal_texts objetivo);
void append_goal(std::string& out, literal_texts objetivo);
std::string join_goal(literal_texts objetivo);

// The program as read, clause variables with the names of the file, each clause with its calls that
// reach no definition (`library` is the loaded list library, if any); then the list library's clauses
// `listed`, numbered negative so that they read apart.
std::vector<display_clause> sustituir_variables_hbv(const programa& program,
                                                    std::span<const hbv* const> listed = {},
                                                    const list_library* library = nullptr);

// The status, node count and depth of the built tree.
tree_summary resumen(const sld_build& build);

// Every node of the build with its texts, handed to `sink` one at a time in pre-order; `offsets` come
// from the layout, one per node, and so do the `frames` of the subsidiary trees, in pre-order. Only the
// records of the current branch are kept meanwhile.
void sustituir_variables_sld(const sld_build& build, std::span<const double> offsets,
                             std::span<const resolucion::frame_box> frames, display_sink& sink);

}  // namespace resolucion
