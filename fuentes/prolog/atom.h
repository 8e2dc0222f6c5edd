// Interned atoms: one process-wide table maps each name to a small id, so atoms compare by id.
// The table only grows; atoms are never freed (a build creates few new ones).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace prolog {

class atom {
 public:
  constexpr atom() = default;  // the atom '[]'
  static atom intern(std::string_view name);

  std::string_view name() const;
  std::uint32_t id() const { return id_; }

  friend bool operator==(atom a, atom b) { return a.id_ == b.id_; }
  friend bool operator!=(atom a, atom b) { return a.id_ != b.id_; }

 private:
  friend struct predefined_atoms;
  explicit constexpr atom(std::uint32_t id) : id_(id) {}
  std::uint32_t id_ = 0;
};

// Ids of the atoms below are fixed: the table is created holding them in this order, so they are
// usable from any static initialiser.
struct predefined_atoms {
  static constexpr atom at(std::uint32_t id) { return atom(id); }
};

// Atoms the core names often, interned once.
namespace atoms {
inline constexpr atom nil = predefined_atoms::at(0);    // []
inline constexpr atom dot = predefined_atoms::at(1);    // '.' (list cell)
inline constexpr atom comma = predefined_atoms::at(2);  // ','
inline constexpr atom curly = predefined_atoms::at(3);  // {}
inline constexpr atom neck = predefined_atoms::at(4);   // :-
inline constexpr atom cut = predefined_atoms::at(5);    // !
inline constexpr atom minus = predefined_atoms::at(6);  // -
inline constexpr atom slash = predefined_atoms::at(7);  // /
inline constexpr atom bar = predefined_atoms::at(8);    // '|'
inline constexpr atom empty = predefined_atoms::at(9);  // ''
}  // namespace atoms

}  // namespace prolog

template <>
struct std::hash<prolog::atom> {
  std::size_t operator()(prolog::atom a) const noexcept { return a.id(); }
};
