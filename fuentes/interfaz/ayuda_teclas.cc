/*
 * Turns a fixed list of language-table keys into a dialog of text labels. The constructor does the
 * whole job: it walks the list once, keeps each line in lineas_ and gives the same string to a
 * label, so lineas() returns the text on show, in screen order. The texts are looked up while the
 * dialog is being made, and nothing here refreshes them afterwards.
 */
#include "interfaz/ayuda_teclas.h"

#include <QLabel>

#include "dibujo/texto.h"
#include "interfaz/myapp.h"

namespace interfaz {

ayuda_teclas::ayuda_teclas(myapp& app) : dialogo(&app, "ayuda_teclas_menu") {
  const QString separador(44, QLatin1Char('-'));
  // An empty key stands for a separator line.
  // Every key the window binds, each group under a separator.
  constexpr const char* claves[] = {"nivel",
                                    "factor_horizontal",
                                    "salto_vertical",
                                    "desplazamiento_horizontal",
                                    "desplazamiento_vertical",
                                    "tamano_fuente_teclas",
                                    "",
                                    "programa_menu",
                                    "hasta_punto_de_ruptura_menu",
                                    "hasta_exito_menu",
                                    "paso_a_paso_menu",
                                    "iniciar_menu",
                                    "restaurar_menu",
                                    "",
                                    "detalles",
                                    "",
                                    "deteccion_de_ciclos",
                                    "regla_de_seleccion",
                                    "regla_de_busqueda",
                                    "etiqueta_de_arcos",
                                    "objetivo_mostrado",
                                    "alineacion_objetivos",
                                    "",
                                    "acercar_menu",
                                    "alejar_menu",
                                    "ajustar_menu",
                                    "ir_a_nodo_menu",
                                    "buscar_menu",
                                    "buscar_siguiente_menu",
                                    "plegar_menu",
                                    "raton_teclas",
                                    "",
                                    "pantalla_completa_menu"};
  // The order of the array is the order on screen; a new line needs only a new entry in it.
  for (const char* clave : claves) {
    // The first character is tested before the lookup, so a separator entry is never looked up in
    // the language table.
    lineas_.append(*clave == '\0' ? separador : dibujo::texto(clave));
    // The label reads the line just appended, so the append has to come first.
    add_item(new QLabel(lineas_.back(), this));
  }
  add_button("aceptar", [this] { accept(); });
}

}  // namespace interfaz
