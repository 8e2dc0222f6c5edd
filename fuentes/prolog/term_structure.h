// The built-in predicates that take terms apart, build them and compare them: functor/3, arg/3
// (enumerating the positions when the index is unbound), copy_term/2, term_variables/2, compare/3,
// is_list/1 and numbervars/3.
#pragma once

#include "prolog/builtin_answers.h"

namespace prolog {

predicate_result functor_3(std::span<const term> args, term_arena& arena);
predicate_result arg_3(std::span<const term> args, term_arena& arena);
predicate_result copy_term_2(std::span<const term> args, term_arena& arena);
predicate_result term_variables_2(std::span<const term> args, term_arena& arena);
predicate_result compare_3(std::span<const term> args, term_arena& arena);
predicate_result is_list_1(std::span<const term> args, term_arena& arena);
predicate_result numbervars_3(std::span<const term> args, term_arena& arena);

// The variables of `t`, each once, in depth-first left-to-right order of first occurrence.
std::vector<term> variables_of(term t);

// `t` with its variables replaced by fresh ones (the same variable by the same fresh one).
term fresh_copy(term t, term_arena& arena);

}  // namespace prolog
