// A scene header left in the namespace of the folder above: the layering test must reject it.
#pragma once

namespace dibujo {
struct scene_box {};
}  // namespace dibujo
