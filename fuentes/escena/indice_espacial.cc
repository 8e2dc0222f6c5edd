// Bands of boxes in classes of width, filed in columns by left edge.
#include "escena/indice_espacial.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace escena {
namespace {

constexpr int class_count = 5;  // widths up to 512, 4096, 32768, 262144 pixels, then any

// Places a coordinate in a sequence of slots of `size` starting at `origin`, clamped to -1 ... count
// as a real first: a query for "everything" passes huge areas.
long slot(double v, double origin, double size, std::size_t count) {
  return static_cast<long>(std::clamp(std::floor((v - origin) / size), -1.0, static_cast<double>(count)));
}

// Makes room for slot `at` in `slots`, growing at either end; returns the slot's index afterwards.
template <class T>
std::size_t grow_to(std::vector<T>& slots, double& origin, double size, double v) {
  if (slots.empty()) origin = std::floor(v / size) * size;
  auto at = static_cast<long>(std::floor((v - origin) / size));
  if (at < 0) {
    // Grown by at least its size, so that a drawing spreading leftwards shifts the slots only a few
    // times.
    auto extra = std::max(static_cast<std::size_t>(-at), slots.size());
    slots.insert(slots.begin(), extra, T{});
    origin -= static_cast<double>(extra) * size;
    at += static_cast<long>(extra);
  }
  if (static_cast<std::size_t>(at) >= slots.size()) slots.resize(static_cast<std::size_t>(at) + 1);
  return static_cast<std::size_t>(at);
}

}  // namespace

rect rect::united(const rect& o) const {
  double left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
}

double spatial_index::class_limit(int c) {
  static constexpr double limits[class_count] = {512.0, 4096.0, 32768.0, 262144.0,
                                                 std::numeric_limits<double>::infinity()};
  return limits[std::clamp(c, 0, class_count - 1)];
}

double spatial_index::column_width(int c) { return 4 * class_limit(c); }

int spatial_index::class_of(double width) {
  int c = 0;
  while (c < class_count - 1 && width > class_limit(c)) ++c;
  return c;
}

template <class Visit>
void spatial_index::columns_of(const rect& box, Visit&& visit) {
  std::size_t first = grow_to(bands_, band_origin_, band_height, box.y);
  std::size_t last = grow_to(bands_, band_origin_, band_height, box.bottom());
  int c = class_of(box.w);
  for (std::size_t b = first; b <= last; ++b) {
    auto& classes = bands_[b].classes;
    if (classes.empty()) classes.resize(class_count);
    width_class& wc = classes[static_cast<std::size_t>(c)];
    if (c == class_count - 1) {
      if (wc.columns.empty()) wc.columns.resize(1);
      visit(wc.columns[0]);
      continue;
    }
    visit(wc.columns[grow_to(wc.columns, wc.origin, column_width(c), box.x)]);
  }
}

void spatial_index::count(const rect& box) {
  columns_of(box, [](column& k) { ++k.counted; });
}

void spatial_index::make_room() {
  for (band& b : bands_)
    for (width_class& wc : b.classes)
      for (column& k : wc.columns) {
        if (k.counted == 0) continue;
        if (!k.entries.get_allocator().arena) k.entries = decltype(k.entries)(arena_allocator<entry>(*arena_));
        // Boxes added a few at a time (a tree drawn step by step) grow a column geometrically.
        const std::size_t needed = k.entries.size() + k.counted;
        if (needed > k.entries.capacity()) k.entries.reserve(std::max(needed, 2 * k.entries.capacity()));
        k.counted = 0;
      }
}

void spatial_index::file(std::int32_t first, std::int32_t n, const rect& box) {
  // Rounded up, so that a box is never missed at the edge of an area.
  auto width = static_cast<float>(box.w);
  if (width < box.w) width = std::nextafter(width, std::numeric_limits<float>::infinity());
  const entry e{box.x, width, first, n};
  columns_of(box, [&e](column& k) { k.entries.push_back(e); });
}

void spatial_index::clear() {
  bands_.clear();
  arena_ = std::make_unique<prolog::block_arena>();
  band_origin_ = 0.0;
}

std::vector<std::int32_t> spatial_index::query(const rect& area) const {
  std::vector<std::pair<std::int32_t, std::int32_t>> runs;
  long first = std::max(0L, slot(area.y, band_origin_, band_height, bands_.size()));
  long last = std::min(static_cast<long>(bands_.size()) - 1,
                       slot(area.bottom(), band_origin_, band_height, bands_.size()));
  for (long b = first; b <= last; ++b) {
    const auto& classes = bands_[static_cast<std::size_t>(b)].classes;
    for (int c = 0; c < static_cast<int>(classes.size()); ++c) {
      const width_class& wc = classes[static_cast<std::size_t>(c)];
      long from = 0, to = static_cast<long>(wc.columns.size()) - 1;
      if (c < class_count - 1) {
        // A box of this class that meets the area starts at most one class width left of it.
        from = std::max(from, slot(area.x - class_limit(c), wc.origin, column_width(c), wc.columns.size()));
        to = std::min(to, slot(area.right(), wc.origin, column_width(c), wc.columns.size()));
      }
      for (long k = from; k <= to; ++k)
        for (const entry& e : wc.columns[static_cast<std::size_t>(k)].entries)
          if (e.left <= area.right() && e.left + e.width >= area.x) runs.emplace_back(e.first, e.count);
    }
  }
  // A run that spans several bands is met once in each.
  std::sort(runs.begin(), runs.end());
  runs.erase(std::unique(runs.begin(), runs.end()), runs.end());
  std::vector<std::int32_t> ids;
  for (const auto& [first, n] : runs)
    for (std::int32_t id = first; id < first + n; ++id) ids.push_back(id);
  return ids;
}

std::size_t spatial_index::memory_bytes() const {
  std::size_t bytes = bands_.capacity() * sizeof(band) + arena_->bytes_used();
  for (const band& b : bands_)
    for (const width_class& wc : b.classes) bytes += sizeof(width_class) + wc.columns.capacity() * sizeof(column);
  return bytes;
}

}  // namespace escena
