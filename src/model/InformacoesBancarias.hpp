#pragma once
// The bank account for the refund or for the debit of the quotas. Its checks
// are made where the refund or the debit is chosen.
#include <string>

namespace orva {

class InformacoesBancarias {
public:
    const std::string& codigoBanco() const { return codigoBanco_; }
    void setCodigoBanco(std::string v) { codigoBanco_ = std::move(v); }
    const std::string& codigoAgencia() const { return codigoAgencia_; }
    void setCodigoAgencia(std::string v) { codigoAgencia_ = std::move(v); }
    const std::string& dvAgencia() const { return dvAgencia_; }
    void setDvAgencia(std::string v) { dvAgencia_ = std::move(v); }
    const std::string& contaCorrente() const { return contaCorrente_; }
    void setContaCorrente(std::string v) { contaCorrente_ = std::move(v); }
    const std::string& dvContaCorrente() const { return dvContaCorrente_; }
    void setDvContaCorrente(std::string v) { dvContaCorrente_ = std::move(v); }

    void limpar() { *this = InformacoesBancarias(); }

private:
    std::string codigoBanco_;
    std::string codigoAgencia_;
    std::string dvAgencia_;
    std::string contaCorrente_;
    std::string dvContaCorrente_;
};

}  // namespace orva
