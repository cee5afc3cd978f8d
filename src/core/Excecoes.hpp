#pragma once
// The program's exception hierarchy. Every user-level failure travels as one of
// these, carrying the exact Portuguese text (UTF-8) the user finally reads.
#include <stdexcept>
#include <string>

namespace orva {

// Stands for the platform's base exception: the root of everything we raise.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& mensagem) : std::runtime_error(mensagem) {}
    std::string mensagem() const { return what(); }
};

// Stands for the platform's input/output error.
class EInOutError : public Exception {
    using Exception::Exception;
};

#define ORVA_EXCECAO(Nome, Pai)      \
    class Nome : public Pai {        \
    public:                          \
        using Pai::Pai;              \
    };

ORVA_EXCECAO(Eorva, Exception)
ORVA_EXCECAO(EErroOrva, Eorva)
ORVA_EXCECAO(EAvisoOrva, Eorva)
ORVA_EXCECAO(ENaoCompletaOrva, Eorva)

ORVA_EXCECAO(EInvalido, Exception)
ORVA_EXCECAO(ENIInvalido, EInvalido)
ORVA_EXCECAO(ECpfInvalido, ENIInvalido)
ORVA_EXCECAO(ECNPJInvalido, ENIInvalido)
ORVA_EXCECAO(ETituloEleitorInvalido, ENIInvalido)
ORVA_EXCECAO(ENomeInvalido, EInvalido)
ORVA_EXCECAO(ENomeEspolioInvalido, ENomeInvalido)
ORVA_EXCECAO(EDataInvalida, EInvalido)
ORVA_EXCECAO(EDDDInvalido, EInvalido)
ORVA_EXCECAO(EEmail, EInvalido)
ORVA_EXCECAO(ECepInvalido, EInvalido)
ORVA_EXCECAO(EValorMonetarioInvalido, EInvalido)
ORVA_EXCECAO(EValorMonetarioNegativo, EValorMonetarioInvalido)
ORVA_EXCECAO(ECadastroTabelas, EInvalido)
ORVA_EXCECAO(ENumericoNaoPreenchido, EInvalido)
ORVA_EXCECAO(EInternetInvalido, EInvalido)
ORVA_EXCECAO(ENumeroReciboInvalido, EInvalido)

ORVA_EXCECAO(ENaturezaOcupacaoEspolio, Exception)
ORVA_EXCECAO(EInOutBasesError, EInOutError)
ORVA_EXCECAO(ERepositorioXMLError, Exception)

#undef ORVA_EXCECAO

// A code that is not in its reference table; the text never varies.
class ElementoTabelaInvalidoException : public Exception {
public:
    ElementoTabelaInvalidoException() : Exception("Elemento não encontrado na tabela") {}
};

// Severity of an exception that an entity rule let through: an error exactly
// when it is an EErroOrva, a warning for everything else.
inline bool ehErro(const std::exception& e) { return dynamic_cast<const EErroOrva*>(&e) != nullptr; }

}  // namespace orva
