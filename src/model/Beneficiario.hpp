#pragma once
// Whose income a list holds: the holder's ("pelo Titular") or the dependents'
// ("pelos Dependentes"). The holder's list always comes first.
namespace orva {

enum class Beneficiario { Titular = 0, Dependentes = 1 };

// The two by name, for the sums over both lists (taken in with using-declarations).
namespace beneficiario {
inline constexpr Beneficiario kTitular = Beneficiario::Titular;
inline constexpr Beneficiario kDependentes = Beneficiario::Dependentes;
}  // namespace beneficiario

}  // namespace orva
