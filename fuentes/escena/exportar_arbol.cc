// The whole tree on a scene of its own, then to a file.
#include "escena/exportar_arbol.h"

#include <utility>

#include "escena/colores.h"
#include "escena/tree_items.h"
#include "escena/tree_scene.h"

namespace dibujo {

std::variant<std::string, export_error> dibujar_arbol(resolucion::display_tree arbol,
                                                      interfaz::informacion_general& infoG,
                                                      interfaz::informacion_visualizacion& infoV,
                                                      interfaz::informacion_construccion& infoC,
                                                      interfaz::informacion_colores& infoCol,
                                                      export_format formato, export_options opciones) {
  recorrido<informacion_arbol> recArbol;
  recorrido<informacion_programa> recProg;
  escena scene;
  tree_items items(infoG, infoV, infoCol, recArbol, recProg);
  tree_scene drawing(scene, recArbol, recProg, infoV, infoC, infoG, infoCol);
  items.cargar(std::move(arbol));
  drawing.programa_return();
  opciones.nodes = &recArbol;
  return drawing_file(scene, formato, opciones);
}

std::optional<export_error> exportar_arbol(resolucion::display_tree arbol, interfaz::informacion_general& infoG,
                                           interfaz::informacion_visualizacion& infoV,
                                           interfaz::informacion_construccion& infoC,
                                           interfaz::informacion_colores& infoCol,
                                           const std::filesystem::path& fichero, export_format formato,
                                           const export_options& opciones) {
  auto contents = dibujar_arbol(std::move(arbol), infoG, infoV, infoC, infoCol, formato, opciones);
  if (auto* error = std::get_if<export_error>(&contents)) return *error;
  return write_file(fichero, std::get<std::string>(contents));
}

rgb newest_colour(const interfaz::informacion_colores& infoCol, bool per_success) {
  return color(per_success ? infoCol.colorHastaExito : infoCol.colorPasoAPaso);
}

}  // namespace dibujo
