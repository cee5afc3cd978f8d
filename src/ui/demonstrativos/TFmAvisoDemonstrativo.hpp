#pragma once
// The notice that a demonstrative is not typed here: it is made by the tax
// authority's companion program and imported into the return. A caption, the
// text and "&OK"; shown modally.
#include <QDialog>

namespace orva {

class TFmAvisoDemonstrativo : public QDialog {
    Q_OBJECT
public:
    const QString& texto() const { return texto_; }

protected:
    // The help topic is the demonstrative's ficha's.
    TFmAvisoDemonstrativo(const QString& titulo, const QString& texto, const QString& nomeObjeto, int topicoAjuda,
                          QWidget* pai);

private:
    QString texto_;
};

}  // namespace orva
