#pragma once
// A printed payment slip read back: the PDF file's text as pdftotext gives it,
// compared with runs of blanks and line breaks made one blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orva::teste_darf {

inline std::string lerArquivo(const std::filesystem::path& caminho) {
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs of blanks and line breaks become one blank: pdftotext keeps no exact spacing.
inline std::string normalizado(const std::string& texto) {
    std::string saida;
    for (const char c : texto) {
        const bool branco = c == ' ' || c == '\n' || c == '\t' || c == '\f';
        if (!branco) {
            saida += c;
        } else if (!saida.empty() && saida.back() != ' ') {
            saida += ' ';
        }
    }
    return saida;
}

// The page's text in the order in which it was drawn, by way of the text file given.
inline std::string textoDoPdf(const std::filesystem::path& pdf, const std::filesystem::path& txt) {
    const std::string comando = "pdftotext -raw -enc UTF-8 '" + pdf.string() + "' '" + txt.string() + "'";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    return normalizado(lerArquivo(txt));
}

}  // namespace orva::teste_darf
