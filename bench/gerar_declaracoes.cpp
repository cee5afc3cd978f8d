// Makes N returns ready to be written for delivery (identification filled, one
// income from a company, only the warning of the blank voter title left) in the
// data folder given, for bench/bench_lote.sh:
//   gerar_declaracoes N PASTA_DE_DADOS
// The CPFs follow one another from 100.000.001, each with its check digits.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "AmbienteFachada.hpp"

namespace {

std::string cpfValido(long base) {
    std::string cpf = std::to_string(base);
    cpf.insert(0, 9 - cpf.size(), '0');
    for (int digito = 0; digito < 2; ++digito) {
        int soma = 0;
        const int n = static_cast<int>(cpf.size());
        for (int i = 0; i < n; ++i) soma += (cpf[i] - '0') * (n + 1 - i);
        const int resto = soma * 10 % 11;
        cpf += static_cast<char>('0' + (resto == 10 ? 0 : resto));
    }
    return cpf;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: gerar_declaracoes N PASTA_DE_DADOS\n";
        return 2;
    }
    const long quantidade = std::strtol(argv[1], nullptr, 10);
    const std::filesystem::path destino = argv[2];
    orva::teste::AmbienteFachada ambiente;
    for (long i = 0; i < quantidade; ++i) {
        const auto id = ambiente.novaDeclaracao(cpfValido(100000001 + i));
        ambiente.preencherSemErros(*id);
        ambiente.incluirRendPJ(*id, 30000.0 + static_cast<double>(i), 1000.0);
    }
    orva::FabricaORVA::liberar();
    std::filesystem::create_directories(destino);
    std::filesystem::copy(ambiente.dados(), destino, std::filesystem::copy_options::recursive);
    std::cout << quantidade << " declarações em " << destino.string() << '\n';
    return 0;
}
