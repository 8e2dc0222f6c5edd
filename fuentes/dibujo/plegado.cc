// Collapsing and expanding subtrees, and the layout without the hidden nodes.
#include "dibujo/plegado.h"

#include <algorithm>
#include <cstddef>

#include "resolucion/layout.h"

namespace dibujo {

// Folds and unfolds subtrees of a tree whose nodes are numbered from 1 in pre-order, so a folded
// subtree is one run of numbers ending at `ultimo`; an `ultimo` of 0 means not folded. Toggling
// and revealing change the fold marks on the items, then call lay_out, which derives the new
// offsets from those marks. The built layout is saved before the first fold overwrites it and put
// back once no fold is left.
const escena::informacion_arbol* plegado::oculto_por(const escena::informacion_arbol& item) {
  const escena::informacion_arbol* hider = nullptr;
  // Going on up to the root keeps the outermost collapsed ancestor, the one that is itself
  // visible; the item's own fold does not count.
  for (const escena::informacion_arbol* a = item.referencia_padre; a; a = a->referencia_padre)
    if (a->plegado().ultimo != 0) hider = a;
  return hider;
}

void plegado::remember(escena::recorrido<escena::informacion_arbol>& arbol) {
  // A tree is saved once: by its second collapse the offsets may already be those of a folded
  // layout, and saving them would lose the built one.
  if (tree_ == arbol.anchor()) return;
  tree_ = arbol.anchor();
  offsets_.clear(), frame_left_.clear(), frame_right_.clear();
  arbol.aplicar([this](const escena::informacion_arbol& item) {
    offsets_.push_back(item.factor_multiplicativo);
    frame_left_.push_back(item.marco_izquierda());
    frame_right_.push_back(item.marco_derecha());
  });
}

bool plegado::alternar(escena::recorrido<escena::informacion_arbol>& arbol, int nodo) {
  escena::informacion_arbol* item = arbol.elemento(nodo);
  if (!item || oculto_por(*item)) return false;
  if (item->plegado().ultimo != 0) {
    item->plegar({});
  } else {
    // In pre-order a subtree is its root and the nodes after it whose parents are in it.
    auto descends = [&](const escena::informacion_arbol& n, int last) {
      return n.referencia_padre && n.referencia_padre->numero_nodo >= nodo &&
             n.referencia_padre->numero_nodo <= last;
    };
    escena::informacion_arbol::subarbol_plegado hidden;
    // `ultimo` is still 0 at first, so the max starts the range at the node alone. Collapsing 3,
    // where 4 hangs from 3, 5 from 4 and 6 from 2, takes 4 and 5 and stops with `ultimo` 5 and
    // `nodos` 2.
    for (long long k = nodo + 1;
         k <= arbol.longitud() && descends(*arbol.elemento(k), std::max(nodo, hidden.ultimo)); ++k) {
      hidden.ultimo = static_cast<int>(k);
      ++hidden.nodos;
      if (arbol.elemento(k)->tipo_nodo == resolucion::tipo_nodo::exito) ++hidden.exitos;
    }
    if (hidden.nodos == 0) return false;
    remember(arbol);
    item->plegar(hidden);
  }
  lay_out(arbol);
  return true;
}

bool plegado::descubrir(escena::recorrido<escena::informacion_arbol>& arbol, int nodo) {
  escena::informacion_arbol* item = arbol.elemento(nodo);
  if (!item || !oculto_por(*item)) return false;
  for (const escena::informacion_arbol* a = item->referencia_padre; a; a = a->referencia_padre)
    arbol.elemento(a->numero_nodo)->plegar({});
  lay_out(arbol);
  return true;
}

void plegado::lay_out(escena::recorrido<escena::informacion_arbol>& arbol) {
  const long long total = arbol.longitud();
  // The shown nodes, by their index among themselves; the hidden ones stand on their collapsed node.
  std::vector<int> parents, shown_index(static_cast<std::size_t>(total) + 1, -1);
  std::vector<std::size_t> framed;
  std::vector<escena::informacion_arbol*> shown;
  bool any = false;
  long long hidden_until = 0;  // pre-order: a collapsed node's subtree is the run of nodes after it
  for (long long k = 1; k <= total; ++k) {
    escena::informacion_arbol& item = *arbol.elemento(k);
    // Tested before the item's own fold, so a collapsed node inside a hidden run cannot shorten
    // that run.
    if (k <= hidden_until) {
      item.factor_multiplicativo = 0.0;
      continue;
    }
    if (item.plegado().ultimo != 0) {
      any = true;
      hidden_until = item.plegado().ultimo;
    }
    shown_index[static_cast<std::size_t>(k)] = static_cast<int>(shown.size());
    // A shown node's parent is shown and comes earlier, so its index is known. With 2 and 5 under
    // 1, and 2 collapsed over 3 and 4, the parents are -1, 0, 0.
    parents.push_back(
        item.referencia_padre ? shown_index[static_cast<std::size_t>(item.referencia_padre->numero_nodo)] : -1);
    if (item.subsidiaria) framed.push_back(shown.size());
    shown.push_back(&item);
  }
  if (!any) {
    // The tree as built, whatever layout made it.
    for (long long k = 1; k <= total && static_cast<std::size_t>(k) <= offsets_.size(); ++k) {
      escena::informacion_arbol& item = *arbol.elemento(k);
      const auto i = static_cast<std::size_t>(k - 1);
      item.factor_multiplicativo = offsets_[i];
      item.poner_marco(frame_left_[i], frame_right_[i], item.marco_ultimo());
    }
    return;
  }
  std::vector<resolucion::frame_box> frames;
  std::vector<double> offsets = resolucion::design(parents, framed, frames);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->factor_multiplicativo = offsets[i];
  for (const resolucion::frame_box& f : frames) {
    shown[f.node]->poner_marco(f.left, f.right, shown[f.node]->marco_ultimo());
  }
}

}  // namespace dibujo
