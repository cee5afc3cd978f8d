#pragma once
// One income receipt ("comprovante de rendimentos") of a paying source as the
// taxpayer types it, box by box: the source, the taxable income with its
// deductions and withheld tax, the exempt income and the income taxed
// exclusively at source. Empty amounts are 0.
#include <string>

namespace orva {

struct ComprovanteRendimentos {
    // 1. Whose income.
    bool dependente = false;
    std::string cpfDependente;  // without mask

    // 2. The paying source.
    std::string nomeFonte;
    std::string cnpjCpfFonte;  // without mask

    // 3. Taxable income, deductions and tax withheld.
    double totalRendimentos = 0;
    double previdenciaOficial = 0;
    double previdenciaPrivada = 0;     // private pension or FAPI
    std::string tipoPrevidencia;       // payment code "07" or "08"; empty when not chosen
    double pensaoAlimenticia = 0;
    double impostoRetido = 0;

    // 4. Exempt and non-taxable income.
    double isentoAposentadoria = 0;    // 65 years or more
    double diarias = 0;                // daily allowances and expense aid
    double molestiaGrave = 0;
    double lucrosDividendos = 0;
    double microempresa = 0;           // paid to the owner of a small company
    double indenizacoes = 0;
    double outrosIsentos = 0;
    std::string descricaoOutrosIsentos;

    // 5. Income taxed exclusively at source.
    double decimoTerceiro = 0;
    double outrosExclusivos = 0;
    std::string descricaoOutrosExclusivos;

    double totalIsentos() const {
        return isentoAposentadoria + diarias + molestiaGrave + lucrosDividendos + microempresa + indenizacoes +
               outrosIsentos;
    }
};

}  // namespace orva
