#pragma once
// The one shared instance of a host control (the option controls of
// taxcore5): made on first use, freed by Destruir; an instance freed by
// anyone else is forgotten, so that the next use makes a new one. Used only
// by the controls' own units, so that the instance lives in this library.
template <class T>
class TnControleCompartilhado {
public:
    static T& Instancia() {
        if (!Ponteiro()) Ponteiro() = new T();
        return *Ponteiro();
    }
    static void Destruir() { delete Ponteiro(); }
    // From the control's destructor.
    static void Esquecer(const T* t) {
        if (Ponteiro() == t) Ponteiro() = nullptr;
    }

private:
    static T*& Ponteiro() {
        static T* instancia = nullptr;
        return instancia;
    }
};

// In the control's unit: its destructor, which forgets the shared instance,
// and the unit's accessor and its Destroy.
#define NRW_CONTROLE_COMPARTILHADO(Classe, Unidade, Acessor)                        \
    Classe::~Classe() { TnControleCompartilhado<Classe>::Esquecer(this); }          \
    namespace Unidade {                                                             \
    Classe& Acessor() { return TnControleCompartilhado<Classe>::Instancia(); }      \
    void Acessor##Destroy() { TnControleCompartilhado<Classe>::Destruir(); }        \
    }
