#include <gtest/gtest.h>

#include "resolucion/cut.h"

namespace resolucion {
namespace {

TEST(CutList, AppendingIsSeenByEveryListSharingTheOpenEnd) {
  cut_store store;
  cut_list list = store.new_list();
  EXPECT_FALSE(has_cells(list));
  EXPECT_EQ(corta_las_ramas(list, 7), 7);
  corte* first = store.insertar_corte(list);
  corte* second = store.insertar_corte(list);
  EXPECT_EQ(ultimo_corte(list), second);

  // Without its last cell: the first cells, ending in the same open end as the whole list.
  cut_list shorter = store.primeros_cortes(list);
  EXPECT_EQ(ultimo_corte(shorter), first);
  corte* third = store.insertar_corte(shorter);
  EXPECT_EQ(ultimo_corte(list), third);
  EXPECT_EQ(ultimo_corte(shorter), third);

  // A list of one cell loses it to a new empty list of its own.
  cut_list one = store.new_list();
  store.insertar_corte(one);
  cut_list none = store.primeros_cortes(one);
  EXPECT_FALSE(has_cells(none));
  store.insertar_corte(none);
  EXPECT_EQ(ultimo_corte(one)->owner, 0);
  EXPECT_NE(ultimo_corte(one), ultimo_corte(none));
}

TEST(CutList, LabelsAndThePruneTest) {
  cut_store store;
  cut_list list = store.new_list();
  corte* a = store.insertar_corte(list);
  corte* b = store.insertar_corte(list);
  corte* appended[] = {a, b};
  etiquetar_corte(appended, 4);
  EXPECT_EQ(a->owner, 4);
  EXPECT_EQ(b->owner, 4);
  etiquetar_corte(appended, 9);  // an owner never changes
  EXPECT_EQ(b->owner, 4);
  EXPECT_EQ(corta_las_ramas(list, 1), 4);

  EXPECT_FALSE(esta_activado(list, 4));
  a->activado = true;
  EXPECT_TRUE(esta_activado(list, 4));
  EXPECT_FALSE(esta_activado(list, 1));
}

}  // namespace
}  // namespace resolucion
