#pragma once
// What an import asks and tells its user, one operation each. The window
// answers with its message boxes, orvacli with its --sim option, a test with a
// script; an import itself never shows anything.
#include <string>

namespace orva {

class IdDeclaracao;

class PerguntasImportacao {
  public:
    // The data a file replaces when the return already holds some.
    enum class Dados { RendimentosMensais, AtividadeRural, GanhosCapital, MoedaEstrangeira };

    virtual ~PerguntasImportacao() = default;

    // The return holds data of this kind, which the file will replace: go on?
    virtual bool substituirPreenchidos(Dados dados) = 0;
    // A return is kept for the CPF of a previous year's file: replace it?
    virtual bool substituirDeclaracao(const IdDeclaracao& existente) = 0;
    // A file that could not be imported (the next one is tried), and the
    // message that closes a run that imported something.
    virtual void falhou(const std::string& mensagem) = 0;
    virtual void concluiu(const std::string& mensagem) = 0;

    // The consent to replace what the return holds: asked only when it holds
    // something.
    bool consentir(bool preenchidos, Dados dados) { return !preenchidos || substituirPreenchidos(dados); }

    // The questions as the user reads them.
    static std::string texto(Dados dados);
    static std::string textoSubstituirDeclaracao(const IdDeclaracao& existente);
};

}  // namespace orva
