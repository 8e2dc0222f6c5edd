// Errors raised by the term services (arithmetic, =.., comparisons) as values, never as exceptions:
// a closed kind, the culprit term's text, and one function that turns them into a one-line description.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace prolog {

enum class error_kind {
  instantiation,    // a variable where a value was needed
  type,             // expected: "evaluable", "integer", "number", "list", "atomic", "callable" ...
  domain,           // expected: "not_less_than_zero" ...
  evaluation,       // expected: "zero_divisor", "undefined", "float_overflow", "int_overflow" ...
  representation,   // expected: "max_arity", "character_code" ...
  resource,         // expected: "memory"
  existence,        // expected: what is missing, "procedure" (culprit: its Name/Arity), "format_character" ...
  syntax,           // expected: "illegal_number" ...
  format,           // expected: format/2's own message, "not enough arguments" ...
  format_argument,  // expected: the directive whose argument has the wrong type
  thrown,           // a ball thrown by throw/1: culprit is the ball, written quoted
  self_modifying,   // assert/retract: culprit is the predicate indicator called
};

struct prolog_error {
  error_kind kind;
  std::string expected;  // the type, domain, evaluation or representation name; empty for instantiation
  std::string culprit;   // the offending term, written quoted (e.g. "foo/0"); may be empty

  // The formal error's name: "instantiation_error", "type_error", ...
  std::string_view name() const;

  // One line, in the form the usual Prolog systems print the formal part of an error term,
  // e.g. "type_error(evaluable, foo/0)" or "evaluation_error(zero_divisor)"; a thrown ball as written.
  std::string describe() const;

  // The term a catch/3 unifies with, as text to read back: error(Formal, _), or the thrown ball.
  std::string ball() const;
};

// A value or an error.
template <class T>
class result {
 public:
  result(T value) : v_(std::move(value)) {}
  result(prolog_error e) : v_(std::move(e)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<0>(v_); }
  T& value() { return std::get<0>(v_); }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }
  const prolog_error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, prolog_error> v_;
};

}  // namespace prolog
