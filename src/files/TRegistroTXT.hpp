#pragma once
// One fixed-width record: named fields laid side by side in the order the layout
// adds them. A concrete record class defines its layout from the family of the
// file and the record type code, in its constructor:
//
//   class TRegistroX : public TRegistroTXT {
//   public:
//       TRegistroX(int familia, std::string tipo) : TRegistroTXT(std::move(tipo)) {
//           definirLayout(familia, Tipo());
//       }
//   protected:
//       void definirLayout(int familia, const std::string& tipo) override;
//   };
//
// Lines are UTF-8 in memory; lengths and columns count the characters of the
// file's code page 1252.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/LayoutRegistro.hpp"
#include "files/TCampoReg.hpp"

namespace orva {

class TRegistroTXT {
public:
    virtual ~TRegistroTXT() = default;

    void AdicionaCampo(std::string nome, std::string_view formato);
    void AdicionaCampoChave(std::string nome, std::string_view formato);

    // The first field whose whole name matches regardless of letter case (a
    // trailing blank is part of the name). Raises EInvalido when there is none.
    TCampoTXT& Campo(std::string_view nome);
    const TCampoTXT& Campo(std::string_view nome) const;

    std::string Linha() const;
    // The line, telling on the way whether it is in the name normaliser's normal
    // form (Formatador::ehNormalizado), which only its fields' texts can break.
    std::string Linha(bool& normal) const;
    // Sets one field and rewrites its columns in a line this record made, without
    // making the whole line again (a line of other content is made again).
    void AtualizaNaLinha(std::string& linha, std::string_view nome, std::string_view conteudo);
    int Tamanho() const { return tamanho_; }
    const std::string& Tipo() const { return tipo_; }
    // Fills every field from its columns; a line of another length is refused.
    void LeLinha(std::string_view linha);
    bool TemDados() const;

    // Upper-case field names to their places, shared by the records of one layout table.
    struct HashNome {
        using is_transparent = void;
        std::size_t operator()(std::string_view nome) const { return std::hash<std::string_view>{}(nome); }
    };
    using IndiceCampos = std::unordered_map<std::string, std::size_t, HashNome, std::equal_to<>>;

    // Which fields the record has, where they all come from one layout table:
    // records of the same shape have every field in the same place, so a place
    // found once by name serves them all. Nothing (null) for any other record.
    const void* forma() const { return indice_; }
    // The place of the field that Campo(nome) answers, and the field at a place.
    std::size_t PosicaoDoCampo(std::string_view nome) const {
        return static_cast<std::size_t>(procurar(nome) - campos_.data());
    }
    TCampoTXT& CampoNaPosicao(std::size_t posicao) { return campos_.at(posicao).campo(); }
    const TCampoTXT& CampoNaPosicao(std::size_t posicao) const { return campos_.at(posicao).campo(); }

    // Written only when it has data.
    bool somenteComDados() const { return somenteComDados_; }
    const std::vector<TCampoReg>& campos() const { return campos_; }

protected:
    explicit TRegistroTXT(std::string tipo = {}, bool somenteComDados = false)
        : tipo_(std::move(tipo)), somenteComDados_(somenteComDados) {}

    virtual void definirLayout(int familia, const std::string& tipo) = 0;
    // Adds the fields of a layout table, in its order.
    void adicionaCampos(std::span<const CampoLayout> campos);
    std::vector<TCampoReg>& camposEditaveis() { return campos_; }

private:
    void adicionar(TCampoTXT campo);
    const TCampoReg* procurar(std::string_view nome) const;

    std::vector<TCampoReg> campos_;
    const IndiceCampos* indice_ = nullptr;
    std::string tipo_;
    int tamanho_ = 0;
    bool somenteComDados_ = false;
};

}  // namespace orva
