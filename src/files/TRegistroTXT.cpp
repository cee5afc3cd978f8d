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
// Equal characters are compared no further: a record looks its fields up by
// name many times over, nearly always in the layout's own letter case.
bool mesmoNome(std::string_view a, std::string_view b) {
    const auto maiuscula = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return x == y || maiuscula(x) == maiuscula(y);
           });
}

// The fields of a layout table, made once from its rows and placed from column
// one: a file of thousands of records copies them instead of reading every row's
// format again. The tables are constants, so their address names them.
struct CamposProntos {
    std::vector<TCampoReg> campos;
    int tamanho = 0;
    TRegistroTXT::IndiceCampos indice;
};

char maiusculaAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Field names are ASCII; a name looked up is put in upper case in a small buffer
// (the index holds them so; a name of other letters is found by the whole search).
constexpr std::size_t kMaiorNome = 64;

bool emMaiusculas(std::string_view nome, char (&buffer)[kMaiorNome], std::string_view& saida) {
    if (nome.size() > kMaiorNome) return false;
    for (std::size_t i = 0; i < nome.size(); ++i) buffer[i] = maiusculaAscii(nome[i]);
    saida = std::string_view(buffer, nome.size());
    return true;
}

const CamposProntos& camposDoLayout(std::span<const CampoLayout> layout) {
    static std::mutex guarda;
    static std::map<std::pair<const CampoLayout*, std::size_t>, CamposProntos> prontos;
    const std::lock_guard<std::mutex> trava(guarda);
    const std::pair chave{layout.data(), layout.size()};
    if (const auto it = prontos.find(chave); it != prontos.end()) return it->second;
    CamposProntos novos;
    novos.campos.reserve(layout.size());
    for (const CampoLayout& c : layout) {
        TCampoTXT campo(std::string(c.nome), c.formato(), c.chave);
        const int largura = campo.largura();
        novos.campos.emplace_back(std::move(campo), novos.tamanho);
        novos.tamanho += largura;
    }
    // The first field of a name wins, as in a lookup from the first field on.
    CamposProntos& feitos = prontos.emplace(chave, std::move(novos)).first->second;
    for (std::size_t i = 0; i < feitos.campos.size(); ++i) {
        std::string maiusculo = feitos.campos[i].campo().nome();
        for (char& c : maiusculo) c = maiusculaAscii(c);
        feitos.indice.emplace(std::move(maiusculo), i);
    }
    return feitos;
}

}  // namespace

void TRegistroTXT::adicionar(TCampoTXT campo) {
    indice_ = nullptr;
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
    const CamposProntos& prontos = camposDoLayout(campos);
    // A record made from one table, as nearly all are, takes its fields in one copy.
    if (campos_.empty()) {
        campos_ = prontos.campos;
        tamanho_ = prontos.tamanho;
        indice_ = &prontos.indice;
        return;
    }
    campos_.reserve(campos_.size() + prontos.campos.size());
    for (const TCampoReg& c : prontos.campos) adicionar(c.campo());
}

const TCampoReg* TRegistroTXT::procurar(std::string_view nome) const {
    // A record of one layout table finds a field through the table's index.
    char buffer[kMaiorNome];
    std::string_view maiusculo;
    if (indice_ && emMaiusculas(nome, buffer, maiusculo)) {
        if (const auto achado = indice_->find(maiusculo); achado != indice_->end())
            return &campos_[achado->second];
    }
    const auto it = std::find_if(campos_.begin(), campos_.end(),
                                 [nome](const TCampoReg& c) { return mesmoNome(c.campo().nome(), nome); });
    if (it == campos_.end())
        throw EInvalido("Campo não encontrado: " + std::string(nome) + " no Registro tipo " + tipo_ + ".");
    return &*it;
}

TCampoTXT& TRegistroTXT::Campo(std::string_view nome) { return const_cast<TCampoReg*>(procurar(nome))->campo(); }

const TCampoTXT& TRegistroTXT::Campo(std::string_view nome) const { return procurar(nome)->campo(); }

std::string TRegistroTXT::Linha() const {
    bool normal = true;
    return Linha(normal);
}

std::string TRegistroTXT::Linha(bool& normal) const {
    std::string linha;
    linha.reserve(static_cast<std::size_t>(tamanho_));
    normal = true;
    for (const TCampoReg& c : campos_) normal = c.campo().acrescentarFormatado(linha) && normal;
    return linha;
}

void TRegistroTXT::AtualizaNaLinha(std::string& linha, std::string_view nome, std::string_view conteudo) {
    TCampoReg& reg = *const_cast<TCampoReg*>(procurar(nome));
    reg.campo().SetConteudo(conteudo);
    const auto largura = static_cast<std::size_t>(reg.campo().largura());
    std::string formatado = reg.campo().GetConteudoFormatado();
    // Columns are bytes only where every character is one byte, in the line and in
    // the field; otherwise the line is made again.
    if (linha.size() != static_cast<std::size_t>(tamanho_) || formatado.size() != largura ||
        !Cp1252::ehAscii(linha)) {
        linha = Linha();
        return;
    }
    linha.replace(static_cast<std::size_t>(reg.inicio()), largura, formatado);
}

void TRegistroTXT::LeLinha(std::string_view linha) {
    // A plain ASCII line is its own file bytes: its fields are cut from it as they are.
    const bool ascii = Cp1252::ehAscii(linha);
    const std::string convertida = ascii ? std::string() : Cp1252::deUtf8(linha);
    const std::string_view bytes = ascii ? linha : std::string_view(convertida);
    if (static_cast<long long>(bytes.size()) != tamanho_)
        throw EInvalido(TMsgErro::formatar("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                           static_cast<long long>(bytes.size()), tipo_, tamanho_));
    for (TCampoReg& c : campos_) {
        const std::string_view pedaco =
            bytes.substr(static_cast<std::size_t>(c.inicio()), static_cast<std::size_t>(c.campo().largura()));
        if (ascii) {
            c.campo().SetConteudo(pedaco);
        } else {
            c.campo().SetConteudo(Cp1252::paraUtf8(pedaco));
        }
    }
}

bool TRegistroTXT::TemDados() const {
    return std::any_of(campos_.begin(), campos_.end(), [](const TCampoReg& c) { return c.campo().Preenchido(); });
}

}  // namespace orva
