#include "prolog/error.h"

namespace prolog {

std::string prolog_error::describe() const {
  auto with = [&](const char* head) {
    std::string s = head;
    s += '(';
    s += expected;
    if (!culprit.empty()) s += ", " + culprit;
    return s + ')';
  };
  switch (kind) {
    case error_kind::instantiation: return "instantiation_error";
    case error_kind::type: return with("type_error");
    case error_kind::domain: return with("domain_error");
    case error_kind::evaluation: return "evaluation_error(" + expected + ")";
    case error_kind::representation: return "representation_error(" + expected + ")";
    case error_kind::resource: return "resource_error(" + expected + ")";
  }
  return "error";
}

}  // namespace prolog
