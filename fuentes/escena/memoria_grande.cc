// Large arrays on huge pages where the system offers them.
#include "escena/memoria_grande.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace dibujo {
namespace {

[[maybe_unused]] constexpr std::size_t huge_page = std::size_t{2} << 20;

[[maybe_unused]] bool is_large(std::size_t bytes) { return bytes >= 4 * huge_page; }

}  // namespace

void* allocate_large(std::size_t bytes) {
#ifdef __linux__
  if (is_large(bytes)) {
    std::size_t rounded = (bytes + huge_page - 1) / huge_page * huge_page;
    void* p = std::aligned_alloc(huge_page, rounded);
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, rounded, MADV_HUGEPAGE);  // a hint: without huge pages the memory works the same
#endif
    return p;
  }
#endif
  // Small arrays, and every array elsewhere: Windows has no aligned_alloc whose blocks free() takes.
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

void free_large(void* p, std::size_t) noexcept { std::free(p); }

void devolver_memoria_libre() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace dibujo
