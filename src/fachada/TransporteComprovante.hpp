#pragma once
// Carries a typed income receipt into the fichas of a return, through the
// facade, each ficha saved right after its changes: a new item of the income
// from legal entities of the holder or of the dependents, and additions to the
// exempt and exclusively taxed income and new payments (complete model) or to
// the other-income record (simplified model). Every addition reads the ficha's
// current value and writes back the sum, so the same receipt carried twice
// counts twice. What the user typed is stored unchecked; the pending-issue
// check finds what is wrong.
#include <string>

namespace orva {

class IFachadaORVA;
class IdDeclaracao;
struct ComprovanteRendimentos;

class TransporteComprovante {
public:
    static constexpr const char* kSemDeclaracao = "ID com valor nil.";
    static constexpr const char* kSucesso = "Os dados foram transportados com sucesso.";
    static constexpr const char* kSufixoDiarias = "Diárias e ajuda de custo";
    static constexpr const char* kSufixoMicroempresa = "Valores pagos a titular de micro e pequena empresa ";

    // A failure of a ficha's saving reaches the caller; the fichas saved before
    // it keep their changes.
    static void transportar(IFachadaORVA& fachada, const IdDeclaracao& id, const ComprovanteRendimentos& comprovante);

    // The exempt "others" description after the receipt: the old text, " ,",
    // the typed description and the notes of the allowances and of the small
    // company owner's amounts; the old text alone when nothing is added.
    static std::string descricaoIsentos(const std::string& anterior, const ComprovanteRendimentos& comprovante);

private:
    static void incluirRendimento(IFachadaORVA& fachada, const IdDeclaracao& id, const ComprovanteRendimentos& c);
    static void transportarCompleta(IFachadaORVA& fachada, const IdDeclaracao& id, const ComprovanteRendimentos& c);
    static void transportarSimplificada(IFachadaORVA& fachada, const IdDeclaracao& id,
                                        const ComprovanteRendimentos& c);
    static void incluirPagamento(IFachadaORVA& fachada, const IdDeclaracao& id, double valor,
                                 const std::string& codigo);
};

}  // namespace orva
