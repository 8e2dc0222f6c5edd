#include "prolog/order.h"

#include <cmath>
#include <utility>
#include <vector>

#include "prolog/number_value.h"
#include "prolog/scratch_vector.h"

namespace prolog {
namespace {

using term_pair = std::pair<term, term>;

int rank(term t) {
  switch (t->kind) {
    case term_kind::variable: return 0;
    case term_kind::integer:
    case term_kind::big_integer:
    case term_kind::floating: return 1;
    case term_kind::string: return 2;  // SWI-Prolog 9 puts strings before atoms
    case term_kind::atom: return 3;
    case term_kind::compound: return 4;
  }
  return 5;
}

int sign_of(int c) { return (c > 0) - (c < 0); }

// By value; NaN before every other number; at equal value a float before an integer and -0.0
// before 0.0.
int compare_numbers(term a, term b) {
  number_value x = number_of(a), y = number_of(b);
  bool x_nan = !x.is_int() && std::isnan(x.f);
  bool y_nan = !y.is_int() && std::isnan(y.f);
  if (x_nan || y_nan) return y_nan - x_nan;
  auto c = compare_exact(x, y);
  if (c < 0) return -1;
  if (c > 0) return 1;
  if (x.is_int() != y.is_int()) return x.is_int() ? 1 : -1;
  if (!x.is_int()) return std::signbit(y.f) - std::signbit(x.f);
  return 0;
}

// Compares the top of two terms: kind, value or name and arity; arguments are left to the caller.
int compare_top(term a, term b) {
  int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  switch (a->kind) {
    case term_kind::variable: return a->serial < b->serial ? -1 : a->serial > b->serial;
    case term_kind::atom:
      if (a->name == b->name) return 0;
      return sign_of(name_of(a).name().compare(name_of(b).name()));  // by character codes
    case term_kind::string: return sign_of(a->text->compare(*b->text));
    case term_kind::compound:
      if (a->arity != b->arity) return a->arity < b->arity ? -1 : 1;
      if (a->name == b->name) return 0;
      return sign_of(name_of(a).name().compare(name_of(b).name()));
    default: return compare_numbers(a, b);
  }
}

bool same_float(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  return x == y && std::signbit(x) == std::signbit(y);
}

// Pushes argument pairs so that the first argument comes off the stack first.
void push_arguments(std::vector<term_pair>& stack, term a, term b) {
  for (std::size_t k = a->arity; k-- > 0;) stack.emplace_back(a->arg(k), b->arg(k));
}

}  // namespace

bool same_top(term a, term b) {
  if (a->kind != b->kind) return false;
  switch (a->kind) {
    case term_kind::variable: return a == b;
    case term_kind::atom: return a->name == b->name;
    case term_kind::integer: return a->small == b->small;
    case term_kind::big_integer: return *a->big == *b->big;
    case term_kind::floating: return same_float(a->real, b->real);
    case term_kind::string: return *a->text == *b->text;
    case term_kind::compound: return a->name == b->name && a->arity == b->arity;
  }
  return false;
}

int compare_standard(term a, term b) {
  if (a == b) return 0;
  // Lent by the thread, so comparisons do not allocate once warmed up, and a walk within a walk is safe.
  scratch_vector<term_pair> work;
  auto& stack = *work;
  stack.emplace_back(a, b);
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x == y) continue;
    if (int c = compare_top(x, y)) return c;
    if (is_compound(x)) push_arguments(stack, x, y);
  }
  return 0;
}

bool identical(term a, term b) {
  if (a == b) return true;
  if (a->kind != term_kind::compound) return same_top(a, b);
  scratch_vector<term_pair> work;
  auto& stack = *work;
  stack.emplace_back(a, b);
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    if (x == y) continue;
    if (!same_top(x, y)) return false;
    if (is_compound(x)) push_arguments(stack, x, y);
  }
  return true;
}

}  // namespace prolog
