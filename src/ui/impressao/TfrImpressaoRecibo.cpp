#include "ui/impressao/TfrImpressaoRecibo.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Excecoes.hpp"
#include "core/TIni.hpp"
#include "core/TMsgErro.hpp"
#include "fachada/FabricaORVA.hpp"
#include "print/TfrImpressaoReciboRB.hpp"
#include "ui/dialogos/TfmAjuda.hpp"
#include "ui/dialogos/TfrListaId.hpp"
#include "ui/impressao/SaidaImpressao.hpp"
#include "ui/principal/CursorTemporario.hpp"
#include "ui/dialogos/TOpenDialogORVA.hpp"

namespace orva {

TfrImpressaoRecibo::TfrImpressaoRecibo(std::vector<TfrTransmitirDeclaracao::Unidade> unidades, QWidget* pai)
    : QDialog(pai), unidades_(std::move(unidades)) {
    setObjectName(QStringLiteral("TfrImpressaoRecibo"));
    setWindowTitle(QString::fromUtf8(kTitulo));

    auto* instrucoes = new QLabel(QString::fromUtf8(kInstrucoes), this);
    instrucoes->setWordWrap(true);

    grupoUnidades_ = new QButtonGroup(this);
    QGroupBox* caixaUnidades = TfrTransmitirDeclaracao::criarCaixaUnidades(unidades_, grupoUnidades_, this);
    connect(grupoUnidades_, &QButtonGroup::idClicked, this, &TfrImpressaoRecibo::escolherUnidade);

    lista_ = new TfrListaId(this);
    lista_->setSelecaoMultipla(true);
    connect(lista_, &TfrListaIdDeclaracoes::selecaoAlterada, this, &TfrImpressaoRecibo::aoSelecionar);
    legenda_ = new QLabel(QStringLiteral("O - Original     R - Retificadora"), this);
    legenda_->setVisible(false);

    auto* caixaDetalhes = new QGroupBox(QStringLiteral("Declaração selecionada"), this);
    detalhes_ = new QLabel(caixaDetalhes);
    detalhes_->setObjectName(QStringLiteral("lbDetalhes"));
    detalhes_->setTextFormat(Qt::PlainText);
    detalhes_->setMinimumHeight(60);
    (new QVBoxLayout(caixaDetalhes))->addWidget(detalhes_);

    auto* botoes = new QDialogButtonBox(this);
    imprimir_ = botoes->addButton(QStringLiteral("&Imprimir"), QDialogButtonBox::ActionRole);
    imprimir_->setEnabled(false);
    botoes->addButton(QStringLiteral("&Sair"), QDialogButtonBox::RejectRole);
    QPushButton* ajuda = botoes->addButton(QStringLiteral("&Ajuda"), QDialogButtonBox::HelpRole);
    connect(imprimir_, &QPushButton::clicked, this, &TfrImpressaoRecibo::imprimir);
    connect(botoes, &QDialogButtonBox::rejected, this, [this] {
        disconnect(lista_, nullptr, this, nullptr);
        reject();
    });
    TfmAjuda::ligar(*this, *ajuda, kAjuda);

    auto* colunaLista = new QVBoxLayout;
    colunaLista->addWidget(lista_, 1);
    colunaLista->addWidget(legenda_);
    auto* centro = new QHBoxLayout;
    centro->addWidget(caixaUnidades);
    centro->addLayout(colunaLista, 1);
    auto* disposicao = new QVBoxLayout(this);
    disposicao->addWidget(instrucoes);
    disposicao->addLayout(centro, 1);
    disposicao->addWidget(caixaDetalhes);
    disposicao->addWidget(botoes);
    resize(760, 520);
}

TfrImpressaoRecibo::~TfrImpressaoRecibo() = default;

void TfrImpressaoRecibo::executar(QWidget* pai) {
    TfrImpressaoRecibo dialogo(TfrTransmitirDeclaracao::unidadesDisponiveis(), pai);
    dialogo.exec();
}

QPushButton* TfrImpressaoRecibo::botaoUnidade(int indice) const {
    return qobject_cast<QPushButton*>(grupoUnidades_->button(indice));
}

QString TfrImpressaoRecibo::detalhes() const { return detalhes_->text(); }

void TfrImpressaoRecibo::escolherUnidade(int indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= unidades_.size()) return;
    detalhes_->clear();
    legenda_->setVisible(false);
    imprimir_->setEnabled(false);
    lista_->limpar();
    ofertas_.clear();
    std::string pasta = unidades_[static_cast<std::size_t>(indice)].pasta;
    if (pasta.empty()) {
        pasta = TOpenDialogORVA::escolherPasta(this, QStringLiteral("Pasta da declaração"), kAjuda,
                                               QString::fromStdString(TIni::instancia().dirAplicacao()));
        if (pasta.empty()) return;
    }
    if (QAbstractButton* botao = grupoUnidades_->button(indice)) botao->setChecked(true);
    IFachadaORVA& fachada = FabricaORVA::fachada();
    try {
        const CursorTemporario ampulheta(Qt::WaitCursor);
        TransmissorTXT transmissor(fachada);
        // Only the files whose receipt is there (under their own name or the short one) are offered.
        for (const EntradaTransmissao& e : transmissor.listar(pasta, [] { QApplication::processEvents(); })) {
            const std::string& arquivo = e.repositorio->nomeArquivo();
            if (TfrImpressaoReciboRB::arquivoRecibo(arquivo).empty()) continue;
            ofertas_.push_back({e.texto, std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada, arquivo)});
        }
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return;
    }
    if (ofertas_.empty()) {
        TMsgErro::mostrarAviso("%s", std::string(TfrImpressaoReciboRB::kSemRecibo));
        return;
    }
    const QSignalBlocker semEventos(lista_);
    lista_->preencherDeArquivos(ofertas_);
    legenda_->setVisible(true);
}

void TfrImpressaoRecibo::aoSelecionar() {
    const std::vector<std::size_t> indices = lista_->indicesSelecionados();
    detalhes_->clear();
    if (indices.size() != 1) {
        imprimir_->setEnabled(!indices.empty());
        return;
    }
    const std::size_t indice = indices.front();
    try {
        const IdDeclaracao& id = ofertas_.at(indice).repositorio->identidade();
        detalhes_->setText(QStringLiteral("CPF: ") + QString::fromStdString(id.cpfFormatado()) +
                           QStringLiteral("\nNome: ") + QString::fromStdString(id.nome()) + QStringLiteral("\n") +
                           (id.retificadora() == kSim ? QStringLiteral("Retificadora") : QStringLiteral("Original")));
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        imprimir_->setEnabled(false);
        return;
    }
    imprimir_->setEnabled(conferir(indice));
}

namespace {

// The file and the receipt beside it checked, what is wrong shown.
bool conferirRecibo(RepositorioDeclaracaoCentralTXT& declaracao) {
    try {
        declaracao.conferirArquivo();
        const std::string recibo = TfrImpressaoReciboRB::arquivoRecibo(declaracao.nomeArquivo());
        if (recibo.empty() || !TransmissorTXT::reciboConfere(FabricaORVA::fachada(), declaracao, recibo)) {
            throw EAvisoOrva(TfrImpressaoReciboRB::kSemRecibo);
        }
        return true;
    } catch (const EAvisoOrva& e) {
        TMsgErro::mostrarAviso("%s", std::string(e.what()));
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
    }
    return false;
}

}  // namespace

bool TfrImpressaoRecibo::conferir(std::size_t indice) { return conferirRecibo(*ofertas_.at(indice).repositorio); }

bool TfrImpressaoRecibo::imprimirArquivo(QWidget* pai, const std::string& arquivo) {
    RepositorioDeclaracaoCentralTXT declaracao(FabricaORVA::fachada(), arquivo);
    if (!conferirRecibo(declaracao)) return false;
    try {
        return SaidaImpressao::entregar(pai, {TfrImpressaoReciboRB::preparar(FabricaORVA::fachada(), arquivo)});
    } catch (const std::exception& e) {
        TMsgErro::mostrarErro("%s", std::string(e.what()));
        return false;
    }
}

void TfrImpressaoRecibo::imprimir() {
    const std::vector<std::size_t> indices = lista_->indicesSelecionados();
    std::vector<DocumentoRelatorio> recibos;
    const bool uma = indices.size() == 1;
    for (const std::size_t indice : indices) {
        // Of several entries, each is checked first; one was checked when it was selected.
        if (!uma && !conferir(indice)) continue;
        try {
            recibos.push_back(
                TfrImpressaoReciboRB::preparar(FabricaORVA::fachada(), ofertas_.at(indice).repositorio->nomeArquivo()));
        } catch (const std::exception& e) {
            TMsgErro::mostrarErro("%s", std::string(e.what()));
        }
    }
    lista_->lista()->clearSelection();
    SaidaImpressao::entregar(this, recibos);
}

}  // namespace orva
