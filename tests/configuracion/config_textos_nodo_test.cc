/*
 * Checks the words the tree shows: the label of each kind of node, the explanation of an error,
 * and the warning given after a build. Fields or a small tree are made by hand and passed with a
 * default idioma table to a_texto, explicacion_error or aviso_construccion, and the whole text is
 * compared, line breaks included. The last test changes one tree step by step, so each expectation
 * there depends on what the lines above it left in place.
 */
#include <gtest/gtest.h>

#include "configuracion/textos_nodo.h"

namespace configuracion {
namespace {

// Each case gives the label in its two forms, the full goal and the selected atom alone. In these
// cases the forms differ just for a plain node with several atoms; the other kinds give the same
// text twice.
TEST(NodeTexts, EachKindWithTheDefaultTexts) {
  const idioma table;
  const std::vector<std::string> two{"p(X)", "q(X)"};
  const std::vector<std::string> one{"r(Y)"};
  const std::vector<std::string> none;
  // The term of an instantiation error does not name the variable, so M1 is carried in a separate
  // field. The error case below points at this object, which therefore has to outlive the table of
  // cases.
  const resolucion::branch_error unbound{"instantiation_error", "instantiation_error", "", "M1"};
  struct test_case {
    node_text_fields fields;
    std::string completo;
    std::string seleccionado;
  };
  // indice counts from 1: with 2, the goal p(X), q(X) gives -q(X)-, the dashes marking an atom
  // taken out of a longer goal. A goal of one atom has none. The corte case shows the clause
  // number and leaves out the goal, though it is given.
  const test_case cases[] = {
      {{.tipo_nodo = "nodo", .numero_nodo = 4, .objetivo = two, .indice = 2}, "4) p(X), q(X)", "4) -q(X)-"},
      {{.tipo_nodo = "nodo", .numero_nodo = 3, .objetivo = one, .indice = 1}, "3) r(Y)", "3) r(Y)"},
      {{.tipo_nodo = "exito", .numero_nodo = 5, .objetivo = none, .respuesta_computada = "{X/a}"},
       "5. éxito\n{X/a}",
       "5. éxito\n{X/a}"},
      {{.tipo_nodo = "fallo", .numero_nodo = 6, .objetivo = two, .indice = 1},
       "6) p(X), q(X)\nfallo",
       "6) p(X), q(X)\nfallo"},
      {{.tipo_nodo = "tope", .numero_nodo = 9, .objetivo = one}, "9) r(Y)\n...", "9) r(Y)\n..."},
      {{.tipo_nodo = "ciclo", .numero_nodo = 8, .objetivo = one, .ciclo = 2, .ciclica_o_repetida = "ciclica"},
       "8) r(Y)\nRama\ncíclica->2",
       "8) r(Y)\nRama\ncíclica->2"},
      {{.tipo_nodo = "ciclo", .numero_nodo = 8, .objetivo = one, .ciclo = 3, .ciclica_o_repetida = "repetida"},
       "8) r(Y)\nRama\nrepetida->3",
       "8) r(Y)\nRama\nrepetida->3"},
      {{.tipo_nodo = "corte", .numero_nodo = 7, .objetivo = two, .clausula = 2},
       "7) Rama\npodada cl(2)",
       "7) Rama\npodada cl(2)"},
      {{.tipo_nodo = "error", .numero_nodo = 3, .objetivo = one, .indice = 1, .error = &unbound},
       "3) r(Y)\nerror: la variable M1 no tiene valor\ninstantiation_error",
       "3) r(Y)\nerror: la variable M1 no tiene valor\ninstantiation_error"},
  };
  for (const auto& c : cases) {
    const node_texts texts = a_texto(c.fields, table);
    EXPECT_EQ(texts.completo, c.completo);
    EXPECT_EQ(texts.seleccionado, c.seleccionado);
  }
}

// Each kind of error explained in the table's language, next to its ISO term.
TEST(NodeTexts, ErrorsAreExplainedByKind) {
  const idioma table;
  // Each error holds the whole term, then its name, then up to two details: type_error(evaluable,
  // foo/0) comes apart as type_error, evaluable and foo/0. The name chooses the sentence and the
  // details fill it, in the order the sentence needs.
  const std::pair<resolucion::branch_error, const char*> cases[] = {
      {{"instantiation_error", "instantiation_error", "", "X"}, "error: la variable X no tiene valor"},
      {{"type_error(evaluable, foo/0)", "type_error", "evaluable", "foo/0"},
       "error: foo/0 no es de tipo evaluable"},
      {{"evaluation_error(zero_divisor)", "evaluation_error", "zero_divisor", ""},
       "error: la evaluación no está definida (zero_divisor)"},
      {{"resource_error(memory)", "resource_error", "memory", ""}, "error: faltan recursos (memory)"},
      {{"existence_error(format_character, z)", "existence_error", "format_character", "z"},
       "error: no existe format_character z"},
      {{"syntax_error(illegal_number)", "syntax_error", "illegal_number", ""},
       "error: el texto no es un número ni un término (illegal_number)"},
      {{"format('too many arguments')", "format", "too many arguments", ""},
       "error en el formato: too many arguments"},
      {{"format_argument_type(d, 1.5)", "format_argument_type", "d", "1.5"},
       "error: 1.5 no es un argumento para la directiva de formato ~d"},
  };
  for (const auto& [error, expected] : cases)
    EXPECT_EQ(explicacion_error(error, table), expected) << error.termino;
}

TEST(NodeTexts, TheBuildWarningSaysWhatStoppedOrEndedBranches) {
  const idioma table;
  resolucion::display_tree tree;
  tree.nodes.resize(2);
  // Two nodes without an end mark and no limit reached: there is nothing to tell, and the warning
  // is empty.
  EXPECT_EQ(aviso_construccion(tree, table), "");
  tree.nodes[1].fin = resolucion::end_mark::error;
  tree.nodes[1].error = std::make_shared<const resolucion::branch_error>(
      resolucion::branch_error{.termino = "resource_error(memory)", .nombre = "resource_error"});
  // The limit is held in bytes and told in MiB: 800 shifted left by 20 bits comes out as 800
  // again. The stop is told first, then a blank line, then the errors on the leaves.
  tree.stopped_by = {resolucion::build_limit::byte_budget, std::size_t{800} << 20};
  EXPECT_EQ(aviso_construccion(tree, table),
            "La construcción se detuvo al llegar al límite de 800 MiB de memoria.\nGráfico incompleto\n\n"
            "El árbol tiene ramas que terminan en un error (hojas «error»):\n"
            "un cálculo necesitaba más de lo permitido (memoria, o un entero de más de 1048576 bits).");
  // One sentence per kind the leaves show, in a fixed order whatever the order of the leaves.
  tree.stopped_by = {resolucion::build_limit::node_budget, 5000};
  // A new tree that has the limit but no nodes, so the part about error leaves must be missing
  // along with the blank line before it.
  EXPECT_EQ(aviso_construccion(resolucion::display_tree{.stopped_by = tree.stopped_by}, table),
            "La construcción se detuvo al llegar al máximo de 5000 nodos (max_nodos).\nGráfico incompleto");
  tree.stopped_by = {};
  // Together with the resource_error still on nodes[1], the leaves now have five errors of four
  // kinds. type_error comes twice but gets one sentence, and it is told after instantiation_error
  // although its leaf comes first.
  for (const char* kind : {"type_error", "instantiation_error", "type_error", "evaluation_error"}) {
    tree.nodes.emplace_back().fin = resolucion::end_mark::error;
    tree.nodes.back().error =
        std::make_shared<const resolucion::branch_error>(resolucion::branch_error{.nombre = kind});
  }
  EXPECT_EQ(aviso_construccion(tree, table),
            "El árbol tiene ramas que terminan en un error (hojas «error»):\n"
            "una variable sin valor llegó donde hacía falta un valor.\n"
            "un argumento no era del tipo que se pedía.\n"
            "una operación aritmética no tiene valor (como una división entre cero).\n"
            "un cálculo necesitaba más de lo permitido (memoria, o un entero de más de 1048576 bits).");
  // An error that ends Prolog's run is named with its node, before what the leaves show.
  tree.nodes.resize(2);
  tree.nodes[1].error = std::make_shared<const resolucion::branch_error>(
      resolucion::branch_error{.termino = "type_error(evaluable, a/0)", .nombre = "type_error"});
  // Node numbers start at 1, so 2 means nodes[1], whose error was just replaced. Its term goes
  // into the heading, which takes the place of the general one about branches ending in an error.
  tree.first_error = 2;
  EXPECT_EQ(aviso_construccion(tree, table),
            "El árbol se detuvo en un error en el nodo 2: type_error(evaluable, a/0)\n"
            "un argumento no era del tipo que se pedía.");
  // Same tree and same error, but now built past it: the heading says that the run of Prolog ends
  // there and that the later nodes are drawn faintly.
  tree.after_error_continues = true;
  EXPECT_EQ(aviso_construccion(tree, table),
            "La ejecución de Prolog termina en el error del nodo 2 (type_error(evaluable, a/0));\n"
            "los nodos siguientes, en trazo claro, Prolog no los alcanza nunca.\n"
            "un argumento no era del tipo que se pedía.");
}

}  // namespace
}  // namespace configuracion
