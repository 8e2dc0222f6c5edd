/*
 * Answers which classes a character belongs to, and which characters belong to a class. Both
 * predicates go through classify, which differs between them only in the char_form it gets: atoms
 * or codes. A bound character is expanded by types_of into one row per class, and the caller's
 * unification picks those that fit. An unbound one is computed from a given case pair, or found by
 * running types_of over every character up to U+00FF, so both directions rest on the same table.
 */
#include "prolog/char_types.h"

#include <algorithm>
#include <string>

#include "prolog/utf8.h"

namespace prolog {

namespace {

constexpr char32_t classified_up_to = 0xFF;

bool is_lower(char32_t c) {
  // Besides a to z, the Latin-1 letters: U+00AA, U+00B5 and U+00BA count as lower case, while the
  // division sign U+00F7 sits inside the last range and is cut out.
  return (c >= U'a' && c <= U'z') || c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}
// The multiplication sign U+00D7 lies among the capitals and is excluded.
bool is_upper(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
bool is_alpha(char32_t c) { return is_lower(c) || is_upper(c); }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool is_alnum(char32_t c) { return is_alpha(c) || is_digit(c); }
bool is_cntrl(char32_t c) { return c < 32 || (c >= 127 && c <= 159); }
bool is_graph(char32_t c) { return (c > 32 && c < 127) || (c >= 160 && c <= 0xFF); }
bool is_print(char32_t c) { return c == 32 || is_graph(c); }
bool is_punct(char32_t c) {
  if (c < 128) return is_graph(c) && !is_alnum(c);
  // Above ASCII whatever is not a letter counts, including the no-break space U+00A0 and the
  // superscript digits, since is_digit knows only 0 to 9.
  return c >= 160 && c <= 0xFF && !is_alpha(c);
}
bool is_space(char32_t c) { return (c >= 9 && c <= 13) || c == 32; }
bool is_symbol(char32_t c) {
  std::u32string_view symbols = c < 128 ? std::u32string_view(U"#$&*+-./:<=>?@\\^~")
                                        : std::u32string_view(
                                              U"\u00A1\u00A2\u00A3\u00A4\u00A5\u00A6\u00A7\u00A8\u00A9\u00AB"
                                              U"\u00AC\u00AE\u00AF\u00B0\u00B1\u00B4\u00B6\u00B7\u00B8\u00BB"
                                              U"\u00BF\u00D7\u00F7");
  return symbols.find(c) != std::u32string_view::npos;
}
// The value of a hexadecimal digit in either case, such as 11 for b or B; -1 marks any other
// character.
int hex_weight(char32_t c) {
  if (is_digit(c)) return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}
// Zero means that `c` opens no bracket; types_of tests for it before listing paren.
char32_t closing(char32_t c) { return c == U'(' ? U')' : c == U'[' ? U']' : c == U'{' ? U'}' : 0; }

// A character's argument in a type: an atom for char_type/2, a code for code_type/2.
struct char_form {
  // True writes the letter a as the integer 97, false as the atom a.
  bool codes;
  term operator()(char32_t c, term_arena& arena) const {
    if (codes) return arena.integer(std::int64_t{c});
    std::string s;
    append_utf8(s, c);
    return atom_term(atom::intern(s));
  }
};

term type_atom(const char* name) { return atom_term(atom::intern(name)); }
term type_of(const char* name, term arg, term_arena& arena) { return arena.compound(atom::intern(name), {arg}); }

// Every type of `c`, in SWI-Prolog's order (csymf comes twice there, and so here).
std::vector<term> types_of(char32_t c, char_form form, term_arena& arena) {
  std::vector<term> t;
  auto add = [&](bool holds, const char* name) {
    if (holds) t.push_back(type_atom(name));
  };
  // `arg` is built before `holds` is looked at, so calls below also compute arguments that mean
  // nothing, such as c - '0' for a letter. They are harmless because the term is then dropped.
  auto with = [&](bool holds, const char* name, term arg) {
    if (holds) t.push_back(type_of(name, arg, arena));
  };
  bool known = c <= classified_up_to;
  // `known` guards the classes decided only up to U+00FF. Tests without it, such as ascii or
  // digit, are complete by themselves for any character.
  add(known && is_alnum(c), "alnum");
  add(known && is_alpha(c), "alpha");
  add(known && (is_alnum(c) || c == U'_'), "csym");
  add(known && (is_alpha(c) || c == U'_'), "csymf");
  add(known && (is_upper(c) || c == U'_'), "prolog_var_start");
  add(known && is_lower(c), "prolog_atom_start");
  add(known && (is_alnum(c) || c == U'_'), "prolog_identifier_continue");
  add(known && is_symbol(c), "prolog_symbol");
  add(known && (is_alpha(c) || c == U'_'), "csymf");
  add(is_digit(c), "decimal");
  with(is_digit(c), "decimal", arena.integer(std::int64_t{c - U'0'}));
  add(c < 128, "ascii");
  add(c == U' ' || c == U'\t', "white");
  add(known && is_cntrl(c), "cntrl");
  add(is_digit(c), "digit");
  add(known && is_print(c), "print");
  add(known && is_space(c), "space");
  add(c == U'\n' || c == U'\r', "end_of_line");
  add(c == U'\n', "newline");
  add(known && is_graph(c), "graph");
  add(known && is_punct(c), "punct");
  add(c == U'.' || c == U'!' || c == U'?', "period");
  add(c == U'\'' || c == U'"' || c == U'`', "quote");
  add(known && is_lower(c), "lower");
  with(known && is_lower(c), "lower", form(to_upper(c), arena));
  add(known && is_upper(c), "upper");
  with(known && is_upper(c), "upper", form(to_lower(c), arena));
  // SWI-Prolog's reading: to_lower(U) holds with U the upper case, to_upper(L) with L the lower case.
  with(true, "to_lower", form(to_upper(c), arena));
  with(true, "to_upper", form(to_lower(c), arena));
  with(closing(c) != 0, "paren", form(closing(c), arena));
  with(is_digit(c), "digit", arena.integer(std::int64_t{c - U'0'}));
  with(hex_weight(c) >= 0, "xdigit", arena.integer(std::int64_t{hex_weight(c)}));
  return t;
}

// The classes that hold no character beyond U+00FF.
bool only_latin1(term type) {
  // The argument is not looked at, so digit and digit(W) are treated alike. `type` must already
  // have passed is_known_type.
  auto n = name_of(type).name();
  return n == "ascii" || n == "white" || n == "end_of_line" || n == "newline" || n == "period" || n == "quote" ||
         n == "paren" || n == "digit" || n == "xdigit";
}

bool is_known_type(term type) {
  static const std::vector<std::string_view> names = {"alnum",
                                                      "alpha",
                                                      "csym",
                                                      "csymf",
                                                      "prolog_var_start",
                                                      "prolog_atom_start",
                                                      "prolog_identifier_continue",
                                                      "prolog_symbol",
                                                      "decimal",
                                                      "ascii",
                                                      "white",
                                                      "cntrl",
                                                      "digit",
                                                      "print",
                                                      "space",
                                                      "end_of_line",
                                                      "newline",
                                                      "graph",
                                                      "punct",
                                                      "period",
                                                      "quote",
                                                      "lower",
                                                      "upper",
                                                      "to_lower",
                                                      "to_upper",
                                                      "paren",
                                                      "xdigit"};
  // Name and arity are checked separately: alpha(X) passes, but matches no entry that types_of
  // makes.
  if (!is_atom(type) && !(is_compound(type) && type->arity == 1)) return false;
  return std::find(names.begin(), names.end(), name_of(type).name()) != names.end();
}

// The type is validated first, so an unknown one is an error even when the character is unbound.
// After that a bound character takes precedence, and an unbound pair is an instantiation error.
predicate_result classify(std::span<const term> args, char_form form, term_arena& arena) {
  term ch = args[0], type = args[1];
  if (!is_var(type) && !is_known_type(type)) return type_error("char_type", type);
  if (!is_var(ch)) {
    char32_t c;
    if (form.codes) {
      // An integer too big for 64 bits gives no value here yet passes is_integer, so it ends as a
      // representation error like 1114112, one past the last code point. Only non-integers are
      // type errors.
      auto v = small_value(ch);
      if (!is_integer(ch)) return type_error("integer", ch);
      if (v == -1) return no_solution();  // the end of a file has no class here
      if (!v || *v < 0 || *v > 0x10FFFF) return representation_error("character_code");
      c = static_cast<char32_t>(*v);
    } else {
      // The length is counted in code points, not bytes, so an accented letter is one character
      // while ab is a type error.
      if (!is_atom(ch) || code_point_count(name_of(ch).name()) != 1) return type_error("character", ch);
      c = code_points(name_of(ch).name())[0];
    }
    answers out;
    // Rows are not filtered by `type`: unification with the call does that. For the letter a, a
    // bound csymf therefore fits two rows.
    for (term t : types_of(c, form, arena)) out.add(args, {{1, t}});
    return out;
  }
  if (is_var(type)) return instantiation_error();
  // With the case given, the character is its other case, read the way round SWI-Prolog reads it.
  if (is_compound(type) && !is_var(type->arg(0))) {
    // For to_lower('A') the answer is a, the very pair types_of lists for a. Being computed, it
    // also works beyond U+00FF. Other types, or an argument that is not one character, leave `c`
    // unused and go on to the scan below.
    auto n = name_of(type).name();
    term given = type->arg(0);
    std::optional<char32_t> c;
    if (form.codes && small_value(given)) c = static_cast<char32_t>(*small_value(given));
    if (!form.codes && is_atom(given) && code_point_count(name_of(given).name()) == 1)
      c = code_points(name_of(given).name())[0];
    if (c && (n == "to_lower" || n == "to_upper"))
      return one_solution(args, {{0, form(n == "to_lower" ? to_lower(*c) : to_upper(*c), arena)}});
  }
  answers out;
  // Only the name and whether there is an argument are compared; the argument's value is left to
  // unification. So digit(W) gives ten rows, 0 to 9, each with its weight. The longest scan,
  // to_lower(X), gives 256 rows, well under the cap of 1000.
  for (char32_t c = 0; c <= classified_up_to; ++c)
    for (term t : types_of(c, form, arena))
      if (name_of(t) == name_of(type) && (is_atom(t) == is_atom(type)))
        out.add(args, {{0, form(c, arena)}, {1, t}});
  // The scan saw only 256 characters, so for a class such as alpha the list may be incomplete,
  // while for digit it is the full answer.
  if (!only_latin1(type)) out.more = true;
  return out;
}

}  // namespace

predicate_result char_type_2(std::span<const term> args, term_arena& arena) {
  return classify(args, {false}, arena);
}
predicate_result code_type_2(std::span<const term> args, term_arena& arena) {
  return classify(args, {true}, arena);
}

}  // namespace prolog
