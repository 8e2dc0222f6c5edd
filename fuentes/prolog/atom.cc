/*
 * Interns names into a growing table and turns ids back into text. intern() searches and inserts
 * under one mutex, while name() goes straight from id to chunk slot.
 */
#include "prolog/atom.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace prolog {
namespace {

// Names live in fixed-size chunks whose addresses never change, so name() reads without a lock
// while another thread interns.
constexpr std::uint32_t chunk_bits = 12;
constexpr std::uint32_t chunk_size = 1u << chunk_bits;
constexpr std::uint32_t max_chunks = 1u << 16;

struct atom_table {
  std::array<std::unique_ptr<std::string[]>, max_chunks> chunks;
  std::atomic<std::uint32_t> count{0};
  std::unordered_map<std::string_view, std::uint32_t> ids;
  std::mutex lock;

  atom_table() {
    for (const char* name : {"[]", ".", ",", "{}", ":-", "!", "-", "/", "|", ""}) add(name);
  }

  // Expects a name not yet in the table, and the lock held once the table is shared.
  std::uint32_t add(std::string_view name) {
    std::uint32_t id = count.load(std::memory_order_relaxed);
    // Id 5000 lands in chunk 1, slot 904; at() throws once all chunks are full.
    auto& chunk = chunks.at(id >> chunk_bits);
    if (!chunk) chunk = std::make_unique<std::string[]>(chunk_size);
    std::string& slot = chunk[id & (chunk_size - 1)];
    slot.assign(name);
    // The key views the stored copy, so it outlives the caller's buffer.
    ids.emplace(slot, id);
    count.store(id + 1, std::memory_order_release);
    return id;
  }
};

atom_table& table() {
  // Built on first use, so static initialisers elsewhere can already intern.
  static atom_table t;
  return t;
}

}  // namespace

atom atom::intern(std::string_view name) {
  auto& t = table();
  std::lock_guard guard(t.lock);
  if (auto it = t.ids.find(name); it != t.ids.end()) return atom(it->second);
  return atom(t.add(name));
}

std::string_view atom::name() const {
  auto& t = table();
  return t.chunks[id_ >> chunk_bits][id_ & (chunk_size - 1)];
}

}  // namespace prolog
