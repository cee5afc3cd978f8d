#pragma once
#include <string>

namespace orva {

// A "drive" is a folder or a mounted volume: ready when it exists and can be listed.
class DiscoUtil {
public:
    static bool discoPronto(const std::string& pasta);
};

}  // namespace orva
