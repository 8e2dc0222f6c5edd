#include "resolucion/resolver.h"

#include "resolucion/builder.h"
#include "resolucion/layout.h"
#include "resolucion/naming.h"

namespace resolucion {

result_of_build resolver_xpce(const build_request& request) {
  auto build = std::make_unique<sld_build>();
  if (auto failure = resolver(request, *build)) return *failure;

  std::vector<int> parents;
  parents.reserve(build->nodes.size());
  for (const auto& node : build->nodes) parents.push_back(node.parent - 1);
  std::vector<double> offsets = dibujo::design(parents);

  display_tree tree;
  tree.programa = sustituir_variables_hbv(build->program);
  tree.nodes = sustituir_variables_sld(*build, offsets, !request.literal_oracles);
  tree.salida = std::move(build->salida);
  return tree;
}

}  // namespace resolucion
