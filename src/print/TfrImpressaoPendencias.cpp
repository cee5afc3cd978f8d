/*
 * Builds the pending-issues report from a ListaPendencias. The page header holds a centred title
 * band and a CPF band. A single section holds the rows taken from ServicoVerificacao::linhas, and
 * its footer counts errors and warnings. Every row has a fixed kind column followed by its text
 * across the remaining width. An empty list instead prints the lines of linhasSemPendencias, each
 * with a blank kind.
 */
#include "print/TfrImpressaoPendencias.hpp"

#include <utility>

#include "fachada/ServicoVerificacao.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

constexpr double kLargura = DocumentoRelatorio::kLarguraUtil;
// Width of the kind column; the text column takes the rest, kLargura - 18.
constexpr double kColunaTexto = 18.0;
// A heading takes the place of the kind with eight blanks.
constexpr const char* kSemTipo = "        ";

}  // namespace

std::string TfrImpressaoPendencias::nomeTrabalho(const IdDeclaracao& id) {
    return id.cpfFormatado() + "-" + "Pendências" + "-" + "ORVA2004";
}

DocumentoRelatorio TfrImpressaoPendencias::preparar(const IdDeclaracao& id, const ListaPendencias& pendencias) {
    DocumentoRelatorio documento;
    documento.nomeTrabalho = nomeTrabalho(id);
    documento.cabecalhoPagina.push_back(Faixa{}.com(
        CelulaRelatorio{0, kLargura, std::string("RELAÇÃO DAS PENDÊNCIAS DO ") + "ORVA 2004", Face::Cabecalho,
               Alinhamento::Centro, false, {}}));
    documento.cabecalhoPagina.push_back(Faixa{}.com(Faixa::campo(2, kLargura - 4, "CPF : ", id.cpfFormatado())));

    SecaoRelatorio lista;
    int erros = 0;
    int avisos = 0;
    // Nothing to correct: the printout says what the list says.
    for (const std::string& texto : pendencias.empty() ? ServicoVerificacao::linhasSemPendencias()
                                                       : std::vector<std::string>{}) {
        // The ternary yields an empty vector when there are issues, so this loop adds rows only
        // for an empty list. The blank kind keeps these texts aligned with the issue rows.
        lista.linhas.push_back(
            Faixa{}
                .com(Faixa::valor(0, kColunaTexto, kSemTipo, Face::Valor, Alinhamento::Esquerda))
                .com(Faixa::legenda(kColunaTexto, kLargura - kColunaTexto, texto, true)));
    }
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(pendencias)) {
        const char* tipo = kSemTipo;
        // Heading rows keep the blank kind and are not counted. Every other row counts as an error
        // or a warning according to erro(), so three errors and one warning give "Total de Erros:
        // 3" and "Total de Avisos: 1".
        if (!linha.cabecalho) {
            const bool erro = linha.pendencia->erro();
            tipo = erro ? kErro : kAviso;
            ++(erro ? erros : avisos);
        }
        Faixa f;
        f.com(Faixa::valor(0, kColunaTexto, tipo, Face::Valor, Alinhamento::Esquerda));
        if (linha.cabecalho) {
            f.com(Faixa::negrito(kColunaTexto, kLargura - kColunaTexto, linha.texto));
        } else {
            f.com(Faixa::legenda(kColunaTexto, kLargura - kColunaTexto, linha.texto, true));
        }
        lista.linhas.push_back(std::move(f));
    }
    // Both totals share one band as two fields, each 60 units wide, side by side.
    lista.rodape.push_back(Faixa{}
                               .com(Faixa::campo(0, 60, "Total de Erros: ", std::to_string(erros)))
                               .com(Faixa::campo(60, 60, "Total de Avisos: ", std::to_string(avisos))));
    documento.secoes.push_back(std::move(lista));
    return documento;
}

}  // namespace orva
