#include "guiabar/CodigoBarras.hpp"

#include "guiabar/DataJuliana.hpp"
#include "guiabar/Digitos.hpp"

namespace orva {

namespace {

// Collection (8), government body (5), actual value with modulus-10 digits (6).
constexpr std::string_view kProdutoSegmentoValor = "856";
constexpr std::size_t kPosicaoDigitoGeral = 3;  // position 4, counted from 0
constexpr std::size_t kTamanhoGrupo = 11;

std::string juliana(const std::string& data) {
    return DataJuliana::de(data).value_or("0000");
}

// The first n digits of a text, zeros after them when it has fewer.
std::string primeiros(const std::string& texto, std::size_t n) {
    std::string d = Digitos::digitos(texto).substr(0, n);
    d.resize(n, '0');
    return d;
}

// Positions 24-44 of the common DARF: the CPF or CNPJ (a text longer than 14 characters
// is a punctuated CNPJ, marker 1), the revenue code and the period's date.
std::string campoLivrePreto(const DadosDarf& d) {
    const std::string& identificador = d.argumento(4);
    const bool cnpj = identificador.size() > 14;
    std::string campo = cnpj ? "1" + primeiros(identificador, 12) : "0" + primeiros(identificador, 11) + "0";
    campo += primeiros(d.argumento(5), 4);
    campo += juliana(d.argumento(3));
    return campo;
}

// Positions 24-44 of the DARF-SIMPLES: the CNPJ's root, the accumulated gross revenue
// and the percentage.
std::string campoLivreVerde(const DadosDarf& d) {
    return primeiros(d.argumento(4), 8) + Digitos::alinhadoDireita(d.argumento(6), 9) +
           Digitos::alinhadoDireita(d.argumento(7), 4);
}

}  // namespace

std::string CodigoBarras::semDigitoGeral(const DadosDarf& d) {
    const bool preto = d.modelo() == ModeloDarf::Preto;
    std::string s(kProdutoSegmentoValor);
    s += Digitos::alinhadoDireita(d.argumento(11), 11);
    s += !preto ? "0154" : d.tipoGuia() == 2 ? "0153" : "0064";
    s += juliana(d.argumento(preto ? 7 : 14));
    s += preto ? campoLivrePreto(d) : campoLivreVerde(d);
    return s;
}

std::string CodigoBarras::numero(const DadosDarf& dados) {
    std::string s = semDigitoGeral(dados);
    s.insert(kPosicaoDigitoGeral, 1, static_cast<char>('0' + Digitos::modulo10(s)));
    return s;
}

std::string CodigoBarras::linhaDigitavel(std::string_view numero) {
    std::string linha;
    for (std::size_t inicio = 0; inicio + kTamanhoGrupo <= numero.size(); inicio += kTamanhoGrupo) {
        const std::string_view grupo = numero.substr(inicio, kTamanhoGrupo);
        if (!linha.empty()) linha += "    ";
        linha += grupo;
        linha += '-';
        linha += static_cast<char>('0' + Digitos::modulo10(grupo));
    }
    return linha;
}

}  // namespace orva
