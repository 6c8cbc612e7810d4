// Stand-in of the host's CIAP provider (TnFisDPGerarLctoBemCretidoTotal):
// the assets of an establishment's CIAP control entered by the period's end,
// one row an asset, with what its credit rows hold before and inside the
// period. The credit figures are those of the credit rows; the monthly
// installment is the asset's credit over the installments of its rule; an
// asset sold or lost has none left to credit.
//
// Parameters: pCodigoEmpresa, pCodigoEstab (integers), pDataInicialPer,
// pDataFinalPer (dates), pAtualizaValorMoeda (kept), pChaveLctoBem (a key, a
// list or an interval; empty or 0: all), pPeriodoCalculo (the credit rows'
// PERIODOAPURACAO; empty: all).
// Result nClientDataset, indexed on ChaveLctoBem.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"

using rtl::Variant;

namespace {

const std::vector<TFieldDef> kCampos = {
    {"ChaveLctoBem", TFieldType::ftLargeint},     {"DescrLctoBem", TFieldType::ftString, 200},
    {"NumeroNF", TFieldType::ftInteger},          {"EspecieNF", TFieldType::ftString, 5},
    {"DataEntrada", TFieldType::ftDate},          {"ValorCredito", TFieldType::ftFloat},
    {"TotalCredito", TFieldType::ftFloat},        {"NrParcelaLimite", TFieldType::ftInteger},
    {"NrParcela", TFieldType::ftInteger},         {"NrParcelaCred", TFieldType::ftInteger},
    {"NrParcelaACred", TFieldType::ftInteger},    {"ValorCreditoNCred", TFieldType::ftFloat},
    {"ValorCreditoCred", TFieldType::ftFloat},    {"ValorCreditoACred", TFieldType::ftFloat},
    {"ValorCreditoPeriodo", TFieldType::ftFloat}, {"CodigoMoeda", TFieldType::ftInteger},
    {"TotalCreditoInd", TFieldType::ftFloat},     {"ValorCreditoInd", TFieldType::ftFloat},
    {"DataVenda", TFieldType::ftDate},            {"IdentificacaoMercadoria", TFieldType::ftInteger},
    {"ValorTotalVendas", TFieldType::ftFloat},    {"ValorTotalIsentas", TFieldType::ftFloat},
    {"RegraCalculo", TFieldType::ftInteger}};

// The installments of each apportionment rule.
int Parcelas(int regra) {
    switch (regra) {
        case 1: return 60;
        case 3: return 12;
        case 4: return 36;
        case 5: return 42;
        case 6: return 24;
        case 7: return 30;
        default: return 48;
    }
}

std::string Creditos(const char* expressao, const char* quando, const std::string& periodo, const char* nome) {
    return std::string(", (select ") + expressao +
           " from LCTOBEMCREDITO C where C.CODIGOEMPRESA = B.CODIGOEMPRESA and C.CODIGOESTAB = B.CODIGOESTAB and "
           "C.CHAVELCTOBEM = B.CHAVELCTOBEM and C.DATAAPURACAO " +
           quando + periodo + ") " + nome;
}

// A CIAP provider: its parameters, and its one result table refilled by
// each run.
class TnProvedorCiap : public TnDMPowerParam {
public:
    TnProvedorCiap(rtl::TComponent* owner, std::initializer_list<const char*> params) : TnDMPowerParam(owner) {
        for (const char* p : params) FParams.Param(p);
    }

protected:
    int Empresa() const { return ParamCodigo("pCodigoEmpresa", false); }
    int Estab() const { return ParamCodigo("pCodigoEstab", false); }
    rtl::TDateTime Data(const char* nome) { return rtl::DateOf(FParams.Param(nome)->GetAsDate()); }
    // The result table of that name (made on the first run) with the rows in
    // the columns given, at its first row.
    TnClientDataSet& Carregar(const char* nome, const std::vector<TFieldDef>& campos,
                              std::vector<std::vector<Variant>> linhas) {
        auto* ds = dynamic_cast<TnClientDataSet*>(TComponent::FindComponent(nome));
        if (!ds) {
            ds = new TnClientDataSet(this);
            ds->SetName(nome);
        }
        provedores::LimparTabela(*ds);
        provedores::TiparLinhas(*ds, campos, linhas);
        ds->Carregar(campos, std::move(linhas));
        return *ds;
    }
};

class TnFisDPGerarLctoBemCretidoTotal : public TnProvedorCiap {
public:
    explicit TnFisDPGerarLctoBemCretidoTotal(rtl::TComponent* owner)
        : TnProvedorCiap(owner, {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialPer", "pDataFinalPer",
                                 "pAtualizaValorMoeda", "pChaveLctoBem", "pPeriodoCalculo"}) {}
    std::string ClassName() const override { return "TnFisDPGerarLctoBemCretidoTotal"; }

    void Executar() override {
        const int empresa = Empresa();
        const int estab = Estab();
        const rtl::TDateTime inicio = Data("pDataInicialPer");
        const rtl::TDateTime fim = Data("pDataFinalPer");
        // The kind of period is a number, written into the text as one.
        const std::string tipo = rtl::Trim(FParams.GetValues("pPeriodoCalculo"));
        std::string periodo;
        if (!tipo.empty()) periodo = " and C.PERIODOAPURACAO = " + rtl::IntToStr(ParamCodigo("pPeriodoCalculo", false));
        std::string sql =
            "select B.CHAVELCTOBEM, B.DESCRBEM, B.NUMERONF, B.ESPECIENF, B.DATALCTOFIS, B.VALORCREDITOICMS, "
            "B.VALORCREDITOICMSIND, B.REGRACALCULO, B.DATAVENDA, B.IDENTIFICACAOMERCADORIA, B.CODIGOMOEDA";
        sql += Creditos("count(*)", "< :pDataInicial", periodo, "ANTES");
        sql += Creditos("sum(C.VALORCREDITO)", "< :pDataInicial", periodo, "CREDANTES");
        sql += Creditos("count(*)", "between :pDataInicial and :pDataFinal", periodo, "NOPERIODO");
        sql += Creditos("sum(C.VALORCREDITO)", "between :pDataInicial and :pDataFinal", periodo, "CREDPERIODO");
        sql += Creditos("sum(C.VALORTOTALVENDAS)", "between :pDataInicial and :pDataFinal", periodo, "VENDAS");
        sql += Creditos("sum(C.VALORTOTALISENTAS)", "between :pDataInicial and :pDataFinal", periodo, "ISENTAS");
        sql += " from LCTOBEM B where B.CODIGOEMPRESA = :pCodigoEmpresa and B.CODIGOESTAB = :pCodigoEstab and "
               "B.DATALCTOFIS <= :pDataFinal";
        sql += Nutilinclusao::FilterInterval("B.CHAVELCTOBEM", rtl::Trim(FParams.GetValues("pChaveLctoBem")),
                                             Nutilinclusao::tiNumero, true);
        sql += " order by B.CHAVELCTOBEM";
        TnClientDataSetPtr q =
            Nutildb::ExecutarSQL(sql, {Variant::FromDate(inicio), Variant::FromDate(fim), empresa, estab});

        std::vector<std::vector<Variant>> linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            auto f = [&](const char* n) { return q->FieldByName(n); };
            const int limite = Parcelas(f("REGRACALCULO")->AsInteger());
            const int antes = f("ANTES")->AsInteger(), noPeriodo = f("NOPERIODO")->AsInteger();
            const double total = f("VALORCREDITOICMS")->AsFloat();
            const double parcela = Nutil::RoundValor(total / limite, 2);
            const double credAntes = f("CREDANTES")->AsFloat(), credPeriodo = f("CREDPERIODO")->AsFloat();
            // The installments still to credit at their full value; what the
            // credited ones did not credit (the exits' factor) is the rest.
            // An asset sold or lost by the period's end has nothing left to credit.
            const rtl::TDateTime baixa = f("DATAVENDA")->AsDateTime();
            const int aCreditar = baixa != 0 && baixa <= fim ? 0 : std::max(0, limite - antes - noPeriodo);
            const double saldoACreditar = Nutil::RoundValor(aCreditar * parcela, 2);
            const double naoCreditado =
                std::max(0.0, Nutil::RoundValor(total - credAntes - credPeriodo - saldoACreditar, 2));
            linhas.push_back({f("CHAVELCTOBEM")->Value(), f("DESCRBEM")->Value(), f("NUMERONF")->Value(),
                              f("ESPECIENF")->Value(), f("DATALCTOFIS")->Value(), parcela, total, limite, limite, antes,
                              aCreditar, naoCreditado, credAntes, saldoACreditar, credPeriodo,
                              f("CODIGOMOEDA")->AsInteger(), f("VALORCREDITOICMSIND")->AsFloat(),
                              Nutil::RoundValor(f("VALORCREDITOICMSIND")->AsFloat() / limite, 2),
                              f("DATAVENDA")->Value(), f("IDENTIFICACAOMERCADORIA")->Value(), f("VENDAS")->AsFloat(),
                              f("ISENTAS")->AsFloat(), f("REGRACALCULO")->Value()});
        }
        TnClientDataSet& ds = Carregar("nClientDataset", kCampos, std::move(linhas));
        ds.SetIndexFieldNames("ChaveLctoBem");
        ds.First();
    }
};

const bool registrado = (Nutilform::RegistrarClasse("TnFisDPGerarLctoBemCretidoTotal",
                                                    [](rtl::TComponent* o) -> rtl::TComponent* {
                                                        return new TnFisDPGerarLctoBemCretidoTotal(o);
                                                    }),
                         true);

}  // namespace

// Stand-in of the host's preview of the CIAP credit (TnFisDPLctoBemCreditoPrevia):
// the credit of an establishment's apportionment periods as the host computes
// it before posting, served from its result table. Each period is a row
// without an asset key (its dates, sales, exempt sales, factor, and the
// period's credit and credit not taken), followed by the rows of its assets
// (fixed part, factor, credit and credit not taken). The numeric fields carry
// the display formats the preview prints with.
//
// Parameters: pCodigoEmpresa, pCodigoEstab (integers), pDataInicial,
// pDataFinal (dates: the periods lying between them), pPeriodoApuracao (the
// kind of period; empty: all). Result nClientDataSet, in the provider's order.
namespace {

const char* const kMoedaPrevia = "#,##0.00";
const char* const kFatorPrevia = "0.00000000";

struct TCampoPrevia {
    TFieldDef Def;
    const char* Formato;
};

const std::vector<TCampoPrevia> kCamposPrevia = {
    {{"ChaveLctoBem", TFieldType::ftLargeint}, ""},     {{"DescrBem", TFieldType::ftString, 200}, ""},
    {{"DataInicial", TFieldType::ftDate}, ""},          {{"DataFinal", TFieldType::ftDate}, ""},
    {{"ValorTotalVendas", TFieldType::ftFloat}, kMoedaPrevia}, {{"ValorTotalIsentas", TFieldType::ftFloat}, kMoedaPrevia},
    {{"FatorCalculo", TFieldType::ftFloat}, kFatorPrevia},   {{"ValorCredito", TFieldType::ftFloat}, kMoedaPrevia},
    {{"ValorNCredito", TFieldType::ftFloat}, kMoedaPrevia},  {{"Fixo", TFieldType::ftFloat}, kMoedaPrevia},
    {{"Fator", TFieldType::ftFloat}, kFatorPrevia},          {{"IdentificacaoMercadoria", TFieldType::ftInteger}, ""}};

class TnFisDPLctoBemCreditoPrevia : public TnProvedorCiap {
public:
    explicit TnFisDPLctoBemCreditoPrevia(rtl::TComponent* owner)
        : TnProvedorCiap(owner, {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pPeriodoApuracao"}) {}
    std::string ClassName() const override { return "TnFisDPLctoBemCreditoPrevia"; }

    void Executar() override {
        const int empresa = Empresa();
        const int estab = Estab();
        const rtl::TDateTime inicio = Data("pDataInicial");
        const rtl::TDateTime fim = Data("pDataFinal");
        std::vector<TFieldDef> defs;
        std::string sql = "select ";
        for (const auto& c : kCamposPrevia) {
            sql += (defs.empty() ? "" : ", ") + rtl::UpperCase(c.Def.Name);
            defs.push_back(c.Def);
        }
        sql += " from DP_FISDPLCTOBEMCREDITOPREVIA where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
               ":pCodigoEstab and DATAINICIAL >= :pDataInicial and DATAFINAL <= :pDataFinal";
        rtl::TVariantArray valores{empresa, estab, Variant::FromDate(inicio), Variant::FromDate(fim)};
        if (!rtl::Trim(FParams.GetValues("pPeriodoApuracao")).empty()) {
            sql += " and PERIODOAPURACAO = :pPeriodoApuracao";
            valores.push_back(ParamCodigo("pPeriodoApuracao", false));
        }
        sql += " order by DATAINICIAL, SEQ";
        TnClientDataSetPtr q = Nutildb::ExecutarSQL(sql, valores);
        std::vector<std::vector<Variant>> linhas;
        for (q->First(); !q->Eof(); q->Next()) {
            std::vector<Variant> l;
            for (int i = 0; i < static_cast<int>(defs.size()); ++i) l.push_back(q->Fields(i)->Value());
            linhas.push_back(std::move(l));
        }
        TnClientDataSet& ds = Carregar("nClientDataSet", defs, std::move(linhas));
        for (const auto& c : kCamposPrevia) ds.FieldByName(c.Def.Name)->SetDisplayFormat(c.Formato);
        ds.First();
    }
};

const bool registradoPrevia = (Nutilform::RegistrarClasse("TnFisDPLctoBemCreditoPrevia",
                                                          [](rtl::TComponent* o) -> rtl::TComponent* {
                                                              return new TnFisDPLctoBemCreditoPrevia(o);
                                                          }),
                               true);

// The preview's result table: a period's row (SEQ 0, no asset key) and its
// assets' rows (SEQ from 1), by company, establishment, kind of period
// (PERIODOAPURACAO, 3 monthly) and the period's first day. FIXO is the
// installment of the asset's credit that the period stands for (FATOR of it:
// 1/48 a month under the 48-month rule); VALORCREDITO that part by the
// period's factor of taxed exits (FATORCALCULO), VALORNCREDITO the rest. The
// period's row holds its sales and the sums of its assets' credit.
const TnResultadosProvedor kResultadosCiap{
    "statements-ciap",
    1,
    {{"DP_FISDPLCTOBEMCREDITOPREVIA",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"PERIODOAPURACAO", "SMALLINT", true, "3"},
       {"DATAINICIAL", "DATE", true},
       {"DATAFINAL", "DATE", true},
       {"SEQ", "INTEGER", true},
       {"CHAVELCTOBEM", "BIGINT"},
       {"DESCRBEM", "VARCHAR(200)"},
       {"VALORTOTALVENDAS", "DOUBLE PRECISION"},
       {"VALORTOTALISENTAS", "DOUBLE PRECISION"},
       {"FATORCALCULO", "DOUBLE PRECISION"},
       {"VALORCREDITO", "DOUBLE PRECISION"},
       {"VALORNCREDITO", "DOUBLE PRECISION"},
       {"FIXO", "DOUBLE PRECISION"},
       {"FATOR", "DOUBLE PRECISION"},
       {"IDENTIFICACAOMERCADORIA", "SMALLINT"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "PERIODOAPURACAO", "DATAINICIAL", "SEQ"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosCiap)
