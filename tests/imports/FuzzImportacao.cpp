// libFuzzer target: any bytes read by one reader of the imports (chosen when the
// target is built, ORVA_LEITURA). A refusal must be one of the program's
// exceptions; anything else escaping is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "LeiturasImportacao.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    orva::teste_imports::ORVA_LEITURA(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
