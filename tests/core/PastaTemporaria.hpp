#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orva::teste {

class PastaTemporaria {
  public:
    PastaTemporaria() {
        std::string molde = (std::filesystem::temp_directory_path() / "orva-core-XXXXXX").string();
        caminho_ = ::mkdtemp(molde.data());
    }
    ~PastaTemporaria() {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    // The folder without a final "/".
    const std::string& caminho() const { return caminho_; }
    std::string operator/(const std::string& nome) const { return caminho_ + "/" + nome; }

  private:
    std::string caminho_;
};

inline void escreverArquivo(const std::string& caminho, const std::string& conteudo) {
    std::filesystem::create_directories(std::filesystem::path(caminho).parent_path());
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

// Everything in the folder, sorted, to see that no temporary file was left behind.
inline std::vector<std::string> conteudoDaPasta(const std::string& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace orva::teste
