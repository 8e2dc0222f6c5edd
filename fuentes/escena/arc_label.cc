// Arc label texts.
#include "escena/arc_label.h"

#include "resolucion/display_tree.h"

namespace escena {

void arc_label_text(const arc_label_fields& arco, std::string_view etiqueta_arcos, std::string& out) {
  out.clear();
  if (arco.tipo_nodo == resolucion::tipo_nodo::corte) {
    out.append("#! ").append(std::to_string(arco.corte));
    return;
  }
  if (arco.objetivo_padre == "!") {
    out.append("! ").append(std::to_string(arco.corte));
    return;
  }
  const bool umg = etiqueta_arcos == "umg", numero = etiqueta_arcos == "numclausula";
  if (!umg && arco.clausula != 0) out.append(resolucion::clause_label(arco.clausula));
  if (!umg && arco.clausula == 0) out.append(arco.predicado);
  if (!umg && !numero) out.append(" - ");
  if (!numero && arco.sustitucion != "{}") out.append(arco.sustitucion);
}

}  // namespace escena
