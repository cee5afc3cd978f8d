#include "ui/fichas/TFMDependentes.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "model/FachadaDeducoes.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "ui/fichas/CampoCodigo.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

TFMDependentes::TFMDependentes()
    : TFichaLista(
          IdFicha::Dependentes, "Deseja excluir este dependente?", [this]() -> auto& {
              return fachada().deducoes().listaDependentes();
          }) {
    setObjectName(QStringLiteral("FMDependentes"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

void TFMDependentes::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lbNumero_ = TGUITools::criarNumeroItem(this, QStringLiteral("lbNumeroDependente"));
    criarNavegador(QStringLiteral("nvDependentes"),
                   {QStringLiteral("Primeiro dependente"), QStringLiteral("Dependente anterior"),
                    QStringLiteral("Próximo dependente"), QStringLiteral("Último dependente"),
                    QStringLiteral("Novo dependente"), QStringLiteral("Excluir dependente")});
    topo->addWidget(lbNumero_);
    topo->addStretch(1);
    topo->addWidget(navegador());
    disposicao->addLayout(topo);

    auto* quadro = new QGroupBox(QStringLiteral("Dados do Dependente"), this);
    auto* g = new QGridLayout(quadro);
    codigo_ = CampoCodigo::doItem(quadro, *g, 0, QStringLiteral("cbCodigoDependente"), atual_, [this] { campoAlterado(); });
    edNome_ = new QLineEdit(quadro);
    edNome_->setObjectName(QStringLiteral("edNomeDependente"));
    edNome_->setMaxLength(60);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Nome"), edNome_, 4);
    edNascimento_ = new QLineEdit(quadro);
    edNascimento_->setObjectName(QStringLiteral("edNascimentoDependente"));
    edNascimento_->setMaxLength(10);
    edNascimento_->setMaximumWidth(110);
    edNascimento_->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    edCpf_ = new QLineEdit(quadro);
    edCpf_->setObjectName(QStringLiteral("edCpfDependente"));
    edCpf_->setMaxLength(14);
    edCpf_->setMaximumWidth(140);
    edCpf_->installEventFilter(this);
    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Data de Nascimento"), edNascimento_);
    TGUITools::adicionarCampo(*g, 2, 2, QStringLiteral("CPF"), edCpf_);
    g->setColumnStretch(4, 1);
    disposicao->addWidget(quadro);

    auto* quadroTotais = new QGroupBox(QStringLiteral("Totais"), this);
    auto* t = new QGridLayout(quadroTotais);
    lbQuantidade_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbQuantidadeDependentes"));
    lbDeducao_ = TGUITools::criarTotal(quadroTotais, QStringLiteral("lbDeducaoDependentes"));
    TGUITools::adicionarCampo(*t, 0, 0, QStringLiteral("Número de dependentes"), lbQuantidade_);
    TGUITools::adicionarCampo(*t, 0, 2, QStringLiteral("Dedução com dependentes (R$)"), lbDeducao_);
    t->setColumnStretch(1, 1);
    t->setColumnStretch(3, 1);
    disposicao->addWidget(quadroTotais);
    disposicao->addStretch(1);

    // The fields, under the labels the checks of the dependents give them.
    TabelaCampos& c = campos();
    c.proprio(QStringLiteral("Código"), IdCampo::DependenteCodigo, codigo_->grade());
    c.texto(QStringLiteral("Nome"), IdCampo::DependenteNome, edNome_, [this] { return atual_->nome(); },
            [this](const std::string& nome) {
                atual_->setNome(nome);
                if (!nome.empty()) atual_->validarNome();
            });
    c.adicionar(IdCampo::DependenteNascimento,
                {QStringLiteral("Data de Nascimento"), {}, edNascimento_, TipoValor::Data,
                 [this] {
                     const Data& data = atual_->dataNascimento();
                     return data.ehVazia() ? QString() : QString::fromStdString(data.texto());
                 },
                 [this](const QString& texto) { gravarData(texto); }, {}});
    c.identificador(QStringLiteral("CPF"), IdCampo::DependenteCpf, edCpf_, [this] { return atual_->cpf(); },
                    [this] { return TClasseStr::formatarCpfCnpj(atual_->cpf()); },
                    [this](const std::string& cpf) {
                        atual_->setCpf(cpf);
                        if (!cpf.empty()) atual_->validarCpf();
                    });
    setCampoInicial(codigo_->grade());
}

void TFMDependentes::gravarData(const QString& texto) {
    const std::string digitado = TClasseStr::trim(texto.toStdString());
    if (digitado.empty()) {
        atual_->setDataNascimento(Data::vazia());
        return;
    }
    const std::string data = TClasseStr::normalizarData(digitado);
    const auto lida = Data::ler(data);
    // A text that is no date keeps the one stored and says why.
    if (!lida) Validador::validarData(data);
    if (lida) atual_->setDataNascimento(*lida);
    atual_->validarDataNascimento();
}

// ---------------------------------------------------------------- the list

void TFMDependentes::carregar(const IdDeclaracao& id) {
    ColecaoElementosTabela dependencias = fachada().tabelas().dependencias();
    TGUITools::preencherGrade(*codigo_->grade(), 30, dependencias, 460);
    carregarLista(id);
}

void TFMDependentes::mostrarItem(Dependente&) {
    lbNumero_->setText(QStringLiteral("Dados do Dependente n° ") + QString::number(numeroAtual()));
    codigo_->mostrar();
    campos().mostrar();
    lbQuantidade_->setText(QString::number(quantidade()));
    lbDeducao_->setText(TGUITools::textoValor(fachada().deducoes().deducaoDependentes(id())));
}

void TFMDependentes::campoAlterado() {
    fachada().deducoes().atualizarDependentes(id());
    setModificado(true);
    lbDeducao_->setText(TGUITools::textoValor(fachada().deducoes().deducaoDependentes(id())));
}

bool TFMDependentes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == edCpf_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Tab) {
        // Tab after the last field goes on to the next dependent, or to a new one.
        avancarOuInserir();
        return true;
    }
    return TFichaLista::eventFilter(objeto, evento);
}

}  // namespace orva
