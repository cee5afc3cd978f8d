#include "ui/fichas/TfmInventariante.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/InformacoesObrigatorias.hpp"
#include "model/Inventariante.hpp"
#include "ui/fichas/TGUITools.hpp"
#include "ui/fichas/TabelaCampos.hpp"

namespace orva {

namespace {

QLineEdit* criarEdit(QWidget* pai, const QString& nomeObjeto, int maximo) {
    auto* edit = new QLineEdit(pai);  // owned by the ficha
    edit->setObjectName(nomeObjeto);
    edit->setMaxLength(maximo);
    return edit;
}

}  // namespace

TfmInventariante::TfmInventariante() : TFrameGenerico(IdFicha::Espolio) {
    setObjectName(QStringLiteral("fmInventariante"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Dados do Inventariante"), this);
    auto* g = new QGridLayout(quadro);
    edCpf_ = criarEdit(quadro, QStringLiteral("edCpfInventariante"), 14);
    edCpf_->setMaximumWidth(140);
    auto* edNome = criarEdit(quadro, QStringLiteral("edNomeInventariante"), 60);
    auto* edEndereco = criarEdit(quadro, QStringLiteral("edEnderecoInventariante"), 80);
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("CPF do Inventariante"), edCpf_);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Nome do Inventariante"), edNome, 2);
    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Endereço do Inventariante"), edEndereco, 2);
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);

    // The fields, by the identities the checks of the ficha name them by; the
    // address has no check and goes by its caption.
    TabelaCampos& c = campos();
    c.identificador(QStringLiteral("CPF do Inventariante"), IdCampo::InventarianteCpf, edCpf_,
                    [this] { return inventariante().cpf(); },
                    [this] { return TClasseStr::formatarCpfCnpj(inventariante().cpf()); },
                    [this](const std::string& cpf) {
                        inventariante().setCpf(cpf);
                        if (!cpf.empty()) inventariante().verificarCpf(cpf);
                    });
    c.texto(QStringLiteral("Nome do Inventariante"), IdCampo::InventarianteNome, edNome,
            [this] { return inventariante().nome(); },
            [this](const std::string& nome) {
                inventariante().setNome(nome);
                inventariante().verificarNome(nome);
            });
    c.texto(QStringLiteral("Endereço do Inventariante"), QStringLiteral("Endereço do Inventariante"), edEndereco,
            [this] { return inventariante().endereco(); },
            [this](const std::string& endereco) { inventariante().setEndereco(endereco); });
    // The administrator's CPF equal to the taxpayer's is the ficha's issue on that CPF.
    c.outroCampo(IdCampo::InventarianteCpfDoContribuinte, edCpf_);
}

Inventariante& TfmInventariante::inventariante() {
    return fachada().identificacao().inventariante(id_);
}

void TfmInventariante::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    setPrimeiroControle(edCpf_);
}

void TfmInventariante::campoAlterado() {
    // Each field is saved as soon as it is stored.
    gravar();
}

void TfmInventariante::gravar() {
    fachada().identificacao().salvarInventariante(id_);
    setModificado(false);
}

}  // namespace orva
