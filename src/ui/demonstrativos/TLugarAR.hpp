#pragma once
// The place of a rural ficha: the tree shows the fichas of Brazil and of
// abroad under captions ending in " - Brasil" and " - Exterior", over the
// same frames.
#include <QString>

#include "model/IDemonstrativoAtividadeRural.hpp"

namespace orva {

class TLugarAR {
public:
    // Abroad when the caption ends in " - Exterior"; Brazil otherwise.
    static LocalAtividadeRural doTitulo(const QString& titulo) {
        return titulo.endsWith(QStringLiteral(" - Exterior")) ? LocalAtividadeRural::Exterior
                                                               : LocalAtividadeRural::Brasil;
    }
    // "Bens da Atividade Rural" -> "Bens da Atividade Rural - Exterior".
    static QString nomeFicha(const char* base, LocalAtividadeRural local) {
        return QString::fromUtf8(base) +
               (local == LocalAtividadeRural::Exterior ? QStringLiteral(" - Exterior") : QStringLiteral(" - Brasil"));
    }
};

}  // namespace orva
