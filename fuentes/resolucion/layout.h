// Tree layout (Kennedy's functional tree drawing): every node's horizontal offset relative to its
// parent, in layout units. Pure; knows nothing of texts or pixels.
#pragma once

#include <span>
#include <vector>

namespace dibujo {

// The tree is given by its nodes in pre-order: parent[i] is the index of node i's parent, -1 for the
// root (index 0). Returns one offset per node; the root's is 0.0.
std::vector<double> design(std::span<const int> parent);

}  // namespace dibujo
