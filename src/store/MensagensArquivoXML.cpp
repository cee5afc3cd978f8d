/*
 * Loads a store file into a document and turns a failed load into an ERepositorioXMLError carrying
 * the file's own message.
 */
#include "store/MensagensArquivoXML.hpp"

#include "core/Excecoes.hpp"
#include "store/DomXML.hpp"

namespace orva {

void MensagensArquivoXML::carregar(pugi::xml_document& documento, const std::string& caminho,
                                   std::string* bytes) const {
    PosicaoErroXML posicao;
    switch (DomXML::carregar(documento, caminho, posicao, bytes)) {
        case CargaXML::Ok:
            return;
        case CargaXML::Ilegivel:
            throw ERepositorioXMLError(ilegivel);
        case CargaXML::Corrompido:
            // The corrupt message ends in "Linha : ", so the line number follows it directly, then
            // the column.
            throw ERepositorioXMLError(std::string(corrompido) + std::to_string(posicao.linha) +
                                       " Coluna : " + std::to_string(posicao.coluna));
    }
}

}  // namespace orva
