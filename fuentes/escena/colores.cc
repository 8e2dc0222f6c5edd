// Colour names resolved against the X11 table.
#include "escena/colores.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_map>

#include "escena/x11_colores.h"

namespace escena {
namespace {

// Takes exactly "#" and six digits of either case, each shifting the value four bits: "#ff8000"
// gives 0xff8000.
std::optional<rgb> hexadecimal(std::string_view texto) {
  if (texto.size() != 7 || texto[0] != '#') return std::nullopt;
  rgb valor = 0;
  for (char c : texto.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    valor = valor * 16 + static_cast<rgb>(std::isdigit(static_cast<unsigned char>(c))
                                              ? c - '0'
                                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  return valor;
}

}  // namespace

std::optional<rgb> buscar_color(std::string_view nombre) {
  // A text starting with "#" that fails here is still looked up as a name.
  if (auto valor = hexadecimal(nombre)) return valor;
  std::string clave;
  for (char c : nombre)
    if (c != ' ') clave += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto tabla = x11_colour_table();
  // The binary search relies on the table being sorted by name in the key's form, lower case
  // without blanks.
  auto it = std::lower_bound(tabla.begin(), tabla.end(), clave,
                             [](const named_colour& a, const std::string& b) { return a.name < b; });
  // lower_bound stops at the first name not less than the key, which may be a different one.
  if (it == tabla.end() || it->name != clave) return std::nullopt;
  return it->rgb;
}

// Each thread has its own cache, so no lock is needed; unknown names are stored too, as black.
rgb color(std::string_view nombre) {
  // Drawing a large tree asks for the same few names again and again.
  thread_local std::unordered_map<std::string, rgb> cache;
  auto it = cache.find(std::string(nombre));
  if (it != cache.end()) return it->second;
  rgb valor = buscar_color(nombre).value_or(negro);
  cache.emplace(std::string(nombre), valor);
  return valor;
}

}  // namespace escena
