/*
 * Checks how BlocoNome::de splits a name and a telephone into a first line, a rest and a
 * telephone. Each table case isolates one rule and is compared on all three fields.
 */
#include "guiabar/BlocoNome.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orva {
namespace {

TEST(GuiaBlocoNome, QuebraDoNomeETelefone) {
    const std::string quarenta(40, 'A');
    // 41 characters with a blank at position 30.
    const std::string comEspaco30 = std::string(29, 'A') + " " + std::string(11, 'B');
    // Forty-five characters with no blank, so only the 40-character cut can split it, and the 5
    // left over go to the rest.
    const std::string semEspaco = std::string(45, 'C');
    // argumento1 is the name and argumento2 the telephone, as the case names read them; linha1,
    // resto and telefone are what de must return.
    struct Caso {
        const char* nome;
        std::string argumento1;
        std::string argumento2;
        std::string linha1;
        std::string resto;
        std::string telefone;
    };
    const Caso casos[] = {
        {"name of 40 characters on one line", quarenta, "61  3333", quarenta, "", "61  3333"},
        {"break right after the blank at 30", comEspaco30, "61  3333", std::string(29, 'A') + " ",
         std::string(11, 'B'), "61  3333"},
        {"no blank between 11 and 40: 40 characters", semEspaco, "", std::string(40, 'C'),
         std::string(5, 'C'), ""},
        {"blank only before position 11 does not count", "AB " + std::string(40, 'D'), "",
         "AB " + std::string(37, 'D'), std::string(3, 'D'), ""},
        {"telephone cut to 35", "FULANO", std::string(50, '9'), "FULANO", "", std::string(35, '9')},
        // Rest of 25 and telephone of 20 make 45: cut at the last blank that keeps them under 39.
        {"rest cut at a blank", std::string(39, 'E') + " " + "PRIMEIRO SEGUNDO TERCEIRO",
         std::string(20, '1'), std::string(39, 'E') + " ", "PRIMEIRO SEGUNDO", std::string(20, '1')},
        // No blank that fits: 39 minus the telephone's 30 characters.
        {"rest cut to 39 minus the telephone", std::string(39, 'F') + " " + "INDIVISIVELMENTELONGO",
         std::string(30, '2'), std::string(39, 'F') + " ", "INDIVISIV", std::string(30, '2')},
    };
    // Each expectation streams the case's nome, so a failure names the rule that broke rather than
    // only the differing strings.
    for (const Caso& c : casos) {
        const BlocoNome bloco = BlocoNome::de(c.argumento1, c.argumento2);
        EXPECT_EQ(bloco.linha1, c.linha1) << c.nome;
        EXPECT_EQ(bloco.resto, c.resto) << c.nome;
        EXPECT_EQ(bloco.telefone, c.telefone) << c.nome;
    }
}

}  // namespace
}  // namespace orva
