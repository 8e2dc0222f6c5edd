// Texts measured in the cells a terminal gives them, and drawn where they were measured.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "escena/display_width.h"
#include "escena/medida_texto.h"
#include "escena/render.h"

namespace escena {
namespace {

TEST(DisplayWidth, CountsWideCharactersTwiceAndCombiningMarksNotAtAll) {
  struct caso {
    std::string_view text;
    std::size_t cells;
  };
  const caso casos[] = {
      {"", 0},
      {"abcdef", 6},
      {"\xc3\xa9xito", 5},              // precomposed é
      {"e\xcc\x81xito", 5},             // e + combining acute
      {"\xe6\xbc\xa2\xe5\xad\x97", 4},  // 漢字
      {"\xe3\x81\x8b\xe3\x82\x99", 2},  // か + combining voiced mark
      {"\xea\xb0\x80", 2},              // Hangul syllable
      {"\xef\xbc\xa1", 2},              // fullwidth A
      {"\xef\xbd\xb1", 1},              // halfwidth katakana
      {"\xf0\x9f\x98\x80", 2},          // emoji
      {"\xf0\xa0\x80\x80", 2},          // ideograph beyond the first plane
      {"a\xe2\x80\x8b"
       "b",
       2},                  // zero-width space
      {"\xe2\x96\xa1", 1},  // the success box
      {"a\xff"
       "b",
       3},               // a byte that starts nothing
      {"a\x80\x80", 1},  // stray continuation bytes
      {"\xe6\xbc", 1},   // a sequence cut short
      // Long ASCII runs, counted in blocks, with other characters before, across and after a block
      {"sel(X1,[1,2,3,4,5,6,7,8],R1)", 28},
      {"abcdefgh\xe6\xbc\xa2"
       "abcdefghi",
       19},
      {"abcdefg\xc3\xa9xyzwvuts", 16},
      {"abcdefgh\xcc\x81", 8},
      {"abcdefghijklmnop\x80", 16},
  };
  for (const caso& c : casos) EXPECT_EQ(display_width(c.text), c.cells) << c.text;
}

TEST(DisplayWidth, TextBoxesFollowTheCells) {
  const double cell = line_width("a", 12);
  EXPECT_DOUBLE_EQ(medir_texto("\xe6\xbc\xa2\xe5\xad\x97\xe6\xbc\xa2\xe5\xad\x97\xe6\xbc\xa2\xe5\xad\x97", 12).w,
                   12 * cell);
  EXPECT_DOUBLE_EQ(medir_texto("ab\ne\xcc\x81\xcc\x81\xe6\xbc\xa2\nx", 12).w, 3 * cell);
  EXPECT_DOUBLE_EQ(medir_texto("ab\ne\xcc\x81\xcc\x81\xe6\xbc\xa2\nx", 12).h, 3 * line_height(12));
}

// What a target was asked to draw.
class recording_target final : public painter_target {
 public:
  struct call {
    double x;
    std::string text;
  };
  std::vector<call> calls;

  void text(double x, double, std::string_view line, double, rgb) override {
    calls.push_back({x, std::string(line)});
  }
  void box(double, double, double, double, double, rgb) override {}
  void circle(double, double, double, bool, rgb, double, rgb) override {}
  void line(point, point, double, rgb) override {}
  void triangle(point, point, point, rgb) override {}
};

// A fallback face draws a wide character with an advance of its own: each is put at the start of its
// cells, so the text after it starts where the measure says, and a combining mark stays on its base.
TEST(DisplayWidth, WideCharactersAreDrawnAtTheirCells) {
  escena scene;
  graphical g;
  g.kind = graphical_kind::text;
  g.points = 12;
  g.x = 100;
  const std::string text = "p(\xe6\xbc\xa2\xe3\x81\x8b\xe3\x82\x99) e\xcc\x81";
  g.set_text(scene.keep(text));
  scene.add(g);
  recording_target target;
  render(scene, target);
  const double cell = line_width("a", 12);
  ASSERT_EQ(target.calls.size(), 4u);
  EXPECT_EQ(target.calls[0].text, "p(");
  EXPECT_DOUBLE_EQ(target.calls[0].x, 100);
  EXPECT_EQ(target.calls[1].text, "\xe6\xbc\xa2");
  EXPECT_DOUBLE_EQ(target.calls[1].x, 100 + 2 * cell);
  EXPECT_EQ(target.calls[2].text, "\xe3\x81\x8b\xe3\x82\x99");
  EXPECT_DOUBLE_EQ(target.calls[2].x, 100 + 4 * cell);
  EXPECT_EQ(target.calls[3].text, ") e\xcc\x81");
  EXPECT_DOUBLE_EQ(target.calls[3].x, 100 + 6 * cell);
}

}  // namespace
}  // namespace escena
