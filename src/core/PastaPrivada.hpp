#pragma once
// A taxpayer's data is for the taxpayer's eyes: the folders the program makes
// (its own folder, the data folder, each return's folder, the folders the
// delivery files go to) are readable by their owner only, whatever the umask,
// as ssh and gpg keep theirs. Files are made private by GravacaoAtomica.
#include <string>
#include <vector>

namespace orva {

class PastaPrivada {
public:
    // The mode of every folder the program makes.
    static constexpr unsigned kModo = 0700;

    // Makes the folder and every missing folder above it, each private; a folder
    // that already exists is left as it is. False when it cannot be made (the
    // caller reports it where it writes).
    static bool criar(const std::string& pasta);

    // Folders an earlier version made open to other users lose the group's and
    // the others' rights; missing folders are skipped. Answers the folders
    // tightened.
    static std::vector<std::string> restringir(const std::vector<std::string>& pastas);

    // At start: the data folder and each return's folder in it and, when
    // `comAplicacao`, the program's own folder; tightened ones are told in one
    // line of the activity log.
    static void protegerPastasDoPrograma(bool comAplicacao);
};

}  // namespace orva
