// Drawable items and stores: the node texts a tree item gets, the listing text of a clause, the
// break-point toggle, and the store's bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "escena/colores.h"
#include "escena_fixture.h"
#include "resolucion/broken_listing.h"

namespace escena::testing {
namespace {

using resolucion::end_mark;

// Each kind's two texts, made from what stays with the item (the answer, the error, the selected literal).
TEST(InformacionArbol, TextsOfEachKind) {
  headless_world m;
  resolucion::display_tree t =
      arbol({{.objetivo = {"r"}},
             {.padre = 1, .objetivo = {"p(X)"}, .paso_numero = 1},
             {.padre = 2, .objetivo = {"s"}, .paso_numero = 1},
             {.padre = 3, .objetivo = {"p(X)", "q(X)"}, .paso_numero = 1, .seleccionado = 2},
             {.padre = 4, .paso_numero = 1, .fin = end_mark::exito, .respuesta = "{X/a}"},
             {.padre = 4, .objetivo = {"q(b)"}, .paso_numero = 1},
             {.padre = 6, .objetivo = {"t"}, .paso_numero = 2, .fin = end_mark::corte, .marca = 3},
             {.padre = 6, .objetivo = {"Y>0", "q(Y)"}, .paso_numero = 1, .fin = end_mark::error}});
  t.nodes[7].error = std::make_shared<const resolucion::branch_error>(resolucion::branch_error{
      .termino = "instantiation_error", .nombre = "instantiation_error", .culpable = "Y"});
  m.ejec.cargar(std::move(t));
  struct {
    int nodo;
    std::string completo, seleccionado;
  } cases[] = {
      {2, "2) p(X)", "2) p(X)"},
      {4, "4) p(X), q(X)", "4) -q(X)-"},
      {5, "5. éxito\n{X/a}", "5. éxito\n{X/a}"},
      {7, "7) Rama\npodada cl(2)", "7) Rama\npodada cl(2)"},
      {8, "8) Y>0, q(Y)\nerror: la variable Y no tiene valor\ninstantiation_error",
       "8) Y>0, q(Y)\nerror: la variable Y no tiene valor\ninstantiation_error"},
  };
  for (const auto& c : cases) {
    const informacion_arbol& item = *m.recArbol.elemento(c.nodo);
    EXPECT_EQ(item.texto_completo(), c.completo) << c.nodo;
    EXPECT_EQ(item.texto_seleccionado(), c.seleccionado) << c.nodo;
  }
}

TEST(InformacionPrograma, ListingTextsAndBreakPointToggle) {
  informacion_programa hecho(1, "p(a)", {});
  EXPECT_EQ(hecho.texto, "1 p(a).");
  informacion_programa regla(2, "p(X)", {"q(X)", "r(X)"});
  EXPECT_EQ(regla.texto, "2 p(X):-\n       q(X),\n       r(X).");
  EXPECT_FALSE(regla.activado);
  regla.activar_desactivar();
  EXPECT_TRUE(regla.activado);
  regla.activar_desactivar();
  EXPECT_FALSE(regla.activado);
}

TEST(InformacionPrograma, AProgramThatDoesNotReadIsListedUpToTheErrorLineMarked) {
  EXPECT_FALSE(resolucion::listing_before_error("p(a).\nq :- p(a).\n").has_value());
  auto listado = resolucion::listing_before_error("p(a).\nq(X) :- p(X), r.\n\ns :- p(a b).\nt.\r\n");
  ASSERT_TRUE(listado.has_value());
  headless_world m;
  m.ejec.cargar_listado_erroneo(std::move(*listado));
  m.zd.programa_return();
  EXPECT_EQ(m.recArbol.longitud(), 0);
  ASSERT_EQ(m.recProg.longitud(), 3);
  EXPECT_EQ(m.recProg.elemento(1)->texto, "1 p(a).");
  // r/0 is not called of nothing: the clauses after the error were never read.
  EXPECT_EQ(m.recProg.elemento(2)->warning, "");
  const informacion_programa& marca = *m.recProg.elemento(3);
  EXPECT_TRUE(marca.marca_error);
  EXPECT_EQ(marca.texto, "línea 4: s :- p(a b).");
  ASSERT_GE(marca.texto_id, 0);
  EXPECT_EQ(m.scene.at(marca.texto_id).colour, color(m.infoCol.error));
  EXPECT_EQ(marca.circulo_id, -1);  // no break point on it
}

TEST(Recorrido, PositionsCountFromOneAndAClearedStoreIsEmpty) {
  recorrido<informacion_programa> store;
  store.insertar_ultimo(informacion_programa(1, "a", {}));
  store.insertar_ultimo(informacion_programa(2, "b", {}));
  EXPECT_EQ(store.elemento(1)->cabeza, "a");
  EXPECT_EQ(store.elemento(2)->cabeza, "b");
  EXPECT_EQ(store.elemento(0), nullptr);
  EXPECT_EQ(store.elemento(3), nullptr);
  // Items a holder still points into outlive the clearing.
  std::shared_ptr<const void> held = store.anchor();
  const informacion_programa* first = store.elemento(1);
  store.borrar();
  EXPECT_EQ(store.longitud(), 0);
  EXPECT_EQ(store.elemento(1), nullptr);
  EXPECT_EQ(first->cabeza, "a");
}

// Items are kept in blocks of growing size: across their edges every position finds its own item,
// and an item stays where it was however many come after it.
TEST(Recorrido, ItemsStayPutAcrossBlocks) {
  recorrido<informacion_programa> store;
  const informacion_programa* first = &store.insertar_ultimo(informacion_programa(1, "c1", {}));
  std::vector<const informacion_programa*> where{first};
  for (int i = 2; i <= 5000; ++i)
    where.push_back(&store.insertar_ultimo(informacion_programa(i, "c" + std::to_string(i), {})));
  ASSERT_EQ(store.longitud(), 5000);
  long long k = 0;
  store.aplicar([&](const informacion_programa& item) {
    ++k;
    EXPECT_EQ(item.numero_nodo, k);
    EXPECT_EQ(store.elemento(k), &item);
    EXPECT_EQ(where[static_cast<std::size_t>(k - 1)], &item);
  });
  EXPECT_EQ(k, 5000);
  EXPECT_EQ(store.elemento(4999)->cabeza, "c4999");
  EXPECT_EQ(store.elemento(5001), nullptr);
}

}  // namespace
}  // namespace escena::testing
