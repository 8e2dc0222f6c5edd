/*
 * Answers four predicates on integers and list lengths. Arguments are checked first, then the
 * arithmetic is done in mpz_class so that it cannot overflow. A result is an error, no solution,
 * one solution, or a run of answers built one at a time; the pairs passed along give an argument's
 * index and the term for it.
 */
#include "prolog/integer_predicates.h"

namespace prolog {

namespace {

// An integer argument or unbound; anything else is a type error.
result<bool> integer_or_var(term t) {
  // False means unbound, not failure: callers test the result for an error before they read the
  // bool.
  if (is_var(t)) return false;
  if (!is_integer(t)) return type_error("integer", t);
  return true;
}

bool is_infinity(term t) { return is_atom(t) && (name_of(t).name() == "inf" || name_of(t).name() == "infinite"); }

// The elements of the partial list `list` followed by `tail`.
term rebuilt(term list, term tail, term_arena& arena) {
  std::vector<term> items;
  // Stops at the old tail, which is left out so that `tail` takes its place.
  for (; is_list_cell(list); list = list->arg(1)) items.push_back(list->arg(0));
  return arena.list(items, tail);
}

}  // namespace

predicate_result between_3(std::span<const term> args, term_arena& arena) {
  term low = args[0], high = args[1], x = args[2];
  if (is_var(low) || is_var(high)) return instantiation_error();
  if (!is_integer(low)) return type_error("integer", low);
  bool unbounded = is_infinity(high);
  if (!unbounded && !is_integer(high)) return type_error("integer", high);
  auto given = integer_or_var(x);
  if (!given) return given.error();
  mpz_class from = integer_value(low);
  // The 0 is a filler: `unbounded` is tested before each comparison with `to`.
  mpz_class to = unbounded ? mpz_class(0) : integer_value(high);
  if (*given) {
    mpz_class v = integer_value(x);
    return v >= from && (unbounded || v <= to) ? one_solution(args) : no_solution();
  }
  answers out;
  // Without an upper bound, the only way out is add returning false. A low above the high gives no
  // answers.
  for (mpz_class v = from; unbounded || v <= to; ++v)
    if (!out.add(args, {{2, arena.integer(v)}})) break;
  return out;
}

predicate_result succ_2(std::span<const term> args, term_arena& arena) {
  auto first = integer_or_var(args[0]);
  if (!first) return first.error();
  auto second = integer_or_var(args[1]);
  if (!second) return second.error();
  if (*first) {
    mpz_class v = integer_value(args[0]);
    if (v < 0) return domain_error("not_less_than_zero", args[0]);
    return one_solution(args, {{1, arena.integer(v + 1)}});
  }
  if (!*second) return instantiation_error();
  mpz_class v = integer_value(args[1]);
  if (v < 0) return domain_error("not_less_than_zero", args[1]);
  // Zero has no predecessor among the naturals, so this fails, whereas a negative number is an
  // error.
  if (v == 0) return no_solution();
  return one_solution(args, {{0, arena.integer(v - 1)}});
}

predicate_result plus_3(std::span<const term> args, term_arena& arena) {
  bool known[3];
  for (int i = 0; i < 3; ++i) {
    auto k = integer_or_var(args[i]);
    if (!k) return k.error();
    known[i] = *k;
  }
  auto v = [&](int i) { return integer_value(args[i]); };
  // Also taken when all three are known, with the sum as the answer for the third.
  if (known[0] && known[1]) return one_solution(args, {{2, arena.integer(v(0) + v(1))}});
  if (known[0] && known[2]) return one_solution(args, {{1, arena.integer(v(2) - v(0))}});
  if (known[1] && known[2]) return one_solution(args, {{0, arena.integer(v(2) - v(1))}});
  return instantiation_error();
}

predicate_result length_2(std::span<const term> args, term_arena& arena) {
  term list = args[0], n = args[1];
  std::size_t count = 0;
  while (is_list_cell(list)) {
    ++count;
    list = list->arg(1);
  }
  if (!is_var(list) && !is_nil(list)) return type_error("list", args[0]);
  auto given = integer_or_var(n);
  if (!given) return given.error();
  if (is_nil(list)) return one_solution(args, {{1, arena.integer(static_cast<std::int64_t>(count))}});
  // A partial list: its tail becomes a list of fresh variables, of the length asked or of every length.
  auto with_tail = [&](std::size_t extra) {
    std::vector<term> fresh(extra);
    for (term& v : fresh) v = arena.variable();
    return arena.list(fresh);
  };
  if (*given) {
    mpz_class want = integer_value(n);
    if (want < 0) return domain_error("not_less_than_zero", n);
    if (want < count) return no_solution();
    // For [a,b|T] and length 5, count is 2 and three fresh variables are needed.
    mpz_class extra = want - count;
    // A list longer than this would not fit in the memory a tree may use.
    if (extra > (1u << 24)) return memory_error();
    return one_solution(args, {{0, rebuilt(args[0], with_tail(extra.get_ui()), arena)}});
  }
  // The tail and the length are the same variable, which cannot be both a list and an integer.
  if (list == n) return no_solution();
  answers out;
  // Shortest first: [a|T] gives lengths 1, 2, 3 and so on, until add returns false.
  for (std::size_t extra = 0;; ++extra)
    if (!out.add(args, {{0, rebuilt(args[0], with_tail(extra), arena)},
                        {1, arena.integer(static_cast<std::int64_t>(count + extra))}}))
      break;
  return out;
}

}  // namespace prolog
