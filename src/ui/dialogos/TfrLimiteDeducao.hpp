#pragma once
// The worksheet of a legal limit, shown when what the return claims goes
// beyond it: a few paragraphs, the figures one per line under their captions
// (thousands separators, two decimals) and a single "&OK". The figures stay
// as typed in the fichas; the computation applies the limit itself.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <vector>

namespace orva {

class TfrLimiteDeducao : public QDialog {
    Q_OBJECT
public:
    struct Linha {
        QString legenda;
        QString nomeObjeto;  // of the label showing the figure
        double valor = 0.0;
    };

    // `topico` is the help topic F1 opens.
    TfrLimiteDeducao(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                     const std::vector<Linha>& linhas, int topico, QWidget* pai = nullptr);

    // Shows the worksheet modally until "&OK".
    static void mostrar(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                        const std::vector<Linha>& linhas, int topico, QWidget* pai);
};

}  // namespace orva
