#pragma once
// What the writing of the delivery file tells and asks the user, the same in
// the writing dialog and on the command line, and the program's own folder
// the file goes to when no other is chosen.

namespace orva {

struct MensagensGravacao {
    static constexpr char kPastaGravadas[] = "GRAVADAS";
    static constexpr char kJaGravada[] = "Esta declaração já foi gravada. Deseja gravar novamente?";
    static constexpr char kEntregueRetificadora[] =
        "Já existe declaração gravada e entregue para este CPF. Caso prossiga, as informações da declaração anterior "
        "serão sobrepostas. Deseja continuar?";
    static constexpr char kEntregueOriginal[] =
        "Já existe declaração gravada e entregue para este CPF. Se desejar entregar uma retificadora, assinale essa "
        "opção na ficha \"Outras Informações Obrigatórias\".";
    static constexpr char kErrosImpedem[] =
        "A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de pendências para "
        "verificação?";
    static constexpr char kPastaDestino[] = "A declaração será gravada na pasta %s";
};

}  // namespace orva
