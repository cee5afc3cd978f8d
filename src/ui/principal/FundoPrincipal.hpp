#pragma once
// The picture behind the main window while no return is open: the program's
// name over a gradient, with the return and the exercise under it.
#include <QWidget>

namespace orva {

class FundoPrincipal : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* evento) override;
};

}  // namespace orva
