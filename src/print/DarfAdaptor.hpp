#pragma once
// The seventeen texts of one bar-code slip (common DARF), in the order in
// which the payment-slip library takes them. A plain record: ImpressaoDarf
// fills it from a return and hands it to the library. Texts are UTF-8 here;
// they become code page 1252 only when they are passed to the library.
#include <array>
#include <string>

namespace orva {

class DarfAdaptor {
  public:
    static constexpr std::size_t kTextos = 17;

    std::string nome;              // 01, first line
    std::string telefone;          // 01, second line
    std::string periodoApuracao;   // 02
    std::string cpfCnpj;           // 03
    std::string codigoReceita;     // 04
    std::string numeroReferencia;  // 05
    std::string dataVencimento;    // 06
    std::string valorPrincipal;    // 07
    std::string valorMulta;        // 08
    std::string valorJuros;        // 09
    std::string valorTotal;        // 10
    std::string linhaLivre;        // under the instruction box
    std::string textoLivre;        // up to two lines in the name block's box
    std::string validade;          // "DARF válido para pagamento até "
    std::string rodape;            // under the lower copy
    std::string domicilioTributario;
    std::string tipo;  // "1": with the validity line

    // The texts in the order of the library's arguments.
    std::array<std::string, kTextos> textos() const;
};

}  // namespace orva
