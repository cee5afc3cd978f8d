#pragma once
// The dependents' "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do
// Exterior": the holder's monthly grid over the dependents' months, the income
// of all dependents typed together, and the button that gives the CPFs of the
// dependents who received it.
#include "ui/fichas/TfmRendPF.hpp"

class QPushButton;

namespace orva {

class TfmRendPFDependente : public TfmRendPF {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 3023;
    static constexpr const char* kExplicacao =
        "Informe nesta ficha, mês a mês, a soma dos rendimentos recebidos de pessoas físicas e do exterior por todos "
        "os dependentes. Os CPFs dos dependentes que receberam esses rendimentos são informados no botão \"Informe "
        "CPF dos dependentes\".";

    TfmRendPFDependente();

    // The CPFs' dialog; the list it hands back is the dependents' list.
    void informarCpfs();
};

}  // namespace orva
