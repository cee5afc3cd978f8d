// A stand-in for the tax authority's transmission program, so that the whole
// delivery can be tried on a desktop: it receives a declaration file as the
// receiving office would, checking every line, and answers with a receipt file
// ".REC" beside it, or with the reason it refused the file.
//
// It checks: that each line has a record type of the declaration file and that
// record's length, the control number of every line, the header's control
// number over the file's short name, the trailer, and the hashes (the header's
// over the lines up to the trailer, "R9"'s chained over "HR" and "DR").
//
// Its settings are in "NAVIRO21.INI" in its own folder (the current directory
// while it works), section [Transmissor]:
//   Gateway=1   the receipt offers the payment gateway (0 does not; default 1)
//   Recusar=1   every file is refused, as when the reception is out of service
// The receipt is signed with the checksum library's signature under the key
// that library is configured with (section [VELDRA32] of an ORVA2004.INI in the
// same folder; its default otherwise).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/GravacaoAtomica.hpp"
#include "core/TIni.hpp"
#include "files/LayoutsFamilias.hpp"
#include "platform/Naviro21.h"
#include "platform/Veldra32.hpp"

namespace {

namespace fs = std::filesystem;

constexpr char kConfiguracao[] = "NAVIRO21.INI";
constexpr char kSecao[] = "Transmissor";
constexpr std::size_t kControle = 10;
constexpr char kLocal[] = "RECEPCAO VIA INTERNET";
constexpr char kRemessa[] = "0001";
constexpr char kAplicacao[] = "VP";

// A refusal: the reason the user reads.
struct Recusa {
    std::string motivo;
};

std::vector<std::string> linhasDoArquivo(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fim = bytes.find('\n', inicio);
        if (fim == std::string::npos) fim = bytes.size();
        std::size_t fimTexto = fim;
        if (fimTexto > inicio && bytes[fimTexto - 1] == '\r') --fimTexto;
        linhas.push_back(bytes.substr(inicio, fimTexto - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

std::string controle(std::string_view texto) { return fmt::format("{:010}", orva::Veldra32::CRC32(texto, 0)); }

// The record type of a line and the length its layout gives; nothing when the
// declaration file has no such record.
std::optional<std::size_t> tamanhoDoTipo(std::string_view tipo) {
    for (const orva::LayoutRegistro& layout : orva::layoutsFamilia1())
        if (layout.tipo == tipo) return static_cast<std::size_t>(layout.tamanho());
    return std::nullopt;
}

std::string nomeCurto(const fs::path& arquivo) {
    std::string nome = arquivo.stem().string().substr(0, 8) + arquivo.extension().string();
    std::transform(nome.begin(), nome.end(), nome.begin(), [](unsigned char c) { return std::toupper(c); });
    return nome;
}

std::string motivoLinha(std::size_t numero, std::string_view linha, const char* problema) {
    return fmt::format("Declaração recusada: a linha {} (registro \"{}\") {}.", numero + 1, linha.substr(0, 2), problema);
}

void conferirLinhas(const std::vector<std::string>& linhas) {
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string& linha = linhas[i];
        const auto tamanho = tamanhoDoTipo(std::string_view(linha).substr(0, 2));
        if (!tamanho) throw Recusa{motivoLinha(i, linha, "não é um registro da declaração")};
        if (linha.size() != *tamanho) throw Recusa{motivoLinha(i, linha, "não tem o tamanho do seu registro")};
        if (i == 0) continue;
        const std::string_view texto(linha.data(), linha.size() - kControle);
        if (controle(texto) != linha.substr(linha.size() - kControle))
            throw Recusa{motivoLinha(i, linha, "tem número de controle inválido")};
    }
}

void conferirHeader(const std::string& header, const fs::path& arquivo) {
    if (header.compare(0, 4, "ORVA") != 0) throw Recusa{"Declaração recusada: o arquivo não é uma declaração ORVA."};
    const std::string_view texto(header.data(), header.size() - kControle);
    if (controle(nomeCurto(arquivo) + std::string(texto)) != header.substr(header.size() - kControle))
        throw Recusa{"Declaração recusada: o número de controle do header não confere com o nome do arquivo."};
}

void conferirHashes(const std::vector<std::string>& linhas, const std::string& hashHeader) {
    std::size_t trailer = 0;
    while (trailer < linhas.size() && linhas[trailer].compare(0, 2, "T9") != 0) ++trailer;
    if (trailer == linhas.size()) throw Recusa{"Declaração recusada: o arquivo não tem o registro \"T9\"."};
    std::uint32_t hash = 0;
    for (std::size_t i = 1; i <= trailer; ++i) hash = orva::Veldra32::CRC32(linhas[i], hash);
    if (fmt::format("{:010}", hash) != hashHeader)
        throw Recusa{"Declaração recusada: o hash do header não confere com as linhas da declaração."};
    static constexpr std::string_view kRecibo[] = {"HR", "DR", "R9"};
    if (linhas.size() != trailer + 1 + std::size(kRecibo))
        throw Recusa{"Declaração recusada: os registros \"HR\", \"DR\" e \"R9\" não fecham o arquivo."};
    for (std::size_t i = 0; i < std::size(kRecibo); ++i)
        if (linhas[trailer + 1 + i].compare(0, 2, kRecibo[i]) != 0)
            throw Recusa{"Declaração recusada: os registros \"HR\", \"DR\" e \"R9\" não fecham o arquivo."};
    std::uint32_t encadeado = static_cast<std::uint32_t>(std::stoul(hashHeader));
    encadeado = orva::Veldra32::CRC32(linhas[trailer + 1], encadeado);
    encadeado = orva::Veldra32::CRC32(linhas[trailer + 2], encadeado);
    // "R9": type, CPF, filler, then the chained hash in columns 17 to 26.
    if (linhas[trailer + 3].substr(16, 10) != fmt::format("{:010}", encadeado))
        throw Recusa{"Declaração recusada: o hash do registro \"R9\" não confere."};
}

// One line of the receipt: its text and its control number.
std::string comControle(const std::string& texto) { return texto + controle(texto); }

std::string reciboDe(const std::string& cpf, const std::string& hash, bool gateway, const std::tm& agora) {
    const int dia = agora.tm_mday, mes = agora.tm_mon + 1, ano = agora.tm_year + 1900;
    const int hora = agora.tm_hour, minuto = agora.tm_min, segundo = agora.tm_sec;
    const std::string assinatura =
        orva::Veldra32::assinaturaVA5("000" + cpf, hash, dia, mes, ano, hora, minuto, segundo);
    const std::string hc = comControle(fmt::format("HC{:11}   ", cpf));
    const std::string rc = comControle(fmt::format("RC{:11}   {:02}{:02}{:04}{:02}{:02}{:02}{:<25}{:4}{:10}{} {}{:2}{:3}{:12}",
                                                   cpf, dia, mes, ano, hora, minuto, segundo, kLocal, kRemessa,
                                                   assinatura, gateway ? '1' : '0', 1, kAplicacao, "000", ""));
    // "TC" carries the declaration's hash as it was received, in its 32 columns.
    const std::string tc = comControle(fmt::format("TC{:11}   {:<32}", cpf, hash));
    return hc + "\r\n" + rc + "\r\n" + tc + "\r\n";
}

std::string receber(const fs::path& arquivo) {
    const std::string pasta = fs::current_path().string();
    const std::string ini = (fs::path(pasta) / kConfiguracao).string();
    if (orva::TIni::lerTextoDe(ini, kSecao, "Recusar", "0") == "1")
        throw Recusa{"Serviço de recepção indisponível no momento. Tente mais tarde."};
    // The checksum library reads its key from its folder's settings.
    orva::TIni::iniciar(pasta);

    std::string bytes;
    try {
        bytes = orva::GravacaoAtomica::ler(arquivo.string());
    } catch (const std::exception&) {
        throw Recusa{"Declaração recusada: o arquivo " + arquivo.string() + " não pôde ser lido."};
    }
    const std::vector<std::string> linhas = linhasDoArquivo(bytes);
    if (linhas.empty()) throw Recusa{"Declaração recusada: o arquivo está vazio."};
    conferirLinhas(linhas);
    conferirHeader(linhas.front(), arquivo);
    const std::string cpf = linhas.front().substr(21, 11);  // header columns 22 to 32
    const std::string hash = linhas.front().substr(101, 10);  // header columns 102 to 111
    conferirHashes(linhas, hash);

    const bool gateway = orva::TIni::lerTextoDe(ini, kSecao, "Gateway", "1") != "0";
    const std::time_t instante = std::time(nullptr);
    std::tm agora{};
    localtime_r(&instante, &agora);
    fs::path recibo = arquivo;
    recibo.replace_extension(".REC");
    try {
        orva::GravacaoAtomica::gravar(recibo.string(), reciboDe(cpf, hash, gateway, agora));
    } catch (const std::exception&) {
        throw Recusa{"Declaração recebida, mas o recibo não pôde ser gravado em " + recibo.string() +
                     ". Transmita-a novamente."};
    }
    return fmt::format("Declaração do CPF {}.{}.{}-{} recebida em {:02}/{:02}/{:04} às {:02}:{:02}:{:02}.",
                       cpf.substr(0, 3), cpf.substr(3, 3), cpf.substr(6, 3), cpf.substr(9, 2), agora.tm_mday,
                       agora.tm_mon + 1, agora.tm_year + 1900, agora.tm_hour, agora.tm_min, agora.tm_sec);
}

void copiarMensagem(char* destino, const std::string& texto) {
    if (!destino) return;
    const std::size_t n = std::min(texto.size(), static_cast<std::size_t>(NAVIRO21_TAMANHO_MENSAGEM - 1));
    std::memcpy(destino, texto.data(), n);
    destino[n] = '\0';
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int EnviarDeclaracaoEx(void* /*janela*/, char* arquivo, int /*modo*/,
                                                                         char* mensagem, char* /*reservado*/) {
    constexpr int kRecusada = 1;
    constexpr int kFalha = 2;
    try {
        if (!arquivo) throw Recusa{"Nenhum arquivo de declaração foi indicado."};
        const std::string nome(arquivo, strnlen(arquivo, NAVIRO21_TAMANHO_ARQUIVO));
        copiarMensagem(mensagem, receber(fs::path(nome)));
        return 0;
    } catch (const Recusa& r) {
        copiarMensagem(mensagem, r.motivo);
        return kRecusada;
    } catch (const std::exception& e) {
        copiarMensagem(mensagem, std::string("Falha na transmissão: ") + e.what());
        return kFalha;
    }
}
