// The parser: operator precedence over the token stream, driven by an explicit stack of frames so that
// nesting depth never reaches the C++ stack. Each frame waits for one sub-term; finishing a sub-term
// delivers it to the frame below.
#include "prolog/reader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "prolog/lexer.h"
#include "prolog/operators.h"
#include "prolog/utf8.h"

namespace prolog {
namespace {

enum class frame_kind : std::uint8_t {
  clause,     // the whole clause: waits for its term, then the full stop
  expr,       // an operator expression: collects a left term and applies infix and postfix operators
  prefix_op,  // waits for the operand of a prefix operator
  infix_op,   // waits for the right operand of an infix operator
  arguments,  // functional notation: waits for the next argument
  list,       // waits for the next list element
  list_tail,  // waits for the tail after '|'
  paren,      // waits for a bracketed term
  curly,      // waits for the term inside braces
};

struct frame {
  frame_kind kind;
  bool comma_is_operator = true;  // expr: ',' may join terms here
  bool bar_is_operator = true;    // expr: '|' may join terms here
  int max = 1200;                 // expr: highest priority allowed
  term left = nullptr;            // infix_op: the left operand
  atom op;                        // prefix_op, infix_op, arguments: the name
  int op_priority = 0;            // prefix_op, infix_op
  std::size_t base = 0;           // arguments, list: first collected item in `items`
};

frame frame_of(frame_kind kind) {
  frame f;
  f.kind = kind;
  return f;
}

// Tokens after which a prefix operator stands for its own atom.
bool ends_operand(token_kind k) {
  switch (k) {
    case token_kind::end:
    case token_kind::end_of_file:
    case token_kind::close:
    case token_kind::close_list:
    case token_kind::close_curly:
    case token_kind::comma:
    case token_kind::bar: return true;
    default: return false;
  }
}

class parser {
 public:
  parser(std::string_view text, term_arena& a, bool final_stop_optional)
      : lex_(text, final_stop_optional), arena_(a) {}

  read_outcome next();

  // The line where the last clause read began.
  int clause_line() const { return clause_line_; }

 private:
  struct failure {
    std::string_view id;
    int line;
    std::size_t offset;
  };

  void advance() {
    if (has_ahead_) {
      std::swap(cur_, ahead_);
      has_ahead_ = false;
    } else {
      lex_.next(cur_);
    }
  }
  const token& peek() {
    if (!has_ahead_) {
      lex_.next(ahead_);
      has_ahead_ = true;
    }
    return ahead_;
  }

  bool start_term(int max, bool comma_op, bool bar_op);
  bool primary();
  bool deliver(term t, int priority);
  bool fail(std::string_view id, const token& at) {
    // The end of the text is told where the last token ended, on the line it is reported on.
    error_ = {id, at.line, at.kind == token_kind::end_of_file ? lex_.last_end() : at.offset};
    return false;
  }
  bool fail_after_term(const token& t);
  term variable_named(std::string_view name);
  atom intern(std::string_view name);
  term code_list(std::string_view text);
  void reset_clause();

  lexer lex_;
  term_arena& arena_;
  token cur_;
  token ahead_;
  bool has_ahead_ = false;
  std::vector<frame> stack_;
  std::vector<term> items_;
  variable_names names_;
  std::unordered_map<std::string, term> by_name_;
  std::string saved_text_;
  failure error_{};
  bool done_ = false;
  term result_ = nullptr;
  int clause_line_ = 1;
};

// Recently met names, kept per thread across readers: most name tokens repeat a name seen shortly
// before, and the process-wide atom table is shared and locked. Atoms are never freed, so entries
// stay valid.
struct cached_atom {
  std::string name = "[]";
  atom value;
};
constexpr std::size_t atom_cache_size = 1024;
thread_local std::array<cached_atom, atom_cache_size> atom_cache;

atom parser::intern(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  cached_atom& slot = atom_cache[h & (atom_cache_size - 1)];
  if (slot.name != name) {
    slot.name.assign(name);
    slot.value = atom::intern(name);
  }
  return slot.value;
}

void parser::reset_clause() {
  stack_.clear();
  items_.clear();
  names_.clear();
  by_name_.clear();
  done_ = false;
  result_ = nullptr;
}

term parser::variable_named(std::string_view name) {
  if (name == "_") return arena_.variable();
  auto [it, fresh] = by_name_.try_emplace(std::string(name), nullptr);
  if (fresh) {
    it->second = arena_.variable();
    names_.push_back({std::string(name), it->second});
  }
  return it->second;
}

term parser::code_list(std::string_view text) {
  std::vector<term> codes;
  for (std::size_t i = 0; i < text.size();) {
    int len;
    codes.push_back(arena_.integer(static_cast<std::int64_t>(decode_utf8(text, i, len))));
    i += len;
  }
  return arena_.list(codes);
}

read_outcome parser::next() {
  reset_clause();
  read_outcome out;
  advance();
  clause_line_ = cur_.line;
  out.start = cur_.offset;
  if (cur_.kind == token_kind::end_of_file) {
    out.status = read_status::end_of_file;
    return out;
  }
  stack_.push_back(frame_of(frame_kind::clause));
  bool ok = start_term(1200, true, true);
  while (ok && !done_) ok = primary();
  if (ok) {
    out.status = read_status::term;
    out.value = result_;
    out.names = std::move(names_);
    out.end = std::min(cur_.offset + 1, lex_.text_size());  // cur_ is the full stop
    return out;
  }
  out.status = read_status::error;
  out.error = {std::string(error_.id), error_.line, error_.offset};
  // Resume after the clause's full stop, unless the error was found at it or at the end of the text.
  // A clause that the text ends inside is reported as such, whatever was found before.
  const token& last = has_ahead_ ? ahead_ : cur_;
  has_ahead_ = false;
  bool lexical = cur_.kind == token_kind::error;
  bool ended = last.kind == token_kind::end;
  if (last.kind != token_kind::end && last.kind != token_kind::end_of_file) ended = lex_.skip_to_end();
  if (!ended && !lexical) out.error = {"end_of_file", lex_.last_line(), lex_.last_end()};
  return out;
}

// Pushes an expression frame; the current token must start its first operand.
bool parser::start_term(int max, bool comma_op, bool bar_op) {
  frame f = frame_of(frame_kind::expr);
  f.max = max;
  f.comma_is_operator = comma_op;
  f.bar_is_operator = bar_op;
  stack_.push_back(f);
  return true;
}

// Reads one primary term at the current token, or pushes the frame that will collect it.
bool parser::primary() {
  const frame& top = stack_.back();
  int max = top.max;
  bool comma_op = top.comma_is_operator, bar_op = top.bar_is_operator;
  switch (cur_.kind) {
    case token_kind::integer: {
      term t = arena_.integer(cur_.small);
      return deliver(t, 0);
    }
    case token_kind::big_integer: return deliver(arena_.integer(cur_.big), 0);
    case token_kind::floating: return deliver(arena_.floating(cur_.real), 0);
    case token_kind::string: return deliver(arena_.string(cur_.text), 0);
    case token_kind::back_quoted: return deliver(code_list(cur_.text), 0);
    case token_kind::variable: return deliver(variable_named(cur_.text), 0);
    case token_kind::open:
    case token_kind::open_ct:
      stack_.push_back(frame_of(frame_kind::paren));
      advance();
      return start_term(1200, true, true);
    case token_kind::open_list:
      if (peek().kind == token_kind::close_list) {
        advance();
        saved_text_ = "[]";
        break;  // the atom '[]', possibly in functional notation
      }
      stack_.push_back(frame_of(frame_kind::list));
      stack_.back().base = items_.size();
      advance();
      return start_term(1200, false, false);
    case token_kind::open_curly:
      if (peek().kind == token_kind::close_curly) {
        advance();
        saved_text_ = "{}";
        break;
      }
      stack_.push_back(frame_of(frame_kind::curly));
      advance();
      return start_term(1200, true, true);
    case token_kind::name: saved_text_.assign(cur_.text); break;
    case token_kind::error: return fail(cur_.text, cur_);
    case token_kind::end_of_file: return fail("end_of_file", cur_);
    case token_kind::end: {
      frame_kind below = stack_.size() >= 2 ? stack_[stack_.size() - 2].kind : frame_kind::clause;
      bool after_op = below == frame_kind::prefix_op || below == frame_kind::infix_op;
      return fail(after_op ? "operator_balance" : "end_of_clause", cur_);
    }
    case token_kind::comma: return fail("quoted_punctuation", cur_);
    default: return fail("cannot_start_term", cur_);
  }
  // A name (or [] / {}): functional notation, negative number, prefix operator or plain atom.
  bool quoted = cur_.kind == token_kind::name && cur_.quoted;
  atom name = intern(saved_text_);
  const token& next = peek();
  if (next.kind == token_kind::open_ct) {
    advance();  // onto '('
    frame f = frame_of(frame_kind::arguments);
    f.op = name;
    f.base = items_.size();
    stack_.push_back(f);
    advance();
    return start_term(1200, false, true);
  }
  if (!quoted && name == atoms::minus && !next.layout_before &&
      (next.kind == token_kind::integer || next.kind == token_kind::big_integer ||
       next.kind == token_kind::floating)) {
    advance();
    if (cur_.kind == token_kind::integer && cur_.small != INT64_MIN)
      return deliver(arena_.integer(-cur_.small), 0);
    if (cur_.kind == token_kind::floating) return deliver(arena_.floating(-cur_.real), 0);
    mpz_class v = cur_.kind == token_kind::integer ? mpz_class(static_cast<long>(cur_.small)) : cur_.big;
    return deliver(arena_.integer(mpz_class(-v)), 0);
  }
  const op_def& prefix = operator_definitions(name).prefix;
  if (prefix && !ends_operand(next.kind)) {
    // Followed by an infix operator, the prefix operator is an atom when that operator binds less
    // tightly than its operand may ("- = x" is (-)=x), and applies to it as an atom otherwise
    // ("\+ mod" is \+(mod)). "- - a", "- (=)" and "- =(a)" apply.
    bool is_atom_operand = false;
    if (next.kind == token_kind::name && !lex_.open_follows()) {
      const op_entry& e = operator_definitions(intern(next.text));
      int binding = std::max(e.infix.priority, e.postfix.priority);
      is_atom_operand = !e.prefix && binding > prefix.right_max;
    }
    if (!is_atom_operand) {
      if (prefix.priority > max) return fail("operator_clash", cur_);
      frame f = frame_of(frame_kind::prefix_op);
      f.op = name;
      f.op_priority = prefix.priority;
      stack_.push_back(f);
      advance();
      return start_term(prefix.right_max, comma_op, bar_op);
    }
  }
  return deliver(atom_term(name), 0);
}

// Hands a finished term to the frames below until one of them needs a new term (true), the clause
// is complete (true, `done_`) or a syntax error is found (false). `cur_` is the term's last token.
bool parser::deliver(term t, int priority) {
  bool at_next = false;  // whether `cur_` already is the token after the term
  while (true) {
    frame& f = stack_.back();
    switch (f.kind) {
      case frame_kind::expr: {
        if (!at_next) advance();
        atom name;
        bool candidate = false;
        if (cur_.kind == token_kind::name) {
          name = intern(cur_.text);
          candidate = true;
        } else if (cur_.kind == token_kind::comma && f.comma_is_operator) {
          name = atoms::comma;
          candidate = true;
        } else if (cur_.kind == token_kind::bar && f.bar_is_operator) {
          name = atoms::bar;
          candidate = true;
        }
        if (candidate) {
          const op_entry& e = operator_definitions(name);
          if (e.infix && e.infix.priority <= f.max && priority <= e.infix.left_max) {
            frame op = frame_of(frame_kind::infix_op);
            op.op = name;
            op.op_priority = e.infix.priority;
            op.left = t;
            bool comma_op = f.comma_is_operator, bar_op = f.bar_is_operator;
            stack_.push_back(op);
            advance();
            return start_term(e.infix.right_max, comma_op, bar_op);
          }
          if (e.postfix && e.postfix.priority <= f.max && priority <= e.postfix.left_max) {
            t = arena_.compound(name, {t});
            priority = e.postfix.priority;
            at_next = false;
            continue;
          }
        }
        stack_.pop_back();
        at_next = true;
        continue;
      }
      case frame_kind::prefix_op:
        t = arena_.compound(f.op, {t});
        priority = f.op_priority;
        stack_.pop_back();
        continue;
      case frame_kind::infix_op:
        t = arena_.compound(f.op, {f.left, t});
        priority = f.op_priority;
        stack_.pop_back();
        continue;
      case frame_kind::arguments:
        items_.push_back(t);
        if (cur_.kind == token_kind::comma) {
          advance();
          return start_term(1200, false, true);
        }
        if (cur_.kind != token_kind::close) return fail_after_term(cur_);
        t = arena_.compound(f.op, std::span<const term>(items_.data() + f.base, items_.size() - f.base));
        items_.resize(f.base);
        break;
      case frame_kind::list:
        items_.push_back(t);
        if (cur_.kind == token_kind::comma) {
          advance();
          return start_term(1200, false, false);
        }
        if (cur_.kind == token_kind::bar) {
          f.kind = frame_kind::list_tail;
          advance();
          return start_term(1200, false, false);
        }
        if (cur_.kind != token_kind::close_list) return fail_after_term(cur_);
        t = arena_.list(std::span<const term>(items_.data() + f.base, items_.size() - f.base));
        items_.resize(f.base);
        break;
      case frame_kind::list_tail:
        if (cur_.kind == token_kind::comma || cur_.kind == token_kind::bar) return fail("list_rest", cur_);
        if (cur_.kind != token_kind::close_list) return fail_after_term(cur_);
        t = arena_.list(std::span<const term>(items_.data() + f.base, items_.size() - f.base), t);
        items_.resize(f.base);
        break;
      case frame_kind::paren:
        if (cur_.kind != token_kind::close) return fail_after_term(cur_);
        break;
      case frame_kind::curly:
        if (cur_.kind != token_kind::close_curly) return fail_after_term(cur_);
        t = arena_.compound(atoms::curly, {t});
        break;
      case frame_kind::clause:
        if (cur_.kind != token_kind::end) return fail_after_term(cur_);
        result_ = t;
        done_ = true;
        return true;
    }
    // A bracketed form is complete: it is a primary term whose last token is `cur_`.
    stack_.pop_back();
    priority = 0;
    at_next = false;
  }
}

// The error for a token that cannot follow a complete term.
bool parser::fail_after_term(const token& t) {
  switch (t.kind) {
    case token_kind::end_of_file: return fail("end_of_file", t);
    case token_kind::error: return fail(t.text, t);
    case token_kind::close:
    case token_kind::close_list:
    case token_kind::close_curly: return fail("cannot_start_term", t);
    case token_kind::name: {
      const op_entry& e = operator_definitions(intern(t.text));
      return fail(e.infix || e.postfix ? "operator_clash" : "operator_expected", t);
    }
    case token_kind::comma:
    case token_kind::bar: return fail("operator_clash", t);
    default: return fail("operator_expected", t);
  }
}

}  // namespace

struct term_reader::impl {
  impl(std::string_view text, term_arena& arena) : p(text, arena, false) {}
  parser p;
};

term_reader::term_reader(std::string_view utf8_text, term_arena& arena)
    : impl_(std::make_unique<impl>(utf8_text, arena)) {}
term_reader::~term_reader() = default;
read_outcome term_reader::next() { return impl_->p.next(); }

read_outcome read_single_term(std::string_view utf8_text, term_arena& arena) {
  parser p(utf8_text, arena, true);
  read_outcome out = p.next();
  if (out.status != read_status::term) return out;
  read_outcome rest = p.next();
  if (rest.status == read_status::end_of_file) return out;
  read_outcome bad;
  bad.status = read_status::error;
  bad.error = rest.status == read_status::error
                  ? rest.error
                  : syntax_error{"end_of_clause_expected", p.clause_line(), rest.start};
  return bad;
}

}  // namespace prolog
