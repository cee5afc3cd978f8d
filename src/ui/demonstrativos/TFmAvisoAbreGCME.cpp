/*
 * The same modal notice for the foreign-currency demonstrative, with the help topic of
 * TFichaVariacaoCambial.
 */
#include "ui/demonstrativos/TFmAvisoAbreGCME.hpp"

#include "ui/demonstrativos/TFichaVariacaoCambial.hpp"

namespace orva {

namespace {

const char* const kTexto =
    "Os dados do Demonstrativo de Ganhos de Capital Moeda Estrangeira devem ser preenchidos por meio do "
    "programa "
    "Lucrino Cambial 2003 e, em seguida, feita a importação para esta declaração. Este programa pode ser "
    "obtido "
    "gratuitamente nas unidades da Zentravia e na Internet.";

}  // namespace

TFmAvisoAbreGCME::TFmAvisoAbreGCME(QWidget* pai)
    : TFmAvisoDemonstrativo(QString::fromUtf8(kTitulo), QString::fromUtf8(kTexto),
                            QStringLiteral("FmAvisoAbreGCME"), TFichaVariacaoCambial::kTopicoAjuda, pai) {}

// The notice is built on the stack and exec() blocks until it is closed.
void TFmAvisoAbreGCME::mostrar(QWidget* pai) {
    TFmAvisoAbreGCME aviso(pai);
    aviso.exec();
}

}  // namespace orva
