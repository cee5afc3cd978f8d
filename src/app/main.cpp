// orva2002: the desktop program (app/Programa.cpp).
#include "app/Programa.hpp"

int main(int argc, char** argv) { return orva::executarOrva2002(argc, argv); }
