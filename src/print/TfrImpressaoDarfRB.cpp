/*
 * Lays out the DARF payment slip for one or more quotas of a return. dados gathers the name,
 * phone, CPF, due date and quota value through the facade. copia turns them into rows of three
 * framed cells: a left column, a field caption and its value. Each quota becomes one kept-together
 * section holding two identical copies with a band between them, so each quota fills a page of its
 * own. Page numbering is turned off.
 */
#include "print/TfrImpressaoDarfRB.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "core/Formatador.hpp"
#include "model/Contribuinte.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "print/CalendarioQuotas.hpp"
#include "print/ImpressaoDarf.hpp"

namespace orva {

namespace {

// The form, in mm from the left edge of the copy: the left column, the boxes
// of the field captions and the boxes of their values.
constexpr double kEsquerda = 95.0;
constexpr double kLegenda = 55.0;
// 182.9 - 95 - 55 = 32.9, so the value boxes end 182.9 mm from the copy's left edge.
constexpr double kValor = 182.9 - kEsquerda - kLegenda;
constexpr double kAutenticacao = 20.0;  // height of the bank's authentication box

constexpr std::string_view kAtencao =
    "É vedado o recolhimento de  tributos e  con-\n"
    "tribuições administrados pela Secretaria  da\n"
    "Zentravia cujo valor total  seja infe-\n"
    "rior a R$10,00. Ocorrendo tal situação, adi-\n"
    "cione esse valor ao tributo/contribuição  de\n"
    "mesmo  código de  períodos subseqüentes, até\n"
    "que o total seja igual ou superior a R$10,00. ";

// The characters (not bytes) after the first `de`, at most `quantos` of them, of a UTF-8 text.
std::string caracteres(const std::string& texto, std::size_t de, std::size_t quantos) {
    // Characters are counted by their lead bytes, those not of the form 10xxxxxx. Continuation
    // bytes follow their lead byte in or out of the range. Example: "Ação", de 0, quantos 2: 'A'
    // is n=1 and is kept, the two bytes of 'ç' are n=2 and are kept, and 'ã' is n=3 and is
    // dropped, giving "Aç".
    std::string saida;
    std::size_t n = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const bool inicio = (static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80;
        if (inicio) ++n;
        if (n > de && n <= de + quantos) saida += texto[i];
    }
    return saida;
}

// Takes the cell by value and returns it framed, leaving the caller's cell unchanged.
CelulaRelatorio caixa(CelulaRelatorio c) {
    c.moldura = true;
    return c;
}

// One row of the form: something in the left column, a field's number and caption, its value.
Faixa linha(CelulaRelatorio esquerda, const std::string& campo, const std::string& valor) {
    // The cells are placed at 0 to 95, 95 to 150 and 150 to 182.9 mm, so every row of the form
    // lines up with the others.
    Faixa f;
    f.com(caixa(std::move(esquerda)));
    f.com(caixa(Faixa::legenda(kEsquerda, kLegenda, campo, true)));
    f.com(caixa(Faixa::valor(kEsquerda + kLegenda, kValor, valor)));
    return f;
}

struct DadosDarfRB {
    std::array<std::string, 3> linhas01;
    std::string quota;
    std::string cpf;
    std::string vencimento;
    std::string valor;
};

void copia(SecaoRelatorio& s, const DadosDarfRB& d) {
    auto& l = s.linhas;
    // The right side runs down fields 02 to 10 in order. The left side carries the heading,
    // "DARF", field 01's caption, the name over two rows, the phone, the quota label and the
    // notice.
    l.push_back(linha(Faixa::negrito(0, kEsquerda,
                                     "MINISTÉRIO DA VALDIVO\nSECRETARIA DA ZENTRAVIA\n"
                                     "Documento de Arrecadação  de Receitas Federais"),
                      "02  PERÍODO DE APURAÇÃO", ImpressaoDarf::kPeriodoApuracao));
    l.push_back(linha(CelulaRelatorio{0, kEsquerda, "DARF", Face::Cabecalho, Alinhamento::Centro, false, {}, false},
                      "03  NÚMERO DO CPF OU CNPJ", d.cpf));
    l.push_back(linha(Faixa::legenda(0, kEsquerda, "01  NOME/TELEFONE"), "04  CÓDIGO DA RECEITA",
                      ImpressaoDarf::kCodigoReceita));
    // The name fills two rows of up to 40 characters each. Characters after the 80th are not
    // printed.
    l.push_back(linha(Faixa::valor(0, kEsquerda, d.linhas01[0], Face::Valor, Alinhamento::Esquerda),
                      "05  NÚMERO DE REFERÊNCIA", ""));
    l.push_back(linha(Faixa::valor(0, kEsquerda, d.linhas01[1], Face::Valor, Alinhamento::Esquerda),
                      "06  DATA DE VENCIMENTO", d.vencimento));
    l.push_back(linha(Faixa::valor(0, kEsquerda, d.linhas01[2], Face::Valor, Alinhamento::Esquerda),
                      "07  VALOR DO PRINCIPAL", d.valor));
    l.push_back(linha(Faixa::legenda(0, kEsquerda, d.quota), "08  VALOR DA MULTA", ""));
    l.push_back(linha(Faixa::legenda(0, kEsquerda, "ATENÇÃO\n" + std::string(kAtencao), true),
                      "09  VALOR DOS JUROS E/OU\n      ENCARGOS DL - 1.025/69", ""));
    // The total row, like the reference, fine and interest rows, leaves its value empty.
    Faixa total = linha(Faixa::legenda(0, kEsquerda, ""), "10  VALOR TOTAL", "");
    l.push_back(std::move(total));
    Faixa autenticacao;
    autenticacao.com(caixa(Faixa::legenda(0, kEsquerda, "")));
    // The authentication caption spans both the caption and value columns. The band gets
    // kAutenticacao as its espaco.
    autenticacao.com(caixa(Faixa::legenda(kEsquerda, kLegenda + kValor,
                                          "11  AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)")));
    autenticacao.espaco = kAutenticacao;
    l.push_back(std::move(autenticacao));
}

DadosDarfRB dados(IFachadaORVA& fachada, const IdDeclaracao& id, int quota, bool quotaUnica) {
    Declaracao& declaracao = fachada.declaracoes().recuperarDeclaracao(id);
    const Endereco& endereco = fachada.identificacao().contribuinte(id).endereco();
    const std::string& nome = declaracao.id().nome();
    DadosDarfRB d;
    d.linhas01 = {caracteres(nome, 0, 40), caracteres(nome, 40, 40),
                  endereco.dddFone() + "  " + endereco.numeroFone()};
    // Example: quota 3, not the single quota, gives "3ª quota do ORVA 2004". quotaUnica replaces
    // the number with the single-quota label.
    d.quota = quotaUnica ? std::string("Quota única do ORVA 2004")
                         : std::to_string(quota) + "ª quota do " + "ORVA 2004";
    d.cpf = declaracao.id().cpfFormatado();
    // The due date depends on the quota number. The amount comes from valorQuota(), which takes no
    // quota, so every quota shows the same value.
    d.vencimento = std::string(CalendarioQuotas::vencimento(quota));
    d.valor = Formatador::formatarValor(declaracao.valorQuota());
    return d;
}

}  // namespace

std::string TfrImpressaoDarfRB::nomeTrabalho(const IdDeclaracao& id, int quota) {
    // Example for quota 2: the formatted CPF followed by "-Darf-2ª quota-ORVA 2004".
    return id.cpfFormatado() + "-" + "Darf" + "-" + std::to_string(quota) + "ª quota" + "-" + "ORVA 2004";
}

DocumentoRelatorio TfrImpressaoDarfRB::preparar(IFachadaORVA& fachada, const IdDeclaracao& id, int quota,
                                                bool quotaUnica) {
    // One quota is just a list of one, so both paths lay the slip out the same way.
    return preparar(fachada, id, std::vector<int>{quota}, quotaUnica);
}

DocumentoRelatorio TfrImpressaoDarfRB::preparar(IFachadaORVA& fachada, const IdDeclaracao& id,
                                                const std::vector<int>& quotas, bool quotaUnica) {
    DocumentoRelatorio documento;
    // Each slip is a form on its own, so no "Página n de N" footer is printed.
    documento.numerarPaginas = false;
    // The job is named after the first quota, or quota 1 when the list is empty. An empty list
    // gives a document with no sections.
    documento.nomeTrabalho = nomeTrabalho(id, quotas.empty() ? 1 : quotas.front());
    for (const int quota : quotas) {
        const DadosDarfRB d = dados(fachada, id, quota, quotaUnica);
        // Both copies kept together: the page of one quota has room for no other.
        SecaoRelatorio pagina({}, false, true);
        copia(pagina, d);
        // A band with no cells is placed between the two copies of the same slip.
        pagina.linhas.push_back(Faixa{{}, true, 8.0});
        copia(pagina, d);
        documento.secoes.push_back(std::move(pagina));
    }
    return documento;
}

}  // namespace orva
