#pragma once
// The protocol of fiscal documents: for each establishment of the run its
// addressee block, then month by month its entry documents and its exit
// documents, two to a line, each list with its count and accounting total.
// The documents come from the host's totals provider, run once for each
// establishment; each month and side is one walk over its documents.
#include <memory>
#include <string>

#include "DateUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnListagem.h"

class TfrFiscalDocProtocol : public TnListagem {
public:
    explicit TfrFiscalDocProtocol(TnrwReport* _ARep);
    std::string Versao() override { return "[versao: 1.1.31.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override {}
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoAfterSection(rtl::TObject* Sender, int Section);
    // One list of the current month: "A" the entries, "B" the exits.
    void ListarProtocoloFiscal(const std::string& origem);
    void ImprimirDestinatario();
    void IndexarCampos();
    void GerarPeriodos();
    static std::string DescricaoMes(int mes);

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    // A company's header names it: its establishments start a page (not
    // under SuppressPageEnd, where the report ends no page).
    bool PaginaPorEmpresa() const override { return !Rep()->SuppressPageEnd; }
    void AntesDasPassagens() override;
    bool MaisUmaPassagem(int feitas) override;
    TnClientDataSet* Linhas() override;
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaPrimeiraLinha() override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void Liberar() override;

private:
    void ImprimirTexto(const std::string& texto);
    // The side of the walk in course: "Entrada" or "Saída".
    std::string Tipo() const;
    // The variables of a document column (1 or 2); empty without a document.
    void Coluna(int n, bool comDocumento);

    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    // The establishment's run listed documents.
    bool FComDocumentos = false;
    // The side of the walk in course ("A" or "B") and its lines' column.
    std::string FOrigem;
    int FColunaAtual = 0;
    int FColQtde = -1, FColValor = -1;

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnFisDPListarLctoFisTotal> FProvedor;
    TnClientDataSetPtr cdsPeriodo;
    TnClientDataSet *cdsDados = nullptr, *cdsFilial = nullptr, *cdsPessoa = nullptr, *cdsMunicipio = nullptr;

    int ixDAD_Origem = -1, ixDAD_ChaveLctoFis = -1, ixDAD_SerieNF = -1, ixDAD_SubSerieNF = -1, ixDAD_DataLctoFis = -1,
        ixDAD_ValorContabil = -1, ixDAD_CodigoPessoa = -1;
    int ixPES_InscrFederal = -1;
    int ixFIL_NomeEstab = -1, ixFIL_InscrFederal = -1, ixFIL_TipoInscr = -1, ixFIL_DddFone = -1, ixFIL_NumeroFone = -1,
        ixFIL_LogradEstab = -1, ixFIL_EnderecoEstab = -1, ixFIL_NumEnderEstab = -1, ixFIL_ComplEnderEstab = -1,
        ixFIL_BairroEnderEstab = -1, ixFIL_SiglaEstado = -1, ixFIL_CodigoMunic = -1, ixFIL_CepEnderEstab = -1;
    int ixMUN_NomeMunic = -1;
    int ixPER_Mes = -1, ixPER_DataInicial = -1, ixPER_DataFinal = -1;
};
