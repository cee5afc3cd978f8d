/*
 * Passes the drive-readiness check on to TArqTools unchanged.
 */
#include "core/DiscoUtil.hpp"

#include "core/TArqTools.hpp"

namespace orva {

bool DiscoUtil::discoPronto(const std::string& pasta) {
    return TArqTools::discoPronto(pasta);
}

}  // namespace orva
