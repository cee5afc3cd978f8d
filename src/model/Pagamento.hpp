#pragma once
// One payment or donation of the taxpayer (ficha "Pagamentos e Doações
// Efetuados"). Its two-character code, of table TipoPagamentos, says which
// deduction it feeds; the education of a dependent and of an alimony recipient
// also name the person through its key.
#include <string>
#include <string_view>

namespace orva {

class Pagamento {
public:
    // The codes and the deduction each one feeds.
    static constexpr const char* kInstrucaoTitular = "01";
    static constexpr const char* kInstrucaoDependente = "02";     // names a dependent
    static constexpr const char* kInstrucaoAlimentando = "03";    // names an alimony recipient
    static constexpr const char* kDespesasMedicas = "04";         // medical expenses, with "05"
    static constexpr const char* kDespesasMedicasOutras = "05";
    static constexpr const char* kPensaoAlimenticia = "06";       // judicial alimony
    static constexpr const char* kPrevidenciaPrivada = "07";
    static constexpr const char* kFAPI = "08";
    static constexpr const char* kEstatutoCrianca = "09";         // funds for children's and adolescents' rights
    static constexpr const char* kIncentivoCultura = "10";
    static constexpr const char* kIncentivoAudiovisual = "11";

    Pagamento() = default;
    explicit Pagamento(std::string cpfDeclarante) : cpfDeclarante_(std::move(cpfDeclarante)) {}

    // The declarant's CPF, against which the beneficiary's identifier is compared.
    const std::string& cpfDeclarante() const { return cpfDeclarante_; }
    // Key of the dependent (code "02") or of the alimony recipient (code "03"); 0 = none.
    int chaveDependente() const { return chaveDependente_; }
    const std::string& nome() const { return nome_; }
    const std::string& codigo() const { return codigo_; }
    const std::string& niBeneficiario() const { return niBeneficiario_; }  // CNPJ or CPF, without marks
    double valorPago() const { return valorPago_; }
    // The part reimbursed or not deductible (kept by the store as "ValorDedutivel").
    double valorReembolsado() const { return valorReembolsado_; }
    // What the payment may deduct: paid minus reimbursed (may be negative).
    double valorLiquido() const { return valorPago_ - valorReembolsado_; }

    void setCpfDeclarante(std::string cpf) { cpfDeclarante_ = std::move(cpf); }
    void setChaveDependente(int chave) { chaveDependente_ = chave; }
    void setNome(std::string nome) { nome_ = std::move(nome); }
    void setCodigo(std::string codigo) { codigo_ = std::move(codigo); }
    void setNiBeneficiario(std::string_view ni);  // "-", ".", "/" and "_" are stripped
    void setValorPago(double valor) { valorPago_ = valor; }
    void setValorReembolsado(double valor) { valorReembolsado_ = valor; }

    // The payment names a dependent or an alimony recipient through its key.
    bool exigeBeneficiario() const;

    // EErroOrva "Código de pagamentos e doações em branco ou inválido".
    void validarCodigo() const;
    // The beneficiary's CNPJ or CPF: required for the codes "01" to "05"
    // (EAvisoOrva), checked when given (EAvisoOrva), never the declarant's own
    // CPF (EErroOrva).
    void validarNiBeneficiario() const;
    // EErroOrva when the name is empty and the identifier empty or invalid.
    void validarNomeENi() const;
    // EAvisoOrva "Nome do Beneficiário ausente".
    void validarNome() const;
    // EErroOrva when the reimbursed part is larger than the amount paid.
    void validarValorReembolsado() const;

private:
    std::string cpfDeclarante_;
    int chaveDependente_ = 0;
    std::string nome_;
    std::string codigo_;
    std::string niBeneficiario_;
    double valorPago_ = 0.0;
    double valorReembolsado_ = 0.0;
};

}  // namespace orva
