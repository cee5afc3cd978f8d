#pragma once
// The texts of one payment slip as the caller hands them over, in code page 1252:
// seventeen for the common DARF, sixteen for the DARF-SIMPLES (its 17th stays empty).
#include <array>
#include <string>
#include <string_view>

namespace orva {

enum class ModeloDarf { Preto, Verde };

class DadosDarf {
  public:
    static constexpr int kArgumentos = 17;

    DadosDarf(ModeloDarf modelo, std::array<std::string, kArgumentos> textos);

    ModeloDarf modelo() const { return modelo_; }
    // Argument n, 1 to 17, as the caller passed it.
    const std::string& argumento(int n) const { return textos_.at(static_cast<std::size_t>(n - 1)); }
    // Slip kind of the common DARF: 1 or 2 when argument 17 is that one digit, else 0.
    // The DARF-SIMPLES has no kind and answers 0.
    int tipoGuia() const;
    // Caption of the message boxes and title of the print job.
    std::string_view titulo() const;

  private:
    ModeloDarf modelo_;
    std::array<std::string, kArgumentos> textos_;
};

}  // namespace orva
