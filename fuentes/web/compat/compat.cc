// The browser's shortest round-trip conversion of a double, for compat.h's to_chars.
#include <emscripten.h>

// clang-format off
EM_JS(int, arbolex_compat_shortest, (double value, char* out, int size), {
  const text = value.toExponential();
  stringToUTF8(text, out, size);
  return lengthBytesUTF8(text);
});
// clang-format on
