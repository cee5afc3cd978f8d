#pragma once
// What the three fichas of the capital-gains demonstrative share beyond the
// demonstrative base: the list's notice and import, the acquirer, the
// question of a disposal in instalments, the computation of the gain and the
// page of the tax (twelve months of instalments, or the gain at once).
#include "demonstratives/BemGanhoCapital.hpp"
#include "ui/demonstrativos/TFichaDemonstrativo.hpp"

namespace orva {

class TFichaGanhoCapital : public TFichaDemonstrativo {
    Q_OBJECT
public:
    static constexpr int kTopicoAjuda = 10501;
    static constexpr const char* kAbaCalculo = "Cálculo do imposto";

protected:
    TFichaGanhoCapital(const char* nome, const QString& nomeObjeto, const QString& tituloLista);

    // The item shown, as every disposal.
    const BemGanhoCapital* bem_ = nullptr;

    // Group "Adquirente": "Nome" and "CPF/CNPJ".
    void criarAdquirente(QWidget* aba);
    // "A alienação foi a prazo?" with the ficha's words for yes and no.
    void criarPerguntaPrazo(QGroupBox* grupo, const QString& sim);
    // The first lines of "Apuração"; the property ficha adds the exchange's cost.
    QGroupBox* criarApuracao();
    // "Cálculo do imposto": `ganhoTotal` is the gain under the months' column.
    void criarCalculo(std::function<double()> ganhoTotal);
    // Tabs available by the item's flags, in the order of the tabs.
    void disponibilizar(std::initializer_list<bool> disponiveis);
};

}  // namespace orva
