#pragma once
// Which property of an entity each field of a declaration-file record carries,
// as data: one row per field, saying how the value goes into the field and, for
// a field that is read back, how it comes out again. The same table therefore
// writes the record from the entity and reads the entity from the record, so the
// two directions cannot drift apart. Computed fields (totals the return works
// out again) have a writer only.
//
//   const MapaRegistro<Bem> kBem = {
//       MapaRegistro<Bem>::codigo<&Bem::codigo, &Bem::setCodigo>("CD_BEM"),
//       MapaRegistro<Bem>::valor<&Bem::valorAnoAtual, &Bem::setValorAnoAtual>("VR_ATUAL"),
//   };
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/TCampoTXT.hpp"
#include "files/TRegistroTXT.hpp"
#include "files/ValorCampo.hpp"

namespace orva {

template <class T>
class MapaRegistro {
public:
    using Escrever = std::function<void(const T&, TCampoTXT&)>;
    using Ler = std::function<void(const TCampoTXT&, T&)>;

    struct Linha {
        std::string_view campo;
        Escrever escrever;
        Ler ler;  // empty: the field is computed and never read back
    };

    MapaRegistro(std::initializer_list<Linha> linhas) : linhas_(linhas) {}
    void acrescentar(Linha linha) {
        linhas_.push_back(std::move(linha));
        posicoes_ = std::make_shared<Posicoes>();
    }

    void escrever(const T& objeto, TRegistroTXT& registro) const {
        const std::vector<std::size_t>* posicoes = posicoesPara(registro);
        for (std::size_t i = 0; i < linhas_.size(); ++i)
            linhas_[i].escrever(objeto, posicoes ? registro.CampoNaPosicao((*posicoes)[i])
                                                 : registro.Campo(linhas_[i].campo));
    }
    void ler(const TRegistroTXT& registro, T& objeto) const {
        const std::vector<std::size_t>* posicoes = posicoesPara(registro);
        for (std::size_t i = 0; i < linhas_.size(); ++i) {
            if (!linhas_[i].ler) continue;
            linhas_[i].ler(
                posicoes ? registro.CampoNaPosicao((*posicoes)[i]) : registro.Campo(linhas_[i].campo),
                objeto);
        }
    }

    // Free text.
    template <auto Get, auto Set>
    static Linha texto(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { ValorCampo::texto(c, std::invoke(Get, o)); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, std::string(c.GetConteudo())); }};
    }
    // A code kept as text in a numeric field.
    template <auto Get, auto Set>
    static Linha codigo(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { ValorCampo::codigo(c, std::invoke(Get, o)); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, ValorCampo::lerCodigo(c)); }};
    }
    // Money and other amounts with decimals.
    template <auto Get, auto Set>
    static Linha valor(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { c.SetDecimal(static_cast<double>(std::invoke(Get, o))); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, c.GetDecimal()); }};
    }
    // Counts, keys and numeric codes kept as numbers.
    template <auto Get, auto Set>
    static Linha inteiro(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { c.SetInteiro(static_cast<long long>(std::invoke(Get, o))); },
                [](const TCampoTXT& c, T& o) {
                    using Valor = std::decay_t<decltype(std::invoke(Get, o))>;
                    std::invoke(Set, o, static_cast<Valor>(c.GetInteiro()));
                }};
    }
    // Yes/no: "S"/"N" in a text or indicator field, "1"/"0" in a numeric one.
    template <auto Get, auto Set>
    static Linha flag(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { c.SetBooleano(std::invoke(Get, o)); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, c.GetBooleano()); }};
    }
    // Yes/no/not answered: "S", "N" or a blank.
    template <auto Get, auto Set>
    static Linha tresValores(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { c.SetIndicador(std::invoke(Get, o)); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, c.GetIndicador()); }};
    }
    // A date as ddmmyyyy; no date is blanks in a text field and zeros in a numeric one.
    template <auto Get, auto Set>
    static Linha data(std::string_view campo) {
        return {campo, [](const T& o, TCampoTXT& c) { c.SetData(std::invoke(Get, o)); },
                [](const TCampoTXT& c, T& o) { std::invoke(Set, o, c.GetData()); }};
    }
    // A figure the return computes again: written, never read.
    static Linha calculado(std::string_view campo, Escrever escrever) { return {campo, std::move(escrever), {}}; }

private:
    // The place of each row's field in the records of each shape, found by name
    // once per shape (a file has thousands of records of a few shapes). The
    // places of a shape never change once found, so they are read unlocked.
    struct Posicoes {
        std::mutex guarda;
        std::map<const void*, std::vector<std::size_t>> porForma;
    };

    const std::vector<std::size_t>* posicoesPara(const TRegistroTXT& registro) const {
        const void* forma = registro.forma();
        if (forma == nullptr) return nullptr;
        const std::lock_guard<std::mutex> trava(posicoes_->guarda);
        auto [it, nova] = posicoes_->porForma.try_emplace(forma);
        if (nova) {
            // A field the record lacks is raised by name, as always, and the shape is not kept.
            try {
                for (const Linha& l : linhas_) it->second.push_back(registro.PosicaoDoCampo(l.campo));
            } catch (...) {
                posicoes_->porForma.erase(it);
                throw;
            }
        }
        return &it->second;
    }

    std::vector<Linha> linhas_;
    std::shared_ptr<Posicoes> posicoes_ = std::make_shared<Posicoes>();
};

}  // namespace orva
