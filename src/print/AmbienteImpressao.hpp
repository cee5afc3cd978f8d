#pragma once
// The Qt application that drawing text needs. The desktop program has one; a
// caller without one (orvacli, the tests) gets one of its own, off screen, for
// as long as this object lives.
#include <memory>

class QApplication;

namespace orva {

class AmbienteImpressao {
  public:
    AmbienteImpressao();
    ~AmbienteImpressao();
    AmbienteImpressao(const AmbienteImpressao&) = delete;
    AmbienteImpressao& operator=(const AmbienteImpressao&) = delete;

  private:
    // QApplication keeps references to the count and the texts of its arguments.
    int argc_ = 3;
    char nome_[10] = "orvacli";
    char opcao_[10] = "-platform";
    char plataforma_[10] = "offscreen";
    char* argv_[4] = {nome_, opcao_, plataforma_, nullptr};
    std::unique_ptr<QApplication> propria_;
};

}  // namespace orva
