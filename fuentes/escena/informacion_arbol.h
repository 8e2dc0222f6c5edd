// The drawable record of one tree node: its number, goal, unifier, kind and links as the core gave them,
// where it stands on the canvas, and its two display texts, made from those whenever they are asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "configuracion/textos_nodo.h"
#include "escena/arc_label.h"
#include "escena/colores.h"
#include "resolucion/display_tree.h"
#include "resolucion/node_kind.h"

namespace escena {

// Which of two vertical placements a node's arc label (and its text, when goals are not aligned) takes.
enum class posicion : std::uint8_t { arriba, abajo };

inline posicion opuesta(posicion p) { return p == posicion::arriba ? posicion::abajo : posicion::arriba; }

// The text graphical of a node: the colour of its kind, and the canvas graphical showing its text while
// it is drawn (tagged with the node's number).
struct texto_grafico {
  rgb color = negro;
  std::int32_t id = -1;
};

// Fields are set when the item is made and only read afterwards, except coordenada_x, coordenada_y, the
// measures, texto_objetivo, and, when subtrees are collapsed, the layout's offset and frame and the collapse,
// and what the display settings leave out. The small fields stand together, with no padding between them:
// a large tree has a million items.
class informacion_arbol {
 public:
  informacion_arbol(int numero_nodo, double factor_multiplicativo, std::vector<std::string> objetivo,
                    std::string sustitucion, std::string objetivo_padre, int nivel, int clausula,
                    std::string respuesta_computada, resolucion::tipo_nodo tipo_nodo, int corte, int ciclo,
                    resolucion::loop_kind ciclica_o_repetida, const informacion_arbol* referencia_padre,
                    posicion arriba_o_abajo, rgb color, int indice,
                    std::shared_ptr<const resolucion::branch_error> error = nullptr);

  int numero_nodo;
  int indice;                         // position from 1 of the selected literal
  double factor_multiplicativo;       // offset from the parent, in layout units
  std::vector<std::string> objetivo;  // the goal's literals; empty for a success
  std::string sustitucion;            // unifier of the step that made the node
  std::string objetivo_padre;         // the parent's literal resolved here ("!" for a cut step)
  int nivel;                          // depth, root 0
  int clausula;                       // clause used (negative: the library's); 0 for the root, built-ins and cuts
  resolucion::tipo_nodo tipo_nodo;
  int corte;  // node that launched the cut, else 0
  int ciclo;  // earlier node a loop leaf coincides with, else 0
  // The shown text's size and its arc label's width, as the layout fitted to the texts measured them
  // (a negative width when laid out by points): where a node not drawn yet will stand.
  float ancho_texto = -1.0f;
  float alto_texto = 0.0f;
  float ancho_etiqueta = 0.0f;
  resolucion::loop_kind ciclica_o_repetida;
  posicion arriba_o_abajo;
  bool subsidiaria = false;           // the root of a subsidiary tree (\+, findall/3): hangs by a dashed arc
  bool con_variables = false;         // a \+ step whose goal still holds variables (floundering)
  std::uint8_t aridad_predicado = 0;  // a built-in predicate's step: its arity, for the arc's label
  bool unreached = false;             // built past the error that ends Prolog's run: drawn faded
  const informacion_arbol* referencia_padre;  // none for the root
  double coordenada_x = 0.0;                  // centre, before the tree's displacement
  double coordenada_y = 0.0;                  // row (top of the text when goals are aligned)
  texto_grafico texto_objetivo;

  // A collapsed node's hidden subtree: the number of its last node (0 while not collapsed), and how
  // many nodes and successes it holds; plegar({}) expands it.
  struct subarbol_plegado {
    int ultimo = 0;
    int nodos = 0;
    int exitos = 0;
  };
  subarbol_plegado plegado() const { return details_ ? details_->plegado : subarbol_plegado{}; }
  void plegar(const subarbol_plegado& oculto);

  // Only the paths to successes drawn: the first node of a branch left out holds the number of its
  // last node (0 for a node drawn), and a node drawn counts its children left out.
  int oculto_hasta() const { return details_ ? details_->oculto_hasta : 0; }
  int ramas_ocultas() const { return details_ ? details_->ramas_ocultas : 0; }
  void ocultar_hasta(int ultimo);
  void contar_rama_oculta();
  void quitar_ocultos();

  // For the root of a subsidiary tree, its tree's frame: sides relative to the root in layout units, and
  // the number of the tree's last node; 0 for the other nodes.
  double marco_izquierda() const { return details_ ? details_->marco_izquierda : 0.0; }
  double marco_derecha() const { return details_ ? details_->marco_derecha : 0.0; }
  int marco_ultimo() const { return details_ ? details_->marco_ultimo : 0; }
  void poner_marco(double izquierda, double derecha, int ultimo);

  // The node's whole text (number and goal, or what ends a leaf) and the text with the selected literal
  // only, in the process's language. Made on each call, never kept: a large tree's items hold no text,
  // the layout measures each one made in a buffer, and only the nodes drawn keep theirs, in the scene.
  std::string texto_completo() const;
  std::string texto_seleccionado() const;
  // texto_completo appended to `out`: a walk over many nodes reuses one buffer.
  void append_texto_completo(std::string& out) const;

  // The text of the box that stands for a collapsed subtree, in the process's language.
  std::string texto_plegado() const;

  // What the label of the arc entering this node is made from.
  arc_label_fields label_fields() const {
    return {tipo_nodo, corte, objetivo_padre, clausula, sustitucion, aridad_predicado};
  }

 private:
  // What few of a large tree's nodes have, held apart: what a success's or an error leaf's text is also
  // made from, a subsidiary tree's frame, a collapse, the marks of branches left out.
  struct details {
    std::string respuesta_computada;
    std::shared_ptr<const resolucion::branch_error> error;  // what ended an error leaf
    double marco_izquierda = 0.0;
    double marco_derecha = 0.0;
    int marco_ultimo = 0;
    subarbol_plegado plegado;
    int oculto_hasta = 0;
    int ramas_ocultas = 0;
  };

  // The details, made when first needed.
  details& detailed();

  configuracion::node_text_fields text_fields() const;

  std::unique_ptr<details> details_;  // none when all are empty
};

}  // namespace escena
