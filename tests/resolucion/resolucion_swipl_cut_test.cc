// Differential test of cut, call/1 and errors: random small programs with `!`, call/1, =, comparisons,
// is/2 and recursion through lists, and in a second run also \+, disjunction, if-then-else and
// findall/3. With left-most selection and top-down search, the answers of the
// success leaves in tree order must be SWI-Prolog's answers in backtracking order, up to the first
// error, where SWI-Prolog stops and the tree has an error leaf. Skipped when swipl is not installed.
#include <gtest/gtest.h>

#include <sstream>

#include "prolog/random.h"
#include "prolog/reader.h"
#include "prolog/writer.h"
#include "resolucion/substitution.h"
#include "resolucion_fixture.h"
#include "resolucion_swipl.h"

namespace resolucion {
namespace {

// Predicates p0, p1, p2 of arity 2 whose first argument is always a ground list of small integers: a
// clause calls only lower predicates, itself on the tail of its head's list, m/2 (member) on a list
// and e/1 (facts), so every program terminates in a few dozen steps.
class cut_program_generator {
 public:
  cut_program_generator(std::uint64_t seed, bool control) : random_(seed), control_(control) {}

  std::string program() {
    std::string text = "e(1).\ne(2).\ne(a).\nm(X, [X|_]).\nm(X, [_|T]) :- m(X, T).\n";
    for (int level = 0; level < predicates; ++level) {
      int clauses = 2 + pick(2);
      for (int c = 0; c < clauses; ++c) text += clause(level);
    }
    return text;
  }

  std::string goal() {
    std::string text = ":- p" + std::to_string(predicates - 1) + "(" + ground_list() + ", X)";
    switch (pick(6)) {
      case 0: text += ", !"; break;
      case 1: text += ", e(Y)"; break;
      case 2: text += ", call((e(Y), !))"; break;
      case 3: text += ", X = Y"; break;
      default: break;
    }
    return text + ".\n";
  }

 private:
  static constexpr int predicates = 3;

  int pick(int n) { return static_cast<int>(random_.below(static_cast<std::uint64_t>(n))); }

  std::string ground_list() {
    static const char* lists[] = {"[]", "[1]", "[2,1]", "[1,3]", "[3]"};
    return lists[pick(5)];
  }

  // The head's list pattern decides which list variables a body may use.
  struct head_shape {
    std::string pattern;
    std::vector<std::string> lists;  // list variables bound to ground lists
    bool has_tail = false;
  };

  head_shape shape() {
    switch (pick(3)) {
      case 0: return {"[]", {}, false};
      case 1: return {"[H|T]", {"T"}, true};
      default: return {"L", {"L"}, false};
    }
  }

  std::string value(const head_shape& h) {
    static const char* values[] = {"R", "X", "Y", "a", "1", "2", "f(R)", "[X]"};
    std::string v = values[pick(8)];
    if (h.has_tail && pick(4) == 0) return "H";
    return v;
  }

  std::string number(const head_shape& h) {
    static const char* numbers[] = {"0", "1", "2", "3", "2", "X"};
    if (h.has_tail && pick(2) == 0) return "H";
    return numbers[pick(6)];
  }

  std::string list(const head_shape& h) {
    if (!h.lists.empty() && pick(3) != 0)
      return h.lists[static_cast<std::size_t>(pick(static_cast<int>(h.lists.size())))];
    return ground_list();
  }

  std::string simple_literal(int level, const head_shape& h, int nesting = 0) {
    static const char* comparisons[] = {"<", ">", "=<", ">=", "=:="};
    if (control_ && nesting < 2 && pick(4) == 0) return control_literal(level, h, nesting + 1);
    switch (pick(14)) {
      case 0:
      case 1:
      case 2: return "!";
      case 3: return value(h) + " = " + value(h);
      case 4: return number(h) + " " + comparisons[pick(5)] + " " + number(h);
      case 5: return "X is " + number(h) + " + " + number(h);
      case 6:
      case 7: return "m(" + value(h) + ", " + list(h) + ")";
      case 8:
      case 9: return "e(" + value(h) + ")";
      case 10: return value(h) + " \\= " + value(h);
      default:
        if (level > 0 && (pick(2) == 0 || !h.has_tail))
          return "p" + std::to_string(pick(level)) + "(" + list(h) + ", " + value(h) + ")";
        if (h.has_tail) return "p" + std::to_string(level) + "(T, " + value(h) + ")";
        return "e(" + value(h) + ")";
    }
  }

  std::string control_literal(int level, const head_shape& h, int nesting) {
    auto part = [&] { return simple_literal(level, h, nesting); };
    switch (pick(5)) {
      case 0: return "\\+ " + (pick(2) == 0 ? "e(" + value(h) + ")" : "(" + part() + ", " + part() + ")");
      case 1: return "(" + part() + " ; " + part() + ")";
      case 2: return "(" + part() + " -> " + part() + " ; " + part() + ")";
      case 3: return "(" + part() + ", " + part() + " -> " + part() + ")";
      default: return "findall(" + value(h) + ", (" + part() + "), " + value(h) + ")";
    }
  }

  std::string body_literal(int level, const head_shape& h) {
    if (pick(6) != 0) return simple_literal(level, h);
    std::string g = simple_literal(level, h);
    for (int k = pick(3); k > 0; --k) g += ", " + simple_literal(level, h);
    return "call((" + g + "))";
  }

  std::string clause(int level) {
    head_shape h = shape();
    std::string text = "p" + std::to_string(level) + "(" + h.pattern + ", " + value(h) + ")";
    int body = pick(4);
    for (int k = 0; k < body; ++k) text += (k == 0 ? " :- " : ", ") + body_literal(level, h);
    return text + ".\n";
  }

  prolog::random_source random_;
  bool control_;
};

// For every case file pair, one block: "case", one canonical answer per line, "error" when the goal
// raised an error, "limit" when it ran too long, "end".
constexpr const char* batch_script = R"(
:- initialization(main, main).
arbolex_values([], []).
arbolex_values([_=V|T], [V|R]) :- arbolex_values(T, R).
arbolex_show(Vs) :-
    arbolex_values(Vs, Values), A =.. [ans|Values], copy_term(A, C), numbervars(C, 0, _),
    write_term(C, [quoted(true), numbervars(true)]), nl.
arbolex_load(M, S) :-
    read_term(S, T, []),
    ( T == end_of_file -> true ; assertz(M:T), arbolex_load(M, S) ).
arbolex_case(Dir, I) :-
    format(atom(P), '~w/program~w.pl', [Dir, I]), format(atom(G), '~w/goal~w.pl', [Dir, I]),
    atom_concat(arbolex_case, I, M),
    open(P, read, S), arbolex_load(M, S), close(S),
    open(G, read, S2), read_term(S2, (:- Goal), [variable_names(Vs)]), close(S2),
    writeln(case),
    catch(call_with_inference_limit(forall(M:Goal, arbolex_show(Vs)), 200000, R), _, R = error),
    ( R == error -> writeln(error) ; R == inference_limit_exceeded -> writeln(limit) ; true ),
    writeln(end).
main :-
    set_prolog_flag(occurs_check, true),
    current_prolog_flag(argv, [Dir, N|_]), atom_number(N, Count), Last is Count - 1,
    forall(between(0, Last, I), arbolex_case(Dir, I)).
)";

// The answer of a success leaf in the form the script prints: ans(V1, ..., Vk) with the variables
// named A, B, ... in order of first occurrence.
std::string canonical_answer(const std::string& respuesta) {
  prolog::term_arena arena;
  prolog::read_outcome read = prolog::read_single_term(respuesta, arena);
  if (read.status != prolog::read_status::term) return "unreadable " + respuesta;
  std::vector<prolog::term> values;
  if (prolog::is_compound(read.value)) {
    prolog::term pairs = read.value->arg(0);
    for (; prolog::is_compound(pairs, prolog::atoms::comma, 2); pairs = pairs->arg(1))
      values.push_back(pairs->arg(0)->arg(1));
    values.push_back(pairs->arg(1));
  }
  static const prolog::atom ans = prolog::atom::intern("ans");
  prolog::term answer = values.empty() ? prolog::atom_term(ans) : arena.compound(ans, values);
  prolog::variable_names names;
  for_each_var(answer, [&names](prolog::term v) {
    if (prolog::find_name(names, v)) return;
    std::size_t k = names.size();
    names.push_back(
        {std::string(1, static_cast<char>('A' + k % 26)) + (k >= 26 ? std::to_string(k / 26) : ""), v});
  });
  return prolog::write_term(answer, {.quoted = true, .names = &names});
}

// The tree's answers as the script would print them; nullopt when a branch stopped at the depth limit
// or at a loop, where the tree is no full account of the search.
// Only the main tree's leaves are answers; an error in a subsidiary tree leaves its node undecided.
std::optional<std::string> tree_answers(const display_tree& tree) {
  std::string out;
  const std::vector<bool> main = testing::in_main_tree(tree);
  for (const auto& node : tree.nodes) {
    if (node.fin == end_mark::tope || node.fin == end_mark::ciclo) return std::nullopt;
    if (!main[static_cast<std::size_t>(node.numero) - 1]) continue;
    if (node.fin == end_mark::exito) out += canonical_answer(node.respuesta) + "\n";
    if (node.fin == end_mark::error) return out + "error\n";
  }
  return out;
}

struct differential_counts {
  int compared = 0, pruned = 0, errors = 0, answers = 0, subsidiary = 0;
};

// Runs `cases` generated programs through SWI-Prolog and the builder and compares their answers.
differential_counts compare_with_swipl(int cases, std::uint64_t seed, bool control) {
  differential_counts counts;
  cut_program_generator generate(seed, control);
  testing::files f;
  std::vector<std::pair<std::string, std::string>> programs;
  for (int i = 0; i < cases; ++i) {
    programs.emplace_back(generate.program(), generate.goal());
    f.write("program" + std::to_string(i) + ".pl", programs.back().first);
    f.write("goal" + std::to_string(i) + ".pl", programs.back().second);
  }
  std::string script = f.write("batch.pl", batch_script);
  auto reference = testing::run_program({"swipl", script, "--", f.path(""), std::to_string(cases)});
  EXPECT_TRUE(reference);
  if (!reference) return counts;
  std::istringstream blocks(*reference);

  for (int i = 0; i < cases; ++i) {
    const auto& [program, goal] = programs[i];
    std::string line, expected;
    EXPECT_TRUE(std::getline(blocks, line) && line == "case") << "block " << i << ": " << line;
    while (std::getline(blocks, line) && line != "end") expected += line + "\n";
    if (expected.ends_with("limit\n")) continue;

    testing::settings s;
    s.nivel = 100;
    const display_tree tree = testing::tree_of(testing::build(program, goal, s));
    auto ours = tree_answers(tree);
    if (!ours) continue;
    ++counts.compared;
    EXPECT_EQ(*ours, expected) << program << goal;
    for (const auto& node : tree.nodes) {
      counts.pruned += node.fin == end_mark::corte;
      counts.answers += node.fin == end_mark::exito;
      counts.errors += node.fin == end_mark::error;
      counts.subsidiary += node.subarbol != 0;
    }
  }
  return counts;
}

TEST(SwiplCut, SuccessLeavesGiveTheReferenceAnswersInOrder) {
  if (!testing::swipl_available()) GTEST_SKIP() << "swipl is not installed";
  constexpr int cases = 400;
  const differential_counts counts = compare_with_swipl(cases, 20240611, false);
  // The generated cases must be mostly comparable and exercise cuts, answers and errors.
  EXPECT_GT(counts.compared, cases * 9 / 10);
  EXPECT_GT(counts.pruned, 200);
  EXPECT_GT(counts.answers, 300);
  EXPECT_GT(counts.errors, 20);  // fewer than branches that err: the first error ends its run
}

TEST(SwiplCut, ControlConstructsGiveTheReferenceAnswersInOrder) {
  if (!testing::swipl_available()) GTEST_SKIP() << "swipl is not installed";
  constexpr int cases = 400;
  const differential_counts counts = compare_with_swipl(cases, 20261215, true);
  EXPECT_GT(counts.compared, cases * 8 / 10);
  EXPECT_GT(counts.pruned, 200);
  EXPECT_GT(counts.answers, 300);
  EXPECT_GT(counts.subsidiary, 100);
}

}  // namespace
}  // namespace resolucion
