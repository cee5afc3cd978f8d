#pragma once
// The slip's texts arrive in code page 1252 and are cut by character there; they become
// UTF-8 only when placed on the page. The library stands alone, so it keeps its own
// table of the 32 bytes where code page 1252 differs from Latin-1.
#include <string>
#include <string_view>

namespace orva {

class TextoCp1252 {
  public:
    // Bytes in code page 1252 to UTF-8; the five unassigned bytes become U+FFFD.
    static std::string paraUtf8(std::string_view bytes);
};

}  // namespace orva
