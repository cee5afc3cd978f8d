#pragma once
// Draws the elements of a slip page with a painter whose unit is 0.1 mm.
#include <QImage>
#include <vector>

#include "guiabar/ElementoPagina.hpp"

class QPainter;

namespace orva {

class DesenhistaPagina {
  public:
    DesenhistaPagina(QPainter& painter, const QImage& emblema) : painter_(painter), emblema_(emblema) {}

    void desenhar(const std::vector<ElementoPagina>& pagina);

    void operator()(const TextoPagina& t);
    void operator()(const LinhaPagina& l);
    void operator()(const RetanguloPagina& r);
    void operator()(const EmblemaPagina& e);
    void operator()(const BarraPagina& b);

  private:
    QPainter& painter_;
    const QImage& emblema_;
};

}  // namespace orva
