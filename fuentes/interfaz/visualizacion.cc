/*
 * Edits the display settings through values held in the widgets. The constructor fills each slider
 * and choice from `infoV`, and nothing is written back until the accept button runs `aceptar`,
 * which stores the values, recomputes the positions, redraws and closes. Cancelling calls `reject`
 * alone, so the shared settings stay as they were. The settings, the execution and the drawing
 * area are held by reference and must outlive the dialog.
 */
#include "interfaz/visualizacion.h"

#include "configuracion/informacion_visualizacion.h"
#include "dibujo/ejecucion.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/deslizador.h"
#include "interfaz/eleccion.h"
#include "interfaz/myapp.h"

namespace interfaz {

namespace {
using V = configuracion::informacion_visualizacion;
}  // namespace

// Sliders take their limits from the constants of `informacion_visualizacion`, followed by the
// current value. In the choices each pair puts the stored value first: the entry "numero_clausula"
// stores "numclausula", and "si" stores true.
visualizacion::visualizacion(myapp& app, configuracion::informacion_visualizacion& infoV, dibujo::ejecucion& ejec,
                             dibujo::zona_dibujo& zd)
    : dialogo(&app, "visualizacion"),
      infoV_(infoV),
      ejec_(ejec),
      zd_(zd),
      factor_horizontal_(new deslizador("factor_horizontal", V::factor_horizontal_minimo,
                                        V::factor_horizontal_maximo, infoV.factor_horizontal, this)),
      salto_vertical_(new deslizador("salto_vertical", V::salto_vertical_minimo, V::salto_vertical_maximo,
                                     infoV.salto_vertical, this)),
      desplazamiento_horizontal_(new deslizador("desplazamiento_horizontal", V::desplazamiento_horizontal_minimo,
                                                V::desplazamiento_horizontal_maximo,
                                                infoV.desplazamiento_horizontal, this)),
      desplazamiento_vertical_(new deslizador("desplazamiento_vertical", V::desplazamiento_vertical_minimo,
                                              V::desplazamiento_vertical_maximo, infoV.desplazamiento_vertical,
                                              this)),
      tamano_fuente_(new deslizador("tamano_fuente", V::fuente_minimo, V::fuente_maximo, infoV.fuente, this)),
      etiqueta_de_arcos_(new eleccion<std::string>(
          "etiqueta_de_arcos",
          {{"umg", "umg"}, {"numclausula", "numero_clausula"}, {"ambos", "ambos"}, {"ninguna", "ninguna"}},
          infoV.etiqueta_arcos, this)),
      objetivo_mostrado_(new eleccion<std::string>(
          "objetivo_mostrado",
          {{"completo", "completo"}, {"seleccionado", "seleccionado"}, {"elidido", "elidido"}},
          infoV.objetivo_mostrado, this)),
      alineacion_objetivos_(new eleccion<bool>("alineacion_objetivos", {{true, "si"}, {false, "no"}},
                                               infoV.alineacion_objetivos, this)),
      ajuste_textos_(
          new eleccion<bool>("ajuste_textos", {{true, "si"}, {false, "no"}}, infoV.ajuste_textos, this)),
      hide_failures_(
          new eleccion<bool>("hide_failures", {{true, "si"}, {false, "no"}}, infoV.hide_failures, this)),
      goal_width_(
          new deslizador("goal_width", V::goal_width_minimo, V::goal_width_maximo, infoV.goal_width, this)) {
  // The list type is spelled out because the items are pointers to different classes, from which a
  // bare braced list could not deduce one. Items are added in the order written here.
  for (QWidget* item : std::initializer_list<QWidget*>{
           factor_horizontal_, salto_vertical_, desplazamiento_horizontal_, desplazamiento_vertical_,
           tamano_fuente_, etiqueta_de_arcos_, objetivo_mostrado_, alineacion_objetivos_, ajuste_textos_,
           hide_failures_, goal_width_})
    add_item(item);
  add_button("aceptar", [this] { aceptar(); });
  add_button("cancelar", [this] { reject(); });
}

// Copies with no check or redraw of its own. A setting added to the dialog needs a line here too,
// or confirming would drop the user's choice.
void visualizacion::guardar() {
  infoV_.etiqueta_arcos = etiqueta_de_arcos_->valor();
  infoV_.objetivo_mostrado = objetivo_mostrado_->valor();
  infoV_.alineacion_objetivos = alineacion_objetivos_->valor();
  infoV_.ajuste_textos = ajuste_textos_->valor();
  infoV_.hide_failures = hide_failures_->valor();
  infoV_.goal_width = goal_width_->valor();
  infoV_.factor_horizontal = factor_horizontal_->valor();
  infoV_.salto_vertical = salto_vertical_->valor();
  infoV_.desplazamiento_horizontal = desplazamiento_horizontal_->valor();
  infoV_.desplazamiento_vertical = desplazamiento_vertical_->valor();
  infoV_.fuente = tamano_fuente_->valor();
}

void visualizacion::aceptar() {
  guardar();
  // Positions are worked out after `guardar` so that they use the new spacing and font, and before
  // the redraw, which shows them.
  ejec_.parametrizar();
  zd_.hasta_indice();
  accept();
}

}  // namespace interfaz
