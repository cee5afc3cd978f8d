#pragma once
// The search of the help pages' text: every page named after a topic number in
// the help folder is read as plain text (its markup left out), and the topics
// where every word typed appears are answered, the ones that mention the words
// most first. Case and accents do not matter: "declaracao" finds "Declaração".
#include <QString>
#include <vector>

namespace orva {

class BuscaAjuda {
public:
    struct Topico {
        int numero;
        QString titulo;
        int ocorrencias;
    };

    static std::vector<Topico> buscar(const QString& pasta, const QString& palavras);

    // The text as compared: lower case, without accents.
    static QString normalizar(const QString& texto);
};

}  // namespace orva
