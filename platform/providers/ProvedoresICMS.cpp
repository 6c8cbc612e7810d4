// Stand-ins of the host's providers of the ICMS books: the assessment summary
// of a period (TnFisDPListarTotalICMSOutros, and TnFisDPListarTotalICMS
// followed by the state for the states with their own summary), and the
// tax-substitution and DIFAL/FCP quadros by state (TnFisDPGerarSubTribut,
// TnFisDPGerarDIFALFCP, with the property "ListaUF"). Each serves the host's
// result table of its figures for the company, establishment and period.
// The tax-substitution lines carry a value column a month of the period too
// (the statement by state), the period's value last (the books).
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "TnParamsProvedor.h"
#include "TnTabelaMeses.h"
#include "TnTabelasResultado.h"

namespace {

struct TnColuna {
    const char* Nome;
    TFieldType Tipo;
    int Tamanho;
};

// Builds the result table from the rows the query read, for the period.
using TnMontagem = std::function<void(TnClientDataSet& linhas, rtl::TDateTime ini, rtl::TDateTime fim, TnClientDataSet& dados)>;

class TnProvedorICMS : public TnDMPowerParam {
public:
    TnProvedorICMS(rtl::TComponent* owner, std::string classe, std::string sql, std::vector<TnColuna> colunas,
                   std::string indice, bool listaUF, TnMontagem montar = nullptr)
        : TnDMPowerParam(owner), FClasse(std::move(classe)), FSql(std::move(sql)), FColunas(std::move(colunas)),
          FIndice(std::move(indice)), FComListaUF(listaUF), FMontar(std::move(montar)) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal"}) FParams.Param(p);
        FDados = new TnClientDataSet(this);
        FDados->SetName("cdsDados");
        Definir();
    }

    std::string ClassName() const override { return FClasse; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa");
        const int estab = Inteiro("pCodigoEstab");
        const rtl::TDateTime ini = Data("pDataInicial");
        const rtl::TDateTime fim = Data("pDataFinal");
        Definir();
        const rtl::TVariantArray valores{empresa, estab, rtl::Variant::FromDate(ini), rtl::Variant::FromDate(fim)};
        if (FMontar) {
            // The montage's month columns take the whole of their first month.
            TnClientDataSet linhas;
            ConexaoPadrao().Consultar(
                FSql, {empresa, estab, rtl::Variant::FromDate(rtl::StartOfTheMonth(ini)), rtl::Variant::FromDate(fim)},
                linhas);
            FMontar(linhas, ini, fim, *FDados);
        } else {
            ConexaoPadrao().Consultar(FSql, valores, *FDados);
        }
        if (!FIndice.empty()) FDados->SetIndexFieldNames(FIndice);
        FDados->First();
        if (FComListaUF) {
            // The states with figures, in the order of the rows.
            FListaUF.Clear();
            std::set<std::string> vistos;
            TField* uf = FDados->FieldByName("SIGLAESTADO");
            for (FDados->First(); !FDados->Eof(); FDados->Next())
                if (vistos.insert(uf->AsString()).second) FListaUF.Add(uf->AsString());
            FDados->First();
        }
    }

    rtl::TObject* GetPropertyObject(const std::string& name) override {
        if (FComListaUF && rtl::SameText(name, "ListaUF")) return &FListaUF;
        return TnDMPowerParam::GetPropertyObject(name);
    }

private:
    void Definir() {
        // A new run reads all its rows: no range or filter of the last one holds.
        if (FDados->Active()) {
            FDados->CancelRange();
            FDados->SetFiltered(false);
        }
        FDados->Close();
        FDados->FieldDefs().Clear();
        for (const auto& c : FColunas) FDados->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        FDados->CreateDataSet();
    }
    int Inteiro(const char* nome) { return provedores::InteiroParam(FParams, FClasse, nome); }
    rtl::TDateTime Data(const char* nome) { return provedores::DataParam(FParams, FClasse, nome); }

    std::string FClasse, FSql;
    std::vector<TnColuna> FColunas;
    std::string FIndice;
    bool FComListaUF;
    TnMontagem FMontar;
    TnClientDataSet* FDados = nullptr;
    rtl::TStringList FListaUF;
};

// A tax-substitution line: its state, order (SEQ and ORDEM alike), text,
// kind (TipoRegistro 1: a line the statement leaves out) and code (the
// closing map sums 1010, 1013 and 1014).
const std::vector<TnColuna> kLinhaSubTribut = {{"SIGLAESTADO", TFieldType::ftString, 2},
                                               {"SEQ", TFieldType::ftInteger, 0},
                                               {"ORDEM", TFieldType::ftInteger, 0},
                                               {"Descr", TFieldType::ftString, 200},
                                               {"TipoRegistro", TFieldType::ftInteger, 0},
                                               {"CODIGO", TFieldType::ftInteger, 0}};

// One row a line of a state, then a value column a month of the period
// ("VALORyyyymm", labelled "mm/yyyy"), then VALOR, the period's value, last:
// the books read the last column. The rows start with the first month; only
// those from ini on make the lines and VALOR, so a period that starts inside
// a month keeps its own lines and value.
void MesesSubTribut(TnClientDataSet& linhas, rtl::TDateTime ini, rtl::TDateTime fim, TnClientDataSet& dados) {
    const std::vector<rtl::TDateTime> meses = provedores::MesesDoIntervalo(ini, fim);
    std::vector<TFieldDef> defs;
    for (const auto& c : kLinhaSubTribut) defs.push_back({c.Nome, c.Tipo, c.Tamanho});
    for (rtl::TDateTime m : meses) defs.push_back({"VALOR" + rtl::FormatDateTime("yyyymm", m), TFieldType::ftFloat});
    defs.push_back({"VALOR", TFieldType::ftFloat});
    TField* uf = linhas.FieldByName("SIGLAESTADO");
    TField* seq = linhas.FieldByName("SEQ");
    TField* periodo = linhas.FieldByName("DATAPERIODO");
    TField* valor = linhas.FieldByName("VALOR");
    std::vector<std::vector<rtl::Variant>> rows;
    std::vector<bool> doPeriodo;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (rows.empty() || rows.back()[0].AsString() != uf->AsString() || rows.back()[1].AsInteger() != seq->AsInteger()) {
            std::vector<rtl::Variant> l{uf->Value(), seq->Value(), seq->Value(), linhas.FieldByName("DESCR")->Value(),
                                        linhas.FieldByName("TIPOREGISTRO")->Value(), linhas.FieldByName("CODIGO")->Value()};
            l.resize(defs.size(), rtl::Variant(0.0));
            rows.push_back(std::move(l));
            doPeriodo.push_back(false);
        }
        auto& l = rows.back();
        const rtl::TDateTime mes = rtl::StartOfTheMonth(periodo->AsDateTime());
        for (std::size_t i = 0; i < meses.size(); ++i)
            if (meses[i] == mes) l[kLinhaSubTribut.size() + i] = rtl::Variant(l[kLinhaSubTribut.size() + i].AsFloat() + valor->AsFloat());
        if (periodo->AsDateTime() < ini) continue;
        doPeriodo.back() = true;
        l.back() = rtl::Variant(l.back().AsFloat() + valor->AsFloat());
    }
    std::vector<std::vector<rtl::Variant>> doIntervalo;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (doPeriodo[i]) doIntervalo.push_back(std::move(rows[i]));
    dados.Carregar(defs, std::move(doIntervalo));
    for (std::size_t i = 0; i < meses.size(); ++i)
        dados.Fields(static_cast<int>(kLinhaSubTribut.size() + i))->SetDisplayLabel(rtl::FormatDateTime("mm/yyyy", meses[i]));
}

// The summary of the assessment, by the class that serves it.
TnProvedorICMS* Totais(rtl::TComponent* o, const std::string& classe, const std::string& chave) {
    return new TnProvedorICMS(
        o, classe,
        "select CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALORTOTAL, CLASSIF, SEQUENCIA, CODIGOPESSOA, DATALCTOFIS, NUMERONF "
        "from DP_FISDPLISTARTOTALICMS where CLASSE = '" + chave + "' and CODIGOEMPRESA = :e and CODIGOESTAB = :s "
        "and DATAPERIODO between :i and :f order by CODIGOOPERACAOFIS, CLASSIF, SEQUENCIA",
        {{"CODIGOOPERACAOFIS", TFieldType::ftInteger, 0},
         {"DESCROPERACAOFIS", TFieldType::ftString, 200},
         {"VALORTOTAL", TFieldType::ftFloat, 0},
         {"CLASSIF", TFieldType::ftInteger, 0},
         {"SEQUENCIA", TFieldType::ftInteger, 0},
         {"CODIGOPESSOA", TFieldType::ftInteger, 0},
         {"DATALCTOFIS", TFieldType::ftDate, 0},
         {"NUMERONF", TFieldType::ftString, 20}},
        "", false);
}

const bool kRegistrados = [] {
    Nutilform::RegistrarClasse("TnFisDPListarTotalICMSOutros",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return Totais(o, "TnFisDPListarTotalICMSOutros", "OUTROS"); });
    // Those of SC, RS and PR give their totals by operation code too
    // (ProvedoresICMSSC.cpp).
    Nutilform::RegistrarClasse("TnFisDPListarTotalICMSAL",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return Totais(o, "TnFisDPListarTotalICMSAL", "AL"); });
    Nutilform::RegistrarClasse("TnFisDPGerarSubTribut", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorICMS(o, "TnFisDPGerarSubTribut",
                                  "select SIGLAESTADO, SEQ, DESCR, coalesce(TIPOREGISTRO, 0) as TIPOREGISTRO, "
                                  "CODIGO, DATAPERIODO, VALOR from DP_FISDPGERARSUBTRIBUT "
                                  "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f "
                                  "order by SIGLAESTADO, SEQ, DATAPERIODO",
                                  kLinhaSubTribut, "SIGLAESTADO;SEQ", true, MesesSubTribut);
    });
    Nutilform::RegistrarClasse("TnFisDPGerarDIFALFCP", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnProvedorICMS(o, "TnFisDPGerarDIFALFCP",
                                  "select SIGLAESTADO, SEQ, TIPOREGISTRO, DESCR, VALOR from DP_FISDPGERARDIFALFCP "
                                  "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f "
                                  "order by SIGLAESTADO, SEQ",
                                  {{"SIGLAESTADO", TFieldType::ftString, 2},
                                   {"SEQ", TFieldType::ftInteger, 0},
                                   {"TIPOREGISTRO", TFieldType::ftInteger, 0},
                                   {"DESCR", TFieldType::ftString, 200},
                                   {"VALOR", TFieldType::ftFloat, 0}},
                                  "SIGLAESTADO;SEQ", true);
    });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosProvedores{
    "provedores",
    2,
     // TnFisDPListarTotalICMSOutros and TnFisDPListarTotalICMS<UF>: the ICMS
     // assessment summary of a period by operation code (CLASSIF 0 a main row,
     // other values detail rows); the AL form names the person and note of a row.
    {{"DP_FISDPLISTARTOTALICMS",
      {{"CLASSE", "VARCHAR(40)", true},  // 'OUTROS' or the state
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},  // start of the assessed period
       {"CODIGOOPERACAOFIS", "INTEGER", true},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALORTOTAL", "DOUBLE PRECISION"},
       {"CLASSIF", "INTEGER", false, "0"},
       {"SEQUENCIA", "INTEGER", false, "0"},
       {"CODIGOPESSOA", "INTEGER"},
       {"DATALCTOFIS", "DATE"},
       {"NUMERONF", "VARCHAR(20)"}},
      {}},
     // TnFisDPGerarSubTribut: the tax-substitution quadro lines of a period by
     // state, the value last.
     Providers::TabelaDoPeriodo("DP_FISDPGERARSUBTRIBUT",
      {{"SIGLAESTADO", "CHAR(2)", true},
       {"SEQ", "INTEGER", true},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"},
       {"TIPOREGISTRO", "INTEGER", false, "0"},  // 1: a line the statement leaves out
       {"CODIGO", "INTEGER"}}),  // the line's code in the assessment
     // TnFisDPGerarDIFALFCP: the DIFAL/FCP quadro lines of a period by state
     // (TIPOREGISTRO 1: a row the books do not print), the value last.
     Providers::TabelaDoPeriodo("DP_FISDPGERARDIFALFCP",
      {{"SIGLAESTADO", "CHAR(2)", true},
       {"SEQ", "INTEGER", true},
       {"TIPOREGISTRO", "INTEGER", false, "0"},
       {"DESCR", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}}),
     // TnFisDPGerarICMSMT, TnFisDPGerarICMSMA: the assessment quadros of a period
     // by the state's class (VALOR empty: a quadro's title), one view a state;
     // with TnFisDPGerarICMSOutrosEstados and TnFisDPGerarICMSPR, the lines of
     // the month-by-month statements (CODIGOOPERACAO 0: a heading).
     {"DP_FISDPGERARICMS",
      {{"CLASSE", "VARCHAR(40)", true},
       {"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"SEQ", "INTEGER", true},
       {"CODIGOOPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {},
      {{"DP_FISDPGERARICMSMT_APURACAO", "SELECT * FROM DP_FISDPGERARICMS WHERE CLASSE = 'TnFisDPGerarICMSMT'"},
       {"DP_FISDPGERARICMSMA_APURACAO", "SELECT * FROM DP_FISDPGERARICMS WHERE CLASSE = 'TnFisDPGerarICMSMA'"}}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosProvedores)
