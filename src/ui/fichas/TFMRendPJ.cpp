/*
 * Edits taxable income from paying entities, one entity at a time, for either the holder's list or
 * the dependents' list. beneficiario_ chooses the list and is passed to every facade call. The
 * constructor builds the field table and the totals. carregar hides the complete model's fields
 * when the return is not complete, then loads the list, and campoAlterado recomputes the totals
 * after each stored change. Leaving an item or the ficha asks about tax withheld with zero income;
 * a file-scope flag keeps a "Sim" until esquecerConfirmacaoRetido clears it.
 */
#include "ui/fichas/TFMRendPJ.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TClasseStr.hpp"
#include "core/TMsgErro.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/FachadaRendimentos.hpp"
#include "model/IFachadaORVA.hpp"
#include "pending/CatalogoFichas.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TGUITools.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

namespace {

// "Sim" to the question on tax withheld without income, for the whole run.
bool retidoSemRendimentoConfirmado = false;

// An identifier is never cut: the edit is as wide as its widest form.
int larguraDe(const QWidget& ficha, const QString& modelo) {
    // The width is the model text in the ficha's own font plus 16 pixels of margin; for
    // "00.000.000/0000-00" the edit fits a full CNPJ with its marks.
    return ficha.fontMetrics().horizontalAdvance(modelo) + 16;
}

}  // namespace

// The public constructor builds the holder's ficha, with its title from the catalogue and its own
// help topic.
TFMRendPJ::TFMRendPJ()
    : TFMRendPJ(QString::fromStdString(CatalogoFichas::titulo(IdFicha::RendPJTitular)), Beneficiario::Titular,
                kTopicoAjuda) {
    setObjectName(QStringLiteral("FMRendPJ"));
}

TFMRendPJ::TFMRendPJ(const QString& nome, Beneficiario lista, int topicoAjuda)
    : TFichaLista(
          nome, "Deseja excluir este rendimento?",
          [this]() -> auto& { return fachada().rendimentos().listaRendPJ(beneficiario_); }),
      beneficiario_(lista) {
    setProperty("contextoAjuda", topicoAjuda);
    criarControles();
}

void TFMRendPJ::esquecerConfirmacaoRetido() { retidoSemRendimentoConfirmado = false; }

void TFMRendPJ::criarControles() {
    // Only the dependents' list has the dependent's CPF, placed in row 0 ahead of the paying
    // entity.
    const bool dependentes = beneficiario_ == Beneficiario::Dependentes;
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(*disposicao, QStringLiteral("lbNumeroRendimento"),
                   QStringLiteral("Dados da Fonte Pagadora n° "), QStringLiteral("nvRendPJ"),
                   {QStringLiteral("Primeiro rendimento"), QStringLiteral("Rendimento anterior"),
                    QStringLiteral("Próximo rendimento"), QStringLiteral("Último rendimento"),
                    QStringLiteral("Novo rendimento"), QStringLiteral("Excluir rendimento")});

    // The fields, under the labels the checks of the income give them.
    auto* quadroFonte = new QGroupBox(QStringLiteral("Fonte Pagadora"), this);
    auto* f = new QGridLayout(quadroFonte);
    TabelaCampos& c = campos();
    // linha counts rows: with the dependent's CPF, the CNPJ lands in row 1 and the name in row 2;
    // without it, they land in rows 0 and 1.
    int linha = 0;
    QWidget* inicial = nullptr;
    if (dependentes) {
        inicial = c.colocar(
            *f, CampoFicha::identificador(
                    QStringLiteral("CPF do dependente"), IdCampo::RendPJCpfDependente,
                    QStringLiteral("edCpfDependente"), 14, [this] { return atual_->cpfBeneficiario(); },
                    [this] { return TClasseStr::formatarCpfCnpj(atual_->cpfBeneficiario()); },
                    [this](const std::string& cpf) {
                        atual_->setCpfBeneficiario(cpf);
                        // The dependent's CPF is checked on every store, empty included, unlike
                        // the paying entity's number below.
                        RendPJ::verificarCpfBeneficiario(cpf);
                    })
                    .larguras(larguraDe(*this, QStringLiteral("000.000.000-00")), 0)
                    .em(linha++, 0));
    }
    QWidget* cnpj =
        c.colocar(*f, CampoFicha::identificador(
                          QStringLiteral("CNPJ/CPF da Fonte Pagadora"), IdCampo::RendPJFonte,
                          QStringLiteral("edCnpjCpfFonte"), 18, [this] { return atual_->cgcCpf(); },
                          [this] { return atual_->cgcCpfFormatado(); },
                          [this](const std::string& numero) {
                              // The number is stored before it is checked. An empty one skips the
                              // check, and any exception from the check is replaced by the one
                              // message below.
                              atual_->setCgcCpf(numero);
                              if (numero.empty()) return;
                              try {
                                  RendPJ::verificarCgcCpf(numero);
                              } catch (const Exception&) {
                                  throw EErroOrva("Número de inscrição no CNPJ/CPF inválido.");
                              }
                          })
                          .larguras(larguraDe(*this, QStringLiteral("00.000.000/0000-00")), 0)
                          .em(linha++, 0));
    c.colocar(*f, CampoFicha::texto(QStringLiteral("Nome da Fonte Pagadora"), IdCampo::RendPJNomeFonte,
                                    QStringLiteral("edNomeFonte"), 60,
                                    membro(atual_, &RendPJ::nomeFontePagadora, &RendPJ::setNomeFontePagadora))
                      .em(linha, 0, 3));
    f->setColumnStretch(3, 1);
    disposicao->addWidget(quadroFonte);

    auto* quadroValores = new QGroupBox(QStringLiteral("Valores (R$)"), this);
    auto* v = new QGridLayout(quadroValores);
    edRendimento_ =
        c.colocar(*v, CampoFicha::dinheiro(QStringLiteral("Rendimentos Tributáveis"),
                                           IdCampo::RendPJRendimento, QStringLiteral("edRendimento"),
                                           membro(atual_, &RendPJ::rendimento, &RendPJ::setRendimento))
                          .em(0, 0));
    // The simplified model takes neither the contribution nor the 13th salary here.
    QWidget* previdencia = c.colocar(
        *v, CampoFicha::dinheiro(QStringLiteral("Contribuição Previdenciária Oficial"),
                                 IdCampo::RendPJPrevidencia, QStringLiteral("edPrevidencia"),
                                 membro(atual_, &RendPJ::previdenciaOficial, &RendPJ::setPrevidenciaOficial))
                .em(0, 2));
    QWidget* decimoTerceiro = c.colocar(
        *v, CampoFicha::dinheiro(QStringLiteral("Décimo Terceiro Salário"), IdCampo::RendPJDecimoTerceiro,
                                 QStringLiteral("edDecimoTerceiro"),
                                 membro(atual_, &RendPJ::decimoTerceiro, &RendPJ::setDecimoTerceiro))
                .em(1, 0));
    c.colocar(
        *v, CampoFicha::dinheiro(QStringLiteral("Imposto Retido na Fonte"), IdCampo::RendPJImpostoRetido,
                                 QStringLiteral("edImpostoRetido"),
                                 membro(atual_, &RendPJ::impostoRetidoFonte, &RendPJ::setImpostoRetidoFonte))
                .em(1, 2));
    // The widgets found in the two fields' grid cells are hidden along with the fields, so nothing
    // of those lines stays on screen for a return that is not complete.
    soCompleta_ = {previdencia, decimoTerceiro, v->itemAtPosition(0, 2)->widget(),
                   v->itemAtPosition(1, 0)->widget()};
    v->setColumnStretch(1, 1);
    v->setColumnStretch(3, 1);
    disposicao->addWidget(quadroValores);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    // Each total is a read-only calculated field that the facade computes over the whole list for
    // this return and beneficiary, marked TotalDaLista.
    const auto total = [](const QString& legenda, const char* nomeObjeto, std::function<double()> soma) {
        return CampoFicha::calculado(legenda, QString::fromLatin1(nomeObjeto), std::move(soma))
            .com(CampoFicha::TotalDaLista);
    };
    c.colocar(*t, total(QStringLiteral("Rendimentos Tributáveis"), "lbTotalRendimento",
                        [this] { return fachada().rendimentos().rendimentosRendPJ(id(), beneficiario_); }));
    soCompleta_.push_back(c.colocar(
        *t, total(QStringLiteral("Contribuição Previdenciária Oficial"), "lbTotalPrevidencia", [this] {
                return fachada().rendimentos().previdenciaOficialRendPJ(id(), beneficiario_);
            }).em(0, 2)));
    soCompleta_.push_back(
        c.colocar(*t, total(QStringLiteral("Décimo Terceiro Salário"), "lbTotalDecimoTerceiro", [this] {
                          return fachada().rendimentos().decimoTerceiroRendPJ(id(), beneficiario_);
                      }).em(1, 0)));
    c.colocar(*t, total(QStringLiteral("Imposto Retido na Fonte"), "lbTotalImposto", [this] {
                      return fachada().rendimentos().impostoRetidoRendPJ(id(), beneficiario_);
                  }).em(1, 2));
    // The widgets in the cells of the contribution and 13th salary totals join the hidden set as
    // well.
    soCompleta_.push_back(t->itemAtPosition(0, 2)->widget());
    soCompleta_.push_back(t->itemAtPosition(1, 0)->widget());
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);
    // The dependents' ficha starts on the dependent's CPF, the holder's on the CNPJ.
    setCampoInicial(inicial ? inicial : cnpj);
}

// ---------------------------------------------------------------- the list

std::unique_ptr<RendPJ> TFMRendPJ::criarItem() {
    auto item = std::make_unique<RendPJ>();
    // A new item on the dependents' ficha is flagged as a dependent's income.
    item->setEhDependente(beneficiario_ == Beneficiario::Dependentes);
    return item;
}

void TFMRendPJ::carregar(const IdDeclaracao& id) {
    // The model is read from the stored return each time the ficha loads, so moving between
    // returns of different models shows or hides the same widgets again.
    const bool completa = fachada().declaracoes().recuperarDeclaracao(id).id().completa();
    for (QWidget* w : soCompleta_) w->setVisible(completa);
    carregarLista(id);
}

void TFMRendPJ::mostrarItem(RendPJ&) {
    campos().mostrar();
}

void TFMRendPJ::campoAlterado() {
    // The list's totals are recomputed first, then the ficha is marked modified and the calculated
    // fields are redrawn.
    fachada().rendimentos().atualizarRendPJ(id(), beneficiario_);
    setModificado(true);
    campos().mostrarCalculados();
}

// ---------------------------------------------------------------- leaving

bool TFMRendPJ::podeDeixarItem() {
    // Amounts never typed are exactly zero.
    if (retidoSemRendimentoConfirmado || !atual_ || atual_->impostoRetidoFonte() <= 0.0 || atual_->rendimento() != 0.0) {
        // The check passes without asking once "Sim" was given, when no item is shown, when the
        // withheld tax is not positive, or when the income is nonzero. Example: tax 150.00 with
        // income 0.00 reaches the question.
        return true;
    }
    // "Sim" is remembered for the whole run, so later items in the same situation pass without a
    // question.
    if (TMsgErro::perguntar(kPerguntaRetido)) {
        retidoSemRendimentoConfirmado = true;
        return true;
    }
    // "Não" keeps the user on the item, with focus and the first control set on the income field.
    edRendimento_->setFocus();
    setPrimeiroControle(edRendimento_);
    return false;
}

bool TFMRendPJ::podeSair() {
    // The field being edited stores its value before the item is looked at.
    if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
    // Only the current item is checked; other items of the list are not asked about here.
    return podeDeixarItem();
}

}  // namespace orva
