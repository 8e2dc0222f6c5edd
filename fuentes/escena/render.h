// The one drawing routine: draws a scene's graphicals on a painter target. The screen, the printer and
// the exported files all go through it.
#pragma once

#include <cstdint>

#include "escena/escena.h"
#include "escena/painter_target.h"

namespace escena {

// Draws every graphical of the scene that meets `area` (canvas pixels), in drawing order, the frame
// last. The target receives canvas coordinates; mapping them to its device is the target's business.
void render(const escena& scene, painter_target& target, const rect& area);

// Draws the whole scene.
void render(const escena& scene, painter_target& target);

// A target that is told where each node's graphicals (its text, the arc entering it and the arc's
// label) begin and end: the document writers make one piece of each, to reveal or to address.
class grouped_target : public painter_target {
 public:
  virtual void begin_node(std::int32_t node) = 0;
  virtual void end_node() = 0;
};

// Draws the whole scene in drawing order, each group between begin_node and end_node, and the frame
// last unless told not to (slides frame their own newest node).
void render_by_node(const escena& scene, grouped_target& target, bool with_frame = true);

// Draws one graphical, which may be a copy of one of the scene's (a connection's ends are the scene's).
void render_one(const escena& scene, painter_target& target, const graphical& g);

// Length and width, in pixels, of an arrowhead.
inline constexpr double arrow_length = 10.0;
inline constexpr double arrow_width = 7.0;

}  // namespace escena
