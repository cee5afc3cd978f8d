/*
 * Small helpers over the pugixml DOM: a fresh root, a child placed after a named sibling or in an
 * old child's place, a deep copy, an in-order comparison of attribute lists, and serialization
 * with a hand-written declaration and tab indentation. Saving serializes, then hands the text to
 * GravacaoAtomica. Loading reads the file with POSIX calls into a buffer from pugixml's allocator
 * and parses it in place, giving Ok, Ilegivel or Corrompido with the line and column of the parse
 * error.
 */
#include "store/DomXML.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/Excecoes.hpp"
#include "core/GravacaoAtomica.hpp"

namespace orva {

namespace {

class EscritorTexto : public pugi::xml_writer {
public:
    // Keeps a reference: the destination string must outlive the writer.
    explicit EscritorTexto(std::string& destino) : destino_(destino) {}
    // pugixml may call this many times with pieces of the output; each piece is appended.
    void write(const void* dados, std::size_t tamanho) override {
        destino_.append(static_cast<const char*>(dados), tamanho);
    }

private:
    std::string& destino_;
};

// Line and column of a byte offset; the column counts UTF-8 characters.
PosicaoErroXML posicaoDe(const std::string& conteudo, std::ptrdiff_t deslocamento) {
    // A negative offset counts as 0 and one past the end as the text's size.
    const std::size_t fim =
        std::min<std::size_t>(deslocamento < 0 ? 0 : static_cast<std::size_t>(deslocamento), conteudo.size());
    PosicaoErroXML p{1, 1};
    for (std::size_t i = 0; i < fim; ++i) {
        const auto c = static_cast<unsigned char>(conteudo[i]);
        if (c == '\n') {
            ++p.linha;
            p.coluna = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++p.coluna;
        }
    }
    return p;
}

}  // namespace

pugi::xml_node DomXML::novaRaiz(pugi::xml_document& documento, const char* nome, const std::string& uri) {
    documento.reset();
    pugi::xml_node raiz = documento.append_child(nome);
    if (!uri.empty()) raiz.append_attribute("xmlns").set_value(uri.c_str());
    return raiz;
}

pugi::xml_node DomXML::inserirApos(pugi::xml_node pai, const char* nome, const char* irmao) {
    // With no sibling name, or no such sibling, the child goes at the end.
    pugi::xml_node anterior = irmao ? pai.child(irmao) : pugi::xml_node();
    return anterior ? pai.insert_child_after(nome, anterior) : pai.append_child(nome);
}

pugi::xml_node DomXML::filhoOuNovo(pugi::xml_node pai, const char* nome, const char* irmao) {
    pugi::xml_node existente = pai.child(nome);
    return existente ? existente : inserirApos(pai, nome, irmao);
}

pugi::xml_node DomXML::novoNoLugar(pugi::xml_node pai, pugi::xml_node antigo, const char* nome,
                                   const char* irmao) {
    // The new child takes the place just before antigo; without antigo it goes after irmao.
    return antigo ? pai.insert_child_before(nome, antigo) : inserirApos(pai, nome, irmao);
}

pugi::xml_node DomXML::copiar(pugi::xml_node destino, pugi::xml_node origem) {
    switch (origem.type()) {
        case pugi::node_element: {
            pugi::xml_node copia = destino.append_child(origem.name());
            for (const pugi::xml_attribute a : origem.attributes())
                copia.append_attribute(a.name()).set_value(a.value());
            for (pugi::xml_node filho : origem.children()) copiar(copia, filho);
            return copia;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata: {
            pugi::xml_node copia = destino.append_child(origem.type());
            copia.set_value(origem.value());
            return copia;
        }
        default: {
            pugi::xml_node copia = destino.append_child(origem.type());
            if (copia && *origem.name()) copia.set_name(origem.name());
            return copia;
        }
    }
}

bool DomXML::mesmosAtributos(pugi::xml_node a, pugi::xml_node b) {
    pugi::xml_attribute x = a.first_attribute();
    pugi::xml_attribute y = b.first_attribute();
    // Attributes are compared pairwise in order, so the same attributes in another order differ.
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    // Equal only when both lists end together; an extra attribute on either side makes them
    // differ.
    return !x && !y;
}

std::string DomXML::serializar(const pugi::xml_document& documento, std::size_t tamanhoProvavel) {
    constexpr std::size_t kMinimo = 64 * 1024;
    std::string texto;
    // Reserves 9/8 of the expected size, at least 64 KiB: an expected 800000 bytes reserves
    // 900000.
    texto.reserve(std::max(kMinimo, tamanhoProvavel + tamanhoProvavel / 8));
    texto.append(kDeclaracaoXML).append("\n");
    EscritorTexto escritor(texto);
    // format_no_declaration keeps pugixml from writing a second declaration after the one appended
    // above.
    documento.save(escritor, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return texto;
}

void DomXML::gravar(const pugi::xml_document& documento, const std::string& caminho, bool agora) {
    if (agora)
        GravacaoAtomica::gravarAgora(caminho, serializar(documento));
    else
        GravacaoAtomica::gravar(caminho, serializar(documento));
}

CargaXML DomXML::carregar(pugi::xml_document& documento, const std::string& caminho,
                          PosicaoErroXML& posicao, std::string* bytes) {
    // Reset first, so every failure below leaves an empty document.
    documento.reset();
    // The file is read straight into a buffer of the DOM's own, which parses
    // it in place: a return document is read once and copied never.
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return CargaXML::Ilegivel;
    struct stat info {};
    std::size_t tamanho = 0;
    char* buffer = nullptr;
    // Only a regular file is read; a directory or device counts as unreadable.
    bool lido = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (lido) {
        tamanho = static_cast<std::size_t>(info.st_size);
        // The buffer comes from pugixml's own allocator because load_buffer_inplace_own takes it
        // over and frees it the same way.
        buffer = static_cast<char*>(pugi::get_memory_allocation_function()(tamanho + 1));
        lido = buffer != nullptr;
    }
    for (std::size_t feito = 0; lido && feito < tamanho;) {
        const ssize_t n = ::read(fd, buffer + feito, tamanho - feito);
        // A read interrupted by a signal is retried.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            lido = n == 0;  // a file cut while it is read is parsed as it is
            tamanho = feito;
            break;
        }
        feito += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!lido) {
        if (buffer) pugi::get_memory_deallocation_function()(buffer);
        return CargaXML::Ilegivel;
    }
    // The bytes are copied before parsing, since the in-place parse rewrites the buffer.
    if (bytes) bytes->assign(buffer, tamanho);
    const pugi::xml_parse_result r = documento.load_buffer_inplace_own(buffer, tamanho, pugi::parse_default);
    if (r) return CargaXML::Ok;
    documento.reset();
    // Running out of memory or an internal parser error says nothing about the file's text, so no
    // position is given.
    if (r.status == pugi::status_out_of_memory || r.status == pugi::status_internal_error)
        return CargaXML::Ilegivel;
    // The parse consumed its buffer: the text is read again to place the error.
    try {
        // r.offset is a byte offset; a file that can no longer be read places the error at 1:1.
        posicao = posicaoDe(GravacaoAtomica::ler(caminho), r.offset);
    } catch (const EInOutError&) {
        posicao = {1, 1};
    }
    return CargaXML::Corrompido;
}

}  // namespace orva
