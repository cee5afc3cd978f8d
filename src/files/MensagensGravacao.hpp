#pragma once
// What the writing of the delivery file and of the backup copy tells and asks
// the user, the same in the dialogs and on the command line, and the program's
// own folder the file goes to when no other is chosen.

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
    // A backup copy of the return is in the folder already (the CPF, the folder).
    static constexpr char kCopiaExistente[] =
        "Já existe uma cópia de segurança para a declaração do contribuinte %s na seguinte pasta: %s O "
        "prosseguimento desta cópia apagará o arquivo anterior. Deseja continuar? ";
    // A removable volume that does not take the file.
    static constexpr char kVolumeProtegido[] =
        "A unidade selecionada está vazia ou o disquete protegido contra gravação.";
    static constexpr char kVolumeComArquivos[] =
        "O disquete contém arquivos ou não está formatado. Utilize um disquete formatado e vazio para gravar a "
        "declaração.";
};

}  // namespace orva
