// The label on an arc in each labelling mode: a clause step gives its clause, a built-in predicate
// with solutions of its own names itself the same way, other built-ins and cuts keep their forms.
#include "escena/arc_label.h"

#include <gtest/gtest.h>

#include "escena/display_width.h"

namespace escena {
namespace {

TEST(ArcLabel, StepsNameTheirClauseOrBuiltInPredicate) {
  using resolucion::tipo_nodo;
  struct row {
    arc_label_fields arc;
    const char* ambos;
    const char* umg;
    const char* numclausula;
  };
  const row rows[] = {
      {{tipo_nodo::exito, 0, "p(X)", 2, "{X/a}", 0}, "2 - {X/a}", "{X/a}", "2"},
      {{tipo_nodo::nodo, 0, "between(1,3,X)", 0, "{X/1}", 3}, "between/3 - {X/1}", "{X/1}", "between/3"},
      {{tipo_nodo::nodo, 0, "is_list([a])", 0, "{}", 1}, "is_list/1 - ", "", "is_list/1"},
      {{tipo_nodo::exito, 0, "X is 1+2", 0, "{X/3}", 0}, " - {X/3}", "{X/3}", ""},
      {{tipo_nodo::nodo, 4, "!", 0, "{}", 0}, "! 4", "! 4", "! 4"},
  };
  std::string out;
  for (const row& r : rows) {
    arc_label_text(r.arc, "ambos", out);
    EXPECT_EQ(out, r.ambos) << r.arc.objetivo_padre;
    arc_label_text(r.arc, "umg", out);
    EXPECT_EQ(out, r.umg) << r.arc.objetivo_padre;
    arc_label_text(r.arc, "numclausula", out);
    EXPECT_EQ(out, r.numclausula) << r.arc.objetivo_padre;
  }
}

// The cells are counted part by part without the text: they must be the text's, wide and zero-width
// characters and damaged bytes on either side of a part's edge included.
TEST(ArcLabel, CellsAreThoseOfTheTextInEveryMode) {
  using resolucion::tipo_nodo;
  const arc_label_fields arcs[] = {
      {tipo_nodo::nodo, 0, "p(X)", 12, "{X/\xe6\xbc\xa2,Y/e\xcc\x81}", 0},
      {tipo_nodo::fallo, 0, "append(X,Y,Z)", -3, "{X/[]}", 0},
      {tipo_nodo::nodo, 0, "\xe6\xbc\xa2\xe5(a,b)", 0, "{\x80\x80X/a}", 2},
      {tipo_nodo::nodo, 0, "q\xcc\x81\xe6\xbc(a)", 0, "\xa2{}", 1},
      {tipo_nodo::exito, 0, "X is 1+2", 0, "{}", 0},
      {tipo_nodo::corte, 17, "p(X)", 2, "{X/a}", 0},
      {tipo_nodo::nodo, 123, "!", 0, "{}", 0},
  };
  std::string out;
  for (const arc_label_fields& arc : arcs)
    for (const char* mode : {"ambos", "umg", "numclausula", "ninguna"}) {
      arc_label_text(arc, mode, out);
      EXPECT_EQ(arc_label_cells(arc, mode), display_width(out)) << mode << ' ' << out;
    }
}

}  // namespace
}  // namespace escena
