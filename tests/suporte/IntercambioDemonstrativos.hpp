#pragma once
// Exchange files as another installation of the program would write them,
// whose returns carry the supplementary demonstratives: one whose figures
// reach the return, one whose rural fichas and variable income are wrong.
#include <string>

namespace orva::teste {

inline constexpr const char* kNamespaceDeclaracao = " xmlns=\"http://www.nrx.gov.br/declaracao\"";

inline std::string identidadeIntercambio(const std::string& cpf, bool completa) {
    return R"(<DadosDeclaracao DeclaracaoConjunta="N" MudancaEndereco="N" NumeroQuotas="1" NumeroReciboDeclaracaoAnterior=""><InformacoesBancarias/></DadosDeclaracao>
<IdDeclaracao IDDeclaracao=")" +
           cpf + R"(" CPF=")" + cpf + R"(" Nome="FULANO DE TAL" Gerada="false" Retificadora="N" Completa=")" +
           (completa ? "true" : "false") + R"(" Recibo=""/>
)";
}

// In Brazil, receipts of 100000.00 against expenses of 60000.00 give a result of
// 40000.00, taxed by the arbitration (20% of the receipts, 20000.00) and whose
// other 20000.00 are not taxable; abroad a result of US$ 1000.00 gives 2888.40,
// all taxable. The variable income has January's common gains of 10000.00, its
// tax paid of 1500.00 and withholding of 100.00: 8400.00 of net gains. The
// income from a company is 30000.00 with 1000.00 withheld and a 13th salary of
// 2500.00. The capital-gains and foreign-currency documents carry an item of
// every kind, with their inner lists; only their transports reach the return.
inline std::string arquivoIntercambio(const std::string& cpf, bool completa) {
    const std::string ns = kNamespaceDeclaracao;
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<REPOSITORIOS>
<Declaracao)" + ns + ">\n" +
           identidadeIntercambio(cpf, completa) +
           R"(<RendsPJ><Titular><RendPJ CGCCPF="11222333000181" NomeFontePagadora="EMPRESA LTDA" RedimentoPJ="30000" ImpostoRetidoFonte="1000" DecimoTerceiro="2500" PrevidenciaOficial="0" EhDependente="false" CpfBeneficiario=""/></Titular><Dependente/></RendsPJ>
<RendaVariaveis><RendaVariavel Mes="1" IRFonteDayTradeMes="100" IRFonteDayTradeAnteriorJaneiro="0" ImpostoPago="1500" ResultNegAteMesAnteriorOpComuns="0" ResultNegAteMesAnteriorOpDayTrade="0"><GCComuns MercVistaAcoes="10000"/><GCDayTrade/></RendaVariavel></RendaVariaveis>
<ATIVIDADERURAL_BRASIL><RDsAR><RDAR Mes="1" ReceitaBrutaMensal="100000" DespesaCusteioInvestimento="60000"/></RDsAR><ResultadoAR Pais="Brasil"/></ATIVIDADERURAL_BRASIL>
<ATIVIDADERURAL_EXTERIOR><RDsAR><RDAR CodigoPais="249" ReceitaBrutaTotal="5000" DespesaCusteioInvestimento="4000" ResultadoDolar="1000"/></RDsAR></ATIVIDADERURAL_EXTERIOR>
</Declaracao>
<GanhosCapital)" + ns + R"(>
<BensImoveis><Bem EnderecoUF="DF" IndUnicoImovel="true" DescricaoBem="Casa" NumeroItem="1" Isento="5000"><ColecaoReducao><Reducao Ano="1985" PercentualReducao="60" Reducao="600"/></ColecaoReducao></Bem></BensImoveis>
<BensMoveis><Bem NumeroItem="1" DescricaoBem="Automóvel" DataAlienacao="05/03/2003" Alienacao="40000" Custo="37000" GanhoCapital="3000" ImpostoDevido="450" ImpostoPago="450" Exclusivo="3000" IndAlienacaoPrazo="true"><ColecaoCPGC><CPGC MesRecebimento="3" Recebido="40000" GanhoCapital="3000" ImpostoDevido="450" ImpostoPago="450"/></ColecaoCPGC></Bem></BensMoveis>
<BensParticipacao><PS NumeroItem="1" CNPJSociedade="11222333000181" NomeSociedade="EMPRESA LTDA" SiglaUF="SP" IndFichaCusto="true" Alienacao="400" Custo="400" IndBemIsentoPeqValor="true"><ColecaoPACGC><PAC NumeroItem="1" CodigoEspecie="1" DataAquisicao="02/02/1999" QuantidadeEntrada="100" CustoEntrada="400"/></ColecaoPACGC><ColecaoCAGC><CAPS CodigoEspecie="1" DescricaoEspecie="ON" QuantidadeAlienada="100" ValorPonderado="4" ValorCusto="400"/></ColecaoCAGC></PS></BensParticipacao>
<TransportesGCap TotalExclusivo="3000" TotalPequenoValor="400" TotalUnicoImovel="5000" TotalReducao="600" TotalImpostoPago="450"/>
</GanhosCapital>
<VariacaoCambial)" + ns + R"(>
<REAIS><Variacao NumeroItem="1" Aquisicao="2000" Alienacao="2700" GanhoCapital1="700" IndFichaAjuste="true"><IdentificacaoVC NomeAdquirente="BELTRANO" NumeroAdquirente="11144477735" DescricaoBem="Apartamento em Lisboa" DataAquisicao="10/01/2001" DataAlienacao="15/06/2003" IndicadorPrestacao="true"/><ColecaoPrazoVCReal><PRAZOVC DataRecebimentoParcela="15/06/2003" NumeroOrdem="1" RecebidoParcela="1350" CustoParcela="1000"/></ColecaoPrazoVCReal></Variacao></REAIS>
<ESTRANGEIRAS><Variacao NumeroItem="1" Aquisicao="300" Alienacao="500" CotacaoVista="3"/></ESTRANGEIRAS>
<MISTAS><Variacao NumeroItem="1"><ApuracaoReal Aquisicao="1000" GanhoCapital1="300"/><ApuracaoEstrangeira Aquisicao="500" CotacaoVista="2,8884"/><ColecaoICM><ICMVC Data="30/06/2003" Imposto1="45" Imposto2="30" ImpostoConsolidado="75"/></ColecaoICM></Variacao></MISTAS>
<ESPECIES><Variacao NumeroItem="1" NomePais="ESTADOS UNIDOS" NomeMoeda="DOLAR" GanhoCapital="900" Imposto="135"><ColecaoCAE><CustoAlienacao NumeroItem="1" NomeAdquirente="CASA DE CAMBIO" Adquirente="11222333000181" DataAlienacao="20/08/2003" Alienacao="3400" QuantidadeAlienada="1000" Custo="2,5" CustoTotal="2500" GanhoCapital="900"/></ColecaoCAE></Variacao></ESPECIES>
<TransportesVC IsentoBens="700" ImpostoBens="120" ExclusivoBens="800" ImpostoEspecie="135" ExclusivoEspecie="900"/>
</VariacaoCambial>
</REPOSITORIOS>
)";
}

// A return with an issue in every rural ficha of both places and in April's
// variable income. Brazil has receipts but no property; the property abroad
// has no activity code; a month of Brazil and the results of both places carry
// negative amounts, a country abroad is not in the table; the herd sells more
// heads than it had; the rural assets carry a code or a country that does not
// exist; a debt of Brazil has no description.
inline std::string arquivoPendenciasRurais(const std::string& cpf, bool completa) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<REPOSITORIOS>
<Declaracao)" + std::string(kNamespaceDeclaracao) +
           ">\n" + identidadeIntercambio(cpf, completa) +
           R"(<RendaVariaveis><RendaVariavel Mes="4" ImpostoPago="123456789012"><GCComuns/><GCDayTrade MercFuturoIndices="-123456789012"/></RendaVariavel></RendaVariaveis>
<ATIVIDADERURAL_BRASIL>
<RebanhosAR><RebanhoAR Pais="Brasil" Codigo="1" EstoqueInicial="10" Vendas="11"/></RebanhosAR>
<BensAR><BemAR Pais="Brasil" Codigo="77" Discriminacao="SILO" ValorAnoAtual="10"/></BensAR>
<DividasAR><DividaAR Pais="Brasil" Discriminacao="" ContraidaAnoAnterior="100"/></DividasAR>
<RDsAR><RDAR Mes="1" ReceitaBrutaMensal="100000" DespesaCusteioInvestimento="60000"/><RDAR Mes="2" ReceitaBrutaMensal="0" DespesaCusteioInvestimento="-10"/></RDsAR>
<ResultadoAR Pais="Brasil" PrejuizoExercicioAnterior="-5"/>
</ATIVIDADERURAL_BRASIL>
<ATIVIDADERURAL_EXTERIOR>
<IdsAR><IdAR Pais="Exterior" Codigo="" NomeImovel="FAZENDA" LocalizacaoImovel="TEXAS" Area="100" Participacao="100" CondicaoExploracao="1"/></IdsAR>
<RebanhosAR><RebanhoAR Pais="Exterior" Codigo="2" ConsumosPerdas="1"/></RebanhosAR>
<BensAR><BemAR Pais="Exterior" PaisBem="999" Codigo="15" Discriminacao="TRATOR" ValorAnoAtual="5"/></BensAR>
<DividasAR><DividaAR Pais="Exterior" Discriminacao="BANCO X" PagaAnoAtual="-1"/></DividasAR>
<RDsAR><RDAR CodigoPais="999" ReceitaBrutaTotal="10" DespesaCusteioInvestimento="0" ResultadoDolar="10"/></RDsAR>
<ResultadoAR Pais="Exterior" ValorAdiantamentoAteAnoAnterior="-1"/>
</ATIVIDADERURAL_EXTERIOR>
</Declaracao>
</REPOSITORIOS>
)";
}

}  // namespace orva::teste
