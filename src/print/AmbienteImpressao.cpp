#include "print/AmbienteImpressao.hpp"

#include <QApplication>
#include <QGuiApplication>

#include "core/Excecoes.hpp"

namespace orva {

AmbienteImpressao::AmbienteImpressao() {
    if (QCoreApplication::instance() == nullptr) {
        propria_ = std::make_unique<QApplication>(argc_, argv_);
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        // A bare core application has no fonts to measure text with.
        throw EErroOrva("Não foi possível iniciar a impressão");
    }
}

AmbienteImpressao::~AmbienteImpressao() = default;

}  // namespace orva
