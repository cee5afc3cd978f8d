/*
 * The modal notice for the capital-gains demonstrative: it hands its title, text, object name and
 * the capital-gains ficha's help topic to TFmAvisoDemonstrativo, which builds the dialog.
 */
#include "ui/demonstrativos/TFmAvisoAbreGC.hpp"

#include "ui/demonstrativos/TFichaGanhoCapital.hpp"

namespace orva {

namespace {

// The first paragraph keeps the double blank after its first word.
const char* const kTexto =
    "O  Demonstrativo de Ganhos de Capital deve ser preenchido por meio do programa Lucrino 2003 (HLTQ2003) "
    "e, em "
    "seguida, feita a importação para esta declaração. O programa HLTQ2003 pode ser obtido gratuitamente nas "
    "unidades da Zentravia e na Internet.\n\tAtenção: No caso de ganho de capital decorrente da alienação de "
    "bens "
    "ou direitos e da liquidação ou resgate de aplicações financeiras, adquiridos em moeda estrangeira, e "
    "alienação "
    "de moeda estrangeira em espécie, use a opção Ganhos de Capital - Moeda Estrangeira.";

}  // namespace

TFmAvisoAbreGC::TFmAvisoAbreGC(QWidget* pai)
    : TFmAvisoDemonstrativo(QString::fromUtf8(kTitulo), QString::fromUtf8(kTexto),
                            QStringLiteral("FmAvisoAbreGC"), TFichaGanhoCapital::kTopicoAjuda, pai) {}

// The dialog lives on the stack. exec() blocks until it is closed, and the dialog is destroyed
// when mostrar returns.
void TFmAvisoAbreGC::mostrar(QWidget* pai) {
    TFmAvisoAbreGC aviso(pai);
    aviso.exec();
}

}  // namespace orva
