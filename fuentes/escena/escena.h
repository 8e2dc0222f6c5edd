// What the canvas shows: plain graphicals (texts, boxes, circles, lines, connections) in drawing order,
// kept in a spatial index so that painting one screenful visits only what lies on it. A large tree's nodes
// may wait to be made: the scene knows where each stands and has its graphicals made when something looks
// there, so the first frame makes one screenful's. No Qt: the screen, the printer and the exported files
// all draw a scene through the same routine (render.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "escena/colores.h"
#include "escena/indice_espacial.h"
#include "escena/memoria_grande.h"
#include "escena/painter_target.h"

namespace escena {

enum class graphical_kind : std::uint8_t { text, box, circle, line, connection };
enum class arrowheads : std::uint8_t { none, first, second, both };
enum class text_align : std::uint8_t { left, centre };

struct graphical {
  double x = 0.0, y = 0.0;          // top-left corner; a line's first end
  const char* text_data = nullptr;  // a text's content (see text()); the scene keeps it alive
  std::uint32_t text_size = 0;
  float w = 0.0f, h = 0.0f;  // size (a text's is measured when it is added); a line's
                             // second end minus its first
  rgb colour = negro;
  rgb fill = negro;
  std::int32_t from = -1, to = -1;  // a connection's graphicals: from's bottom centre to to's top
                                    // centre, drawn wherever the two stand
  std::int32_t tag = -1;            // the owner's mark, reported on a double click; -1 for none
  std::uint8_t tag_kind = 0;
  std::uint8_t pen = 1;      // outline or line width; 0 draws no outline
  std::uint8_t points = 10;  // a text's font size
  graphical_kind kind = graphical_kind::box;
  text_align align = text_align::left;   // of each line within a text's box
  arrowheads arrows = arrowheads::none;  // a line's; a connection always has one at its second end
  bool filled = false;                   // a circle's
  bool dashed = false;                   // a line's or connection's: drawn in dashes

  std::string_view text() const { return {text_data, text_size}; }
  void set_text(std::string_view t) {
    text_data = t.data();
    text_size = static_cast<std::uint32_t>(t.size());
  }
};

// A node's marks at the pixel scale, for a picture too small to read: where its text and its arc's
// label stand, and its arc.
struct node_sketch {
  rect text;
  rect label;              // w == 0 for none
  point arc_from, arc_to;  // the same point for none
  std::uint8_t text_lines = 1;
  std::uint8_t points = 10;  // the texts' font size
  bool dashed = false;
  rgb colour = negro;
  rgb label_colour = negro;
};

// The nodes whose graphicals a scene has made only when asked (tree_graphicals is one).
class waiting_nodes {
 public:
  // The nodes waiting, 0 ... count() - 1 in drawing order (not the tree's numbers).
  virtual std::int32_t count() const = 0;
  // Whether waiting node i has been made since.
  virtual bool made(std::int32_t i) const = 0;
  // Where waiting node i's graphicals will stand: its text, its label and its arc.
  virtual node_sketch sketch(std::int32_t i) const = 0;
  // Less, and quicker: where its text stands, in what colour, and where across its arc starts (its own
  // centre for none), enough to tell a node that would set again the pixels of one just drawn; and
  // whether it has been made since.
  struct place {
    rect text;
    rgb colour = negro;
    double arc_x = 0.0;
    bool made = false;
  };
  virtual place place_of(std::int32_t i) const = 0;
  // Adds waiting node i's graphicals (those of the nodes it hangs from first) unless made already.
  virtual void make(std::int32_t i) = 0;
  // Draws the scene again with every node made, in the order a drawing made at once has.
  virtual void make_all() = 0;
  // Makes the waiting node whose group has this owner, if one does.
  virtual void make_owner(std::int32_t owner) = 0;

 protected:
  ~waiting_nodes() = default;
};

class escena {
 public:
  // Adds a graphical on top of the others and returns its id (ids count from 0 in drawing order).
  // A text is measured here; a connection's two ends must already be in the scene.
  std::int32_t add(graphical g);
  // The graphicals added between these two calls (a node's text, arc and label) are found together by
  // their joint box: a large tree is indexed with one entry a node rather than one a graphical. The
  // owner (a node's number) lets the document writers wrap each node's graphicals as one piece.
  void begin_group(std::int32_t owner = -1) {
    group_start_ = size();
    group_owner_ = owner;
  }
  void end_group();
  // The closed groups, in drawing order: graphicals first ... end - 1 belong to `owner`.
  struct group {
    std::int32_t first, end;
    std::int32_t owner;
  };
  // Every node waiting is made first: what walks the groups walks the whole drawing.
  const large_vector<group>& groups() const {
    make_all();
    return groups_;
  }
  // The groups made so far, nodes waiting left waiting.
  const large_vector<group>& groups_made() const { return groups_; }
  // Makes room for `count` graphicals in all, before a long run of additions.
  void reserve(std::size_t count) { items_.reserve(count); }

  const graphical& at(std::int32_t id) const { return items_[static_cast<std::size_t>(id)]; }
  std::int32_t size() const { return static_cast<std::int32_t>(items_.size()); }

  // Changes that leave the geometry alone.
  void set_colour(std::int32_t id, rgb colour);
  void set_fill(std::int32_t id, bool filled, rgb fill);

  // The one frame box, drawn over everything else; clear() removes it too.
  void set_frame(const graphical& box);
  void remove_frame();
  const graphical* frame() const { return frame_ ? &*frame_ : nullptr; }

  // Removes every graphical, the frame, and the texts and anchors held for them, and the nodes waiting.
  void clear();

  // Nodes whose graphicals are to be made only where they are looked at (visit, hit, make_owner), kept
  // until the next clear(). Their boxes count in bounds().
  void wait_for(waiting_nodes& nodes);
  const waiting_nodes* waiting() const { return waiting_; }
  // Has the waiting node whose group will have this owner made, if one waits.
  void make_owner(std::int32_t owner) const;
  // Has every node waiting made, as a whole drawing (an export, a print) needs; nothing when none waits.
  void make_all() const;
  // Calls `visit` with the number of every node waiting, not made, whose box meets `area`, ascending.
  void visit_waiting(const rect& area, const std::function<void(std::int32_t)>& visit) const;

  // Copies a text for the scene's graphicals, kept until the next clear(). Texts are packed in large
  // blocks: a large tree's labels would otherwise be a million small allocations.
  std::string_view keep(std::string_view text);
  // Keeps alive, until the next clear(), storage that graphicals point into (the items' texts).
  void anchor(std::shared_ptr<const void> storage);

  // The box a graphical occupies, arrowheads and connections included.
  rect bounds_of(const graphical& g) const;
  // The box of everything shown, the nodes waiting included; empty when nothing is.
  std::optional<rect> bounds() const {
    index_waiting();
    return bounds_;
  }

  // Calls `visit` on every graphical meeting `area`, in drawing order, the frame last; the nodes
  // waiting there are made first.
  void visit(const rect& area, const std::function<void(const graphical&)>& visit) const;
  // The same with the nodes waiting left waiting (a picture that sketches them).
  void visit_made(const rect& area, const std::function<void(const graphical&)>& visit) const;

  // The top-most tagged graphical whose box holds the point, or -1.
  std::int32_t hit(double x, double y) const;

  // How many graphicals and nodes waiting meet `area`, none made.
  long count_in(const rect& area) const;

  // Counts graphicals, owned texts and index entries: for the memory figures of the benchmark.
  std::size_t memory_bytes() const;

 private:
  std::vector<graphical, large_allocator<graphical>> items_;
  std::optional<graphical> frame_;
  prolog::block_arena texts_;
  std::vector<std::shared_ptr<const void>> anchors_;
  // Files what was added since the last look-up: a whole drawing is indexed in one go, when it is
  // first painted or hit.
  void index_added() const;
  mutable spatial_index index_;
  mutable std::int32_t indexed_ = 0;        // graphicals 0 ... indexed_ - 1 are in the index
  large_vector<group> groups_;              // closed groups, in order
  mutable std::size_t groups_indexed_ = 0;  // groups before this one are in the index
  std::int32_t group_start_ = -1;
  std::int32_t group_owner_ = -1;
  mutable std::optional<rect> bounds_;
  // The nodes waiting, and their boxes' index: filed when first looked at, so that a drawing made whole
  // at once (an export) never files them.
  void index_waiting() const;
  void make_met(const rect& area) const;
  std::vector<std::int32_t> in_drawing_order(std::vector<std::int32_t> ids) const;
  waiting_nodes* waiting_ = nullptr;
  mutable spatial_index waiting_index_;
  mutable bool waiting_indexed_ = false;
};

}  // namespace escena
