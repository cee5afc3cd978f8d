#include "ui/demonstrativos/TfmBensImoveis.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "model/IFachadaORVA.hpp"
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"

namespace orva {

TfmBensImoveis::TfmBensImoveis()
    : TFichaGanhoCapital(kNome, QStringLiteral("fmBensImoveis"), QStringLiteral("Relação de bens imóveis alienados")) {
    criarIdentificacao();
    QGroupBox* apuracao = criarApuracao();
    QLineEdit* torna = campoLeitura(apuracao, QStringLiteral("Custo de Aquisição da Torna"), TipoValor::Dinheiro,
                                    [this] { return valor(imovel_->custoPermuta()); });
    // Only an exchange has a cash part whose cost is shown.
    aoMostrar([this, torna] {
        setCampoVisivel(torna, imovel_->operacaoDePermuta());
    });
    criarReducao();
    criarCalculo([this] { return imovel_->resultado3(); });
}

void TfmBensImoveis::criarIdentificacao() {
    QWidget* aba = novaAba(QStringLiteral("Identificação"));
    criarAdquirente(aba);
    QGroupBox* imovel = novoGrupo(aba, QStringLiteral("Dados do Imóvel"), 2);
    using Texto = const std::string& (BemImovelGanhoCapital::*)() const;
    const std::pair<const char*, Texto> dados[] = {
        {"Especificação", &BemImovelGanhoCapital::descricaoBem},
        {"Rua, Avenida, Praça, etc.", &BemImovelGanhoCapital::enderecoLogradouro},
        {"Número", &BemImovelGanhoCapital::enderecoNumero},
        {"Complemento", &BemImovelGanhoCapital::enderecoComplemento},
        {"Bairro", &BemImovelGanhoCapital::enderecoBairro},
        {"CEP", &BemImovelGanhoCapital::enderecoCEP},
        {"Município", &BemImovelGanhoCapital::enderecoMunicipio},
        {"UF", &BemImovelGanhoCapital::enderecoUF},
    };
    for (const auto& [legenda, ler] : dados) {
        campoLeitura(imovel, QString::fromUtf8(legenda), TipoValor::Texto,
                     [this, ler] { return texto((imovel_->*ler)()); }, ler == &BemImovelGanhoCapital::descricaoBem);
    }
    QGroupBox* operacao = novoGrupo(aba, QStringLiteral("Dados da Operação"), 2);
    campoLeitura(operacao, QStringLiteral("Descrição"), TipoValor::Texto,
                 [this] { return texto(imovel_->descricaoOperacao()); }, true);
    campoLeitura(operacao, QStringLiteral("Data de Aquisição"), TipoValor::Data,
                 [this] { return data(imovel_->dataAquisicao()); });
    campoLeitura(operacao, QStringLiteral("Data de Alienação"), TipoValor::Data,
                 [this] { return data(imovel_->dataAlienacao()); });
    campoLeitura(operacao, QStringLiteral("Valor de Alienação (R$)"), TipoValor::Dinheiro,
                 [this] { return valor(imovel_->alienacao()); });
    criarPerguntaPrazo(operacao, QStringLiteral("Sim"));
}

void TfmBensImoveis::criarReducao() {
    QWidget* aba = novaAba(QStringLiteral("Redução"));
    QGroupBox* porAno = novoGrupo(aba, QStringLiteral("Redução por ano"));
    gradeLeitura(porAno, QStringLiteral("grdReducao"),
                 {QStringLiteral("Coeficiente custo / total (%)"), QStringLiteral("Valor passível de redução"),
                  QStringLiteral("Percentual de redução (%)"), QStringLiteral("Valor de redução")},
                 [this] {
                     std::vector<QStringList> linhas;
                     for (const ReducaoImovelGanhoCapital* r : imovel_->reducoes()) {
                         linhas.push_back({percentual(r->coeficienteCusto()), valor(r->passivelReducao()),
                                           percentual(r->percentualReducao()), valor(r->reducao())});
                     }
                     return linhas;
                 });
    QGroupBox* unica = novoGrupo(aba, QStringLiteral("Percentual único"));
    campoLeitura(unica, QStringLiteral("Valor Passível de Redução - Resultado 1"), TipoValor::Dinheiro,
                 [this] { return valor(imovel_->resultado1()); });
    // A single percentage without its reduction entry shows nothing rather than a made-up zero.
    campoLeitura(unica, QStringLiteral("Percentual de Redução"), TipoValor::Texto, [this] {
        return primeiraReducao() ? percentual(primeiraReducao()->percentualReducao()) : QString();
    });
    QGroupBox* resultado = novoGrupo(aba, QStringLiteral("Resultado"));
    campoLeitura(resultado, QStringLiteral("Valor de Redução"), TipoValor::Dinheiro, [this]() -> QString {
        if (imovel_->indReducaoUnica()) return primeiraReducao() ? valor(primeiraReducao()->reducao()) : QString();
        return imovel_->reducoes().vazia() ? QString() : valor(imovel_->totalReducaoDiferida());
    });
    campoLeitura(resultado, QStringLiteral("Ganho de Capital - Resultado 2"), TipoValor::Dinheiro, [this]() -> QString {
        if (!imovel_->indReducaoUnica() && imovel_->reducoes().vazia()) return {};
        return valor(imovel_->resultado2());
    });
    aoMostrar([this, porAno, unica] {
        unica->setVisible(imovel_->indReducaoUnica());
        porAno->setVisible(!imovel_->indReducaoUnica());
    });
}

void TfmBensImoveis::avisar() { TFmAvisoAbreGC::mostrar(this); }

QList<TFichaDemonstrativo::LinhaLista> TfmBensImoveis::listar() {
    imovel_ = nullptr;
    bem_ = nullptr;
    bens_ = fachada().bensImoveisGanhoCapital(id());
    return linhasPorNumero(*bens_, [](const BemImovelGanhoCapital& b) { return b.descricaoBem(); });
}

bool TfmBensImoveis::abrirItem(const QString& numero) {
    imovel_ = bens_->porNumeroItem(numero.toInt());
    bem_ = imovel_;
    if (!imovel_) return false;
    disponibilizar({imovel_->indFichaIdentif(), imovel_->indFichaApuracao(), imovel_->indFichaReducao(),
                    imovel_->temCalculoImposto()});
    mostrarItem(numero, texto(imovel_->descricaoBem()));
    return true;
}

void TfmBensImoveis::liberar() {
    TFichaGanhoCapital::liberar();
    imovel_ = nullptr;
    bem_ = nullptr;
    bens_.reset();
}

}  // namespace orva
