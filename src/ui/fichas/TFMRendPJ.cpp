#include "ui/fichas/TFMRendPJ.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

// "Sim" to the question on tax withheld without income, for the whole run.
bool retidoSemRendimentoConfirmado = false;

QLineEdit* criarEdit(QWidget* pai, const QString& nomeObjeto, int maximo, const QString& modelo) {
    auto* edit = new QLineEdit(pai);  // owned by the ficha
    edit->setObjectName(nomeObjeto);
    edit->setMaxLength(maximo);
    // An identifier is never cut: the edit is as wide as its widest form.
    if (!modelo.isEmpty()) edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(modelo) + 16);
    return edit;
}

}  // namespace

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
    const bool dependentes = beneficiario_ == Beneficiario::Dependentes;
    auto* disposicao = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    lbNumero_ = TGUITools::criarNumeroItem(this, QStringLiteral("lbNumeroRendimento"));
    criarNavegador(QStringLiteral("nvRendPJ"),
                   {QStringLiteral("Primeiro rendimento"), QStringLiteral("Rendimento anterior"),
                    QStringLiteral("Próximo rendimento"), QStringLiteral("Último rendimento"),
                    QStringLiteral("Novo rendimento"), QStringLiteral("Excluir rendimento")});
    topo->addWidget(lbNumero_);
    topo->addStretch(1);
    topo->addWidget(navegador());
    disposicao->addLayout(topo);

    auto* quadroFonte = new QGroupBox(QStringLiteral("Fonte Pagadora"), this);
    auto* f = new QGridLayout(quadroFonte);
    int linha = 0;
    if (dependentes) {
        edCpfDependente_ = criarEdit(quadroFonte, QStringLiteral("edCpfDependente"), 14, QStringLiteral("000.000.000-00"));
        TGUITools::adicionarCampo(*f, linha++, 0, QStringLiteral("CPF do dependente"), edCpfDependente_);
    }
    edCnpj_ = criarEdit(quadroFonte, QStringLiteral("edCnpjCpfFonte"), 18, QStringLiteral("00.000.000/0000-00"));
    edNome_ = criarEdit(quadroFonte, QStringLiteral("edNomeFonte"), 60, {});
    TGUITools::adicionarCampo(*f, linha++, 0, QStringLiteral("CNPJ/CPF da Fonte Pagadora"), edCnpj_);
    TGUITools::adicionarCampo(*f, linha, 0, QStringLiteral("Nome da Fonte Pagadora"), edNome_, 3);
    f->setColumnStretch(3, 1);
    disposicao->addWidget(quadroFonte);

    auto* quadroValores = new QGroupBox(QStringLiteral("Valores (R$)"), this);
    auto* v = new QGridLayout(quadroValores);
    edRendimento_ = TGUITools::criarEditValor(quadroValores, QStringLiteral("edRendimento"));
    edPrevidencia_ = TGUITools::criarEditValor(quadroValores, QStringLiteral("edPrevidencia"));
    edDecimoTerceiro_ = TGUITools::criarEditValor(quadroValores, QStringLiteral("edDecimoTerceiro"));
    edImposto_ = TGUITools::criarEditValor(quadroValores, QStringLiteral("edImpostoRetido"));
    TGUITools::adicionarCampo(*v, 0, 0, QStringLiteral("Rendimentos Tributáveis"), edRendimento_);
    // The simplified model takes neither the contribution nor the 13th salary here.
    soCompleta_ = {edPrevidencia_, edDecimoTerceiro_,
                   TGUITools::adicionarCampo(*v, 0, 2, QStringLiteral("Contribuição Previdenciária Oficial"), edPrevidencia_),
                   TGUITools::adicionarCampo(*v, 1, 0, QStringLiteral("Décimo Terceiro Salário"), edDecimoTerceiro_)};
    TGUITools::adicionarCampo(*v, 1, 2, QStringLiteral("Imposto Retido na Fonte"), edImposto_);
    v->setColumnStretch(1, 1);
    v->setColumnStretch(3, 1);
    disposicao->addWidget(quadroValores);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbTotalRendimento_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalRendimento"));
    lbTotalPrevidencia_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalPrevidencia"));
    lbTotalDecimoTerceiro_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalDecimoTerceiro"));
    lbTotalImposto_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbTotalImposto"));
    TGUITools::adicionarCampo(*t, 0, 0, QStringLiteral("Rendimentos Tributáveis"), lbTotalRendimento_);
    soCompleta_.push_back(lbTotalPrevidencia_);
    soCompleta_.push_back(lbTotalDecimoTerceiro_);
    soCompleta_.push_back(
        TGUITools::adicionarCampo(*t, 0, 2, QStringLiteral("Contribuição Previdenciária Oficial"), lbTotalPrevidencia_));
    soCompleta_.push_back(TGUITools::adicionarCampo(*t, 1, 0, QStringLiteral("Décimo Terceiro Salário"), lbTotalDecimoTerceiro_));
    TGUITools::adicionarCampo(*t, 1, 2, QStringLiteral("Imposto Retido na Fonte"), lbTotalImposto_);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);
    // The fields, under the labels the checks of the income give them.
    TabelaCampos& c = campos();
    if (dependentes) {
        c.identificador(QStringLiteral("CPF do dependente"), IdCampo::RendPJCpfDependente, edCpfDependente_,
                        [this] { return atual_->cpfBeneficiario(); },
                        [this] { return TClasseStr::formatarCpfCnpj(atual_->cpfBeneficiario()); },
                        [this](const std::string& cpf) {
                            atual_->setCpfBeneficiario(cpf);
                            RendPJ::verificarCpfBeneficiario(cpf);
                        });
    }
    c.identificador(QStringLiteral("CNPJ/CPF da Fonte Pagadora"), IdCampo::RendPJFonte,
                    edCnpj_, [this] { return atual_->cgcCpf(); }, [this] { return atual_->cgcCpfFormatado(); },
                    [this](const std::string& numero) {
                        atual_->setCgcCpf(numero);
                        if (numero.empty()) return;
                        try {
                            RendPJ::verificarCgcCpf(numero);
                        } catch (const Exception&) {
                            throw EErroOrva("Número de inscrição no CNPJ/CPF inválido.");
                        }
                    });
    c.texto(QStringLiteral("Nome da Fonte Pagadora"), IdCampo::RendPJNomeFonte, edNome_,
            [this] { return atual_->nomeFontePagadora(); },
            [this](const std::string& nome) { atual_->setNomeFontePagadora(nome); });
    c.dinheiro(QStringLiteral("Rendimentos Tributáveis"), IdCampo::RendPJRendimento, edRendimento_,
               [this] { return atual_->rendimento(); }, [this](double x) { atual_->setRendimento(x); });
    c.dinheiro(QStringLiteral("Contribuição Previdenciária Oficial"), IdCampo::RendPJPrevidencia,
               edPrevidencia_, [this] { return atual_->previdenciaOficial(); },
               [this](double x) { atual_->setPrevidenciaOficial(x); });
    c.dinheiro(QStringLiteral("Décimo Terceiro Salário"), IdCampo::RendPJDecimoTerceiro, edDecimoTerceiro_,
               [this] { return atual_->decimoTerceiro(); }, [this](double x) { atual_->setDecimoTerceiro(x); });
    c.dinheiro(QStringLiteral("Imposto Retido na Fonte"), IdCampo::RendPJImpostoRetido, edImposto_,
               [this] { return atual_->impostoRetidoFonte(); }, [this](double x) { atual_->setImpostoRetidoFonte(x); });
    setCampoInicial(dependentes ? edCpfDependente_ : edCnpj_);
}

// ---------------------------------------------------------------- the list

std::unique_ptr<RendPJ> TFMRendPJ::criarItem() {
    auto item = std::make_unique<RendPJ>();
    item->setEhDependente(beneficiario_ == Beneficiario::Dependentes);
    return item;
}

void TFMRendPJ::carregar(const IdDeclaracao& id) {
    const bool completa = fachada().declaracoes().recuperarDeclaracao(id).id().completa();
    for (QWidget* w : soCompleta_) w->setVisible(completa);
    carregarLista(id);
}

void TFMRendPJ::mostrarItem(RendPJ&) {
    lbNumero_->setText(QStringLiteral("Dados da Fonte Pagadora n° ") + QString::number(numeroAtual()));
    campos().mostrar();
    mostrarTotais();
}

void TFMRendPJ::mostrarTotais() {
    lbTotalRendimento_->setText(
        TGUITools::textoValor(fachada().rendimentos().rendimentosRendPJ(id(), beneficiario_)));
    lbTotalPrevidencia_->setText(
        TGUITools::textoValor(fachada().rendimentos().previdenciaOficialRendPJ(id(), beneficiario_)));
    lbTotalDecimoTerceiro_->setText(
        TGUITools::textoValor(fachada().rendimentos().decimoTerceiroRendPJ(id(), beneficiario_)));
    lbTotalImposto_->setText(
        TGUITools::textoValor(fachada().rendimentos().impostoRetidoRendPJ(id(), beneficiario_)));
}

void TFMRendPJ::campoAlterado() {
    fachada().rendimentos().atualizarRendPJ(id(), beneficiario_);
    setModificado(true);
    mostrarTotais();
}

// ---------------------------------------------------------------- leaving

bool TFMRendPJ::podeDeixarItem() {
    // Amounts never typed are exactly zero.
    if (retidoSemRendimentoConfirmado || !atual_ || atual_->impostoRetidoFonte() <= 0.0 || atual_->rendimento() != 0.0) {
        return true;
    }
    if (TMsgErro::perguntar(kPerguntaRetido)) {
        retidoSemRendimentoConfirmado = true;
        return true;
    }
    edRendimento_->setFocus();
    setPrimeiroControle(edRendimento_);
    return false;
}

bool TFMRendPJ::podeSair() {
    // The field being edited stores its value before the item is looked at.
    if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
    return podeDeixarItem();
}

}  // namespace orva
