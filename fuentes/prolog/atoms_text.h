// The built-in predicates on the text of atoms, strings and numbers: lengths, conversions to and
// from characters, codes and numbers, concatenation and splitting, sub-texts (enumerating every
// position when asked), case mapping and term_to_atom/2. Lengths and positions count code points.
#pragma once

#include <optional>
#include <string>

#include "prolog/builtin_answers.h"

namespace prolog {

// The text of an atomic term (an atom, a string, a number as it is written); nullopt otherwise.
std::optional<std::string> text_of(term t);

predicate_result atom_length_2(std::span<const term> args, term_arena& arena);
predicate_result string_length_2(std::span<const term> args, term_arena& arena);
predicate_result atom_chars_2(std::span<const term> args, term_arena& arena);
predicate_result atom_codes_2(std::span<const term> args, term_arena& arena);
predicate_result string_chars_2(std::span<const term> args, term_arena& arena);
predicate_result string_codes_2(std::span<const term> args, term_arena& arena);
predicate_result char_code_2(std::span<const term> args, term_arena& arena);
predicate_result atom_number_2(std::span<const term> args, term_arena& arena);
predicate_result number_codes_2(std::span<const term> args, term_arena& arena);
predicate_result number_string_2(std::span<const term> args, term_arena& arena);
predicate_result atom_string_2(std::span<const term> args, term_arena& arena);
predicate_result string_to_atom_2(std::span<const term> args, term_arena& arena);
predicate_result atom_concat_3(std::span<const term> args, term_arena& arena);
predicate_result string_concat_3(std::span<const term> args, term_arena& arena);
predicate_result sub_atom_5(std::span<const term> args, term_arena& arena);
predicate_result sub_string_5(std::span<const term> args, term_arena& arena);
predicate_result atomic_list_concat_2(std::span<const term> args, term_arena& arena);
predicate_result atomic_list_concat_3(std::span<const term> args, term_arena& arena);
predicate_result split_string_4(std::span<const term> args, term_arena& arena);
predicate_result upcase_atom_2(std::span<const term> args, term_arena& arena);
predicate_result downcase_atom_2(std::span<const term> args, term_arena& arena);
predicate_result term_to_atom_2(std::span<const term> args, term_arena& arena);

}  // namespace prolog
