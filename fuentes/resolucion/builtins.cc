/*
 * Recognises the literals that a tree step runs by itself and works out what they yield: unifiers
 * for child nodes, or printed text. One table, keyed by name and arity and filled on first use,
 * holds the kind of each such literal and the operation behind it, and both classification and the
 * runs look literals up there. A caller classifies a literal first and then hands it to the run
 * for its kind. The test, predicate and output runs use the table entry unchecked, so a literal
 * without one must not reach them. Failures of evaluation travel back as values, and new terms are
 * made in the caller's arena.
 */
#include "resolucion/builtins.h"

#include <string>
#include <unordered_map>

#include "prolog/arith.h"
#include "prolog/atoms_text.h"
#include "prolog/char_types.h"
#include "prolog/integer_predicates.h"
#include "prolog/order.h"
#include "prolog/output_predicates.h"
#include "prolog/sorting.h"
#include "prolog/term_structure.h"
#include "prolog/type_tests.h"
#include "prolog/univ.h"
#include "prolog/variant.h"
#include "resolucion/control.h"
#include "resolucion/umg.h"

namespace resolucion {

using prolog::term;

namespace {

// Picks the comparison run_test makes. The one-argument type tests share the single value `type`
// and are told apart by the literal's own name.
enum class test_op : std::uint8_t {
  none,
  arith,
  identical,
  not_identical,
  variant,
  not_variant,
  order_less,
  order_less_equal,
  order_greater,
  order_greater_equal,
  type
};

// The kind decides which of the other fields mean anything; the rest keep their defaults. In
// particular `solve` stays null outside builtin::predicate, so it may be called for that kind
// only.
struct form {
  builtin kind = builtin::none;
  test_op test = test_op::none;
  prolog::arith_comparison arith = prolog::arith_comparison::equal;
  prolog::predicate_fn solve = nullptr;                     // predicate
  prolog::output_kind output = prolog::output_kind::write;  // output and library_output
};

// The name's id fills the upper 32 bits and the arity the lower 32, so two different pairs cannot
// share a key: id 5 with arity 2 gives 5 * 2^32 + 2 = 21474836482.
std::uint64_t key(std::uint32_t name, std::uint32_t arity) { return (std::uint64_t{name} << 32) | arity; }

// The table is built once, on the first call, and is constant afterwards, which is why find_form
// may hand out pointers to its entries.
const std::unordered_map<std::uint64_t, form>& forms() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, form> t;
    // Adding the same name and arity twice keeps the later form. The same name with another arity
    // is a separate entry, as with sort/2 and sort/4.
    auto add = [&t](const char* name, std::uint32_t arity, form f) {
      t[key(prolog::atom::intern(name).id(), arity)] = f;
    };
    using prolog::arith_comparison;
    auto arith = [](arith_comparison c) { return form{builtin::test, test_op::arith, c}; };
    add(">", 2, arith(arith_comparison::greater));
    add("<", 2, arith(arith_comparison::less));
    add("=<", 2, arith(arith_comparison::less_equal));
    add(">=", 2, arith(arith_comparison::greater_equal));
    add("=\\=", 2, arith(arith_comparison::not_equal));
    add("=:=", 2, arith(arith_comparison::equal));
    auto test = [](test_op op) { return form{builtin::test, op, {}}; };
    add("==", 2, test(test_op::identical));
    add("\\==", 2, test(test_op::not_identical));
    add("=@=", 2, test(test_op::variant));
    add("\\=@=", 2, test(test_op::not_variant));
    add("@<", 2, test(test_op::order_less));
    add("@=<", 2, test(test_op::order_less_equal));
    add("@>", 2, test(test_op::order_greater));
    add("@>=", 2, test(test_op::order_greater_equal));
    // A name added here must also be known to prolog::type_test: run_test turns an unknown one
    // into plain failure, not an error.
    for (const char* name : {"var", "nonvar", "integer", "float", "number", "atom", "string", "atomic", "compound",
                             "callable", "ground"})
      add(name, 1, test(test_op::type));
    add("is", 2, {builtin::is});
    add("=..", 2, {builtin::univ});
    // call/9 and beyond get no entry, so they classify as none.
    for (std::uint32_t arity = 1; arity <= 8; ++arity) add("call", arity, {builtin::call});
    add("catch", 3, {builtin::catcher});
    add("throw", 1, {builtin::throw_ball});
    add("=", 2, {builtin::unify});
    add("\\=", 2, {builtin::not_unify});
    using prolog::output_kind;
    auto output = [](output_kind k) { return form{builtin::output, test_op::none, {}, nullptr, k}; };
    add("write", 1, output(output_kind::write));
    add("writeln", 1, output(output_kind::writeln));
    add("nl", 0, output(output_kind::nl));
    auto library_output = [](output_kind k) {
      return form{builtin::library_output, test_op::none, {}, nullptr, k};
    };
    add("print", 1, library_output(output_kind::print));
    add("writeq", 1, library_output(output_kind::writeq));
    add("write_canonical", 1, library_output(output_kind::write_canonical));
    add("tab", 1, library_output(output_kind::tab));
    add("put_char", 1, library_output(output_kind::put_char));
    add("format", 1, library_output(output_kind::format));
    add("format", 2, library_output(output_kind::format));
    // The function is stored in the entry itself, so a new predicate needs only its line below and
    // no case in run_predicate.
    auto predicate = [&add](const char* name, std::uint32_t arity, prolog::predicate_fn f) {
      add(name, arity, form{builtin::predicate, test_op::none, {}, f, {}});
    };
    predicate("between", 3, prolog::between_3);
    predicate("succ", 2, prolog::succ_2);
    predicate("plus", 3, prolog::plus_3);
    predicate("length", 2, prolog::length_2);
    predicate("atom_length", 2, prolog::atom_length_2);
    predicate("string_length", 2, prolog::string_length_2);
    predicate("atom_chars", 2, prolog::atom_chars_2);
    predicate("atom_codes", 2, prolog::atom_codes_2);
    predicate("string_chars", 2, prolog::string_chars_2);
    predicate("string_codes", 2, prolog::string_codes_2);
    predicate("char_code", 2, prolog::char_code_2);
    predicate("atom_number", 2, prolog::atom_number_2);
    predicate("number_codes", 2, prolog::number_codes_2);
    predicate("number_string", 2, prolog::number_string_2);
    predicate("atom_string", 2, prolog::atom_string_2);
    predicate("string_to_atom", 2, prolog::string_to_atom_2);
    predicate("atom_concat", 3, prolog::atom_concat_3);
    predicate("string_concat", 3, prolog::string_concat_3);
    predicate("sub_atom", 5, prolog::sub_atom_5);
    predicate("sub_string", 5, prolog::sub_string_5);
    predicate("atomic_list_concat", 2, prolog::atomic_list_concat_2);
    predicate("atomic_list_concat", 3, prolog::atomic_list_concat_3);
    predicate("split_string", 4, prolog::split_string_4);
    predicate("upcase_atom", 2, prolog::upcase_atom_2);
    predicate("downcase_atom", 2, prolog::downcase_atom_2);
    predicate("term_to_atom", 2, prolog::term_to_atom_2);
    predicate("char_type", 2, prolog::char_type_2);
    predicate("code_type", 2, prolog::code_type_2);
    predicate("functor", 3, prolog::functor_3);
    predicate("arg", 3, prolog::arg_3);
    predicate("copy_term", 2, prolog::copy_term_2);
    predicate("term_variables", 2, prolog::term_variables_2);
    predicate("compare", 3, prolog::compare_3);
    predicate("is_list", 1, prolog::is_list_1);
    predicate("numbervars", 3, prolog::numbervars_3);
    predicate("sort", 2, prolog::sort_2);
    predicate("msort", 2, prolog::msort_2);
    predicate("sort", 4, prolog::sort_4);
    predicate("keysort", 2, prolog::keysort_2);
    add("!", 0, {builtin::cut});
    add("true", 0, {builtin::succeed});
    add("fail", 0, {builtin::fail});
    add("false", 0, {builtin::fail});
    add(",", 2, {builtin::conjunction});
    add(";", 2, {builtin::disjunction});
    add("->", 2, {builtin::if_then});
    add("->", 0, {builtin::cut});  // the commit marker of if-then-else
    add("*->", 2, {builtin::soft_if_then});
    add("*->", 0, {builtin::soft_commit});  // the marker of a soft-cut's condition
    add("\\+", 1, {builtin::negation});
    add("findall", 3, {builtin::findall});
    return t;
  }();
  return table;
}

// Gives null for a variable, a number or any other term that is not callable, and for a name and
// arity without an entry. The callable check comes first because the key needs a name. An atom
// counts as arity 0, so `nl` finds nl/0.
const form* find_form(term literal) {
  if (!prolog::is_callable(literal)) return nullptr;
  std::uint32_t arity = prolog::is_compound(literal) ? literal->arity : 0;
  auto it = forms().find(key(literal->name, arity));
  return it == forms().end() ? nullptr : &it->second;
}

// The first argument is read at once because each test has one; the second is read only in the
// two-argument cases, since a type test such as var(X) has none. An arithmetic comparison may come
// back as an error instead of a truth value.
prolog::result<bool> run_test(const form& f, term literal, prolog::term_arena& arena,
                              prolog::random_source& random) {
  term a = literal->arg(0);
  switch (f.test) {
    case test_op::arith: return prolog::compare_arithmetic(f.arith, a, literal->arg(1), arena, random);
    case test_op::identical: return prolog::identical(a, literal->arg(1));
    case test_op::not_identical: return !prolog::identical(a, literal->arg(1));
    case test_op::variant: return prolog::is_variant(a, literal->arg(1));
    case test_op::not_variant: return !prolog::is_variant(a, literal->arg(1));
    case test_op::order_less: return prolog::compare_standard(a, literal->arg(1)) < 0;
    case test_op::order_less_equal: return prolog::compare_standard(a, literal->arg(1)) <= 0;
    case test_op::order_greater: return prolog::compare_standard(a, literal->arg(1)) > 0;
    case test_op::order_greater_equal: return prolog::compare_standard(a, literal->arg(1)) >= 0;
    case test_op::type: return prolog::type_test(prolog::name_of(literal).name(), a).value_or(false);
    case test_op::none: break;
  }
  return false;
}

}  // namespace

builtin classify(term literal, bool control) {
  const form* f = find_form(literal);
  if (!f) return builtin::none;
  // Relies on the order of the enum: the kinds from `succeed` on are the control constructs, so a
  // new kind must go on the right side of it. The commit marker carries the kind `cut`, which lies
  // before that point, and is therefore recognised by name. With control off, `->` alone gives
  // none while `!` still gives cut.
  bool construct = f->kind >= builtin::succeed || prolog::is_atom(literal, commit_atom());
  return construct && !control ? builtin::none : f->kind;
}

// Asks the table directly, so true/0 counts here even where classify, with control off, answers
// none.
bool is_builtin(std::uint32_t name, std::uint32_t arity) { return forms().contains(key(name, arity)); }

// A kind without a case here ends as "no child", which looks the same as a failed test, so the
// caller has to send the other kinds elsewhere.
prolog::result<std::optional<substitution>> run_builtin(builtin kind, term literal, prolog::term_arena& arena,
                                                        prolog::random_source& random) {
  using outcome = std::optional<substitution>;
  switch (kind) {
    case builtin::test: {
      auto passed = run_test(*find_form(literal), literal, arena, random);
      if (!passed) return passed.error();
      return *passed ? outcome(substitution{}) : outcome();
    }
    // Only the right side is evaluated; the left is unified as it stands. X is 2+3 binds X to 5, 5
    // is 2+3 gives an empty unifier, and 6 is 2+3 gives no child.
    case builtin::is: {
      auto value = prolog::evaluate(literal->arg(1), arena, random);
      if (!value) return value.error();
      return umg(literal->arg(0), *value, arena);
    }
    // The first argument sets the direction. Unbound, it receives the term built from the list, so
    // X =.. [f,a] gives X = f(a), and a list that makes no term is an error. Otherwise the term is
    // taken apart and its list unified with the second argument, so f(a) =.. L gives L = [f,a].
    case builtin::univ: {
      term a = literal->arg(0);
      if (prolog::is_var(a)) {
        auto built = prolog::univ_compose(literal->arg(1), arena);
        if (!built) return built.error();
        return umg(*built, a, arena);
      }
      return umg(prolog::univ_decompose(a, arena), literal->arg(1), arena);
    }
    case builtin::unify: return umg(literal->arg(0), literal->arg(1), arena);
    // The unifier serves only as a yes or no and is dropped, so no variable gets bound: a \= b has
    // a child with an empty unifier, while X \= a has none, because X and a unify.
    case builtin::not_unify:
      return umg(literal->arg(0), literal->arg(1), arena) ? outcome() : outcome(substitution{});
    default: break;
  }
  return outcome();
}

// The literal must have classified as `predicate`. An error from the predicate yields no solutions
// at all, and `more` is passed on as it came, even when some rows are dropped below.
prolog::result<builtin_solutions> run_predicate(term literal, prolog::term_arena& arena) {
  auto solved = find_form(literal)->solve(literal->args(), arena);
  if (!solved) return solved.error();
  builtin_solutions out;
  out.more = solved->more;
  // Each solution is the arguments' values; unified with the literal's, they are the step's bindings.
  // A variable the predicate made is bound to the literal's rather than the other way round, and
  // its bindings are dropped (it occurs nowhere else), so that an unbound goal variable stays itself.
  for (const auto& row : solved->rows) {
    // Wrapping the row in the literal's own name lets a single unification match all the arguments
    // together: for between(1,3,X), the row 1, 3, 2 gives X = 2.
    auto unifier = umg(arena.compound(prolog::name_of(literal), row), literal, arena);
    // A row can still clash with the literal, for instance when one variable stands in two
    // arguments that received different values. Such a row makes no child.
    if (!unifier) continue;
    std::erase_if(*unifier, [literal](const binding& b) { return !occurs_in(b.var, literal); });
    // Two of the literal's variables made one: the younger names the older, as in Prolog.
    for (std::size_t i = 0; i < unifier->size(); ++i) {
      binding& b = (*unifier)[i];
      // A larger serial means a younger variable. Bindings to non-variables, and those already
      // running from younger to older, stay as they are.
      if (!prolog::is_var(b.value) || b.value->serial < b.var->serial) continue;
      std::swap(b.var, b.value);
      // After the swap the younger variable is the bound one, but other values may still mention
      // it. With serials 3 and 8, {V3 = V8, Z = f(V8)} becomes {V8 = V3, Z = f(V3)}; without this
      // pass Z would keep a variable that has been replaced.
      for (std::size_t j = 0; j < unifier->size(); ++j)
        if (j != i) (*unifier)[j].value = subst(b.var, b.value, (*unifier)[j].value, arena);
    }
    out.unifiers.push_back(std::move(*unifier));
  }
  return out;
}

// The literal must be of kind `output` or `library_output`: the entry of another kind holds the
// default and would be treated as write.
prolog::printed run_output(term literal, std::size_t column, prolog::term_arena& arena,
                           prolog::random_source& random) {
  return prolog::output_text(find_form(literal)->output, literal, column, arena, random);
}

}  // namespace resolucion
