/*
 * Builds the main window's `QAction`s from a fixed table, in table order. Each action gets its
 * caption, its object name and, when the table gives one, a tooltip. The caller's map links an
 * action to a command by object name; actions with no entry are still created but do nothing when
 * triggered. The actions are parented to the window and indexed by object name for `at` and
 * `procurar`.
 */
#include "ui/principal/AcoesPrincipal.hpp"

#include <QAction>
#include <QWidget>

namespace orva {

namespace {

// One row of the actions table. `nome` becomes the object name and the lookup key in both the
// commands map and `acoes_`.
struct LinhaAcao {
    const char* nome;
    const char* texto;
    const char* dica;  // the tool button's hint; nothing for a menu item only
};

// Names must be unique. A repeated name would still create a second action, but it would replace
// the first one in `acoes_`.
const LinhaAcao kAcoes[] = {
    {"acNova", "&Nova...", "Nova"},
    {"acAbrir", "&Abrir...", "Abrir"},
    {"acFechar", "&Fechar...", "Fechar"},
    {"acExcluir", "&Excluir...", ""},
    {"acImprimirDeclaracao", "&Declaração", ""},
    {"acImprimirRecibo", "Reci&bo", ""},
    {"acImprimirDarf", "Dar&f", ""},
    {"acImprimirDarfBarras", "Darf com Código de Barras", ""},
    {"acImportarAnterior", "Importar Dados da Declaração de 2003", ""},
    {"acVerificar", "&Verificar Pendências ...", "Verificar pendências (F5)"},
    {"acGravarEntrega", "&Gravar Declaração para Entrega à NRX...", "Gravar declaração para entrega à NRX"},
    {"acTransmitir", "&Transmitir via Internet", "Transmitir via Internet"},
    {"acTransmitirCertificacao", "T&ransmitir via Internet com Certificação", ""},
    {"acSair", "&Sair do Programa", ""},
    {"acCompleta", "Declaração &Completa", ""},
    {"acSimplificada", "Declaração &Simplificada", ""},
    {"acResumo", "Resumo da &Declaração", ""},
    {"acAssistente", "&Preencher via Assistente Comprovante de Rendimentos", ""},
    {"acMensalino", "Importar Dados de &Mensalino 2003", ""},
    {"acRuralBrasil", "Propriedades no &Brasil", ""},
    {"acRuralExterior", "Propriedades no &Exterior", ""},
    {"acRuralino", "Importar Dados de R&uralino 2003", ""},
    {"acLucrino", "&Importar Dados de Lucrino 2003", ""},
    {"acLucrinoCambial", "Importar Dados de Lucrino &Cambial 2003", ""},
    {"acGanhosCapital", "&Ganhos de Capital", ""},
    {"acMoedaEstrangeira", "Ganhos de Capital - Moeda &Estrangeira", ""},
    {"acRendaVariavel", "Renda &Variável", ""},
    {"acMelhorOpcao", "Informar Melhor Opção Conjunto ou Separado", ""},
    {"acConverter", "Converter Declaração para Simplificada", ""},
    {"acCalculadora", "&Calculadora", "Calculadora"},
    {"acCopiaGravar", "&Gravar ...", "Gravar cópia de segurança"},
    {"acCopiaRestaurar", "&Restaurar...", "Restaurar cópia de segurança"},
    {"acMostrarArvore", "Mostrar Relação de Fichas", "Mostrar relação de fichas"},
    {"acMostrarPendencias", "Mostrar Pendências nesta Janela", "Mostrar pendências nesta janela"},
    {"acConteudo", "&Conteúdo", ""},
    {"acInstrucoes", "&Instruções de Preenchimento", ""},
    {"acComoFazer", "Como &Fazer para", ""},
    {"acErrosFrequentes", "Erros mais Freqüentes no Preenchimento da Declaração", ""},
    {"acPerguntas", "Perguntas mais &Freqüentes", ""},
    {"acProgramas", "&Programas de ORVA Disponibilizados pela NRX", ""},
    {"acBusca", "&Busca por Palavra-Chave", ""},
    {"acImprimirAjuda", "Imprimir o Ajuda", ""},
    {"acAjuda", "Ajuda", "Ajuda"},
    {"acTutorial", "&Tutorial", "Tutorial"},
    {"acSobre", "Sobre o ORVA 2004", ""},
    {"acAnterior", "Ficha anterior", "Ficha anterior"},
    {"acProximo", "Próxima ficha", "Próxima ficha"},
};

}  // namespace

AcoesPrincipal::AcoesPrincipal(QWidget* janela, const std::map<QString, Executar>& comandos) {
    for (const LinhaAcao& linha : kAcoes) {
        auto* acao = new QAction(QString::fromUtf8(linha.texto), janela);  // owned by the window
        acao->setObjectName(QString::fromLatin1(linha.nome));
        // An empty hint, as in `acExcluir`, leaves the action without a tooltip.
        if (*linha.dica) acao->setToolTip(QString::fromUtf8(linha.dica));
        // The key is the Latin-1 conversion of `nome`, so the keys in `comandos` must match it
        // exactly.
        if (const auto it = comandos.find(acao->objectName()); it != comandos.end()) {
            // The command is copied into the lambda. The connection therefore does not depend on
            // the caller's map after construction.
            const Executar executar = it->second;
            // `janela` is the context object, so the connection is dropped when the window is
            // destroyed.
            QObject::connect(acao, &QAction::triggered, janela, [executar] { executar(); });
        }
        acoes_[acao->objectName()] = acao;
    }
}

// `std::map::at` throws `std::out_of_range` for a name that is not in the table.
QAction* AcoesPrincipal::at(const char* nome) const {
    return acoes_.at(QString::fromLatin1(nome));
}

// Returns null for an unknown name instead of throwing.
QAction* AcoesPrincipal::procurar(const QString& nomeObjeto) const {
    const auto it = acoes_.find(nomeObjeto);
    return it == acoes_.end() ? nullptr : it->second;
}

}  // namespace orva
