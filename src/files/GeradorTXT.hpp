#pragma once
// Where the declaration files of a return go: names the file in the chosen
// folder, checks that the folder can be written and that the CPF is valid, and
// has a repository write it.
//
// File name: the folder, the CPF, "-ORVA-2004-2003-", "ORIGI." for an original
// return or "RETIF." for a rectifying one, then "DEC" (delivery file) or "DBK"
// (backup copy); the receipt of a delivery file lies beside it as ".REC".
#include <string>
#include <string_view>

#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;

class GeradorTXT {
public:
    static constexpr std::string_view kEntrega = "DEC";
    static constexpr std::string_view kCopia = "DBK";
    static constexpr std::string_view kRecibo = "REC";

    explicit GeradorTXT(IFachadaORVA& fachada) : fachada_(fachada) {}

    // The delivery file of the return; answers its full name.
    std::string gravarEntrega(IdDeclaracao& id, const std::string& pasta);
    // False only when the folder holds a delivery file of the return that passes
    // its check with a receipt that passes its own: the return was delivered.
    // Any failure on the way answers true.
    bool podeGravar(const IdDeclaracao& id, const std::string& pasta);
    // The name of the backup copy in the folder, after checking that the folder
    // can be written and that the CPF is valid (the copy's use case asks before
    // a copy already there is replaced).
    std::string arquivoCopia(const IdDeclaracao& id, const std::string& pasta) const;
    // The backup copy, over any copy there; answers its full name.
    std::string gravarCopia(IdDeclaracao& id, const std::string& pasta);
    // After the delivery: the delivery file, when it is there and passes its
    // check, keeps the text (the file's hash) as receipt. Failures are ignored.
    void marcarTransmitida(const IdDeclaracao& id, const std::string& pasta, const std::string& texto);
    // The delivery file and its receipt, copied into "TRANSMITIDAS".
    void copiarParaTransmitidas(const IdDeclaracao& id, const std::string& pasta);

    // The name of a file of the return in the folder; no check.
    static std::string nomeArquivo(const IdDeclaracao& id, const std::string& pasta, std::string_view extensao);

private:
    // The name, after checking that the folder can be written and that the CPF
    // is valid (plain exceptions, before anything is written).
    std::string nomear(const IdDeclaracao& id, const std::string& pasta, std::string_view extensao) const;

    IFachadaORVA& fachada_;
};

}  // namespace orva
