#include "resolucion/library_solver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "prolog/order.h"
#include "prolog/writer.h"
#include "resolucion/builtins.h"
#include "resolucion/control.h"
#include "resolucion/library_primitives.h"
#include "resolucion/umg.h"

namespace resolucion {

using prolog::term;

namespace {

// A goal to run, how many choice points a `!` in it leaves, and the goals after it: shared by the
// choice points, so that none copies the rest of the goal list. A null goal cuts back to `cut_to`
// (the commit of an if-then-else).
struct goal_cell {
  term goal;
  std::size_t cut_to;
  const goal_cell* next;
};

// A choice point: the goals to go back to, the bindings to undo, and for a call the clauses not yet
// tried.
struct choice {
  const goal_cell* goals;
  std::size_t trail;
  term literal;  // nullptr: an alternative branch, `goals` ready to run
  std::span<const int> clauses;
  std::size_t next;
};

// Prolog's own way: variables bound in a store and undone on backtracking, so that a step costs the
// same however long the lists it walks; terms are written out in full only where a built-in reads them.
class solver {
 public:
  solver(term literal, const list_library& library, prolog::term_arena& arena, prolog::random_source& random)
      : literal_(literal), library_(library), arena_(arena), random_(random) {
    goals_ = push(literal, 0, nullptr);
  }

  library_answers run() {
    for (;;) {
      if (!goals_) {
        // A cyclic answer is no answer: the tree's own steps unify with the occurs check.
        if (term answer = resolve(literal_))
          if (auto unifier = umg(literal_, answer, arena_)) out_.solutions.push_back(std::move(*unifier));
        if (out_.solutions.size() >= prolog::most_solutions) {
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
      const goal_cell* f = goals_;
      goals_ = f->next;
      if (auto error = step(*f)) {
        out_.error = std::move(*error);
        return std::move(out_);
      }
      if (failed_) return std::move(out_);
      if (too_big_) {
        out_.cut_short = true;
        return std::move(out_);
      }
    }
  }

 private:
  const goal_cell* push(term goal, std::size_t cut_to, const goal_cell* next) {
    cells_.push_back({goal, cut_to, next});
    return &cells_.back();
  }

  term deref(term t) const {
    while (prolog::is_var(t)) {
      auto it = bound_.find(t);
      if (it == bound_.end()) break;
      t = it->second;
    }
    return t;
  }

  void bind(term var, term value) {
    bound_[var] = value;
    trail_.push_back(var);
  }

  void undo(std::size_t mark) {
    while (trail_.size() > mark) {
      bound_.erase(trail_.back());
      trail_.pop_back();
    }
  }

  // Unification on the store, without the occurs check, as Prolog runs it; walked with a work stack.
  // Cyclic terms it may make are bounded: past max_unify_pairs the search stops, cut short.
  bool unify(term a, term b) {
    static constexpr std::size_t max_unify_pairs = 1'000'000;
    std::vector<std::pair<term, term>> pending{{a, b}};
    for (std::size_t pairs = 0; !pending.empty(); ++pairs) {
      if (pairs > max_unify_pairs) {
        too_big_ = true;
        return false;
      }
      auto [x, y] = pending.back();
      pending.pop_back();
      x = deref(x);
      y = deref(y);
      if (x == y) continue;
      if (prolog::is_var(x)) {
        bind(x, y);
      } else if (prolog::is_var(y)) {
        bind(y, x);
      } else if (prolog::is_compound(x) && prolog::is_compound(y)) {
        if (x->name != y->name || x->arity != y->arity) return false;
        for (std::size_t i = 0; i < x->arity; ++i) pending.push_back({x->arg(i), y->arg(i)});
      } else if (prolog::is_compound(x) || prolog::is_compound(y) || !prolog::identical(x, y)) {
        return false;
      }
    }
    return true;
  }

  // `t` with every bound variable replaced by its value, throughout; parts that hold none are shared.
  // nullptr when a variable's value holds that variable (a cyclic term).
  term resolve(term t) {
    struct task {
      term t;
      bool build;
      std::size_t base;
      term var;  // the bound variable whose value this compound is; nullptr when none
    };
    std::vector<task> tasks{{t, false, 0, nullptr}};
    std::vector<term> values;
    std::unordered_map<term, bool> expanding;  // the variables whose values are being written out
    while (!tasks.empty()) {
      task k = tasks.back();
      tasks.pop_back();
      if (!k.build) {
        term var = prolog::is_var(k.t) && bound_.contains(k.t) ? k.t : nullptr;
        if (var && expanding[var]) return nullptr;
        term d = deref(k.t);
        if (!prolog::is_compound(d)) {
          values.push_back(d);
          continue;
        }
        if (var) expanding[var] = true;
        tasks.push_back({d, true, values.size(), var});
        for (std::size_t i = d->arity; i-- > 0;) tasks.push_back({d->arg(i), false, 0, nullptr});
        continue;
      }
      if (k.var) expanding[k.var] = false;
      std::span<const term> args(values.data() + k.base, k.t->arity);
      term built = std::equal(args.begin(), args.end(), k.t->args().begin())
                       ? k.t
                       : arena_.compound(prolog::name_of(k.t), args);
      values.resize(k.base);
      values.push_back(built);
    }
    return values.back();
  }

  void bind_all(const substitution& unifier) {
    for (const binding& b : unifier) bind(b.var, b.value);
  }

  // Runs one goal: its error, if it raised one; a failure goes back to the latest choice point.
  std::optional<prolog::prolog_error> step(const goal_cell& f) {
    static const term fail_goal = prolog::atom_term(prolog::atom::intern("fail"));
    static const term true_goal = prolog::atom_term(prolog::atom::intern("true"));
    if (!f.goal) {
      cut(f.cut_to);
      return std::nullopt;
    }
    term g = deref(f.goal);
    if (prolog::is_var(g)) return prolog::prolog_error{prolog::error_kind::instantiation, {}, {}};
    if (prolog::is_atom(g, prolog::atoms::cut)) {
      cut(f.cut_to);
      return std::nullopt;
    }
    const std::size_t here = choices_.size();
    const builtin kind = classify(g, true);
    switch (kind) {
      case builtin::succeed: return std::nullopt;
      case builtin::fail: return go_back();
      case builtin::conjunction:
        goals_ = push(g->arg(0), f.cut_to, push(g->arg(1), f.cut_to, goals_));
        return std::nullopt;
      case builtin::if_then:
        // A `!` in the condition is local to it; the commit drops what the condition left.
        goals_ = push(g->arg(0), here, push(nullptr, here, push(g->arg(1), f.cut_to, goals_)));
        return std::nullopt;
      case builtin::disjunction: {
        term left = deref(g->arg(0));
        alternative(push(g->arg(1), f.cut_to, goals_));
        if (prolog::is_compound(left, commit_atom(), 2))
          goals_ = push(left->arg(0), here + 1, push(nullptr, here, push(left->arg(1), f.cut_to, goals_)));
        else goals_ = push(left, f.cut_to, goals_);
        return std::nullopt;
      }
      case builtin::negation:
        // \+ G as (G -> fail ; true).
        alternative(push(true_goal, f.cut_to, goals_));
        goals_ = push(g->arg(0), here + 1, push(nullptr, here, push(fail_goal, f.cut_to, goals_)));
        return std::nullopt;
      case builtin::call: {
        std::vector<term> args(g->args().begin(), g->args().end());
        args[0] = deref(args[0]);
        auto goal = called_goal(arena_.compound(prolog::name_of(g), std::span<const term>(args)), arena_);
        if (!goal) return goal.error();
        goals_ = push(*goal, here, goals_);  // opaque to cut
        return std::nullopt;
      }
      case builtin::unify:
        if (!unify(g->arg(0), g->arg(1))) return go_back();
        return std::nullopt;
      case builtin::not_unify: {
        const std::size_t mark = trail_.size();
        const bool unified = unify(g->arg(0), g->arg(1));
        undo(mark);
        if (unified) return go_back();
        return std::nullopt;
      }
      case builtin::test:
      case builtin::is:
      case builtin::univ: {
        term resolved = resolve(g);
        if (!resolved) return go_back();
        auto outcome = run_builtin(kind, resolved, arena_, random_);
        if (!outcome) return outcome.error();
        if (!*outcome) return go_back();
        bind_all(**outcome);
        return std::nullopt;
      }
      case builtin::none: break;
      default:
        // Output, findall/3 and the soft-cut never occur in the library's one-step predicates.
        return go_back();
    }
    std::uint64_t key = functor_key(g);
    if (is_library_primitive(key)) {
      term resolved = resolve(g);
      if (!resolved) return go_back();
      auto outcome = run_library_primitive(resolved, arena_);
      if (!outcome) return outcome.error();
      if (!*outcome) return go_back();
      bind_all(**outcome);
      return std::nullopt;
    }
    if (!resolve_with(g, library_.clauses_of(key), 0)) return go_back();
    return std::nullopt;
  }

  std::optional<prolog::prolog_error> go_back() {
    if (!backtrack()) failed_ = true;
    return std::nullopt;
  }

  void cut(std::size_t to) { choices_.resize(std::min(choices_.size(), to)); }

  void alternative(const goal_cell* goals) { choices_.push_back({goals, trail_.size(), nullptr, {}, 0}); }

  // Resolves `literal` (already taken off the goals) with the first of `clauses` from `from` whose
  // head unifies; a choice point keeps the others. False when none does.
  bool resolve_with(term literal, std::span<const int> clauses, std::size_t from) {
    const std::size_t here = choices_.size();
    for (std::size_t i = from; i < clauses.size(); ++i) {
      const hbv& clause = library_.clauses()[static_cast<std::size_t>(clauses[i])];
      fresh_.clear();
      for (const auto& n : clause.nombres) fresh_.set(n.var, arena_.variable());
      const std::size_t mark = trail_.size();
      if (!unify(replace_vars(clause.cabeza, fresh_, arena_), literal)) {
        undo(mark);
        continue;
      }
      if (i + 1 < clauses.size()) choices_.push_back({goals_, mark, literal, clauses, i + 1});
      for (auto it = clause.cuerpo.rbegin(); it != clause.cuerpo.rend(); ++it)
        goals_ = push(replace_vars(*it, fresh_, arena_), here, goals_);
      return true;
    }
    return false;
  }

  // Goes back to the latest choice point; false when there is none left.
  bool backtrack() {
    while (!choices_.empty()) {
      choice c = choices_.back();
      choices_.pop_back();
      undo(c.trail);
      goals_ = c.goals;
      if (!c.literal || resolve_with(c.literal, c.clauses, c.next)) return true;
    }
    goals_ = nullptr;
    return false;
  }

  term literal_;
  const list_library& library_;
  prolog::term_arena& arena_;
  prolog::random_source& random_;
  std::deque<goal_cell> cells_;  // every goal cell of the search; they never move
  const goal_cell* goals_ = nullptr;
  std::unordered_map<term, term> bound_;
  std::vector<term> trail_;
  std::vector<choice> choices_;
  std::size_t inferences_ = 0;
  bool failed_ = false;   // no choice point was left when a branch failed: the search is over
  bool too_big_ = false;  // a unification grew past its bound
  library_answers out_;
  var_map fresh_;
};

}  // namespace

library_answers solve_in_library(term literal, const list_library& library, prolog::term_arena& arena,
                                 prolog::random_source& random) {
  return solver(literal, library, arena, random).run();
}

}  // namespace resolucion
