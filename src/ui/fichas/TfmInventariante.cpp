/*
 * Edits the administrator of a deceased taxpayer's estate through three bound fields: CPF, name
 * and address. Each field reads from and writes to the Inventariante that the facade returns for
 * the current return. Every stored change goes through campoAlterado to gravar, which saves the
 * record and clears the modified flag. carregar must set the return's id before the fields are
 * shown, because each accessor looks the record up by that id.
 */
#include "ui/fichas/TfmInventariante.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/TClasseStr.hpp"
#include "model/FachadaIdentificacao.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/InformacoesObrigatorias.hpp"
#include "model/Inventariante.hpp"
#include "ui/base/CampoFicha.hpp"
#include "ui/base/TabelaCampos.hpp"

namespace orva {

TfmInventariante::TfmInventariante() : TFrameGenerico(IdFicha::Espolio) {
    setObjectName(QStringLiteral("fmInventariante"));
    setProperty("contextoAjuda", kTopicoAjuda);
    auto* disposicao = new QVBoxLayout(this);
    auto* quadro = new QGroupBox(QStringLiteral("Dados do Inventariante"), this);
    auto* g = new QGridLayout(quadro);

    // The fields, by the identities the checks of the ficha name them by; the
    // address has no check and goes by its caption.
    TabelaCampos& c = campos();
    // The CPF is read raw and shown formatted as CPF/CNPJ. The writer always stores the typed
    // value but checks it only when it is not empty, so clearing the CPF raises no CPF check.
    edCpf_ =
        c.colocar(*g, CampoFicha::identificador(
                          QStringLiteral("CPF do Inventariante"), IdCampo::InventarianteCpf,
                          QStringLiteral("edCpfInventariante"), 14, [this] { return inventariante().cpf(); },
                          [this] { return TClasseStr::formatarCpfCnpj(inventariante().cpf()); },
                          [this](const std::string& cpf) {
                              inventariante().setCpf(cpf);
                              if (!cpf.empty()) inventariante().verificarCpf(cpf);
                          })
                          .larguras(0, 140));
    // The name is checked on every store, even when it is empty.
    c.colocar(*g, CampoFicha::texto(
                      QStringLiteral("Nome do Inventariante"), IdCampo::InventarianteNome,
                      QStringLiteral("edNomeInventariante"), 60, [this] { return inventariante().nome(); },
                      [this](const std::string& nome) {
                          inventariante().setNome(nome);
                          inventariante().verificarNome(nome);
                      })
                      .em(1, 0, 2));
    // The address is bound through a getter and setter pair on the record, so it needs no lambdas
    // of its own.
    c.colocar(*g, CampoFicha::texto(QStringLiteral("Endereço do Inventariante"),
                                    QStringLiteral("Endereço do Inventariante"),
                                    QStringLiteral("edEnderecoInventariante"), 80,
                                    membro([this]() -> Inventariante& { return inventariante(); },
                                           &Inventariante::endereco, &Inventariante::setEndereco))
                      .em(2, 0, 2));
    g->setColumnStretch(2, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);
    // The administrator's CPF equal to the taxpayer's is the ficha's issue on that CPF.
    c.outroCampo(IdCampo::InventarianteCpfDoContribuinte, edCpf_);
}

// Looks the record up again on each call, using id_; until carregar has set id_, this reaches
// whatever record the default id yields.
Inventariante& TfmInventariante::inventariante() {
    return fachada().identificacao().inventariante(id_);
}

// id_ is set first because campos().mostrar() reads each field through inventariante().
void TfmInventariante::carregar(const IdDeclaracao& id) {
    id_ = id;
    campos().mostrar();
    setPrimeiroControle(edCpf_);
}

void TfmInventariante::campoAlterado() {
    // Each field is saved as soon as it is stored.
    gravar();
}

// Saving also clears the modified flag, so leaving the ficha finds nothing pending.
void TfmInventariante::gravar() {
    fachada().identificacao().salvarInventariante(id_);
    setModificado(false);
}

}  // namespace orva
