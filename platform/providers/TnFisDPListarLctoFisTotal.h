#pragma once
// Stand-in of the host's totals provider: a company's fiscal postings of a
// period totalled by one key (pTipoTotal), with the documents and tax lines
// behind the totals. It only adds up what the posting tables hold.
//
// Parameters (text; switches "1" on):
//   pDataInicial, pDataFinal   the period (dd/mm/yyyy or ISO)
//   pCodigoEmpresa             the company
//   pCodigoEstab               a code, a list or an interval ("" or "0": all)
//   pTipoTotal                 0 none (the lists then hold the cancelled
//                              documents too), 1 state, 2 municipality, 3 rate, 4 CFOP,
//                              5 person, 6 fiscal history, 7 date,
//                              9 CFOP by state and rate
//   pListarICMS, pListarISS, pListarIPI, pListarFunRural,
//   pListarComplementar, pListarSubTribut, pListarPISCOFINS
//                              the taxes listed (1, 2, 10, 11, 12, 13; PIS/COFINS)
//   pListarHistorico           the fiscal histories (cdsHistoricoFis)
//   pEntrada, pSaida           the movements ("A" entries, "B" exits)
//   pCodigoCFOP, pCodigoPessoa, pCodigoMunic
//                              lists or intervals ("" or "0": all)
//   pAliquota                  one rate (decimal comma or point; "": all)
//   pSiglaEstado               the state of origin ("": all)
//   pControleDados             "0": the documents and tax lines are listed;
//                              anything else: only the totals
//   pListarAgropecuario        1: only postings of rural producers
//   pListarDadosPessoa         the persons' data (cdsPessoa)
//   pCampoAdicional            2: the tax lines carry the person's name
//                              (NOMEPESSOA, also with the key by person);
//                              they always carry NUMERONF
//   pDetalharOrigem            3: exits' keys also split by contributor kind
//                              (TIPOREGISTRO 1 contributors, 2 others)
//   pUsaEstadoOrigemSaida, pSomenteFrete
//                              freight: only transport documents, by the
//                              state of origin of the carriage
//   pCalcularVlrAdicional, pApurarIPIDetProd, pEhTotalIPISP, pOperacaoFisST,
//   pEspecie, pHoraInicial, pHoraFinal, pCodigoUsuario, pTipoPeriodo,
//   pNaoUsaFinalidadeNormal    further options of single reports
//
// Results of each run (the tables are made anew, with no filter, range or
// index left from a report):
//   cdsTotal   one row per movement (ORIGEM), establishment, key, tax type
//              (TIPOIMPOSTO), operation code and kind of row. The main row of
//              a key has CODIGOOPERACAOFIS Null and TIPOREGISTRO 0 and totals
//              every line of the key; with the keys by state, CFOP and fiscal
//              history, the lines posted under an operation code are also
//              totalled in rows of their own (CODIGOOPERACAOFIS set), and with
//              pDetalharOrigem 3 an exit key also has its rows of
//              TIPOREGISTRO 1 and 2. Key columns not chosen stay Null.
//   cdsFilial, cdsPessoa, cdsCFOP, cdsOperacaoFis, cdsEstado, cdsMunicipio,
//   cdsHistoricoFis            what the postings name
//   TabelaDocFiscal, TabelaImposto, TabelaPisCofins
//              documents, tax lines and PIS/COFINS lines (with pControleDados
//              "0"; the documents and tax lines also whenever the
//              substitution is listed): memory tables, or SQLite tables
//              (TnFDTableSQLite), each on a file of its own, when UsarFDTableSQLite
//              is set.
//   cdsDados   the documents' table under the name the listings read it by
//              (always the current TabelaDocFiscal).
#include <memory>
#include <string>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"

class TnFDTableSQLite;

class TnFisDPListarLctoFisTotal : public TnDMPowerParam {
public:
    explicit TnFisDPListarLctoFisTotal(rtl::TComponent* owner = nullptr);
    ~TnFisDPListarLctoFisTotal() override;

    void Preparar() override;
    void Executar() override;

    // The documents, tax lines and PIS/COFINS lines of the last run (owned
    // by the provider).
    TnClientDataSet* TabelaDocFiscal = nullptr;
    TnClientDataSet* TabelaImposto = nullptr;
    TnClientDataSet* TabelaPisCofins = nullptr;
    // The same documents' pointer, not a copy: never stale after a run.
    TnClientDataSet*& cdsDados = TabelaDocFiscal;
    // Set: those three are SQLite tables (Nutildb::FDTSQLite); else memory
    // tables (Nutildb::CDSM). Taken from the host's setting when made.
    bool UsarFDTableSQLite = false;
    // The most documents and tax lines (together) a run of memory tables
    // holds; past it they go to the provider's file, and the tables read
    // back what each filter asks for.
    std::size_t LinhasEmMemoria = 100000;

    // Orders one of its tables, of either kind, by a ';' list of columns.
    static void AtualizarIndice(TnClientDataSet* tabela, const std::string& campos);

    // A copy of one of its tables, owned by the caller, with the index it
    // has: in memory its rows; on SQLite the table on a copy of its file, a
    // temporary file of the provider's kind that goes with the copy (also
    // when the copy fails). vazia: its columns only, without rows (the
    // copy a caller empties before filling it).
    static TnClientDataSetPtr ClonarTabela(TnClientDataSet* tabela, const std::string& sufixo, bool vazia = false);

    // The host's setting for providers made from now on.
    static void DefinirUsarSQLite(bool usar);
    static bool UsarSQLite();

private:
    struct TDados;
    // One of its tables anew, with the rows (in its columns; tipadas: each
    // value already in its column's type).
    TnClientDataSet* Preencher(int tabela, std::vector<std::vector<rtl::Variant>> linhas, bool tipadas = false);
    TnClientDataSet* Preparar(int tabela, bool sqlite, std::vector<std::vector<rtl::Variant>>& linhas, bool tipadas);
    TnFDTableSQLite* PrepararNoArquivo(int tabela, std::vector<std::vector<rtl::Variant>>& linhas, bool tipadas);
    TnClientDataSet* PreencherDoArquivo(int tabela, class TnLinhasSQLite& linhas);
    std::unique_ptr<TDados> FDados;
};
