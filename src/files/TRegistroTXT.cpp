#include "files/TRegistroTXT.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/TMsgErro.hpp"

namespace orva {

namespace {
bool mesmoNome(std::string_view a, std::string_view b) {
    const auto maiuscula = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return maiuscula(x) == maiuscula(y); });
}

// The fields of a layout table, made once from its rows: a file of thousands of
// records copies them instead of reading every row's format again. The tables
// are constants, so their address names them.
const std::vector<TCampoTXT>& camposDoLayout(std::span<const CampoLayout> layout) {
    static std::mutex guarda;
    static std::map<std::pair<const CampoLayout*, std::size_t>, std::vector<TCampoTXT>> prontos;
    const std::lock_guard<std::mutex> trava(guarda);
    const std::pair chave{layout.data(), layout.size()};
    if (const auto it = prontos.find(chave); it != prontos.end()) return it->second;
    std::vector<TCampoTXT> campos;
    campos.reserve(layout.size());
    for (const CampoLayout& c : layout) campos.emplace_back(std::string(c.nome), c.formato(), c.chave);
    return prontos.emplace(chave, std::move(campos)).first->second;
}

}  // namespace

void TRegistroTXT::adicionar(TCampoTXT campo) {
    const int largura = campo.largura();
    campos_.emplace_back(std::move(campo), tamanho_);
    tamanho_ += largura;
}

void TRegistroTXT::AdicionaCampo(std::string nome, std::string_view formato) {
    adicionar(TCampoTXT(std::move(nome), formato));
}

void TRegistroTXT::AdicionaCampoChave(std::string nome, std::string_view formato) {
    adicionar(TCampoTXT(std::move(nome), formato, true));
}

void TRegistroTXT::adicionaCampos(std::span<const CampoLayout> campos) {
    const std::vector<TCampoTXT>& prontos = camposDoLayout(campos);
    campos_.reserve(campos_.size() + prontos.size());
    for (const TCampoTXT& campo : prontos) adicionar(campo);
}

const TCampoReg* TRegistroTXT::procurar(std::string_view nome) const {
    const auto it = std::find_if(campos_.begin(), campos_.end(),
                                 [nome](const TCampoReg& c) { return mesmoNome(c.campo().nome(), nome); });
    if (it == campos_.end())
        throw EInvalido("Campo não encontrado: " + std::string(nome) + " no Registro tipo " + tipo_ + ".");
    return &*it;
}

TCampoTXT& TRegistroTXT::Campo(std::string_view nome) { return const_cast<TCampoReg*>(procurar(nome))->campo(); }

const TCampoTXT& TRegistroTXT::Campo(std::string_view nome) const { return procurar(nome)->campo(); }

std::string TRegistroTXT::Linha() const {
    std::string linha;
    for (const TCampoReg& c : campos_) linha += c.campo().GetConteudoFormatado();
    return linha;
}

void TRegistroTXT::LeLinha(std::string_view linha) {
    const std::string bytes = Cp1252::deUtf8(linha);
    if (static_cast<long long>(bytes.size()) != tamanho_)
        throw EInvalido(TMsgErro::formatar("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                           static_cast<long long>(bytes.size()), tipo_, tamanho_));
    for (TCampoReg& c : campos_)
        c.campo().SetConteudo(Cp1252::paraUtf8(std::string_view(bytes).substr(
            static_cast<std::size_t>(c.inicio()), static_cast<std::size_t>(c.campo().largura()))));
}

bool TRegistroTXT::TemDados() const {
    return std::any_of(campos_.begin(), campos_.end(), [](const TCampoReg& c) { return c.campo().Preenchido(); });
}

}  // namespace orva
