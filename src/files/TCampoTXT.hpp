#pragma once
// One field of a fixed-width record. The value is held as text (UTF-8) and is
// padded to the field's width only when a line is produced; the width counts the
// characters of the file's code page 1252, i.e. its bytes. Numbers use the comma
// as decimal mark and the point as thousands mark, the conventions the program
// runs under; in a line, numeric fields carry neither mark (decimals are implied).
//
// Format of a field: a type letter (either case) and the width:
//   "C60" text, "N10" numeric, "N13,2" numeric with 2 implied decimals (the width
//   counts them), "I1" indicator (always one character), "D8" date (always eight).
// Every failure raises EInvalido, or ENumericoNaoPreenchido where named.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Data.hpp"
#include "core/TresValores.hpp"

namespace orva {

class TCampoTXT {
public:
    TCampoTXT(std::string nome, std::string_view formato, bool chave = false);

    const std::string& nome() const { return *nome_; }
    int largura() const { return largura_; }
    int decimais() const { return decimais_; }
    char tipo() const { return tipo_; }
    bool chave() const { return chave_; }

    // From text, as a line is parsed: trimmed, checked against the type and width.
    // An empty numeric text raises ENumericoNaoPreenchido.
    void SetConteudo(std::string_view texto);
    const std::string& GetConteudo() const { return texto(); }
    // The field as it goes into a line: exactly width characters. Text, indicator
    // and date are left-aligned and blank-padded; numbers are right-aligned and
    // zero-padded, without marks, with the minus sign in front.
    std::string GetConteudoFormatado() const;
    // The same, appended to a line being made. Answers whether what was appended
    // is in the name normaliser's normal form (the padding always is).
    bool acrescentarFormatado(std::string& linha) const;

    void SetInteiro(long long n);
    long long GetInteiro() const;
    // Stores the grouped form with the field's decimals ("1.234,56").
    void SetDecimal(double x);
    // A numeric field answers the value its line carries: the digits with the
    // implied decimals applied.
    double GetDecimal() const;
    void SetBooleano(bool b);
    bool GetBooleano() const;
    // Three-valued answer: 0 stores "N", 1 stores "S", anything else a blank.
    void SetIndicador(int valor);
    TresValores GetIndicador() const;
    // "ddmmyyyy" for a date that passes the date check, eight blanks otherwise.
    void SetData(const Data& data);
    // The empty date when the content is not a date.
    Data GetData() const;

    // Whether the field counts towards its record having data: never for a key
    // field, never when blank, and for a number only when it is not zero.
    bool Preenchido() const;

private:
    // The content as text; an amount set as a number has it written only when asked
    // (a field, like its record, serves one thread at a time).
    const std::string& texto() const { return textoPendente_ ? escreverTexto() : conteudo_; }
    const std::string& escreverTexto() const;
    void definirTexto(std::string_view texto, bool ascii);

    const std::string* nome_;
    mutable std::string conteudo_;
    int largura_ = 0;
    int decimais_ = 0;
    char tipo_ = 'C';
    bool chave_ = false;
    // Whether the content is plain ASCII, its own file bytes: known when it is set,
    // so that making a line does not look at every field's characters again.
    bool ascii_ = true;
    // An amount of a numeric field set by SetDecimal, kept as the whole units of
    // its last decimal and its sign: a line takes its digits straight from them,
    // and its text (conteudo_) is written from them only when asked for.
    std::uint64_t unidades_ = 0;
    bool negativo_ = false;
    bool emUnidades_ = false;
    mutable bool textoPendente_ = false;
};

}  // namespace orva
