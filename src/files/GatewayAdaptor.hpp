#pragma once
// The payment gateway: after a delivery with tax to pay, the tax authority's
// service for paying or scheduling the quotas on line, reached in the user's web
// browser through a small redirect page ("url.htm") written in the program's
// folder. Also what the receipt beside a transmitted file says about it.
#include <functional>
#include <string>

#include "model/IdDeclaracao.hpp"

namespace orva {

class IFachadaORVA;
class RepositorioDeclaracaoCentralTXT;

class GatewayAdaptor {
public:
    static constexpr char kPaginaRedirecao[] = "url.htm";
    // Results of opening a page, as the desktop's shell gives them: 32 or more
    // is success; kSemPrograma when no program opens web pages.
    static constexpr int kSucessoMinimo = 32;
    static constexpr int kAberta = 33;
    static constexpr int kSemPrograma = 31;
    static constexpr int kFalhaAbertura = 0;
    static constexpr double kImpostoMinimo = 10.00;

    // Opens a page file in the browser and answers the result code. The program
    // installs the desktop's; the default starts xdg-open on the file.
    using Navegador = std::function<int(const std::string& arquivo)>;
    static Navegador instalarNavegador(Navegador navegador);

    // The "RC" record's gateway flag of a receipt file.
    static int flagGateway(IFachadaORVA& fachada, const std::string& arquivoRecibo);
    static int flagGateway(RepositorioDeclaracaoCentralTXT& recibo);
    // Writes the redirect page to the address and opens it; answers the result code.
    static int abrirPaginaWeb(const std::string& endereco);
    // The text of the redirect page to the address.
    static std::string paginaRedirecao(const std::string& endereco);
    // The address of the payment service for a transmitted declaration file: the
    // file and its receipt are checked first.
    static std::string enderecoAgendamento(IFachadaORVA& fachada, const std::string& arquivo, const IdDeclaracao& id);
    // Opens that address; a page that cannot be opened: EInternetInvalido.
    static void agendarPagamento(IFachadaORVA& fachada, const std::string& arquivo, const IdDeclaracao& id);
    // The authority's home page; a page that cannot be opened: EInternetInvalido.
    static void abrirPaginaNrx();
    // The file's hash, read from its header once its receipt is known to be there.
    static std::string hashAposTransmissao(IFachadaORVA& fachada, const std::string& arquivo);

    // What is offered after a delivery.
    enum class Oferta { Nenhuma, Agendamento, PaginaNrx };
    // Tax of 10.00 or more and the gateway's channel on: scheduling for an
    // original return whose receipt's flag is 1, the authority's page otherwise.
    static Oferta oferta(double impostoAPagar, bool canalLigado, int flagRecibo, bool retificadora);
    // The same for a transmitted file, from its "DR" record, its receipt and the
    // transmission program's channel.
    static Oferta ofertaDoArquivo(IFachadaORVA& fachada, const std::string& arquivo);

    static std::string arquivoRecibo(const std::string& arquivo);
};

}  // namespace orva
