/*
 * Paints the emblem in 8-bit grey with antialiasing: two concentric rings, a ring of small stars,
 * and a large central star with a white disc over its middle. The result is then thresholded to
 * one bit per pixel.
 */
#include "guiabar/Emblema.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace orva {

namespace {

// A five-pointed star of the given outer radius around the centre.
QPolygonF estrela(QPointF centro, double raio) {
    QPolygonF pontos;
    // Ten vertices alternate between the outer radius and 0.38 of it. They start straight up at
    // -π/2 and step by π/5, so even indices are the points and odd ones the notches.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? raio : raio * 0.38;
        const double angulo = -M_PI / 2 + i * M_PI / 5;
        pontos << centro + QPointF(r * std::cos(angulo), r * std::sin(angulo));
    }
    return pontos;
}

}  // namespace

QImage Emblema::criar() {
    QImage imagem(kLargura, kAltura, QImage::Format_Grayscale8);
    // A null image goes back at once, and the printing path reports it.
    if (imagem.isNull()) return imagem;
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centro(kLargura / 2.0, kAltura / 2.0);
        p.setPen(QPen(Qt::black, 14));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centro, 230.0, 230.0);
        p.setPen(QPen(Qt::black, 6));
        p.drawEllipse(centro, 200.0, 200.0);
        // A ring of twenty-seven small stars, one for each unit of the federation.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        for (int i = 0; i < 27; ++i) {
            // Stars sit on a circle of radius 172, inside the inner ring of radius 200, 360/27
            // degrees apart, starting at angle 0 on the right.
            const double angulo = 2 * M_PI * i / 27;
            p.drawPolygon(estrela(centro + QPointF(172 * std::cos(angulo), 172 * std::sin(angulo)), 14));
        }
        p.drawPolygon(estrela(centro, 130));
        // The white brush draws a disc of radius 34 over the central star's middle.
        p.setBrush(Qt::white);
        p.drawEllipse(centro, 34.0, 34.0);
    }
    return imagem.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

}  // namespace orva
