#pragma once
// Where the whole model is built and wired, once per run: the store of returns
// and its ficha repositories, the table store and its registry, the registries
// of every ficha, their controllers, the amounts carried from one ficha to
// another, and the single facade over them all.
#include "model/IFachadaORVA.hpp"

namespace orva {

class FabricaORVA {
public:
    // The single facade. The first request builds the model over the data and
    // table folders of the configuration (TIni); later requests answer the same
    // object. A failure while building leaves nothing built and reaches the caller.
    static IFachadaORVA& fachada();

    // Ends the model of this run: pending list changes are saved, the open
    // return is released and everything is destroyed. The next request builds
    // it anew over the folders configured then (tests and orvacli change them).
    // Whatever the facade handed out dies with it. Nothing ends the model at
    // exit: a program that wants its last changes kept calls this before it
    // returns from main.
    static void liberar();
};

}  // namespace orva
