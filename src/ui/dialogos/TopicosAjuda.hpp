#pragma once
// Every help topic the program opens, with the window or question that opens
// it: the fichas, the summaries, the dialogs, the messages that offer help and
// the Help menu. Each topic is a page "ajuda/<número>.html" beside the program.
// Each window carries its own topics; this is the table of all of them, in one
// place without the windows (the help tests keep the two in step).
#include <vector>

namespace orva {

class TopicosAjuda {
public:
    struct Topico {
        int numero;
        const char* onde;  // the window, ficha or question whose help it is
    };

    static const std::vector<Topico>& todos();
    static bool registrado(int numero);
};

}  // namespace orva
