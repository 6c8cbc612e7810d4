// Stand-in of the host's STDA file generator of SP (TnArqDPGerarArqSTDASP).
// Inicializar makes its window, held in Resultado; presenting the window
// fills the STDA worksheet of the establishment for the year of pCompet:
// a run lists in cdsPlanilha the month totals of the postings the worksheet
// asks for, and the window writes them, under the host's folder for
// generated files, as STDA-<company>-<establishment>-<yyyy>.txt.
//
// The file: a line "STDA;company;establishment;yyyy", then a line a total
// "item;UF;MM/AAAA;value", the value with a decimal point and two places:
//   DIFAL       complementary values of the entries (17105, 17130), by the
//               supplier's state
//   ST-ENTRADA  substitution of the interstate entries (11471)
//   GNRE-SP     GNRE collected for SP
//   ST-SAIDA    substitution of the exits (11402)
//   ST-DEDUCAO  substitution of the entries deducted from it (11404, 11407)
#include <cstdio>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Ndialogs.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

const char* const kSqlPlanilha =
    "select 'DIFAL' as ITEM, P.SIGLAESTADO as UF, extract(month from L.DATALCTOFIS) as MES, "
    "sum(coalesce(K.VALORCOMPL, 0)) as VALOR "
    "from LCTOFISENT L "
    "join LCTOFISENTCOMPL K on K.CODIGOEMPRESA = L.CODIGOEMPRESA and K.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
    "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
    "where L.CODIGOEMPRESA = :e and L.CODIGOESTAB = :s and L.DATALCTOFIS between :i and :f "
    "and K.CODIGOOPERACAOFIS in (17105, 17130) "
    "group by P.SIGLAESTADO, extract(month from L.DATALCTOFIS) "
    "union all "
    "select case when T.CODIGOOPERACAOFIS = 11471 then 'ST-ENTRADA' else 'ST-DEDUCAO' end, '', "
    "extract(month from L.DATALCTOFIS), sum(coalesce(T.VALORSUBTRIBUT, 0)) "
    "from LCTOFISENT L "
    "join LCTOFISENTSUBTRIBUT T on T.CODIGOEMPRESA = L.CODIGOEMPRESA and T.CHAVELCTOFISENT = L.CHAVELCTOFISENT "
    "where L.CODIGOEMPRESA = :e and L.CODIGOESTAB = :s and L.DATALCTOFIS between :i and :f "
    "and T.CODIGOOPERACAOFIS in (11471, 11404, 11407) "
    "group by case when T.CODIGOOPERACAOFIS = 11471 then 'ST-ENTRADA' else 'ST-DEDUCAO' end, "
    "extract(month from L.DATALCTOFIS) "
    "union all "
    "select 'GNRE-SP', '', extract(month from G.DATALCTOFIS), sum(coalesce(G.VALORGNRE, 0)) "
    "from GNRESTADUAL G "
    "where G.CODIGOEMPRESA = :e and G.CODIGOESTAB = :s and G.DATALCTOFIS between :i and :f "
    "and G.SIGLAESTADOFAVORECIDO = 'SP' "
    "group by extract(month from G.DATALCTOFIS) "
    "union all "
    "select 'ST-SAIDA', '', extract(month from L.DATALCTOFIS), sum(coalesce(T.VALORSUBTRIBUT, 0)) "
    "from LCTOFISSAI L "
    "join LCTOFISSAISUBTRIBUT T on T.CODIGOEMPRESA = L.CODIGOEMPRESA and T.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
    "where L.CODIGOEMPRESA = :e and L.CODIGOESTAB = :s and L.DATALCTOFIS between :i and :f "
    "and T.CODIGOOPERACAOFIS = 11402 "
    "group by extract(month from L.DATALCTOFIS) "
    "order by 1, 2, 3";

class TnArqDPGerarArqSTDASP;

// The generator's window: presenting it fills the worksheet.
class TnJanelaSTDA : public TnResultadoArquivo {
public:
    explicit TnJanelaSTDA(TnArqDPGerarArqSTDASP& gerador) : FGerador(gerador) {}
    void Apresentar() override;

private:
    TnArqDPGerarArqSTDASP& FGerador;
};

class TnArqDPGerarArqSTDASP : public TnDMPowerParamTab {
public:
    explicit TnArqDPGerarArqSTDASP(rtl::TComponent* owner) : TnDMPowerParamTab(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pCompet"}) FParams.Param(p);
        FPlanilha = new TnClientDataSet(this);
        FPlanilha->SetName("cdsPlanilha");
        FPlanilha->FieldDefs().Add("ITEM", TFieldType::ftString, 10);
        FPlanilha->FieldDefs().Add("UF", TFieldType::ftString, 2);
        FPlanilha->FieldDefs().Add("MES", TFieldType::ftInteger);
        FPlanilha->FieldDefs().Add("VALOR", TFieldType::ftFloat);
        FPlanilha->CreateDataSet();
    }

    std::string ClassName() const override { return "TnArqDPGerarArqSTDASP"; }

    void Inicializar() override {
        TnDMPowerParamTab::Inicializar();
        delete Resultado;
        Resultado = new TnJanelaSTDA(*this);
    }

    void Executar() override {
        FEmpresa = ParamCodigo("pCodigoEmpresa", false);
        FEstab = ParamCodigo("pCodigoEstab", false);
        const rtl::TDateTime compet = FParams.Param("pCompet")->GetAsDate();
        if (compet == 0) throw rtl::Exception("pCompet não informado (informe a competência)");
        FAno = rtl::YearOf(compet);
        ConexaoPadrao().Consultar(kSqlPlanilha,
                                  {FEmpresa, FEstab, rtl::Variant::FromDate(rtl::EncodeDate(FAno, 1, 1)),
                                   rtl::Variant::FromDate(rtl::EncodeDate(FAno, 12, 31))},
                                  *FPlanilha);
        FPlanilha->First();
    }

    bool Vazia() const { return FPlanilha->IsEmpty(); }
    int Ano() const { return FAno; }

    // Made of the numbers alone: no text of a parameter or of the data
    // becomes part of the path.
    std::string NomeArquivo() const {
        return "STDA-" + std::to_string(FEmpresa) + "-" + std::to_string(FEstab) + "-" + std::to_string(FAno) + ".txt";
    }

    std::vector<std::string> Linhas() {
        std::vector<std::string> linhas{"STDA;" + std::to_string(FEmpresa) + ";" + std::to_string(FEstab) + ";" +
                                        std::to_string(FAno)};
        for (FPlanilha->First(); !FPlanilha->Eof(); FPlanilha->Next()) {
            char mes[16], valor[64];
            std::snprintf(mes, sizeof mes, "%02d/%04d", FPlanilha->FieldByName("MES")->AsInteger(), FAno);
            std::snprintf(valor, sizeof valor, "%.2f", rtl::RoundTo(FPlanilha->FieldByName("VALOR")->AsFloat(), 2));
            linhas.push_back(FPlanilha->FieldByName("ITEM")->AsString() + ";" + FPlanilha->FieldByName("UF")->AsString() +
                             ";" + mes + ";" + valor);
        }
        FPlanilha->First();
        return linhas;
    }

private:
    TnClientDataSet* FPlanilha;
    int FEmpresa = 0, FEstab = 0, FAno = 0;
};

void TnJanelaSTDA::Apresentar() {
    FGerador.Executar();
    if (FGerador.Vazia()) {
        Ndialogs::nShowMessage("Nenhum valor do STDA em " + std::to_string(FGerador.Ano()) +
                               ": o arquivo da planilha não foi gravado.");
        return;
    }
    const std::vector<std::string> linhas = FGerador.Linhas();
    const std::string destino =
        TnDMPowerParamTab::GravarArquivo(FGerador.NomeArquivo(), linhas, "o arquivo da planilha do STDA");
    Ndialogs::nShowMessage("Planilha do STDA gravada em " + destino + " (" + std::to_string(linhas.size() - 1) +
                           " valor(es)).");
}

}  // namespace

NRW_REGISTRAR_MODULO(TnArqDPGerarArqSTDASP)
