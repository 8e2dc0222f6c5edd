// The scene and its index, and colour names.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "escena/colores.h"
#include "escena/escena.h"

namespace escena {
namespace {

// Graphicals are indexed in runs (a node with its arc and label): a run whose joint box meets an area
// must still yield only its graphicals that do, and a query may come while a run is open.
TEST(Escena, QueriesFindExactlyTheGraphicalsMeetingTheArea) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(-5000, 2'000'000), y(-300, 3000), small(0, 300);
  std::uniform_int_distribution<int> kind(0, 9);
  escena scene;
  std::vector<rect> boxes;
  for (int i = 0; i < 20000; ++i) {
    if (i % 3 == 0) scene.begin_group();
    graphical g;
    g.tag = i;
    g.x = x(random);
    g.y = y(random);
    // Mostly small boxes, some very wide ones (arcs near the root of a wide tree).
    g.w = kind(random) == 0 ? small(random) * 3000 : small(random);
    g.h = small(random) / 3;
    boxes.push_back({g.x, g.y, g.w, g.h});
    scene.add(g);
    if (i % 3 == 2) scene.end_group();
    if (i == 1000) scene.visit({0, 0, 1, 1}, [](const graphical&) {});  // a query between additions
  }
  for (int q = 0; q < 200; ++q) {
    rect area{x(random), y(random), small(random) * 5, small(random) * 2};
    std::vector<std::int32_t> expected, got;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].meets(area)) expected.push_back(static_cast<std::int32_t>(i));
    scene.visit(area, [&](const graphical& g) { got.push_back(static_cast<std::int32_t>(&g - &scene.at(0))); });
    EXPECT_EQ(got, expected) << "query " << q;
  }
  // A point inside some box hits the top-most graphical holding it.
  std::uniform_int_distribution<std::size_t> any(0, boxes.size() - 1);
  for (int q = 0; q < 200; ++q) {
    const rect& b = boxes[any(random)];
    const double px = b.x + b.w / 2, py = b.y + b.h / 2;
    std::int32_t expected = -1;
    for (std::size_t i = 0; i < boxes.size(); ++i)
      if (boxes[i].holds(px, py)) expected = static_cast<std::int32_t>(i);
    EXPECT_EQ(scene.hit(px, py), expected) << "point " << q;
  }
  // Cleared, the scene holds on to nothing of what it held: a big drawing replaced by a small one
  // leaves no big arrays behind.
  const std::size_t full = scene.memory_bytes();
  scene.clear();
  EXPECT_LT(scene.memory_bytes(), full / 100);
}

// An empty label may be the first text a scene keeps, before any block exists, and again after a clear.
TEST(Escena, KeepsEmptyAndLongTexts) {
  escena scene;
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(scene.keep("").empty());
    const std::string longer(3 << 20, 'x');  // beyond one block
    EXPECT_EQ(scene.keep("2 - {X/a}"), "2 - {X/a}");
    EXPECT_EQ(scene.keep(longer), longer);
    EXPECT_TRUE(scene.keep("").empty());
    scene.clear();
  }
}

TEST(Colores, X11NamesWhateverTheirCaseOrBlanks) {
  EXPECT_EQ(color("darkGoldenrod"), 0xb8860bu);
  EXPECT_EQ(color("dark goldenrod"), 0xb8860bu);
  EXPECT_EQ(color("ForestGreen"), 0x228b22u);
  EXPECT_EQ(color("gray"), 0xbebebeu) << "X11's gray, not the web's";
  EXPECT_EQ(color("green"), 0x00ff00u);
  EXPECT_EQ(color("#102030"), 0x102030u);
  EXPECT_FALSE(buscar_color("no such colour").has_value());
  EXPECT_EQ(color("no such colour"), negro);
}

}  // namespace
}  // namespace escena
