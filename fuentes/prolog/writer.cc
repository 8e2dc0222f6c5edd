// The writer walks the term with an explicit work stack. Every token goes through `put`, the one place
// that decides whether a space must separate it from the previous token so that the two do not fuse.
#include "prolog/writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <vector>

#include "prolog/lexer.h"
#include "prolog/operators.h"
#include "prolog/scratch_vector.h"
#include "prolog/utf8.h"

namespace prolog {
namespace {

enum class token_role : std::uint8_t {
  plain,
  functional_open,  // '(' straight after a name: functional notation
  bracket_open,     // '(' that brackets an operand
  prefix_operator,  // a prefix operator applied to an operand
  infix_operator,   // an infix operator between its operands
};

// pairs: the pairs from `index` on of a brace-pair text being written (write_pairs), as the
// conjunction of their `/` terms.
enum class work_kind : std::uint8_t { term, token, list_rest, pairs };

struct work {
  work_kind kind = work_kind::term;
  token_role role = token_role::plain;
  bool argument = false;    // term: an argument or list element, where operator atoms need no brackets
  int priority = 0;         // term and pairs: the highest priority allowed
  std::uint32_t index = 0;  // pairs: the first pair
  term t = nullptr;
  std::string_view text;  // token: static text, an atom name or a cached quoted name
};

std::string_view quoted_atom_text(atom a);

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t first_code_point(std::string_view s) {
  if (static_cast<unsigned char>(s[0]) < 0x80) return static_cast<unsigned char>(s[0]);
  int len;
  return decode_utf8(s, 0, len);
}

char32_t last_code_point(std::string_view s) {
  std::size_t i = s.size() - 1;
  if (static_cast<unsigned char>(s[i]) < 0x80) return static_cast<unsigned char>(s[i]);
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  int len;
  return decode_utf8(s, i, len);
}

// The two character classes the spacing rule asks about; ASCII, nearly every character written, is
// looked up in a table filled from the lexer's own classification.
struct char_classes {
  bool alphanumeric = false;
  bool graphic = false;
};

inline char_classes classify(char32_t c) {
  static const auto ascii = [] {  // filled on first use: safe from any static initialiser
    std::array<char_classes, 128> table;
    for (char32_t a = 0; a < table.size(); ++a) table[a] = {is_alphanumeric(a), is_graphic_char(a)};
    return table;
  }();
  if (c < ascii.size()) return ascii[c];
  return {is_alphanumeric(c), is_graphic_char(c)};
}

// The way most node texts are written: a compound in functional notation over lists, atoms, small
// integers and named variables, or a substitution {V/T,...} over such operands, appended straight,
// without the general writer's work stack (no token there can fuse with the one before it: each
// follows "(", "[", ",", "|", "{" or "/"). Every step says false when a part is not for this way;
// the text is then written again the general way, which gives the same text for what this way takes.
class direct_writer {
 public:
  direct_writer(std::string& out, std::size_t start, const write_options& options)
      : out_(out), start_(start), options_(options) {}

  // The whole of `t` as a text of its own; false, with nothing written, when it is not for this way.
  bool whole(term t) {
    if (!is_compound(t) || !shape(t)) return false;
    gave_up_ = true;
    const std::size_t mark = out_.size();
    if (is_list_cell(t)) put('[');
    else put(atom_text(name_of(t)));
    if (written() <= options_.max_length && rest(t, 0) && written() <= options_.max_length) return finish();
    return discard(mark);
  }
  // `whole` began and met a part that is not for this way: the general way need not try it again.
  bool gave_up() const { return gave_up_; }

  // A list cell, or a compound that the general way writes as name(args) with a name of its own.
  bool shape(term t) const {
    if (is_list_cell(t)) return true;
    if (options_.ignore_ops) return false;
    const atom name = name_of(t);
    if (t->arity == 1 && (name == atoms::curly || (options_.numbervars && name.name() == "$VAR"))) return false;
    const op_entry& ops = operator_definitions(name);
    if ((t->arity == 2 && ops.infix) || (t->arity == 1 && (ops.prefix || ops.postfix))) return false;
    return !atom_text(name).empty();
  }

  // After the first token of `t`, the rest of it; false when some part is not for this way. What it
  // wrote stands in the buffer until `finish` or `discard`.
  bool rest(term t, int depth) {
    if (depth > max_direct_depth) return false;
    if (is_list_cell(t)) {
      for (;;) {
        if (!argument(t->arg(0), depth)) return false;
        t = t->arg(1);
        if (is_list_cell(t)) {
          put(',');
        } else if (is_nil(t)) {
          put(']');
          return true;
        } else {
          put('|');
          if (!argument(t, depth)) return false;
          put(']');
          return true;
        }
      }
    }
    put('(');
    for (std::size_t i = 0; i < t->arity; ++i) {
      if (i > 0) put(',');
      if (!argument(t->arg(i), depth)) return false;
    }
    put(')');
    return true;
  }

  // {V1/T1,...}: named variables on the left and, on the right, operands that need neither brackets
  // below "/" nor a space after it (named variables, natural numbers, atoms that are no operators
  // and begin with no symbol char, the compounds write_direct takes likewise) go straight too.
  bool pairs(std::span<const term> lefts, std::span<const term> rights) {
    if (!options_.namer || options_.ignore_ops) return false;
    const std::size_t mark = out_.size();
    put('{');
    for (std::size_t i = 0; i < lefts.size(); ++i) {
      if (i > 0) put(',');
      const std::string_view name = is_var(lefts[i]) ? options_.namer->name(lefts[i]) : std::string_view();
      if (name.empty()) return discard(mark);
      put(name);
      put('/');
      if (!operand(rights[i]) || written() > options_.max_length) return discard(mark);
    }
    put('}');
    if (written() <= options_.max_length) return finish();
    return discard(mark);
  }

  // What stands in the buffer appended to the text: true.
  bool finish() {
    out_.append(buffer_.data(), used_);
    used_ = 0;
    return true;
  }
  // The text back to `mark`, the buffer emptied: false.
  bool discard(std::size_t mark) {
    out_.resize(mark);
    used_ = 0;
    return false;
  }

 private:
  bool argument(term a, int depth) {
    if (written() > options_.max_length) return false;  // the general way elides it
    switch (a->kind) {
      case term_kind::variable: {
        const std::string_view name = options_.namer ? options_.namer->name(a) : std::string_view();
        if (name.empty()) return false;
        put(name);
        return true;
      }
      case term_kind::integer: {
        char digits[24];
        put(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, a->small).ptr));
        return true;
      }
      case term_kind::atom: {
        const std::string_view text = atom_text(name_of(a));
        if (text.empty()) return false;
        put(text);
        return true;
      }
      case term_kind::compound:
        if (!shape(a)) return false;
        if (is_list_cell(a)) put('[');
        else put(atom_text(name_of(a)));
        return rest(a, depth + 1);
      default: return false;
    }
  }
  static constexpr int max_direct_depth = 64;

  bool operand(term t) {
    switch (t->kind) {
      case term_kind::variable:
      case term_kind::integer: return (t->kind == term_kind::variable || t->small >= 0) && argument(t, 0);
      case term_kind::atom: {
        const atom a = name_of(t);
        return !is_operator(a) && starts_plainly(atom_text(a)) && argument(t, 0);
      }
      case term_kind::compound:
        if (!shape(t)) return false;
        if (is_list_cell(t)) {
          put('[');
        } else {
          const std::string_view name = atom_text(name_of(t));
          if (!starts_plainly(name)) return false;
          put(name);
        }
        return rest(t, 0);
      default: return false;
    }
  }
  // Not empty, and its first character fuses with no symbol char before it.
  static bool starts_plainly(std::string_view text) {
    return !text.empty() && !classify(first_code_point(text)).graphic;
  }

  std::string_view atom_text(atom a) const { return options_.quoted ? quoted_atom_text(a) : a.name(); }

  // Characters gather in a buffer of the writer's own and reach the text in runs: most pieces are a
  // byte or two, and the text's own appends cost far more than that.
  [[gnu::always_inline]] void put(char c) {
    if (used_ == buffer_.size()) spill();
    buffer_[used_++] = c;
  }
  [[gnu::always_inline]] void put(std::string_view text) {
    if (text.size() > buffer_.size() - used_) {
      spill();
      if (text.size() > buffer_.size()) return static_cast<void>(out_.append(text));
    }
    char* to = buffer_.data() + used_;
    if (text.size() <= 8) {
      // A name or a number: a call to copy it would cost more than the bytes.
      for (std::size_t i = 0; i < text.size(); ++i) to[i] = text[i];
    } else {
      std::memcpy(to, text.data(), text.size());
    }
    used_ += text.size();
  }
  void spill() {
    out_.append(buffer_.data(), used_);
    used_ = 0;
  }
  // Of this text so far, the buffer's part included.
  std::size_t written() const { return out_.size() + used_ - start_; }

  std::string& out_;
  std::size_t start_;  // where this text begins in out_
  const write_options& options_;
  std::array<char, 256> buffer_;
  std::size_t used_ = 0;
  bool gave_up_ = false;
};

class term_writer {
 public:
  term_writer(std::string& out, const write_options& o)
      : out_(out), start_(out.size()), options_(o), direct_(out, start_, o) {
    if (!o.namer && o.names && o.names->size() > 16)
      for (const auto& n : *o.names) by_var_.try_emplace(n.var, &n.name);
  }

  // `t` whole; with `direct_tried`, the direct way has already given up on it.
  void write(term t, bool direct_tried = false) {
    direct_failed_ = direct_tried;
    todo_.push_back(term_item(t, options_.priority, false));
    run();
  }

  // {L1/R1, ..., Lk/Rk}: the work the term itself would give, read from the two spans.
  void write_pairs(std::span<const term> lefts, std::span<const term> rights) {
    lefts_ = lefts;
    rights_ = rights;
    put("{", token_role::plain);
    later_token("}");
    work w = make_work(work_kind::pairs);
    w.priority = 1200;
    todo_.push_back(w);
    run();
  }

 private:
  static work make_work(work_kind kind) {
    work w;
    w.kind = kind;
    return w;
  }
  static work term_item(term t, int priority, bool argument) {
    work w = make_work(work_kind::term);
    w.t = t;
    w.priority = priority;
    w.argument = argument;
    return w;
  }
  // Work is pushed in reverse order of output.
  void later_token(std::string_view text, token_role role = token_role::plain) {
    work w = make_work(work_kind::token);
    w.text = text;
    w.role = role;
    todo_.push_back(w);
  }
  void later_term(term t, int priority, bool argument) { todo_.push_back(term_item(t, priority, argument)); }
  void run() {
    while (!todo_.empty() && !elided_) {
      work w = todo_.back();
      todo_.pop_back();
      switch (w.kind) {
        case work_kind::token: put(w.text, w.role); break;
        case work_kind::list_rest: list_rest(w.t); break;
        case work_kind::term: write_one(w.t, w.priority, w.argument); break;
        case work_kind::pairs: write_pairs_from(w.index, w.priority); break;
      }
    }
  }

  // The text passed its bound: it is cut between characters, and what is still open is closed.
  void elide() {
    out_.resize(start_ + character_start(std::string_view(out_).substr(start_), options_.max_length));
    out_.append(ellipsis);
    for (auto w = todo_.rbegin(); w != todo_.rend(); ++w) {
      if (w->kind == work_kind::list_rest) out_ += ']';
      if (w->kind == work_kind::token && (w->text == ")" || w->text == "]" || w->text == "}"))
        out_.append(w->text);
    }
    todo_.clear();
    elided_ = true;
  }

  void later_list_rest(term tail) {
    work w = make_work(work_kind::list_rest);
    w.t = tail;
    todo_.push_back(w);
  }

  // The choke point: a space goes in exactly where the two tokens would otherwise read differently.
  void put(std::string_view text, token_role role) {
    if (elided_) [[unlikely]]
      return;
    if (text.empty()) {  // the plain empty atom: only a promised space shows
      if (space_next_) out_ += ' ';
      space_next_ = false;
      return;
    }
    bool space =
        space_next_ || (out_.size() > start_ && role != token_role::functional_open && needs_space(text, role));
    if (space) out_ += ' ';
    out_.append(text);
    if (out_.size() - start_ > options_.max_length) [[unlikely]]
      return elide();
    // An infix operator set off from its left operand is set off from its right one too: "a is -1".
    space_next_ = space && role == token_role::infix_operator;
    prev_prefix_ = role == token_role::prefix_operator;
    prev_infix_ = role == token_role::infix_operator;
    prev_minus_ = prev_prefix_ && text == "-";
  }

  bool needs_space(std::string_view text, token_role role) const {
    // Most tokens are punctuation (",", "]", ")", "|"), which fuses with nothing: the text before
    // need not be looked at.
    if (const auto c = static_cast<unsigned char>(text[0]); c < 0x80 && role != token_role::bracket_open) {
      const char_classes first = classify(c);
      if (!first.alphanumeric && !first.graphic && c != '{' && c != '\'') return false;
    }
    char32_t last_char = last_code_point(out_);
    char_classes last = classify(last_char);
    char32_t first_char = first_code_point(text);
    // After an infix operator a bracket cannot be taken for functional notation: "(a,b)as(c)".
    if (role == token_role::bracket_open) return prev_prefix_ || (last.alphanumeric && !prev_infix_);
    if (prev_prefix_ && first_char == '{') return true;
    if (prev_minus_ && is_digit(first_char)) return true;  // "- 1" is -(1), "-1" a number
    char_classes first = classify(first_char);
    if (last.alphanumeric && first.alphanumeric) return true;
    if (last.graphic && first.graphic) return true;
    if (is_digit(last_char) && first_char == '\'') return true;  // 0'c would read as a character code
    return false;
  }

  // The atom as written; the text lives as long as the thread, so the work stack may hold it.
  std::string_view atom_text(atom a) const { return options_.quoted ? quoted_atom_text(a) : a.name(); }

  void write_one(term t, int priority, bool argument) {
    switch (t->kind) {
      case term_kind::variable: return write_variable(t);
      case term_kind::integer: {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, t->small);
        return put(std::string_view(buf, r.ptr - buf), token_role::plain);
      }
      case term_kind::big_integer: return put(t->big->get_str(), token_role::plain);
      case term_kind::floating: return put(format_float(t->real), token_role::plain);
      case term_kind::string:
        return put(options_.quoted ? quoted_text(*t->text, '"') : *t->text, token_role::plain);
      case term_kind::atom: return write_atom(name_of(t), priority, argument);
      case term_kind::compound:
        if (!direct_failed_ && write_direct(t)) return;
        return write_compound(t, priority);
    }
  }

  // Nearly every node text is a compound in functional notation over lists, atoms, small integers
  // and variables. There no token can fuse with the one before it (each follows "(", "[", "," or
  // "|"), so the text is appended straight, without the work stack; the first token goes through
  // `put` as always. Anything else (operators, braces, strings, numbers written otherwise, the
  // length bound, great depth) is left to the general way: false, with nothing written.
  bool write_direct(term t) {
    if (!direct_.shape(t)) return false;
    const std::size_t mark = out_.size();
    const bool flags[] = {space_next_, prev_prefix_, prev_infix_, prev_minus_};
    if (is_list_cell(t)) put("[", token_role::plain);
    else put(atom_text(name_of(t)), token_role::plain);
    if (elided_) return true;  // the general way would have stopped at the same token
    if (direct_.rest(t, 0) && direct_.finish() && out_.size() - start_ <= options_.max_length) {
      space_next_ = prev_prefix_ = prev_infix_ = prev_minus_ = false;  // as after "]" or ")"
      return true;
    }
    direct_.discard(mark);
    space_next_ = flags[0];
    prev_prefix_ = flags[1];
    prev_infix_ = flags[2];
    prev_minus_ = flags[3];
    direct_failed_ = true;  // once per text: a deep term is not tried again level by level
    return false;
  }

  void write_variable(term t) {
    const std::string* name = nullptr;
    if (options_.namer) {
      std::string_view given = options_.namer->name(t);
      if (!given.empty()) return put(given, token_role::plain);
    } else if (options_.names) {
      if (by_var_.empty()) {
        name = find_name(*options_.names, t);
      } else if (auto it = by_var_.find(t); it != by_var_.end()) {
        name = it->second;
      }
    }
    if (name) return put(*name, token_role::plain);
    put("_G" + std::to_string(t->serial), token_role::plain);
  }

  void write_atom(atom a, int priority, bool argument) {
    bool bracket = !argument && priority < 1200 && is_operator(a);
    if (!bracket) return put(atom_text(a), token_role::plain);
    put("(", token_role::bracket_open);
    put(atom_text(a), token_role::plain);
    put(")", token_role::plain);
  }

  static constexpr op_entry no_operators{};

  void write_compound(term t, int priority) {
    atom name = name_of(t);
    if (options_.numbervars && t->arity == 1 && name.name() == "$VAR") {
      term n = t->arg(0);
      if (n->kind == term_kind::integer && n->small >= 0) {
        std::string letter(1, static_cast<char>('A' + n->small % 26));
        if (n->small >= 26) letter += std::to_string(n->small / 26);
        return put(letter, token_role::plain);
      }
      // An atom that reads as a variable name stands for that name.
      std::string_view text = is_atom(n) ? name_of(n).name() : std::string_view();
      if (!text.empty() && (text[0] == '_' || (text[0] >= 'A' && text[0] <= 'Z')))
        return put(text, token_role::plain);
    }
    if (t->arity == 2 && name == atoms::dot) {
      put("[", token_role::plain);
      later_list_rest(t->arg(1));
      first_argument(t->arg(0));
      return;
    }
    if (t->arity == 1 && name == atoms::curly && !options_.ignore_ops) {
      put("{", token_role::plain);
      later_token("}");
      later_term(t->arg(0), 1200, false);
      return;
    }
    const op_entry& ops = options_.ignore_ops ? no_operators : operator_definitions(name);
    if (t->arity == 2 && ops.infix) return write_operator(name, t->arg(0), t->arg(1), ops.infix, priority, 2);
    if (t->arity == 1 && ops.prefix) return write_operator(name, t->arg(0), nullptr, ops.prefix, priority, 1);
    if (t->arity == 1 && ops.postfix) return write_operator(name, t->arg(0), nullptr, ops.postfix, priority, 0);
    put(atom_text(name), token_role::plain);
    put("(", token_role::functional_open);
    later_token(")");
    for (std::size_t i = t->arity; i-- > 1;) {
      later_term(t->arg(i), 999, true);
      later_token(",");
    }
    first_argument(t->arg(0));
  }

  // An argument or list element to be written next, before the work already due: an atomic one is
  // written at once (it makes no work of its own), which spares most of a tree's texts the stack.
  void first_argument(term a) {
    if (a->kind == term_kind::integer || a->kind == term_kind::atom) return write_one(a, 999, true);
    later_term(a, 999, true);
  }

  // An operator term above the priority allowed is bracketed; the closing bracket is made due.
  void open_operator(const op_def& op, int priority) {
    if (op.priority <= priority) return;
    put("(", token_role::bracket_open);
    later_token(")");
  }
  static std::string_view operator_text(atom name, std::string_view quoted) {
    return name == atoms::comma ? std::string_view(",") : name == atoms::bar ? std::string_view("|") : quoted;
  }
  // The operator term name(first) or name(first, second). shape: 2 infix, 1 prefix, 0 postfix.
  void write_operator(atom name, term first, term second, const op_def& op, int priority, int shape) {
    open_operator(op, priority);
    std::string_view op_text = operator_text(name, atom_text(name));
    if (shape == 1) {
      put(op_text, token_role::prefix_operator);
      later_term(first, op.right_max, false);
      return;
    }
    if (shape == 2) later_term(second, op.right_max, false);
    later_token(op_text, shape == 2 && name != atoms::comma ? token_role::infix_operator : token_role::plain);
    later_term(first, op.left_max, false);
  }

  // The pairs from `index` on, as the term (L/R, Rest) or, for the last pair, L/R would be written.
  void write_pairs_from(std::uint32_t index, int priority) {
    if (index + 1 < lefts_.size()) {
      const op_def& comma = operator_definitions(atoms::comma).infix;
      open_operator(comma, priority);
      work rest = make_work(work_kind::pairs);
      rest.index = index + 1;
      rest.priority = comma.right_max;
      todo_.push_back(rest);
      later_token(",");
      priority = comma.left_max;
    }
    write_operator(atoms::slash, lefts_[index], rights_[index], operator_definitions(atoms::slash).infix, priority,
                   2);
  }

  // After a list element: the separator and the next element, or the tail and the closing bracket.
  void list_rest(term tail) {
    if (is_list_cell(tail)) {
      put(",", token_role::plain);
      later_list_rest(tail->arg(1));
      first_argument(tail->arg(0));
      return;
    }
    if (is_nil(tail)) return put("]", token_role::plain);
    put("|", token_role::plain);
    later_token("]");
    later_term(tail, 999, true);
  }

 public:
  static std::string quoted_text(std::string_view text, char quote);

 private:
  std::string& out_;
  std::size_t start_;  // where this text begins in out_
  const write_options& options_;
  std::span<const term> lefts_, rights_;  // write_pairs
  // A tree's texts are millions of short writes: the stack is lent by the thread, not allocated.
  scratch_vector<work> stack_;
  std::vector<work>& todo_ = *stack_;
  std::unordered_map<term, const std::string*> by_var_;
  direct_writer direct_;
  bool prev_prefix_ = false;
  bool prev_minus_ = false;
  bool elided_ = false;  // the text reached its bound and was closed
  bool space_next_ = false;
  bool prev_infix_ = false;
  bool direct_failed_ = false;  // write_direct gave up once in this text
};

std::string term_writer::quoted_text(std::string_view text, char quote) {
  std::string out;
  out.reserve(text.size() + 2);
  out += quote;
  for (std::size_t i = 0; i < text.size();) {
    int len;
    char32_t c = decode_utf8(text, i, len);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\a': out += "\\a"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\v': out += "\\v"; break;
      case '\r': out += "\\r"; break;
      default:
        if (c == static_cast<char32_t>(quote)) {
          out += '\\';
          out += quote;
        } else if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
          char buf[16];
          auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(c), 16);
          out += "\\x";
          for (char* p = buf; p < r.ptr; ++p)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
          out += '\\';
        } else {
          out.append(text.substr(i, len));
        }
    }
    i += len;
  }
  out += quote;
  return out;
}

bool unquoted_letter_name(std::string_view name) {
  int len;
  if (!is_letter_start(decode_utf8(name, 0, len))) return false;
  for (std::size_t i = len; i < name.size(); i += len)
    if (!is_alphanumeric(decode_utf8(name, i, len))) return false;
  return true;
}

bool unquoted_graphic_name(std::string_view name) {
  if (name == "." || name.find("/*") != std::string_view::npos) return false;
  int len;
  for (std::size_t i = 0; i < name.size(); i += len)
    if (!is_graphic_char(decode_utf8(name, i, len))) return false;
  return true;
}

// Atoms are interned and every node's text writes the same few again and again, so each atom's quoted
// form is worked out once per thread. Names that need no quotes are the atom's own text.
std::string_view quoted_atom_text(atom a) {
  thread_local std::vector<std::string_view> by_id;
  thread_local std::deque<std::string> quoted;  // a deque: the views into it stay valid as it grows
  if (a.id() >= by_id.size()) by_id.resize(a.id() + 1);
  std::string_view& text = by_id[a.id()];
  if (text.data() == nullptr) {
    std::string q = quoted_atom(a.name());
    text = q == a.name() ? a.name() : std::string_view(quoted.emplace_back(std::move(q)));
  }
  return text;
}

}  // namespace

std::string quoted_atom(std::string_view name) {
  if (name.empty()) return "''";
  if (name == "[]" || name == "{}" || name == "!" || name == ";") return std::string(name);
  if (unquoted_letter_name(name) || unquoted_graphic_name(name)) return std::string(name);
  return term_writer::quoted_text(name, '\'');
}

std::string format_float(double value) {
  if (std::isnan(value)) return "1.5NaN";
  if (std::isinf(value)) return value > 0 ? "1.0Inf" : "-1.0Inf";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view sci(buf, r.ptr - buf);  // [-]d[.ddd]e[+-]dd, shortest round trip
  std::size_t e = sci.find('e');
  std::string digits;
  bool negative = sci[0] == '-';
  for (char c : sci.substr(0, e))
    if (is_digit(c)) digits += c;
  int exponent = std::stoi(std::string(sci.substr(e + 1)));
  std::string out = negative ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    out += digits[0];
    out += '.';
    out += digits.size() > 1 ? digits.substr(1) : "0";
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
    return out;
  }
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  std::size_t int_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= int_digits) {
    out += digits;
    out.append(int_digits - digits.size(), '0');
    out += ".0";
  } else {
    out += digits.substr(0, int_digits);
    out += '.';
    out += digits.substr(int_digits);
  }
  return out;
}

void write_term(std::string& out, term t, const write_options& options) {
  direct_writer direct(out, out.size(), options);
  if (direct.whole(t)) return;
  term_writer(out, options).write(t, direct.gave_up());
}

void write_pairs(std::string& out, std::span<const term> lefts, std::span<const term> rights,
                 const write_options& options) {
  if (direct_writer(out, out.size(), options).pairs(lefts, rights)) return;
  term_writer(out, options).write_pairs(lefts, rights);
}

std::string write_term(term t, const write_options& options) {
  // Written into a buffer kept by the thread, so the result is allocated once at its final size.
  thread_local std::string buffer;
  buffer.clear();
  write_term(buffer, t, options);
  return buffer;
}

}  // namespace prolog
