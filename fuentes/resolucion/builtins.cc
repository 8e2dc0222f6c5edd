#include "resolucion/builtins.h"

#include <string>
#include <unordered_map>

#include "prolog/arith.h"
#include "prolog/order.h"
#include "prolog/type_tests.h"
#include "prolog/univ.h"
#include "prolog/variant.h"
#include "resolucion/control.h"
#include "resolucion/umg.h"

namespace resolucion {

using prolog::term;

namespace {

enum class test_op : std::uint8_t {
  none, arith, identical, not_identical, variant, not_variant, order_less, order_less_equal,
  order_greater, order_greater_equal, type
};

struct form {
  builtin kind = builtin::none;
  test_op test = test_op::none;
  prolog::arith_comparison arith = prolog::arith_comparison::equal;
};

std::uint64_t key(std::uint32_t name, std::uint32_t arity) {
  return (std::uint64_t{name} << 32) | arity;
}

const std::unordered_map<std::uint64_t, form>& forms() {
  static const auto table = [] {
    std::unordered_map<std::uint64_t, form> t;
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
    for (const char* name : {"var", "nonvar", "integer", "float", "number", "atom", "string", "atomic",
                             "compound", "callable", "ground"})
      add(name, 1, test(test_op::type));
    add("is", 2, {builtin::is});
    add("=..", 2, {builtin::univ});
    for (std::uint32_t arity = 1; arity <= 8; ++arity) add("call", arity, {builtin::call});
    add("=", 2, {builtin::unify});
    add("\\=", 2, {builtin::not_unify});
    add("write", 1, {builtin::write});
    add("writeln", 1, {builtin::writeln});
    add("nl", 0, {builtin::nl});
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

const form* find_form(term literal) {
  if (!prolog::is_callable(literal)) return nullptr;
  std::uint32_t arity = prolog::is_compound(literal) ? literal->arity : 0;
  auto it = forms().find(key(literal->name, arity));
  return it == forms().end() ? nullptr : &it->second;
}

prolog::result<bool> run_test(const form& f, term literal, prolog::term_arena& arena,
                              prolog::random_source& random) {
  term a = literal->arg(0);
  switch (f.test) {
    case test_op::arith:
      return prolog::compare_arithmetic(f.arith, a, literal->arg(1), arena, random);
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
  bool construct = f->kind >= builtin::succeed || prolog::is_atom(literal, commit_atom());
  return construct && !control ? builtin::none : f->kind;
}

prolog::result<std::optional<substitution>> run_builtin(builtin kind, term literal,
                                                        prolog::term_arena& arena,
                                                        prolog::random_source& random) {
  using outcome = std::optional<substitution>;
  switch (kind) {
    case builtin::test: {
      auto passed = run_test(*find_form(literal), literal, arena, random);
      if (!passed) return passed.error();
      return *passed ? outcome(substitution{}) : outcome();
    }
    case builtin::is: {
      auto value = prolog::evaluate(literal->arg(1), arena, random);
      if (!value) return value.error();
      return umg(literal->arg(0), *value, arena);
    }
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
    case builtin::not_unify:
      return umg(literal->arg(0), literal->arg(1), arena) ? outcome() : outcome(substitution{});
    default: break;
  }
  return outcome();
}

}  // namespace resolucion
