// The drawing area: the tree's scene on the canvas, the double clicks on it and the two small windows.
#include "dibujo/zona_dibujo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cmath>

#include "configuracion/idioma.h"
#include "dibujo/qpainter_target.h"
#include "dibujo/texto.h"
#include "dibujo/ventanas.h"
#include "escena/medida_texto.h"
#include "resolucion/unifica_sf.h"

namespace dibujo {

zona_dibujo::zona_dibujo(lienzo& lienzoArbol, recorrido<informacion_arbol>& recArbol,
                         recorrido<informacion_programa>& recProg, interfaz::informacion_visualizacion& infoV,
                         interfaz::informacion_construccion& infoC, interfaz::informacion_general& infoG,
                         interfaz::informacion_colores& infoCol)
    : tree_scene(lienzoArbol.scene(), recArbol, recProg, infoV, infoC, infoG, infoCol), lienzoArbol(lienzoArbol) {
  double_click_ = QObject::connect(&lienzoArbol, &lienzo::double_clicked, &lienzoArbol,
                                   [this](std::int32_t id) { on_double_click(id); });
}

zona_dibujo::~zona_dibujo() { QObject::disconnect(double_click_); }

void zona_dibujo::changed() { lienzoArbol.changed(); }

// ---- double clicks and the small windows

void zona_dibujo::on_double_click(std::int32_t id) {
  const escena& scene = lienzoArbol.scene();
  const graphical& g = scene.at(id);
  switch (g.tag_kind) {
    case node_text: {
      std::string shown(g.text());
      const informacion_arbol* item = recArbol.elemento(g.tag);
      if (item && item->con_variables && item->indice >= 1 &&
          static_cast<std::size_t>(item->indice) <= item->objetivo.size()) {
        const std::string& negated = item->objetivo[static_cast<std::size_t>(item->indice) - 1];
        shown += "\n\n" + interfaz::texto("negacion_con_variables", {negated}).toStdString();
      }
      mostrar_objetivo(shown);
      return;
    }
    case arc_label: {
      // The label must belong to the tree in the store now (not one replaced since it was drawn).
      const informacion_arbol* item = recArbol.elemento(g.tag);
      if (!item || item->texto_objetivo.id < 0 || item->texto_objetivo.id >= scene.size()) return;
      const char* shown = scene.at(item->texto_objetivo.id).text_data;
      if (shown != item->texto_completo.data() && shown != item->texto_seleccionado.data()) return;
      if (subsidiary_step(*item)) {
        mostrar_objetivo(explain_subsidiary_step(*item));
        return;
      }
      if (const informacion_programa* clausula = recProg.elemento(item->clausula)) alg_uni_rob(*item, *clausula);
      return;
    }
    case listing_text: {
      informacion_programa* clausula = recProg.elemento(g.tag);
      if (!clausula || clausula->texto_id != id || scene.at(id).text_data != clausula->texto.data()) return;
      toggle_break_point(*clausula);
      return;
    }
    default:
      return;
  }
}

// Why the step below a \\+ or findall/3 node was taken, in the user's language.
std::string zona_dibujo::explain_subsidiary_step(const informacion_arbol& item) {
  const std::string& literal = item.objetivo_padre;
  if (literal.starts_with("\\+")) {
    std::string negated = literal.substr(2);
    return interfaz::texto("paso_negacion", {negated, negated}).toStdString();
  }
  return interfaz::texto("paso_findall", {literal}).toStdString();
}

void zona_dibujo::mostrar_objetivo(const std::string& texto) {
  auto* etiqueta_texto = new QLabel(QString::fromStdString(texto));
  etiqueta_texto->setFont(canvas_font(12));
  etiqueta_texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
  mostrar_ventana(&lienzoArbol, interfaz::texto("objetivo"), etiqueta_texto, interfaz::texto("aceptar"));
}

void zona_dibujo::alg_uni_rob(const informacion_arbol& item, const informacion_programa& clausula) {
  resolucion::trace_node nodo;
  nodo.nivel = item.nivel;
  if (item.referencia_padre) nodo.objetivo_previo = item.referencia_padre->objetivo;
  nodo.objetivo_padre = item.objetivo_padre;
  nodo.sustitucion = item.sustitucion;
  nodo.exito = item.tipo_nodo == resolucion::tipo_nodo::exito;
  nodo.objetivo = item.objetivo;
  resolucion::trace_clause clause{clausula.numero_nodo, clausula.cabeza, clausula.cuerpo};
  resolucion::or_failure<std::string> traza = resolucion::unificasf(nodo, clause, interfaz::idioma::instancia());
  if (auto* fallo = std::get_if<resolucion::failure_message>(&traza)) {
    informar_fallo(&lienzoArbol, *fallo);
    return;
  }

  auto* vista = new QPlainTextEdit;
  vista->setReadOnly(true);
  vista->setLineWrapMode(QPlainTextEdit::NoWrap);
  vista->setFont(canvas_font(12));
  vista->setPlainText(QString::fromStdString(std::get<std::string>(traza)));
  bool chico = infoG.editor_interno == "chico";
  int columns = chico ? 65 : 85, lines = chico ? 20 : 28;
  int frame = 2 * (vista->frameWidth() + static_cast<int>(vista->document()->documentMargin())) + 4;
  vista->setFixedSize(static_cast<int>(std::ceil(columns * line_width("m", 12))) + frame,
                      static_cast<int>(std::ceil(lines * line_height(12))) + frame);
  vista->moveCursor(QTextCursor::Start);
  mostrar_ventana(&lienzoArbol, interfaz::texto("pasos_de_resolucion"), vista, interfaz::texto("aceptar"));
}

}  // namespace dibujo
