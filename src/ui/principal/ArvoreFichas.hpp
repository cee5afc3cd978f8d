#pragma once
// The navigation tree of each model as data: one row per node in tree order,
// with its depth, its caption and the ficha it shows (none for the nodes that
// only group others). The rural nodes of Brazil and abroad show the same
// fichas, except the receipts and expenses abroad.
#include <vector>

namespace orva {

enum class Ficha {
    Nenhuma,
    Identificacao,
    OutrasInformacoes,
    RendPJTitular,
    RendPJDependentes,
    RendPFTitular,
    RendPFDependentes,
    Isentos,
    Exclusivos,
    ImpostoPago,
    Dependentes,
    Pagamentos,
    Bens,
    Dividas,
    Conjuge,
    Espolio,
    RendImpPagoTitular,
    RendImpPagoDependentes,
    Transportes,
    IdentificacaoAR,
    ReceitasDespesasAR,
    ResultadoAR,
    RebanhoAR,
    BensAR,
    DividasAR,
    ReceitasDespesasExteriorAR,
    GanhosCapitalImoveis,
    GanhosCapitalMoveis,
    GanhosCapitalParticipacoes,
    MoedaEstrangeiraReais,
    MoedaEstrangeiraMoeda,
    MoedaEstrangeiraReaisMoeda,
    MoedaEstrangeiraEspecie,
    RendaVariavel,
    ResumoRendimentos,
    ResumoCalculo,
    ResumoOutras,
    ResumoSimplificada,
};

struct NoArvore {
    int nivel;           // 0 for a root
    const char* titulo;  // the caption shown
    Ficha ficha;         // Nenhuma for a node that only groups others
    bool expandido = false;
};

class ArvoreFichas {
public:
    static const std::vector<NoArvore>& nos(bool completa);
    // The ficha's name: the title bar's text and the ficha that pending issues name.
    static const char* nomeFicha(Ficha ficha);
};

}  // namespace orva
