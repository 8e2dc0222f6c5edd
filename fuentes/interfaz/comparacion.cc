/*
 * Shows two trees built under different construction settings, each in a half that owns its
 * settings, stores and controllers. construir() builds both trees into temporaries, moves them
 * into the halves, draws them and then compares them, so the summary always speaks of the pair on
 * show. The buttons in the middle send the same command to both halves, and fitting waits until
 * the window has been laid out.
 */
#include "interfaz/comparacion.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>

#include "configuracion/informacion_colores.h"
#include "configuracion/informacion_general.h"
#include "configuracion/informacion_visualizacion.h"
#include "dibujo/ejecucion.h"
#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "dibujo/zona_dibujo.h"
#include "interfaz/barra_estado.h"
#include "interfaz/myapp.h"

namespace interfaz {
namespace {

// Gives the block for one tree, its counts on the first line and its answers on the second.
// Answers X=1 and X=2 become "X=1, X=2"; with none, a text of the language table takes their
// place.
QString tree_lines(const char* side, const resolucion::tree_profile& p) {
  QStringList answers;
  for (const std::string& r : p.respuestas) answers << QString::fromStdString(r);
  const QString shown = answers.isEmpty() ? dibujo::texto("sin_respuestas") : answers.join(QStringLiteral(", "));
  return QString::fromUtf8(side) + QStringLiteral(" ") +
         dibujo::texto("resumen_arbol", {static_cast<long long>(p.nodos), static_cast<long long>(p.profundidad),
                                         static_cast<long long>(p.exitos)}) +
         QStringLiteral("\n") + dibujo::texto("respuestas_arbol", {shown.toStdString()});
}

}  // namespace

// A first difference of 0 means the trees are alike; any other value is the node number put into
// the text. The blank line between the parts keeps the two lines of each tree together as one
// block.
QString texto_comparacion(const resolucion::tree_comparison& c) {
  // The arrows say which half each block speaks of, in any language.
  QStringList lines{tree_lines("\u25c0", c.izquierdo), tree_lines("\u25b6", c.derecho),
                    dibujo::texto(c.respuestas_iguales ? "respuestas_iguales" : "respuestas_distintas"),
                    c.primera_diferencia == 0
                        ? dibujo::texto("arboles_iguales")
                        : dibujo::texto("primera_diferencia", {static_cast<long long>(c.primera_diferencia)})};
  return lines.join(QStringLiteral("\n\n"));
}

// One half: its own settings (the display and colours copied from the main window), stores, canvas,
// controllers and status line, and the tree it built last.
struct comparacion::mitad {
  // The general, display and colour settings are copies, so what happens in one half alters
  // neither the other half nor the main window. The widgets belong to Qt's parent tree, not to
  // this struct.
  mitad(QWidget* padre, myapp& app, const configuracion::informacion_construccion& c)
      : infoG(app.infoG()),
        infoC(c),
        infoV(app.infoV()),
        infoCol(app.infoCol()),
        panel(new QWidget(padre)),
        lienzoArbol(new dibujo::lienzo(panel)),
        estado(new QLabel(panel)),
        zd(*lienzoArbol, recArbol, recProg, infoV, infoC, infoG, infoCol),
        ejec(padre, infoG, infoV, infoC, infoCol, recArbol, recProg) {
    // The controller is constructed before ejec exists, so it is handed over here, once both are
    // complete.
    zd.usar_items(ejec);
    estado->setWordWrap(true);
    auto* disposicion = new QVBoxLayout(panel);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(lienzoArbol, 1);
    disposicion->addWidget(estado);
  }

  // Members are initialised in the order declared here, whatever the constructor's list says. The
  // settings, the stores and the canvas must stay above zd and ejec, which are constructed from
  // them.
  configuracion::informacion_general infoG;
  configuracion::informacion_construccion infoC;
  configuracion::informacion_visualizacion infoV;
  configuracion::informacion_colores infoCol;
  escena::recorrido<escena::informacion_arbol> recArbol;
  escena::recorrido<escena::informacion_programa> recProg;
  QWidget* panel;
  dibujo::lienzo* lienzoArbol;
  QLabel* estado;
  dibujo::zona_dibujo zd;
  dibujo::ejecucion ejec;
  // The tree on show, kept for the comparison and for putting the left half back after a failed
  // build.
  resolucion::display_tree arbol;
};

comparacion::comparacion(myapp& app, const configuracion::informacion_construccion& segunda)
    : QWidget(&app, Qt::Window), resumen_(new QLabel(this)) {
  setWindowTitle(dibujo::texto("comparacion"));
  // Closing the window deletes it, so a pointer kept elsewhere is invalid from then on.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* division = new QSplitter(Qt::Horizontal, this);
  mitades_[0] = std::make_unique<mitad>(this, app, app.infoC());
  mitades_[1] = std::make_unique<mitad>(this, app, segunda);

  auto* centro = new QWidget(division);
  auto* columna = new QVBoxLayout(centro);
  resumen_->setWordWrap(true);
  resumen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  resumen_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  resumen_->setMinimumWidth(220);
  columna->addWidget(resumen_, 1);
  // Both trees revealed together, with the keys of the main window's canvas.
  struct orden {
    // A language key, a shortcut and a member function together describe one button, so a further
    // command needs only one more entry in the list below.
    const char* clave;
    QKeySequence tecla;
    void (dibujo::zona_dibujo::*accion)();
  };
  for (const orden& o :
       {orden{"programa_menu", QKeySequence(Qt::Key_Return), &dibujo::zona_dibujo::programa_return},
        orden{"hasta_exito_menu", QKeySequence(Qt::Key_X), &dibujo::zona_dibujo::hasta_exito},
        orden{"paso_a_paso_menu", QKeySequence(Qt::Key_S), &dibujo::zona_dibujo::paso_a_paso},
        orden{"iniciar_menu", QKeySequence(Qt::Key_I), &dibujo::zona_dibujo::iniciar}}) {
    auto* boton = new QPushButton(dibujo::texto(o.clave), centro);
    // Set after the text, because setting a button's text replaces its shortcut.
    boton->setShortcut(o.tecla);
    connect(boton, &QPushButton::clicked, this, [this, accion = o.accion] {
      for (const auto& m : mitades_) (m->zd.*accion)();
    });
    columna->addWidget(boton);
  }
  auto* cerrar = new QPushButton(dibujo::texto("cerrar_comparacion"), centro);
  connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
  columna->addWidget(cerrar);

  // The order of these calls puts the middle column between the halves. It is already a child of
  // the splitter, and addWidget() moves it into place; the panels are taken over from the window.
  division->addWidget(mitades_[0]->panel);
  division->addWidget(centro);
  division->addWidget(mitades_[1]->panel);
  division->setStretchFactor(0, 3);
  division->setStretchFactor(1, 1);
  division->setStretchFactor(2, 3);
  auto* todo = new QHBoxLayout(this);
  todo->addWidget(division);
  resize(1500, 900);
}

// Defined here because deleting the halves needs the complete type of mitad, which the header only
// declares. The halves go before the base class deletes the child widgets, so their controllers
// never outlive the canvases.
comparacion::~comparacion() = default;

bool comparacion::construir(bool solo_raiz) {
  // Both trees are built before either is drawn anew: a failure leaves the halves as they were.
  std::array<resolucion::display_tree, 2> nuevos;
  for (std::size_t i = 0; i < 2; ++i) {
    mitad& m = *mitades_[i];
    if (!m.ejec.construir(&nuevos[i])) {
      // The left half has loaded its new tree already: it takes back the tree it shows.
      mitad& izquierda = *mitades_[0];
      // Before the first successful build the stored tree is empty and there is nothing to put
      // back. When the left build fails, i is 0 and the right half has not been touched.
      if (i == 1 && !izquierda.arbol.nodes.empty()) {
        izquierda.ejec.cargar(izquierda.arbol);
        izquierda.zd.hasta_indice();
      }
      return false;
    }
  }
  for (std::size_t i = 0; i < 2; ++i) {
    mitad& m = *mitades_[i];
    // Replaced only now that both builds have succeeded, since the failure path above still needs
    // the old tree.
    m.arbol = std::move(nuevos[i]);
    if (solo_raiz) {
      m.zd.iniciar();
    } else {
      m.zd.programa_return();
    }
    // No shown part is passed, so the line gives the whole tree's counts even when only the root
    // is drawn.
    m.estado->setText(barra_estado(m.infoG, m.infoC));
  }
  // Comes after the loop because it compares both stored trees and selects nodes in both canvases.
  resumir();
  return true;
}

// Keeps the result as well as its text, so resultado() and the summary agree.
void comparacion::resumir() {
  resultado_ = resolucion::comparar(mitades_[0]->arbol, mitades_[1]->arbol);
  resumen_->setText(texto_comparacion(resultado_));
  // Where the trees part is selected in both, when it is drawn.
  for (const auto& m : mitades_) m->zd.seleccionar(resultado_.primera_diferencia);
}

const configuracion::informacion_construccion& comparacion::segunda() const { return mitades_[1]->infoC; }

void comparacion::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Once the halves have their sizes.
  QTimer::singleShot(0, this, [this] { encajar(); });
}

void comparacion::encajar() {
  for (const auto& m : mitades_) {
    m->lienzoArbol->fit_all();
    // Undoes enlargement only: if fitting gave a zoom of 2.5, the factor 1/2.5 = 0.4 brings it
    // back to 1, while a zoom of 0.6 is left alone.
    if (m->lienzoArbol->zoom() > 1.0) m->lienzoArbol->zoom_by(1.0 / m->lienzoArbol->zoom(), QPointF(0, 0));
  }
}

std::array<long long, 2> comparacion::indices() const {
  return {mitades_[0]->zd.indice(), mitades_[1]->zd.indice()};
}

QString comparacion::texto_resumen() const { return resumen_->text(); }

// The side indexes the array directly, so the caller must pass 0 or 1.
QString comparacion::texto_estado(int lado) const {
  return mitades_[static_cast<std::size_t>(lado)]->estado->text();
}

}  // namespace interfaz
