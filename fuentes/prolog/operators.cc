/*
 * Turns a constant list of operators into a table indexed by atom id, built on the first lookup
 * and only read afterwards. Each row's type is worked out into argument limits, then stored in the
 * prefix, infix or postfix slot of its name's entry. Lookups hand out references into that table,
 * or to one shared empty entry for ids past its end.
 */
#include "prolog/operators.h"

#include <vector>

namespace prolog {
namespace {

struct op_row {
  int priority;
  op_type type;
  const char* name;
};

// The default table, one operator per row.
constexpr op_row default_table[] = {
    {1200, op_type::xfx, ":-"},
    {1200, op_type::xfx, "-->"},
    {1200, op_type::xfx, "=>"},
    {1200, op_type::fx, ":-"},
    {1200, op_type::fx, "?-"},
    {1100, op_type::xfy, ";"},
    {1105, op_type::xfy, "|"},
    {1050, op_type::xfy, "->"},
    {1050, op_type::xfy, "*->"},
    {1000, op_type::xfy, ","},
    {990, op_type::xfx, ":="},
    {900, op_type::fy, "\\+"},
    {700, op_type::xfx, "="},
    {700, op_type::xfx, "\\="},
    {700, op_type::xfx, "=="},
    {700, op_type::xfx, "\\=="},
    {700, op_type::xfx, "@<"},
    {700, op_type::xfx, "@>"},
    {700, op_type::xfx, "@=<"},
    {700, op_type::xfx, "@>="},
    {700, op_type::xfx, "=.."},
    {700, op_type::xfx, "is"},
    {700, op_type::xfx, "=:="},
    {700, op_type::xfx, "=\\="},
    {700, op_type::xfx, "<"},
    {700, op_type::xfx, ">"},
    {700, op_type::xfx, "=<"},
    {700, op_type::xfx, ">="},
    {700, op_type::xfx, "=@="},
    {700, op_type::xfx, "\\=@="},
    {700, op_type::xfx, "as"},
    {700, op_type::xfx, ">:<"},
    {700, op_type::xfx, ":<"},
    {600, op_type::xfy, ":"},
    {500, op_type::yfx, "+"},
    {500, op_type::yfx, "-"},
    {500, op_type::yfx, "/\\"},
    {500, op_type::yfx, "\\/"},
    {400, op_type::yfx, "xor"},
    {400, op_type::yfx, "*"},
    {400, op_type::yfx, "/"},
    {400, op_type::yfx, "//"},
    {400, op_type::yfx, "rdiv"},
    {400, op_type::yfx, "<<"},
    {400, op_type::yfx, ">>"},
    {400, op_type::yfx, "mod"},
    {400, op_type::yfx, "rem"},
    {400, op_type::yfx, "div"},
    {200, op_type::xfx, "**"},
    {200, op_type::xfy, "^"},
    {200, op_type::fy, "-"},
    {200, op_type::fy, "+"},
    {200, op_type::fy, "\\"},
    {1, op_type::fx, "$"},
    {1150, op_type::fx, "dynamic"},
    {1150, op_type::fx, "discontiguous"},
    {1150, op_type::fx, "initialization"},
    {1150, op_type::fx, "meta_predicate"},
    {1150, op_type::fx, "module_transparent"},
    {1150, op_type::fx, "multifile"},
    {1150, op_type::fx, "public"},
    {1150, op_type::fx, "thread_local"},
    {1150, op_type::fx, "thread_initialization"},
    {1150, op_type::fx, "volatile"},
    {1150, op_type::fx, "table"},
};

// An x in the type keeps that side's argument strictly below the operator's priority; a y lets it
// be equal. So yfx at 500 gives 500 on the left and 499 on the right, and a-b-c can only group as
// (a-b)-c, while xfy at 200 gives 199 and 200, grouping a^b^c to the right. A side without an
// argument keeps the limit 0.
op_def make_def(int priority, op_type type) {
  op_def d;
  d.priority = priority;
  d.type = type;
  switch (type) {
    case op_type::xfx:
      d.left_max = priority - 1;
      d.right_max = priority - 1;
      break;
    case op_type::xfy:
      d.left_max = priority - 1;
      d.right_max = priority;
      break;
    case op_type::yfx:
      d.left_max = priority;
      d.right_max = priority - 1;
      break;
    case op_type::fy: d.right_max = priority; break;
    case op_type::fx: d.right_max = priority - 1; break;
    case op_type::xf: d.left_max = priority - 1; break;
    case op_type::yf: d.left_max = priority; break;
  }
  return d;
}

// Indexed by atom id: a lookup per name token must be cheap.
std::vector<op_entry> build_table() {
  std::vector<op_entry> table;
  for (const op_row& row : default_table) {
    std::uint32_t id = atom::intern(row.name).id();
    // Ids that fall between operators get default entries, whose priority 0 reads as not defined.
    // Growing may move the entries, so it must come before the reference below is taken.
    if (table.size() <= id) table.resize(id + 1);
    op_entry& e = table[id];
    op_def d = make_def(row.priority, row.type);
    // One name may fill several slots: "-" is infix at 500 and prefix at 200. A second row for the
    // same slot would replace the first.
    switch (row.type) {
      case op_type::fx:
      case op_type::fy: e.prefix = d; break;
      case op_type::xf:
      case op_type::yf: e.postfix = d; break;
      default: e.infix = d; break;
    }
  }
  return table;
}

}  // namespace

const op_entry& operator_definitions(atom name) {
  // A local static is initialised once even if several threads make the first call. As the table
  // never grows after that, the returned references stay valid.
  static const std::vector<op_entry> table = build_table();
  static const op_entry none;
  return name.id() < table.size() ? table[name.id()] : none;
}

}  // namespace prolog
