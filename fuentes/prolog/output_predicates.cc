/*
 * Builds the text of an output goal and returns it with an optional error, leaving the printing to
 * the caller. Kinds that write a term share the term writer and differ in the options they set.
 * The others make their text directly, except format, which passes its arguments and the current
 * column on.
 */
#include "prolog/output_predicates.h"

#include <unordered_map>

#include "prolog/arith.h"
#include "prolog/builtin_answers.h"
#include "prolog/term_structure.h"
#include "prolog/utf8.h"
#include "prolog/writer.h"

namespace prolog {

namespace {

// write_canonical's names: `_` for a variable met once, A, B, ... for the others in order.
class canonical_names : public variable_namer {
 public:
  // The walk uses its own stack, so deep terms do not exhaust the call stack. Arguments are pushed
  // last to first, so variables are met left to right.
  explicit canonical_names(term t) {
    std::unordered_map<term, int> count;
    std::vector<term> order;
    std::vector<term> stack{t};
    while (!stack.empty()) {
      term x = stack.back();
      stack.pop_back();
      if (is_var(x)) {
        if (count[x]++ == 0) order.push_back(x);
      } else if (is_compound(x)) {
        auto a = x->args();
        for (auto it = a.rbegin(); it != a.rend(); ++it) stack.push_back(*it);
      }
    }
    std::size_t k = 0;
    // Letters are used up only by repeated variables: in f(X,Y,X,Z,Z), X becomes A, Y becomes _
    // and Z becomes B.
    for (term v : order) names_[v] = count[v] == 1 ? "_" : letter_name(k++);
  }
  // The view points into names_, so it is valid only while this object lives.
  std::string_view name(term var) const override {
    auto it = names_.find(var);
    return it == names_.end() ? std::string_view("_") : std::string_view(it->second);
  }

 private:
  // Gives A to Z for 0 to 25, then adds a number: 26 is A1, 52 is A2.
  static std::string letter_name(std::size_t k) {
    std::string s(1, static_cast<char>('A' + k % 26));
    if (k >= 26) s += std::to_string(k / 26);
    return s;
  }
  std::unordered_map<term, std::string> names_;
};

}  // namespace

printed output_text(output_kind kind, term literal, std::size_t column, term_arena& arena, random_source& random) {
  // As in SWI-Prolog, all but write_canonical/1 write '$VAR'(N) terms as variable names.
  write_options options;
  options.numbervars = kind != output_kind::write_canonical;
  switch (kind) {
    case output_kind::nl: return {"\n", std::nullopt};
    case output_kind::write:
    case output_kind::writeln:
      options.quoted = false;
      return {write_term(literal->arg(0), options) + (kind == output_kind::writeln ? "\n" : ""), std::nullopt};
    case output_kind::print:
    case output_kind::writeq: return {write_term(literal->arg(0), options), std::nullopt};
    case output_kind::write_canonical: {
      // The options hold just a pointer to the namer, so it must outlive the write_term call.
      canonical_names names(literal->arg(0));
      options.ignore_ops = true;
      options.namer = &names;
      return {write_term(literal->arg(0), options), std::nullopt};
    }
    case output_kind::tab: {
      auto n = evaluate(literal->arg(0), arena, random);
      if (!n) return {"", n.error()};
      if (!is_integer(*n)) return {"", type_error("integer_expression", *n)};
      // An integer with no small value counts as one over the limit, so it ends in the memory
      // error below before any string is allocated.
      auto count = small_value(*n).value_or(longest_repeat + 1);
      if (count > longest_repeat) return {"", memory_error()};
      // A negative count gives no spaces; without the clamp, the cast would make it a huge size.
      return {std::string(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), ' '), std::nullopt};
    }
    case output_kind::put_char: {
      term c = literal->arg(0);
      if (is_var(c)) return {"", instantiation_error()};
      // Counts code points, not bytes, so a one-character atom that takes several UTF-8 bytes is
      // accepted.
      if (!is_atom(c) || code_point_count(name_of(c).name()) != 1) return {"", type_error("character", c)};
      return {std::string(name_of(c).name()), std::nullopt};
    }
    case output_kind::format: {
      // format/1 has no argument list, so it runs as format/2 with an empty one.
      term args = literal->arity == 2 ? literal->arg(1) : atom_term(atoms::nil);
      return format_text(literal->arg(0), args, column, arena, random);
    }
  }
  return {};
}

}  // namespace prolog
