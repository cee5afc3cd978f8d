#pragma once
// How the program writes the data of a payment into the address of the payment
// service: every value of its own lives here, the service reads them back.
//
// The address is kHost + kCaminho + "?" + kChave + "=" followed by seven parts,
// each closed by a two-letter marker of its own and cut to 100 characters:
//   1  the CPF as a number                               + "UA"
//   2  the hash of the declaration file's lines          + "EV"
//   3  the control of the payment record (family 9)      + "IW"
//   4  the tax to pay in cents, then the first half of kNumeroFixo as text  + "OX"
//   5  the number of quotas, then the state as text      + "YE"
//   6  the year "2004" as text, then the second half of kNumeroFixo as a number + "ZU"
//   7  the sum of the character codes of parts 1 to 6    + "VI"
// A number is written in base 16 with the digits of kAlfabeto (most significant
// first, "K" for zero); a text as the decimal code of each character, each
// preceded by "0". The alphabet has consonants only and the markers vowels and
// the letters left out, so that the parts and their pieces can be told apart.
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

class CodigoGateway {
public:
    static constexpr std::string_view kHost = "https://pagamento.zentravia.example";
    static constexpr std::string_view kCaminho = "/pir2004/kvtpf2004.asp";
    static constexpr std::string_view kChave = "parametros";
    static constexpr std::string_view kPaginaNrx = "https://www.zentravia.example/";
    // The program's own number, written in the payment record's field "A".
    static constexpr std::string_view kNumeroFixo = "73915284";
    static constexpr std::string_view kAlfabeto = "KBCDFGHJLMNPQRST";
    static constexpr std::string_view kMarcadores[7] = {"UA", "EV", "IW", "OX", "YE", "ZU", "VI"};
    static constexpr std::string_view kAno = "2004";
    static constexpr std::size_t kTamanhoParte = 100;

    struct Dados {
        std::string cpf;          // 11 digits
        std::string hash;         // 10 digits
        std::string controle;     // 10 digits
        std::uint64_t centavos;   // the tax to pay
        int quotas;
        std::string uf;           // two letters
    };

    static std::string base16(std::uint64_t valor);
    static std::string texto(std::string_view valor);
    // The seven parts, one after the other.
    static std::string parametros(const Dados& dados);
    static std::string endereco(const Dados& dados);
};

}  // namespace orva
