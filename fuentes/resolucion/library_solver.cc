#include "resolucion/library_solver.h"

#include <algorithm>

#include "prolog/writer.h"
#include "resolucion/builtins.h"
#include "resolucion/control.h"
#include "resolucion/library_primitives.h"
#include "resolucion/umg.h"

namespace resolucion {

using prolog::term;

namespace {

// A goal to run, and how many choice points a `!` in it leaves. A null goal cuts back to `cut_to`:
// the commit of an if-then-else.
struct frame {
  term goal;
  std::size_t cut_to;
};

// The goals still to run, the last one first.
using goal_stack = std::vector<frame>;

// A choice point: the state to go back to, and for a call the clauses not yet tried.
struct choice {
  goal_stack goals;
  term answer;
  term literal = nullptr;  // nullptr: an alternative branch, `goals` ready to run
  std::span<const int> clauses;
  std::size_t next = 0;
};

class solver {
 public:
  solver(term literal, const list_library& library, prolog::term_arena& arena, prolog::random_source& random)
      : literal_(literal), library_(library), arena_(arena), random_(random) {
    goals_.push_back({literal, 0});
    answer_ = literal;
  }

  library_answers run() {
    for (;;) {
      if (goals_.empty()) {
        if (auto unifier = umg(literal_, answer_, arena_)) out_.solutions.push_back(std::move(*unifier));
        if (out_.solutions.size() >= max_library_solutions) {
          out_.cut_short = !choices_.empty();
          return std::move(out_);
        }
        if (!backtrack()) return std::move(out_);
        continue;
      }
      if (++inferences_ > max_library_inferences) {
        out_.cut_short = true;
        return std::move(out_);
      }
      frame f = goals_.back();
      goals_.pop_back();
      if (auto error = step(f)) {
        out_.error = std::move(*error);
        return std::move(out_);
      }
      if (failed_) return std::move(out_);
    }
  }

 private:
  // Runs one goal: its error, if it raised one; a failure goes back to the latest choice point.
  std::optional<prolog::prolog_error> step(const frame& f) {
    static const term fail_goal = prolog::atom_term(prolog::atom::intern("fail"));
    if (!f.goal) {
      cut(f.cut_to);
      return std::nullopt;
    }
    term g = f.goal;
    if (prolog::is_var(g)) return prolog::prolog_error{prolog::error_kind::instantiation, {}, {}};
    if (prolog::is_atom(g, prolog::atoms::cut)) {
      cut(f.cut_to);
      return std::nullopt;
    }
    const std::size_t here = choices_.size();
    switch (classify(g, true)) {
      case builtin::succeed: return std::nullopt;
      case builtin::fail: return go_back();
      case builtin::conjunction:
        goals_.push_back({g->arg(1), f.cut_to});
        goals_.push_back({g->arg(0), f.cut_to});
        return std::nullopt;
      case builtin::if_then:
        // A `!` in the condition is local to it; the commit drops what the condition left.
        goals_.push_back({g->arg(1), f.cut_to});
        goals_.push_back({nullptr, here});
        goals_.push_back({g->arg(0), here});
        return std::nullopt;
      case builtin::disjunction: {
        term left = g->arg(0);
        alternative({g->arg(1), f.cut_to});
        if (prolog::is_compound(left, commit_atom(), 2)) {
          goals_.push_back({left->arg(1), f.cut_to});
          goals_.push_back({nullptr, here});
          goals_.push_back({left->arg(0), here + 1});
        } else {
          goals_.push_back({left, f.cut_to});
        }
        return std::nullopt;
      }
      case builtin::negation:
        // \+ G as (G -> fail ; true).
        alternative({prolog::atom_term(prolog::atom::intern("true")), f.cut_to});
        goals_.push_back({fail_goal, f.cut_to});
        goals_.push_back({nullptr, here});
        goals_.push_back({g->arg(0), here + 1});
        return std::nullopt;
      case builtin::call: {
        auto goal = called_goal(g, arena_);
        if (!goal) return goal.error();
        goals_.push_back({*goal, here});  // opaque to cut
        return std::nullopt;
      }
      case builtin::test:
      case builtin::is:
      case builtin::univ:
      case builtin::unify:
      case builtin::not_unify: {
        builtin kind = classify(g, true);
        auto outcome = run_builtin(kind, g, arena_, random_);
        if (!outcome) return outcome.error();
        if (!*outcome) return go_back();
        apply(**outcome);
        return std::nullopt;
      }
      case builtin::none: break;
      default:
        // Output, findall/3 and the cut marker never occur in the library's one-step predicates.
        return go_back();
    }
    std::uint64_t key = functor_key(g);
    if (is_library_primitive(key)) {
      auto outcome = run_library_primitive(g, arena_);
      if (!outcome) return outcome.error();
      if (!*outcome) return go_back();
      apply(**outcome);
      return std::nullopt;
    }
    if (!resolve(g, library_.clauses_of(key), 0)) return go_back();
    return std::nullopt;
  }

  std::optional<prolog::prolog_error> go_back() {
    if (!backtrack()) failed_ = true;
    return std::nullopt;
  }

  void cut(std::size_t to) { choices_.resize(std::min(choices_.size(), to)); }

  void alternative(frame first) {
    choice c{goals_, answer_, nullptr, {}, 0};
    c.goals.push_back(first);
    choices_.push_back(std::move(c));
  }

  void apply(const substitution& unifier) {
    if (unifier.empty()) return;
    applier a(unifier);
    for (frame& f : goals_)
      if (f.goal) f.goal = a(f.goal, arena_);
    answer_ = a(answer_, arena_);
  }

  // Resolves `literal` (already taken off the goals) with the first of `clauses` from `from` whose
  // head unifies; a choice point keeps the others. False when none does.
  bool resolve(term literal, std::span<const int> clauses, std::size_t from) {
    const std::size_t here = choices_.size();
    for (std::size_t i = from; i < clauses.size(); ++i) {
      const hbv& clause = library_.clauses()[static_cast<std::size_t>(clauses[i])];
      fresh_.clear();
      for (const auto& n : clause.nombres) fresh_.set(n.var, arena_.variable());
      auto unifier = umg(replace_vars(clause.cabeza, fresh_, arena_), literal, arena_);
      if (!unifier) continue;
      if (i + 1 < clauses.size()) choices_.push_back({goals_, answer_, literal, clauses, i + 1});
      apply(*unifier);
      applier a(*unifier);
      for (auto it = clause.cuerpo.rbegin(); it != clause.cuerpo.rend(); ++it)
        goals_.push_back({a(replace_vars(*it, fresh_, arena_), arena_), here});
      return true;
    }
    return false;
  }

  // Goes back to the latest choice point; false when there is none left.
  bool backtrack() {
    while (!choices_.empty()) {
      choice c = std::move(choices_.back());
      choices_.pop_back();
      goals_ = std::move(c.goals);
      answer_ = c.answer;
      if (!c.literal || resolve(c.literal, c.clauses, c.next)) return true;
    }
    goals_.clear();
    return false;
  }

  term literal_;
  const list_library& library_;
  prolog::term_arena& arena_;
  prolog::random_source& random_;
  goal_stack goals_;
  term answer_;
  std::vector<choice> choices_;
  std::size_t inferences_ = 0;
  bool failed_ = false;  // no choice point was left when a branch failed: the search is over
  library_answers out_;
  var_map fresh_;
};

}  // namespace

library_answers solve_in_library(term literal, const list_library& library, prolog::term_arena& arena,
                                 prolog::random_source& random) {
  return solver(literal, library, arena, random).run();
}

}  // namespace resolucion
