#pragma once
// The hand-off to the tax authority's transmission program (Volpexa): whether it
// is installed and recent enough, and the call of its library that transmits a
// written declaration file.
//
// The program is found through its settings file "Vol-pex.ini" (section
// "Vol-Pex": "Path" its folder, "versao" its version as yyyymm, "Origem" the
// channel of the installation) in the folder that the setting "Pasta" of
// section [Volpexa] of ORVA2004.INI names; by default the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config). Its library is "libNAVIRO21.so" in
// the folder "Path" names, loaded by its absolute path while that folder is the
// current directory.
#include <optional>
#include <string>

namespace orva {

class VolpexAdaptor {
public:
    static constexpr char kSecaoOrva[] = "Volpexa";
    static constexpr char kChavePasta[] = "Pasta";
    static constexpr char kArquivoIni[] = "Vol-pex.ini";
    static constexpr char kSecao[] = "Vol-Pex";
    static constexpr char kChaveCaminho[] = "Path";
    static constexpr char kChaveVersao[] = "versao";
    static constexpr char kChaveOrigem[] = "Origem";
    // The first version of the transmission program that takes returns of this exercise.
    static constexpr long long kVersaoMinima = 200403;
    // The channel of installation that offers the payment gateway.
    static constexpr char kOrigemGateway[] = "A";

    // The folder where "Vol-pex.ini" is looked for.
    static std::string pastaConfiguracao();
    // The settings file of the transmission program, when there is one (its
    // name in any letter case).
    static std::optional<std::string> arquivoConfiguracao();
    static bool instalado();
    // Installed, and installed through the channel that offers the payment gateway.
    static bool canalGateway();
    // A whole number below the first version that takes this exercise; anything
    // that is not a whole number is not compared.
    static bool versaoRecusada(const std::string& versao);

    // Hands the file to the transmission program: answers its result (0 when the
    // declaration was received) and puts its text into the message. Not
    // installed, a refused version, a missing library or function: Eorva.
    static int transmitir(const std::string& arquivo, std::string& mensagem, int modo, void* janela = nullptr);
};

}  // namespace orva
