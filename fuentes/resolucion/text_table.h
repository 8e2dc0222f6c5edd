// The texts the core writes for the user (the unification trace's headings), looked up by key. The
// language table, a layer above the core, provides them.
#pragma once

#include <string>
#include <string_view>

namespace resolucion {

class text_table {
 public:
  // The current text of a key (UTF-8).
  virtual const std::string& texto(std::string_view clave) const = 0;

 protected:
  ~text_table() = default;
};

}  // namespace resolucion
