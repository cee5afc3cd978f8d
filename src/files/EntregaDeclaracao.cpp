/*
 * Carries out a delivery and what follows it. VolpexAdaptor runs the transmission program, and
 * only when it returns 0 does the rest happen. The hash from GatewayAdaptor then becomes the
 * receipt of the stored return with the file's CPF, the file is checked and marked transmitted,
 * and the file and its receipt file are copied into TRANSMITIDAS. numeroRecibo and mensagemRecibo
 * turn the kept hash into the grouped number and the text shown afterwards.
 */
#include "files/EntregaDeclaracao.hpp"

#include "core/ClasseNumeroRecibo.hpp"
#include "core/Excecoes.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/GatewayAdaptor.hpp"
#include "files/MensagensTransmissao.hpp"
#include "files/RepositorioDeclaracaoCentralTXT.hpp"
#include "files/VolpexAdaptor.hpp"
#include "model/Declaracao.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"

namespace orva {

ResultadoEntrega EntregaDeclaracao::transmitir(IFachadaORVA& fachada, const std::string& arquivo, int modo,
                                               void* janela) {
    ResultadoEntrega entrega;
    entrega.resultado = VolpexAdaptor::transmitir(arquivo, entrega.mensagem, modo, janela);
    // A nonzero result returns at once with the program's message: no receipt is kept and nothing
    // is copied.
    if (entrega.resultado != 0) return entrega;

    entrega.hash = GatewayAdaptor::hashAposTransmissao(fachada, arquivo);
    RepositorioDeclaracaoCentralTXT declaracao(fachada, arquivo);
    const IdDeclaracao lida = declaracao.identidade();
    // The store is searched by the CPF read from the file. A return it does not hold leaves
    // entrega.id empty, while the file is still marked and copied.
    if (const auto guardada = fachada.declaracoes().localizarIdDeclaracao(lida.cpf())) {
        Declaracao& aberta = fachada.declaracoes().recuperarDeclaracao(*guardada);
        aberta.id().setRecibo(entrega.hash);
        fachada.declaracoes().salvarDeclaracao(aberta.id());
        entrega.id = aberta.id();
    }
    try {
        // conferirArquivo runs first, so a file that fails its checks is never marked.
        declaracao.conferirArquivo();
        declaracao.marcarTransmitida(entrega.hash);
    } catch (const Exception&) {
        // The delivery happened: a file that cannot be marked keeps its state, and
        // the receipt the transmission program left stands.
    }
    // Runs after the try block, so both copies are made even when checking or marking failed.
    declaracao.gravarEmTransmitidas();
    RepositorioDeclaracaoCentralTXT(fachada, GatewayAdaptor::arquivoRecibo(arquivo), CatalogoLayouts::kFamiliaRecibo)
        .gravarEmTransmitidas();
    return entrega;
}

std::string EntregaDeclaracao::numeroRecibo(const std::string& hash) {
    const std::string completo = ClasseNumeroRecibo::completar(hash);
    std::string agrupado;
    for (std::size_t i = 0; i < completo.size(); i += 2) {
        // Every pair but the first is preceded by a separator: '-' before the last pair, '.'
        // before the others. "123456789012" gives "12.34.56.78.90-12".
        if (i > 0) agrupado += (i + 2 >= completo.size()) ? '-' : '.';
        agrupado += completo.substr(i, 2);
    }
    return agrupado;
}

std::string EntregaDeclaracao::mensagemRecibo(const ResultadoEntrega& entrega) {
    return entrega.mensagem + MensagensTransmissao::kImprimaRecibo + MensagensTransmissao::kReciboPeloMenu +
           MensagensTransmissao::kNumeroRecibo + numeroRecibo(entrega.hash);
}

}  // namespace orva
