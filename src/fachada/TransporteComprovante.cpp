/*
 * Copies one income receipt into a return through the facade. id.completa() picks which model's
 * fichas receive it. The paying source becomes an item on the titular's or the dependents'
 * PJ-income list. The receipt's exempt, exclusive-taxation and 13th-salary amounts are added to
 * the totals already on the fichas. In the complete model, private pension and alimony also become
 * payments. Each ficha is saved through the facade after it is changed.
 */
#include "fachada/TransporteComprovante.hpp"

#include <memory>

#include "core/TClasseStr.hpp"
#include "fachada/ComprovanteRendimentos.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/Pagamento.hpp"
#include "model/RendImpostoPago.hpp"
#include "model/RendIsentosNaoTributaveis.hpp"
#include "model/RendPJ.hpp"
#include "model/RendTribExclusiva.hpp"

namespace orva {

namespace {

// Every accumulation is rounded at once, so a total built from several receipts is the rounded sum
// of rounded steps.
double somar(double atual, double parcela) { return TClasseStr::arredondar(atual + parcela); }

// A text made only of spaces counts as blank.
bool emBranco(const std::string& texto) { return TClasseStr::trim(texto).empty(); }

}  // namespace

std::string TransporteComprovante::descricaoIsentos(const std::string& anterior, const ComprovanteRendimentos& c) {
    std::string sufixo;
    if (c.diarias != 0) sufixo += std::string(", ") + kSufixoDiarias;
    if (c.microempresa != 0) sufixo += std::string(", ") + kSufixoMicroempresa;
    // The joined suffix starts with ", "; dropping only the comma leaves a leading space. With "X"
    // as the other-exempt text and only diárias set, the addition reads "X" followed by a space
    // and kSufixoDiarias.
    if (!sufixo.empty() && sufixo.front() == ',') sufixo.erase(0, 1);
    const std::string acrescimo = c.descricaoOutrosIsentos + sufixo;
    // A receipt that adds nothing to the description leaves it as it was.
    if (emBranco(acrescimo)) return anterior;
    if (emBranco(anterior)) return acrescimo;
    // The existing description and the receipt's addition are joined with " ," between them.
    return anterior + " ," + acrescimo;
}

void TransporteComprovante::transportar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                        const ComprovanteRendimentos& comprovante) {
    if (id.completa())
        transportarCompleta(fachada, id, comprovante);
    else
        transportarSimplificada(fachada, id, comprovante);
}

void TransporteComprovante::incluirRendimento(IFachadaORVA& fachada, const IdDeclaracao& id,
                                              const ComprovanteRendimentos& c) {
    const bool temValores = c.totalRendimentos != 0 || c.previdenciaOficial != 0 || c.impostoRetido != 0 ||
                            c.decimoTerceiro != 0;
    // A receipt with no source name, no CNPJ/CPF and zero amounts adds no income item. The callers
    // still add its other amounts to the fichas.
    if (emBranco(c.nomeFonte) && emBranco(c.cnpjCpfFonte) && !temValores) return;
    auto item = std::make_unique<RendPJ>();
    item->setNomeFontePagadora(c.nomeFonte);
    item->setCgcCpf(c.cnpjCpfFonte);
    item->setRendimento(c.totalRendimentos);
    item->setImpostoRetidoFonte(c.impostoRetido);
    // The simplified model keeps neither the social security (the standard
    // discount replaces it) nor the 13th salary (it goes to the other-income
    // record) in the item.
    if (id.completa()) {
        item->setPrevidenciaOficial(c.previdenciaOficial);
        item->setDecimoTerceiro(c.decimoTerceiro);
    }
    item->setCpfBeneficiario(c.cpfDependente);
    item->setEhDependente(c.dependente);
    // The dependente flag chooses the list. The item is handed over first, then that whole list is
    // saved.
    const Beneficiario lista = c.dependente ? Beneficiario::Dependentes : Beneficiario::Titular;
    fachada.rendimentos().incluirRendPJ(id, std::move(item), lista);
    fachada.rendimentos().salvarRendPJ(id, lista);
}

void TransporteComprovante::incluirPagamento(IFachadaORVA& fachada, const IdDeclaracao& id, double valor,
                                             const std::string& codigo) {
    // The payment is obtained from the facade rather than built here, so it starts from whatever
    // the facade gives a new payment.
    auto pagamento = fachada.deducoes().novoPagamento(id);
    pagamento->setValorPago(valor);
    pagamento->setCodigo(codigo);
    fachada.deducoes().incluirPagamento(id, std::move(pagamento));
    fachada.deducoes().salvarPagamentos(id);
}

void TransporteComprovante::transportarCompleta(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                const ComprovanteRendimentos& c) {
    incluirRendimento(fachada, id, c);

    // A reference to the ficha held by the facade: the setters change it in place, and
    // salvarRendIsentos persists the change.
    RendIsentosNaoTributaveis& isentos = fachada.rendimentos().rendIsentos(id);
    if (c.dependente) {
        // A dependent's receipt adds every exempt amount as one total, while the titular's is
        // split by kind below.
        isentos.setRendDependentes(somar(isentos.rendDependentes(), c.totalIsentos()));
    } else {
        isentos.setIsentoAposentadoria(somar(isentos.isentoAposentadoria(), c.isentoAposentadoria));
        isentos.setIsentoPensao(somar(isentos.isentoPensao(), c.molestiaGrave));
        isentos.setIsentoLucros(somar(isentos.isentoLucros(), c.lucrosDividendos));
        isentos.setIsentoIndenizacao(somar(isentos.isentoIndenizacao(), c.indenizacoes));
        // Diárias, microempresa and other exempt amounts share one field; descricaoIsentos records
        // which of them appeared.
        isentos.setIsentoOutros(somar(isentos.isentoOutros(), c.diarias + c.microempresa + c.outrosIsentos));
        isentos.setIsentoDescricao(descricaoIsentos(isentos.isentoDescricao(), c));
    }
    fachada.rendimentos().salvarRendIsentos(id);

    // The 13th salary reaches this ficha through the income item.
    RendTribExclusiva& exclusiva = fachada.rendimentos().rendTribExclusiva(id);
    if (c.dependente) {
        exclusiva.setRendDependentes(somar(exclusiva.rendDependentes(), c.outrosExclusivos));
    } else {
        exclusiva.setOutros(somar(exclusiva.outros(), c.outrosExclusivos));
        // The exclusive description changes only when the receipt brings text, and is appended
        // after a single space.
        if (!emBranco(c.descricaoOutrosExclusivos)) {
            const std::string& anterior = exclusiva.descricaoOutros();
            exclusiva.setDescricaoOutros(emBranco(anterior) ? c.descricaoOutrosExclusivos
                                                            : anterior + " " + c.descricaoOutrosExclusivos);
        }
    }
    fachada.rendimentos().salvarRendTribExclusiva(id);

    // The beneficiaries stay for the user to complete on the payments ficha.
    if (c.previdenciaPrivada > 0 && !c.tipoPrevidencia.empty())
        incluirPagamento(fachada, id, c.previdenciaPrivada, c.tipoPrevidencia);
    if (c.pensaoAlimenticia > 0) incluirPagamento(fachada, id, c.pensaoAlimenticia, Pagamento::kPensaoAlimenticia);
}

void TransporteComprovante::transportarSimplificada(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                    const ComprovanteRendimentos& c) {
    incluirRendimento(fachada, id, c);

    RendImpostoPago& demais = fachada.rendimentos().rendImpostoPago(id);
    // The simplified model keeps totals only, so the exempt amounts are added as one sum. The
    // dependent's or titular's fields are chosen by the same flag as the income item.
    const double isentos = c.totalIsentos();
    if (c.dependente) {
        demais.setRendIsentosNaoTributaveisDependentes(somar(demais.rendIsentosNaoTributaveisDependentes(), isentos));
        demais.setDecimoTerceiroDependentes(somar(demais.decimoTerceiroDependentes(), c.decimoTerceiro));
        demais.setRendTribExclusivaDependentes(somar(demais.rendTribExclusivaDependentes(), c.outrosExclusivos));
    } else {
        demais.setRendIsentosNaoTributaveis(somar(demais.rendIsentosNaoTributaveis(), isentos));
        fachada.rendimentos().salvarRendImpostoPago(id);
        demais.setRendTribExclusiva(somar(demais.rendTribExclusiva(), c.outrosExclusivos));
        demais.setDecimoTerceiroTitular(somar(demais.decimoTerceiroTitular(), c.decimoTerceiro));
    }
    fachada.rendimentos().salvarRendImpostoPago(id);
}

}  // namespace orva
