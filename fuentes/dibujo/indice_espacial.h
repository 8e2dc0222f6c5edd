// A spatial index of boxes for a canvas that may be millions of pixels wide: horizontal bands of fixed
// height, each holding its boxes sorted by left edge in classes of width, so that a query visits only
// boxes near the area asked for. Boxes are added in any order, one at a time or in long runs; the
// sorting is deferred to the next query and merged, so each addition costs little.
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
  // bands), ascending, each once. Long runs of pending additions are sorted in here (hence mutable
  // state behind a const query: the answer does not depend on it).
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
  struct width_class {
    mutable std::vector<entry> sorted;   // by left edge
    mutable std::vector<entry> pending;  // added since the last query
    double max_width = 0.0;
  };
  struct band {
    std::vector<width_class> classes;
  };

  static constexpr double band_height = 256.0;
  static int class_of(double width);
  void settle(const width_class& c) const;

  std::vector<band> bands_;  // band i covers y in [band_origin_ + i*band_height, ... + band_height)
  double band_origin_ = 0.0;
};

}  // namespace dibujo
