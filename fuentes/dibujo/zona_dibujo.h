// The drawing area: draws the program listing, the rule indicator and the tree on the canvas, and
// reveals the tree progressively (whole, node by node, up to the next success or break point), with
// a frame round the node shown last and the clause that made it lit in the listing.
#pragma once

#include <QMetaObject>
#include <cstdint>
#include <string>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "dibujo/lienzo.h"
#include "escena/informacion_arbol.h"
#include "escena/informacion_programa.h"
#include "escena/recorrido.h"

namespace dibujo {

// The label of the arc entering a node, as sustitucion() makes it.
struct etiqueta {
  std::string texto;
  rgb color = negro;
  bool abre_unificacion = false;  // a double click opens the unification window
};

class zona_dibujo {
 public:
  zona_dibujo(lienzo& lienzoArbol, recorrido<informacion_arbol>& recArbol,
              recorrido<informacion_programa>& recProg, interfaz::informacion_visualizacion& infoV,
              interfaz::informacion_construccion& infoC, interfaz::informacion_general& infoG,
              interfaz::informacion_colores& infoCol);
  ~zona_dibujo();
  zona_dibujo(const zona_dibujo&) = delete;
  zona_dibujo& operator=(const zona_dibujo&) = delete;

  // Display commands.
  void programa_return();         // the whole tree
  void iniciar();                 // the root alone
  void paso_a_paso();             // the next node
  void hasta_exito();             // up to the next success
  void hasta_punto_de_ruptura();  // up to the next node made by a clause with a break point
  void hasta_indice();            // everything shown so far, again
  void hasta_indice2(long long i);  // draws items i ... indice

  // Drawing operations the commands use.
  void imprimir_informacion(informacion_arbol& item);
  void imprimir_programa();
  // Draws clauses i ... last from height y down; returns the height below the last.
  double imprimir_programa2(long long i, double y);
  void colorear_nodo_programa(int clausula, rgb color);
  etiqueta sustitucion(const informacion_arbol& item) const;

  // The two small windows, modal to the canvas's window.
  void alg_uni_rob(const informacion_arbol& item, const informacion_programa& clausula);
  void mostrar_objetivo(const std::string& texto);

  long long indice() const { return indice_; }
  int iluminado() const { return iluminado_; }
  // The frame as it stands: shown on the canvas, and its pen and colour.
  struct frame_state {
    bool shown = false;
    double pen = 0.0;
    rgb color = negro;
    rect caja;
  };
  frame_state caja() const;

  // What the tag of a canvas graphical stands for: a node's text, an arc label that opens the
  // unification window, a listing text (tags: node number, node number, clause number).
  enum tag_kind : std::uint8_t { node_text = 1, arc_label = 2, listing_text = 3 };

 private:

  void restart();
  const informacion_arbol* step(rgb color);
  void draw_rule_indicator(double y);
  void set_frame_pen(double pen, rgb color);
  void hide_frame();
  void on_double_click(std::int32_t id);
  void label_text(const informacion_arbol& item, std::string& out) const;
  rgb label_colour(const informacion_arbol& item) const;
  static bool opens_unification(const informacion_arbol& item);
  double font_points() const;

  lienzo& lienzoArbol;
  recorrido<informacion_arbol>& recArbol;
  recorrido<informacion_programa>& recProg;
  interfaz::informacion_visualizacion& infoV;
  interfaz::informacion_construccion& infoC;
  interfaz::informacion_general& infoG;
  interfaz::informacion_colores& infoCol;
  long long indice_ = 0;
  int iluminado_ = 0;
  double caja_pen_ = 1.0;
  rgb caja_color_ = 0xff0000;
  rect caja_;  // where the frame stands; 50 x 25 until a node is drawn
  QMetaObject::Connection double_click_;
  std::string label_buffer_;
};

}  // namespace dibujo
