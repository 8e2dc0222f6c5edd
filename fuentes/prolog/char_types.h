// char_type/2 and code_type/2: the classes of a character (letters, digits, layout, punctuation,
// case pairs ...), checked, enumerated for a character, or enumerated over the characters of a class.
// Characters are classified as SWI-Prolog does up to U+00FF; beyond it only case pairs are known, so
// an enumeration of a class's characters stops there and says that more may follow.
#pragma once

#include "prolog/builtin_answers.h"

namespace prolog {

predicate_result char_type_2(std::span<const term> args, term_arena& arena);
predicate_result code_type_2(std::span<const term> args, term_arena& arena);

}  // namespace prolog
