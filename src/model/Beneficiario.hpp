#pragma once
// Whose income a list holds: the holder's ("pelo Titular") or the dependents'
// ("pelos Dependentes"). The holder's list always comes first.
namespace orva {

enum class Beneficiario { Titular = 0, Dependentes = 1 };

}  // namespace orva
