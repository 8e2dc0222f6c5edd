// The tokenizer of the term reader: turns UTF-8 text into Prolog tokens, one at a time.
// Functions are named after the productions of standard Prolog syntax (name_token, variable_token, ...).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gmpxx.h>

namespace prolog {

enum class token_kind : std::uint8_t {
  name,  // an atom name: letter-digit, graphic, quoted or solo
  variable,
  integer,      // fits in 64 bits: `small`
  big_integer,  // `big`
  floating,     // `real`
  string,       // double-quoted text
  back_quoted,  // back-quoted text (a code list)
  open,         // '(' with layout before it
  open_ct,      // '(' straight after the previous token: functional notation
  close,        // ')'
  open_list,    // '['
  close_list,   // ']'
  open_curly,   // '{'
  close_curly,  // '}'
  comma,        // ','
  bar,          // '|'
  end,          // the full stop that ends a clause
  end_of_file,
  error,  // `text` is the error identifier
};

struct token {
  token_kind kind = token_kind::end_of_file;
  bool quoted = false;         // name: written between single quotes
  bool layout_before = false;  // layout or a comment comes before the token
  int line = 1;                // line of the token's first character
  std::size_t offset = 0;      // byte offset of its first character; the text's size at its end
  std::string_view text;       // name, variable, string contents; error identifier
  std::int64_t small = 0;
  double real = 0;
  mpz_class big;
};

class lexer {
 public:
  // With `final_stop_optional`, the end of a text whose last token is not a full stop counts as one.
  explicit lexer(std::string_view text, bool final_stop_optional = false)
      : text_(text), final_stop_optional_(final_stop_optional) {}

  // Reads the next token into `out` (its text may point into the lexer's buffer until the next call).
  void next(token& out);

  // After a syntax error: skips tokens up to and including the next full stop; false when the text
  // ended first.
  bool skip_to_end();

  // The line of the last token read, and the byte offset just past it.
  int last_line() const { return last_line_; }
  std::size_t last_end() const { return last_end_; }

  std::size_t text_size() const { return text_.size(); }

  // Whether '(' follows the last token read with no layout between.
  bool open_follows() const { return pos_ < text_.size() && text_[pos_] == '('; }

 private:
  void read_token(token& out);
  int line_at(std::size_t pos);
  bool layout_text(token& out);
  bool block_comment(token& out);  // false when an error token was made
  void name_or_number(token& out);
  void letter_digit_token(token& out);
  void variable_token(token& out);
  void graphic_token(token& out);
  void quoted_token(token& out, char quote);
  void number_token(token& out);
  bool escape_sequence(std::size_t& p, std::string& into, std::string_view& error);
  bool decimal_digits(std::size_t& p, std::string& digits);
  void make_error(token& out, std::string_view id, std::size_t at);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_pos_ = 0;  // line_ is the line of text_[line_pos_]
  int line_ = 1;
  int last_line_ = 1;
  std::size_t last_end_ = 0;
  std::string buffer_;
  bool final_stop_optional_ = false;
  bool after_stop_ = true;  // no token since the last full stop
};

// Character classes of the standard, on code points.
bool is_graphic_char(char32_t c);
bool is_solo_char(char32_t c);
bool is_alphanumeric(char32_t c);    // letters, digits, underscore
bool is_variable_start(char32_t c);  // capital letter or underscore
bool is_letter_start(char32_t c);    // small letter: starts a letter-digit name
bool is_layout_char(char32_t c);

}  // namespace prolog
