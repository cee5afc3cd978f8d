#pragma once
// One field of a ficha, described once: its kind, its caption, its identity
// (or a description of its own), the object name of its control, where it goes
// in the ficha's grid, how the entity's value is read and stored, and the
// flags that make it special. TabelaCampos::colocar creates the control of
// the kind, places the caption (the control's buddy) and the control, and
// binds it; a ficha then reads as its list of rows.
#include <QString>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Data.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

class CampoFicha {
public:
    enum class Tipo {
        Dinheiro,       // an amount typed (or dropped from the calculator)
        Texto,          // a line of text
        Identificador,  // a CPF/CNPJ: typed bare, shown with its marks
        Data,           // dd/mm/aaaa
        Memo,           // several lines, stored when the field is left
        Calculado,      // an amount the entity works out, shown read-only
        Escolha,        // radio buttons, one per choice
    };

    // What sets a row apart from the others of its kind.
    enum Opcao : unsigned {
        Nenhuma = 0,
        // An amount shown in a read-only edit: no field of the table, shown
        // again after every change like the other calculated amounts.
        SomenteLeitura = 1u << 0,
        // The amount is typed, never brought from the calculator.
        SemCalculadora = 1u << 1,
        // The caption wraps over several lines (the long captions of a form).
        LegendaQuebrada = 1u << 2,
        // Only the control, at the place given: its caption is elsewhere.
        SemLegenda = 1u << 3,
        // The caption and the amount in bold (a total).
        Negrito = 1u << 4,
        // A total of a list ficha's items: read by its figure, with no name of
        // its own.
        TotalDaLista = 1u << 5,
        // The caption at the place given and the control under it.
        LegendaAcima = 1u << 6,
    };

    // One radio button of a choice: its text, object name, the value it
    // stores, and the caption and description a screen reader gives it.
    struct Alternativa {
        QString texto;
        QString nomeObjeto;
        int valor = 0;
        QString legenda;
        QString descricao;
    };

    static CampoFicha dinheiro(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                               std::function<double()> ler, std::function<void(double)> gravar);
    static CampoFicha texto(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto, int maximo,
                            std::function<std::string()> ler, std::function<void(const std::string&)> gravar);
    // Typed without its marks (`semMarcas`), shown with them (`formatado`).
    static CampoFicha identificador(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto, int maximo,
                                    std::function<std::string()> semMarcas, std::function<std::string()> formatado,
                                    std::function<void(const std::string&)> gravar);
    // A blank field stores the empty date; a text that is no date keeps the
    // stored one and raises the date's message.
    static CampoFicha data(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                           std::function<orva::Data()> ler, std::function<void(const orva::Data&)> gravar);
    // Stored, trimmed, when the user leaves the field (or the item).
    static CampoFicha memo(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                           std::function<std::string()> ler, std::function<void(const std::string&)> gravar);
    static CampoFicha calculado(QString legenda, QString nomeObjeto, std::function<double()> ler);
    // The same over a getter and setter pair (see `membro`).
    template <class Ler, class Gravar>
    static CampoFicha dinheiro(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                               std::pair<Ler, Gravar> acesso) {
        return dinheiro(std::move(legenda), rotulo, std::move(nomeObjeto), std::move(acesso.first),
                        std::move(acesso.second));
    }
    template <class Ler, class Gravar>
    static CampoFicha texto(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto, int maximo,
                            std::pair<Ler, Gravar> acesso) {
        return texto(std::move(legenda), rotulo, std::move(nomeObjeto), maximo, std::move(acesso.first),
                     std::move(acesso.second));
    }
    template <class Ler, class Gravar>
    static CampoFicha memo(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                           std::pair<Ler, Gravar> acesso) {
        return memo(std::move(legenda), rotulo, std::move(nomeObjeto), std::move(acesso.first),
                    std::move(acesso.second));
    }
    // `ler` answers nothing when no choice is shown (a new item waits for it).
    // A click stores the choice and always counts as a change.
    static CampoFicha escolha(QString legenda, std::vector<Alternativa> alternativas,
                              std::function<std::optional<int>()> ler, std::function<void(int)> gravar);

    // The caption at (linha, coluna) and the control beside it over `colunas`
    // grid columns; with SemLegenda, the control itself at (linha, coluna).
    CampoFicha& em(int linha, int coluna = 0, int colunas = 1) {
        linha_ = linha;
        coluna_ = coluna;
        colunas_ = colunas;
        return *this;
    }
    CampoFicha& com(unsigned opcoes) {
        opcoes_ |= opcoes;
        return *this;
    }
    // The control's width, fixed; or its least and greatest width.
    CampoFicha& largura(int largura) { return larguras(largura, largura); }
    CampoFicha& larguras(int minima, int maxima) {
        larguraMinima_ = minima;
        larguraMaxima_ = maxima;
        return *this;
    }
    CampoFicha& altura(int altura) {
        altura_ = altura;
        return *this;
    }

    Tipo tipo() const { return tipo_; }
    bool tem(Opcao opcao) const { return (opcoes_ & opcao) != 0; }
    const QString& legenda() const { return legenda_; }
    const RotuloCampo& rotulo() const { return rotulo_; }
    const QString& nomeObjeto() const { return nomeObjeto_; }
    int linha() const { return linha_; }
    int coluna() const { return coluna_; }
    int colunas() const { return colunas_; }
    int maximo() const { return maximo_; }
    int larguraMinima() const { return larguraMinima_; }
    int larguraMaxima() const { return larguraMaxima_; }
    int altura() const { return altura_; }
    const std::vector<Alternativa>& alternativas() const { return alternativas_; }

    // The value as the control shows it, and the typed text stored.
    const std::function<QString()>& lerTexto() const { return ler_; }
    const std::function<void(const QString&)>& gravarTexto() const { return gravar_; }
    const std::function<QString()>& lerSemMarcas() const { return lerSemMarcas_; }
    const std::function<double()>& lerValor() const { return lerValor_; }
    const std::function<std::optional<int>()>& lerEscolha() const { return lerEscolha_; }
    const std::function<void(int)>& gravarEscolha() const { return gravarEscolha_; }

private:
    CampoFicha(Tipo tipo, QString legenda, RotuloCampo rotulo, QString nomeObjeto)
        : tipo_(tipo), legenda_(std::move(legenda)), rotulo_(std::move(rotulo)), nomeObjeto_(std::move(nomeObjeto)) {}

    Tipo tipo_;
    QString legenda_;
    RotuloCampo rotulo_;
    QString nomeObjeto_;
    unsigned opcoes_ = Nenhuma;
    int linha_ = 0;
    int coluna_ = 0;
    int colunas_ = 1;
    int maximo_ = 0;
    int larguraMinima_ = 0;
    int larguraMaxima_ = 0;
    int altura_ = 0;
    std::vector<Alternativa> alternativas_;
    std::function<QString()> ler_;
    std::function<void(const QString&)> gravar_;
    std::function<QString()> lerSemMarcas_;
    std::function<double()> lerValor_;
    std::function<std::optional<int>()> lerEscolha_;
    std::function<void(int)> gravarEscolha_;
};

// The getter and setter of the entity `objeto` points to (the item a list
// ficha shows), read at the moment the field reads or stores.
template <class Objeto, class Ler, class Gravar>
auto membro(Objeto* const& objeto, Ler ler, Gravar gravar) {
    return std::pair{[&objeto, ler] { return (objeto->*ler)(); },
                     [&objeto, gravar](const auto& valor) { (objeto->*gravar)(valor); }};
}

// The same over the entity `obter` answers (a ficha's registry, looked up in
// the return shown).
template <class Obter, class Ler, class Gravar>
    requires std::invocable<Obter&>
auto membro(Obter obter, Ler ler, Gravar gravar) {
    return std::pair{[obter, ler] { return (obter().*ler)(); },
                     [obter, gravar](const auto& valor) { (obter().*gravar)(valor); }};
}

}  // namespace orva
