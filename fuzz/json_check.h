// Whether a text is one well-formed JSON document (RFC 8259 syntax; values are not kept).
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

namespace fuzz {

// Recursive-descent check of a JSON text that moves one cursor forward and builds nothing.
// well_formed reads one value and then requires the end of the text; value picks a routine by the
// first character, and sequence calls value again for nested content. A failing routine may leave
// the cursor partway, so a failure ends the whole check. The cursor is not reset, so an object
// serves for one call.
class json_check {
 public:
  explicit json_check(std::string_view text) : text_(text) {}

  bool well_formed() {
    if (!value()) return false;
    space();
    return at_ == text_.size();
  }

 private:
  bool value() {
    space();
    if (at_ == text_.size()) return false;
    switch (text_[at_]) {
      case '{': return sequence('}', true);
      case '[': return sequence(']', false);
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      default: return number();
    }
  }

  // An object's members or an array's elements, the opening bracket at at_.
  bool sequence(char close, bool members) {
    ++at_;
    space();
    if (eat(close)) return true;
    // A comma demands another element: in "[1,]" value() meets ']' and number() finds no digit.
    do {
      if (members) {
        space();
        if (at_ == text_.size() || text_[at_] != '"' || !string()) return false;
        space();
        if (!eat(':')) return false;
      }
      if (!value()) return false;
      space();
    } while (eat(','));
    return eat(close);
  }

  bool string() {
    for (++at_; at_ < text_.size(); ++at_) {
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') return ++at_, true;
      // The unsigned cast keeps UTF-8 bytes from 0x80 up from comparing as negative and failing
      // here.
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (++at_ == text_.size()) return false;
      if (text_[at_] == 'u') {
        // Stops on the fourth hex digit; the outer loop's increment then steps past it.
        for (int k = 0; k < 4; ++k)
          if (++at_ == text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_]))) return false;
      } else if (std::string_view("\"\\/bfnrt").find(text_[at_]) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }

  bool number() {
    eat('-');
    // A leading zero ends the integer part, so "01" leaves the '1' for the caller to reject.
    if (eat('0')) {
    } else if (!digits()) {
      return false;
    }
    if (eat('.') && !digits()) return false;
    if (eat('e') || eat('E')) {
      if (!eat('+')) eat('-');
      if (!digits()) return false;
    }
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ > start;
  }

  bool word(std::string_view w) {
    if (text_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }

  bool eat(char c) {
    if (at_ == text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  void space() {
    while (at_ < text_.size() && std::string_view(" \t\n\r").find(text_[at_]) != std::string_view::npos) ++at_;
  }

  // Not owned: the text must outlive the checker.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace fuzz
