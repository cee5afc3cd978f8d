#pragma once
// A question with buttons of its own beyond the message service's Yes/No/OK:
// the delete confirmation's "&Sim", "&Todos", "&Não", "&Cancelar" and the
// writing gate's "&Corrigir", "&Gravar", "&Cancelar". Answers the index of the
// button pressed; closing the box answers the last button, the one that gives up.
#include <QString>
#include <QStringList>

class QWidget;

namespace orva {

class CaixaBotoes {
public:
    // The buttons in `desabilitados` are shown greyed.
    static int perguntar(QWidget* pai, const QString& titulo, const QString& texto, const QStringList& botoes,
                         const QList<int>& desabilitados = {});
};

}  // namespace orva
