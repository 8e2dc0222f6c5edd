#include <gtest/gtest.h>

#include "configuracion/textos_nodo.h"

namespace interfaz {
namespace {

TEST(NodeTexts, EachKindWithTheDefaultTexts) {
  const idioma table;
  const std::vector<std::string> two{"p(X)", "q(X)"};
  const std::vector<std::string> one{"r(Y)"};
  const std::vector<std::string> none;
  struct test_case {
    node_text_fields fields;
    std::string completo;
    std::string seleccionado;
  };
  const test_case cases[] = {
      {{.tipo_nodo = "nodo", .numero_nodo = 4, .objetivo = two, .indice = 2}, "4) p(X), q(X)", "4) -q(X)-"},
      {{.tipo_nodo = "nodo", .numero_nodo = 3, .objetivo = one, .indice = 1}, "3) r(Y)", "3) r(Y)"},
      {{.tipo_nodo = "exito", .numero_nodo = 5, .objetivo = none, .respuesta_computada = "{X/a}"},
       "5. éxito\n{X/a}", "5. éxito\n{X/a}"},
      {{.tipo_nodo = "fallo", .numero_nodo = 6, .objetivo = two, .indice = 1},
       "6) p(X), q(X)\nfallo", "6) p(X), q(X)\nfallo"},
      {{.tipo_nodo = "tope", .numero_nodo = 9, .objetivo = one}, "9) r(Y)\n...", "9) r(Y)\n..."},
      {{.tipo_nodo = "ciclo", .numero_nodo = 8, .objetivo = one, .ciclo = 2, .ciclica_o_repetida = "ciclica"},
       "8) r(Y)\nRama\nciclica->2", "8) r(Y)\nRama\nciclica->2"},
      {{.tipo_nodo = "ciclo", .numero_nodo = 8, .objetivo = one, .ciclo = 3, .ciclica_o_repetida = "repetida"},
       "8) r(Y)\nRama\nrepetida->3", "8) r(Y)\nRama\nrepetida->3"},
      {{.tipo_nodo = "corte", .numero_nodo = 7, .objetivo = two, .clausula = 2},
       "7) Rama\npodada cl(2)", "7) Rama\npodada cl(2)"},
  };
  for (const auto& c : cases) {
    const node_texts texts = a_texto(c.fields, table);
    EXPECT_EQ(texts.completo, c.completo);
    EXPECT_EQ(texts.seleccionado, c.seleccionado);
  }
}

}  // namespace
}  // namespace interfaz
