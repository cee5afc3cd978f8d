#pragma once
// The files the imports read, made here from the layouts the program reads them
// with: a line is a record of its layout with some fields set, and each file
// closes its lines the way its program does (the check of the capital-gains
// program, the control number of the declaration file's records, the header's
// control number over the file's name).
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/Cp1252.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/DocumentoAjusteTXT.hpp"
#include "files/TRegistroORVATXT.hpp"
#include "imports/LayoutsImportacao.hpp"
#include "imports/RepositorioImportacaoGanhoCapitalTXT.hpp"
#include "imports/TRegistroImportacaoTXT.hpp"

namespace orva::teste_imports {

// A field's value: text as it goes into the line, an amount, or a whole number.
using Valor = std::variant<std::string, double, long long>;
using Campos = std::initializer_list<std::pair<std::string_view, Valor>>;

inline void preencher(TRegistroTXT& registro, Campos campos) {
    for (const auto& [nome, valor] : campos) {
        TCampoTXT& campo = registro.Campo(nome);
        if (const auto* texto = std::get_if<std::string>(&valor))
            campo.SetConteudo(*texto);
        else if (const auto* numero = std::get_if<double>(&valor))
            campo.SetDecimal(*numero);
        else
            campo.SetInteiro(std::get<long long>(valor));
    }
}

// A line of a companion program's file.
inline std::string linhaImportacao(int familia, std::string tipo, Campos campos) {
    TRegistroImportacaoTXT registro(familia, std::move(tipo));
    preencher(registro, campos);
    return registro.Linha();
}

// A line of a declaration file of that family, NR_REG already set by its layout.
inline std::string linhaDeclaracao(int familia, std::string tipo, Campos campos) {
    TRegistroORVATXT registro(familia, std::move(tipo));
    preencher(registro, campos);
    return registro.Linha();
}

// Lines as the programs write them: code page 1252, CRLF.
inline std::string arquivoDeLinhas(const std::vector<std::string>& linhas) {
    std::string bytes;
    for (const std::string& linha : linhas) bytes += Cp1252::deUtf8(linha) + "\r\n";
    return bytes;
}

// --- Monthly tax and rural cash book ----------------------------------------------

inline std::string linhaCarneLeao(const std::string& codigo, const std::string& mes, const std::string& valor) {
    return linhaImportacao(LayoutsImportacao::kFamiliaCarneLeao, codigo,
                           {{"CL_ID", codigo}, {"CL_MES", mes}, {"CL_DESCR", std::string("ITEM")},
                            {"CL_VALOR", valor}, {"CL_HASH", std::string("ABCDE")}});
}

inline std::string linhaRural(const std::string& pais, const std::string& item, const std::string& mes,
                              const std::string& valor) {
    return linhaImportacao(LayoutsImportacao::kFamiliaAtividadeRural, "02",
                           {{"AR_REG", std::string("02")}, {"AR_COD_PAIS", pais}, {"AR_ID", item},
                            {"AR_MES", mes}, {"AR_DESCR", std::string("LANCAMENTO")}, {"AR_VALOR", valor},
                            {"AR_HASH", std::string("12345")}});
}

// --- Capital gains ------------------------------------------------------------------

// A line of the capital-gains file with its check in place of the last five
// characters of NR_CONTROLE.
inline std::string linhaGanhoCapital(const std::string& tipo, const std::string& cpf, Campos campos) {
    TRegistroImportacaoTXT registro(LayoutsImportacao::kFamiliaGanhoCapital, tipo);
    preencher(registro, campos);
    if (tipo != LayoutsImportacao::kTipoHeader) {
        registro.Campo("NR_REG").SetConteudo(tipo);
        registro.Campo("NR_CPF").SetConteudo(cpf);
    }
    const std::string linha = registro.Linha();
    return linha.substr(0, linha.size() - 5) + RepositorioImportacaoGanhoCapitalTXT::checagem(linha.substr(0, linha.size() - 5));
}

inline std::string headerGanhoCapital(const std::string& cpf, const std::string& sistema = "HLTQ2003") {
    return linhaGanhoCapital(std::string(LayoutsImportacao::kTipoHeader), cpf,
                             {{"SISTEMA", sistema}, {"ANO", std::string("2003")}, {"NR_CPF", cpf},
                              {"NM_NOME", std::string("FULANO DE TAL")}});
}

// --- Foreign-currency gains -----------------------------------------------------------

// A record "70" to "78" with the control number of the declaration file's records.
inline std::string linhaVariacaoCambial(const std::string& tipo, const std::string& cpf, Campos campos) {
    TRegistroImportacaoTXT registro(LayoutsImportacao::kFamiliaVariacaoCambial, tipo);
    preencher(registro, campos);
    registro.Campo("NR_REG").SetConteudo(tipo);
    registro.Campo("NR_CPF").SetConteudo(cpf);
    registro.Campo("NR_CONTROLE").SetConteudo(DocumentoAjusteTXT::controleRegistro(registro.Linha()));
    return registro.Linha();
}

inline std::string headerVariacaoCambial(const std::string& cpf, const std::string& sistema = "HLTM2003") {
    return linhaImportacao(LayoutsImportacao::kFamiliaVariacaoCambial, std::string(LayoutsImportacao::kTipoHeader),
                           {{"SISTEMA", sistema}, {"ANO", 2003LL}, {"NR_CPF", cpf},
                            {"NM_NOME", std::string("FULANO DE TAL")}});
}

// --- The previous exercise's declaration file --------------------------------------------

inline std::string linhaAnterior(const std::string& tipo, const std::string& cpf, Campos campos) {
    TRegistroORVATXT registro(CatalogoLayouts::kFamiliaAnterior, tipo);
    registro.Campo("NR_CPF").SetConteudo(cpf);
    preencher(registro, campos);
    return registro.Linha();
}

// The header of last year's file, with the control number of the file's name.
inline std::string headerAnterior(const std::string& cpf, const std::string& nomeArquivo, bool completa = true,
                                  const std::string& sistema = "ORVA") {
    TRegistroORVATXT header(CatalogoLayouts::kFamiliaAnterior, std::string(CatalogoLayouts::kTipoHeader));
    preencher(header, {{"SISTEMA", sistema}, {"EXERCICIO", 2003LL}, {"ANO", 2002LL}, {"NR_CPF", cpf},
                       {"NM_NOME", std::string("FULANO DE TAL")}, {"IN_COMPLETA", std::string(completa ? "S" : "N")}});
    header.Campo("NR_CONTROLE").SetConteudo(
        DocumentoAjusteTXT::controleHeader(DocumentoAjusteTXT::nomeCurto(nomeArquivo), header.Linha()));
    return header.Linha();
}

}  // namespace orva::teste_imports
