// Tiled printing's page mapping: natural size or reduced, tiles placed on their own, page order.
#include <gtest/gtest.h>

#include "interfaz/tiling.h"

namespace {

using interfaz::print_geometry;
using interfaz::tile_pages;

// Letter paper at 100 dpi: 6.5 x 9 inches between the margins.
constexpr print_geometry letter{96.0, 96.0, 100.0, 100.0, 850.0, 1100.0};

TEST(Tiling, OnePageAtNaturalSizeOrReduced) {
  struct example {
    const char* what;
    escena::rect drawing;
    bool natural;
    double target_x, target_y, scale;
  };
  for (const example& e : {
           // 5 x 3 inches: centred between the side margins, one inch from the top.
           example{"small", {10, 20, 480, 288}, true, 175.0, 100.0, 100.0 / 96},
           // 13 x 4.5 inches: halved to fit the width, at the top left corner of the margins.
           example{"wide", {0, 0, 1248, 432}, false, 100.0, 100.0, 50.0 / 96},
           // 6 x 10 inches: reduced to 0.9 to fit the height.
           example{"tall", {0, 0, 576, 960}, false, 100.0, 100.0, 90.0 / 96},
           // Exactly as wide as the usable area: not strictly smaller, so "reduced" by 1.
           example{"exact", {0, 0, 624, 96}, false, 100.0, 100.0, 100.0 / 96},
       }) {
    SCOPED_TRACE(e.what);
    auto pages = tile_pages(e.drawing, 1, 1, letter);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].natural, e.natural);
    EXPECT_DOUBLE_EQ(pages[0].target_x, e.target_x);
    EXPECT_DOUBLE_EQ(pages[0].target_y, e.target_y);
    EXPECT_DOUBLE_EQ(pages[0].scale, e.scale);
    EXPECT_DOUBLE_EQ(pages[0].tile.x, e.drawing.x);
    EXPECT_DOUBLE_EQ(pages[0].tile.w, e.drawing.w);
  }
}

TEST(Tiling, TilesArePlacedEachOnItsOwnInRowOrder) {
  // 13 x 4.5 inches over 2 pages across: each half is 6.5 inches, which fills the width at full size.
  auto halves = tile_pages({0, 0, 1248, 432}, 2, 1, letter);
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_DOUBLE_EQ(halves[0].tile.x, 0.0);
  EXPECT_DOUBLE_EQ(halves[1].tile.x, 624.0);
  for (const auto& page : halves) {
    EXPECT_DOUBLE_EQ(page.tile.w, 624.0);
    EXPECT_DOUBLE_EQ(page.scale, 100.0 / 96);
    EXPECT_DOUBLE_EQ(page.target_x, 100.0);
  }

  // 2 x 2 of a small drawing: top left, top right, bottom left, bottom right; each tile of 2 x 1.5
  // inches is centred on its page.
  auto quarters = tile_pages({-100, 50, 384, 288}, 2, 2, letter);
  ASSERT_EQ(quarters.size(), 4u);
  const double origins[4][2] = {{-100, 50}, {92, 50}, {-100, 194}, {92, 194}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(quarters[i].tile.x, origins[i][0]) << i;
    EXPECT_DOUBLE_EQ(quarters[i].tile.y, origins[i][1]) << i;
    EXPECT_TRUE(quarters[i].natural);
    EXPECT_DOUBLE_EQ(quarters[i].target_x, 100.0 + (6.5 - 2.0) / 2 * 100);
  }
}

TEST(Tiling, NoPagesForACountBelowOneOrAPageAllMargin) {
  EXPECT_TRUE(tile_pages({0, 0, 100, 100}, 0, 1, letter).empty());
  EXPECT_TRUE(tile_pages({0, 0, 100, 100}, 1, 0, letter).empty());
  EXPECT_TRUE(tile_pages({0, 0, 100, 100}, 1, 1, {96, 96, 100, 100, 200, 1100}).empty());
}

}  // namespace
