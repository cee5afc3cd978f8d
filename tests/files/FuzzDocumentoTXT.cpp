// libFuzzer target: any bytes read as a declaration, receipt or gateway file. Every
// failure must be one of our exceptions; a record that parsed must give back a
// line of exactly its length; normalising never changes a line's length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentoTeste.hpp"
#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"

namespace {

using orva::Cp1252;

void exigir(bool condicao) {
    if (!condicao) std::abort();
}

void lerCampos(const orva::TRegistroTXT& registro) {
    for (const orva::TCampoReg& c : registro.campos()) {
        const orva::TCampoTXT& campo = c.campo();
        exigir(Cp1252::deUtf8(campo.GetConteudoFormatado()).size() == static_cast<std::size_t>(campo.largura()));
        try {
            campo.GetDecimal();
        } catch (const orva::Exception&) {
            // Content that is not a number is refused with a message: fine here.
        }
        try {
            campo.GetBooleano();
        } catch (const orva::Exception&) {
            // Likewise for content that is not a flag.
        }
        campo.GetData();
        campo.GetIndicador();
    }
}

void lerTipo(orva::teste::DocumentoTeste& documento, const std::string& tipo) {
    orva::DocumentoTXT::ListaRegistros registros;
    try {
        registros = documento.Registros(tipo);
    } catch (const orva::Exception&) {
        return;  // a damaged line is refused with the engine's message
    }
    for (const auto& registro : registros) {
        exigir(Cp1252::deUtf8(registro->Linha()).size() == static_cast<std::size_t>(registro->Tamanho()));
        registro->TemDados();
        lerCampos(*registro);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    for (const int familia : orva::CatalogoLayouts::familias()) {
        orva::teste::DocumentoTeste documento(familia, nullptr, "FUZZ.DEC");
        documento.carregar(bytes);
        for (const orva::LayoutRegistro& layout : orva::CatalogoLayouts::daFamilia(familia))
            lerTipo(documento, std::string(layout.tipo));
        lerTipo(documento, "99");

        std::vector<std::size_t> comprimentos;
        for (const std::string& linha : documento.linhas()) comprimentos.push_back(Cp1252::pontosDeCodigo(linha).size());
        documento.Normaliza();
        for (std::size_t i = 0; i < comprimentos.size(); ++i)
            exigir(Cp1252::pontosDeCodigo(documento.linhas()[i]).size() == comprimentos[i]);
    }
    return 0;
}
