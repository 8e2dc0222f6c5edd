// Bands of boxes in classes of width, filed in columns by left edge.
#include "escena/indice_espacial.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dibujo {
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
  return c >= class_count - 1 ? std::numeric_limits<double>::infinity() : 512.0 * std::pow(8.0, c);
}

double spatial_index::column_width(int c) { return 4 * class_limit(c); }

int spatial_index::class_of(double width) {
  int c = 0;
  while (c < class_count - 1 && width > class_limit(c)) ++c;
  return c;
}

void spatial_index::insert(std::int32_t id, const rect& box) {
  std::size_t first = grow_to(bands_, band_origin_, band_height, box.y);
  std::size_t last = grow_to(bands_, band_origin_, band_height, box.bottom());
  int c = class_of(box.w);
  // Rounded up, so that a box is never missed at the edge of an area.
  auto width = static_cast<float>(box.w);
  if (width < box.w) width = std::nextafter(width, std::numeric_limits<float>::infinity());
  entry e{box.x, width, id};
  for (std::size_t b = first; b <= last; ++b) {
    auto& classes = bands_[b].classes;
    if (classes.empty()) classes.resize(class_count);
    width_class& wc = classes[static_cast<std::size_t>(c)];
    if (c == class_count - 1) {
      if (wc.columns.empty()) wc.columns.resize(1);
      wc.columns[0].push_back(e);
      continue;
    }
    std::size_t column = grow_to(wc.columns, wc.origin, column_width(c), box.x);
    wc.columns[column].push_back(e);
  }
}

void spatial_index::clear() {
  bands_.clear();
  band_origin_ = 0.0;
}

std::vector<std::int32_t> spatial_index::query(const rect& area) const {
  std::vector<std::int32_t> ids;
  long first = std::max(0L, slot(area.y, band_origin_, band_height, bands_.size()));
  long last = std::min(static_cast<long>(bands_.size()) - 1, slot(area.bottom(), band_origin_, band_height, bands_.size()));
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
        for (const entry& e : wc.columns[static_cast<std::size_t>(k)])
          if (e.left <= area.right() && e.left + e.width >= area.x) ids.push_back(e.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

std::size_t spatial_index::memory_bytes() const {
  std::size_t bytes = bands_.capacity() * sizeof(band);
  for (const band& b : bands_)
    for (const width_class& wc : b.classes) {
      bytes += sizeof(width_class) + wc.columns.capacity() * sizeof(std::vector<entry>);
      for (const auto& column : wc.columns) bytes += column.capacity() * sizeof(entry);
    }
  return bytes;
}

}  // namespace dibujo
