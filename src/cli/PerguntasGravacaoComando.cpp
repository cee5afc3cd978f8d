#include "PerguntasGravacaoComando.hpp"

#include <iostream>

#include "DeclaracaoCli.hpp"
#include "calc/RegrasRestituicao.hpp"
#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/ServicoVerificacao.hpp"
#include "files/ContaRestituicao.hpp"
#include "files/MensagensGravacao.hpp"

namespace orva::cli {

namespace {

void escreverPendenciasGravacao(std::ostream& saida, const ListaPendencias& pendencias) {
    for (const LinhaPendencia& linha : ServicoVerificacao::linhas(pendencias)) {
        const char* coluna = linha.cabecalho ? "        " : linha.pendencia->erro() ? "ERRO  - " : "AVISO - ";
        saida << coluna << textoTerminal(linha.texto) << '\n';
    }
}

}  // namespace

bool PerguntasGravacaoComando::substituirEntregue() {
    return respostas_.perguntar(TMsgErro::formatar(MensagensGravacao::kEntregueRetificadora));
}

bool PerguntasGravacaoComando::gravarDeNovo() {
    return respostas_.perguntar(TMsgErro::formatar(MensagensGravacao::kJaGravada));
}

// The refund dialog without a screen: its OK needs a bank code of the table, so
// the stored code must be one.
std::optional<InformacoesBancarias> PerguntasGravacaoComando::contaRestituicao(const IdDeclaracao& id,
                                                                              const InformacoesBancarias& atual) {
    using S = RegrasRestituicao::SituacaoCodigoBanco;
    switch (RegrasRestituicao::verificarCodigoBanco(atual.codigoBanco())) {
        case S::Valido: return atual;
        case S::Invalido: throw EErroOrva(ContaRestituicao::semConta(RegrasRestituicao::kCodigoBancoInvalido, id));
        default: throw EErroOrva(ContaRestituicao::semConta(RegrasRestituicao::kCodigoBancoSemTresDigitos, id));
    }
}

int PerguntasGravacaoComando::numeroQuotas(const IdDeclaracao&, int atual) { return atual; }

bool PerguntasGravacaoComando::abrirPendenciasComErros(const ListaPendencias& pendencias) {
    // The list goes to standard error at once; the message closes the dialogs the command prints.
    escreverPendenciasGravacao(std::cerr, pendencias);
    respostas_.registrar(TMsgErro::formatar(MensagensGravacao::kErrosImpedem));
    return false;
}

EscolhaPendencias PerguntasGravacaoComando::soAvisos(const ListaPendencias& pendencias) {
    escreverPendenciasGravacao(std::cout, pendencias);
    return EscolhaPendencias::Gravar;
}

// No list opens on the command line: the issues were printed.
void PerguntasGravacaoComando::abrirPendencias(const IdDeclaracao&) {}

void PerguntasGravacaoComando::informar(const Aviso& aviso) { respostas_.registrar(aviso.texto); }

}  // namespace orva::cli
