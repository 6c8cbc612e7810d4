#pragma once
// The products register: the products of each company under each of its
// establishments chosen for the run (the host's main cursor, one row a
// product and establishment), each establishment under its heading and the
// column heading, each company on pages of its own.
#include <string>

#include "TnListagem.h"

class TField;

class TfrProducts : public TnListagem {
public:
    using TnListagem::TnListagem;
    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

    // The establishment's heading under every page header.
    void DoAdd(rtl::TObject* Sender, int Section);

protected:
    // An empty cursor prints the column heading all the same.
    bool LeCursorPrincipal() const override { return false; }
    bool PaginaPorEmpresa() const override { return !Rep()->SuppressPageEnd; }
    void Iniciar() override;
    void ImprimirLinha() override;
    void DepoisDaLinha() override;
    void Liberar() override;

private:
    TField *FCodigoEmpresa = nullptr, *FCodigoEstab = nullptr;
    int FEmpresa = 0, FEstab = 0;
};
