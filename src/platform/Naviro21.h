/* The library of the tax authority's transmission program (Volpexa): the one
 * function the program calls to hand it a written declaration file. The file's
 * name is "libNAVIRO21.so" in the folder that the program's settings file
 * names; the program makes that folder the current directory while it calls.
 *
 *   janela    the calling window (opaque; may be null)
 *   arquivo   the declaration file's full path, zero-terminated, in a buffer of
 *             NAVIRO21_TAMANHO_ARQUIVO bytes
 *   modo      the program's mode (0 from the main window)
 *   mensagem  a buffer of NAVIRO21_TAMANHO_MENSAGEM bytes for the text to show
 *   reservado a buffer of NAVIRO21_TAMANHO_RESERVADO bytes, not used
 *
 * Answers 0 when the declaration was received (the receipt file ".REC" then
 * lies beside the file) and the reason for anything else in the message. */
#ifndef ORVA_NAVIRO21_H
#define ORVA_NAVIRO21_H

#define NAVIRO21_BIBLIOTECA "libNAVIRO21.so"
#define NAVIRO21_FUNCAO "EnviarDeclaracaoEx"
#define NAVIRO21_TAMANHO_ARQUIVO 260
#define NAVIRO21_TAMANHO_MENSAGEM 1024
#define NAVIRO21_TAMANHO_RESERVADO 128

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*EnviarDeclaracaoExFn)(void* janela, char* arquivo, int modo, char* mensagem, char* reservado);

#ifdef __cplusplus
}
#endif

#endif
