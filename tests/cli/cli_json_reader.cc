// Recursive descent over the JSON grammar; the documents the tests read are at most a hundred levels deep.
#include "cli_json_reader.h"

#include <cstdlib>
#include <stdexcept>

namespace cli_test {
namespace {

// Parses one JSON text in a single forward pass: document() starts value(), which picks a parser
// from the first character, and array() and object() call value() again for what they hold. All of
// them share pos_, which only moves forward. An empty optional means malformed input and is handed
// straight up, so pos_ is not restored after a failure.
class reader {
 public:
  explicit reader(std::string_view text) : text_(text) {}

  std::optional<json> document() {
    auto v = value();
    blanks();
    // Rejects leftovers: for "1 2" the value ends at 1, blanks() moves pos_ to 2, and the size is
    // 3.
    if (!v || pos_ != text_.size()) return std::nullopt;
    return v;
  }

 private:
  void blanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\t' || text_[pos_] == '\r'))
      ++pos_;
  }
  bool take(char c) {
    blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool word(std::string_view w) {
    if (text_.substr(pos_, w.size()) != w) return false;
    pos_ += w.size();
    return true;
  }

  std::optional<json> value() {
    blanks();
    if (pos_ >= text_.size()) return std::nullopt;
    const char c = text_[pos_];
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') {
      auto s = string();
      if (!s) return std::nullopt;
      return json{*s};
    }
    if (word("null")) return json{nullptr};
    if (word("true")) return json{true};
    if (word("false")) return json{false};
    // Whatever matched nothing above ends here; a stray ']' gives no digits, which is how "[1,]"
    // is refused.
    return number();
  }

  std::optional<json> number() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
      ++pos_;
    if (start == pos_) return std::nullopt;
    // strtod needs a terminated string, which a view into the text does not give.
    const std::string digits(text_.substr(start, pos_ - start));
    char* end = nullptr;
    const double d = std::strtod(digits.c_str(), &end);
    // The loop above gathers characters without checking their order; for "1-2" strtod stops after
    // the 1, so the run is refused.
    if (end != digits.c_str() + digits.size()) return std::nullopt;
    return json{d};
  }

  std::optional<std::string> string() {
    if (!take('"')) return std::nullopt;
    std::string out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return out;
      // Without the cast, bytes of UTF-8 text would be negative where char is signed and be
      // refused here.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;  // control characters must be escaped
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return std::nullopt;
      const char e = text_[pos_++];
      switch (e) {
        case '"':
        case '\\':
        case '/': out += e; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          if (pos_ + 4 > text_.size()) return std::nullopt;
          const unsigned long code = std::stoul(std::string(text_.substr(pos_, 4)), nullptr, 16);
          pos_ += 4;
          if (code >= 0x80) return std::nullopt;  // the writer escapes control characters only
          out += static_cast<char>(code);
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<json> array() {
    take('[');
    json_array items;
    // The empty array is settled first because the loop demands a value before each comma or
    // bracket.
    if (take(']')) return json{items};
    do {
      auto v = value();
      if (!v) return std::nullopt;
      items.push_back(std::move(*v));
    } while (take(','));
    if (!take(']')) return std::nullopt;
    return json{items};
  }

  std::optional<json> object() {
    take('{');
    json_object members;
    if (take('}')) return json{members};
    do {
      blanks();
      auto key = string();
      if (!key || !take(':')) return std::nullopt;
      auto v = value();
      if (!v) return std::nullopt;
      members.push_back({std::move(*key), std::move(*v)});
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return json{members};
  }

  // A view: the caller's text must outlive the reader, while the parsed strings are copies.
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

const json& json::operator[](std::string_view key) const {
  // A linear search, so the first of duplicate keys wins; std::get throws std::bad_variant_access
  // when the value is not an object.
  for (const auto& [k, v] : std::get<json_object>(value))
    if (k == key) return v;
  throw std::out_of_range("no member " + std::string(key));
}

std::optional<json> parse_json(std::string_view text) { return reader(text).document(); }

}  // namespace cli_test
