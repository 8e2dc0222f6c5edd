// The text of the main window's status line: files, tree state, node count, depth and rules, then the
// depth limit and whether loop detection is on.
#pragma once

#include <QString>

#include <optional>

#include "configuracion/informacion_construccion.h"
#include "configuracion/informacion_general.h"
#include "escena/tree_scene.h"

namespace interfaz {

// While the tree is revealed step by step (`mostrado`), the state says so and the node count and
// depth are those of the part shown; the whole tree's once it is all drawn.
QString barra_estado(const configuracion::informacion_general& general,
                     const configuracion::informacion_construccion& construccion,
                     const std::optional<escena::tree_scene::shown_part>& mostrado = std::nullopt);

}  // namespace interfaz
