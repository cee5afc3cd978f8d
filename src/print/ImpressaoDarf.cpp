#include "print/ImpressaoDarf.hpp"

#include <dlfcn.h>

#include <array>
#include <system_error>
#include <utility>

#include "core/Cp1252.hpp"
#include "core/Formatador.hpp"
#include "guiabar/GuiaBar.h"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "print/CalendarioQuotas.hpp"

namespace orva {

namespace {

// The export of the library in that folder, or nothing. Only a file of that
// exact name in that exact folder is loaded: never one found along the
// system's library search path. A library once loaded stays loaded.
FuncaoDarfPreto localizarDarfPreto(const std::filesystem::path& pasta) {
    if (pasta.empty()) return nullptr;
    std::error_code erro;
    const std::filesystem::path arquivo =
        std::filesystem::absolute(pasta, erro) / ImpressaoDarf::kArquivoBiblioteca;
    if (erro) return nullptr;
    void* biblioteca = dlopen(arquivo.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == nullptr) return nullptr;
    return reinterpret_cast<FuncaoDarfPreto>(dlsym(biblioteca, ImpressaoDarf::kExportacao));
}

}  // namespace

ImpressaoDarf::ImpressaoDarf() : ImpressaoDarf(pastaPrograma()) {}

ImpressaoDarf::ImpressaoDarf(std::filesystem::path pastaBiblioteca)
    : pastaBiblioteca_(std::move(pastaBiblioteca)) {}

std::filesystem::path ImpressaoDarf::pastaPrograma() {
    std::error_code erro;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    // Without it the library is not found, and the slip counts as not printed.
    return erro ? std::filesystem::path() : programa.parent_path();
}

int ImpressaoDarf::quotasAImprimir(IFachadaORVA& fachada, const IdDeclaracao& id) {
    return EscolhaImpressaoDarf(fachada, id, EscolhaImpressaoDarf::Modelo::SemCodigoBarras).quotas();
}

DarfAdaptor ImpressaoDarf::preencher(IFachadaORVA& fachada, const IdDeclaracao& id, int quota) {
    const std::string vencimento(CalendarioQuotas::vencimento(quota));
    Declaracao& declaracao = fachada.declaracoes().recuperarDeclaracao(id);
    const Endereco& endereco = fachada.identificacao().contribuinte(id).endereco();
    const std::string valor = Formatador::formatarNumero(declaracao.quotas().valor, 2);

    DarfAdaptor darf;
    darf.nome = declaracao.id().nome();
    darf.telefone = endereco.dddFone() + "  " + endereco.numeroFone();
    darf.periodoApuracao = kPeriodoApuracao;
    darf.cpfCnpj = declaracao.id().cpfFormatado();
    darf.codigoReceita = kCodigoReceita;
    darf.dataVencimento = vencimento;
    // Paid by its due date, a quota carries no fine and no interest on the slip.
    darf.valorPrincipal = valor;
    darf.valorMulta = kSemAcrescimo;
    darf.valorJuros = kSemAcrescimo;
    darf.valorTotal = valor;
    darf.linhaLivre = kIdentificacaoPrograma;
    darf.textoLivre = "Quota " + std::to_string(quota);
    darf.validade = vencimento;
    darf.rodape = " ";
    darf.domicilioTributario = " ";
    darf.tipo = kTipoComValidade;
    return darf;
}

bool ImpressaoDarf::imprimir(IFachadaORVA& fachada, const IdDeclaracao& id, int quota) const {
    return imprimir(preencher(fachada, id, quota));
}

bool ImpressaoDarf::imprimir(const DarfAdaptor& darf) const {
    const FuncaoDarfPreto darfPreto = localizarDarfPreto(pastaBiblioteca_);
    if (darfPreto == nullptr) return false;
    std::array<std::string, DarfAdaptor::kTextos> t = darf.textos();
    for (std::string& texto : t) texto = Cp1252::deUtf8(texto);
    return darfPreto(t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str(), t[5].c_str(),
                     t[6].c_str(), t[7].c_str(), t[8].c_str(), t[9].c_str(), t[10].c_str(), t[11].c_str(),
                     t[12].c_str(), t[13].c_str(), t[14].c_str(), t[15].c_str(), t[16].c_str()) != 0;
}

}  // namespace orva
