#pragma once
// How the process keeps the memory it frees. Writing a large return's delivery
// file makes thousands of lines and frees them all when the file is in place;
// returned to the system at once, that memory is faulted in page by page at the
// next writing, which costs as much again as making a fifth of the lines. Each
// program of the system adjusts this once, first thing in main.
#include <cstddef>

namespace orva {

class MemoriaProcesso {
public:
    // Blocks up to this size come from the heap, not from a mapping of their own:
    // a delivery file's buffers and a return document's text are reused, not mapped
    // and faulted in anew each time.
    static constexpr std::size_t kMaiorBlocoDoHeap = 4u << 20;
    // Free memory at the heap's top is handed back to the system only beyond this.
    static constexpr std::size_t kSobraGuardada = 16u << 20;

    // Answers whether the allocator took both settings (a build with an allocator
    // of its own, as under the address sanitizer, takes none and runs as before).
    static bool ajustar();
};

}  // namespace orva
