/*
 * Finds the commands by casting the widget's top-level window.
 */
#include "ui/base/ComandosJanela.hpp"

#include <QWidget>

namespace orva {

ComandosJanela* ComandosJanela::da(const QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<ComandosJanela*>(widget->window());
}

}  // namespace orva
