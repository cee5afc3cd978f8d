/*
 * Declares the static checks of Validador; the class holds no state of its own. The two
 * check-digit helpers are public and are reused by the CPF, CNPJ and voter title checks, each
 * check otherwise answering by return or exception.
 */
#pragma once
// Checks of identifiers and free-text fields. Each returns normally or raises one
// exception of the EInvalido family with the exact message.
#include <string>
#include <string_view>

#include "Data.hpp"

namespace orva {

// Chooses the digit for a weighted sum divisible by 11: Padrao gives 0, Alternativa gives 1.
enum class VarianteDigito { Padrao, Alternativa };

class Validador {
public:
    // An empty pesos means weights falling from the digit count plus one down to 2.
    static int digitoVerificador(std::string_view digitos, std::string_view pesos = {},
                                 VarianteDigito variante = VarianteDigito::Padrao);
    static bool digitoConfere(std::string_view digitos, std::string_view pesos = {},
                              VarianteDigito variante = VarianteDigito::Padrao);

    static void validarCpf(std::string_view cpf);
    static void validarCnpj(std::string_view cnpj);
    static void validarCpfCnpj(std::string_view ni);
    static void validarTituloEleitor(std::string_view titulo);
    static void validarNome(std::string_view nome);
    static void validarData(std::string_view data);  // dd/mm/yyyy
    static bool dataPosterior1870(const Data& data);
    static void validarEmail(std::string_view email);
    static void validarDDD(std::string_view ddd);
    static void validarDDI(std::string_view ddi);
    static void validarCep(std::string_view cep);
    static void validarValor(double valor);             // signed variant
    static void validarValorSemSinal(double valor);     // sign not tested

    static void validarOcupacaoPrincipal(const std::string& codigo);
    static void validarNaturezaOcupacao(const std::string& codigo);
    static void validarUF(const std::string& codigo);
    static void validarExterior(const std::string& codigo);  // places abroad (Representacoes)
    static void validarTipoAtividadeRural(const std::string& codigo);
    static void validarCondicaoExploracao(const std::string& codigo);
};

}  // namespace orva
