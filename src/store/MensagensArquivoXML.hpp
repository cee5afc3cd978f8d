#pragma once
// A file of the store loaded into a document, with the two messages of a file
// that cannot be: not well-formed (followed by line and column) and unreadable.
#include <pugixml.hpp>
#include <string>

namespace orva {

struct MensagensArquivoXML {
    const char* corrompido;
    const char* ilegivel;

    // Loads the file; when asked, its bytes as read are left in `bytes`.
    // Raises ERepositorioXMLError with one of the two messages.
    void carregar(pugi::xml_document& documento, const std::string& caminho,
                  std::string* bytes = nullptr) const;

    // A return's document (and the index, which reports as it does), its two
    // demonstratives and the exchange file.
    static const MensagensArquivoXML kDeclaracao;
    static const MensagensArquivoXML kGanhosCapital;
    static const MensagensArquivoXML kVariacaoCambial;
    static const MensagensArquivoXML kIntegrador;
};

inline constexpr MensagensArquivoXML MensagensArquivoXML::kDeclaracao{
    "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!"};
inline constexpr MensagensArquivoXML MensagensArquivoXML::kGanhosCapital{
    "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital não pode ser aberto!"};
inline constexpr MensagensArquivoXML MensagensArquivoXML::kVariacaoCambial{
    "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!"};
inline constexpr MensagensArquivoXML MensagensArquivoXML::kIntegrador{
    "Repositório XML - Erro Fatal, arquivo está corrompido. Linha : ",
    "Repositório XML - Erro Fatal, arquivo não pode ser aberto!"};

}  // namespace orva
