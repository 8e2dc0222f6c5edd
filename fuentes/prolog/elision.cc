/*
 * Cuts the middle out of a long UTF-8 text, moving each cut outward past continuation bytes
 * (10xxxxxx) so that no character is split.
 */
#include "prolog/elision.h"

namespace prolog {

std::size_t character_start(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

std::string elide_middle(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  // With most = 10 each end keeps up to 5 bytes; the ellipsis's own bytes come on top.
  const std::size_t head = character_start(text, most / 2);
  std::size_t tail = text.size() - most / 2;  // on to the next character's start
  while (tail < text.size() && (static_cast<unsigned char>(text[tail]) & 0xC0) == 0x80) ++tail;
  std::string out;
  out.reserve(head + ellipsis.size() + (text.size() - tail));
  out.append(text.substr(0, head)).append(ellipsis).append(text.substr(tail));
  return out;
}

}  // namespace prolog
