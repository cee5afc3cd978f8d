#pragma once
// What became of one return while the store rebuilt its index: its identifier
// and, when loading it failed, the failure.
#include <exception>
#include <string>

namespace orva {

class DecStatus {
public:
    explicit DecStatus(std::string identificador, std::exception_ptr falha = nullptr)
        : identificador_(std::move(identificador)), falha_(std::move(falha)) {}

    const std::string& identificador() const { return identificador_; }
    bool falhou() const { return falha_ != nullptr; }
    // The failure that occurred, or nothing when loading worked.
    const std::exception_ptr& falha() const { return falha_; }

private:
    std::string identificador_;
    std::exception_ptr falha_;
};

}  // namespace orva
