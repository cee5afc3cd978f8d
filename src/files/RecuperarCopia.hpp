#pragma once
// "Restauração de cópia de segurança de declaração": what its open-file dialog
// shows and what the restore (usecases/RestauracaoCopia) asks and tells. The
// reading itself, checked whole before a kept return is replaced, is
// ImportadorTXT's.
#include <string>

namespace orva {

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

    // The store keeps a return of the file's CPF (the formatted CPF).
    static constexpr const char* kJaExiste =
        "Já existe declaração para o CPF %s em sua base de dados. Estas informações serão apagadas caso se opte "
        "por restaurar a cópia de segurança. Deseja continuar?";
    // The name as the file gives it, trimmed; the formatted CPF.
    static constexpr const char* kRestaurada = "Restauração da declaração de %s, CPF: %s realizada com sucesso.";
};

}  // namespace orva
