// An ordered store of drawable items addressed by position from 1: the tree items in pre-order, or the
// program items in file order. Items never move once stored, so references to them stay valid.
#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "escena/memoria_grande.h"

namespace escena {

template <class T>
class recorrido {
  // The items in blocks that double in size (64, 128, 256, ... items): a million items take a few
  // dozen large allocations instead of one each, and none of them ever moves.
  class bloques {
   public:
    bloques() = default;
    bloques(const bloques&) = delete;
    bloques& operator=(const bloques&) = delete;
    ~bloques() {
      for (std::size_t i = 0; i < size_; ++i) (*this)[i].~T();
      for (std::size_t k = 0; k < blocks_.size(); ++k) free_large(blocks_[k], block_items(k) * sizeof(T));
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
      const std::size_t k = block_of(size_);
      if (k == blocks_.size()) {
        blocks_.reserve(k + 1);
        blocks_.push_back(static_cast<T*>(allocate_large(block_items(k) * sizeof(T))));
      }
      T* at = ::new (blocks_[k] + (size_ + first_block - block_items(k))) T(std::forward<Args>(args)...);
      ++size_;
      return *at;
    }
    T& operator[](std::size_t i) { return blocks_[block_of(i)][i + first_block - block_items(block_of(i))]; }
    std::size_t size() const { return size_; }

   private:
    static constexpr std::size_t first_block = 64;
    // Block k holds items first_block * (2^k - 1) ... first_block * (2^(k+1) - 1) - 1.
    static std::size_t block_of(std::size_t i) {
      return static_cast<std::size_t>(std::bit_width((i + first_block) / first_block)) - 1;
    }
    static std::size_t block_items(std::size_t k) { return first_block << k; }

    std::vector<T*> blocks_;
    std::size_t size_ = 0;
  };

 public:
  recorrido() : lista_(std::make_shared<bloques>()) {}

  // Appends an item and returns it where it now lives.
  T& insertar_ultimo(T item) { return lista_->emplace_back(std::move(item)); }
  // Makes an item where it is to live, from the arguments of its constructor: nothing is moved.
  template <class... Args>
  T& construir_ultimo(Args&&... args) {
    return lista_->emplace_back(std::forward<Args>(args)...);
  }

  // The item at position i (from 1), or nullptr when there is none.
  T* elemento(long long i) {
    if (i < 1 || i > longitud()) return nullptr;
    return &(*lista_)[static_cast<std::size_t>(i - 1)];
  }
  const T* elemento(long long i) const { return const_cast<recorrido*>(this)->elemento(i); }

  long long longitud() const { return static_cast<long long>(lista_->size()); }

  template <class Action>
  void aplicar(Action&& action) {
    bloques& items = *lista_;
    for (std::size_t i = 0; i < items.size(); ++i) action(items[i]);
  }

  // Empties the store. The old items live on while a canvas still holds them (see `anchor`).
  void borrar() { lista_ = std::make_shared<bloques>(); }

  // Takes over the items of another store, which is left empty: a build fills a fresh store and
  // swaps it in only once it is complete.
  void reemplazar(recorrido&& otro) {
    lista_ = std::move(otro.lista_);
    otro.lista_ = std::make_shared<bloques>();
  }

  // Keeps the current items alive for a holder that points into them (the canvas), even after the
  // store has been cleared or replaced.
  std::shared_ptr<const void> anchor() const { return lista_; }

 private:
  std::shared_ptr<bloques> lista_;
};

}  // namespace escena
