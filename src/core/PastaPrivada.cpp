/*
 * Makes and tightens the program's folders with POSIX calls: criar builds each missing level of a
 * path at mode 0700, restringir strips group and other rights from existing folders, and
 * protegerPastasDoPrograma gathers the folders, restricts them and logs only those changed.
 */
#include "core/PastaPrivada.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "core/TClasseStr.hpp"
#include "core/TIni.hpp"

namespace orva {

namespace {

namespace fs = std::filesystem;

bool pastaExiste(const fs::path& pasta) {
    std::error_code erro;
    return fs::is_directory(pasta, erro);
}

// The folder itself, not whatever a link in its place points to.
bool abertaAOutros(const fs::path& pasta, mode_t& modo) {
    struct stat info {};
    if (::lstat(pasta.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    modo = info.st_mode & 07777;
    return (modo & 077) != 0;
}

}  // namespace

bool PastaPrivada::criar(const std::string& pasta) {
    if (pasta.empty()) return false;
    const fs::path alvo = fs::path(pasta).lexically_normal();
    fs::path atual;
    // The normalized path is walked one level at a time, so for "a/./b/" the levels are "a" and
    // "b"; the empty last element a trailing separator leaves is skipped.
    for (const fs::path& parte : alvo) {
        if (parte.empty()) continue;
        atual /= parte;
        if (pastaExiste(atual)) continue;
        // A folder made by another process between the check and mkdir (EEXIST) is not a failure.
        if (::mkdir(atual.c_str(), kModo) != 0 && errno != EEXIST) return false;
        // The umask may have taken more than it should; the mode is set whole.
        ::chmod(atual.c_str(), kModo);
    }
    // The chmod results are not checked; the answer rests only on the whole path being a folder at
    // the end.
    return pastaExiste(alvo);
}

std::vector<std::string> PastaPrivada::restringir(const std::vector<std::string>& pastas) {
    std::vector<std::string> restringidas;
    for (const std::string& pasta : pastas) {
        mode_t modo = 0;
        if (!abertaAOutros(pasta, modo)) continue;
        // Only the 077 bits go, so 0755 becomes 0700 and 02775 becomes 02700; a failed chmod
        // leaves the folder out of the answer.
        if (::chmod(pasta.c_str(), modo & ~static_cast<mode_t>(077)) == 0) restringidas.push_back(pasta);
    }
    return restringidas;
}

void PastaPrivada::protegerPastasDoPrograma(bool comAplicacao) {
    const TIni& ini = TIni::instancia();
    std::vector<std::string> pastas;
    if (comAplicacao) pastas.push_back(ini.dirAplicacao());
    pastas.push_back(ini.dirDados());
    std::error_code erro;
    // Error codes keep a missing or unreadable data folder from throwing; the walk stops at its
    // first error, and links to folders are left out.
    for (fs::directory_iterator it(ini.dirDados(), erro), fim; !erro && it != fim; it.increment(erro)) {
        if (it->is_directory(erro) && !it->is_symlink(erro)) pastas.push_back(it->path().string());
    }
    const std::vector<std::string> restringidas = restringir(pastas);
    if (restringidas.empty()) return;
    std::string lista;
    for (const std::string& pasta : restringidas) lista += (lista.empty() ? "" : ", ") + pasta;
    TClasseStr::escreverLog("Pastas abertas a outros usuários restritas ao dono: " + lista);
}

}  // namespace orva
