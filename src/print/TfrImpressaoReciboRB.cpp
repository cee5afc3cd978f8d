/*
 * Prints the delivery receipt of a transmitted return from its delivery file, which must hold a DR
 * and an R9 record. When a receipt file sits beside it, that file is checked against the return
 * and its RC record supplies the reception stamp. DR supplies the header title, the identification
 * form, the totals, and the refund or quota group. R9 supplies the hash that becomes the receipt
 * number. The sections follow in order: top, identification, totals, then the stamp with the
 * receipt number, and page numbering is off.
 */
#include "print/TfrImpressaoReciboRB.hpp"

#include <array>
#include <utility>
#include <vector>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/CodigoGateway.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/TRegistroTXT.hpp"
#include "files/TransmissorTXT.hpp"
#include "print/FormatosImpressao.hpp"
#include "print/LayoutRelatorio.hpp"

namespace orva {

namespace {

using F = FormatosImpressao;
using L = LayoutRelatorio;
constexpr double kLargura = L::kLargura;
// The header box's right part takes the remaining width, kLargura - 95.
constexpr double kEsquerda = 95.0;  // width of the header box's left part

// campo trims the field's raw text; valor formats the field's decimal through
// FormatosImpressao::valor.
std::string campo(const TRegistroTXT& r, std::string_view nome) { return TClasseStr::trim(r.Campo(nome).GetConteudo()); }
std::string valor(const TRegistroTXT& r, std::string_view nome) { return F::valor(r.Campo(nome).GetDecimal()); }

// Takes the cell by value, so a cell built inline can be framed and returned in one expression.
CelulaRelatorio emCaixa(CelulaRelatorio c) {
    c.moldura = true;
    return c;
}

// One row of the identification box: the captions over their values.
struct CampoFormulario {
    double x;
    double largura;
    const char* legenda;
    std::string valor;
};

// Each form row becomes two bands: bold captions, then values at the same x and width, so each
// value sits under its caption. The value band gets espaco 1.0, the same field the blank spacer
// bands set to 4.0.
void linhaFormulario(SecaoRelatorio& s, const std::vector<CampoFormulario>& campos) {
    Faixa legendas;
    Faixa valores;
    for (const CampoFormulario& c : campos) {
        legendas.com(Faixa::negrito(c.x, c.largura, c.legenda));
        valores.com(Faixa::legenda(c.x, c.largura, c.valor, true));
    }
    valores.espaco = 1.0;
    s.linhas.push_back(std::move(legendas));
    s.linhas.push_back(std::move(valores));
}

// The transmitting application, as line 1 of the stamp names it.
std::string aplicacao(const TRegistroTXT& rc) {
    // Indicator "1", or an application field of one blank, gives a blank. Indicator "2" gives the
    // untrimmed application name followed by the agent code, unless that code is "999": name "X"
    // with agent "123" gives "X123". Any other indicator gives an empty string.
    const std::string indicador = campo(rc, "IN_APLIC_TRANSM");
    const std::string& aplic = rc.Campo("APLIC_TRANSMISSAO").GetConteudo();
    const std::string agente = campo(rc, "COD_AG_TRANSMISSOR");
    if (indicador == "1" || aplic == " ") return " ";
    if (indicador == "2") return agente == "999" ? aplic : aplic + agente;
    return {};
}

// Without an RC record the stamp is four single blanks, so the box still has four lines. Otherwise
// the third line assembles day/month/year and hour:minute:second from six separate RC fields.
std::array<std::string, 4> carimbo(const TRegistroTXT* rc) {
    if (rc == nullptr) return {" ", " ", " ", " "};
    const auto dois = [&](const char* nome) { return campo(*rc, nome); };
    return {"    Declaração recebida via Internet " + aplicacao(*rc), "     pelo Agente Receptor ZORMAT",
            "       em " + dois("DIAREC") + "/" + dois("MESREC") + "/" + dois("ANOREC") + " às " + dois("HORAREC") +
                ":" + dois("MINREC") + ":" + dois("SEGREC"),
            std::string(18, ' ') + "ASSINATURA"};
}

}  // namespace

std::string TfrImpressaoReciboRB::nomeTrabalho(const std::string& cpf) { return cpf + "-" + "Recibo" + "-" + "ORVA 2004"; }

DocumentoRelatorio TfrImpressaoReciboRB::preparar(IFachadaORVA& fachada, const std::string& arquivoDeclaracao) {
    RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivoDeclaracao);
    // The file is checked before any record is read from it.
    declaracao.conferirArquivo();
    const auto dr = declaracao.primeiroRegistro("DR");
    const auto r9 = declaracao.primeiroRegistro("R9");
    // Both records are required; a missing one raises EInvalido with the corrupted-file message
    // naming that record.
    if (!dr) throw EInvalido(DocumentoAjusteTXT::mensagemCorrompido("DR"));
    if (!r9) throw EInvalido(DocumentoAjusteTXT::mensagemCorrompido("R9"));

    std::unique_ptr<TRegistroTXT> rc;
    // An empty name means no receipt file, so rc stays null and the stamp stays blank. When the
    // file exists, it is checked against the return before its RC record is read with the receipt
    // layout family.
    if (const std::string recibo = TransmissorTXT::arquivoReciboExistente(arquivoDeclaracao); !recibo.empty()) {
        TransmissorTXT::reciboConfere(fachada, declaracao, recibo);
        RepositorioDeclaracaoCentralTXT arquivoRc(fachada, recibo, CatalogoLayouts::kFamiliaRecibo);
        rc = arquivoRc.primeiroRegistro("RC");
    }

    // The CPF stays unformatted for the job name and is formatted only in the form.
    const std::string cpf = campo(*dr, "NR_CPF");
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho(cpf);
    documento.numerarPaginas = false;

    SecaoRelatorio topo;
    Faixa cabecalho;
    cabecalho.com(emCaixa(CelulaRelatorio{0, kEsquerda, "MINISTÉRIO DA VALDIVO\nSECRETARIA DA ZENTRAVIA", Face::Titulo,
                                 Alinhamento::Centro, true, {}}));
    cabecalho.com(emCaixa(Faixa::negrito(kEsquerda, kLargura - kEsquerda,
                                         "IMPOSTO DE RENDA - PESSOA FÍSICA\nEXERCÍCIO 2004\nAno-Calendário 2003",
                                         Alinhamento::Centro)));
    topo.linhas.push_back(std::move(cabecalho));
    // An empty band used as a 4.0 vertical gap.
    topo.linhas.push_back(Faixa{{}, false, 4.0});
    // IN_COMPLETA selects the complete or simplified wording of the title.
    const bool completa = dr->Campo("IN_COMPLETA").GetBooleano();
    topo.linhas.push_back(Faixa{}.com(
        CelulaRelatorio{0, kLargura,
               std::string("RECIBO DE ENTREGA DA DECLARAÇÃO DE ") +
                   (completa ? "AJUSTE ANUAL COMPLETA" : "AJUSTE ANUAL SIMPLIFICADA"),
               Face::Destaque, Alinhamento::Centro, true, {}}));
    documento.secoes.push_back(std::move(topo));

    SecaoRelatorio identificacao("IDENTIFICAÇÃO DO DECLARANTE", false, true);
    // Fields start 2 units after the previous one ends. For example, the CPF takes 0 to 50, and
    // the name starts at 52 and takes the rest.
    linhaFormulario(identificacao, {{0, 50, "CPF do declarante", F::cpfCnpj(cpf)},
                                    {52, kLargura - 52, "Nome do declarante", campo(*dr, "NM_NOME ")}});
    linhaFormulario(identificacao, {{0, 110, "Endereço", campo(*dr, "NM_LOGRA")},
                                    {112, 25, "Número", campo(*dr, "NR_NUMERO")},
                                    {139, kLargura - 139, "Complemento", campo(*dr, "NM_COMPLEM")}});
    linhaFormulario(identificacao, {{0, 60, "Bairro/Distrito", campo(*dr, "NM_BAIRRO")},
                                    {62, 25, "CEP", F::cep(campo(*dr, "NR_CEP"))},
                                    {89, 90, "Município", campo(*dr, "NM_MUNICIP")},
                                    {181, kLargura - 181, "UF", campo(*dr, "SG_UF")}});
    linhaFormulario(identificacao,
                    {{0, 40, "Telefone", campo(*dr, "NR_DDD_TELEFONE") + " " + campo(*dr, "NR_TELEFONE")},
                     {42, 110, "Correio Eletrônico", campo(*dr, "NM_EMAIL")},
                     {154, kLargura - 154, "FAX", campo(*dr, "NR_DDD_FAX") + " " + campo(*dr, "NR_FAX")}});
    // The retification flag prints as SIM or NÃO across the full width.
    linhaFormulario(identificacao, {{0, kLargura, "Declaração é retificadora?",
                                     dr->Campo("IN_RETIFICADORA").GetBooleano() ? "SIM" : "NÃO"}});
    documento.secoes.push_back(std::move(identificacao));

    SecaoRelatorio totais({}, false, true);
    totais.linhas.push_back(Faixa{}.com(Faixa::legenda(0, 60, SecaoRelatorio::kValoresEmReais)));
    totais.linhas.push_back(L::linhaTotal("TOTAL RENDIMENTOS TRIBUTÁVEIS", valor(*dr, "VR_TOTTRIB")));
    totais.linhas.push_back(L::linhaTotal("IMPOSTO DEVIDO", valor(*dr, "VR_IMPDEV")));
    totais.linhas.push_back(L::linhaTotal("IMPOSTO A RESTITUIR", valor(*dr, "VR_IMPREST")));
    totais.linhas.push_back(L::linhaTotal("SALDO DO IMPOSTO A PAGAR", valor(*dr, "VR_IMPPAGAR")));
    totais.linhas.push_back(L::grupo("IMPOSTO A PAGAR"));
    totais.linhas.push_back(L::linhaValor("GANHO DE CAPITAL - MOEDA EM ESPÉCIE", valor(*dr, "VR_VCMOEDAEST"), 4));
    // The refund, or else the quotas when there are two or more; nothing otherwise.
    const long long quotas = dr->Campo("NR_QUOTAS").GetInteiro();
    // The refund takes precedence: with VR_IMPREST at 1.0 or more, bank and agency print and the
    // quotas are skipped even when NR_QUOTAS is 2 or more. A refund of 0.50 with one quota prints
    // neither group.
    if (dr->Campo("VR_IMPREST").GetDecimal() >= 1.0) {
        totais.linhas.push_back(L::grupo("RESTITUIÇÃO"));
        totais.linhas.push_back(L::linhaValor("CÓDIGO DO BANCO", campo(*dr, "NR_BANCO"), 4));
        totais.linhas.push_back(L::linhaValor("AGÊNCIA BANCÁRIA", campo(*dr, "NR_AGENCIA "), 4));
    } else if (quotas >= 2) {
        totais.linhas.push_back(L::grupo("PARCELAMENTO  (Vencimento da 1ª quota em 30/04/2004)"));
        totais.linhas.push_back(L::linhaValor("NÚMERO DE QUOTAS", std::to_string(quotas), 4));
        totais.linhas.push_back(L::linhaValor("VALOR DA QUOTA", valor(*dr, "VR_QUOTA"), 4));
    }
    documento.secoes.push_back(std::move(totais));

    SecaoRelatorio fim({}, false, true);
    std::string linhas;
    // The stamp lines are joined with a newline between them and none before the first.
    for (const std::string& l : carimbo(rc.get())) linhas += (linhas.empty() ? "" : "\n") + l;
    // The 100-wide box starts at kLargura / 2 - 50, which centres it on the page.
    fim.linhas.push_back(Faixa{}.com(emCaixa(CelulaRelatorio{kLargura / 2 - 50, 100, linhas, Face::Cabecalho,
                                                    Alinhamento::Esquerda, true, {}})));
    fim.linhas.push_back(Faixa{{}, false, 4.0});
    fim.linhas.push_back(Faixa{}.com(CelulaRelatorio{0, kLargura, std::string(140, '.'), Face::Valor, Alinhamento::Esquerda,
                                            false, {}}));
    // The same hash prints twice: once formatted as the receipt number, once split with dots by
    // comPontos.
    const std::string hash = campo(*r9, "NR_HASH");
    fim.linhas.push_back(Faixa{}.com(CelulaRelatorio{0, kLargura, "Número do Recibo:  " + F::recibo(hash), Face::Destaque,
                                            Alinhamento::Centro, false, {}}));
    fim.linhas.push_back(Faixa{}.com(CelulaRelatorio{0, kLargura, F::comPontos(hash), Face::Cabecalho, Alinhamento::Centro,
                                            false, {}}));
    // The note appends CodigoGateway::kPaginaNrx between angle brackets.
    fim.linhas.push_back(Faixa{}.com(CelulaRelatorio{
        0, kLargura,
        "Esse número deve ser utilizado para retificar esta declaração e para acompanhar o processamento de\n"
        "sua declaração, na página da NRX na Internet no endereço <" +
            std::string(CodigoGateway::kPaginaNrx) + ">",
        Face::Nota, Alinhamento::Esquerda, true, {}}));
    documento.secoes.push_back(std::move(fim));
    return documento;
}

}  // namespace orva
