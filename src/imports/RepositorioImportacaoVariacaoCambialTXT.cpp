/*
 * Checks and reads the foreign-currency gains export. The optional header is recognised by its
 * record type and then checked for the system word and the return's CPF. Every other line must end
 * in the control number that the declaration file computes for that line. conferir and ler both
 * work on the lines that abrir or carregar loaded into documento_.
 */
#include "imports/RepositorioImportacaoVariacaoCambialTXT.hpp"

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "imports/LayoutsImportacao.hpp"
#include "imports/MensagensImportacao.hpp"
#include "imports/TRegistroImportacaoTXT.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

namespace msg = mensagens_importacao;

constexpr std::string_view kSistemaCambial = "HLTM2003";
// These are the record types ler gathers; each one gets an entry in the result whether or not the
// file holds any.
constexpr const char* kTipos[] = {"70", "71", "72", "73", "74", "75", "76", "77", "78"};

// The control number a line ends in, as the file holds it.
std::string controleDaLinha(std::string_view linha) {
    // The line is converted to CP1252 so the control's length counts bytes as the file stores
    // them, not the UTF-8 bytes of accented text.
    const std::string bytes = Cp1252::deUtf8(linha);
    const auto tamanho = static_cast<std::size_t>(DocumentoAjusteTXT::kTamanhoControle);
    // A line shorter than the control yields an empty string, which conferir refuses.
    return bytes.size() < tamanho ? std::string() : bytes.substr(bytes.size() - tamanho);
}

}  // namespace

RepositorioImportacaoVariacaoCambialTXT::RepositorioImportacaoVariacaoCambialTXT(std::string arquivo)
    : documento_(LayoutsImportacao::kFamiliaVariacaoCambial, std::move(arquivo)) {}

void RepositorioImportacaoVariacaoCambialTXT::abrir() { documento_.Le(); }

void RepositorioImportacaoVariacaoCambialTXT::carregar(std::string_view bytes) { documento_.carregar(bytes); }

bool RepositorioImportacaoVariacaoCambialTXT::temHeader() const {
    const auto& linhas = documento_.linhas();
    // A file may start directly with records, so only the record type at the start of the first
    // line tells a header apart.
    return !linhas.empty() && linhas.front().starts_with(LayoutsImportacao::kTipoHeader);
}

void RepositorioImportacaoVariacaoCambialTXT::conferir(const IdDeclaracao& id) const {
    const auto& linhas = documento_.linhas();
    if (temHeader()) {
        // The system word is tested before the header is parsed, so a header from another program
        // fails with this message rather than with a field error.
        if (!linhas.front().starts_with(kSistemaCambial)) throw EInvalido(msg::kNaoLucrinoCambial);
        TRegistroImportacaoTXT header(LayoutsImportacao::kFamiliaVariacaoCambial,
                                      std::string(LayoutsImportacao::kTipoHeader));
        header.LeLinha(linhas.front());
        if (header.Campo("NR_CPF").GetConteudo() != id.cpf())
            throw EInvalido(msg::kOutroCpf + Formatador::formatarCpf(id.cpf()) + msg::kOperacaoCancelada);
    }
    // Without a header the first line is a record like the others, and is
    // checked as they are.
    for (std::size_t i = temHeader() ? 1 : 0; i < linhas.size(); ++i) {
        const std::string controle = controleDaLinha(linhas[i]);
        // The empty test catches lines too short to carry a control at all.
        if (controle.empty() || controle != DocumentoAjusteTXT::controleRegistro(linhas[i]))
            throw EInvalido(DocumentoAjusteTXT::mensagemCorrompido(linhas[i]));
    }
}

RegistrosPorTipo RepositorioImportacaoVariacaoCambialTXT::ler() {
    RegistrosPorTipo registros;
    for (const char* tipo : kTipos) registros.emplace(tipo, documento_.Registros(tipo));
    return registros;
}

}  // namespace orva
