// A spatial index of boxes for a canvas that may be hundreds of millions of pixels wide: horizontal
// bands of fixed height, each holding its boxes in classes of width, and each class in columns as wide
// as a few of its widest boxes. A box is filed under the column of its left edge, so a query looks at
// the few columns from one class width left of the area to its right edge. A box stands for a run of
// consecutive ids (a node's text with its arc and label), so that a large tree takes one entry a node.
// Boxes are filed many at a time: counted first, so that every column is allocated once at its size,
// and nothing is ever sorted, so indexing a whole large tree stays linear.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "escena/memoria_grande.h"

namespace escena {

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
  // Files runs of ids with their boxes: `runs(file)` calls file(first id, count, box) for each run,
  // the same runs each time it is called (twice).
  template <class Runs>
  void insert(Runs&& runs) {
    runs([this](std::int32_t, std::int32_t, const rect& box) { count(box); });
    make_room();
    runs([this](std::int32_t first, std::int32_t n, const rect& box) { file(first, n, box); });
  }
  void clear();

  // The ids in the runs whose boxes may meet `area` (every one that does, and some that only share its
  // bands), ascending, each once.
  std::vector<std::int32_t> query(const rect& area) const;

  std::size_t memory_bytes() const;

 private:
  // Only the horizontal extent is kept: a band is low enough that its boxes are all candidates
  // vertically, and the caller checks the exact box of what it is given.
  struct entry {
    double left;
    float width;
    std::int32_t first;  // the run of ids first ... first + count - 1
    std::int32_t count;
  };
  struct column {
    std::vector<entry, arena_allocator<entry>> entries;  // in arena_, made in make_room
    std::uint32_t counted = 0;                           // boxes on their way, counted before they are filed
  };
  // Boxes of one class of width in one band. The widest class has no bound and one column.
  struct width_class {
    std::vector<column> columns;
    double origin = 0.0;  // left edge of column 0
  };
  struct band {
    std::vector<width_class> classes;
  };

  // The column of each band a box lies on, made where missing, called with it.
  template <class Visit>
  void columns_of(const rect& box, Visit&& visit);
  void count(const rect& box);
  void make_room();
  void file(std::int32_t first, std::int32_t n, const rect& box);

  static constexpr double band_height = 256.0;
  static int class_of(double width);
  static double class_limit(int c);
  static double column_width(int c);

  // The columns' entries, in large blocks: a large tree has millions, in hundreds of thousands of columns.
  std::unique_ptr<prolog::block_arena> arena_ = std::make_unique<prolog::block_arena>();
  std::vector<band> bands_;  // band i covers y in [band_origin_ + i*band_height, ... + band_height)
  double band_origin_ = 0.0;
};

}  // namespace escena
