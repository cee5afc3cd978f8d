/*
 * Builds a CampoFicha of each kind, wrapping the entity's typed getter and setter in closures over
 * QString so the control layer reads and stores every text field the same way. Text, memo and
 * identifier input is trimmed before it is stored, amounts go through TGUITools' conversions, and
 * dates are normalized and then parsed. The calculated kind sets only the numeric reader and the
 * choice kind only the choice accessors, leaving the text closures empty.
 */
#include "ui/base/CampoFicha.hpp"

#include "core/TClasseStr.hpp"
#include "core/Validador.hpp"
#include "ui/base/TGUITools.hpp"

namespace orva {

namespace {

std::string limpo(const QString& q) {
    // Trims after converting to std::string, so the setter never receives surrounding blanks.
    return TClasseStr::trim(q.toStdString());
}

}  // namespace

CampoFicha CampoFicha::dinheiro(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                                std::function<double()> ler, std::function<void(double)> gravar) {
    CampoFicha c(Tipo::Dinheiro, std::move(legenda), rotulo, std::move(nomeObjeto));
    // The raw numeric reader is kept beside the text one.
    c.lerValor_ = ler;
    c.ler_ = [ler] { return TGUITools::textoValor(ler()); };
    // Without a setter gravar_ stays empty, so the field has no text store.
    if (gravar) c.gravar_ = [gravar](const QString& t) { gravar(TGUITools::lerValor(t)); };
    return c;
}

CampoFicha CampoFicha::texto(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto, int maximo,
                             std::function<std::string()> ler,
                             std::function<void(const std::string&)> gravar) {
    CampoFicha c(Tipo::Texto, std::move(legenda), rotulo, std::move(nomeObjeto));
    // The maximum is only recorded here; nothing in this file enforces it.
    c.maximo_ = maximo;
    c.ler_ = [ler] { return qtexto(ler()); };
    c.gravar_ = [gravar](const QString& t) { gravar(limpo(t)); };
    return c;
}

CampoFicha CampoFicha::identificador(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                                     int maximo, std::function<std::string()> semMarcas,
                                     std::function<std::string()> formatado,
                                     std::function<void(const std::string&)> gravar) {
    CampoFicha c(Tipo::Identificador, std::move(legenda), rotulo, std::move(nomeObjeto));
    c.maximo_ = maximo;
    c.ler_ = [formatado] { return qtexto(formatado()); };
    c.lerSemMarcas_ = [semMarcas] { return qtexto(semMarcas()); };
    // Trimmed input passes through TClasseStr::tirarMascara before it is stored, so the entity
    // receives the unmarked form.
    c.gravar_ = [gravar](const QString& t) { gravar(TClasseStr::tirarMascara(limpo(t))); };
    return c;
}

CampoFicha CampoFicha::data(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                            std::function<orva::Data()> ler, std::function<void(const orva::Data&)> gravar) {
    CampoFicha c(Tipo::Data, std::move(legenda), rotulo, std::move(nomeObjeto));
    // Ten characters fit dd/mm/aaaa.
    c.maximo_ = 10;
    c.ler_ = [ler] {
        const orva::Data data = ler();
        // The empty date shows as blank text.
        return data.ehVazia() ? QString() : qtexto(data.texto());
    };
    c.gravar_ = [gravar](const QString& t) {
        const std::string digitado = limpo(t);
        if (digitado.empty()) {
            gravar(orva::Data::vazia());
            return;
        }
        const std::string normalizada = TClasseStr::normalizarData(digitado);
        const auto lida = orva::Data::ler(normalizada);
        // A text that is no date keeps the one stored and says why.
        if (!lida) Validador::validarData(normalizada);
        if (lida) gravar(*lida);
    };
    return c;
}

CampoFicha CampoFicha::memo(QString legenda, const RotuloCampo& rotulo, QString nomeObjeto,
                            std::function<std::string()> ler,
                            std::function<void(const std::string&)> gravar) {
    CampoFicha c(Tipo::Memo, std::move(legenda), rotulo, std::move(nomeObjeto));
    c.ler_ = [ler] { return qtexto(ler()); };
    c.gravar_ = [gravar](const QString& t) { gravar(limpo(t)); };
    return c;
}

CampoFicha CampoFicha::calculado(QString legenda, QString nomeObjeto, std::function<double()> ler) {
    // The caption is used both as the legend and as the rotulo. With no setter, the field is
    // read-only.
    CampoFicha c(Tipo::Calculado, legenda, RotuloCampo(legenda), std::move(nomeObjeto));
    c.lerValor_ = std::move(ler);
    return c;
}

CampoFicha CampoFicha::escolha(QString legenda, std::vector<Alternativa> alternativas,
                               std::function<std::optional<int>()> ler, std::function<void(int)> gravar) {
    // The choice has no rotulo and no object name of its own; each alternative carries its own.
    CampoFicha c(Tipo::Escolha, std::move(legenda), RotuloCampo(QString()), {});
    c.alternativas_ = std::move(alternativas);
    c.lerEscolha_ = std::move(ler);
    c.gravarEscolha_ = std::move(gravar);
    return c;
}

}  // namespace orva
