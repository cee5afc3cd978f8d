#pragma once
// The configuration object: folders and preferences of ORVA2004.INI, which lies
// in the start-up current directory and is opened anew for every read or write.
// Folders are Linux paths and always end in "/".
#include <memory>
#include <string>

namespace orva {

class TIni {
public:
    // The one instance; created on first use from the start-up directory.
    static TIni& instancia();
    // Records the start-up current directory; called by each entry point before
    // anything else, and by tests to start afresh in a folder of their own.
    static void iniciar(const std::string& diretorioInicial);

    bool mostrarExcecoes() const { return mostrarExcecoes_; }
    const std::string& dirAplicacao() const { return dirAplicacao_; }
    const std::string& dirDados() const { return dirDados_; }
    const std::string& dirTabelas() const { return dirTabelas_; }
    const std::string& arquivoIni() const { return arquivoIni_; }

    // orvacli's --dados and --tabelas override the configured folders for one run.
    void sobreporDirDados(const std::string& dir);
    void sobreporDirTabelas(const std::string& dir);

    bool ordenarPorCpf() const;
    bool ordenarDescendente() const;
    bool pendenciaAberta() const;
    bool efetuarLog() const;
    void setOrdenarPorCpf(bool v) const;
    void setOrdenarDescendente(bool v) const;

    // Raw access to one key, for the settings that other parts keep in the INI.
    std::string lerTexto(const std::string& secao, const std::string& chave, const std::string& padrao = {}) const;
    bool lerFlag(const std::string& secao, const std::string& chave) const;
    // One key of another settings file of the same form (absent file or key: the default).
    static std::string lerTextoDe(const std::string& arquivo, const std::string& secao, const std::string& chave,
                                  const std::string& padrao = {});
    // Changes only that key and keeps the rest of the file as it was; failures ignored.
    void escreverTexto(const std::string& secao, const std::string& chave, const std::string& valor) const;

    // A folder with exactly one final "/".
    static std::string comBarra(const std::string& dir);

private:
    explicit TIni(const std::string& diretorioInicial);
    bool mostrarExcecoes_ = false;
    std::string dirAplicacao_, dirDados_, dirTabelas_, arquivoIni_;
};

}  // namespace orva
