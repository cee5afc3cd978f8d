/*
 * Edits the explored rural properties of one place, one at a time, through the list navigator
 * inherited from `TFichaListaAR`. `criarControles` builds the property box. It binds the activity
 * code and exploration condition as code pickers, and binds the other editors to the current
 * property in the field table. `carregar` must run before items are shown: it fills both pickers,
 * hides the register number abroad, and then loads the list. Every edit updates the place's data
 * in the facade and marks the ficha as modified. Leaving a property, or leaving the ficha, is
 * refused while an activity 10, 11 or 12 lacks its name, location or area.
 */
#include "ui/demonstrativos/TfmIdentificacaoAR.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/TMsgErro.hpp"
#include "model/FachadaAtividadeRural.hpp"
#include "model/FachadaTabelas.hpp"
#include "model/IFachadaORVA.hpp"
#include "tables/ColecaoElementosTabela.hpp"
#include "ui/base/CampoCodigo.hpp"

namespace orva {

namespace {

// Only these three activity codes make name, location and area mandatory.
bool atividadePrincipal(const std::string& codigo) { return codigo == "10" || codigo == "11" || codigo == "12"; }
// An empty string also counts as blank, since it has no character other than a space.
bool emBranco(const std::string& texto) { return texto.find_first_not_of(' ') == std::string::npos; }

}  // namespace

TfmIdentificacaoAR::TfmIdentificacaoAR()
    : TFichaListaAR(
          IdFicha::IdentificacaoARBrasil, "Deseja excluir este Imovel?", [this]() -> auto& {
              return fachada().atividadeRural().listaIdentificacaoAR(lugar());
          }) {
    setObjectName(QStringLiteral("fmIdentificacaoAR"));
    setProperty("contextoAjuda", kTopicoAjuda);
    criarControles();
}

void TfmIdentificacaoAR::criarControles() {
    auto* disposicao = new QVBoxLayout(this);
    criarCabecalho(*disposicao, QStringLiteral("nvIdentificacaoARNumero"),
                   QStringLiteral("Dados do Imóvel n° "), QStringLiteral("nvIdentificacaoAR"),
                   {QStringLiteral("Primeiro imóvel"), QStringLiteral("Imóvel anterior"),
                    QStringLiteral("Próximo imóvel"), QStringLiteral("Último imóvel"),
                    QStringLiteral("Novo imóvel"), QStringLiteral("Excluir imóvel")});
    auto* quadro = new QGroupBox(QStringLiteral("Imóvel Explorado"), this);
    auto* g = new QGridLayout(quadro);
    // The picker gets the current item's code through the getter, stores it through the setter and
    // validates after storing. Changes are reported through `campoAlterado`, like the other
    // editors.
    codigo_ = new CampoCodigo(quadro, QStringLiteral("cbCodigoAtividade"), 0,
                              {[this] { return atual_->codigo(); },
                               [this](const std::string& c) { atual_->setCodigo(c); },
                               [this] { atual_->validarCodigo(); }, true},
                              [this] { campoAlterado(); });
    TGUITools::adicionarCampo(*g, 0, 0, QStringLiteral("Código da Atividade"), codigo_->grade());
    g->addWidget(codigo_->descricao(), 0, 2, 1, 2);
    edNome_ = new QLineEdit(quadro);
    edNome_->setObjectName(QStringLiteral("edNomeImovel"));
    edNome_->setMaxLength(50);
    TGUITools::adicionarCampo(*g, 1, 0, QStringLiteral("Nome do Imóvel"), edNome_, 3);
    edLocalizacao_ = new QLineEdit(quadro);
    edLocalizacao_->setObjectName(QStringLiteral("edLocalizacaoImovel"));
    edLocalizacao_->setMaxLength(50);
    TGUITools::adicionarCampo(*g, 2, 0, QStringLiteral("Localização do Imóvel"), edLocalizacao_, 3);
    edArea_ = TGUITools::criarEditValor(quadro, QStringLiteral("edAreaImovel"));
    edParticipacao_ = TGUITools::criarEditValor(quadro, QStringLiteral("edParticipacao"));
    TGUITools::adicionarCampo(*g, 3, 0, QStringLiteral("Área (ha)"), edArea_);
    TGUITools::adicionarCampo(*g, 3, 2, QStringLiteral("Participação (%)"), edParticipacao_);
    condicao_ = new CampoCodigo(quadro, QStringLiteral("cbCondicaoExploracao"), 0,
                                {[this] { return atual_->condicaoExploracao(); },
                                 [this](const std::string& c) { atual_->setCondicaoExploracao(c); },
                                 [this] { atual_->validarCondicaoExploracao(); }, true},
                                [this] { campoAlterado(); });
    TGUITools::adicionarCampo(*g, 4, 0, QStringLiteral("Condição de Exploração"), condicao_->grade());
    g->addWidget(condicao_->descricao(), 4, 2, 1, 2);
    edNRX_ = new QLineEdit(quadro);
    edNRX_->setObjectName(QStringLiteral("edNumeroNRX"));
    edNRX_->setMaxLength(8);
    legendaNRX_ = TGUITools::adicionarCampo(*g, 5, 0, QStringLiteral("Número do Imóvel na NRX"), edNRX_);
    g->setColumnStretch(3, 1);
    disposicao->addWidget(quadro);
    disposicao->addStretch(1);

    // With no current property the pickers are disabled, since their lambdas dereference `atual_`.
    codigo_->setAtivo([this] { return atual_ != nullptr; });
    condicao_->setAtivo([this] { return atual_ != nullptr; });
    TabelaCampos& c = campos();
    // Both pickers handle their own display and storage; the table only registers them under their
    // captions and field ids.
    c.proprio(QStringLiteral("Código da Atividade"), IdCampo::ImovelARCodigo, codigo_->grade());
    c.texto(QStringLiteral("Nome do Imóvel"), IdCampo::ImovelARNome, edNome_,
            [this] { return atual_->nomeImovel(); }, [this](const std::string& v) { atual_->setNomeImovel(v); });
    c.texto(QStringLiteral("Localização do Imóvel"), IdCampo::ImovelARLocalizacao, edLocalizacao_,
            [this] { return atual_->localizacaoImovel(); },
            [this](const std::string& v) { atual_->setLocalizacaoImovel(v); });
    c.dinheiro(QStringLiteral("Área (ha)"), IdCampo::ImovelARArea, edArea_, [this] { return atual_->area(); },
               [this](double v) { atual_->setArea(v); });
    c.dinheiro(QStringLiteral("Participação (%)"), IdCampo::ImovelARParticipacao, edParticipacao_,
               [this] { return atual_->participacao(); },
               [this](double v) {
                   atual_->setParticipacao(v);
                   // Validation runs after storing, so it checks the value just typed.
                   atual_->validarParticipacao();
               });
    c.proprio(QStringLiteral("Condição de Exploração"), IdCampo::ImovelARCondicao, condicao_->grade());
    c.texto(QStringLiteral("Número do Imóvel na NRX"), IdCampo::ImovelARNRX, edNRX_,
            [this] { return atual_->numeroNRX(); },
            [this](const std::string& v) {
                atual_->setNumeroNRX(v);
                // An empty register number is not validated, so the field may be left blank.
                if (!v.empty()) atual_->validarNumeroNRX();
            });
    setCampoInicial(codigo_->grade());
}

void TfmIdentificacaoAR::carregar(const IdDeclaracao& id) {
    // The code picker is filled from the facade's rural property table, and the condition picker
    // from the tables facade's list of exploration conditions.
    TGUITools::preencherGrade(*codigo_->grade(), 30, fachada(), TabelaGrade::ImoveisAR, 400);
    ColecaoElementosTabela condicoes = fachada().tabelas().condicoesExploracao();
    TGUITools::preencherGrade(*condicao_->grade(), 30, condicoes, 300);
    // Abroad there is no register of rural properties.
    edNRX_->setVisible(!exterior());
    legendaNRX_->setVisible(!exterior());
    // The list is loaded last, so the first property shown finds the pickers filled and the
    // register field's visibility already set.
    carregarLista(id);
}

void TfmIdentificacaoAR::mostrarItem(IdentificacaoAR&) {
    // The pickers are refreshed apart from the table, because they are registered in it only by
    // their grids.
    codigo_->mostrar();
    condicao_->mostrar();
    campos().mostrar();
}

void TfmIdentificacaoAR::campoAlterado() {
    fachada().atividadeRural().atualizarIdentificacaoAR(id(), lugar());
    setModificado(true);
}

// The first blank field, checked in the order name, location, area, gets the message and the
// focus. For example, code "11" with a name but a location of "   " stops at the location. The
// area check passes for any nonzero value.
bool TfmIdentificacaoAR::podeDeixarItem() {
    if (!atual_ || !atividadePrincipal(atual_->codigo())) return true;
    QLineEdit* falta = nullptr;
    const char* mensagem = nullptr;
    if (emBranco(atual_->nomeImovel())) {
        falta = edNome_;
        mensagem = kExigeNome;
    } else if (emBranco(atual_->localizacaoImovel())) {
        falta = edLocalizacao_;
        mensagem = kExigeLocalizacao;
    } else if (atual_->area() == 0.0) {
        falta = edArea_;
        mensagem = kExigeArea;
    }
    if (!falta) return true;
    // The message goes in as an argument to "%s", not as the format itself.
    TMsgErro::mostrarErro("%s", std::string(mensagem));
    falta->setFocus();
    // The missing editor is also recorded as the first control, beyond just getting the focus now.
    setPrimeiroControle(falta);
    return false;
}

bool TfmIdentificacaoAR::podeSair() {
    // The field being edited stores its value before the item is looked at.
    if (QWidget* foco = focusWidget(); foco && isAncestorOf(foco)) setFocus(Qt::OtherFocusReason);
    // The same check that guards moving between properties also decides whether the ficha may be
    // left.
    return podeDeixarItem();
}

}  // namespace orva
