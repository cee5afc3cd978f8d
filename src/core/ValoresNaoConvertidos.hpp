#pragma once
// The values of a file that were there but did not convert (an amount written
// "12696.01" where the program writes "12696,01", a date that is no date) and
// so left their field at its default. The program's own files never hold one,
// and their readers take the default without a word; a command that reads a
// file made by hand keeps one of these while it reads, and tells the user of
// each value it lists, so that no amount is lost silently.
#include <string>
#include <string_view>
#include <vector>

namespace orva {

class ValoresNaoConvertidos {
public:
    struct Valor {
        std::string elemento;
        std::string atributo;
        std::string texto;

        friend bool operator==(const Valor&, const Valor&) = default;
    };

    // While it lives, every value reported is kept in it (in the innermost one,
    // when one lives inside another's time). There is one thread.
    ValoresNaoConvertidos();
    ~ValoresNaoConvertidos();
    ValoresNaoConvertidos(const ValoresNaoConvertidos&) = delete;
    ValoresNaoConvertidos& operator=(const ValoresNaoConvertidos&) = delete;

    const std::vector<Valor>& valores() const { return valores_; }

    // Called by a reader for a value it could not convert; with nobody
    // listening the report is dropped and the default stays, as always.
    static void registrar(std::string_view elemento, std::string_view atributo, std::string_view texto);

private:
    std::vector<Valor> valores_;
    ValoresNaoConvertidos* anterior_;
};

}  // namespace orva
