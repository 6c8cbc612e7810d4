#pragma once
// A register listing over the host's main cursor that prints band 8 for each
// row whose description contains the text of a parameter in any case (every
// row when the text is blank); progress after every row, printed or not. A
// listing gives the column and the parameter.
#include <string>

#include "TnListagem.h"

class TField;

class TnListagemPorDescricao : public TnListagem {
public:
    using TnListagem::TnListagem;
    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    // The cursor's column searched.
    virtual TField* Coluna(TnClientDataSet& cursor) const = 0;
    // The parameter holding the text.
    virtual std::string Parametro() const = 0;
    // Whether the text is searched as typed, blanks around it included
    // (trimmed otherwise); a blank text takes every row either way.
    virtual bool ProcuraComoDigitado() const { return false; }

    void Iniciar() final;
    void ImprimirLinha() final;

private:
    std::string FTexto;
    TField* FColuna = nullptr;
};
