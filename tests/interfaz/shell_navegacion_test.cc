// The keys that move about the drawing, on the main window: zoom and fit, go to a node, find in the
// goals with its messages, and collapse the selected node.
#include <gtest/gtest.h>

#include <QInputDialog>

#include "dibujo/lienzo.h"
#include "dibujo/texto.h"
#include "shell_entorno.h"

namespace {

using shell_test::modales;

void responder(modales& respuestas, std::function<void(QInputDialog&)> respuesta) {
  respuestas.luego([respuesta = std::move(respuesta)](QWidget* w) {
    auto* dialogo = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(dialogo, nullptr);
    respuesta(*dialogo);
    dialogo->accept();
  });
}

TEST(ShellNavegacion, KeysZoomGoToFindAndCollapse) {
  auto app = shell_test::ventana_arrancada();
  auto& canvas = static_cast<dibujo::lienzo&>(*app->lienzoArbol());
  const int nivel = app->infoC().nivel;
  // With Ctrl, + and - zoom; they leave the depth alone.
  shell_test::pulsar(*app, Qt::Key_Plus, "+", Qt::ControlModifier);
  EXPECT_GT(canvas.zoom(), 1.0);
  shell_test::pulsar(*app, Qt::Key_Minus, "-", Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(canvas.zoom(), 1.0);
  EXPECT_EQ(app->infoC().nivel, nivel);
  shell_test::pulsar(*app, Qt::Key_0, "0", Qt::ControlModifier);
  const escena::rect todo = *canvas.scene().bounds(), visto = canvas.visible_area();
  EXPECT_TRUE(todo.x >= visto.x && todo.right() <= visto.right() + 1 && todo.bottom() <= visto.bottom() + 1);

  modales respuestas;
  responder(respuestas, [](QInputDialog& d) { d.setIntValue(2); });
  shell_test::pulsar(*app, Qt::Key_G, "", Qt::ControlModifier);
  EXPECT_EQ(app->zd().seleccionado(), 2);
  shell_test::pulsar(*app, Qt::Key_C, "c");
  EXPECT_EQ(app->recArbol().elemento(2)->plegado().nodos, 4);
  shell_test::pulsar(*app, Qt::Key_C, "c");
  EXPECT_EQ(app->recArbol().elemento(2)->plegado().nodos, 0);

  responder(respuestas, [](QInputDialog& d) { d.setTextValue("zzz"); });
  shell_test::pulsar(*app, Qt::Key_F, "", Qt::ControlModifier);
  EXPECT_EQ(respuestas.mensajes(), QStringList{dibujo::texto("texto_no_encontrado", {std::string("zzz")})});
  // From the selection on, round to the first again.
  responder(respuestas, [](QInputDialog& d) { d.setTextValue("apto"); });
  shell_test::pulsar(*app, Qt::Key_F, "", Qt::ControlModifier);
  EXPECT_EQ(app->zd().seleccionado(), 3);
  shell_test::pulsar(*app, Qt::Key_F3);
  EXPECT_EQ(app->zd().seleccionado(), 4);
  shell_test::pulsar(*app, Qt::Key_F3);
  EXPECT_EQ(app->zd().seleccionado(), 2);
  EXPECT_TRUE(respuestas.sin_respuesta().isEmpty());
}

}  // namespace
