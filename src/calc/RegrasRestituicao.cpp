/*
 * Keeps a return's refund account in line with where the taxpayer lives. An address abroad always
 * leads to the fixed account that bancoExterior builds, and anyone else must give a bank code
 * found in the banks table. The address is read from the taxpayers' register by the return's id on
 * every call, so a changed address counts from the next call. The balance's sign chooses between
 * refund and quotas.
 */
#include "calc/RegrasRestituicao.hpp"

#include "core/Excecoes.hpp"
#include "core/IConsultaTabelas.hpp"
#include "core/TMsgErro.hpp"
#include "model/CadastroContribuintes.hpp"
#include "model/Contribuinte.hpp"

namespace orva {

namespace {

// Only the bank and branch codes are compared; the branch digit and the account play no part.
bool ehBancoExterior(const InformacoesBancarias& dados) {
    return dados.codigoBanco() == RegrasRestituicao::kBancoExterior &&
           dados.codigoAgencia() == RegrasRestituicao::kAgenciaExterior;
}

bool bancoCadastrado(const std::string& codigo) {
    try {
        // Validity is whatever the current tables service accepts; any exception other than
        // ElementoTabelaInvalidoException passes out to the caller.
        IConsultaTabelas::atual().verificarElemento(TabelaReferencia::Bancos, codigo);
        return true;
    } catch (const ElementoTabelaInvalidoException&) {
        return false;  // an unknown code is an answer, not a failure
    }
}

}  // namespace

InformacoesBancarias RegrasRestituicao::bancoExterior() {
    InformacoesBancarias dados;
    dados.setCodigoBanco(kBancoExterior);
    dados.setCodigoAgencia(kAgenciaExterior);
    dados.setDvAgencia(kDvAgenciaExterior);
    return dados;
}

bool RegrasRestituicao::enderecoNoExterior(const Declaracao& declaracao) {
    return declaracao.cadastros().contribuintes.recuperar(declaracao.id()).endereco().noExterior();
}

bool RegrasRestituicao::restituicaoNoExterior(Declaracao& declaracao) {
    // The message is shown only to a taxpayer abroad, just before the account is replaced.
    if (!enderecoNoExterior(declaracao)) return false;
    TMsgErro::mostrarInformacao(kMensagemExterior);
    return contaNoExterior(declaracao);
}

bool RegrasRestituicao::contaNoExterior(Declaracao& declaracao) {
    if (!enderecoNoExterior(declaracao)) return false;
    declaracao.informacoesBancarias() = bancoExterior();
    return true;
}

bool RegrasRestituicao::ativarCamposBancarios(Declaracao& declaracao, bool& contribuinteExterior) {
    InformacoesBancarias& dados = declaracao.informacoesBancarias();
    bool habilitados = false;
    // A negative balance is a refund; a zero or positive one clears the data, since there is
    // nothing to credit.
    if (declaracao.saldoImposto() < 0.0) {
        if (enderecoNoExterior(declaracao)) {
            dados = bancoExterior();
            contribuinteExterior = true;
        } else {
            habilitados = true;
        }
    } else {
        dados.limpar();
    }
    // contribuinteExterior is read after it may have been set above, so a page that already knew
    // the taxpayer was abroad keeps the fixed account; otherwise a leftover fixed account is
    // cleared, even when the fields stay enabled for typing.
    if (!contribuinteExterior && ehBancoExterior(dados)) dados.limpar();
    return habilitados;
}

RegrasRestituicao::SituacaoCodigoBanco RegrasRestituicao::verificarCodigoBanco(std::string_view codigo) {
    if (codigo.empty()) return SituacaoCodigoBanco::Vazio;
    if (bancoCadastrado(std::string(codigo))) return SituacaoCodigoBanco::Valido;
    // Example: "12" not in the table is Incompleto, and "999" not in it is Invalido; four or more
    // characters not in the table are also Incompleto.
    return codigo.size() == 3 ? SituacaoCodigoBanco::Invalido : SituacaoCodigoBanco::Incompleto;
}

void RegrasRestituicao::informarDadosBancarios(Declaracao& declaracao, const InformacoesBancarias& dados) {
    if (enderecoNoExterior(declaracao)) {
        declaracao.informacoesBancarias() = bancoExterior();
        return;
    }
    // Each failing case raises before the return is assigned, so the return keeps its earlier
    // data.
    switch (verificarCodigoBanco(dados.codigoBanco())) {
        case SituacaoCodigoBanco::Valido:
            declaracao.informacoesBancarias() = dados;
            return;
        case SituacaoCodigoBanco::Vazio:
            throw EErroOrva(kCodigoBancoSemTresDigitos);
        case SituacaoCodigoBanco::Invalido:
        case SituacaoCodigoBanco::Incompleto:
            throw EErroOrva(kCodigoBancoInvalido);
    }
}

RegrasRestituicao::PerguntaEntrega RegrasRestituicao::perguntaEntrega(const Declaracao& declaracao) {
    // Compared as computed, unrounded: the balance of exactly zero asks nothing.
    const double devido = declaracao.impostoDevido();
    const double pago = declaracao.totalImpostoPago();
    if (pago > devido) return PerguntaEntrega::Restituicao;
    if (pago < devido) return PerguntaEntrega::Quotas;
    return PerguntaEntrega::Nenhuma;
}

}  // namespace orva
