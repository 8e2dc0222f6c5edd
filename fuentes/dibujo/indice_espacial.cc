// Bands of boxes sorted by left edge, in classes of width.
#include "dibujo/indice_espacial.h"

#include <algorithm>
#include <cmath>

namespace dibujo {
namespace {

// Pending additions are scanned one by one up to this many; beyond it they are sorted and merged.
constexpr std::size_t pending_limit = 1024;

// The width classes end at 512, 4096, 32768 and 262144; the fifth takes everything wider.
constexpr int class_count = 5;

}  // namespace

rect rect::united(const rect& o) const {
  double left = std::min(x, o.x), top = std::min(y, o.y);
  return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
}

// Each class is eight times as wide as the one before. A width of 1000 passes 512 but not 4096 and
// gives class 1; 5000 gives class 2.
int spatial_index::class_of(double width) {
  int c = 0;
  for (double limit = 512.0; c < class_count - 1 && width > limit; limit *= 8.0) ++c;
  return c;
}

// Adds the box to every band it touches, creating bands above or below as needed.
void spatial_index::insert(std::int32_t id, const rect& box) {
  // The first box fixes the origin at a multiple of the band height: y = -100 gives -256.
  if (bands_.empty()) band_origin_ = std::floor(box.y / band_height) * band_height;
  auto first = static_cast<long>(std::floor((box.y - band_origin_) / band_height));
  if (first < 0) {
    // With origin 0 and y = -300, first is -2: two empty bands go in front, the origin becomes
    // -512 and the box starts in band 0.
    bands_.insert(bands_.begin(), static_cast<std::size_t>(-first), band{});
    band_origin_ += static_cast<double>(first) * band_height;
    first = 0;
  }
  // Must follow any move of the origin, or the index would refer to the old numbering.
  auto last = static_cast<long>(std::floor((box.bottom() - band_origin_) / band_height));
  if (static_cast<std::size_t>(last) >= bands_.size()) bands_.resize(static_cast<std::size_t>(last) + 1);
  int c = class_of(box.w);
  for (long b = first; b <= last; ++b) {
    auto& classes = bands_[static_cast<std::size_t>(b)].classes;
    if (classes.empty()) classes.resize(class_count);
    width_class& wc = classes[static_cast<std::size_t>(c)];
    wc.pending.push_back({box.x, static_cast<float>(box.w), id});
    // query relies on this bound to find where its scan may begin.
    wc.max_width = std::max(wc.max_width, box.w);
  }
}

void spatial_index::clear() {
  bands_.clear();
  band_origin_ = 0.0;
}

// Short pending lists stay unsorted, since query scans them anyway; only a long run pays for a
// sort and a merge.
void spatial_index::settle(const width_class& c) const {
  if (c.pending.size() <= pending_limit) return;
  auto by_left = [](const entry& a, const entry& b) { return a.left < b.left; };
  std::sort(c.pending.begin(), c.pending.end(), by_left);
  // insert returns the first element added, which is the border between the two sorted runs that
  // inplace_merge needs.
  auto middle = c.sorted.insert(c.sorted.end(), c.pending.begin(), c.pending.end());
  std::inplace_merge(c.sorted.begin(), middle, c.sorted.end(), by_left);
  c.pending.clear();
}

std::vector<std::int32_t> spatial_index::query(const rect& area) const {
  std::vector<std::int32_t> ids;
  if (bands_.empty()) return ids;
  // Clamped as reals first: a query for "everything" passes huge areas.
  double count = static_cast<double>(bands_.size());
  // The limits -1 and count stand for above and below all bands; an area wholly outside then gives
  // first > last and the loop does not run.
  auto band_at = [&](double y) {
    return static_cast<long>(std::clamp(std::floor((y - band_origin_) / band_height), -1.0, count));
  };
  long first = std::max(0L, band_at(area.y));
  long last = std::min(static_cast<long>(bands_.size()) - 1, band_at(area.bottom()));
  auto meets = [&](const entry& e) { return e.left <= area.right() && e.left + e.width >= area.x; };
  for (long b = first; b <= last; ++b) {
    for (const width_class& wc : bands_[static_cast<std::size_t>(b)].classes) {
      settle(wc);
      // A box reaching area.x cannot start further left than the widest box of its class allows:
      // with area.x 1000 and max_width 300 the scan begins at 700. Separate classes keep one huge
      // box from widening the scan for small ones.
      auto it = std::lower_bound(wc.sorted.begin(), wc.sorted.end(), area.x - wc.max_width,
                                 [](const entry& e, double left) { return e.left < left; });
      for (; it != wc.sorted.end() && it->left <= area.right(); ++it)
        if (meets(*it)) ids.push_back(it->id);
      for (const entry& e : wc.pending)
        if (meets(e)) ids.push_back(e.id);
    }
  }
  std::sort(ids.begin(), ids.end());
  // A box spanning several bands was found once in each; sorting has put its copies side by side.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// Counts capacities rather than sizes, so reserved but unused room is included.
std::size_t spatial_index::memory_bytes() const {
  std::size_t bytes = bands_.capacity() * sizeof(band);
  for (const band& b : bands_)
    for (const width_class& wc : b.classes)
      bytes += sizeof(width_class) + (wc.sorted.capacity() + wc.pending.capacity()) * sizeof(entry);
  return bytes;
}

}  // namespace dibujo
