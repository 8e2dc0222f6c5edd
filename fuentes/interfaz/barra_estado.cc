/*
 * Composes one line of text from the settings and counts it is given and keeps nothing, so the
 * caller has to ask again whenever one of them changes.
 */
#include "interfaz/barra_estado.h"

#include "dibujo/texto.h"
#include "interfaz/textos_valores.h"

namespace interfaz {

QString barra_estado(const configuracion::informacion_general& general,
                     const configuracion::informacion_construccion& construccion,
                     const std::optional<escena::tree_scene::shown_part>& mostrado) {
  // The part on show replaces the tree's own state here, and its node count and depth below.
  QString estado = mostrado ? dibujo::texto("estado_mostrado") : texto_estado(general.estado, general.limite);
  // Zero means no node failed. The suffix is added to either state text, so an error shows during
  // a step-by-step reveal too.
  if (general.error_node) estado += dibujo::texto("estado_error", {static_cast<long long>(general.error_node)});
  // The values carry no names, so their order is part of the contract with the language table.
  return dibujo::texto(
             "barra_estado",
             {sin_directorios(general.programa).toStdString(), sin_directorios(general.objetivo).toStdString(),
              estado.toStdString(), mostrado ? mostrado->nodos : static_cast<long long>(general.numero_nodos),
              static_cast<long long>(mostrado ? mostrado->profundidad : general.maxima_profundidad),
              texto_regla_seleccion(construccion.regla_seleccion).toStdString(),
              texto_regla_busqueda(construccion.regla_busqueda).toStdString()}) +
         QStringLiteral(", ") +
         dibujo::texto("barra_estado_construccion", {static_cast<long long>(construccion.nivel),
                                                     texto_si_no(construccion.deteccion_ciclos).toStdString()});
}

}  // namespace interfaz
