#include "interfaz/teclado.h"

#include <QKeyEvent>

#include <array>

#include "interfaz/myapp.h"

namespace interfaz {

namespace {

// What a key does after its setting change.
enum class seguimiento {
  reconstruir,                // while active: build, draw the whole tree, status line
  recolocar,                  // while active: positions, then redraw what is shown
  programa_return,            // while active
  hasta_punto_de_ruptura,     // while active
  hasta_exito,                // while active
  paso_a_paso,                // while active
  iniciar,                    // while active
  restaurar,                  // while active: restore, build, draw, status line
  detalles,                   // while active: the Details dialog
  hasta_indice,               // always: redraw what is shown
  parametrizar_hasta_indice,  // always: positions, then redraw what is shown
  acercar,                    // always: zoom in
  alejar,                     // always: zoom out
  ajustar,                    // always: the whole drawing in the window
  ir_a_nodo,                  // while active: asks for a node number and goes there
  buscar,                     // while active: asks for a text and finds it in the goals
  buscar_siguiente,           // while active: the next goal holding the text found last
  plegar,                     // while active: collapses or expands the selected node's subtree
};

struct atajo {
  int tecla;                           // a Qt::Key for the keys without a character, else 0
  char caracter;                       // the character typed, for the others
  void (*cambio)(myapp&, bool shift);  // the setting change, or nullptr
  seguimiento despues;
  bool control = false;  // pressed with Ctrl (then `tecla` is the key)
};

using S = seguimiento;

void seleccion(myapp& app, resolucion::seleccion regla) { app.infoC().regla_seleccion = regla; }
void busqueda(myapp& app, resolucion::busqueda regla) { app.infoC().regla_busqueda = regla; }

constexpr std::array kAtajos{
    atajo{0, '-', [](myapp& a, bool) { a.infoC().dec_nivel(); }, S::reconstruir},
    atajo{0, '+', [](myapp& a, bool) { a.infoC().inc_nivel(); }, S::reconstruir},
    atajo{Qt::Key_Up, 0, [](myapp& a, bool shift) { a.infoV().dec_salto_o_desplazamiento_vertical(shift); },
          S::recolocar},
    atajo{Qt::Key_Down, 0, [](myapp& a, bool shift) { a.infoV().inc_salto_o_desplazamiento_vertical(shift); },
          S::recolocar},
    atajo{Qt::Key_Left, 0, [](myapp& a, bool shift) { a.infoV().dec_factor_o_desplazamiento_horizontal(shift); },
          S::recolocar},
    atajo{Qt::Key_Right, 0, [](myapp& a, bool shift) { a.infoV().inc_factor_o_desplazamiento_horizontal(shift); },
          S::recolocar},
    atajo{Qt::Key_Return, 0, nullptr, S::programa_return},
    atajo{Qt::Key_Tab, 0, nullptr, S::hasta_punto_de_ruptura},
    atajo{0, 'x', nullptr, S::hasta_exito},
    atajo{0, 's', nullptr, S::paso_a_paso},
    atajo{0, 'i', nullptr, S::iniciar},
    atajo{Qt::Key_Home, 0, nullptr, S::restaurar},
    atajo{0, '*', nullptr, S::detalles},
    atajo{0, 'q', [](myapp& a, bool) { a.infoC().cambio_deteccion_ciclos(); }, S::reconstruir},
    atajo{0, 'e', [](myapp& a, bool) { seleccion(a, resolucion::seleccion::izquierda); }, S::reconstruir},
    atajo{0, 'r', [](myapp& a, bool) { seleccion(a, resolucion::seleccion::derecha); }, S::reconstruir},
    atajo{0, 't', [](myapp& a, bool) { seleccion(a, resolucion::seleccion::indeterminada); }, S::reconstruir},
    atajo{0, 'd', [](myapp& a, bool) { busqueda(a, resolucion::busqueda::arriba); }, S::reconstruir},
    atajo{0, 'f', [](myapp& a, bool) { busqueda(a, resolucion::busqueda::abajo); }, S::reconstruir},
    atajo{0, 'g', [](myapp& a, bool) { busqueda(a, resolucion::busqueda::indeterminada); }, S::reconstruir},
    // Labels and goals are as wide and as high as their texts: the layout that knows the texts changes
    // with them.
    atajo{0, 'z', [](myapp& a, bool) { a.infoV().cambio_etiqueta_arcos(); }, S::parametrizar_hasta_indice},
    atajo{0, 'a', [](myapp& a, bool) { a.infoV().cambio_objetivo_mostrado(); }, S::parametrizar_hasta_indice},
    atajo{0, 'j', [](myapp& a, bool) { a.infoV().dec_fuente(); }, S::parametrizar_hasta_indice},
    atajo{0, 'k', [](myapp& a, bool) { a.infoV().inc_fuente(); }, S::parametrizar_hasta_indice},
    atajo{0, 'o', [](myapp& a, bool) { a.infoV().cambio_alineacion_objetivos(); }, S::parametrizar_hasta_indice},
    atajo{Qt::Key_Plus, 0, nullptr, S::acercar, true},
    atajo{Qt::Key_Equal, 0, nullptr, S::acercar, true},  // where + needs Shift
    atajo{Qt::Key_Minus, 0, nullptr, S::alejar, true},
    atajo{Qt::Key_0, 0, nullptr, S::ajustar, true},
    atajo{Qt::Key_G, 0, nullptr, S::ir_a_nodo, true},
    atajo{Qt::Key_F, 0, nullptr, S::buscar, true},
    atajo{Qt::Key_F3, 0, nullptr, S::buscar_siguiente},
    atajo{0, 'c', nullptr, S::plegar},
};

const atajo* buscar(const QKeyEvent& event) {
  const QString escrito = event.text();
  const char caracter = escrito.size() == 1 ? escrito[0].toLatin1() : 0;
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  for (const atajo& a : kAtajos) {
    if (a.control) {
      if (control && a.tecla == event.key()) return &a;
    } else if (a.tecla != 0 ? a.tecla == event.key() : (!control && caracter != 0 && a.caracter == caracter)) {
      return &a;
    }
  }
  return nullptr;
}

void seguir(myapp& app, seguimiento despues) {
  switch (despues) {
    case S::hasta_indice: app.zd().hasta_indice(); return;
    case S::parametrizar_hasta_indice:
      app.ejec().parametrizar();
      app.zd().hasta_indice();
      return;
    case S::acercar: app.acercar(); return;
    case S::alejar: app.alejar(); return;
    case S::ajustar: app.ajustar(); return;
    default: break;
  }
  if (!app.activacion()) return;
  switch (despues) {
    case S::reconstruir: app.reconstruir(); break;
    case S::recolocar: app.recolocar(); break;
    case S::programa_return: app.zd().programa_return(); break;
    case S::hasta_punto_de_ruptura: app.hasta_punto_de_ruptura(); break;
    case S::hasta_exito: app.zd().hasta_exito(); break;
    case S::paso_a_paso: app.zd().paso_a_paso(); break;
    case S::iniciar: app.zd().iniciar(); break;
    case S::restaurar: app.restaurar(); break;
    case S::detalles: app.detalles(); break;
    case S::ir_a_nodo: app.ir_a_nodo(); break;
    case S::buscar: app.buscar(); break;
    case S::buscar_siguiente: app.buscar_siguiente(); break;
    case S::plegar: app.plegar(); break;
    case S::hasta_indice:
    case S::parametrizar_hasta_indice:
    case S::acercar:
    case S::alejar:
    case S::ajustar: break;
  }
}

}  // namespace

bool pulsar(myapp& app, const QKeyEvent& event) {
  const atajo* a = buscar(event);
  if (a == nullptr) return false;
  if (a->cambio != nullptr) a->cambio(app, event.modifiers().testFlag(Qt::ShiftModifier));
  seguir(app, a->despues);
  return true;
}

// Taking the key press before the canvas sees it also keeps Tab from moving the focus away.
bool teclado::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) return pulsar(app_, static_cast<const QKeyEvent&>(*event));
  return QObject::eventFilter(watched, event);
}

}  // namespace interfaz
