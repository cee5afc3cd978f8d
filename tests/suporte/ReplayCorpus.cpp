// Replays a fuzzing corpus through the fuzz target's entry point without
// libFuzzer: every file of the folders (or the files) named on the command line
// is fed once. A crash or an abort of the target fails the run.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> arquivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path caminho(argv[i]);
        if (fs::is_directory(caminho)) {
            for (const auto& entrada : fs::directory_iterator(caminho))
                if (entrada.is_regular_file()) arquivos.push_back(entrada.path());
        } else {
            arquivos.push_back(caminho);
        }
    }
    if (arquivos.empty()) {
        std::cerr << "Nenhum arquivo de corpus encontrado.\n";
        return 1;
    }
    for (const fs::path& arquivo : arquivos) {
        std::ifstream entrada(arquivo, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << arquivos.size() << " arquivos do corpus lidos\n";
    return 0;
}
