#include "guiabar/DecisaoCodigoBarras.hpp"

#include "guiabar/DataJuliana.hpp"
#include "guiabar/Digitos.hpp"

namespace orva {

namespace {

constexpr long kPrimeiroAno = 2001;
// Room in the bar-code number for the total and for the DARF-SIMPLES' fields.
constexpr std::size_t kDigitosTotal = 11;
constexpr std::size_t kDigitosReceitaBruta = 9;
constexpr std::size_t kDigitosPercentual = 4;

// A date that goes into the number must also be a calendar day: the number needs its
// day of the year, and a slip must never carry a made-up one.
int condicoesData(const std::string& data, bool entraNoNumero) {
    if (Digitos::contagem(data) != 8) return 1 + (Digitos::ano(data) < kPrimeiroAno ? 1 : 0);
    int n = Digitos::ano(data) < kPrimeiroAno ? 1 : 0;
    if (entraNoNumero && !DataJuliana::de(data)) ++n;
    return n;
}

int maisDigitosQue(const std::string& texto, std::size_t limite) {
    return Digitos::digitos(texto).size() > limite ? 1 : 0;
}

int contadorPreto(const DadosDarf& d) {
    int n = Digitos::naoZeros(d.argumento(9)) + Digitos::naoZeros(d.argumento(10)) +
            Digitos::naoZeros(d.argumento(6));
    n += condicoesData(d.argumento(3), true);
    n += condicoesData(d.argumento(7), true);
    if (d.tipoGuia() == 1) {
        n += condicoesData(d.argumento(14), false);
        if (Digitos::ano(d.argumento(14)) != Digitos::ano(d.argumento(7))) ++n;
    }
    n += maisDigitosQue(d.argumento(11), kDigitosTotal);
    return n;
}

int contadorVerde(const DadosDarf& d) {
    int n = Digitos::naoZeros(d.argumento(9)) + Digitos::naoZeros(d.argumento(10));
    n += maisDigitosQue(d.argumento(6), kDigitosReceitaBruta);
    n += condicoesData(d.argumento(3), false);
    n += condicoesData(d.argumento(14), true);
    n += maisDigitosQue(d.argumento(7), kDigitosPercentual);
    n += maisDigitosQue(d.argumento(11), kDigitosTotal);
    return n;
}

}  // namespace

int DecisaoCodigoBarras::contador(const DadosDarf& dados) {
    return dados.modelo() == ModeloDarf::Preto ? contadorPreto(dados) : contadorVerde(dados);
}

}  // namespace orva
