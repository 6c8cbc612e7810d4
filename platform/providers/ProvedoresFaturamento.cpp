// Stand-ins of the host's billing providers.
//
// TnFisDPGerarFaturamento: a company's billing by establishment and month,
// as the host's billing module totals it, from its result table. The
// currency, indexation and billing kind options are kept: the table holds
// the billing in reais of the kind the declarations ask.
//
// TnFisDPGerarFaturamentoPessoa, TnFisDPGerarCompraPessoa: the billing and
// the purchases by person, totalled from the exits and the entries (below).
#include "DateUtils.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnProvedorTabelas.h"
#include "TnTabelaProvedor.h"
#include "TnTabelasResultado.h"

namespace {

const TnDeclaracaoProvedor kGerarFaturamento{
    "TnFisDPGerarFaturamento",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Ate, true},
     {"pCodigoMoeda", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pIndexarMoeda", TnpqTipoParam::Inteiro, "", TnFiltroParam::Nenhum},
     {"pTipoFaturamento", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {{"cdsFaturamento",
      "DP_FISDPGERARFATURAMENTO",
      {{"CODIGOESTAB", TFieldType::ftInteger},
       {"DATAPERIODO", TFieldType::ftDate},
       {"TOTALFATURADO", TFieldType::ftFloat}},
      "CODIGOESTAB, DATAPERIODO",
      {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal"}}}};

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarFaturamento)

namespace {

// The billing of a month (DATAPERIODO its first day).
const TnResultadosProvedor kResultadosFaturamento{
    "statements-defam",
    1,
    {{"DP_FISDPGERARFATURAMENTO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"TOTALFATURADO", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATAPERIODO"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosFaturamento)

// The billing by person (TnFisDPGerarFaturamentoPessoa): the accounting
// value of a company's exits of the period that were not cancelled, by
// person (documents without one left out), from the exits' ICMS and ISS rows
// (one a CFOP and rate, so that a document counts once whatever its other
// taxes). pCodigoEstab and pCFOP are lists or
// intervals (empty or "0": all); pTipoPessoa 1 or 2 keeps the persons of that
// registration kind, any other value all of them; pTipoFaturamento is kept.
// Result cdsFaturamento (CodigoPessoa, ValorFat), one row a person.
//
// The purchases by person (TnFisDPGerarCompraPessoa): the same from the
// entries, with pCodigoEmpresa, pCodigoEstab and the dates; pTipoCompra is
// kept. Result cdsCompra (CodigoPessoa, ValorFat).
namespace {

const std::vector<TFieldDef> kCamposPorPessoa = {{"CodigoPessoa", TFieldType::ftInteger},
                                                 {"ValorFat", TFieldType::ftFloat}};

// The totals by person of one side of the fiscal entries ("SAI" or "ENT").
class TnFisDPPorPessoa : public TnDMPowerParam {
public:
    TnFisDPPorPessoa(rtl::TComponent* owner, const char* lado, const char* tabela,
                     std::initializer_list<const char*> params)
        : TnDMPowerParam(owner), FLado(lado), FTabela(tabela) {
        for (const char* p : params) FParams.Param(p);
        auto* ds = new TnClientDataSet(this);
        ds->SetName(tabela);
        ds->Carregar(kCamposPorPessoa, {});
    }

    void Executar() override {
        provedores::TCondicao c("f");
        c.Adicionar("L.CODIGOEMPRESA = " + c.Marca(ParamCodigo("pCodigoEmpresa", false)));
        const rtl::Variant inicio = rtl::Variant::FromDate(rtl::DateOf(FParams.Param("pDataInicial")->GetAsDate()));
        const rtl::Variant fim = rtl::Variant::FromDate(rtl::DateOf(FParams.Param("pDataFinal")->GetAsDate()));
        // One marker after the other: the operands of + are not evaluated in order.
        const std::string de = c.Marca(inicio);
        const std::string ate = c.Marca(fim);
        c.Adicionar("L.DATALCTOFIS between " + de + " and " + ate);
        c.Adicionar("coalesce(L.CANCELADA, 0) = 0");
        // ICMS and ISS rows: the goods and the services of the document;
        // its IPI and tax-substitution rows repeat the ICMS rows' value.
        const std::string icms = c.Marca(1);
        c.Adicionar("C.TIPOIMPOSTO in (" + icms + ", " + c.Marca(2) + ")");
        c.Adicionar("L.CODIGOPESSOA is not null");
        c.Lista("L.CODIGOESTAB", Nutilinclusao::LerLista(rtl::Trim(FParams.GetValues("pCodigoEstab"))));
        Restringir(c);
        const std::string lado = FLado;
        TnClientDataSetPtr q = Nutildb::ExecutarSQL(
            "select L.CODIGOPESSOA, sum(C.VALORCONTABILIMPOSTO) as VALORFAT from LCTOFIS" + lado + " L "
            "join LCTOFIS" + lado + "CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CHAVELCTOFIS" + lado +
                " = L.CHAVELCTOFIS" + lado + " "
            "left join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA" +
                c.Sql() + " group by L.CODIGOPESSOA order by L.CODIGOPESSOA",
            c.Valores());
        std::vector<std::vector<rtl::Variant>> linhas;
        for (q->First(); !q->Eof(); q->Next())
            linhas.push_back({q->FieldByName("CODIGOPESSOA")->Value(), q->FieldByName("VALORFAT")->AsFloat()});
        TnClientDataSet& ds = *Tabela(FTabela);
        provedores::LimparTabela(ds);
        provedores::TiparLinhas(ds, kCamposPorPessoa, linhas);
        ds.Carregar(kCamposPorPessoa, std::move(linhas));
        ds.First();
    }

protected:
    // The side's own conditions.
    virtual void Restringir(provedores::TCondicao&) {}

private:
    const char* FLado;
    const char* FTabela;
};

class TnFisDPGerarFaturamentoPessoa : public TnFisDPPorPessoa {
public:
    explicit TnFisDPGerarFaturamentoPessoa(rtl::TComponent* owner)
        : TnFisDPPorPessoa(owner, "SAI", "cdsFaturamento",
                           {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pTipoPessoa", "pCFOP",
                            "pTipoFaturamento"}) {}
    std::string ClassName() const override { return "TnFisDPGerarFaturamentoPessoa"; }

protected:
    void Restringir(provedores::TCondicao& c) override {
        const int tipoPessoa = rtl::StrToIntDef(rtl::Trim(FParams.GetValues("pTipoPessoa")), 0);
        if (tipoPessoa == 1 || tipoPessoa == 2) c.Adicionar("P.TIPOINSCR = " + c.Marca(tipoPessoa));
        c.Lista("C.CODIGOCFOP", Nutilinclusao::LerLista(rtl::Trim(FParams.GetValues("pCFOP"))));
    }
};

class TnFisDPGerarCompraPessoa : public TnFisDPPorPessoa {
public:
    explicit TnFisDPGerarCompraPessoa(rtl::TComponent* owner)
        : TnFisDPPorPessoa(owner, "ENT", "cdsCompra",
                           {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pTipoCompra"}) {}
    std::string ClassName() const override { return "TnFisDPGerarCompraPessoa"; }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPGerarFaturamentoPessoa)
NRW_REGISTRAR_MODULO(TnFisDPGerarCompraPessoa)
