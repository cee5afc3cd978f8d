#include "core/MemoriaProcesso.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace orva {

bool MemoriaProcesso::ajustar() {
#if defined(__GLIBC__)
    // Setting the mapping threshold also stops glibc from moving it (and the
    // trim threshold with it) as mapped blocks are freed.
    const bool mapa = mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMaiorBlocoDoHeap)) == 1;
    const bool sobra = mallopt(M_TRIM_THRESHOLD, static_cast<int>(kSobraGuardada)) == 1;
    return mapa && sobra;
#else
    return false;
#endif
}

}  // namespace orva
