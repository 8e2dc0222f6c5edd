// Program text, as bytes from a file: decoded, read term by term to the end, and every term read
// written back in quoted form, which must read again as the same term up to the names of its variables.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_file.h"
#include "prolog/reader.h"
#include "prolog/term.h"
#include "prolog/utf8.h"
#include "prolog/variant.h"
#include "prolog/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = prolog::decode_text(fuzz::as_text(data, size));
  prolog::term_arena arena;
  prolog::term_reader reader(text, arena);
  for (;;) {
    const prolog::read_outcome read = reader.next();
    if (read.status == prolog::read_status::end_of_file) break;
    if (read.status == prolog::read_status::error) continue;
    const std::string written = prolog::write_term(read.value, {.names = &read.names});
    const prolog::read_outcome again = prolog::read_single_term(written, arena);
    if (again.status != prolog::read_status::term || !prolog::is_variant(read.value, again.value)) std::abort();
  }
  return 0;
}
