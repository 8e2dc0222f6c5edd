// Large arrays in the core's large blocks.
#include "escena/memoria_grande.h"

#include "prolog/block_arena.h"

namespace escena {

void* allocate_large(std::size_t bytes) { return prolog::allocate_block(bytes); }

void free_large(void* p, std::size_t) noexcept { prolog::free_block(p); }

}  // namespace escena
