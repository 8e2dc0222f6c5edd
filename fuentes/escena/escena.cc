// The scene's graphicals, their boxes and the index over them.
#include "escena/escena.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "escena/medida_texto.h"
#include "escena/render.h"

namespace escena {
namespace {

// Keeps the graphicals in one growing array, where an id is a position and stays valid until
// clear(). Adding measures texts and widens bounds_ at once, while the spatial index is brought up
// to date only when visit or hit needs it. The frame is held apart from the array and has no id.
rect line_box(point a, point b, double pad) {
  double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left - pad, top - pad, std::abs(b.x - a.x) + 2 * pad, std::abs(b.y - a.y) + 2 * pad};
}

// The box a waiting node's graphicals take: its text, its label, and its arc with the arrowhead's room.
rect box_of(const node_sketch& s) {
  constexpr double pad = 0.5 + arrow_width / 2;
  const bool arc = s.arc_from.x != s.arc_to.x || s.arc_from.y != s.arc_to.y;
  rect box = arc ? s.text.united(line_box(s.arc_from, s.arc_to, pad)) : s.text;
  return s.label.w > 0 ? box.united(s.label) : box;
}

}  // namespace

std::int32_t escena::add(graphical g) {
  if (g.kind == graphical_kind::text) {
    text_size size = medir_texto(g.text(), g.points);
    g.w = static_cast<float>(size.w);
    g.h = static_cast<float>(size.h);
  }
  // Both ends of a connection must have been added before it, since its box is computed from
  // theirs a few lines below.
  assert(g.kind != graphical_kind::connection || (g.from >= 0 && g.from < size() && g.to >= 0 && g.to < size()));
  auto id = static_cast<std::int32_t>(items_.size());
  items_.push_back(g);
  rect box = bounds_of(items_.back());
  bounds_ = bounds_ ? bounds_->united(box) : box;
  return id;
}

void escena::end_group() {
  if (group_start_ >= 0 && group_start_ < size()) groups_.push_back({group_start_, size(), group_owner_});
  group_start_ = -1;
}

void escena::index_added() const {
  if (indexed_ == size()) return;
  // A group still open, or partly indexed already, is filed graphical by graphical.
  index_.insert([this](auto&& file) {
    std::size_t g = groups_indexed_;
    for (std::int32_t id = indexed_; id < size();) {
      while (g < groups_.size() && groups_[g].first < id) ++g;
      // A finished group becomes one index entry with the union of its boxes: ids 4 to 6 are filed
      // as start 4, count 3. A group that began before `id` was passed over above, so its
      // remaining members go in singly.
      if (g < groups_.size() && groups_[g].first == id) {
        rect box = bounds_of(at(id));
        for (std::int32_t k = id + 1; k < groups_[g].end; ++k) box = box.united(bounds_of(at(k)));
        file(id, groups_[g].end - id, box);
        id = groups_[g++].end;
      } else {
        file(id, 1, bounds_of(at(id)));
        ++id;
      }
    }
  });
  indexed_ = size();
  groups_indexed_ = groups_.size();
}

// Graphicals outside any group (the listing, the rule indicator) come first, as they are drawn before the
// tree; then by node, as the nodes are drawn in order; then as added. Ids in the order made otherwise.
std::vector<std::int32_t> escena::in_drawing_order(std::vector<std::int32_t> ids) const {
  if (!waiting_) return ids;
  index_added();
  auto owner = [this](std::int32_t id) {
    auto it = std::upper_bound(groups_.begin(), groups_.end(), id,
                               [](std::int32_t v, const group& g) { return v < g.first; });
    return it != groups_.begin() && id < std::prev(it)->end ? std::prev(it)->owner : -1;
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> keyed;
  keyed.reserve(ids.size());
  for (std::int32_t id : ids) keyed.emplace_back(owner(id), id);
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = keyed[i].second;
  return ids;
}

void escena::set_colour(std::int32_t id, rgb colour) { items_[static_cast<std::size_t>(id)].colour = colour; }

void escena::set_fill(std::int32_t id, bool filled, rgb fill) {
  graphical& g = items_[static_cast<std::size_t>(id)];
  g.filled = filled;
  g.fill = fill;
}

void escena::set_frame(const graphical& box) {
  frame_ = box;
  if (box.pen == 0) return;  // not drawn: it takes no room
  rect b = bounds_of(box);
  bounds_ = bounds_ ? bounds_->united(b) : b;
}

void escena::remove_frame() { frame_.reset(); }

void escena::clear() {
  // The array of a big drawing goes too: the next drawing reserves what it needs.
  decltype(items_)().swap(items_);
  frame_.reset();
  texts_ = prolog::block_arena();
  anchors_.clear();
  index_.clear();
  indexed_ = 0;
  decltype(groups_)().swap(groups_);
  groups_indexed_ = 0;
  group_start_ = -1;
  bounds_.reset();
  waiting_ = nullptr;
  waiting_index_.clear();
  waiting_indexed_ = false;
}

void escena::wait_for(waiting_nodes& nodes) {
  waiting_ = &nodes;
  waiting_index_.clear();
  waiting_indexed_ = false;
}

void escena::index_waiting() const {
  if (!waiting_ || waiting_indexed_) return;
  waiting_indexed_ = true;
  const std::int32_t n = waiting_->count();
  if (n == 0) return;
  // Neighbours in drawing order (a node's children, a row of leaves) stand close together: filed a few
  // at a time under their joint box, while it is not much larger than theirs (half as large again at
  // most), a large tree takes a fraction of the entries, and a look-up finds at most a few nodes more
  // than meet its area. Each node's box is worked out once, as the runs are made.
  struct run {
    std::int32_t first, count;
    rect joint;
  };
  constexpr std::int32_t most_in_run = 8;
  std::vector<run> runs;
  const rect first = box_of(waiting_->sketch(0));
  rect all = first;
  run current{0, 1, first};
  double areas = first.w * first.h;  // of the boxes in the current run
  for (std::int32_t i = 1; i < n; ++i) {
    const rect box = box_of(waiting_->sketch(i));
    all = all.united(box);
    const rect both = current.joint.united(box);
    const double with_box = areas + box.w * box.h;
    if (current.count < most_in_run && both.w * both.h <= 1.5 * with_box) {
      ++current.count;
      current.joint = both;
      areas = with_box;
      continue;
    }
    runs.push_back(current);
    current = {i, 1, box};
    areas = box.w * box.h;
  }
  runs.push_back(current);
  bounds_ = bounds_ ? bounds_->united(all) : all;
  waiting_index_.insert([&runs](auto&& file) {
    for (const run& r : runs) file(r.first, r.count, r.joint);
  });
}

void escena::visit_waiting(const rect& area, const std::function<void(std::int32_t)>& visit) const {
  if (!waiting_) return;
  index_waiting();
  for (std::int32_t i : waiting_index_.query(area))
    if (!waiting_->made(i)) visit(i);
}

// The nodes waiting on `area` are made: a scene that makes its graphicals when looked at changes only
// what it holds, never what it shows, so the look stays a const one.
void escena::make_met(const rect& area) const {
  if (!waiting_) return;
  index_waiting();
  for (std::int32_t i : waiting_index_.query(area)) waiting_->make(i);
}

void escena::make_owner(std::int32_t owner) const {
  if (waiting_) waiting_->make_owner(owner);
}

void escena::make_all() const {
  if (waiting_) waiting_->make_all();
}

long escena::count_in(const rect& area) const {
  index_added();
  long count = 0;
  for (std::int32_t id : index_.query(area))
    if (bounds_of(at(id)).meets(area)) ++count;
  visit_waiting(area, [&count](std::int32_t) { ++count; });
  return count;
}

// The copy has no terminating null, so its length must travel with it.
std::string_view escena::keep(std::string_view text) {
  if (text.empty()) return {};
  char* at = static_cast<char*>(texts_.allocate(text.size(), 1));
  std::copy(text.begin(), text.end(), at);
  return {at, text.size()};
}

// Holding the pointer keeps the storage alive until clear(), for graphicals whose text lies in it;
// the same storage is held once.
void escena::anchor(std::shared_ptr<const void> storage) {
  if (std::find(anchors_.begin(), anchors_.end(), storage) == anchors_.end())
    anchors_.push_back(std::move(storage));
}

rect escena::bounds_of(const graphical& g) const {
  double pad = std::max<double>(g.pen, 1.0) / 2 + arrow_width / 2;
  static_assert(sizeof(graphical) <= 64, "a graphical fits a cache line: a large tree has millions");
  switch (g.kind) {
    case graphical_kind::line: return line_box({g.x, g.y}, {g.x + g.w, g.y + g.h}, pad);
    case graphical_kind::connection: {
      const graphical& from = at(g.from);
      const graphical& to = at(g.to);
      return line_box({from.x + from.w / 2, from.y + from.h}, {to.x + to.w / 2, to.y}, pad);
    }
    default: return {g.x, g.y, g.w, g.h};
  }
}

void escena::visit(const rect& area, const std::function<void(const graphical&)>& visit) const {
  // Looking at the whole drawing makes it whole, in the order a drawing made at once has.
  if (waiting_) {
    const std::optional<rect> all = bounds();
    if (all && area.x <= all->x && area.y <= all->y && area.right() >= all->right() &&
        area.bottom() >= all->bottom())
      make_all();
    else make_met(area);
  }
  visit_made(area, visit);
}

void escena::visit_made(const rect& area, const std::function<void(const graphical&)>& visit) const {
  // An area holding much of the drawing (a picture zoomed far out, a whole export) meets most
  // graphicals: going through them in order is cheaper than gathering and sorting their ids.
  const double shared_w = bounds_ ? std::min(area.right(), bounds_->right()) - std::max(area.x, bounds_->x) : 0.0;
  const double shared_h =
      bounds_ ? std::min(area.bottom(), bounds_->bottom()) - std::max(area.y, bounds_->y) : 0.0;
  if (waiting_) {
    // Made out of order: drawn in the order of a drawing made at once, so that overlapping texts lie alike.
    index_added();
    for (std::int32_t id : in_drawing_order(index_.query(area))) {
      const graphical& g = at(id);
      if (bounds_of(g).meets(area)) visit(g);
    }
  } else if (shared_w > 0 && shared_h > 0 && shared_w * shared_h >= bounds_->w * bounds_->h / 4) {
    for (const graphical& g : items_)
      if (bounds_of(g).meets(area)) visit(g);
  } else {
    index_added();
    for (std::int32_t id : index_.query(area)) {
      const graphical& g = at(id);
      if (bounds_of(g).meets(area)) visit(g);
    }
  }
  if (frame_ && bounds_of(*frame_).meets(area)) visit(*frame_);
}

std::int32_t escena::hit(double x, double y) const {
  make_met({x, y, 0.0, 0.0});
  index_added();
  std::vector<std::int32_t> ids = in_drawing_order(index_.query({x, y, 0.0, 0.0}));
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    const graphical& g = at(*it);
    if (g.tag >= 0 && bounds_of(g).holds(x, y)) return *it;
  }
  return -1;
}

std::size_t escena::memory_bytes() const {
  return items_.capacity() * sizeof(graphical) + groups_.capacity() * sizeof(group) + index_.memory_bytes() +
         texts_.bytes_used() + waiting_index_.memory_bytes();
}

}  // namespace escena
