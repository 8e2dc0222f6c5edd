// The one drawing routine: draws a scene's graphicals on a painter target. The screen, the printer and
// the exported files all go through it.
#pragma once

#include "escena/escena.h"
#include "escena/painter_target.h"

namespace escena {

// Draws every graphical of the scene that meets `area` (canvas pixels), in drawing order, the frame
// last. The target receives canvas coordinates; mapping them to its device is the target's business.
void render(const escena& scene, painter_target& target, const rect& area);

// Draws the whole scene.
void render(const escena& scene, painter_target& target);

// Length and width, in pixels, of an arrowhead.
inline constexpr double arrow_length = 10.0;
inline constexpr double arrow_width = 7.0;

}  // namespace escena
