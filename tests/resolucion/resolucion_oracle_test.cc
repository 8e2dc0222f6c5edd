// The fast builder (indexed clauses, one-pass unifier, hashed loop candidates, texts shared with the
// parent, terms given back once a subtree is built) against the reference algorithms (whole-program
// copies, step-by-step unifier, walk over every earlier node, every term kept and every text written
// anew) on generated programs: the two trees must be the same in every text and mark.
#include <gtest/gtest.h>

#include "prolog/random.h"
#include "resolucion_fixture.h"

namespace resolucion {
namespace {

class program_generator {
 public:
  explicit program_generator(std::uint64_t seed) : random_(seed) {}

  std::string program() {
    std::string text;
    int clauses = 3 + pick(6);
    for (int i = 0; i < clauses; ++i) {
      text += literal(true);
      int body = pick(4);
      for (int k = 0; k < body; ++k) text += (k == 0 ? " :- " : ", ") + body_literal();
      text += ".\n";
    }
    return text;
  }

  std::string goal() {
    std::string text = ":- " + literal(false);
    if (pick(2)) text += ", " + body_literal();
    return text + ".\n";
  }

 private:
  int pick(int n) { return static_cast<int>(random_.below(n)); }

  std::string argument(int depth) {
    static const char* simple[] = {"X", "Y", "Z", "a", "b", "[]", "_"};
    if (depth > 0 && pick(3) == 0) {
      switch (pick(3)) {
        case 0: return "f(" + argument(depth - 1) + ")";
        case 1: return "[" + argument(depth - 1) + "|" + argument(depth - 1) + "]";
        default: return "g(" + argument(depth - 1) + ", " + argument(depth - 1) + ")";
      }
    }
    return simple[pick(7)];
  }

  std::string literal(bool head) {
    (void)head;
    switch (pick(3)) {
      case 0: return "p(" + argument(2) + ")";
      case 1: return "q(" + argument(2) + ", " + argument(1) + ")";
      default: return "r";
    }
  }

  std::string body_literal() {
    switch (pick(12)) {
      case 0: return "!";
      case 1: return argument(1) + " = " + argument(1);
      case 2: return argument(1) + " \\= " + argument(1);
      case 3: return argument(1) + " == " + argument(1);
      case 4: return "atom(" + argument(1) + ")";
      // Subsidiary trees: findall/3 reads its tree's answers once the tree is built.
      case 5: return "\\+ " + literal(false);
      case 6: return "findall(" + argument(1) + ", " + literal(false) + ", " + argument(1) + ")";
      default: return literal(false);
    }
  }

  prolog::random_source random_;
};

std::string describe(const testing::build_output& out) {
  if (const auto* failure = std::get_if<failure_message>(&out.result)) return "failure " + failure->key;
  std::string text;
  for (const auto& line : testing::dump(std::get<display_tree>(out.result))) text += line + "\n";
  for (const auto& clause : std::get<display_tree>(out.result).programa)
    text += clause.cabeza + " :- " + testing::join(clause.cuerpo) + "\n";
  return text;
}

TEST(Oracle, FastBuilderGivesTheReferenceTree) {
  program_generator generate(4242);
  int nodes = 0;
  int loops = 0;
  for (int i = 0; i < 300; ++i) {
    std::string program = generate.program();
    std::string goal = generate.goal();
    testing::settings s;
    s.nivel = 3 + i % 4;
    s.deteccion_ciclos = i % 2 == 0;
    s.regla_seleccion = i % 3 == 0 ? seleccion::derecha : seleccion::izquierda;
    s.regla_busqueda = i % 5 == 0 ? busqueda::abajo : busqueda::arriba;
    auto fast = testing::build(program, goal, s);
    s.literal_oracles = true;
    auto literal = testing::build(program, goal, s);
    std::string expected = describe(literal);
    ASSERT_EQ(describe(fast), expected) << program << goal;
    if (const auto* tree = std::get_if<display_tree>(&fast.result)) {
      nodes += static_cast<int>(tree->nodes.size());
      for (const auto& n : tree->nodes) loops += n.fin == end_mark::ciclo;
    }
  }
  // The generated cases must exercise the loop test and build trees of some size.
  EXPECT_GT(nodes, 1000);
  EXPECT_GT(loops, 30);
}

}  // namespace
}  // namespace resolucion
