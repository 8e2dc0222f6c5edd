/*
 * Converts, measures, joins, splits and searches Prolog text. A predicate looks at which arguments
 * are bound to choose its direction, turns the inputs into UTF-8 strings with input_text,
 * list_text or joined, and hands back its results as pairs of argument index and term. Atom and
 * string variants share one body, with a text_kind saying which to make. Positions and lengths
 * count code points, not bytes, so text is decoded before it is measured or cut by position. A
 * failed conversion returns its error at once, so the order of the checks decides which error is
 * reported.
 */
#include "prolog/atoms_text.h"

#include <algorithm>

#include "prolog/reader.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"

namespace prolog {

namespace {

enum class text_kind { atom, string };

// Atoms go into the process-wide table, which never shrinks, so each new atom made as an answer
// stays there; strings are made in the arena.
term make_text(text_kind kind, std::string_view text, term_arena& arena) {
  return kind == text_kind::atom ? atom_term(atom::intern(text)) : arena.string(text);
}

// The text of an input argument: a variable is an instantiation error, a compound a type error
// naming `type`.
result<std::string> input_text(term t, std::string_view type = "atomic") {
  // Variables must be caught first, because text_of gives nullopt for them as it does for
  // compounds, and they would end up as type errors.
  if (is_var(t)) return instantiation_error();
  auto text = text_of(t);
  if (!text) return type_error(type, t);
  return std::move(*text);
}

// An integer argument or unbound.
result<std::optional<std::int64_t>> count_arg(term t) {
  // The outer result carries an error and the inner optional is empty for an unbound argument, so
  // callers have to test both levels.
  if (is_var(t)) return std::optional<std::int64_t>();
  if (!is_integer(t)) return type_error("integer", t);
  auto v = small_value(t);
  // An integer with no small value is too big for int64, which is reported as a representation
  // error and not as a wrong type.
  if (!v) return representation_error("size_t");
  return std::optional<std::int64_t>(*v);
}

enum class element_kind { character, code };

// The text a list of characters or codes spells; a partial list or an unbound element is an
// instantiation error.
result<std::string> list_text(term list, element_kind kind) {
  if (is_string(list)) return *list->text;  // a string stands for its codes or characters
  // Tells a list whose tail is still unbound, such as [a|T], from a term that is no list, such as
  // [a|b]; the two give different errors.
  bool partial = false;
  auto items = list_items(list, &partial);
  if (!items) {
    if (partial) return instantiation_error();
    return type_error("list", list);
  }
  std::string out;
  for (term e : *items) {
    if (is_var(e)) return instantiation_error();
    if (kind == element_kind::character) {
      // Counts code points, so a character that takes several bytes in UTF-8 still passes as one.
      if (!is_atom(e) || code_point_count(name_of(e).name()) != 1) return type_error("character", e);
      out += name_of(e).name();
    } else {
      auto c = small_value(e);
      if (!is_integer(e)) return type_error("integer", e);
      // 0x10FFFF is the last Unicode code point. The range has to be checked before the cast to
      // char32_t, which would wrap a negative value; the test of c itself refuses integers too big
      // for int64.
      if (!c || *c < 0 || *c > 0x10FFFF) return type_error("character_code", e);
      append_utf8(out, static_cast<char32_t>(*c));
    }
  }
  return out;
}

term char_term(char32_t c) {
  std::string s;
  append_utf8(s, c);
  return atom_term(atom::intern(s));
}

term text_list(std::string_view text, element_kind kind, term_arena& arena) {
  std::vector<term> items;
  for (char32_t c : code_points(text))
    items.push_back(kind == element_kind::character ? char_term(c) : arena.integer(std::int64_t{c}));
  return arena.list(items);
}

// Text <-> list of characters or codes, the text made as `kind` when it is the output.
predicate_result text_and_list(std::span<const term> args, text_kind kind, element_kind elements,
                               term_arena& arena) {
  // A bound first argument decides the direction even when the second is bound too; the second is
  // then not read as input, and its errors are not looked for.
  if (!is_var(args[0])) {
    auto text = input_text(args[0]);
    if (!text) return text.error();
    return one_solution(args, {{1, text_list(*text, elements, arena)}});
  }
  auto text = list_text(args[1], elements);
  if (!text) return text.error();
  return one_solution(args, {{0, make_text(kind, *text, arena)}});
}

enum class leading_layout { refused, skipped };

// The number that `text` is written as, with an optional sign (number_codes/2 also lets layout
// come first, as SWI-Prolog's does); nullopt when it is none.
std::optional<term> parse_number(std::string_view text, term_arena& arena, leading_layout layout) {
  std::size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) <= ' ') ++start;
  // start has passed every leading byte up to the space character. The unsigned cast in that loop
  // keeps bytes of 0x80 and above, which occur in multi-byte UTF-8, from comparing as negative and
  // counting as layout.
  if (start > 0 && layout == leading_layout::refused) return std::nullopt;
  text.remove_prefix(start);
  // The plus is dropped only directly before a digit: "+5" becomes "5", while "+ 5" and "+-5" go
  // to the reader with their plus. A minus is left for the reader to handle.
  if (text.size() > 1 && text[0] == '+' && text[1] >= '0' && text[1] <= '9') text.remove_prefix(1);
  // Turns away empty text, trailing layout and a final full stop before the reader sees them, so
  // "12 " and "12." are not numbers. The test for empty comes first because back() needs a
  // character.
  if (text.empty() || static_cast<unsigned char>(text.back()) <= ' ' || text.back() == '.') return std::nullopt;
  read_outcome read = read_single_term(text, arena);
  // The reader takes any term, so text such as "foo" may read well and still be no number.
  if (read.status != read_status::term || !is_number(read.value)) return std::nullopt;
  return read.value;
}

predicate_result length_of(std::span<const term> args, std::string_view type, term_arena& arena) {
  auto text = input_text(args[0], type);
  if (!text) return text.error();
  // Called only for its type check: a second argument that is neither unbound nor an integer is an
  // error, and the number itself is not used here.
  auto n = count_arg(args[1]);
  if (!n) return n.error();
  return one_solution(args, {{1, arena.integer(static_cast<std::int64_t>(code_point_count(*text)))}});
}

predicate_result concat(std::span<const term> args, text_kind kind, term_arena& arena) {
  if (!is_var(args[0]) && !is_var(args[1])) {
    auto a = input_text(args[0]);
    if (!a) return a.error();
    auto b = input_text(args[1]);
    if (!b) return b.error();
    return one_solution(args, {{2, make_text(kind, *a + *b, arena)}});
  }
  // With either part unbound, the whole must be known and each cut of it is offered: "ab" gives
  // ''+ab, a+b and ab+''. A part that is already bound does not narrow the loop; args goes to add
  // with every pair.
  auto whole = input_text(args[2]);
  if (!whole) return whole.error();
  auto codes = code_points(*whole);
  answers out;
  // The bound is inclusive so that the last cut puts the whole text on the left. Empty text
  // therefore still has one cut.
  for (std::size_t cut = 0; cut <= codes.size(); ++cut)
    if (!out.add(args, {{0, make_text(kind, utf8_of(codes, 0, cut), arena)},
                        {1, make_text(kind, utf8_of(codes, cut), arena)}}))
      break;
  return out;
}

// sub_atom/5 and sub_string/5: every Before, Length, After and Sub that fit, Before first, then Length.
predicate_result sub_text(std::span<const term> args, text_kind kind, term_arena& arena) {
  auto whole = input_text(args[0]);
  if (!whole) return whole.error();
  auto codes = code_points(*whole);
  const auto size = static_cast<std::int64_t>(codes.size());
  // Before, Length and After in that order, from args[1] to args[3]; an empty entry means unbound.
  std::optional<std::int64_t> fixed[3];
  for (int i = 0; i < 3; ++i) {
    auto n = count_arg(args[1 + i]);
    if (!n) return n.error();
    if (*n && **n < 0) return domain_error("not_less_than_zero", args[1 + i]);
    fixed[i] = *n;
  }
  // An empty optional means Sub is unbound, whereas an optional holding an empty vector is the
  // empty text, which fits at every start.
  std::optional<std::vector<char32_t>> sub;
  if (!is_var(args[4])) {
    auto s = input_text(args[4], kind == text_kind::atom ? "atom" : "string");
    if (!s) return s.error();
    sub = code_points(*s);
  }
  answers out;
  // Tests one start b and length l against everything that is bound. It returns true to continue
  // the search, also when the candidate does not fit; only add can make it false. Callers must
  // keep b and l non-negative and b + l within size.
  auto consider = [&](std::int64_t b, std::int64_t l) {
    // After follows from the other two: with size 5, b = 1 and l = 3 it is 1.
    std::int64_t a = size - b - l;
    if ((fixed[0] && *fixed[0] != b) || (fixed[1] && *fixed[1] != l) || (fixed[2] && *fixed[2] != a)) return true;
    auto from = codes.begin() + b;
    // Lengths are compared first, so that equal never reads past the end of codes.
    if (sub && (static_cast<std::int64_t>(sub->size()) != l || !std::equal(sub->begin(), sub->end(), from)))
      return true;
    return out.add(
        args,
        {{1, arena.integer(b)},
         {2, arena.integer(l)},
         {3, arena.integer(a)},
         {4, make_text(kind, utf8_of(codes, static_cast<std::size_t>(b), static_cast<std::size_t>(l)), arena)}});
  };
  for (std::int64_t b = 0; b <= size; ++b) {
    if (fixed[0] && *fixed[0] != b) continue;
    // With a known length or sub-text, only one length fits at each start.
    if (fixed[1] || sub || fixed[2]) {
      // A known Length wins, then the size of Sub, then After: with size 5, After 1 and b = 2 the
      // length is 2. The other bound arguments are still checked by consider. The range test below
      // drops starts where the length would be negative or run past the end.
      std::int64_t l = fixed[1] ? *fixed[1] : sub ? static_cast<std::int64_t>(sub->size()) : size - b - *fixed[2];
      if (l >= 0 && l <= size - b && !consider(b, l)) break;
      continue;
    }
    bool go_on = true;
    // Nothing but perhaps Before is bound here, so every length from 0 up is offered: text of size
    // 2 has 3 + 2 + 1 = 6 answers when all are open.
    for (std::int64_t l = 0; go_on && b + l <= size; ++l) go_on = consider(b, l);
    if (!go_on) break;
  }
  return out;
}

// Maps one code point to exactly one, so the number of characters does not change. The result is
// an atom whatever kind of text came in.
predicate_result case_mapped(std::span<const term> args, char32_t (*map)(char32_t), term_arena&) {
  auto text = input_text(args[0]);
  if (!text) return text.error();
  std::string out;
  for (char32_t c : code_points(*text)) append_utf8(out, map(c));
  return one_solution(args, {{1, atom_term(atom::intern(out))}});
}

// Splits `text` at every occurrence of `separator` (not empty).
std::vector<std::string_view> split_at(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would be found at 0 each time without shortening the text, and the loop
  // would never end. The parts are views into the caller's text, which must outlive them.
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // The rest is pushed even when empty: "a,,b" split at "," gives a, an empty part and b, and text
  // without a separator gives one part.
  parts.push_back(text);
  return parts;
}

}  // namespace

// Copies out the text of an atom or string and writes a number in full; variables and compounds
// give nullopt, and callers choose the error.
std::optional<std::string> text_of(term t) {
  switch (t->kind) {
    case term_kind::atom: return std::string(name_of(t).name());
    case term_kind::string: return *t->text;
    case term_kind::integer:
    case term_kind::big_integer: return integer_value(t).get_str();
    case term_kind::floating: return format_float(t->real);
    default: return std::nullopt;
  }
}

predicate_result atom_length_2(std::span<const term> args, term_arena& arena) {
  return length_of(args, "text", arena);
}
predicate_result string_length_2(std::span<const term> args, term_arena& arena) {
  return length_of(args, "text", arena);
}

predicate_result atom_chars_2(std::span<const term> args, term_arena& arena) {
  return text_and_list(args, text_kind::atom, element_kind::character, arena);
}
predicate_result atom_codes_2(std::span<const term> args, term_arena& arena) {
  return text_and_list(args, text_kind::atom, element_kind::code, arena);
}
predicate_result string_chars_2(std::span<const term> args, term_arena& arena) {
  return text_and_list(args, text_kind::string, element_kind::character, arena);
}
predicate_result string_codes_2(std::span<const term> args, term_arena& arena) {
  return text_and_list(args, text_kind::string, element_kind::code, arena);
}

predicate_result char_code_2(std::span<const term> args, term_arena& arena) {
  term c = args[0];
  if (!is_var(c)) {
    if (!is_atom(c) || code_point_count(name_of(c).name()) != 1) return type_error("character", c);
    // Index 0 exists because the check above found exactly one code point.
    return one_solution(args, {{1, arena.integer(std::int64_t{code_points(name_of(c).name())[0]})}});
  }
  term code = args[1];
  if (is_var(code)) return instantiation_error();
  if (!is_integer(code)) return type_error("integer", code);
  auto v = small_value(code);
  if (!v || *v < 0 || *v > 0x10FFFF) return type_error("character_code", code);
  return one_solution(args, {{0, char_term(static_cast<char32_t>(*v))}});
}

predicate_result atom_number_2(std::span<const term> args, term_arena& arena) {
  if (is_var(args[0])) {
    if (is_var(args[1])) return instantiation_error();
    if (!is_number(args[1])) return type_error("number", args[1]);
    // text_of has a value for every number, so it can be dereferenced directly after the is_number
    // check.
    return one_solution(args, {{0, atom_term(atom::intern(*text_of(args[1])))}});
  }
  auto text = input_text(args[0]);
  if (!text) return text.error();
  auto number = parse_number(*text, arena, leading_layout::refused);
  // Text that is no number makes the predicate fail without an error, unlike in number_codes_2.
  // Leading layout is refused as well, so ' 12' fails.
  return number ? one_solution(args, {{1, *number}}) : no_solution();
}

predicate_result number_codes_2(std::span<const term> args, term_arena& arena) {
  if (!is_var(args[0])) {
    if (!is_number(args[0])) return type_error("number", args[0]);
    return one_solution(args, {{1, text_list(*text_of(args[0]), element_kind::code, arena)}});
  }
  auto text = list_text(args[1], element_kind::code);
  if (!text) return text.error();
  auto number = parse_number(*text, arena, leading_layout::skipped);
  // Here text that is no number raises a syntax error instead of failing.
  if (!number) return prolog_error{error_kind::syntax, "illegal_number", ""};
  return one_solution(args, {{0, *number}});
}

predicate_result number_string_2(std::span<const term> args, term_arena& arena) {
  // The text is looked at first, so it decides the direction even when the number is bound too.
  if (!is_var(args[1])) {
    auto text = input_text(args[1]);
    if (!text) return text.error();
    auto number = parse_number(*text, arena, leading_layout::refused);
    return number ? one_solution(args, {{0, *number}}) : no_solution();
  }
  if (is_var(args[0])) return instantiation_error();
  if (!is_number(args[0])) return type_error("number", args[0]);
  return one_solution(args, {{1, arena.string(*text_of(args[0]))}});
}

predicate_result atom_string_2(std::span<const term> args, term_arena& arena) {
  if (!is_var(args[0])) {
    auto text = input_text(args[0]);
    if (!text) return text.error();
    return one_solution(args, {{1, arena.string(*text)}});
  }
  auto text = input_text(args[1]);
  if (!text) return text.error();
  // Always an atom: the string "42" gives the atom '42', not the integer.
  return one_solution(args, {{0, atom_term(atom::intern(*text))}});
}

// Like atom_string_2 with the kinds exchanged: the first argument is made as a string and the
// second as an atom.
predicate_result string_to_atom_2(std::span<const term> args, term_arena& arena) {
  if (!is_var(args[0])) {
    auto text = input_text(args[0]);
    if (!text) return text.error();
    return one_solution(args, {{1, atom_term(atom::intern(*text))}});
  }
  auto text = input_text(args[1]);
  if (!text) return text.error();
  return one_solution(args, {{0, arena.string(*text)}});
}

predicate_result atom_concat_3(std::span<const term> args, term_arena& arena) {
  return concat(args, text_kind::atom, arena);
}
predicate_result string_concat_3(std::span<const term> args, term_arena& arena) {
  return concat(args, text_kind::string, arena);
}

predicate_result sub_atom_5(std::span<const term> args, term_arena& arena) {
  return sub_text(args, text_kind::atom, arena);
}
predicate_result sub_string_5(std::span<const term> args, term_arena& arena) {
  return sub_text(args, text_kind::string, arena);
}

namespace {

// The list's elements joined by `separator`; nullopt (no error) when an element is unbound, so that
// atomic_list_concat/3 may split instead.
result<std::optional<std::string>> joined(term list, std::string_view separator) {
  bool partial = false;
  auto items = list_items(list, &partial);
  if (!items) {
    // An open list counts as not yet known, just like an unbound element, and is left to the
    // caller.
    if (partial) return std::optional<std::string>();
    // The culprit is what follows the last list cell: [a|b] reports b, and a term that is no list
    // at all is reported itself.
    term tail = list;
    while (is_list_cell(tail)) tail = tail->arg(1);
    return type_error("list", tail);
  }
  std::string out;
  for (std::size_t i = 0; i < items->size(); ++i) {
    term e = (*items)[i];
    // The scan stops at the first unbound element, so [X, f(y)] gives nullopt, while [f(y), X] is
    // a type error.
    if (is_var(e)) return std::optional<std::string>();
    auto text = text_of(e);
    if (!text) return type_error("text", e);
    // The separator goes before each element but the first; an empty list gives empty text.
    if (i) out += separator;
    out += *text;
  }
  return std::optional<std::string>(std::move(out));
}

}  // namespace

predicate_result atomic_list_concat_2(std::span<const term> args, term_arena&) {
  auto text = joined(args[0], "");
  if (!text) return text.error();
  // Without a separator there is no split mode to turn to, so an unbound element is an error here.
  if (!*text) return instantiation_error();
  return one_solution(args, {{1, atom_term(atom::intern(**text))}});
}

predicate_result atomic_list_concat_3(std::span<const term> args, term_arena& arena) {
  if (is_var(args[1])) return instantiation_error();
  auto separator = input_text(args[1]);
  if (!separator) return separator.error();
  auto text = joined(args[0], *separator);
  if (!text) return text.error();
  // This tests whether a text was made, not whether it has characters: an empty joined text is
  // still an answer.
  if (*text) return one_solution(args, {{2, atom_term(atom::intern(**text))}});
  // Split mode: the list from the whole atom.
  if (is_var(args[2])) return instantiation_error();
  // An empty separator is fine for joining and refused only here, because split_at cannot work
  // with one.
  if (separator->empty()) return domain_error("non_empty_atom", args[1]);
  auto whole = input_text(args[2]);
  if (!whole) return whole.error();
  std::vector<term> parts;
  // Parts stay atoms even when they look like numbers. The views point into whole, which lives
  // until the function returns.
  for (std::string_view part : split_at(*whole, *separator)) parts.push_back(atom_term(atom::intern(part)));
  return one_solution(args, {{0, arena.list(parts)}});
}

predicate_result split_string_4(std::span<const term> args, term_arena& arena) {
  auto text = input_text(args[0]);
  if (!text) return text.error();
  auto separators = input_text(args[1]);
  if (!separators) return separators.error();
  auto pad = input_text(args[2]);
  if (!pad) return pad.error();
  auto codes = code_points(*text);
  auto seps = code_points(*separators);
  auto pads = code_points(*pad);
  // Separators and padding are sets of single characters, not substrings: with separators ",;"
  // either character ends a field.
  auto in = [](const std::vector<char32_t>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
  };
  // Padding is skipped before a field is looked for, so that separators that are also padding run
  // together into one.
  std::size_t start = 0, end = codes.size();
  while (start < end && in(pads, codes[start])) ++start;
  while (end > start && in(pads, codes[end - 1])) --end;
  std::vector<term> fields;
  for (;;) {
    // Each round takes one field. For " a , b" with separator "," and padding " ", the ends are
    // trimmed to "a , b", the first stop is at the comma, to moves back over the space to leave
    // "a", and the next start skips the space before "b".
    std::size_t stop = start;
    while (stop < end && !in(seps, codes[stop])) ++stop;
    std::size_t to = stop;
    while (to > start && in(pads, codes[to - 1])) --to;
    fields.push_back(arena.string(utf8_of(codes, start, to - start)));
    // The test comes after the push, so there is always at least one field, and without padding
    // "a," ends with an empty one.
    if (stop == end) break;
    // Skipping padding after this step is what merges separators: "a,,b" with "," as both
    // separator and padding gives a and b, but with no padding it gives an empty field between
    // them.
    start = stop + 1;
    while (start < end && in(pads, codes[start])) ++start;
  }
  return one_solution(args, {{3, arena.list(fields)}});
}

predicate_result upcase_atom_2(std::span<const term> args, term_arena& arena) {
  return case_mapped(args, to_upper, arena);
}
predicate_result downcase_atom_2(std::span<const term> args, term_arena& arena) {
  return case_mapped(args, to_lower, arena);
}

predicate_result term_to_atom_2(std::span<const term> args, term_arena& arena) {
  if (!is_var(args[1])) {
    auto text = input_text(args[1]);
    if (!text) return text.error();
    read_outcome read = read_single_term(*text, arena);
    // Any outcome other than a term counts as a syntax error, and the reader's error id is passed
    // on as the message.
    if (read.status != read_status::term) return prolog_error{error_kind::syntax, read.error.id, ""};
    return one_solution(args, {{0, read.value}});
  }
  return one_solution(args, {{1, atom_term(atom::intern(write_term(args[0])))}});
}

}  // namespace prolog
