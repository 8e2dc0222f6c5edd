/*
 * Turns a format and its arguments into text. format_text decodes the format to code points and
 * the arguments to a list, then a formatter walks the code points once, copying plain ones and
 * handing what follows a tilde to a directive. Directives append to one output buffer and take
 * arguments in order through a shared index. Fill points are byte offsets into that buffer, kept
 * until a column stop pads there and clears them. The first error ends the walk, and the text made
 * so far is returned with it.
 */
#include "prolog/format_directives.h"

#include <cstdio>

#include "prolog/arith.h"
#include "prolog/atoms_text.h"
#include "prolog/builtin_answers.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"

namespace prolog {

// Only what follows the last newline counts, and the old column matters only when there is none:
// from column 7, "cd" gives 9 but "ab\ncd" gives 2. Columns are code points, not bytes or display
// widths.
std::size_t column_after(std::string_view text, std::size_t column) {
  auto newline = text.rfind('\n');
  if (newline == std::string_view::npos) return column + code_point_count(text);
  return code_point_count(text.substr(newline + 1));
}

namespace {

prolog_error format_error(std::string_view message) { return {error_kind::format, std::string(message), ""}; }
prolog_error argument_type(char32_t directive, term culprit) {
  std::string d;
  append_utf8(d, directive);
  return {error_kind::format_argument, d, write_term(culprit)};
}

// The format as code points: an atom, a string, or a list of codes or characters.
result<std::vector<char32_t>> format_codes(term format) {
  if (is_var(format)) return instantiation_error();
  // Numbers are kept out of this branch even if text_of has text for them, so a number is not
  // accepted as a format.
  if (auto text = text_of(format); text && !is_number(format)) return code_points(*text);
  if (auto items = list_items(format)) {
    std::vector<char32_t> codes;
    for (term e : *items) {
      if (auto c = small_value(e)) codes.push_back(static_cast<char32_t>(*c));
      else if (is_atom(e)) codes.push_back(code_points(name_of(e).name()).at(0));
      else return type_error("text", format);
    }
    return codes;
  }
  return type_error("text", format);
}

// The text of a ~s argument: a string, an atom, or a list of codes or characters.
std::optional<std::string> string_argument(term t) {
  if (is_string(t) || is_atom(t)) return text_of(t);
  auto items = list_items(t);
  if (!items) return std::nullopt;
  std::string out;
  for (term e : *items) {
    if (auto c = small_value(e)) append_utf8(out, static_cast<char32_t>(*c));
    else if (is_atom(e) && code_point_count(name_of(e).name()) == 1) out += name_of(e).name();
    else return std::nullopt;
  }
  return out;
}

// Digits with a decimal point put `point` digits from the right, and the integer part grouped by
// thousands when `group`.
std::string decimal(const mpz_class& value, std::size_t point, bool group) {
  // The sign is taken off here and put back at the end, so zeros and commas are placed among
  // digits only.
  std::string digits = mpz_class(abs(value)).get_str();
  // Leaves at least one digit before the point: 5 with point 2 becomes "005", which splits into
  // "0" and "05" and gives "0.05".
  if (digits.size() <= point) digits.insert(0, point + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - point), fraction = digits.substr(digits.size() - point);
  // Works from the right, so positions still to be visited do not shift: 1234567 becomes 1234,567
  // and then 1,234,567.
  if (group)
    for (std::size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, ",");
  return (value < 0 ? "-" : "") + whole + (point ? "." + fraction : "");
}

// Serves a single run: the output is moved out at the end or on failure, and the argument index is
// not reset.
class formatter {
 public:
  formatter(std::span<const term> args, std::size_t column, term_arena& arena, random_source& random)
      : args_(args), column_(column), stop_column_(column), arena_(arena), random_(random) {}

  printed run(const std::vector<char32_t>& f) {
    for (std::size_t i = 0; i < f.size(); ++i) {
      if (f[i] != U'~') {
        append_utf8(out_, f[i]);
        continue;
      }
      // Stays empty when no number is written, so that a directive can tell that from an explicit
      // 0 and use its own default.
      std::optional<std::int64_t> numeric;
      char32_t fill = U' ';
      // The count is taken from the argument list before the directive's own argument, so `~*c`
      // uses two arguments, count first.
      if (++i < f.size() && f[i] == U'*') {
        term n = next();
        if (!n) return fail(format_error("not enough arguments"));
        auto v = small_value(n);
        if (!v || *v < 0) return fail(format_error("no or negative integer for `*' argument"));
        numeric = *v;
        ++i;
      } else if (i < f.size() && f[i] == U'`') {
        // The character after the backquote is taken as it is, even a digit or a tilde; the step
        // of two then lands on the directive.
        if (i + 1 < f.size()) fill = f[i + 1];
        i += 2;
      } else {
        while (i < f.size() && f[i] >= U'0' && f[i] <= U'9') {
          numeric = numeric.value_or(0) * 10 + (f[i] - U'0');
          ++i;
        }
      }
      if (i >= f.size()) return fail(existence_error("format_character", atom_term(char_atom(f[i - 1]))));
      if (auto e = directive(f[i], numeric, fill)) return fail(*e);
    }
    if (next_ < args_.size()) return fail(format_error("too many arguments"));
    return {std::move(out_), std::nullopt};
  }

 private:
  static atom char_atom(char32_t c) {
    std::string s;
    append_utf8(s, c);
    return atom::intern(s);
  }

  printed fail(prolog_error e) { return {std::move(out_), std::move(e)}; }

  // Null means the arguments have run out; callers must test for it before using the term.
  term next() { return next_ < args_.size() ? args_[next_++] : nullptr; }

  void write(term t, bool quoted) {
    write_options o;
    o.quoted = quoted;
    o.numbervars = true;
    write_term(out_, t, o);
  }

  // The value of a numeric argument: evaluated, as format/2 does.
  result<term> number(term t) {
    if (is_number(t)) return t;
    return evaluate(t, arena_, random_);
  }

  std::optional<prolog_error> directive(char32_t d, std::optional<std::int64_t> numeric, char32_t fill) {
    auto times = [&](std::int64_t fallback) { return numeric.value_or(fallback); };
    // Checked before the directive is chosen, so the limit holds for a number given to any of
    // them, and the later casts to int and size_t stay within it.
    if (times(0) > longest_repeat) return memory_error();
    switch (d) {
      case U'~': out_ += '~'; return std::nullopt;
      case U'n': out_.append(static_cast<std::size_t>(times(1)), '\n'); return std::nullopt;
      case U't': fills_.push_back({out_.size(), fill}); return std::nullopt;
      case U'|':
      case U'+': {
        std::size_t here = column_after(out_, column_);
        // `~N+` counts from the previous stop, 8 columns by default, while `~N|` names a column of
        // the line. A bare `~|` stops at the current column and so adds no padding.
        std::size_t target = d == U'+' ? stop_column_ + static_cast<std::size_t>(times(8))
                             : numeric ? static_cast<std::size_t>(*numeric)
                                       : here;
        column_stop(here, target);
        return std::nullopt;
      }
      default: break;
    }
    // The directives above need no argument. From here one is taken before the letter is examined,
    // so an unknown letter with no arguments left reports the missing argument.
    term a = next();
    if (!a) return format_error("not enough arguments");
    switch (d) {
      case U'w': write(a, false); return std::nullopt;
      case U'p':
      case U'q': write(a, true); return std::nullopt;
      case U'i': return std::nullopt;
      case U'a': {
        if (is_var(a)) return instantiation_error();
        auto text = text_of(a);
        if (!text) return argument_type(d, a);
        out_ += *text;
        return std::nullopt;
      }
      case U's': {
        auto text = string_argument(a);
        if (!text) return argument_type(d, a);
        out_ += *text;
        return std::nullopt;
      }
      case U'c': {
        auto code = small_value(a);
        if (!code || *code < 0 || *code > 0x10FFFF) return argument_type(d, a);
        for (std::int64_t k = 0; k < times(1); ++k) append_utf8(out_, static_cast<char32_t>(*code));
        return std::nullopt;
      }
      case U'd':
      case U'D': {
        auto v = number(a);
        if (!v) return v.error();
        if (!is_integer(*v)) return argument_type(d, a);
        out_ += decimal(integer_value(*v), static_cast<std::size_t>(times(0)), d == U'D');
        return std::nullopt;
      }
      case U'r':
      case U'R': {
        auto v = number(a);
        if (!v) return v.error();
        if (!is_integer(*v)) return argument_type(d, a);
        int radix = static_cast<int>(times(8));
        if (radix < 2 || radix > 36) return format_error("radix must be 2..36");
        // GMP takes a negative base as a request for upper-case digits: 255 in radix 16 is ff for
        // ~r and FF for ~R.
        std::string digits = integer_value(*v).get_str(d == U'R' ? -radix : radix);
        out_ += digits;
        return std::nullopt;
      }
      case U'e':
      case U'f':
      case U'g': {
        auto v = number(a);
        if (!v) return v.error();
        double x = is_float(*v) ? (*v)->real : integer_value(*v).get_d();
        char pattern[] = {'%', '.', '*', static_cast<char>(d), '\0'};
        int precision = static_cast<int>(times(6));
        // The first call only measures. Its count leaves out the terminating null, so the buffer
        // is one longer and pop_back removes that byte after the second call.
        int size = std::snprintf(nullptr, 0, pattern, precision, x);
        std::string text(static_cast<std::size_t>(size) + 1, '\0');
        std::snprintf(text.data(), text.size(), pattern, precision, x);
        text.pop_back();
        out_ += text;
        return std::nullopt;
      }
      default: break;
    }
    return existence_error("format_character", atom_term(char_atom(d)));
  }

  // Pads the text since the last column stop out to `target`: at its fill points, the remainder to
  // the last one, or after the text when it has none.
  void column_stop(std::size_t here, std::size_t target) {
    if (target > here) {
      std::size_t pad = target - here;
      // With no fill point the padding goes after the text, aligning it left; a `~t` before the
      // text aligns it right.
      if (fills_.empty()) fills_.push_back({out_.size(), U' '});
      std::size_t each = pad / fills_.size();
      // Goes from the last fill point to the first, because an insertion moves every later byte
      // and would spoil the offsets recorded there. Padding 5 over two points gives 2 to the first
      // and 3 to the last.
      for (std::size_t k = fills_.size(); k-- > 0;) {
        std::size_t count = each + (k + 1 == fills_.size() ? pad % fills_.size() : 0);
        std::string padding;
        for (std::size_t c = 0; c < count; ++c) append_utf8(padding, fills_[k].fill);
        out_.insert(fills_[k].at, padding);
      }
    }
    fills_.clear();
    // Text already past the target is not cut, and the next `~+` counts from where it really
    // ended.
    stop_column_ = std::max(target, here);
  }

  struct fill_point {
    std::size_t at;  // byte offset in out_
    char32_t fill;
  };

  std::span<const term> args_;
  std::size_t next_ = 0;
  std::size_t column_;       // of the line when format started
  std::size_t stop_column_;  // of the last column stop
  std::vector<fill_point> fills_;
  std::string out_;
  term_arena& arena_;
  random_source& random_;
};

}  // namespace

printed format_text(term format, term args, std::size_t column, term_arena& arena, random_source& random) {
  auto codes = format_codes(format);
  if (!codes) return {"", codes.error()};
  std::vector<term> list;
  if (auto items = list_items(args)) list = std::move(*items);
  else list.push_back(args);
  // The formatter keeps only a span over `list`, which must therefore outlive the run.
  return formatter(list, column, arena, random).run(*codes);
}

}  // namespace prolog
