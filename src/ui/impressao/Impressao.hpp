#pragma once
// The printouts the window's commands ask for: the return, its receipt, the
// payment slip and the payment slip with a bar code.

namespace orva {

enum class Impressao { Declaracao, Recibo, Darf, DarfCodigoBarras };

}  // namespace orva
