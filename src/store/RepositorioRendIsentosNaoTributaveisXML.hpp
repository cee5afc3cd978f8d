/*
 * Exempt income kept as a single-object ficha: RepositorioUnicoXML reads and writes the one object
 * held in the "RendimentosIsento" element of the return document, reusing the same instance on
 * every recover.
 */
#pragma once
// The exempt income of the returns, as the element "RendimentosIsento".
#include "model/IRepositorioRendIsentosNaoTributaveis.hpp"
#include "store/RepositorioUnicoXML.hpp"

namespace orva {

class RepositorioRendIsentosNaoTributaveisXML : public RepositorioUnicoXML<IRepositorioRendIsentosNaoTributaveis> {
public:
    static constexpr DescritorFichaXML kDescritor{"RendimentosIsento", "RendsPF", TipoFicha::RendIsentosNaoTributaveis, "Rendimentos Isentos e não Tributáveis", "Rendimentos Isentos e não Tributáveis", "Repositório XML - Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis"};
    explicit RepositorioRendIsentosNaoTributaveisXML(IRepositorioORVAXML& repositorio) : RepositorioUnicoXML(repositorio, kDescritor) {}
};

}  // namespace orva
