#include "PerguntasAcertoComando.hpp"

#include "files/ContaRestituicao.hpp"

namespace orva::cli {

std::optional<InformacoesBancarias> PerguntasAcertoComando::contaRestituicao(const IdDeclaracao&,
                                                                            const InformacoesBancarias&) {
    if (conta_) ContaRestituicao::conferirLarguras(*conta_);
    return conta_;
}

// A command that was not given a number keeps the stored one.
int PerguntasAcertoComando::numeroQuotas(const IdDeclaracao&, int atual) { return quotas_.value_or(atual); }

void PerguntasAcertoComando::informar(const Aviso& aviso) { respostas_.registrar(aviso.texto); }

}  // namespace orva::cli
