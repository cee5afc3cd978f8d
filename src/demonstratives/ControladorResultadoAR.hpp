#pragma once
// Forwards the result of the rural activity of a return, in Brazil or abroad:
// the typed lines, saving them, every line of "Apuração do Resultado", and what
// the conversion between the models asks of the rural activity.
#include <memory>

#include "demonstratives/CadastroResultadoAR.hpp"

namespace orva {

class ControladorResultadoAR {
public:
    explicit ControladorResultadoAR(std::unique_ptr<CadastroResultadoAR> cadastro);

    ResultadoAR& recuperar(const IdDeclaracao& id, LocalAtividadeRural local) const;
    void salvar(const IdDeclaracao& id, LocalAtividadeRural local) const;

    double receitaBruta(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double despesas(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double resultadoI(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double resultadoAposCompensacao(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double arbitramento(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double resultadoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double prejuizoACompensar(const IdDeclaracao& id, LocalAtividadeRural local) const;
    double resultadoNaoTributavel(const IdDeclaracao& id, LocalAtividadeRural local) const;

    bool temPrejuizoACompensar(const IdDeclaracao& id) const;
    void zerarPrejuizoExercicioAnterior(const IdDeclaracao& id) const;
    double ajusteSimulacaoSimplificada(const IdDeclaracao& id) const;

    CadastroResultadoAR& cadastro() const { return *cadastro_; }

private:
    std::unique_ptr<CadastroResultadoAR> cadastro_;
};

}  // namespace orva
