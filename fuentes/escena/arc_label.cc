// Arc label texts.
#include "escena/arc_label.h"

#include <charconv>
#include <iterator>

#include "escena/display_width.h"
#include "resolucion/display_tree.h"

namespace escena {
namespace {

// The label's parts in order, each handed to `part` with whether it is ASCII (a number, "/", " - ", a
// cut mark, whose cells are its bytes): the text is their concatenation. Every two parts that meet have
// an ASCII one among them, and an ASCII byte neither continues a character nor lets one before it
// continue, so the cells of the text are the sum of the cells of its parts, whatever the bytes of the
// others.
template <class Part>
void label_parts(const arc_label_fields& arco, std::string_view etiqueta_arcos, Part&& part) {
  char digits[16];
  const auto number = [&](int n) {
    const char* end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
    return std::string_view(digits, static_cast<std::size_t>(end - digits));
  };
  constexpr bool ascii = true;
  if (arco.tipo_nodo == resolucion::tipo_nodo::corte) {
    part("#! ", ascii);
    part(number(arco.corte), ascii);
    return;
  }
  if (arco.objetivo_padre == "!") {
    part("! ", ascii);
    part(number(arco.corte), ascii);
    return;
  }
  if (etiqueta_arcos == "ninguna") return;
  const bool umg = etiqueta_arcos == "umg", numero = etiqueta_arcos == "numclausula";
  if (!umg && arco.clausula != 0) part(resolucion::clause_label(arco.clausula), ascii);
  // A built-in predicate's step names it, as a clause step gives the clause: "between/3".
  if (!umg && arco.aridad != 0) {
    part(arco.objetivo_padre.substr(0, arco.objetivo_padre.find('(')), !ascii);
    part("/", ascii);
    part(number(arco.aridad), ascii);
  }
  if (!umg && !numero) part(" - ", ascii);
  if (!numero && arco.sustitucion != "{}") part(arco.sustitucion, !ascii);
}

}  // namespace

void arc_label_text(const arc_label_fields& arco, std::string_view etiqueta_arcos, std::string& out) {
  out.clear();
  label_parts(arco, etiqueta_arcos, [&out](std::string_view part, bool) { out.append(part); });
}

std::size_t arc_label_cells(const arc_label_fields& arco, std::string_view etiqueta_arcos) {
  std::size_t cells = 0;
  label_parts(arco, etiqueta_arcos,
              [&cells](std::string_view part, bool ascii) { cells += ascii ? part.size() : display_width(part); });
  return cells;
}

}  // namespace escena
