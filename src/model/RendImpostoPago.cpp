#include "model/RendImpostoPago.hpp"

#include <array>

#include "core/TClasseStr.hpp"
#include "model/ColetorPendencias.hpp"

namespace orva {

namespace {

const char* const kFichaTitular = "Demais Rendimentos e Imposto Pago do Titular";
const char* const kFichaDependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";
const char* const kTotalPF = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";

struct ValorVerificado {
    double (RendImpostoPago::*valor)() const;
    const char* campo;
    const char* ficha;
};

// In the order the issues are listed. The holder's exclusive income and 13th
// salary name the captions of their own fields on the holder's screen. The
// dependents' other amounts are not checked.
const std::array<ValorVerificado, 6> kValoresVerificados = {{
    {&RendImpostoPago::rendTribPF, kTotalPF, kFichaTitular},
    {&RendImpostoPago::impComplementar, kTotalPF, kFichaTitular},
    {&RendImpostoPago::rendIsentosNaoTributaveis, kTotalPF, kFichaTitular},
    {&RendImpostoPago::rendTribExclusiva, "05. Rendimentos Sujeitos à Tributação Exclusiva/", kFichaTitular},
    {&RendImpostoPago::decimoTerceiroDependentes, "13o. salário recebido por dependentes", kFichaDependentes},
    {&RendImpostoPago::decimoTerceiroTitular, "04. 13º Salário Recebido pelo Titular(Rendimento", kFichaTitular},
}};

}  // namespace

void RendImpostoPago::verificarPendencias(ListaPendencias& lista) const {
    for (const auto& v : kValoresVerificados)
        ColetorPendencias(lista, v.ficha).verificarValor(v.campo, TClasseStr::arredondar((this->*v.valor)()));
}

}  // namespace orva
