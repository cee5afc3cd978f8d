// orva_tabela_checksum ARQUIVO...
// Makes the check sum of reference table files right again after their rows
// were edited: the check-sum lines at the end are dropped, the sum is taken
// over the data lines and one check-sum line is appended. Each file is
// replaced atomically; the files stay in code page 1252 with CR LF line ends.
#include <iostream>
#include <string>

#include "core/GravacaoAtomica.hpp"
#include "tables/ArquivoTabela.hpp"

int main(int argc, char** argv) {
    using namespace orva;
    if (argc < 2) {
        std::cerr << "Uso: orva_tabela_checksum ARQUIVO...\n";
        return 2;
    }
    int codigo = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string caminho = argv[i];
        try {
            const std::string conteudo = ArquivoTabela::comChecksumAtualizado(GravacaoAtomica::ler(caminho));
            GravacaoAtomica::gravar(caminho, conteudo);
            const auto linhas = ArquivoTabela::linhas(conteudo);
            std::cout << caminho << ": " << linhas.back().substr(ArquivoTabela::kMarcaChecksum.size()) << '\n';
        } catch (const std::exception& e) {
            std::cerr << e.what() << '\n';
            codigo = 1;
        }
    }
    return codigo;
}
