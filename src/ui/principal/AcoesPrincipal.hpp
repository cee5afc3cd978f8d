#pragma once
// The commands of the main window's menus and tool bar as a table: each
// action's object name, caption and tool-button hint, in the order they are
// made. The window says what each one does and where it goes.
#include <QString>
#include <functional>
#include <map>

class QAction;
class QWidget;

namespace orva {

class AcoesPrincipal {
  public:
    using Executar = std::function<void()>;

    // Every action of the table, owned by `janela`; `comandos` gives what each
    // does by object name (one without an entry does nothing).
    AcoesPrincipal(QWidget* janela, const std::map<QString, Executar>& comandos);

    // The action of that object name, which the table has.
    QAction* at(const char* nome) const;
    // The action of that object name, or none.
    QAction* procurar(const QString& nomeObjeto) const;

  private:
    std::map<QString, QAction*> acoes_;
};

}  // namespace orva
