#pragma once
// The file the rural cash-book program (Ruralino) exports for this program: one
// line per item, month and country, named with the first 8 digits of the CPF
// and the extension "ae3". The lines of Brazil (country "105") fill the months
// of receipts and expenses and two lines of the result; the others the yearly
// receipts and expenses of each foreign country.
#include <string>
#include <string_view>
#include <vector>

#include "demonstratives/ReceitaDespesaExteriorAR.hpp"
#include "imports/DocumentoImportacaoTXT.hpp"

namespace orva {

class ColecaoReceitasDespesasAR;
class ResultadoAR;

class RepositorioImportacaoAtividadeRuralTXT {
public:
    explicit RepositorioImportacaoAtividadeRuralTXT(std::string arquivo);

    // Reads the file; EInvalido "Arquivo de leitura inválido - <name>" when it cannot be.
    void abrir();
    // The file's bytes, as abrir would read them.
    void carregar(std::string_view bytes);

    // Brazil: items 1 and 2 replace the month's receipts and expenses; items 3
    // and 4 add up, from zero, the advances and the sales for future delivery of
    // the result. Months above 12 and other items are left aside.
    void preencherBrasil(ColecaoReceitasDespesasAR& meses, ResultadoAR& resultado);
    // Abroad: the countries in the order the file first names them, each with the
    // sums of its receipts (item 1) and expenses (item 2). The lines of a country
    // are expected together: a country named again after another one starts its
    // sums again from zero.
    std::vector<ReceitaDespesaExteriorAR> paisesExterior();

private:
    DocumentoImportacaoTXT documento_;
};

}  // namespace orva
