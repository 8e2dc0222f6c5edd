/*
 * Builds the display text for setting values: each value chooses a key that `dibujo::texto` turns
 * into text, while file paths are only trimmed and menu labels are trimmed after their text is
 * fetched.
 */
#include "interfaz/textos_valores.h"

#include <QRegularExpression>

#include "configuracion/rule_names.h"
#include "dibujo/texto.h"

namespace interfaz {

// The limit is tested before the state, so "nodos" or "memoria" decides the text even when
// `estado` is "completo".
QString texto_estado(const std::string& estado, const std::string& limite) {
  if (limite == "nodos") return dibujo::texto("estado_limite_nodos");
  if (limite == "memoria") return dibujo::texto("estado_limite_memoria");
  return dibujo::texto(estado == "completo" ? "completo" : "incompleto");
}

QString texto_regla_seleccion(resolucion::seleccion regla_seleccion) {
  return dibujo::texto(configuracion::nombre(regla_seleccion));
}

QString texto_regla_busqueda(resolucion::busqueda regla_busqueda) {
  return dibujo::texto(configuracion::nombre(regla_busqueda));
}

QString texto_si_no(bool valor) { return dibujo::texto(valor ? "si" : "no"); }

QString sin_directorios(const std::string& ruta) {
  // Both separators count, so a Windows path typed by the user is stripped as well.
  const std::size_t corte = ruta.find_last_of("/\\");
  return QString::fromStdString(corte == std::string::npos ? ruta : ruta.substr(corte + 1));
}

QString titulo_de_menu(const char* clave) {
  // Anchored at the end, so dots or brackets earlier in a label stay.
  static const QRegularExpression sobrante(QStringLiteral("[.\\s]*(\\([^()]*\\))?[.\\s]*$"));
  return dibujo::texto(clave).remove(sobrante);
}

}  // namespace interfaz
