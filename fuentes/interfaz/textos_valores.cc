#include "interfaz/textos_valores.h"

#include <QRegularExpression>

#include "dibujo/texto.h"

namespace interfaz {

QString texto_estado(const std::string& estado) {
  return dibujo::texto(estado == "completo" ? "completo" : "incompleto");
}

QString texto_regla_seleccion(const std::string& regla_seleccion) {
  if (regla_seleccion == "izquierda" || regla_seleccion == "derecha") return dibujo::texto(regla_seleccion);
  return dibujo::texto("indeterminada");
}

QString texto_regla_busqueda(const std::string& regla_busqueda) {
  if (regla_busqueda == "arriba" || regla_busqueda == "abajo") return dibujo::texto(regla_busqueda);
  return dibujo::texto("indeterminada");
}

QString texto_si_no(const std::string& valor) { return dibujo::texto(valor == "si" ? "si" : "no"); }

QString sin_directorios(const std::string& ruta) {
  // Both separators count, so a Windows path typed by the user is stripped as well.
  const std::size_t corte = ruta.find_last_of("/\\");
  return QString::fromStdString(corte == std::string::npos ? ruta : ruta.substr(corte + 1));
}

QString titulo_de_menu(const char* clave) {
  static const QRegularExpression sobrante(QStringLiteral("[.\\s]*(\\([^()]*\\))?[.\\s]*$"));
  return dibujo::texto(clave).remove(sobrante);
}

}  // namespace interfaz
