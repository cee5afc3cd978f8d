// A library of the slip's file name that lacks the export of the common DARF:
// it has only the DARF-SIMPLES.
#include "guiabar/GuiaBar.h"

extern "C" GUIABAR_EXPORTA int DarfVerde(const char*, const char*, const char*, const char*, const char*,
                                         const char*, const char*, const char*, const char*, const char*,
                                         const char*, const char*, const char*, const char*, const char*,
                                         const char*) {
    return 1;
}
