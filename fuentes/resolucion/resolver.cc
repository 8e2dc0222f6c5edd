/*
 * Runs a build from source texts to display records. build_and_lay_out fills an sld_build, derives
 * the parent links and subsidiary roots that the layout needs, and wraps the result in a
 * built_tree, which owns build, offsets and frames together. Node texts go out only through
 * hand_over, which display_tree_of uses to collect a whole display_tree. A failure to build leaves
 * as a failure_message before any layout is done.
 */
#include "resolucion/resolver.h"

#include "resolucion/builder.h"
#include "resolucion/layout.h"
#include "resolucion/naming.h"

namespace resolucion {

// The summary is read through the member, not the parameter, which is null once moved from. This
// relies on build_ being declared before summary_ in the class.
built_tree::built_tree(std::unique_ptr<sld_build> build, std::vector<double> offsets,
                       std::vector<resolucion::frame_box> frames)
    : build_(std::move(build)),
      offsets_(std::move(offsets)),
      frames_(std::move(frames)),
      summary_(resumen(*build_)) {}
// Defaulted here because the header only forward-declares sld_build, and unique_ptr needs the
// complete type to destroy it.
built_tree::built_tree(built_tree&&) noexcept = default;
built_tree& built_tree::operator=(built_tree&&) noexcept = default;
built_tree::~built_tree() = default;

void built_tree::hand_over(display_sink& sink) const {
  sink.begin(sustituir_variables_hbv(build_->program, build_->library_listed, &build_->library), summary_);
  sustituir_variables_sld(*build_, offsets_, frames_, sink);
}

const std::vector<printed_text>& built_tree::salida() const { return build_->salida; }

std::vector<undefined_call> built_tree::undefined_calls() const {
  return known_procedures(build_->program, &build_->library).undefined_calls(build_->program);
}

std::variant<built_tree, failure_message> build_and_lay_out(const build_request& request,
                                                            const source_texts& texts) {
  auto build = std::make_unique<sld_build>();
  if (auto failure = resolver(request, texts, *build)) return *failure;

  std::vector<int> parents;
  parents.reserve(build->nodes.size());
  std::vector<std::size_t> framed;  // the roots of the subsidiary trees
  for (std::size_t i = 0; i < build->nodes.size(); ++i) {
    // Node numbers from 1 become indices from 0: parent 3 is stored as 2, and the root's parent 0
    // as -1. `framed` uses the same indices.
    parents.push_back(build->nodes[i].parent - 1);
    if (build->nodes[i].subsidiaria) framed.push_back(i);
  }
  std::vector<resolucion::frame_box> frames;
  std::vector<double> offsets = resolucion::design(parents, framed, frames);
  return built_tree(std::move(build), std::move(offsets), std::move(frames));
}

display_tree display_tree_of(const built_tree& construido) {
  tree_collector collector;
  construido.hand_over(collector);
  display_tree tree = collector.take();
  tree.salida = construido.salida();
  return tree;
}

result_of_build resolver_xpce(const build_request& request, const source_texts& texts) {
  auto built = build_and_lay_out(request, texts);
  if (auto* failure = std::get_if<failure_message>(&built)) return std::move(*failure);
  return display_tree_of(std::get<built_tree>(built));
}

result_of_build resolver_xpce(const build_request& request) {
  return resolver_xpce(request, leer_fuentes(request.objetivo, request.programa));
}

}  // namespace resolucion
