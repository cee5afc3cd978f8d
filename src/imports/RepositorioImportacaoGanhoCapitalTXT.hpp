#pragma once
// The file the capital-gains program (Lucrino 2003) exports for this program,
// named with the first 8 digits of the CPF and the extension "ge3": a header
// whose system word is "HLTQ2003", the totals carried to the return ("16"), one
// record per disposed property ("60"), movable asset ("61") and shareholding
// ("62"), and the records tied to an item by its number: its disposal ("63"),
// its months of instalments ("64"), the kinds of share of a shareholding ("65")
// and the reductions of a property by year ("66"). Every line after the header
// ends in a check of the rest of the line.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "demonstratives/BemImovelGanhoCapital.hpp"
#include "demonstratives/BemMovelGanhoCapital.hpp"
#include "demonstratives/BemParticipacaoSocietariaGanhoCapital.hpp"
#include "demonstratives/TransportesGanhoCapital.hpp"
#include "imports/DocumentoImportacaoTXT.hpp"

namespace orva {

class IdDeclaracao;

// A capital-gains demonstrative read from a file, not yet in any return.
struct GanhosCapitalImportados {
    TransportesGanhoCapital totais;
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis;
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis;
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes;
};

class RepositorioImportacaoGanhoCapitalTXT {
public:
    explicit RepositorioImportacaoGanhoCapitalTXT(std::string arquivo);

    // Reads the file; EInvalido "Arquivo de leitura inválido - <name>" when it cannot be.
    void abrir();
    // The file's bytes, as abrir would read them.
    void carregar(std::string_view bytes);

    // The header names the program and the return's CPF, and every later line
    // carries its check; each failure is EInvalido with the program's message.
    void conferir(const IdDeclaracao& id) const;
    // The demonstrative of the file: the totals of "16" and one item per main
    // record with the records of its item number (and nature); records that
    // name no item are left aside. A line of the wrong length fails with the
    // engine's message.
    GanhosCapitalImportados ler();

    // The check the program writes at the end of each line: the sum of each
    // character's code modulo 11 times its weight (1 to 29, then 1 again), its
    // last five digits with zeros on the left. "ABC" checks as "00013".
    static std::string checagem(std::string_view texto);

private:
    DocumentoImportacaoTXT documento_;
};

}  // namespace orva
