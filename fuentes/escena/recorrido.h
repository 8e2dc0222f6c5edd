// An ordered store of drawable items addressed by position from 1: the tree items in pre-order, or the
// program items in file order. Items never move once stored, so references to them stay valid.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <utility>

namespace dibujo {

template <class T>
class recorrido {
 public:
  recorrido() : lista_(std::make_shared<std::deque<T>>()) {}

  // Appends an item and returns it where it now lives.
  T& insertar_ultimo(T item) { return lista_->emplace_back(std::move(item)); }

  // The item at position i (from 1), or nullptr when there is none.
  T* elemento(long long i) {
    if (i < 1 || i > longitud()) return nullptr;
    return &(*lista_)[static_cast<std::size_t>(i - 1)];
  }
  const T* elemento(long long i) const { return const_cast<recorrido*>(this)->elemento(i); }

  long long longitud() const { return static_cast<long long>(lista_->size()); }

  template <class Action>
  void aplicar(Action&& action) {
    for (T& item : *lista_) action(item);
  }

  // Empties the store. The old items live on while a canvas still holds them (see `anchor`).
  void borrar() { lista_ = std::make_shared<std::deque<T>>(); }

  // Takes over the items of another store, which is left empty: a build fills a fresh store and
  // swaps it in only once it is complete.
  void reemplazar(recorrido&& otro) {
    lista_ = std::move(otro.lista_);
    otro.lista_ = std::make_shared<std::deque<T>>();
  }

  // Keeps the current items alive for a holder that points into them (the canvas), even after the
  // store has been cleared or replaced.
  std::shared_ptr<const void> anchor() const { return lista_; }

 private:
  std::shared_ptr<std::deque<T>> lista_;
};

}  // namespace dibujo
