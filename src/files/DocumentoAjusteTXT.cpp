#include "files/DocumentoAjusteTXT.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "core/Cp1252.hpp"
#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "files/CatalogoLayouts.hpp"
#include "files/HashAdaptor.hpp"
#include "model/IdDeclaracao.hpp"

namespace orva {

namespace {

constexpr std::string_view kTipoHeader = CatalogoLayouts::kTipoHeader;
constexpr char kSistema[] = "ORVA";
// The line break used inside the messages of ConfereHeader.
constexpr char kFimLinha[] = "\r";

// A line as the file holds it (code page 1252): its text without the control
// number, back in UTF-8, and the control number itself.
struct LinhaComControle {
    std::string texto;
    std::string controle;
};

constexpr auto kControle = static_cast<std::size_t>(DocumentoAjusteTXT::kTamanhoControle);
// Marks a line whose checksum is unknown; HashLinhas then hashes that line itself.
constexpr std::int64_t kChecksumDesconhecido = -1;

LinhaComControle separar(std::string_view linha) {
    const std::string bytes = Cp1252::deUtf8(linha);
    // A line too short to hold a control number comes back whole as text, with an empty control.
    if (bytes.size() < kControle) return {std::string(linha), {}};
    const std::size_t corte = bytes.size() - kControle;
    // The cut is made on the code-page bytes, because the control occupies the last
    // kTamanhoControle bytes of the file line, not the last characters of its UTF-8 form.
    return {Cp1252::paraUtf8(std::string_view(bytes).substr(0, corte)), bytes.substr(corte)};
}

// The control number a line carries. Plain ASCII, nearly every line, is the
// file's bytes already and is not copied.
std::string controleDaLinha(std::string_view linha) {
    if (!Cp1252::ehAscii(linha)) return separar(linha).controle;
    // ASCII is the same in UTF-8 and code page 1252, so the last kTamanhoControle characters are
    // the control bytes.
    return linha.size() < kControle ? std::string() : std::string(linha.substr(linha.size() - kControle));
}

// Whether a line ends in the control number of the rest of it as it stands. The
// checksum of a plain ASCII line, its file bytes, whole comes out on the way.
bool controleConfere(std::string_view linha, std::int64_t& checksum) {
    checksum = kChecksumDesconhecido;
    // For a non-ASCII line the checksum stays unknown.
    if (!Cp1252::ehAscii(linha)) {
        const LinhaComControle partes = separar(linha);
        return partes.controle == HashAdaptor::controle(partes.texto);
    }
    // A line shorter than a control number carries none.
    if (linha.size() < kControle) return false;
    const std::size_t corte = linha.size() - kControle;
    const std::uint32_t semControle = HashAdaptor::encadearAscii(0, linha.substr(0, corte));
    if (linha.substr(corte) != HashAdaptor::formatar(semControle)) return false;
    // Continuing the chain over the control digits gives the whole line's checksum without hashing
    // the text part again.
    checksum = HashAdaptor::encadearAscii(semControle, linha.substr(corte));
    return true;
}

// A normalised line (one byte per character) without its control number.
std::string_view semControle(std::string_view normalizada) {
    const std::size_t n = normalizada.size();
    // A line no longer than a control number gives an empty view, so its control is that of empty
    // text.
    const std::size_t corte = n > DocumentoAjusteTXT::kTamanhoControle ? n - DocumentoAjusteTXT::kTamanhoControle : 0;
    return normalizada.substr(0, corte);
}

// The record type: the first two characters of the line, which lie within its
// first eight bytes (a character takes at most four), so only those are converted.
std::string tipoDaLinha(std::string_view linha) {
    constexpr std::size_t kBytesDoTipo = 8;
    // When both leading bytes are ASCII, they are the two characters themselves.
    const std::string_view inicio = linha.substr(0, 2);
    if (Cp1252::ehAscii(inicio)) return std::string(inicio);
    return Cp1252::paraUtf8(Cp1252::deUtf8(linha.substr(0, kBytesDoTipo)).substr(0, 2));
}

bool temCampo(const TRegistroTXT& registro, const std::string& nome) {
    return std::any_of(registro.campos().begin(), registro.campos().end(),
                       [&](const TCampoReg& c) { return c.campo().nome() == nome; });
}

std::string maiusculas(std::string texto) {
    // std::toupper changes only ASCII letters in the default C locale, and other bytes such as
    // UTF-8 sequences pass through.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return texto;
}

// Reads the leading decimal digits of the trimmed hash and stops at the first other character:
// "0012a" gives 12, and an empty or non-numeric hash gives 0. Unsigned arithmetic wraps past 32
// bits.
std::uint32_t comoInteiro(const std::string& hash) {
    std::uint32_t valor = 0;
    for (const char c : TClasseStr::trim(hash)) {
        if (c < '0' || c > '9') break;
        valor = valor * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return valor;
}

}  // namespace

// versaoChecksums_ starts at the current version; the checksums count as current only while it
// matches versao() and there is one checksum per line.
DocumentoAjusteTXT::DocumentoAjusteTXT(int familia, Progresso progresso, std::string nomeArquivo)
    : DocumentoTXT(familia, std::move(progresso), std::move(nomeArquivo)),
      trailer_(std::make_unique<TRegistroORVATXT>(familia, std::string(kTipoTrailer))),
      versaoChecksums_(versao()) {}

std::string DocumentoAjusteTXT::controleRegistro(std::string_view linha) {
    // A line of a delivery file is in its normal form already.
    if (Formatador::ehNormalizado(linha))
        return HashAdaptor::formatar(HashAdaptor::encadearAscii(0, semControle(linha)));
    // Other lines are normalised first, and the control is taken over the normal form without its
    // control columns, the same form that linhaComControle hashes when writing.
    return HashAdaptor::controle(semControle(Formatador::normalizarNome(linha)));
}

std::string DocumentoAjusteTXT::controleHeader(std::string_view nomeCurto, std::string_view linha) {
    // The short file name is put in front of the header text, so the control ties the header to
    // the file's name.
    return HashAdaptor::controle(std::string(nomeCurto).append(semControle(Formatador::normalizarNome(linha))));
}

std::string DocumentoAjusteTXT::nomeCurto(const std::string& arquivo) {
    const std::filesystem::path caminho(arquivo);
    // Keeps at most eight characters of the stem plus the extension, without directories:
    // "dir/declaracao.DEC" gives "declarac.DEC".
    return caminho.stem().string().substr(0, 8) + caminho.extension().string();
}

std::string DocumentoAjusteTXT::mensagemCorrompido(std::string_view linha) {
    return "As informações da declaração foram corrompidas após sua gravação, no registro " + tipoDaLinha(linha) +
           ".";
}

std::string DocumentoAjusteTXT::linhaComControle(TRegistroTXT& registro, bool normalizada,
                                                 std::int64_t* checksum) {
    if (checksum) *checksum = kChecksumDesconhecido;
    bool jaNormal = false;
    std::string linha = registro.Linha(jaNormal);
    // The header gets no control here; SelaHeader sets it once the hash is known.
    if (registro.Tipo() == kTipoHeader) return normalizada ? Formatador::normalizarNome(linha) : linha;
    // The control number is computed over the normal form; a normalised line
    // differs from it only in the control number's own columns.
    std::string normal = jaNormal ? std::string() : Formatador::normalizarNome(linha);
    const std::string_view base = jaNormal ? std::string_view(linha) : std::string_view(normal);
    const std::size_t tamanhoBase = base.size();
    // The normal form is plain ASCII.
    const std::uint32_t valorSemControle = HashAdaptor::encadearAscii(0, semControle(base));
    // The control goes into the normal form when a normalised line was asked for and the record's
    // own line is not normal; otherwise it goes into the record's line as it stands.
    std::string& destino = normalizada && !jaNormal ? normal : linha;
    // The checksum below is known only when the line written is the normal form, has kept its
    // length and is longer than a control number; otherwise it stays -1.
    registro.AtualizaNaLinha(destino, "NR_CONTROLE", HashAdaptor::formatar(valorSemControle));
    // A line in its normal form is its own file bytes, the control number in its
    // last columns: the checksum of the whole line goes on from that of the rest.
    if (checksum && (normalizada || jaNormal) && destino.size() == tamanhoBase && tamanhoBase > kControle)
        *checksum = HashAdaptor::encadearAscii(valorSemControle,
                                               std::string_view(destino).substr(tamanhoBase - kControle));
    // destino is a reference, so the move is needed to avoid copying the line out.
    return std::move(destino);
}

std::vector<std::string> DocumentoAjusteTXT::fazerLinhas(const ProximoRegistro& proximo,
                                                         std::vector<std::int64_t>* checksums) {
    std::vector<std::string> linhas;
    while (TRegistroTXT* registro = proximo()) {
        // The control number, a key, never counts as data.
        if (registro->somenteComDados() && !registro->TemDados()) continue;
        std::int64_t checksum = kChecksumDesconhecido;
        linhas.push_back(linhaComControle(*registro, normalizarRegistros_, &checksum));
        // One checksum is pushed per line kept, so the two vectors stay parallel.
        if (checksums) checksums->push_back(checksum);
    }
    return linhas;
}

std::vector<std::string> DocumentoAjusteTXT::registrosParaLinhas(ListaRegistros registros) {
    // Lines only: nothing is counted in the trailer and nothing is stored in the document.
    return fazerLinhas(umAUm(registros), nullptr);
}

bool DocumentoAjusteTXT::checksumsEmDia() const {
    return versaoChecksums_ == versao() && checksums_.size() == linhas().size();
}

void DocumentoAjusteTXT::acrescentarComChecksums(std::vector<std::string> linhas,
                                                 std::vector<std::int64_t> checksums) {
    // Taken before the lines are added, so checksums that were stale stay stale; the new ones
    // alone would not cover the earlier lines.
    const bool emDia = checksumsEmDia();
    AdicionaLinhas(std::move(linhas));
    if (!emDia) return;
    checksums_.insert(checksums_.end(), checksums.begin(), checksums.end());
    versaoChecksums_ = versao();
}

bool DocumentoAjusteTXT::controlesEmDia() const {
    // ConfereLinhas checks each control against the line as it stands, and with
    // ConfereNormalizacao also passed that matches ConfereControles' check over the normal form.
    return versaoControlesConferidos_ == versao() ||
           (versaoLinhasConferidas_ == versao() && versaoNormalConferida_ == versao());
}

DocumentoTXT::ListaRegistros DocumentoAjusteTXT::linhasParaRegistros(const std::vector<std::string>& linhas,
                                                                     int familia, const std::string& tipo) {
    // Lines whose control numbers were all found sound, and that have not changed
    // since, are not checked again.
    return lerRegistros(linhas, familia, tipo, !controlesEmDia());
}

DocumentoTXT::ListaRegistros DocumentoAjusteTXT::lerRegistros(const std::vector<std::string>& linhas,
                                                              int familia, const std::string& tipo,
                                                              bool conferirControles) {
    ListaRegistros registros;
    registros.reserve(linhas.size());
    for (const std::string& linha : linhas) {
        auto registro = std::make_unique<TRegistroORVATXT>(familia, tipo);
        registro->LeLinha(linha);
        // Header lines and previous-exercise lines (family 5) are read without a control check.
        if (conferirControles && tipo != kTipoHeader && familia != CatalogoLayouts::kFamiliaAnterior &&
            controleDaLinha(linha) != controleRegistro(linha))
            throw EInvalido("Número de controle inválido no registro " + tipo);
        registros.push_back(std::move(registro));
    }
    return registros;
}

void DocumentoAjusteTXT::contarNoTrailer(const std::vector<std::string>& linhas) {
    TCampoTXT& total = trailer_->Campo("QT_TOTAL");
    // Counts runs of consecutive lines of one type. For types 21, 21, 22 and a trailer with only
    // QT_R21, QT_R21 grows by 2 and QT_TOTAL by 3. The counts add to what earlier calls counted.
    for (std::size_t i = 0; i < linhas.size();) {
        const std::string tipo = tipoDaLinha(linhas[i]);
        std::size_t fim = i + 1;
        while (fim < linhas.size() && tipoDaLinha(linhas[fim]) == tipo) ++fim;
        const auto quantidade = static_cast<long long>(fim - i);
        // A type without its own QT_R field is counted only in QT_TOTAL.
        if (const std::string contador = "QT_R" + tipo; temCampo(*trailer_, contador)) {
            TCampoTXT& campo = trailer_->Campo(contador);
            campo.SetInteiro(campo.GetInteiro() + quantidade);
        }
        total.SetInteiro(total.GetInteiro() + quantidade);
        i = fim;
    }
}

void DocumentoAjusteTXT::AdicionaRegistros(ListaRegistros registros) { AdicionaRegistros(umAUm(registros)); }

void DocumentoAjusteTXT::AdicionaRegistros(const ProximoRegistro& proximo) {
    std::vector<std::int64_t> checksums;
    std::vector<std::string> linhas = fazerLinhas(proximo, &checksums);
    // When nothing is written, the trailer and the checksums are left untouched.
    if (linhas.empty()) return;
    contarNoTrailer(linhas);
    acrescentarComChecksums(std::move(linhas), std::move(checksums));
}

void DocumentoAjusteTXT::FechaComTrailer(const std::string& cpf) {
    // The trailer line is not counted in itself; ConfereTrailer expects QT_TOTAL to equal the
    // number of lines before it.
    trailer_->Campo("NR_CPF").SetConteudo(cpf);
    std::int64_t checksum = kChecksumDesconhecido;
    std::string linha = linhaComControle(*trailer_, normalizarRegistros_, &checksum);
    acrescentarComChecksums({std::move(linha)}, {checksum});
}

std::string DocumentoAjusteTXT::HashLinhas(std::size_t ate) const {
    // The checksum of a line already known is joined without reading the line again.
    const bool conhecidos = checksumsEmDia();
    std::uint32_t valor = 0;
    for (std::size_t i = 1; i < std::min(ate, linhas().size()); ++i) {
        if (conhecidos && checksums_[i] != kChecksumDesconhecido) {
            // A known checksum is combined with the line's length through concatenar instead of
            // hashing the line again.
            valor =
                HashAdaptor::concatenar(valor, static_cast<std::uint32_t>(checksums_[i]), linhas()[i].size());
        } else {
            valor = HashAdaptor::encadear(valor, linhas()[i]);
        }
    }
    return HashAdaptor::formatar(valor);
}

std::unique_ptr<TRegistroORVATXT> DocumentoAjusteTXT::Header() const {
    // A document with no lines has no header to read.
    if (linhas().empty()) throw EInvalido("Arquivo de leitura inválido - " + NomeArquivo());
    auto header = std::make_unique<TRegistroORVATXT>(familia(), std::string(kTipoHeader));
    header->LeLinha(linhas().front());
    return header;
}

void DocumentoAjusteTXT::SelaHeader(const std::string& hash) {
    auto header = Header();
    header->Campo("NR_HASH").SetConteudo(hash);
    // The header is put into normal form before its control is computed, and the control covers
    // the short name of this document's file.
    header->LeLinha(Formatador::normalizarNome(header->Linha()));
    header->Campo("NR_CONTROLE").SetConteudo(controleHeader(nomeCurto(NomeArquivo()), header->Linha()));
    substituirLinha(0, header->Linha());
}

void DocumentoAjusteTXT::SetReciboAnterior(const std::string& texto) {
    auto header = Header();
    header->Campo("NR_RECIBO_ANT").SetConteudo(texto);
    substituirLinha(0, header->Linha());
}

void DocumentoAjusteTXT::AdicionaDadosRecibo(ListaRegistros registros, const std::string& hash) {
    // The chain starts from the file hash read as a number. Each non-R9 line is chained in after
    // it is written, and each R9 gets the value chained so far, so HR and DR must come before R9
    // for ConfereHash to agree.
    std::uint32_t valor = comoInteiro(hash);
    for (const auto& registro : registros) {
        if (registro->Tipo() == "R9") registro->Campo("NR_HASH").SetConteudo(HashAdaptor::formatar(valor));
        // The receipt data follow the normal form of the lines before them: they keep their own text.
        std::string linha = linhaComControle(*registro, false, nullptr);
        if (registro->Tipo() != "R9") valor = HashAdaptor::encadear(valor, linha);
        // These lines go in without trailer counts or checksums, so afterwards the stored
        // checksums no longer match the line count and HashLinhas reads every line.
        AdicionaLinhas({std::move(linha)});
    }
}

void DocumentoAjusteTXT::ConfereLinhas() const {
    std::vector<std::int64_t> checksums(linhas().size(), kChecksumDesconhecido);
    for (std::size_t i = 1; i < linhas().size(); ++i)
        if (!controleConfere(linhas()[i], checksums[i])) throw EInvalido(mensagemCorrompido(linhas()[i]));
    // The checksums gathered on the way replace the stored ones and count as current for this
    // version of the lines.
    checksums_ = std::move(checksums);
    versaoChecksums_ = versao();
    versaoLinhasConferidas_ = versao();
}

void DocumentoAjusteTXT::ConfereHeader(const IdDeclaracao& id, bool conferirControle) const {
    const auto header = Header();
    if (TClasseStr::trim(header->Campo("NR_CPF").GetConteudo()) != id.cpf())
        throw EInvalido("Declaração não pertence ao CPF " + id.cpf() + "." + kFimLinha + "Operação cancelada.");
    // Here the short name is upper-cased before the comparison.
    if (conferirControle &&
        controleDaLinha(linhas().front()) != controleHeader(maiusculas(nomeCurto(NomeArquivo())), linhas().front()))
        throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
    if (TClasseStr::trim(header->Campo("SISTEMA").GetConteudo()) != kSistema)
        throw EInvalido(std::string("Arquivo não é declaração ORVA.") + kFimLinha + "Operação cancelada.");
}

void DocumentoAjusteTXT::ConfereRecibo(const IdDeclaracao& id) const {
    // The receipt holds its header, reception data and trailer, in that order;
    // the trailer is checked before the reception data.
    static constexpr struct {
        std::size_t linha;
        const char* tipo;
    } kLinhasRecibo[] = {{0, "HC"}, {2, "TC"}, {1, "RC"}};
    // Fewer than three lines cannot hold the receipt's records.
    if (linhas().size() < std::size(kLinhasRecibo)) throw EInvalido("Arquivo de leitura inválido - " + NomeArquivo());
    for (const auto& [indice, tipo] : kLinhasRecibo) {
        // Each line is read as its expected type with its control checked, and it must carry the
        // return's CPF.
        const auto registros = lerRegistros({linhas()[indice]}, familia(), tipo, true);
        if (TClasseStr::trim(registros.front()->Campo("NR_CPF").GetConteudo()) != id.cpf())
            throw EInvalido("Recibo não pertence ao CPF " + id.cpf() + "." + kFimLinha + "Operação cancelada.");
    }
}

void DocumentoAjusteTXT::ConfereControles() const {
    // Every line except the header, whose control ConfereHeader checks.
    for (std::size_t i = 1; i < linhas().size(); ++i)
        if (controleDaLinha(linhas()[i]) != controleRegistro(linhas()[i]))
            throw EInvalido(mensagemCorrompido(linhas()[i]));
    // Marks the controls as checked until the lines change, which lets linhasParaRegistros skip
    // the check.
    versaoControlesConferidos_ = versao();
}

void DocumentoAjusteTXT::ConfereNormalizacao() const {
    for (std::size_t i = 0; i < linhas().size(); ++i) {
        if (Formatador::ehNormalizado(linhas()[i])) continue;
        // The header gets its own message, because mensagemCorrompido names a record type.
        if (i == 0) throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
        throw EInvalido(mensagemCorrompido(linhas()[i]));
    }
    versaoNormalConferida_ = versao();
}

std::size_t DocumentoAjusteTXT::indiceTrailer() const {
    // The first trailer after the header; when there is none, the corruption message names the
    // trailer type.
    for (std::size_t i = 1; i < linhas().size(); ++i)
        if (tipoDaLinha(linhas()[i]) == kTipoTrailer) return i;
    throw EInvalido(mensagemCorrompido(kTipoTrailer));
}

void DocumentoAjusteTXT::ConfereTrailer() const {
    const std::size_t indice = indiceTrailer();
    const auto registros = lerRegistros({linhas()[indice]}, familia(), std::string(kTipoTrailer), true);
    const TRegistroTXT& trailer = *registros.front();
    std::map<std::string, long long, std::less<>> linhasPorTipo;
    for (std::size_t i = 1; i < indice; ++i) ++linhasPorTipo[tipoDaLinha(linhas()[i])];
    const auto contar = [&](std::string_view tipo) {
        const auto it = linhasPorTipo.find(tipo);
        return it == linhasPorTipo.end() ? 0LL : it->second;
    };
    bool confere = trailer.Campo("QT_TOTAL").GetInteiro() == static_cast<long long>(indice);
    // Each QT_R field names its type after the prefix: QT_R21 is compared with the number of lines
    // of type 21.
    for (const TCampoReg& c : trailer.campos())
        if (c.campo().nome().starts_with("QT_R"))
            confere = confere && c.campo().GetInteiro() == contar(std::string_view(c.campo().nome()).substr(4));
    if (!confere) throw EInvalido(mensagemCorrompido(linhas()[indice]));
}

void DocumentoAjusteTXT::ConfereHash() const {
    const std::size_t indice = indiceTrailer();
    const std::string hash = HashLinhas(indice + 1);
    if (TClasseStr::trim(Header()->Campo("NR_HASH").GetConteudo()) != hash)
        throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
    // After the trailer come exactly the receipt data, "R9" with the hash chained over the other two.
    static constexpr std::string_view kRecibo[] = {"HR", "DR", "R9"};
    // Exactly three lines must follow the trailer; any other count is reported as corruption of
    // R9.
    if (linhas().size() - indice - 1 != std::size(kRecibo)) throw EInvalido(mensagemCorrompido("R9"));
    std::uint32_t valor = comoInteiro(hash);
    for (std::size_t i = 0; i < std::size(kRecibo); ++i) {
        const std::string& linha = linhas()[indice + 1 + i];
        if (tipoDaLinha(linha) != kRecibo[i]) throw EInvalido(mensagemCorrompido(kRecibo[i]));
        if (kRecibo[i] != "R9") {
            // HR and DR are chained whole, just as AdicionaDadosRecibo wrote them.
            valor = HashAdaptor::encadear(valor, linha);
            continue;
        }
        const auto r9 = lerRegistros({linha}, familia(), std::string(kRecibo[i]), true);
        if (TClasseStr::trim(r9.front()->Campo("NR_HASH").GetConteudo()) != HashAdaptor::formatar(valor))
            throw EInvalido(mensagemCorrompido(linha));
    }
}

}  // namespace orva
