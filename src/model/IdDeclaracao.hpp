#pragma once
// The identity of one return kept by the program: whose it is, which model it
// follows, whether it is original or rectifying, whether its delivery file was
// written and the receipt it got. A plain value, freely copied.
#include <string>
#include <string_view>

#include "core/TresValores.hpp"
#include "pending/Pendencia.hpp"

namespace orva {

// Where a return stands on its way to the tax authority; combined with the
// model it gives the six states of the lists of returns.
enum class EstadoEntrega { EmPreenchimento, Gravada, Transmitida };

class IdDeclaracao {
public:
    explicit IdDeclaracao(std::string identificador = {}) : identificador_(std::move(identificador)) {}

    // Key of the return in the store; a new return's key is its CPF.
    const std::string& identificador() const { return identificador_; }
    void setIdentificador(std::string v) { identificador_ = std::move(v); }

    const std::string& cpf() const { return cpf_; }
    // Mask characters go first, then the rest is cut to eleven characters.
    void setCpf(std::string_view v);
    std::string cpfFormatado() const;

    const std::string& nome() const { return nome_; }
    void setNome(std::string v) { nome_ = std::move(v); }

    bool gerada() const { return gerada_; }
    void setGerada(bool v) { gerada_ = v; }

    // 0 original, 1 rectifying, 255 not yet decided.
    TresValores retificadora() const { return retificadora_; }
    void setRetificadora(TresValores v) { retificadora_ = v; }
    // As the store writes it ("N", "S" or one blank) and reads it back ("N"/"F",
    // "S"/"V" in any letter case; anything else is undecided).
    std::string retificadoraTexto() const;
    void setRetificadoraTexto(std::string_view texto);

    // true = complete model, false = simplified model.
    bool completa() const { return completa_; }
    void setCompleta(bool v) { completa_ = v; }

    const std::string& recibo() const { return recibo_; }
    void setRecibo(std::string v) { recibo_ = std::move(v); }
    // The receipt with its two check digits and a "-" before the 11th character.
    std::string reciboFormatado() const;

    EstadoEntrega estadoEntrega() const;

    // Raise EErroOrva with the validator's message; other failures pass unchanged.
    void verificarCpf() const;
    void verificarNome() const;
    // The CPF, then the name, as issues of the identification ficha.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    std::string identificador_;
    std::string cpf_;
    std::string nome_;
    bool gerada_ = false;
    TresValores retificadora_ = kNaoRespondido;
    bool completa_ = false;
    std::string recibo_;
};

}  // namespace orva
