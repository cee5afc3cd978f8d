#pragma once
// The arithmetic of the desk calculator that the user keeps open beside the
// fichas: the number being typed, the pending operation, the memory, the text
// of its twelve-digit display and the lines of its paper tape. One state serves
// the whole run, so closing the calculator's window and opening it again finds
// the same figures; the window only shows what this class answers.
#include <string>
#include <string_view>
#include <vector>

namespace orva {

enum class CasasDecimais { Duas, Quatro, Livre };  // "0,00", "0,0000", "&Livre"

class Calculadora {
public:
    static constexpr int kDigitosVisor = 12;
    static constexpr const char* kVisorZero = "           0";
    static constexpr const char* kErro = "        Erro";
    static constexpr const char* kErroDivisao = "      Erro/0";
    static constexpr const char* kOverflow = "    Overflow";
    static constexpr const char* kUnderflow = "   Underflow";
    static constexpr const char* kFitaErro = "** Erro **";

    // The one calculator of the program.
    static Calculadora& instancia();

    // The keys of the window.
    void digito(int numero);  // 0 to 9
    void virgula();
    void operacao(char operador);  // '+', '-', 'x' or '/'
    void resultado();               // "="
    void limparTudo();              // "AC"
    void limpar();                  // "CE"
    void trocarSinal();             // "+/-"
    void limparMemoria();           // "MC"
    void recuperarMemoria();        // "MR"
    void operacaoMemoria(char sinal);  // "M+" ('+') or "M-" ('-')
    void setCasasDecimais(CasasDecimais casas);  // and the display shown again

    // A key typed on the keyboard: Backspace ('\b') is CE; Enter ('\r' or
    // '\n') and "=" give the result; "*" is x; "+", "-", "/" the operators; ","
    // and "." the comma; "C" AC; "S" +/-; "M" makes the next key a memory
    // command ("+" M+, "-" M-, "C" MC, "R" MR), any other key after it being
    // lost. Letters in either case. False when the key means nothing here.
    bool tecla(char c);

    // The display as its control shows it (twelve digit cells; "," and "." in
    // between) and whether it is drawn in red.
    const std::string& visor() const { return visor_; }
    bool negativo() const { return negativo_; }
    bool memoriaVisivel() const { return memoriaVisivel_; }
    // The operator shown beside the display ('+', '-', 'x', '/'), or 0.
    char indicadorOperacao() const { return indicador_; }
    CasasDecimais casasDecimais() const { return casas_; }
    bool prefixoMemoria() const { return prefixoMemoria_; }
    // The tape lines written since the last call.
    std::vector<std::string> retirarFita();

    // The text a twelve-digit display holds for that text (its letters are
    // drawn as capitals): any character other than a digit, blank, ",", "-",
    // ".", ":", "/" or a letter empties it; a final "," goes; the first characters go while there are
    // more than the digit cells plus the "," and "." in it.
    static std::string textoVisor(std::string_view texto, int digitos);

    // Back to the state of the program's start.
    void reiniciar();

private:
    void atualizarVisor(bool digitando);
    void mostrar(const std::string& texto, bool vermelho);
    // Runs the pending operation on the first operand and the value; false, with
    // the failure on the display and the tape, when it failed.
    bool calcular();
    void falhar(const char* texto);
    void registrar(std::string_view sufixo);
    void setValorDaEntrada();
    static std::string textoNumero(long double valor);

    std::string entrada_;
    long double valor_ = 0;
    long double primeiro_ = 0;
    char operador_ = 0;
    long double memoria_ = 0;
    bool novaEntrada_ = false;
    bool prefixoMemoria_ = false;

    CasasDecimais casas_ = CasasDecimais::Duas;
    std::string visor_ = kVisorZero;
    bool negativo_ = false;
    bool memoriaVisivel_ = false;
    char indicador_ = 0;
    std::vector<std::string> fita_;
};

}  // namespace orva
