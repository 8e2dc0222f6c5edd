// A program item and its listing text.
#include "escena/informacion_programa.h"

namespace escena {
namespace {

std::string listing_text(int numero, const std::string& cabeza, const std::vector<std::string>& cuerpo) {
  std::string texto = std::to_string(numero) + " " + cabeza;
  if (cuerpo.empty()) return texto + ".";
  texto += ":-";
  for (std::size_t i = 0; i < cuerpo.size(); ++i)
    texto += "\n       " + cuerpo[i] + (i + 1 < cuerpo.size() ? "," : ".");
  return texto;
}

}  // namespace

informacion_programa::informacion_programa(int numero_nodo, std::string cabeza, std::vector<std::string> cuerpo)
    : numero_nodo(numero_nodo),
      cabeza(std::move(cabeza)),
      cuerpo(std::move(cuerpo)),
      texto(listing_text(this->numero_nodo, this->cabeza, this->cuerpo)) {}

}  // namespace escena
