/*
 * Keeps one declaration file in memory as a DocumentoAjusteTXT, together with a flag saying
 * whether it was already read and a cached identity taken from its header. Reading a return goes
 * through abrir (the file is read once), then the header, record and trailer checks, and then a
 * transaction that stores the records. Writing a file replaces the document with a fresh one,
 * fills it with the return's records and the trailer, seals the header and saves it. Every writer
 * marks the document as read, so later queries work on what was just written and do not reread the
 * disk.
 */
#include "files/RepositorioDeclaracaoCentralTXT.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/Excecoes.hpp"
#include "core/Formatador.hpp"
#include "core/TClasseStr.hpp"
#include "files/ContextoRegistrosTXT.hpp"
#include "files/FabricaDeclaracaoCentralTXT.hpp"
#include "model/FachadaDeclaracoes.hpp"
#include "model/IFachadaORVA.hpp"
#include "model/TransacaoImportacao.hpp"

namespace orva {

namespace {

// Compared with the upper-cased extension, so ".dbk" counts as a copy too.
constexpr char kExtensaoCopia[] = ".DBK";
// A file with this extension has its header checked without its control number.
constexpr char kExtensaoSemControle[] = ".F2B";
// The hash sealed into the header of a backup copy, which is why conferirIntegridade never checks
// a copy's hash.
constexpr char kHashCopia[] = "0";
// Records that hold totals or delivery data: not read into the return, but
// their lines are checked like every other when a return is read back.
constexpr const char* kTiposSomenteConferidos[] = {"18", "20", "41", "HR", "DR", "R9"};

// A name without an extension gives an empty string, which matches none of the constants above.
std::string extensaoMaiuscula(const std::string& arquivo) {
    std::string extensao = std::filesystem::path(arquivo).extension().string();
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extensao;
}

// Exactly eleven characters '0' to '9': "123.456.789-01" is refused for its length, and so is an
// empty CPF.
bool cpfDeOnzeDigitos(const std::string& cpf) {
    return cpf.size() == 11 && std::all_of(cpf.begin(), cpf.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(IFachadaORVA& fachada, std::string arquivo,
                                                                 int familia, DocumentoTXT::Progresso progresso)
    : fachada_(fachada), arquivo_(std::move(arquivo)), familia_(familia), progresso_(std::move(progresso)) {
    novoDocumento();
}

// Any earlier document is dropped and the next abrir reads the disk again; the cached identity is
// not cleared here.
void RepositorioDeclaracaoCentralTXT::novoDocumento() {
    documento_ = std::make_unique<DocumentoAjusteTXT>(familia_, progresso_, arquivo_);
    lido_ = false;
}

void RepositorioDeclaracaoCentralTXT::abrir() {
    if (lido_) return;
    documento_->Le();
    lido_ = true;
}

// The identity is cleared so that it comes from the header of these bytes, and marking them read
// keeps abrir from replacing them with the file on disk.
void RepositorioDeclaracaoCentralTXT::carregar(std::string_view bytes) {
    novoDocumento();
    identidade_.reset();
    documento_->carregar(bytes);
    lido_ = true;
}

// A refused CPF is never cached, so every later call checks the header again and throws again.
const IdDeclaracao& RepositorioDeclaracaoCentralTXT::identidade() {
    if (identidade_) return *identidade_;
    abrir();
    IdDeclaracao id = FabricaDeclaracaoCentralTXT::identidadeDoHeader(*documento_->Header());
    if (!cpfDeOnzeDigitos(id.cpf()))
        throw EInvalido("Arquivo de declaração com CPF inválido: \"" + id.cpf() + "\".\rOperação cancelada.");
    identidade_ = std::move(id);
    return *identidade_;
}

const IdDeclaracao& RepositorioDeclaracaoCentralTXT::identidadeConferida() {
    const IdDeclaracao& id = identidade();
    documento_->ConfereHeader(id, extensaoMaiuscula(arquivo_) != kExtensaoSemControle);
    return id;
}

// The header is checked against the identity passed in, not the cached one, and every record type
// is read before the store is touched.
void RepositorioDeclaracaoCentralTXT::lerDeclaracao(IdDeclaracao& id, bool substituirExistente) {
    abrir();
    documento_->ConfereHeader(id, true);
    RegistrosPorTipo registros;
    for (const std::string_view tipo : FabricaDeclaracaoCentralTXT::tiposLidos())
        registros.emplace(std::string(tipo), documento_->Registros(std::string(tipo)));
    // The result is thrown away: the call is made only so that these lines are checked before the
    // trailer.
    for (const char* tipo : kTiposSomenteConferidos) documento_->Registros(tipo);
    documento_->ConfereTrailer();

    // Only a file that passed every check may take the place of a kept return,
    // and only as a whole: should reading it into the store fail after the kept
    // return was removed, the kept return is put back as it was.
    const auto existente = fachada_.declaracoes().localizarIdDeclaracao(id.identificador());
    // The lookup happens before the transaction, so a refusal leaves the store untouched.
    if (existente && !substituirExistente)
        throw EInvalido("Já existe declaração para o CPF " + Formatador::formatarCpf(id.cpf()) +
                        " em sua base de dados.");
    const ContextoRegistrosTXT contexto(fachada_, id, familia_);
    // The deletion and the read share one transaction, so a failure in either one brings the kept
    // return back.
    TransacaoImportacao::executar(fachada_, id, [&] {
        if (existente) fachada_.declaracoes().excluirDeclaracao(*existente);
        FabricaDeclaracaoCentralTXT::lerDeclaracao(contexto, registros);
    });
}

// Whatever was read before is discarded. Normalisation is switched on before any record is added.
void RepositorioDeclaracaoCentralTXT::gravarRegistrosDaDeclaracao(IdDeclaracao& id, bool normalizada) {
    novoDocumento();
    if (normalizada) documento_->NormalizaRegistros();
    const ContextoRegistrosTXT contexto(fachada_, id, familia_);
    FabricaDeclaracaoCentralTXT::registrosDeclaracao(
        contexto, [this](const DocumentoTXT::ProximoRegistro& grupo) { documento_->AdicionaRegistros(grupo); });
    documento_->FechaComTrailer(id.cpf());
}

void RepositorioDeclaracaoCentralTXT::gravarEntrega(IdDeclaracao& id) {
    gravarArquivoEntrega(id);
    fachada_.declaracoes().salvarDeclaracao(id);
}

void RepositorioDeclaracaoCentralTXT::gravarArquivoEntrega(IdDeclaracao& id) {
    // The header of a delivery file always says it was written; the mark is kept
    // only when the file really was.
    const bool gerada = id.gerada();
    id.setGerada(true);
    try {
        gravarRegistrosDaDeclaracao(id, true);
        // The hash is taken before the header is sealed and the receipt data is added.
        const std::string hash = documento_->HashLinhas();
        // A new delivery file carries a blank previous receipt; marcarTransmitida writes the real
        // one later.
        documento_->SetReciboAnterior(" ");
        documento_->SelaHeader(hash);
        const ContextoRegistrosTXT contexto(fachada_, id, familia_);
        documento_->AdicionaDadosRecibo(FabricaDeclaracaoCentralTXT::registrosRecibo(contexto), hash);
        documento_->Grava();
    } catch (...) {
        id.setGerada(gerada);
        throw;
    }
    // Reached only when Grava succeeded.
    lido_ = true;
}

void RepositorioDeclaracaoCentralTXT::gravarCopia(IdDeclaracao& id) {
    gravarRegistrosDaDeclaracao(id, false);
    documento_->SelaHeader(kHashCopia);
    documento_->Grava();
    lido_ = true;
}

void RepositorioDeclaracaoCentralTXT::conferirArquivo() {
    const IdDeclaracao& id = identidade();
    documento_->ConfereLinhas();
    documento_->ConfereHeader(id, true);
}

void RepositorioDeclaracaoCentralTXT::conferirIntegridade() {
    const IdDeclaracao& id = identidade();
    // For "X.dbk", only the controls, header and trailer are checked. Any other extension also
    // gets the line, normal-form and hash checks.
    const bool copia = extensaoMaiuscula(arquivo_) == kExtensaoCopia;
    if (copia) {
        documento_->ConfereControles();
    } else {
        documento_->ConfereLinhas();
        documento_->ConfereNormalizacao();
    }
    documento_->ConfereHeader(id, true);
    documento_->ConfereTrailer();
    if (!copia) documento_->ConfereHash();
}

void RepositorioDeclaracaoCentralTXT::conferirRecibo(const IdDeclaracao& id) {
    abrir();
    documento_->ConfereLinhas();
    documento_->ConfereRecibo(id);
}

std::string RepositorioDeclaracaoCentralTXT::hashLinhas() {
    abrir();
    return documento_->HashLinhas();
}

std::string RepositorioDeclaracaoCentralTXT::hashHeader() {
    abrir();
    return TClasseStr::trim(documento_->Header()->Campo("NR_HASH").GetConteudo());
}

DocumentoTXT::ListaRegistros RepositorioDeclaracaoCentralTXT::registros(const std::string& tipo) {
    abrir();
    return documento_->Registros(tipo);
}

// The list is returned by value, so its first record can be moved out.
std::unique_ptr<TRegistroTXT> RepositorioDeclaracaoCentralTXT::primeiroRegistro(const std::string& tipo) {
    auto lista = registros(tipo);
    return lista.empty() ? nullptr : std::move(lista.front());
}

// The limit is inclusive: 10.00 passes and 9.99 does not. Without a "DR" record the answer is
// false.
bool RepositorioDeclaracaoCentralTXT::impostoAPagarNoGateway() {
    static constexpr double kMinimoGateway = 10.00;
    const auto dr = primeiroRegistro("DR");
    return dr && dr->Campo("VR_IMPPAGAR").GetDecimal() >= kMinimoGateway;
}

// The receipt text goes in first, and then the same text seals the header.
void RepositorioDeclaracaoCentralTXT::marcarTransmitida(const std::string& texto) {
    abrir();
    documento_->SetReciboAnterior(texto);
    documento_->SelaHeader(texto);
    documento_->DesligaBackup();
    documento_->Grava();
}

void RepositorioDeclaracaoCentralTXT::gravarEmTransmitidas() {
    abrir();
    documento_->GravaEmTransmitidas();
}

}  // namespace orva
