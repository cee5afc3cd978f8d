#pragma once
// What the print tests share: the pages of a PDF as pdftotext reads them,
// texts looked for in order, and orvacli run as a user runs it over the store
// of the case.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "AmbienteFachada.hpp"
#include "TextoPdf.hpp"
#include "fachada/FabricaORVA.hpp"

namespace orva::teste_print {

namespace fs = std::filesystem;
using teste::AmbienteFachada;

// The pages of a PDF as pdftotext reads them, each with its blanks made one.
inline std::vector<std::string> paginasDoPdf(const fs::path& pdf) {
    const fs::path txt = fs::path(pdf).replace_extension(".txt");
    const std::string comando = "pdftotext -raw -enc UTF-8 '" + pdf.string() + "' '" + txt.string() + "'";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    const std::string texto = teste_darf::lerArquivo(txt);
    std::vector<std::string> paginas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1) {
        paginas.push_back(teste_darf::normalizado(texto.substr(inicio, fim - inicio)));
    }
    return paginas;
}

// ORVA_PDF_TESTES names a folder where the pages are kept, to be looked at.
inline void guardarParaVer(const fs::path& pdf) {
    if (const char* pasta = std::getenv("ORVA_PDF_TESTES")) {
        const std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::copy_file(pdf, fs::path(pasta) / (nome + ".pdf"), fs::copy_options::overwrite_existing);
    }
}

inline std::string juntas(const std::vector<std::string>& paginas) {
    std::string s;
    for (const std::string& p : paginas) s += p + " ";
    return s;
}

// Each text appears, after the one before it.
inline void esperarEmOrdem(const std::string& texto, const std::vector<std::string>& trechos) {
    std::size_t posicao = 0;
    for (const std::string& t : trechos) {
        const std::size_t achado = texto.find(t, posicao);
        ASSERT_NE(achado, std::string::npos) << "falta, ou fora de ordem: \"" << t << "\" depois de: "
                                             << texto.substr(posicao, 300);
        posicao = achado + t.size();
    }
}

inline int ocorrencias(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (std::size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
    return n;
}

// orvacli as a user runs it, over the store of the case: exit code, standard output and error.
struct Saida {
    int codigo;
    std::string padrao;
    std::string erro;
};

inline Saida orvacli(const AmbienteFachada& ambiente, const std::vector<std::string>& argumentos) {
    FabricaORVA::liberar();  // the program opens the store on its own
    const fs::path raiz(ambiente.raiz());
    std::string comando = "cd '" + raiz.string() + "' && '" + (fs::path(ORVA_BIN_DIR) / "orvacli").string() +
                          "' --dados '" + ambiente.dados() + "' --tabelas '" + teste::kTabelas + "'";
    for (const std::string& a : argumentos) comando += " '" + a + "'";
    comando += " >saida.txt 2>erro.txt";
    const int estado = std::system(comando.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, teste_darf::lerArquivo(raiz / "saida.txt"),
            teste_darf::lerArquivo(raiz / "erro.txt")};
}

}  // namespace orva::teste_print
