#pragma once
// Restoring backup copies (".DBK") and delivery files (".DEC") into the store:
// the command behind "Restauração de cópia de segurança de declaração". The
// open-file dialog belongs to the desktop program, which hands the chosen files
// over; the questions and messages go through the message service.
#include <string>
#include <vector>

namespace orva {

class IFachadaORVA;

class RecuperarCopia {
public:
    // What the open-file dialog shows.
    static constexpr const char* kTitulo = "Restauração de cópia  de segurança de declaração ";
    static constexpr int kContextoAjuda = 11515;
    static constexpr const char* kBotao = "&Restaurar";
    static constexpr const char* kFiltroNome = "Arquivos ORVA-2004-2003";
    // The patterns of the filter, separated by semicolons: eleven "?" for the CPF,
    // "-ORVA-2004-2003" and each of "-ORIGI.DBK", "-RETIF.DBK", "-ORIGI.DEC", "-RETIF.DEC".
    static std::string filtro();

    enum class Resultado { Restaurada, Mantida };

    // One file: when the store already keeps a return of its CPF, asks whether
    // it may be replaced (No keeps it: Mantida). The file is checked whole before
    // the kept return is removed, and a failure while it is read puts the kept
    // return back. Failures raise their message. The success message is left in
    // `mensagem`.
    static Resultado restaurar(IFachadaORVA& fachada, const std::string& arquivo, std::string& mensagem);

    // The files chosen, in order: each success is shown; the first failure is
    // shown and ends the command (files restored before it stay restored).
    static void executar(IFachadaORVA& fachada, const std::vector<std::string>& arquivos);
};

}  // namespace orva
