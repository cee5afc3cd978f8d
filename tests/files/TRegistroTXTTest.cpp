/*
 * Tests TRegistroORVATXT, a record built from a family number and a record type: finding fields by
 * name, the common fields and length its layout gives, and the fixed-width line it writes and
 * reads back. They also cover rewriting one field inside a line, refusing malformed lines, and
 * deciding whether a record holds data. Every test builds its own records, so no state passes
 * between tests. mensagemDe turns a thrown exception into its message and yields an empty string
 * when the action throws nothing.
 */
#include "files/TRegistroORVATXT.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/Cp1252.hpp"
#include "MensagemDe.hpp"
#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"

namespace orva {
namespace {

using teste::mensagemDe;

// Builds n copies of c, used to spell out the expected runs of blanks and zeros in fixed-width
// lines.
std::string repetir(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// Lookup ignores letter case but matches the whole name, trailing blanks included. So "nm_nome" is
// found in the OR record while the DR record answers only to "nm_nome ", and "IN_PLATAFORMAKVT"
// needs its trailing blank in OR.
TEST(TRegistroTXTCampo, NomeSemDistinguirCaixaMasInteiro) {
    struct Caso {
        int familia;
        const char* tipo;
        const char* nome;
        bool encontrado;
    };
    const Caso casos[] = {
        {1, "OR", "nm_nome", true},
        {1, "OR", "NM_NOME ", false},
        {1, "DR", "NM_NOME", false},
        {1, "DR", "nm_nome ", true},
        {1, "DR", "NR_AGENCIA", false},
        {1, "OR", "IN_PLATAFORMAKVT", false},
        {1, "OR", "in_plataformakvt ", true},
        {1, "53", "QT_NASCIM ", true},
        {1, "23", "C60", true},
        {1, "16", "NR_CPF", true},
        {9, "", "NR_REG", false},
    };
    for (const Caso& c : casos) {
        TRegistroORVATXT registro(c.familia, c.tipo);
        // An empty message means the lookup threw nothing, that is, the field exists.
        const std::string mensagem = mensagemDe([&] { registro.Campo(c.nome); });
        if (c.encontrado) {
            EXPECT_EQ(mensagem, "") << c.tipo << " [" << c.nome << "]";
        } else {
            // The miss message echoes the name exactly as asked, blanks included, followed by the
            // record type the record was built with.
            EXPECT_EQ(mensagem, std::string("Campo não encontrado: ") + c.nome + " no Registro tipo " + c.tipo + ".")
                << c.tipo << " [" << c.nome << "]";
        }
    }
}

TEST(TRegistroTXTLayout, CamposComunsETipoDoRegistro) {
    TRegistroORVATXT identificacao(1, "16");
    EXPECT_EQ(identificacao.Tipo(), "16");
    // NR_REG is filled from the type at construction and is a key field of the layout.
    EXPECT_EQ(identificacao.Campo("NR_REG").GetConteudo(), "16");
    EXPECT_TRUE(identificacao.Campo("NR_REG").chave());
    EXPECT_EQ(identificacao.Linha().substr(0, 2), "16");
    EXPECT_FALSE(identificacao.somenteComDados());
    // The third constructor argument sets somenteComDados; it is false when omitted, as the line
    // above shows.
    EXPECT_TRUE(TRegistroORVATXT(1, "26", true).somenteComDados());

    // A receipt's record type comes only from the line read.
    EXPECT_EQ(TRegistroORVATXT(6, "HC").Campo("NR_REG").GetConteudo(), "");
    // The companion program's records carry their common fields as ordinary fields.
    EXPECT_FALSE(TRegistroORVATXT(1, "70").Campo("NR_CPF").chave());
    EXPECT_EQ(TRegistroORVATXT(1, "70").Campo("NR_REG").GetConteudo(), "70");
}

// A type the family's layout does not list still gets the three common fields, 23 columns in all.
// For family 6 NR_REG starts blank, as for the receipt record in the previous test.
TEST(TRegistroTXTLayout, TipoNaoListadoTemSoOsCamposComuns) {
    struct Caso {
        int familia;
        const char* tipo;
        const char* nrReg;
    };
    const Caso casos[] = {{1, "99", "99"}, {1, "HC", "HC"}, {5, "17", "17"}, {6, "16", ""}, {6, "OR", ""}, {3, "99", "99"}};
    for (const Caso& c : casos) {
        TRegistroORVATXT registro(c.familia, c.tipo);
        // 23 is the combined width of NR_REG, NR_CPF and NR_CONTROLE; no other column exists for
        // these types.
        ASSERT_EQ(registro.Tamanho(), 23) << c.familia << " " << c.tipo;
        ASSERT_EQ(registro.campos().size(), 3u);
        EXPECT_EQ(registro.campos()[0].campo().nome(), "NR_REG");
        EXPECT_EQ(registro.campos()[1].campo().nome(), "NR_CPF");
        EXPECT_EQ(registro.campos()[2].campo().nome(), "NR_CONTROLE");
        EXPECT_EQ(registro.Campo("NR_REG").GetConteudo(), c.nrReg) << c.familia << " " << c.tipo;
    }
    EXPECT_EQ(TRegistroORVATXT(3, "16").Tamanho(), 419) << "an unknown family reads as the declaration file";
}

TEST(TRegistroTXTLayout, TrailerComContadoresZerados) {
    const TRegistroORVATXT trailer(1, "T9");
    // Expected width: 2 for the type, 11 blanks, 6 zeros, 45 counters of 5 zeros and 10 closing
    // zeros, 254 columns in all.
    const std::string esperado = "T9" + repetir(' ', 11) + repetir('0', 6) + repetir('0', 5 * 45) + repetir('0', 10);
    EXPECT_EQ(trailer.Linha(), esperado);
    // A zero-filled numeric counter reads back as "0", not as its five zeros.
    EXPECT_EQ(trailer.Campo("QT_R78").GetConteudo(), "0");
}

TEST(TRegistroTXTLinha, IdaEVoltaComAcentosEValores) {
    TRegistroORVATXT dependente(1, "25");
    dependente.Campo("NR_CPF").SetConteudo("12345678909");
    dependente.Campo("NR_CHAVE").SetInteiro(3);
    dependente.Campo("CD_DEPEND").SetConteudo("21");
    dependente.Campo("NM_DEPEND").SetConteudo("Conceição Müller");
    dependente.Campo("DT_NASCIM").SetData(Data(2, 10, 1995));
    const std::string linha = dependente.Linha();
    // Widths count CP1252 characters, not UTF-8 bytes. The three accented letters take two bytes
    // each in the UTF-8 line, yet the converted line is exactly the 109-column record.
    EXPECT_EQ(Cp1252::deUtf8(linha).size(), 109u);
    // Worked prefix: type "25", CPF "12345678909" (11), NR_CHAVE 3 zero-padded to "00003", then
    // CD_DEPEND "21". That makes 2 + 11 + 5 + 2 = 20 columns.
    EXPECT_EQ(linha.substr(0, 20), "25123456789090000321");

    TRegistroORVATXT lido(1, "25");
    // Reading the written line back must restore text with accents, the integer and the date, and
    // must produce the identical line.
    lido.LeLinha(linha);
    EXPECT_EQ(lido.Linha(), linha);
    EXPECT_EQ(lido.Campo("NM_DEPEND").GetConteudo(), "Conceição Müller");
    EXPECT_EQ(lido.Campo("NR_CHAVE").GetInteiro(), 3);
    EXPECT_EQ(lido.Campo("DT_NASCIM").GetData(), Data(2, 10, 1995));
}

// A field rewritten in a line the record made gives the line the record makes
// again, whether the columns are bytes (plain ASCII) or not (accents in the line
// or in the new content).
TEST(TRegistroTXTLinha, CampoAtualizadoNaLinhaIgualALinhaFeitaDeNovo) {
    struct Caso {
        const char* nome;
        const char* dependente;
        const char* campo;
        const char* conteudo;
    };
    const Caso casos[] = {
        {"ASCII, campo numérico", "JOSE", "NR_CONTROLE", "1234567890"},
        {"ASCII, campo de texto no meio", "JOSE", "CD_DEPEND", "31"},
        {"acento na linha", "Conceição", "NR_CONTROLE", "0987654321"},
        {"acento no novo conteúdo", "JOSE", "NM_DEPEND", "Müller"},
    };
    for (const Caso& c : casos) {
        TRegistroORVATXT registro(1, "25");
        registro.Campo("NM_DEPEND").SetConteudo(c.dependente);
        std::string linha = registro.Linha();
        // AtualizaNaLinha must change both the field's columns in the given line and the record's
        // own field, so the two stay in step.
        registro.AtualizaNaLinha(linha, c.campo, c.conteudo);
        EXPECT_EQ(linha, registro.Linha()) << c.nome;
        EXPECT_EQ(registro.Campo(c.campo).GetConteudo(), c.conteudo) << c.nome;
    }
}

TEST(TRegistroTXTLinha, LinhaRecusada) {
    const TRegistroORVATXT modelo(1, "22");
    const std::string boa = modelo.Linha();  // "22", blanks, blank indicator, zeros
    // From the cases below, the layout is: type at 0–1, CPF at 2–12, E_DEPENDENTE at 13, NR_MES at
    // 14–15 and the 13-column VR_RENDTO at 16–28.
    ASSERT_EQ(boa.size(), 130u);
    struct Caso {
        const char* nome;
        std::string linha;
        const char* mensagem;
    };
    // The length is checked before any field, so a line that is short, long or empty fails with
    // both lengths and nothing else.
    const Caso casos[] = {
        {"um caractere a menos", boa.substr(1), "Tamanho da linha (129) diferente do tamanho do registro 22 (130)."},
        {"um caractere a mais", boa + " ", "Tamanho da linha (131) diferente do tamanho do registro 22 (130)."},
        {"vazia", "", "Tamanho da linha (0) diferente do tamanho do registro 22 (130)."},
        {"mês em branco", boa.substr(0, 14) + "  " + boa.substr(16), "Campo NR_MES (numérico) em branco."},
        {"indicador X", boa.substr(0, 13) + "X" + boa.substr(14), "Erro na atribuição de \"X\" ao campo E_DEPENDENTE"},
        {"letra num valor", boa.substr(0, 20) + "A" + boa.substr(21),
         "Erro na atribuicao de \"0000A00000000\" ao campo VR_RENDTO"},
    };
    for (const Caso& c : casos) {
        TRegistroORVATXT registro(1, "22");
        EXPECT_EQ(mensagemDe([&] { registro.LeLinha(c.linha); }), c.mensagem) << c.nome;
    }
    // A blank indicator is accepted, kept as " " and reported as kNaoRespondido rather than
    // refused like "X".
    TRegistroORVATXT comIndicadorEmBranco(1, "22");
    comIndicadorEmBranco.LeLinha(boa);
    EXPECT_EQ(comIndicadorEmBranco.Campo("E_DEPENDENTE").GetConteudo(), " ");
    EXPECT_EQ(comIndicadorEmBranco.Campo("E_DEPENDENTE").GetIndicador(), kNaoRespondido);
}

// Type 25 has a 93-column layout in family 5 and a 109-column one in family 1. A line is measured
// against the family the record was built with, not against the type alone.
TEST(TRegistroTXTLinha, MesmoTipoEmFamiliasDiferentes) {
    const std::string linhaAnterior = TRegistroORVATXT(5, "25").Linha();
    ASSERT_EQ(linhaAnterior.size(), 93u);
    TRegistroORVATXT daFamilia5(5, "25");
    EXPECT_NO_THROW(daFamilia5.LeLinha(linhaAnterior));
    TRegistroORVATXT daFamilia1(1, "25");
    EXPECT_EQ(mensagemDe([&] { daFamilia1.LeLinha(linhaAnterior); }),
              "Tamanho da linha (93) diferente do tamanho do registro 25 (109).");
}

// TemDados ignores key fields and zero amounts. Only a non-zero amount or non-blank text makes a
// record count as having data.
TEST(TRegistroTXTDados, SoCamposNaoChaveContam) {
    TRegistroORVATXT mes(1, "22", true);
    mes.Campo("NR_CPF").SetConteudo("12345678909");
    mes.Campo("NR_MES").SetInteiro(5);
    mes.Campo("NR_CONTROLE").SetInteiro(1234567890);
    EXPECT_FALSE(mes.TemDados()) << "only key fields hold values";
    mes.Campo("VR_RENDTO").SetDecimal(0.0);
    EXPECT_FALSE(mes.TemDados()) << "a zero amount is no data";
    mes.Campo("VR_RENDTO").SetDecimal(10.0);
    EXPECT_TRUE(mes.TemDados());

    // NM_BENEF is text, so any non-blank content counts even with no amount set.
    TRegistroORVATXT pagamento(1, "26", true);
    pagamento.Campo("NM_BENEF").SetConteudo("CLINICA");
    EXPECT_TRUE(pagamento.TemDados()) << "a text counts";
}

}  // namespace
}  // namespace orva
