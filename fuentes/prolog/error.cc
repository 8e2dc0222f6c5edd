/*
 * Turns an error value into text: name() gives the formal name, describe() adds the arguments that
 * its kind carries, and ball() wraps the result as a term for catch/3.
 */
#include "prolog/error.h"

#include "prolog/writer.h"

namespace prolog {

std::string_view prolog_error::name() const {
  switch (kind) {
    case error_kind::instantiation: return "instantiation_error";
    case error_kind::type: return "type_error";
    case error_kind::domain: return "domain_error";
    case error_kind::evaluation: return "evaluation_error";
    case error_kind::representation: return "representation_error";
    case error_kind::resource: return "resource_error";
    case error_kind::existence: return "existence_error";
    case error_kind::syntax: return "syntax_error";
    case error_kind::format: return "format";
    case error_kind::format_argument: return "format_argument_type";
    case error_kind::thrown: return "unhandled_exception";
    case error_kind::self_modifying: return "self_modifying_program";
  }
  // Reached only if `kind` holds none of the enumerators.
  return "error";
}

std::string prolog_error::describe() const {
  std::string s(name());
  switch (kind) {
    case error_kind::instantiation: return s;
    case error_kind::type:
    case error_kind::domain:
    case error_kind::existence:
    case error_kind::format_argument:
      s += '(' + expected;
      // Without a culprit the comma goes too, giving type_error(list) instead of a dangling
      // separator.
      if (!culprit.empty()) s += ", " + culprit;
      return s + ')';
    case error_kind::evaluation:
    case error_kind::representation:
    case error_kind::resource:
    case error_kind::syntax: return s + '(' + expected + ')';
    // The message is free text with spaces, so it is quoted to read back as one atom.
    case error_kind::format: return s + '(' + quoted_atom(expected) + ')';
    case error_kind::thrown: return culprit;
    case error_kind::self_modifying: return s + '(' + culprit + ')';
  }
  return s;
}

std::string prolog_error::ball() const {
  // A thrown ball is already the whole term; wrapping it in error/2 would stop catch/3 from
  // matching it.
  if (kind == error_kind::thrown) return culprit;
  return "error(" + describe() + ", _)";
}

}  // namespace prolog
