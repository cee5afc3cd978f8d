#pragma once
// The readers of the imports, each as far as its import goes before a return
// changes: the file's bytes read, checked and turned into what the return would
// take (the foreign-currency records, which only a return can turn into
// operations, into a return of the readers' own). The fuzz targets and the replay of their corpora call them. A file the
// reader refuses must be refused with one of the program's exceptions (caught
// here); any other failure escapes.
#include <string_view>

namespace orva::teste_imports {

// Each answers whether the bytes were read whole without a refusal.
bool lerCarneLeao(std::string_view bytes);
bool lerAtividadeRural(std::string_view bytes);
bool lerGanhoCapital(std::string_view bytes);
bool lerVariacaoCambial(std::string_view bytes);
// Read as a ".F2B" file, whose header is not tested against the file's name.
bool lerExercicioAnterior(std::string_view bytes);

}  // namespace orva::teste_imports
