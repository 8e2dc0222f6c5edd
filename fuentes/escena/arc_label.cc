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
  if (etiqueta_arcos == "ninguna") return;
  const bool umg = etiqueta_arcos == "umg", numero = etiqueta_arcos == "numclausula";
  if (!umg && arco.clausula != 0) out.append(resolucion::clause_label(arco.clausula));
  // A built-in predicate's step names it, as a clause step gives the clause: "between/3".
  if (!umg && arco.aridad != 0) {
    out.append(arco.objetivo_padre.substr(0, arco.objetivo_padre.find('(')));
    out.append("/").append(std::to_string(arco.aridad));
  }
  if (!umg && !numero) out.append(" - ");
  if (!numero && arco.sustitucion != "{}") out.append(arco.sustitucion);
}

}  // namespace escena
