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

class TnFisDPGerarLctoBemCretidoTotal : public TnDMPowerParam {
public:
    explicit TnFisDPGerarLctoBemCretidoTotal(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicialPer", "pDataFinalPer",
                              "pAtualizaValorMoeda", "pChaveLctoBem", "pPeriodoCalculo"})
            FParams.Param(p);
    }
    std::string ClassName() const override { return "TnFisDPGerarLctoBemCretidoTotal"; }

    void Executar() override {
        const int empresa = ParamCodigo("pCodigoEmpresa", false);
        const int estab = ParamCodigo("pCodigoEstab", false);
        const rtl::TDateTime inicio = rtl::DateOf(FParams.Param("pDataInicialPer")->GetAsDate());
        const rtl::TDateTime fim = rtl::DateOf(FParams.Param("pDataFinalPer")->GetAsDate());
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
        auto* ds = dynamic_cast<TnClientDataSet*>(TComponent::FindComponent("nClientDataset"));
        if (!ds) {
            ds = new TnClientDataSet(this);
            ds->SetName("nClientDataset");
        }
        provedores::LimparTabela(*ds);
        provedores::TiparLinhas(*ds, kCampos, linhas);
        ds->Carregar(kCampos, std::move(linhas));
        ds->SetIndexFieldNames("ChaveLctoBem");
        ds->First();
    }
};

const bool registrado = (Nutilform::RegistrarClasse("TnFisDPGerarLctoBemCretidoTotal",
                                                    [](rtl::TComponent* o) -> rtl::TComponent* {
                                                        return new TnFisDPGerarLctoBemCretidoTotal(o);
                                                    }),
                         true);

}  // namespace
