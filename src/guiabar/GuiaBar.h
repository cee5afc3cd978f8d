/* The exports of the payment-slip library (libguiabarx.so). Every argument is a
   zero-terminated text in code page 1252, owned by the caller for the call; a null
   pointer counts as an empty text. The answer is 1 when the page was printed, else 0. */
#pragma once

#if defined(__GNUC__)
#define GUIABAR_EXPORTA __attribute__((visibility("default")))
#else
#define GUIABAR_EXPORTA
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Common DARF: name, telephone, period, CPF or CNPJ, revenue code, reference number,
   due date, principal, fine, interest, total, free line, free text, validity date,
   footer line, tax domicile, slip kind ("1" or "2"). */
GUIABAR_EXPORTA int DarfPreto(const char* nome, const char* telefone, const char* periodo,
                              const char* cpfCnpj, const char* codigoReceita, const char* referencia,
                              const char* vencimento, const char* principal, const char* multa,
                              const char* juros, const char* total, const char* linhaLivre,
                              const char* textoLivre, const char* validade, const char* rodape,
                              const char* domicilio, const char* tipo);

/* DARF-SIMPLES: company name, telephone, period, CNPJ, revenue code, accumulated gross
   revenue, percentage, principal, fine, interest, total, free line, free text, due date,
   footer line, tax domicile. */
GUIABAR_EXPORTA int DarfVerde(const char* nome, const char* telefone, const char* periodo, const char* cnpj,
                              const char* codigoReceita, const char* receitaBruta, const char* percentual,
                              const char* principal, const char* multa, const char* juros, const char* total,
                              const char* linhaLivre, const char* textoLivre, const char* vencimento,
                              const char* rodape, const char* domicilio);

typedef int (*FuncaoDarfPreto)(const char*, const char*, const char*, const char*, const char*, const char*,
                               const char*, const char*, const char*, const char*, const char*, const char*,
                               const char*, const char*, const char*, const char*, const char*);

#ifdef __cplusplus
}
#endif
