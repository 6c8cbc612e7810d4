/*
 * Declares the report class and the map through which it reads its rows. The map's fields follow
 * the dataset's current row, while the class keeps the codes and the flag that decide on page
 * breaks and headings from one row or establishment to the next.
 */
#pragma once
// Listing of the book periods recorded when books were printed, grouped by
// book type, for every establishment of the run.
#include <string>

#include "TnClientDataSet.h"
#include "TnrwListagem.h"

// A row of the recorded periods.
class TMapControle : public TnMapa {
public:
    // The field pointers are null until the map is bound to the dataset through Campos.
    TField* TIPOLIVRO = nullptr;
    TField* DATAPERIODO = nullptr;
    TField* ANEXO = nullptr;
    TField* NUMLIVROINICIAL = nullptr;
    TField* NUMPAGINAINICIAL = nullptr;
    TField* NUMLIVROFINAL = nullptr;
    TField* NUMPAGINAFINAL = nullptr;
    TField* DATAHORAIMPRESSAO = nullptr;
    TField* NOMEUSUARIO = nullptr;
    std::vector<TCampo> Campos() override;
};

class TfrBookPeriodControl : public TnrwListagem {
public:
    using TnrwListagem::TnrwListagem;
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    // Connected to the report's AfterSection event by Iniciar.
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    void ImprimirEstabelecimento() override;

private:
    void LerParametros();
    void AbrirPeriodos();
    void ImprimirPeriodos();
    void QuebrarEmpresa();
    void QuebrarFilial();
    void QuebrarTipoLivro(const std::string& tipo, const std::string& ultimoTipo);
    void ImprimirCabecalhoTipoLivro();
    void LimparParametros();
    static std::string DescricaoTipoLivro(int tipo);

    int FCodigoEmpesa = 0;
    // Code of the last company that printed a row, 0 before the first.
    int FOldCodigoEmpesa = 0;
    int FCodigoEstab = 0;
    int FOldCodigoEstab = 0;
    // Empty means no filter by book type.
    std::string FTipoLivro;
    bool FQuebrarFilial = false;
    // True while a page header has to be followed by the type heading.
    bool FQuebra = false;
    rtl::TDateTime FDataInicial = 0;
    rtl::TDateTime FDataFinal = 0;
    TField* afld_CodigoEmpresa = nullptr;
    TField* afld_CodigoEstab = nullptr;
    // Null until the first establishment opens it, then refreshed for the others.
    TnClientDataSetPtr cdsDados;
};
