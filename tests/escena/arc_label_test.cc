// The label on an arc in each labelling mode: a clause step gives its clause, a built-in predicate
// with solutions of its own names itself the same way, other built-ins and cuts keep their forms.
#include "escena/arc_label.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace escena
