#pragma once
// "Sobre o ORVA 2004": the program's name, the return and exercise it fills
// and its version, closed with OK; F1 opens the help's contents.
class QWidget;

namespace orva {

class TfmSobre {
  public:
    static constexpr const char* kVersao = "1.2";

    static void mostrar(QWidget* pai);
};

}  // namespace orva
