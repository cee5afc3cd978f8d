#pragma once
// The emblem at the top left of each copy: a monochrome image of 488 x 491 pixels,
// stretched onto the page.
#include <QImage>

namespace orva {

class Emblema {
  public:
    static constexpr int kLargura = 488;
    static constexpr int kAltura = 491;

    // A null image when it could not be made.
    static QImage criar();
};

}  // namespace orva
