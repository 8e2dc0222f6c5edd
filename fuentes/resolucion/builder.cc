#include "resolucion/builder.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "prolog/order.h"
#include "prolog/reader.h"
#include "prolog/scratch_vector.h"
#include "prolog/type_tests.h"
#include "resolucion/builtins.h"
#include "resolucion/control.h"
#include "resolucion/known_procedures.h"
#include "resolucion/library_solver.h"
#include "resolucion/list_library.h"
#include "resolucion/loops.h"
#include "resolucion/node_texts.h"
#include "resolucion/umg.h"
#include "resolucion/var_set.h"

namespace resolucion {

using prolog::term;

namespace {

// True when the first arguments of a literal and a head already clash, so that they cannot unify.
bool first_arguments_clash(term literal, term head) {
  if (!prolog::is_compound(literal) || !prolog::is_compound(head)) return false;
  term a = literal->arg(0);
  term h = head->arg(0);
  if (prolog::is_var(a) || prolog::is_var(h)) return false;
  if (prolog::is_compound(a) != prolog::is_compound(h)) return true;
  if (prolog::is_compound(a)) return a->name != h->name || a->arity != h->arity;
  return !prolog::identical(a, h);
}

// The first variable of `t`, depth first and left to right; nullptr when it is ground.
term first_variable(term t) {
  term found = nullptr;
  for_each_var(t, [&found](term v) {
    if (!found) found = v;
  });
  return found;
}

// The variable to name in an instantiation error of `literal`: the first one of the arguments that
// had to have a value (the expression of is/2, the list of =../2, anything else in full).
term unbound_culprit(builtin kind, term literal) {
  if (kind == builtin::is || kind == builtin::univ) return first_variable(literal->arg(1));
  return first_variable(literal);
}

// A program clause ready to be copied: its variables, the positions of its body's cuts and its names
// at every level met so far.
struct clause_info {
  const hbv* clause = nullptr;
  bool from_library = false;                           // numbered apart: its steps carry -numero
  bool used = false;                                   // a library clause that resolved a literal of the tree
  std::vector<term> vars;                              // one per name, in name order
  std::uint64_t first_serial = 0;                      // vars' serials run from this one ...
  std::size_t serials = 0;                             // ... over this many; 0 when too sparse
  std::vector<std::uint32_t> cuts;                     // positions of `!` in the body
  std::vector<std::vector<prolog::atom>> level_names;  // by level; empty until needed
};

// One clause whose head unified with the selected literal; body and fresh live while the step's
// children are made, the unifier as long as the child that shares it.
struct clause_match {
  clause_info* info = nullptr;
  std::span<const term> body;   // the copy's body with the unifier applied
  std::span<const term> fresh;  // the copy's variables, parallel to the clause's names
  std::span<const binding> unifier;
};

// The clauses steps resolve with, indexed by name and arity; shared by the main tree and its
// subsidiary trees. The program's come first; then the library's for the predicates the program does
// not define, when they are drawn as clauses (every one with `clausulas`, else those that call goals).
struct program_index {
  program_index(const programa& program, const list_library& library, modo_biblioteca mode)
      : known(program, &library) {
    infos.reserve(program.size() + library.clauses().size());
    for (const auto& clause : program) {
      add(clause, false);
      // A head that is a variable unifies with any literal: such clauses are tried for every one.
      int index = static_cast<int>(infos.size()) - 1;
      if (prolog::is_var(clause.cabeza)) any_literal.push_back(index);
      else by_functor[functor_key(clause.cabeza)].push_back(index);
    }
    for (const auto& clause : library.clauses()) {
      std::uint64_t key = functor_key(clause.cabeza);
      if (mode != modo_biblioteca::clausulas && !library.calls_goals(key)) continue;
      auto bucket = by_functor.find(key);
      if (bucket != by_functor.end() && !infos[static_cast<std::size_t>(bucket->second.front())].from_library)
        continue;
      add(clause, true);
      by_functor[key].push_back(static_cast<int>(infos.size()) - 1);
    }
  }

  void add(const hbv& clause, bool from_library) {
    clause_info info;
    info.clause = &clause;
    info.from_library = from_library;
    if (clause.tiene_corte) info.cuts = cut_positions(clause.cuerpo);
    for (const auto& n : clause.nombres) info.vars.push_back(n.var);
    if (!info.vars.empty()) {
      const auto [low, high] = std::minmax_element(info.vars.begin(), info.vars.end(),
                                                   [](term a, term b) { return a->serial < b->serial; });
      const std::size_t range = (*high)->serial - (*low)->serial + 1;
      // The reader makes a clause's variables one after another: their serials leave no gap to speak of.
      if (range <= 4 * info.vars.size() + 16) {
        info.first_serial = (*low)->serial;
        info.serials = range;
      }
    }
    infos.push_back(std::move(info));
  }

  // The library's clauses of every predicate one of whose clauses a step used, in library order.
  std::vector<const hbv*> library_used() const {
    std::unordered_map<std::uint64_t, bool> used;
    for (const auto& info : infos)
      if (info.from_library) used[functor_key(info.clause->cabeza)] |= info.used;
    std::vector<const hbv*> clauses;
    for (const auto& info : infos)
      if (info.from_library && used[functor_key(info.clause->cabeza)]) clauses.push_back(info.clause);
    return clauses;
  }

  std::vector<clause_info> infos;
  std::unordered_map<std::uint64_t, std::vector<int>> by_functor;
  std::vector<int> any_literal;  // clauses whose head is a variable
  known_procedures known;        // asked only about calls that no clause head can match
};
using bucket_ref = std::unordered_map<std::uint64_t, std::vector<int>>::const_iterator;

// What a subsidiary tree decided: its success leaves in tree order, whether it is complete (no
// depth-limit, loop or error leaf), and its first error leaf.
struct tree_outcome {
  std::vector<int> successes;
  std::vector<term> answers;  // with a template, its value at each success, in the same order
  bool complete = true;
  int error = 0;       // the index from 1 in the build's errors of its first error; 0 for none
  int error_node = 0;  // the leaf that raised it
  int self = 0;        // the tree's root
  // The error came before any success: a \+ of this tree raises it, where a success first makes it fail.
  bool error_first() const { return error && (successes.empty() || error_node < successes.front()); }
};

// The literals a control construct puts in place of the selected one, with the cuts among them and
// the nodes those cuts return to.
struct inserted_goals {
  std::vector<term> literals;
  std::vector<cut_barrier> cuts;

  // The goal's conjuncts; a cut they hold returns to `owner`.
  void add(term goal, int owner) {
    for (term literal : goal_literals(goal)) {
      if (holds_transparent_cut(literal)) cuts.push_back({static_cast<std::uint32_t>(literals.size()), owner});
      literals.push_back(literal);
    }
  }
  // The commit of an if-then-else chosen at node `owner` (with `soft`, of a soft-cut).
  void commit(int owner, bool soft = false) {
    cuts.push_back({static_cast<std::uint32_t>(literals.size()), owner});
    literals.push_back(prolog::atom_term(soft ? soft_commit_atom() : commit_atom()));
  }
};

// A node made by a step and not yet numbered, with its terms.
struct pending_node : sld_node {
  node_terms* terms = nullptr;
};

class builder {
 public:
  // The builder of the main tree, or of a subsidiary tree hanging from the branch `path`, whose
  // nodes' terms are `path_terms`. With `keep_terms`, every node's terms outlive its expansion
  // (findall/3 reads its success leaves' answers once its tree is built). With `stop_at_error`, its
  // first error ends the tree.
  builder(const build_request& request, sld_build& build, program_index& index, std::vector<int> path,
          std::vector<node_terms*> path_terms, bool keep_terms = false, bool stop_at_error = false)
      : request_(request),
        build_(build),
        index_(index),
        loops_(build.goal_vars, request.deteccion_ciclos, build.arena),
        texts_(build.texts, build.goal_vars, !request.literal_oracles, build.goal.anonymous, &build.guard),
        path_(std::move(path)),
        path_terms_(std::move(path_terms)),
        pruned_(levels(request)),
        // Only the current branch's terms are read again unless loops are sought among every earlier
        // node, or the reference algorithms walk them all.
        release_terms_(!keep_terms && !request.deteccion_ciclos && !request.literal_oracles),
        every_node_terms_(request.deteccion_ciclos || request.literal_oracles),
        stop_at_error_(stop_at_error || request.after_error == tras_error::parar) {
    path_.resize(levels(request), 0);
    path_terms_.resize(levels(request), nullptr);
  }

  void run() {
    pending_node root;
    root.terms = build_.pool.make<node_terms>();
    root.terms->goals = build_.pool.copy(std::span<const term>(build_.goal.literales));
    std::vector<node_name> names;
    for (const auto& n : build_.goal.nombres) names.push_back({prolog::atom::intern(n.name), n.var});
    root.terms->names = build_.pool.copy(std::span<const node_name>(names));
    root.terms->rc = build_.pool.copy(std::span<const term>(build_.goal_vars));
    // A `!` written in the goal cuts back to the root, as at Prolog's top level.
    barriers_.clear();
    for (std::uint32_t p : cut_positions(build_.goal.literales)) barriers_.push_back({p, 1});
    root.terms->cortes = build_.pool.copy(std::span<const cut_barrier>(barriers_));
    process(root, 1);
  }

  static std::size_t levels(const build_request& request) {
    return static_cast<std::size_t>(std::max(request.nivel, 0)) + 2;
  }

  std::size_t bytes_in_use() const {
    return build_.arena.bytes_used() + build_.pool.bytes_used() + build_.step_pool.bytes_used() +
           build_.step_scratch.bytes_used() + build_.nodes.bytes_used() + build_.texts.bytes_used();
  }

  // The builder's main tree has its own members; subsidiary trees are built by another builder.
 private:
  const node_store& nodes() const { return build_.nodes; }

  // The terms of a node of the current branch.
  node_terms& terms_of(const sld_node& node) const { return *path_terms_[static_cast<std::size_t>(node.level)]; }

  tree_terms terms_for_loops() const { return {path_terms_, by_number_, first_number_}; }

  std::optional<loop_found> loop_visit(int n, bool test) {
    if (build_.guard.stopped()) return std::nullopt;  // nothing is expanded any more
    if (!request_.literal_oracles) return loops_.visit(nodes(), terms_for_loops(), n, path_, test);
    std::optional<loop_found> found;
    if (test)
      found = loop_test_literal(nodes(), terms_for_loops(), visited_, n, path_, build_.goal_vars,
                                request_.deteccion_ciclos, build_.arena);
    visited_.push_back(n);
    return found;
  }

  void end(int n, end_mark mark, int marca = 0, loop_kind kind = loop_kind::ninguno) {
    sld_node& node = build_.nodes[n - 1];
    // A depth-limit leaf with an empty goal is a success reached at the limit.
    if (mark == end_mark::exito || (mark == end_mark::tope && terms_of(node).goals.empty())) {
      outcome_.successes.push_back(n);
      if (answer_at_) outcome_.answers.push_back(terms_of(node).rc[*answer_at_]);
    }
    if (mark == end_mark::tope || mark == end_mark::ciclo || mark == end_mark::error) outcome_.complete = false;
    node.fin = mark;
    node.marca_nodo = marca;
    node.clase = kind;
    node.seleccionado = 1;
  }

  // An error raised by the step at position p ends the branch there; the node keeps p selected.
  [[gnu::cold]] void error_leaf(int n, int p, prolog::prolog_error error, term culprit, std::string hint = {}) {
    std::string_view culprit_text;
    if (error.kind == prolog::error_kind::instantiation && culprit)
      culprit_text = texts_.write(culprit, terms_of(build_.nodes[n - 1]).names);
    build_.errors.push_back({std::move(error), culprit_text, std::move(hint)});
    if (!build_.first_error) build_.first_error = n;
    error_end(n, p, static_cast<int>(build_.errors.size()));
  }

  // Node n ends with the error errors[k - 1], raised here or in its subsidiary tree; unless the
  // request goes on past errors, nothing after it is built.
  void error_end(int n, int p, int k) {
    end(n, end_mark::error, k);
    build_.nodes[n - 1].seleccionado = p;
    if (!outcome_.error) {
      outcome_.error = k;
      outcome_.error_node = n;
    }
    if (stop_at_error_) stopped_ = true;
  }

  // An error of a subsidiary tree that Prolog never raises (caught, or after a success of a \+):
  // the run goes on, so the error met first is looked for after it.
  void forgive(const tree_outcome& sub) {
    if (sub.error && build_.first_error == sub.error_node) build_.first_error = 0;
  }

  // The text of `t` with node n's names, as error terms show their culprits.
  std::string written(term t, int n) { return std::string(texts_.write(t, terms_of(build_.nodes[n - 1]).names)); }

  // A goal that call/1, \+, findall/3 or catch/3 is to run: an error when it cannot be called.
  bool callable_goal(int n, int p, term goal) {
    if (prolog::is_var(goal)) {
      error_leaf(n, p, {prolog::error_kind::instantiation, "", ""}, goal);
      return false;
    }
    if (prolog::is_callable(goal)) return true;
    error_leaf(n, p, {prolog::error_kind::type, "callable", written(goal, n)}, nullptr);
    return false;
  }

  // The selected literal matches no clause head: a type error if it cannot be called, an error for
  // the assert/retract family, and for a predicate nobody defines an existence error or a failure.
  // True when the node has ended.
  [[gnu::cold]] bool undefined_call(int n, int p, term selected) {
    if (!prolog::is_callable(selected)) {
      error_leaf(n, p, {prolog::error_kind::type, "callable", written(selected, n)}, nullptr);
      return true;
    }
    if (modifies_program(selected)) {
      error_leaf(n, p, {prolog::error_kind::self_modifying, "", indicator_of(selected)}, nullptr);
      return true;
    }
    if (index_.known.defined(selected) || request_.unknown_procedures == desconocido::fallo) return false;
    error_leaf(n, p, {prolog::error_kind::existence, "procedure", indicator_of(selected)}, nullptr,
               index_.known.suggestion(selected));
    return true;
  }

  // Numbers the node and processes it. Its terms are not read again once its subtree is built, but
  // for the loop test with detection on; those its expansion made have been given back, unless the
  // tree keeps them.
  void process(const pending_node& pending, int child_level) {
    settle(pending, child_level);
    if (!every_node_terms_) return;
    // Kept for the loop test of later nodes, which reads goals and answer only: the rest was the
    // step's and goes back with it.
    pending.terms->unifier = {};
    pending.terms->names = {};
    pending.terms->cortes = {};
  }

  // Numbers the node and decides it: a leaf, or expanded; gives its number.
  int settle(const pending_node& pending, int child_level) {
    int n = static_cast<int>(build_.nodes.size()) + 1;
    build_.guard.admit(static_cast<std::size_t>(n), bytes_in_use(), build_.texts.bytes_used());
    build_.nodes.push_back(pending);
    path_[pending.level] = n;
    path_terms_[pending.level] = pending.terms;
    if (every_node_terms_) {
      if (!first_number_) first_number_ = n;
      by_number_.resize(static_cast<std::size_t>(n - first_number_) + 1, nullptr);
      by_number_.back() = pending.terms;
    }
    const bool has_parent = pending.parent != 0;
    texts_.make(build_.nodes[n - 1], *pending.terms, has_parent ? &build_.nodes[pending.parent - 1] : nullptr,
                has_parent ? path_terms_[pending.level - 1] : nullptr);

    // Pruned first: a node that a cut removed is never shown as anything else, not even as a
    // depth-limit leaf that would read as a success when its goal is empty.
    if (pending.level > 0) {
      if (int owner = pruned_.owner(pending.level - 1)) {
        loop_visit(n, false);
        end(n, end_mark::corte, owner);
        return n;
      }
    }
    if (pending.forzado != end_mark::hijos) {
      loop_visit(n, false);
      if (pending.forzado == end_mark::error) {
        sld_node& rest = build_.nodes[n - 1];
        leaf_error& error = build_.errors[static_cast<std::size_t>(pending.marca_nodo) - 1];
        term culprit = first_variable(terms_of(rest).goals[static_cast<std::size_t>(pending.seleccionado) - 1]);
        if (error.error.kind == prolog::error_kind::instantiation && culprit)
          error.culprit = texts_.write(culprit, terms_of(rest).names);
        if (!build_.first_error) build_.first_error = n;
        error_end(n, pending.seleccionado, pending.marca_nodo);
      } else {
        end(n, pending.forzado, pending.marca_nodo);
        build_.nodes[n - 1].seleccionado = pending.seleccionado;
      }
      return n;
    }
    if (child_level > request_.nivel) {
      loop_visit(n, false);
      end(n, end_mark::tope);
      return n;
    }
    if (pending.terms->goals.empty()) {
      loop_visit(n, false);
      end(n, end_mark::exito);
      return n;
    }
    if (build_.guard.stopped()) {
      end(n, end_mark::tope);
    } else if (pending.fin == end_mark::error) {
      // Made to raise an error its parent's step left pending (catch_children): it is its whole step.
      loop_visit(n, false);
      if (!build_.first_error) build_.first_error = n;
      error_end(n, pending.seleccionado, pending.marca_nodo);
    } else if (auto loop = loop_visit(n, true)) {
      end(n, end_mark::ciclo, loop->node, loop->kind);
    } else {
      expand(n, child_level);
    }
    return n;
  }

  int select_position(std::size_t length) {
    switch (request_.regla_seleccion) {
      case seleccion::izquierda: return 1;
      case seleccion::derecha: return static_cast<int>(length);
      case seleccion::indeterminada: break;
    }
    return static_cast<int>(request_.random.below(length)) + 1;
  }

  void expand(int n, int child_level) {
    // What the expansion makes, its children's terms and those of their subtrees, is given back
    // when it is done.
    struct give_back {
      sld_build& build;
      bool all;
      prolog::block_arena::mark step = build.step_pool.here();
      prolog::term_arena::mark terms = build.arena.here();
      prolog::block_arena::mark spans = build.pool.here();
      ~give_back() {
        build.step_pool.release(step);
        if (!all) return;
        build.arena.release(terms);
        build.pool.release(spans);
      }
    } give_back_at_end{build_, release_terms_};
    const sld_node& node = build_.nodes[n - 1];  // stays in place: nodes never move
    pruned_.clear(node.level);
    int p = select_position(terms_of(node).goals.size());
    build_.nodes[n - 1].seleccionado = p;
    term selected = terms_of(node).goals[p - 1];
    if (prolog::is_var(selected)) return error_leaf(n, p, {prolog::error_kind::instantiation, "", ""}, selected);

    prolog::scratch_vector<pending_node> children_scratch;  // every node is expanded: lent, not allocated
    std::vector<pending_node>& children = *children_scratch;
    builtin kind = classify(selected, request_.negacion);
    if ((kind == builtin::predicate || kind == builtin::library_output) &&
        index_.by_functor.contains(functor_key(selected)))
      kind = builtin::none;
    switch (kind) {
      case builtin::test:
      case builtin::is:
      case builtin::univ:
      case builtin::unify:
      case builtin::not_unify: {
        auto outcome = run_builtin(kind, selected, build_.arena, request_.random);
        if (!outcome) return error_leaf(n, p, outcome.error(), unbound_culprit(kind, selected));
        if (*outcome) children.push_back(builtin_child(n, node, p, **outcome, child_level));
        break;
      }
      case builtin::call: {
        if (!callable_goal(n, p, selected->arg(0))) return;
        // call/N adds its arguments to the goal's; the goal is callable, so the call is too.
        children.push_back(call_child(n, node, p, *called_goal(selected, build_.arena), child_level));
        break;
      }
      case builtin::throw_ball: {
        term ball = selected->arg(0);
        if (prolog::is_var(ball)) return error_leaf(n, p, {prolog::error_kind::instantiation, "", ""}, ball);
        return error_leaf(n, p, {prolog::error_kind::thrown, "", written(ball, n)}, nullptr);
      }
      case builtin::catcher:
        if (!callable_goal(n, p, selected->arg(0))) return;
        if (!catch_children(n, node, p, selected, child_level, children)) return;
        break;
      case builtin::output:
      case builtin::library_output: {
        prolog::printed text = output(n, selected);
        if (text.error) return error_leaf(n, p, *text.error, unbound_culprit(kind, selected));
        children.push_back(builtin_child(n, node, p, {}, child_level));
        break;
      }
      case builtin::predicate: {
        auto solved = run_predicate(selected, build_.arena);
        if (!solved) return error_leaf(n, p, solved.error(), unbound_culprit(kind, selected));
        for (const auto& unifier : solved->unifiers) {
          children.push_back(builtin_child(n, node, p, unifier, child_level));
          children.back().paso_numero = static_cast<int>(selected->arity);
        }
        // The solutions left out stand as one depth-limit leaf that still holds the call.
        if (solved->more)
          children.push_back(simple_child(n, node, terms_of(node).goals, step_kind::prim, 0, child_level));
        for (std::size_t i = 0; i < children.size() && !stopped_; ++i) {
          bool rest = solved->more && i + 1 == children.size();
          process(children[i], rest ? std::numeric_limits<int>::max() : child_level + 1);
        }
        return;
      }
      case builtin::cut: children.push_back(cut_child(n, node, p, child_level)); break;
      case builtin::succeed: children.push_back(builtin_child(n, node, p, {}, child_level)); break;
      case builtin::fail: break;
      case builtin::conjunction:
      case builtin::disjunction:
      case builtin::if_then:
      case builtin::soft_if_then: control_children(n, node, p, selected, kind, child_level, children); break;
      case builtin::soft_commit: children.push_back(soft_commit_child(n, node, p, child_level)); break;
      case builtin::negation:
      case builtin::findall: {
        term goal = selected->arg(kind == builtin::negation ? 0 : 1);
        if (!callable_goal(n, p, goal)) return;
        term tmpl = kind == builtin::findall ? selected->arg(0) : nullptr;
        tree_outcome sub = subsidiary(n, node, selected, goal, tmpl, child_level, false);
        term found = tmpl && sub.complete ? solutions(sub) : nullptr;
        // The subsidiary tree's error is the caller's, unless a \+ met a success first: then it
        // fails there, whatever else its tree holds.
        if (kind == builtin::findall ? sub.error != 0 : sub.error_first()) return error_end(n, p, sub.error);
        if (kind == builtin::negation && !sub.successes.empty()) {
          forgive(sub);
          break;
        }
        if (!sub.complete) {
          end(n, end_mark::tope);
          build_.nodes[n - 1].seleccionado = p;
          return;
        }
        if (kind == builtin::negation) {
          children.push_back(builtin_child(n, node, p, {}, child_level));
        } else if (auto unifier = umg(selected->arg(2), found, build_.arena)) {
          children.push_back(builtin_child(n, node, p, *unifier, child_level));
        }
        break;
      }
      case builtin::none: {
        auto bucket = index_.by_functor.find(functor_key(selected));
        if (bucket == index_.by_functor.end() && build_.library.defines(selected)) {
          library_answers answers = solve_in_library(selected, build_.library, build_.arena, request_.random);
          if (answers.error && answers.solutions.empty())
            return error_leaf(n, p, std::move(*answers.error), first_variable(selected));
          library_children(n, node, p, answers, child_level, children);
          break;
        }
        if (bucket == index_.by_functor.end() && index_.any_literal.empty() && undefined_call(n, p, selected))
          return;
        clause_children(n, node, p, selected, bucket, child_level, children);
        break;
      }
    }
    for (const auto& child : children) {
      if (stopped_) break;
      process(child, child_level + 1);
    }
  }

  // One child per solution of a one-step library call, then, when its search was cut short or ended
  // in an error, one that stands for the rest: the call unresolved, as a depth-limit or error leaf.
  void library_children(int n, const sld_node& node, int p, library_answers& answers, int level,
                        std::vector<pending_node>& children) {
    // The arcs name the predicate (by its arity, beside the call), as a clause step's name its clause.
    const term selected = terms_of(node).goals[static_cast<std::size_t>(p) - 1];
    for (const substitution& solution : answers.solutions) {
      children.push_back(builtin_child(n, node, p, solution, level));
      children.back().paso_numero = static_cast<int>(selected->arity);
      name_new_variables(children.back(), node, solution, level);
    }
    if (!answers.cut_short && !answers.error) return;
    pending_node rest = simple_child(n, node, terms_of(node).goals, step_kind::prim, 0, level);
    rest.terms->cortes = terms_of(node).cortes;
    rest.seleccionado = p;
    rest.forzado = end_mark::tope;
    if (answers.error) {
      build_.errors.push_back({std::move(*answers.error), {}, {}});
      rest.forzado = end_mark::error;
      rest.marca_nodo = static_cast<int>(build_.errors.size());
    }
    children.push_back(rest);
  }

  // The variables a one-step solution brings get generated names of the child's level (_A2, _B2...),
  // as the anonymous variables of a clause copy made there would.
  void name_new_variables(pending_node& child, const sld_node& node, const substitution& solution, int level) {
    kept_.assign(terms_of(node).names.begin(), terms_of(node).names.end());
    int counter = 0;
    for (const binding& b : solution)
      for_each_var(b.value, [&](term v) {
        for (const node_name& known : kept_)
          if (known.var == v) return;
        kept_.push_back({prolog::atom::intern(nombre_de_nivel(incrementar_contador(counter), level)), v});
      });
    if (kept_.size() > terms_of(node).names.size())
      child.terms->names = build_.step_pool.copy(std::span<const node_name>(kept_));
  }

  // The goals other than position p, with `apply` (when given) applied, appended to `out`.
  void append_rest(std::vector<term>& out, std::span<const term> goals, int p, const applier* apply,
                   std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, goals.size());
    for (std::size_t i = from; i < to; ++i) {
      if (static_cast<int>(i) == p - 1) continue;
      out.push_back(apply ? (*apply)(goals[i], build_.arena) : goals[i]);
    }
  }

  // The node's answer terms with `apply` applied; the node's own span when none of them changes.
  std::span<const term> applied_rc(const sld_node& node, const applier& apply) {
    if (apply.identity()) return terms_of(node).rc;
    rc_.clear();
    bool changed = false;
    for (term t : terms_of(node).rc) {
      rc_.push_back(apply(t, build_.arena));
      changed = changed || rc_.back() != t;
    }
    return changed ? build_.pool.copy(std::span<const term>(rc_)) : terms_of(node).rc;
  }

  // The child's cut barriers: the node's, moved past `inserted` literals put at `at` of the rest,
  // whose own cuts are `inserted_cuts`.
  std::span<const cut_barrier> moved_barriers(const sld_node& node, int p, std::size_t at, std::size_t inserted,
                                              std::span<const cut_barrier> inserted_cuts) {
    if (terms_of(node).cortes.empty() && inserted_cuts.empty()) return {};
    barriers_.clear();
    child_barriers(terms_of(node).cortes, static_cast<std::size_t>(p - 1), at, inserted, inserted_cuts, barriers_);
    return build_.step_pool.copy(std::span<const cut_barrier>(barriers_));
  }

  pending_node simple_child(int n, const sld_node& node, std::span<const term> goals, step_kind kind,
                            int kind_number, int level) {
    pending_node child;
    child.terms = build_.pool.make<node_terms>();
    child.terms->goals = build_.pool.copy(goals);
    child.terms->names = terms_of(node).names;
    child.terms->rc = terms_of(node).rc;
    child.parent = n;
    child.level = level;
    child.paso = kind;
    child.paso_numero = kind_number;
    return child;
  }

  pending_node builtin_child(int n, const sld_node& node, int p, const substitution& unifier, int level) {
    applier apply(unifier);
    std::vector<term> goals;
    append_rest(goals, terms_of(node).goals, p, &apply);
    pending_node child = simple_child(n, node, goals, step_kind::prim, 0, level);
    child.terms->unifier = build_.step_pool.copy(std::span<const binding>(unifier));
    child.terms->rc = applied_rc(node, apply);
    child.terms->cortes = moved_barriers(node, p, 0, 0, {});
    return child;
  }

  // call(G): G's literals in front of the rest. call is opaque to cut: the cuts of G return to the
  // node of the call step only.
  pending_node call_child(int n, const sld_node& node, int p, term goal, int level) {
    inserted_goals call;
    call.add(goal, n);
    return inserted_child(n, node, p, call, 0, level);
  }

  // A child whose goals are the node's with `inserted` put at position `at` of the rest.
  pending_node inserted_child(int n, const sld_node& node, int p, const inserted_goals& inserted, std::size_t at,
                              int level) {
    // `at` counts positions in the rest; append_rest counts them in the node's goals.
    std::size_t split = at < static_cast<std::size_t>(p - 1) ? at : at + 1;
    std::vector<term> goals;
    append_rest(goals, terms_of(node).goals, p, nullptr, 0, split);
    goals.insert(goals.end(), inserted.literals.begin(), inserted.literals.end());
    append_rest(goals, terms_of(node).goals, p, nullptr, split);
    pending_node child = simple_child(n, node, goals, step_kind::prim, 0, level);
    child.terms->cortes = moved_barriers(node, p, at, inserted.literals.size(), inserted.cuts);
    return child;
  }

  // Conjunction, disjunction and if-then-else: their parts in place of the literal. They let a `!`
  // through to the clause they belong to, except in the condition of an if-then-else, where it is
  // local, like the commit that follows the condition.
  void control_children(int n, const sld_node& node, int p, term selected, builtin kind, int level,
                        std::vector<pending_node>& children) {
    int outer = barrier_of(terms_of(node).cortes, static_cast<std::size_t>(p - 1), n);
    auto add = [&](const inserted_goals& parts) {
      children.push_back(inserted_child(n, node, p, parts, static_cast<std::size_t>(p - 1), level));
    };
    auto if_then = [&](term condition, term then) {
      inserted_goals first;
      first.add(condition, n);
      first.commit(n);
      first.add(then, outer);
      add(first);
    };
    // C *-> T: T for every solution of C, whose cuts stay local; with an else, E only when C has none.
    auto soft_if_then = [&](term condition, term then, bool has_else) {
      inserted_goals first;
      first.add(condition, n);
      if (has_else) first.commit(n, true);
      first.add(then, outer);
      add(first);
    };
    term left = selected->arg(0);
    if (kind == builtin::conjunction) {
      inserted_goals parts;
      parts.add(selected, outer);
      return add(parts);
    }
    if (kind == builtin::if_then) return if_then(left, selected->arg(1));
    if (kind == builtin::soft_if_then) return soft_if_then(left, selected->arg(1), false);
    // A disjunction: its branches in the order written, whatever the search rule.
    inserted_goals otherwise;
    otherwise.add(selected->arg(1), outer);
    if (prolog::is_compound(left, commit_atom(), 2)) {
      if_then(left->arg(0), left->arg(1));
    } else if (prolog::is_compound(left, soft_commit_atom(), 2)) {
      soft_if_then(left->arg(0), left->arg(1), true);
    } else {
      inserted_goals either;
      either.add(left, outer);
      add(either);
    }
    add(otherwise);
  }

  // Builds the subsidiary tree of `goal` hanging from node n (\+, findall/3, catch/3): the same
  // settings, its nodes numbered on from the main tree's as they are made, its cuts local. With `tmpl`,
  // every node carries the template's value after the answer's, for the caller to collect; those
  // terms live until node n's expansion ends. With `stop_at_error` (catch/3 abandons its goal there),
  // the tree's first error ends it whatever the request says.
  tree_outcome subsidiary(int n, const sld_node& node, term selected, term goal, term tmpl, int level,
                          bool stop_at_error) {
    builder sub(request_, build_, index_, path_, path_terms_, !release_terms_ || tmpl != nullptr, stop_at_error);
    if (tmpl) sub.answer_at_ = terms_of(node).rc.size();
    std::vector<term> goals = goal_literals(goal);
    pending_node root = simple_child(n, node, goals, step_kind::prim, 0, level);
    root.subsidiaria = true;
    root.con_variables = !tmpl && !prolog::is_ground(selected);  // a \+ that may flounder
    if (tmpl) {
      std::vector<term> rc(terms_of(node).rc.begin(), terms_of(node).rc.end());
      rc.push_back(tmpl);
      root.terms->rc = build_.pool.copy(std::span<const term>(rc));
    }
    int self = static_cast<int>(build_.nodes.size()) + 1;
    barriers_.clear();
    for (std::uint32_t c : cut_positions(goals)) barriers_.push_back({c, self});
    root.terms->cortes = build_.step_pool.copy(std::span<const cut_barrier>(barriers_));
    sub.process(root, level + 1);
    tree_outcome outcome = std::move(sub.outcome_);
    outcome.self = self;
    return outcome;
  }

  // catch(G, C, R): G's tree, stopped at its first error; one child per success of G, with G's
  // bindings, each going on with the rest. When G raised an error or threw a ball, Prolog meets it
  // only once backtracking comes back into G: then R's branch if the ball unifies with C, else a leaf
  // that raises it. With no success before an uncaught error, the catch itself raises it: false then,
  // the node has ended.
  bool catch_children(int n, const sld_node& node, int p, term selected, int level,
                      std::vector<pending_node>& children) {
    term goal = selected->arg(0);
    tree_outcome sub = subsidiary(n, node, selected, goal, goal, level, true);
    std::optional<substitution> recovery;
    if (sub.error) {
      const prolog::prolog_error& raised = build_.errors[static_cast<std::size_t>(sub.error) - 1].error;
      // A program that changes itself is no error of Prolog's: nothing catches it.
      if (raised.kind != prolog::error_kind::self_modifying) {
        auto ball = prolog::read_single_term(raised.ball(), build_.arena);
        if (ball.status == prolog::read_status::term) recovery = umg(selected->arg(1), ball.value, build_.arena);
      }
      if (!recovery && sub.successes.empty()) {
        error_end(n, p, sub.error);
        return false;
      }
      // The continuations of G's successes come first: an error of theirs is the one met first.
      forgive(sub);
    }
    for (term value : sub.answers) {
      if (auto unifier = umg(goal, value, build_.arena))
        children.push_back(builtin_child(n, node, p, *unifier, level));
    }
    if (recovery) {
      children.push_back(recovery_child(n, node, p, selected->arg(2), *recovery, level));
    } else if (sub.error) {
      pending_node raises = simple_child(n, node, terms_of(node).goals, step_kind::prim, 0, level);
      raises.fin = end_mark::error;
      raises.marca_nodo = sub.error;
      raises.seleccionado = p;
      children.push_back(raises);
    }
    return true;
  }

  // The recovery goal of a catch/3 in place of the literal, with the catcher's bindings applied to
  // it and the rest. Like call/1, it is opaque to cut.
  pending_node recovery_child(int n, const sld_node& node, int p, term recovery, const substitution& unifier,
                              int level) {
    applier apply(unifier);
    inserted_goals call;
    call.add(apply(recovery, build_.arena), n);
    const auto at = static_cast<std::size_t>(p - 1);
    std::vector<term> goals;
    append_rest(goals, terms_of(node).goals, p, &apply, 0, at);
    goals.insert(goals.end(), call.literals.begin(), call.literals.end());
    append_rest(goals, terms_of(node).goals, p, &apply, at + 1);
    pending_node child = simple_child(n, node, goals, step_kind::prim, 0, level);
    child.terms->unifier = build_.step_pool.copy(std::span<const binding>(unifier));
    child.terms->rc = applied_rc(node, apply);
    child.terms->cortes = moved_barriers(node, p, at, call.literals.size(), call.cuts);
    return child;
  }

  // The list findall/3 makes: the template's value at each success leaf, copied with fresh variables.
  // Its tree's terms are given back with this node's expansion.
  term solutions(const tree_outcome& sub) {
    term list = prolog::atom_term(prolog::atoms::nil);
    var_map fresh;
    for (auto it = sub.answers.rbegin(); it != sub.answers.rend(); ++it) {
      term value = *it;
      fresh.clear();
      for_each_var(value, [&](term v) {
        if (!fresh.find(v)) fresh.set(v, build_.arena.variable());
      });
      list = build_.arena.compound(prolog::atoms::dot, {replace_vars(value, fresh, build_.arena), list});
    }
    return list;
  }

  // The cut step: every alternative still waiting between the cut's barrier and this node is pruned.
  pending_node cut_child(int n, const sld_node& node, int p, int level) {
    int barrier = barrier_of(terms_of(node).cortes, static_cast<std::size_t>(p - 1), n);
    pruned_.cut(build_.nodes[barrier - 1].level, node.level - 1, barrier);
    std::vector<term> goals;
    append_rest(goals, terms_of(node).goals, p, nullptr);
    pending_node child = simple_child(n, node, goals, step_kind::ac, barrier, level);
    child.terms->cortes = moved_barriers(node, p, 0, 0, {});
    return child;
  }

  // The marker of a soft-cut whose condition succeeded: only the else branch, the other child of the
  // construct's node, is pruned; the condition's other solutions stay.
  pending_node soft_commit_child(int n, const sld_node& node, int p, int level) {
    int barrier = barrier_of(terms_of(node).cortes, static_cast<std::size_t>(p - 1), n);
    int at = build_.nodes[barrier - 1].level;
    pruned_.cut(at, at, barrier);
    std::vector<term> goals;
    append_rest(goals, terms_of(node).goals, p, nullptr);
    pending_node child = simple_child(n, node, goals, step_kind::ac, barrier, level);
    child.terms->cortes = moved_barriers(node, p, 0, 0, {});
    return child;
  }

  // What an output literal prints is kept with the build, never written anywhere: the program shows
  // it beside the tree, the batch command prints it once.
  prolog::printed output(int n, term literal) {
    prolog::printed text = run_output(literal, build_.salida_column, build_.arena, request_.random);
    if (!text.error || !text.text.empty()) {
      build_.salida_column = prolog::column_after(text.text, build_.salida_column);
      build_.guard.hold(text.text.size());
      build_.salida.push_back({n, text.text});
    }
    return text;
  }

  const std::vector<prolog::atom>& names_at(clause_info& info, int level) {
    if (info.level_names.size() <= static_cast<std::size_t>(level)) info.level_names.resize(level + 1);
    auto& names = info.level_names[level];
    if (names.empty() && !info.clause->nombres.empty())
      for (const auto& n : info.clause->nombres)
        names.push_back(prolog::atom::intern(nombre_de_nivel(n.name, level)));
    return names;
  }

  // The indices of the clauses whose heads may unify with the selected literal, in program order:
  // those of its name and arity (`bucket`), and those whose head is a variable.
  std::span<const int> candidates(bucket_ref bucket) {
    if (bucket == index_.by_functor.end()) return index_.any_literal;
    if (index_.any_literal.empty()) return bucket->second;
    merged_.clear();
    std::merge(bucket->second.begin(), bucket->second.end(), index_.any_literal.begin(), index_.any_literal.end(),
               std::back_inserter(merged_));
    return merged_;
  }

  // A copy that lives until the step's children are made.
  std::span<const term> for_the_step(const std::vector<term>& terms) {
    if (terms.empty()) return {};
    auto* out = static_cast<term*>(build_.step_scratch.allocate(terms.size() * sizeof(term), alignof(term)));
    std::copy(terms.begin(), terms.end(), out);
    return {out, terms.size()};
  }

  // The matching clauses, each copied afresh, in program order.
  // Into `matches` (empty).
  void matching_clauses(term selected, bucket_ref bucket, int level, std::vector<clause_match>& matches) {
    if (request_.literal_oracles) {
      // The whole program copied, every head tried with the literal first, then unified head first;
      // the library's clauses, which follow the program's in the index, likewise.
      programa copy = renombrar_programa(level, build_.program, build_.arena);
      for (std::size_t i = build_.program.size(); i < index_.infos.size(); ++i)
        copy.push_back(renombrar_hbv(level, *index_.infos[i].clause, build_.arena));
      for (std::size_t i = 0; i < copy.size(); ++i) {
        if (!umg_literal(selected, copy[i].cabeza, build_.arena)) continue;
        const substitution unifier = *umg_literal(copy[i].cabeza, selected, build_.arena);
        applier apply(unifier);
        body_.clear();
        for (term literal : copy[i].cuerpo) body_.push_back(apply(literal, build_.arena));
        fresh_.clear();
        for (const auto& n : copy[i].nombres) fresh_.push_back(n.var);
        matches.push_back({&index_.infos[i], for_the_step(body_), for_the_step(fresh_),
                           build_.step_pool.copy(std::span<const binding>(unifier))});
      }
      return;
    }
    // The stored clause is unified as it is (its variables never occur in a goal) and renamed only
    // when it matches: the unifier is the one of a fresh copy, up to that renaming, and the copy's
    // body is made directly with the unifier applied.
    for (int index : candidates(bucket)) {
      clause_info& info = index_.infos[index];
      if (first_arguments_clash(selected, info.clause->cabeza)) continue;
      if (!umg_into(info.clause->cabeza, selected, build_.arena, unifier_)) continue;
      if (info.serials) {
        fresh_slots_.reset(info.first_serial, info.serials);
        body_slots_.reset(info.first_serial, info.serials);
        matches.push_back(renamed_match(info, fresh_slots_, body_slots_));
      } else {
        var_map fresh;
        var_map body_map;
        matches.push_back(renamed_match(info, fresh, body_map));
      }
    }
  }

  // The match of the clause whose head unified into unifier_, with fresh variables for the clause's.
  // `fresh` and `body_map` map nothing yet.
  template <class Map>
  clause_match renamed_match(clause_info& info, Map& fresh, Map& body_map) {
    fresh_.clear();
    for (term v : info.vars) {
      fresh_.push_back(build_.arena.variable());
      fresh.set(v, fresh_.back());
    }
    renamed_.clear();
    for (const auto& b : unifier_) {
      term var = fresh.find(b.var);
      renamed_.push_back({var ? var : b.var, replace_vars(b.value, fresh, build_.arena)});
      if (var) body_map.set(b.var, renamed_.back().value);
    }
    for (std::size_t i = 0; i < info.vars.size(); ++i)
      if (!body_map.find(info.vars[i])) body_map.set(info.vars[i], fresh_[i]);
    body_.clear();
    for (term literal : info.clause->cuerpo) body_.push_back(replace_vars(literal, body_map, build_.arena));
    return {&info, for_the_step(body_), for_the_step(fresh_),
            build_.step_pool.copy(std::span<const binding>(renamed_))};
  }

  void order_by_search_rule(std::vector<clause_match>& matches) {
    switch (request_.regla_busqueda) {
      case busqueda::arriba: return;
      case busqueda::abajo: std::reverse(matches.begin(), matches.end()); return;
      case busqueda::indeterminada: break;
    }
    std::vector<clause_match> shuffled;
    shuffled.reserve(matches.size());
    while (!matches.empty()) {
      auto pick = matches.begin() + static_cast<std::ptrdiff_t>(request_.random.below(matches.size()));
      shuffled.push_back(std::move(*pick));
      matches.erase(pick);
    }
    matches = std::move(shuffled);
  }

  // The parent's names that its resolution children keep. A step binds only variables of the
  // selected literal, which its children show as their parent's goal, and every other variable of
  // the goals and the answer passes on unchanged: a name stays exactly when its variable is still in
  // the parent's goals or answer, or is a goal variable (answer pairs show those on the left).
  void keep_parent_names(const sld_node& node) {
    occurring_.clear();
    for (term g : terms_of(node).goals) collect_vars(g);
    for (term t : terms_of(node).rc) collect_vars(t);
    for (term v : build_.goal_vars) occurring_.insert(v);
    parent_kept_.clear();
    for (const auto& n : terms_of(node).names)
      if (occurring_.contains(n.var)) parent_kept_.push_back(n);
  }

  void collect_vars(term t) {
    for_each_var(t, [this](term v) { occurring_.insert(v); });
  }

  // A child's names: the parent's that it keeps, then those of the clause copy whose variable occurs
  // in the child. The copy's variables reach the child's goals and answer only through the unifier
  // and the body, so those are all that is looked at. Run for every child of every resolution step:
  // what it calls is inlined into it.
  [[gnu::flatten]] std::span<const node_name> limpiar_nv(const clause_match& m, int level) {
    occurring_.clear();
    for (const auto& b : m.unifier) {
      occurring_.insert(b.var);
      collect_vars(b.value);
    }
    for (term t : m.body) collect_vars(t);
    kept_.assign(parent_kept_.begin(), parent_kept_.end());
    const auto& clause_names = names_at(*m.info, level);
    for (std::size_t i = 0; i < clause_names.size(); ++i)
      if (occurring_.contains(m.fresh[i])) kept_.push_back({clause_names[i], m.fresh[i]});
    return build_.step_pool.copy(std::span<const node_name>(kept_));
  }

  // The children of a resolution step. The cuts of a chosen clause's body return to this node.
  void clause_children(int n, const sld_node& node, int p, term selected, bucket_ref bucket, int level,
                       std::vector<pending_node>& children) {
    // The matching clauses' copies (bodies, fresh variables) serve only to make the children.
    struct give_back {
      prolog::block_arena& scratch;
      prolog::block_arena::mark at = scratch.here();
      ~give_back() { scratch.release(at); }
    } give_back_at_end{build_.step_scratch};
    prolog::scratch_vector<clause_match> matches_scratch;
    std::vector<clause_match>& matches = *matches_scratch;
    matching_clauses(selected, bucket, level, matches);
    order_by_search_rule(matches);
    if (!matches.empty()) keep_parent_names(node);
    for (const auto& m : matches) {
      applier apply(m.unifier);
      goals_.clear();
      append_rest(goals_, terms_of(node).goals, p, &apply, 0, static_cast<std::size_t>(p - 1));
      goals_.insert(goals_.end(), m.body.begin(), m.body.end());
      append_rest(goals_, terms_of(node).goals, p, &apply, static_cast<std::size_t>(p));
      std::span<const term> rc = applied_rc(node, apply);

      pending_node child;
      child.terms = build_.pool.make<node_terms>();
      child.terms->goals = build_.pool.copy(std::span<const term>(goals_));
      child.terms->unifier = m.unifier;
      child.terms->names = limpiar_nv(m, level);
      child.terms->rc = rc;
      body_cuts_.clear();
      for (std::uint32_t c : m.info->cuts) body_cuts_.push_back({c, n});
      child.terms->cortes = moved_barriers(node, p, static_cast<std::size_t>(p - 1), m.body.size(), body_cuts_);
      child.parent = n;
      child.level = level;
      child.paso = step_kind::cl;
      child.paso_numero = m.info->from_library ? -m.info->clause->numero : m.info->clause->numero;
      m.info->used = true;
      children.push_back(child);
    }
  }

  const build_request& request_;
  sld_build& build_;
  program_index& index_;
  loop_detector loops_;
  text_maker texts_;
  std::vector<int> path_;                // path_[l]: number of the node at level l on the current branch
  std::vector<node_terms*> path_terms_;  // path_terms_[l]: that node's terms
  // With the loop test among all earlier nodes: the terms of this tree's nodes, by number from the first.
  std::vector<node_terms*> by_number_;
  int first_number_ = 0;
  std::optional<std::size_t> answer_at_;  // where a findall/3 or catch/3 template stands in the answer
  prune_marks pruned_;
  bool release_terms_;
  bool every_node_terms_;  // the loop test may read any earlier node of the tree
  bool stop_at_error_;     // an error ends this tree's build
  bool stopped_ = false;   // an error ended it: no node more is made
  tree_outcome outcome_;   // what this builder's tree decided, for the node it hangs from
  std::vector<int> merged_;
  var_set occurring_;
  std::vector<int> visited_;  // with the reference algorithms: this tree's nodes so far
  std::vector<term> rc_;
  std::vector<term> goals_;         // a child's goals while they are made
  std::vector<term> body_, fresh_;  // a matching clause's copy while it is made
  substitution renamed_;
  clause_var_map fresh_slots_, body_slots_;  // a dense clause's renaming while it is made
  substitution unifier_;                     // a head's, while the step's clauses are tried
  std::vector<node_name> parent_kept_;       // the names of a step's node that its children keep
  std::vector<node_name> kept_;              // a child's names while they are chosen
  std::vector<cut_barrier> barriers_;
  std::vector<cut_barrier> body_cuts_;
};

}  // namespace

void build_tree(const build_request& request, sld_build& build) {
  build.guard.set_limits(request);
  build.goal_vars.clear();
  for (const auto& n : build.goal.nombres) build.goal_vars.push_back(n.var);
  build.after_error_continues = request.after_error == tras_error::seguir;
  program_index index(build.program, build.library, request.biblioteca);
  builder(request, build, index, {}, {}).run();
  build.library_listed = index.library_used();
}

std::optional<failure_message> resolver(const build_request& request, const source_texts& texts,
                                        sld_build& build) {
  if (const auto* refused = std::get_if<failure_message>(&texts.objetivo)) return *refused;
  auto goal = leer_objetivo(request.objetivo, std::get<std::string>(texts.objetivo), build.arena);
  if (auto* failure = std::get_if<failure_message>(&goal)) return *failure;
  build.goal = std::move(std::get<objetivo>(goal));
  if (const auto* refused = std::get_if<failure_message>(&texts.programa)) return *refused;
  auto program = leer_programa(request.programa, std::get<std::string>(texts.programa), build.arena);
  if (auto* failure = std::get_if<failure_message>(&program)) return *failure;
  build.program = std::move(std::get<programa>(program));
  if (!request.fichero_biblioteca.empty()) {
    auto library = list_library::read(request.fichero_biblioteca, build.library_terms);
    if (auto* failure = std::get_if<failure_message>(&library)) return *failure;
    build.library = std::move(std::get<list_library>(library));
  }
  build_tree(request, build);
  return std::nullopt;
}

}  // namespace resolucion
