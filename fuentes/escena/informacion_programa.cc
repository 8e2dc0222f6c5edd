// A program item and its listing text.
#include "escena/informacion_programa.h"

#include "resolucion/display_tree.h"

namespace escena {
namespace {

// Each body literal goes on its own line, indented by seven spaces, with a comma after all but the
// last: head p(X) with body q(X), r(X) gives "p(X):-", "q(X)," and "r(X)." after the clause label.
std::string listing_text(int numero, const std::string& cabeza, const std::vector<std::string>& cuerpo) {
  std::string texto = resolucion::clause_label(numero) + " " + cabeza;
  if (cuerpo.empty()) return texto + ".";
  texto += ":-";
  for (std::size_t i = 0; i < cuerpo.size(); ++i)
    texto += "\n       " + cuerpo[i] + (i + 1 < cuerpo.size() ? "," : ".");
  return texto;
}

}  // namespace

// The text is built from the members through this->, because the parameters of the same names have
// already been moved from; it relies on texto being declared after them.
informacion_programa::informacion_programa(int numero_nodo, std::string cabeza, std::vector<std::string> cuerpo)
    : numero_nodo(numero_nodo),
      cabeza(std::move(cabeza)),
      cuerpo(std::move(cuerpo)),
      texto(listing_text(this->numero_nodo, this->cabeza, this->cuerpo)) {}

const informacion_programa* clausula_del_listado(const recorrido<informacion_programa>& listado, int numero) {
  if (numero >= 0) return listado.elemento(numero);
  // The library's clauses follow the program's, so they are sought from the end.
  for (long long i = listado.longitud(); i >= 1; --i) {
    const informacion_programa* item = listado.elemento(i);
    if (item->numero_nodo == numero) return item;
    // A positive number means the walk has reached the program's own clauses, so no library clause
    // remains.
    if (item->numero_nodo > 0) break;
  }
  return nullptr;
}

}  // namespace escena
