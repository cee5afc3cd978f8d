#pragma once
// The Qt application a slip needs to be drawn. The library is called from programs that
// may have none: it then makes its own for the call (off screen when there is no display)
// and takes it down afterwards.
#include <memory>
#include <string>
#include <string_view>

class QApplication;

namespace orva {

class AmbienteQt {
  public:
    AmbienteQt();
    ~AmbienteQt();
    AmbienteQt(const AmbienteQt&) = delete;
    AmbienteQt& operator=(const AmbienteQt&) = delete;

    // False when the caller runs a bare core application, with which nothing can be drawn.
    bool podeDesenhar() const;
    // A message box with an OK button when a display is present, else a line on standard
    // error ("caption: text").
    void avisar(std::string_view titulo, std::string_view mensagem) const;

  private:
    // QApplication keeps references to the count and the texts of its arguments.
    int argc_ = 0;
    std::string nome_ = "guiabar";
    std::string opcaoPlataforma_ = "-platform";
    std::string plataforma_ = "offscreen";
    char* argv_[4] = {};
    std::unique_ptr<QApplication> propria_;
};

}  // namespace orva
