#pragma once
// A temporary table folder for the tests: table files are written into it
// from UTF-8 rows, in code page 1252, and it is removed at the end.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Cp1252.hpp"
#include "tables/ArquivoTabela.hpp"

namespace orva::teste {

class PastaTabelas {
public:
    PastaTabelas() {
        std::random_device aleatorio;
        caminho_ = std::filesystem::temp_directory_path() / ("orva-tabelas-" + std::to_string(aleatorio()));
        std::filesystem::create_directories(caminho_);
    }
    ~PastaTabelas() {
        std::error_code ignorado;
        std::filesystem::remove_all(caminho_, ignorado);
    }
    PastaTabelas(const PastaTabelas&) = delete;
    PastaTabelas& operator=(const PastaTabelas&) = delete;

    // The folder as the store takes it, with its final "/".
    std::string pasta() const { return caminho_.string() + "/"; }
    std::string arquivo(std::string_view tabela) const { return pasta() + std::string(tabela) + ".txt"; }

    // Exactly these bytes.
    void gravarBytes(std::string_view tabela, std::string_view bytes) const {
        std::ofstream(arquivo(tabela), std::ios::binary) << bytes;
    }
    // The rows (UTF-8, already laid out in their columns) with a right check sum.
    void gravar(std::string_view tabela, const std::vector<std::string>& linhasUtf8) const {
        std::string bytes;
        for (const auto& linha : linhasUtf8) bytes += Cp1252::deUtf8(linha) + "\r\n";
        gravarBytes(tabela, ArquivoTabela::comChecksumAtualizado(bytes));
    }

private:
    std::filesystem::path caminho_;
};

}  // namespace orva::teste
