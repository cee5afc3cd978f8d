// libFuzzer target: any bytes as a declaration file read back into the store, as
// restoring a copy reads it. The first byte chooses the file's name (backup copy
// or delivery file, original or rectifying). The file is checked whole and read
// into a return, or refused with one of the program's messages; a return read is
// then verified through the facade like any other and removed again.
//
// A changed byte mostly breaks a line's control number, and the file is refused
// before its records are read. So when the first byte is odd the file is first
// made whole again as the writer makes it: every line that reads as a record of
// its type is kept, the lines get their control numbers, the trailer its counts
// and the header its seal. What is fuzzed then is the records' contents.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FachadaDeLeitura.hpp"
#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/TRegistroORVATXT.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace {

using namespace orva;
using teste_fuzz::FachadaDeLeitura;

constexpr const char* kNomes[] = {
    "12345678909-ORVA-2004-2003-ORIGI.DBK",
    "12345678909-ORVA-2004-2003-RETIF.DBK",
    "12345678909-ORVA-2004-2003-ORIGI.DEC",
    "12345678909-ORVA-2004-2003-RETIF.DEC",
};
constexpr int kFamilia = CatalogoLayouts::kFamiliaDeclaracao;

std::string tipoDaLinha(const std::string& linha) { return Cp1252::paraUtf8(Cp1252::deUtf8(linha).substr(0, 2)); }

// The record a line reads as, or nothing when it does not fit its type's layout.
std::unique_ptr<TRegistroORVATXT> registroDaLinha(const std::string& linha, const std::string& tipo) {
    auto registro = std::make_unique<TRegistroORVATXT>(kFamilia, tipo);
    try {
        registro->LeLinha(linha);
    } catch (const Exception&) {
        return nullptr;
    }
    return registro;
}

// The lines of the file made whole again, as the file's bytes.
std::string refeito(std::string_view bytes, const std::string& nome) {
    DocumentoAjusteTXT lido(kFamilia, {}, nome);
    lido.carregar(bytes);
    const auto& linhas = lido.linhas();
    if (linhas.empty()) return {};
    auto header = registroDaLinha(linhas.front(), std::string(CatalogoLayouts::kTipoHeader));
    if (!header) return {};
    const std::string cpf = header->Campo("NR_CPF").GetConteudo();

    DocumentoAjusteTXT documento(kFamilia, {}, nome);
    DocumentoTXT::ListaRegistros grupo;
    grupo.push_back(std::move(header));
    std::string tipoDoGrupo = std::string(CatalogoLayouts::kTipoHeader);
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const std::string tipo = tipoDaLinha(linhas[i]);
        if (tipo == DocumentoAjusteTXT::kTipoTrailer) continue;
        auto registro = registroDaLinha(linhas[i], tipo);
        if (!registro) continue;
        if (tipo != tipoDoGrupo) {
            documento.AdicionaRegistros(std::move(grupo));
            grupo.clear();
            tipoDoGrupo = tipo;
        }
        grupo.push_back(std::move(registro));
    }
    documento.AdicionaRegistros(std::move(grupo));
    documento.FechaComTrailer(cpf);
    documento.SelaHeader(documento.HashLinhas());

    std::string arquivo;
    for (const std::string& linha : documento.linhas()) arquivo.append(Cp1252::deUtf8(linha)).append("\r\n");
    return arquivo;
}

void lerDeclaracao(std::string_view bytes, const std::string& nome) {
    IFachadaORVA& fachada = FachadaDeLeitura::fachada();
    RepositorioDeclaracaoCentralTXT repositorio(fachada, nome);
    repositorio.carregar(bytes);
    IdDeclaracao id;
    try {
        id = repositorio.identidade();
        repositorio.lerDeclaracao(id, true);
    } catch (const Exception&) {
        return;  // refused with the program's message
    }
    try {
        ServicoVerificacao(fachada).verificar(id);
    } catch (const Exception&) {
        // A return read whole may still hold what the rules refuse: that is the
        // verification's answer, not a fault of the reader.
    }
    fachada.declaracoes().excluirDeclaracao(id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 1) return 0;
    FachadaDeLeitura::novaEntrada();
    const std::string nome = FachadaDeLeitura::pastaDados() + kNomes[(dados[0] >> 1) % std::size(kNomes)];
    const std::string_view bytes(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
    if ((dados[0] & 1) == 0) {
        lerDeclaracao(bytes, nome);
        return 0;
    }
    std::string arquivo;
    try {
        arquivo = refeito(bytes, nome);
    } catch (const Exception&) {
        return 0;  // nothing in it reads as a header the file can be sealed with
    }
    lerDeclaracao(arquivo, nome);
    return 0;
}
