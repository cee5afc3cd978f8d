#pragma once
// The ports of the use cases answered from a script, with no window: each
// question asked (by its name) and each notice given ("Informação: " or
// "Erro: " and its text) written into one record, in the order they came, so
// that a case states the whole dialogue it expects.
#include <optional>
#include <string>
#include <vector>

#include "model/IdDeclaracao.hpp"
#include "usecases/PerguntasConversao.hpp"
#include "usecases/PerguntasCopiaSeguranca.hpp"
#include "usecases/PerguntasGravacaoEntrega.hpp"
#include "usecases/PerguntasImpressaoRecibo.hpp"
#include "usecases/PerguntasRestauracaoCopia.hpp"
#include "usecases/PerguntasTransmissao.hpp"

namespace orva::teste_usecases {

using Registro = std::vector<std::string>;

// Informacao breaks out of the switch to the final return. By the language, any enum value not
// named in the cases ends there too and gets the "Informação: " prefix. Advertencia is written as
// "Aviso: ".
inline std::string textoDoAviso(const Aviso& aviso) {
    switch (aviso.tipo) {
        case Aviso::Tipo::Erro: return "Erro: " + aviso.texto;
        case Aviso::Tipo::Advertencia: return "Aviso: " + aviso.texto;
        case Aviso::Tipo::Informacao: break;
    }
    return "Informação: " + aviso.texto;
}

class RoteiroConversao final : public PerguntasConversao {
public:
    explicit RoteiroConversao(Registro& registro) : registro_(registro) {}

    bool aceitaOferta = false;
    bool continuaRetificadora = true;
    bool compensa = false;
    bool confirma = true;
    bool vaiParaCompleta = false;

    // Stores the figures before answering, so a test can check the offer even when it declines it.
    bool aceitarSimplificada(const Conversao::ResultadoModelos& resultado) override {
        oferta = resultado;
        return responder("aceitarSimplificada", aceitaOferta);
    }
    bool continuarRetificadora() override { return responder("continuarRetificadora", continuaRetificadora); }
    bool compensarPrejuizo() override { return responder("compensarPrejuizo", compensa); }
    bool confirmarConversao() override { return responder("confirmarConversao", confirma); }
    bool irParaCompletaPorPrejuizo() override { return responder("irParaCompletaPorPrejuizo", vaiParaCompleta); }
    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }

    std::optional<Conversao::ResultadoModelos> oferta;  // the figures of the last offer

private:
    // Records the question before returning the scripted answer, so a "no" still appears in the
    // record.
    bool responder(const char* pergunta, bool resposta) {
        registro_.push_back(pergunta);
        return resposta;
    }
    Registro& registro_;
};

class RoteiroGravacao final : public PerguntasGravacaoEntrega {
public:
    explicit RoteiroGravacao(Registro& registro) : registro_(registro) {}

    bool substitui = false;
    bool gravaDeNovo = false;
    std::optional<InformacoesBancarias> conta;  // nothing: the account is refused
    std::optional<int> quotas;                  // nothing: the number offered is kept
    bool abreLista = false;
    EscolhaPendencias escolha = EscolhaPendencias::Gravar;

    bool substituirEntregue() override { return responder("substituirEntregue", substitui); }
    bool gravarDeNovo() override { return responder("gravarDeNovo", gravaDeNovo); }
    // Both arguments are ignored: only the question's name is recorded, not the account offered.
    // An empty conta is returned as is.
    std::optional<InformacoesBancarias> contaRestituicao(const IdDeclaracao&, const InformacoesBancarias&) override {
        registro_.push_back("contaRestituicao");
        return conta;
    }
    // Records the number offered, as in "numeroQuotas 1". With quotas empty, value_or returns that
    // same number, so an offer of 1 is answered with 1.
    int numeroQuotas(const IdDeclaracao&, int atual) override {
        registro_.push_back("numeroQuotas " + std::to_string(atual));
        return quotas.value_or(atual);
    }
    bool abrirPendenciasComErros(const ListaPendencias&) override {
        return responder("abrirPendenciasComErros", abreLista);
    }
    // Overwritten on each call, so avisos holds the size of the last list shown.
    EscolhaPendencias soAvisos(const ListaPendencias& pendencias) override {
        registro_.push_back("soAvisos");
        avisos = pendencias.size();
        return escolha;
    }
    void abrirPendencias(const IdDeclaracao& id) override { registro_.push_back("abrirPendencias " + id.cpf()); }
    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }
    // Only true calls are counted: a run that turns busy on and then off adds one to gravacoes.
    // ocupadoAgora keeps the last value, so it is false once a run has turned busy off.
    void ocupado(bool sim) override {
        if (sim) ++gravacoes;
        ocupadoAgora = sim;
    }

    std::size_t avisos = 0;  // the warnings shown to soAvisos
    int gravacoes = 0;       // the times the port was told the file is being written
    bool ocupadoAgora = false;

private:
    // Same pattern as the conversion script: the name goes into the record whatever the answer is.
    bool responder(const char* pergunta, bool resposta) {
        registro_.push_back(pergunta);
        return resposta;
    }
    Registro& registro_;
};

class RoteiroCopia final : public PerguntasCopiaSeguranca {
public:
    explicit RoteiroCopia(Registro& registro) : registro_(registro) {}

    bool substitui = false;

    // The record holds the CPF and the folder after the question name, separated by single spaces.
    bool substituirCopia(const IdDeclaracao& id, const std::string& pasta) override {
        registro_.push_back("substituirCopia " + id.cpf() + " " + pasta);
        return substitui;
    }
    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }

private:
    Registro& registro_;
};

class RoteiroRestauracao final : public PerguntasRestauracaoCopia {
public:
    explicit RoteiroRestauracao(Registro& registro) : registro_(registro) {}

    bool substitui = false;

    bool substituirDeclaracao(const IdDeclaracao& doArquivo) override {
        registro_.push_back("substituirDeclaracao " + doArquivo.cpf());
        return substitui;
    }
    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }

private:
    Registro& registro_;
};

class RoteiroTransmissao final : public PerguntasTransmissao {
public:
    explicit RoteiroTransmissao(Registro& registro) : registro_(registro) {}

    bool imprime = false;

    // The message goes into mensagens rather than the record, so the record stays a fixed list of
    // names while a test matches substrings of the message.
    bool imprimirReciboRecebido(const std::string& mensagem) override {
        registro_.push_back("imprimirReciboRecebido");
        mensagens.push_back(mensagem);
        return imprime;
    }
    void imprimirRecibo(const std::string& arquivo) override { registro_.push_back("imprimirRecibo " + nome(arquivo)); }
    void oferecerGateway(const std::string& arquivo) override {
        registro_.push_back("oferecerGateway " + nome(arquivo));
    }
    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }
    void ocupado(bool sim) override {
        if (sim) ++ocupacoes;
        ocupadoAgora = sim;
    }

    std::vector<std::string> mensagens;  // the receipt messages shown
    int ocupacoes = 0;                   // the times the port was told the program is busy
    bool ocupadoAgora = false;

private:
    // With no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole string comes
    // back. For "a/b.DEC" it gives "b.DEC".
    static std::string nome(const std::string& arquivo) {
        return arquivo.substr(arquivo.find_last_of('/') + 1);
    }
    Registro& registro_;
};

// The receipt printing asks nothing: its notices are kept.
class RoteiroRecibo final : public PerguntasImpressaoRecibo {
public:
    explicit RoteiroRecibo(Registro& registro) : registro_(registro) {}

    void informar(const Aviso& aviso) override { registro_.push_back(textoDoAviso(aviso)); }
    // Unlike the other busy ports, this one keeps no count, only the current state.
    void ocupado(bool sim) override { ocupadoAgora = sim; }

    bool ocupadoAgora = false;

private:
    Registro& registro_;
};

}  // namespace orva::teste_usecases
