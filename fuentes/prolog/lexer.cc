#include "prolog/lexer.h"

#include <locale.h>
#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <cwctype>
#include <limits>

#include "prolog/number_limits.h"
#include "prolog/utf8.h"

namespace prolog {
namespace {

// Unicode letter classes come from the C library's UTF-8 locale, independent of the process locale.
locale_t unicode_locale() {
  // Made once on first use and kept; a system lacking C.UTF-8 falls back to the plain C locale, so
  // the class tests still have a locale to work with.
  static locale_t loc = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return l ? l : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return loc;
}

bool unicode_alpha(char32_t c) { return iswalnum_l(static_cast<wint_t>(c), unicode_locale()) != 0; }
bool unicode_upper(char32_t c) { return iswupper_l(static_cast<wint_t>(c), unicode_locale()) != 0; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

int digit_value(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A' + 10);
  // Larger than any base in use (at most 36), so the single test digit_value(c) < base rejects
  // both non-digits and digits too high for the base.
  return 99;
}

}  // namespace

// Beyond ASCII, symbols and punctuation (arrows, logic signs, guillemets) are graphic characters.
bool is_graphic_char(char32_t c) {
  // strchr also finds the terminating zero, so without the test for 0 a NUL byte would count as
  // graphic.
  if (c < 128) return c != 0 && std::strchr("#$&*+-./:<=>?@^~\\", static_cast<int>(c)) != nullptr;
  // Starting at 0xA0 keeps out the control codes 0x80 to 0x9F, which is also what stray bytes of
  // that range decode to.
  return c >= 0xA0 && !is_alphanumeric(c) && iswpunct_l(static_cast<wint_t>(c), unicode_locale()) != 0;
}
bool is_solo_char(char32_t c) { return c == '!' || c == ';'; }
// Combining marks continue a name (a + U+0300 is one letter) but cannot start one.
bool is_combining_mark(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool is_alphanumeric(char32_t c) {
  if (c < 128) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  return unicode_alpha(c) || is_combining_mark(c);
}
bool is_variable_start(char32_t c) {
  if (c < 128) return (c >= 'A' && c <= 'Z') || c == '_';
  return unicode_upper(c);
}
bool is_letter_start(char32_t c) {
  if (c < 128) return c >= 'a' && c <= 'z';
  // Letters without case, such as Chinese ones, are not upper case and so start a name, not a
  // variable.
  return unicode_alpha(c) && !unicode_upper(c) && !is_combining_mark(c);
}
bool is_layout_char(char32_t c) {
  if (c < 128) return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  return iswspace_l(static_cast<wint_t>(c), unicode_locale()) != 0;
}

int lexer::line_at(std::size_t pos) {
  // Tokens are asked for in text order, so counting newlines forward from the last answer suffices.
  if (pos < line_pos_) {
    // An earlier position is still answered, at the price of counting again from the top.
    line_pos_ = 0;
    line_ = 1;
  }
  const char* p = text_.data() + line_pos_;
  const char* e = text_.data() + pos;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', e - p))) != nullptr) {
    ++line_;
    ++p;
  }
  line_pos_ = pos;
  return line_;
}

// Keeps `id` as a view, so it has to outlive the token; the callers pass string literals. The
// reading position is left to the caller, who must move it on or the same error would come again.
void lexer::make_error(token& out, std::string_view id, std::size_t at) {
  out.kind = token_kind::error;
  out.text = id;
  out.line = line_at(at);
  out.offset = at;
}

// Skips layout and comments; a block comment left open at the end of the text is an error.
bool lexer::layout_text(token& out) {
  std::size_t start = pos_;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
      ++pos_;
    } else if (c == '%') {
      const void* nl = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
      // Without a final newline the comment runs to the end of the text.
      pos_ = nl ? static_cast<const char*>(nl) - text_.data() + 1 : text_.size();
    } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '*') {
      if (!block_comment(out)) return false;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      int len;
      char32_t cp = decode_utf8(text_, pos_, len);
      if (!is_layout_char(cp)) break;
      pos_ += len;
    } else {
      break;
    }
  }
  out.layout_before = pos_ != start;
  return true;
}

// A block comment at pos_; block comments nest.
bool lexer::block_comment(token& out) {
  std::size_t start = pos_;
  std::size_t p = pos_ + 2;
  int depth = 1;
  while (depth > 0) {
    std::size_t open = text_.find("/*", p);
    std::size_t close = text_.find("*/", p);
    if (close == std::string_view::npos) {
      make_error(out, "end_of_file_in_block_comment", start);
      pos_ = text_.size();
      return false;
    }
    if (open < close) {
      ++depth;
      p = open + 2;
    } else {
      --depth;
      p = close + 2;
    }
  }
  pos_ = p;
  return true;
}

void lexer::next(token& out) {
  read_token(out);
  if (out.kind != token_kind::end_of_file) last_end_ = pos_;
  bool stop = out.kind == token_kind::end;
  if (out.kind == token_kind::end_of_file && final_stop_optional_ && !after_stop_) {
    out.kind = token_kind::end;
    stop = true;
  }
  after_stop_ = stop;
}

void lexer::read_token(token& out) {
  out.quoted = false;
  if (!layout_text(out)) return;
  out.offset = pos_;
  if (pos_ >= text_.size()) {
    out.kind = token_kind::end_of_file;
    out.line = last_line_;  // the end is reported where the last token was
    return;
  }
  out.line = last_line_ = line_at(pos_);
  char c = text_[pos_];
  auto single = [&](token_kind k) {
    out.kind = k;
    ++pos_;
  };
  switch (c) {
    case '(': return single(out.layout_before ? token_kind::open : token_kind::open_ct);
    case ')': return single(token_kind::close);
    case '[': return single(token_kind::open_list);
    case ']': return single(token_kind::close_list);
    case '{': return single(token_kind::open_curly);
    case '}': return single(token_kind::close_curly);
    case ',': return single(token_kind::comma);
    case '|': return single(token_kind::bar);
    case '\'': return quoted_token(out, '\'');
    case '"': return quoted_token(out, '"');
    case '`': return quoted_token(out, '`');
    case '!':
    case ';':
      out.kind = token_kind::name;
      out.text = text_.substr(pos_, 1);
      ++pos_;
      return;
    default: break;
  }
  if (c == '.') {
    // end token: a full stop followed by layout, a comment or the end of the text
    std::size_t n = pos_ + 1;
    if (n >= text_.size() || text_[n] == '%' || static_cast<unsigned char>(text_[n]) <= ' ') {
      out.kind = token_kind::end;
      pos_ = n;
      return;
    }
  }
  name_or_number(out);
}

void lexer::name_or_number(token& out) {
  char c = text_[pos_];
  if (is_digit(c)) return number_token(out);
  int len;
  char32_t cp = decode_utf8(text_, pos_, len);
  if (is_graphic_char(cp)) return graphic_token(out);
  if (is_variable_start(cp)) return variable_token(out);
  if (is_letter_start(cp)) return letter_digit_token(out);
  // A combining mark with no letter before it ends up here, for one. Its whole length is skipped,
  // so that reading resumes at a character boundary.
  make_error(out, "illegal_character", pos_);
  pos_ += len;
}

void lexer::letter_digit_token(token& out) {
  std::size_t start = pos_;
  while (pos_ < text_.size()) {
    auto b = static_cast<unsigned char>(text_[pos_]);
    // ASCII bytes are classed directly, without the cost of decoding.
    if (b < 0x80) {
      if (!is_alphanumeric(b)) break;
      ++pos_;
      continue;
    }
    int len;
    char32_t cp = decode_utf8(text_, pos_, len);
    if (!is_alphanumeric(cp)) break;
    pos_ += len;
  }
  out.kind = token_kind::name;
  out.text = text_.substr(start, pos_ - start);
}

void lexer::variable_token(token& out) {
  // Names and variables continue with the same characters; the first one, tested by the caller,
  // makes the difference.
  letter_digit_token(out);
  out.kind = token_kind::variable;
}

void lexer::graphic_token(token& out) {
  std::size_t start = pos_;
  // Only a token's start can open a comment (layout_text took those): "//*" is one symbol atom, and
  // so is "./*", as the standard says.
  while (pos_ < text_.size()) {
    int len;
    char32_t c = decode_utf8(text_, pos_, len);
    if (!is_graphic_char(c)) break;
    pos_ += len;
  }
  out.kind = token_kind::name;
  out.text = text_.substr(start, pos_ - start);
}

// One escape sequence after a backslash at text_[p]; p ends past it. An unknown escape sets `error`.
bool lexer::escape_sequence(std::size_t& p, std::string& into, std::string_view& error) {
  ++p;  // the backslash
  if (p >= text_.size()) return false;
  char c = text_[p++];
  switch (c) {
    case 'a': into += '\a'; return true;
    case 'b': into += '\b'; return true;
    case 'f': into += '\f'; return true;
    case 'n': into += '\n'; return true;
    case 'r': into += '\r'; return true;
    case 't': into += '\t'; return true;
    case 'v': into += '\v'; return true;
    case 'e': into += '\x1B'; return true;
    case 's': into += ' '; return true;
    case '\\':
    case '\'':
    case '"':
    case '`': into += c; return true;
    case '\n': return true;  // continuation line
    case '\r':
      if (p < text_.size() && text_[p] == '\n') {
        ++p;  // continuation line ended CR LF
        return true;
      }
      break;
    case 'c':  // continuation: skips the layout that follows
      while (p < text_.size() && is_layout_char(static_cast<unsigned char>(text_[p]))) ++p;
      return true;
    case 'x':
    case 'u':
    case 'U':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7': {
      int base = c == 'x' || c == 'u' || c == 'U' ? 16 : 8;
      std::size_t limit = c == 'u' ? 4 : c == 'U' ? 8 : 64;
      if (base == 8) --p;
      std::uint64_t value = 0;
      std::size_t count = 0;
      while (p < text_.size() && count < limit && digit_value(static_cast<unsigned char>(text_[p])) < base) {
        value = value * base + digit_value(static_cast<unsigned char>(text_[p]));
        if (value > 0x10FFFF) break;
        ++p;
        ++count;
      }
      if (count == 0 || value > 0x10FFFF || (count < limit && (c == 'u' || c == 'U'))) {
        error = "undefined_char_escape";
        return true;
      }
      if (c != 'u' && c != 'U' && p < text_.size() && text_[p] == '\\') ++p;
      // A surrogate is half of a UTF-16 pair, no character: it has no UTF-8 form.
      if (value >= 0xD800 && value <= 0xDFFF) {
        error = "illegal_character_code";
        return true;
      }
      append_utf8(into, static_cast<char32_t>(value));
      return true;
    }
    default: break;
  }
  error = "undefined_char_escape";
  return true;
}

// A quoted atom, a double-quoted string or a back-quoted string. The closing quote is found even
// after a bad escape, so that reading can resume after the clause.
void lexer::quoted_token(token& out, char quote) {
  std::size_t start = pos_;
  std::size_t p = pos_ + 1;
  buffer_.clear();
  std::string_view error;
  // Zero lies below any p, which starts past the opening quote, so the first plain character sets
  // off both searches.
  std::size_t next_quote = 0, next_backslash = 0;
  auto find_char = [&](std::size_t from, char c) {
    const void* hit = std::memchr(text_.data() + from, c, text_.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data()) : text_.size();
  };
  while (true) {
    if (p >= text_.size()) {
      make_error(out, "end_of_file_in_quoted", start);
      pos_ = text_.size();
      return;
    }
    char c = text_[p];
    if (c == quote) {
      // A doubled quote stands for one: 'it''s' reads as it's.
      if (p + 1 < text_.size() && text_[p + 1] == quote) {
        buffer_ += quote;
        p += 2;
        continue;
      }
      ++p;
      break;
    }
    if (c == '\\') {
      std::size_t at = p;
      std::string_view e;
      if (!escape_sequence(p, buffer_, e)) continue;  // backslash at the very end: caught above
      // The first bad escape wins, and the error is reported at its place rather than at the
      // opening quote.
      if (!e.empty() && error.empty()) {
        error = e;
        start = at;
      }
      continue;
    }
    // Plain text up to the next quote or backslash. Each search result is kept until passed, so that
    // text full of one of them is not searched for the other again and again.
    if (next_quote < p) next_quote = find_char(p, quote);
    if (next_backslash < p) next_backslash = find_char(p, '\\');
    // The character at p is neither of the two, so `end` lies past p and the loop advances. If
    // both searches fail it is the text's size, and the next round reports the open quote.
    std::size_t end = std::min(next_quote, next_backslash);
    buffer_.append(text_.data() + p, end - p);
    p = end;
  }
  pos_ = p;
  if (!error.empty()) return make_error(out, error, start);
  out.kind = quote == '\'' ? token_kind::name : quote == '"' ? token_kind::string : token_kind::back_quoted;
  out.quoted = quote == '\'';
  // The token shares the buffer, so a caller that keeps the text must copy it before reading on.
  out.text = buffer_;
}

// Decimal digits with digit groups ("1_000_000", "1 000"); appends them to `digits`. True when
// digit groups were used.
bool lexer::decimal_digits(std::size_t& p, std::string& digits) {
  bool grouped = false;
  std::size_t start = digits.size();
  while (p < text_.size()) {
    char c = text_[p];
    if (is_digit(c)) {
      digits += c;
      ++p;
      continue;
    }
    // A separator counts only after a digit.
    if (digits.size() == start) break;
    if (c == '_') {
      // Layout, even a newline, may follow the underscore, whereas a space must have a digit right
      // after it. If no digit comes, p stays on the separator, which is then read as part of what
      // follows.
      std::size_t q = p + 1;
      while (q < text_.size() && is_layout_char(static_cast<unsigned char>(text_[q]))) ++q;
      if (q < text_.size() && is_digit(text_[q])) {
        p = q;
        grouped = true;
        continue;
      }
    } else if (c == ' ' && p + 1 < text_.size() && is_digit(text_[p + 1])) {
      ++p;
      grouped = true;
      continue;
    }
    break;
  }
  return grouped;
}

void lexer::number_token(token& out) {
  std::size_t p = pos_;
  std::size_t start = pos_;
  auto finish_integer = [&](const std::string& digits, int base) {
    pos_ = p;
    if (base == 10 && digits.size() <= 18) {
      std::int64_t v = 0;
      std::from_chars(digits.data(), digits.data() + digits.size(), v);
      out.kind = token_kind::integer;
      out.small = v;
      return;
    }
    // Counted before converting: converting millions of digits would take seconds. Each digit
    // after the first adds at least floor(log2(base)) bits; the bits are checked exactly after.
    const std::size_t significant = digits.size() - std::min(digits.find_first_not_of('0'), digits.size());
    const auto bits_per_digit = static_cast<std::uint64_t>(std::bit_width(static_cast<unsigned>(base)) - 1);
    if (significant > max_integer_bits / bits_per_digit + 1) return make_error(out, "integer_too_large", start);
    out.big.set_str(digits, base);
    if (mpz_sizeinbase(out.big.get_mpz_t(), 2) > max_integer_bits)
      return make_error(out, "integer_too_large", start);
    if (mpz_fits_slong_p(out.big.get_mpz_t())) {
      out.kind = token_kind::integer;
      out.small = out.big.get_si();
    } else {
      out.kind = token_kind::big_integer;
    }
  };
  if (text_[p] == '0' && p + 1 < text_.size()) {
    char k = text_[p + 1];
    if (k == '\'') {
      // character code
      std::size_t q = p + 2;
      if (q < text_.size()) {
        if (text_[q] == '\\') {
          std::string ch;
          std::string_view error;
          if (escape_sequence(q, ch, error) && error.empty() && !ch.empty()) {
            int len;
            out.kind = token_kind::integer;
            out.small = decode_utf8(ch, 0, len);
            pos_ = q;
            return;
          }
          if (!error.empty()) {
            pos_ = q;
            return make_error(out, error, start);
          }
        } else if (text_[q] == '\'') {
          out.kind = token_kind::integer;
          out.small = '\'';
          pos_ = q + 1 < text_.size() && text_[q + 1] == '\'' ? q + 2 : q + 1;
          return;
        } else {
          int len;
          char32_t cp = decode_utf8(text_, q, len);
          out.kind = token_kind::integer;
          out.small = cp;
          pos_ = q + len;
          return;
        }
      }
    }
    if (k == 'x' || k == 'o' || k == 'b') {
      int base = k == 'x' ? 16 : k == 'o' ? 8 : 2;
      std::string digits;
      std::size_t q = p + 2;
      while (q < text_.size() && digit_value(static_cast<unsigned char>(text_[q])) < base) digits += text_[q++];
      if (digits.empty()) {
        pos_ = q;
        return make_error(out, "illegal_number", start);
      }
      p = q;
      return finish_integer(digits, base);
    }
  }
  std::string digits;
  bool grouped = decimal_digits(p, digits);
  // radix notation R'digits
  if (p + 1 < text_.size() && text_[p] == '\'' && digits.size() <= 2 && !grouped) {
    int radix = std::stoi(digits);
    if (radix >= 2 && radix <= 36 && digit_value(static_cast<unsigned char>(text_[p + 1])) < radix) {
      std::string rd;
      std::size_t q = p + 1;
      while (q < text_.size() && digit_value(static_cast<unsigned char>(text_[q])) < radix) rd += text_[q++];
      p = q;
      return finish_integer(rd, radix);
    }
  }
  if (grouped) return finish_integer(digits, 10);  // digit groups are for integers only
  bool is_float = false;
  std::string number = digits;
  if (p + 1 < text_.size() && text_[p] == '.' && is_digit(text_[p + 1])) {
    is_float = true;
    number += '.';
    ++p;
    while (p < text_.size() && is_digit(text_[p])) number += text_[p++];
  }
  if (p + 1 < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
    if (q < text_.size() && is_digit(text_[q])) {
      is_float = true;
      number += 'e';
      number.append(text_.data() + p + 1, q - p - 1);
      p = q;
      while (p < text_.size() && is_digit(text_[p])) number += text_[p++];
    }
  }
  if (!is_float) return finish_integer(digits, 10);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // too small reads as zero; too large is an error
    std::size_t e = number.find('e');
    if (e == std::string::npos || number[e + 1] != '-') {
      pos_ = p;
      return make_error(out, "float_overflow", start);
    }
    value = 0.0;
  }
  // 1.0Inf and 1.5NaN: a float without exponent followed by the name of the special value
  auto special = [&](std::string_view suffix) {
    return number.find('e') == std::string::npos && text_.compare(p, 3, suffix) == 0 &&
           (p + 3 >= text_.size() || !is_alphanumeric(static_cast<unsigned char>(text_[p + 3])));
  };
  if (special("Inf")) {
    value = HUGE_VAL;
    p += 3;
  } else if (special("NaN")) {
    value = std::numeric_limits<double>::quiet_NaN();
    p += 3;
  }
  pos_ = p;
  out.kind = token_kind::floating;
  out.real = value;
}

// Goes by whole tokens, so a stop inside quotes or a comment does not count, and further errors
// are passed over. With an optional final stop, the end of the text can itself serve as the stop
// and give true.
bool lexer::skip_to_end() {
  token t;
  while (true) {
    next(t);
    if (t.kind == token_kind::end) return true;
    if (t.kind == token_kind::end_of_file) return false;
  }
}

}  // namespace prolog
