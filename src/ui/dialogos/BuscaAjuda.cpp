/*
 * Searches the help pages. Each page whose name is digits followed by .html is read through
 * QTextDocument, which leaves out the markup. Both the text and the query pass through normalizar.
 * For each word, the number of non-overlapping occurrences is counted. A page is kept only if
 * every word appears in it, and the kept topics are sorted by their total count, highest first,
 * with ties going to the lower topic number.
 */
#include "ui/dialogos/BuscaAjuda.hpp"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace orva {

namespace {

struct Pagina {
    QString titulo;
    QString texto;  // normalised
};

Pagina lerPagina(const QString& arquivo) {
    QFile entrada(arquivo);
    // A file that cannot be read gives an empty title and empty text, so it matches no word and is
    // dropped.
    if (!entrada.open(QIODevice::ReadOnly)) return {};
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(entrada.readAll()));
    QString titulo = documento.metaInformation(QTextDocument::DocumentTitle).trimmed();
    return {titulo, BuscaAjuda::normalizar(documento.toPlainText())};
}

int contar(const QString& texto, const QString& palavra) {
    int n = 0;
    // Counts non-overlapping substring matches. "aa" counts 2 in "aaaa", and "casa" also counts
    // inside "casamento".
    for (qsizetype i = texto.indexOf(palavra); i >= 0; i = texto.indexOf(palavra, i + palavra.size())) ++n;
    return n;
}

}  // namespace

QString BuscaAjuda::normalizar(const QString& texto) {
    // Form D splits "ç" into "c" plus a combining cedilla, and "ã" into "a" plus a tilde. Dropping
    // the non-spacing marks then turns "Declaração" into "declaracao".
    const QString decomposto = texto.normalized(QString::NormalizationForm_D).toLower();
    QString resultado;
    resultado.reserve(decomposto.size());
    for (const QChar c : decomposto) {
        if (c.category() != QChar::Mark_NonSpacing) resultado += c;
    }
    return resultado;
}

std::vector<BuscaAjuda::Topico> BuscaAjuda::buscar(const QString& pasta, const QString& palavras) {
    // The query is split on any run of whitespace. A blank query leaves no words and returns no
    // topics.
    const QStringList procuradas =
        normalizar(palavras).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<Topico> achados;
    if (procuradas.isEmpty()) return achados;
    // Example: "12.html" gives topic 12, while "index.html" does not match.
    static const QRegularExpression kNomeDeTopico(QStringLiteral("^(\\d+)\\.html$"));
    for (const QString& nome : QDir(pasta).entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QRegularExpressionMatch numero = kNomeDeTopico.match(nome);
        if (!numero.hasMatch()) continue;  // the welcome page and the tutorial are not topics
        const Pagina pagina = lerPagina(QDir(pasta).filePath(nome));
        int ocorrencias = 0;
        bool todas = true;
        for (const QString& palavra : procuradas) {
            const int n = contar(pagina.texto, palavra);
            // One word with a zero count is enough to drop the page. Its other counts are summed
            // but never used.
            todas = todas && n > 0;
            ocorrencias += n;
        }
        if (todas) achados.push_back({numero.captured(1).toInt(), pagina.titulo, ocorrencias});
    }
    std::sort(achados.begin(), achados.end(), [](const Topico& a, const Topico& b) {
        // Example: pages with totals 5 and 3 come out in the order 5, then 3. With equal totals,
        // topic 4 comes before topic 9.
        return a.ocorrencias != b.ocorrencias ? a.ocorrencias > b.ocorrencias : a.numero < b.numero;
    });
    return achados;
}

}  // namespace orva
