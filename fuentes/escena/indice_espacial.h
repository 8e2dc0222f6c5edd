// A spatial index of boxes for a canvas that may be hundreds of millions of pixels wide: horizontal
// bands of fixed height, each holding its boxes in classes of width, and each class in columns as wide
// as a few of its widest boxes. A box is filed under the column of its left edge, so a query looks at
// the few columns from one class width left of the area to its right edge. Additions cost a push at
// the end of a column and nothing is ever sorted, so drawing a whole large tree stays linear.
#pragma once

#include <cstdint>
#include <vector>

namespace dibujo {

struct rect {
  double x = 0.0, y = 0.0, w = 0.0, h = 0.0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool meets(const rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
  }
  bool holds(double px, double py) const { return px >= x && px <= right() && py >= y && py <= bottom(); }
  rect united(const rect& o) const;
};

class spatial_index {
 public:
  void insert(std::int32_t id, const rect& box);
  void clear();

  // The ids of the boxes that may meet `area` (every one that does, and some that only share its
  // bands), ascending, each once.
  std::vector<std::int32_t> query(const rect& area) const;

  std::size_t memory_bytes() const;

 private:
  // Only the horizontal extent is kept: a band is low enough that its boxes are all candidates
  // vertically, and the caller checks the exact box of what it is given.
  struct entry {
    double left;
    float width;
    std::int32_t id;
  };
  // Boxes of one class of width in one band. The widest class has no bound and no columns.
  struct width_class {
    std::vector<std::vector<entry>> columns;
    double origin = 0.0;  // left edge of column 0
  };
  struct band {
    std::vector<width_class> classes;
  };

  static constexpr double band_height = 256.0;
  static int class_of(double width);
  static double class_limit(int c);
  static double column_width(int c);

  std::vector<band> bands_;  // band i covers y in [band_origin_ + i*band_height, ... + band_height)
  double band_origin_ = 0.0;
};

}  // namespace dibujo
