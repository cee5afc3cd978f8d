#pragma once
// orvacli's answers to a use case's questions: "yes" to every one when the
// command was given --sim (restaurar: --substituir), "no" otherwise. Every
// question asked and every notice given is kept, in its terminal form and in
// the order it came, for the command to print where it reports its dialogs.
#include <ostream>
#include <string>
#include <vector>

namespace orva::cli {

class RespostasComando {
public:
    explicit RespostasComando(bool sim) : sim_(sim) {}

    // A question, its text as the message service shows it: kept, and answered.
    bool perguntar(const std::string& texto);
    // A notice or a message: kept.
    void registrar(const std::string& texto);

    const std::vector<std::string>& textos() const { return textos_; }
    // The texts kept, one a line.
    void escrever(std::ostream& saida) const;

private:
    bool sim_;
    std::vector<std::string> textos_;
};

}  // namespace orva::cli
