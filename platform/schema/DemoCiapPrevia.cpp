// The preview of the CIAP credit of the SP establishment for each month of
// 2025, as the host's preview provider hands it: the month's sales, exempt
// sales and factor with the month's credit, then each asset credited in the
// month with its fixed installment (1/48 of its ICMS credit), the credit by
// the month's factor and the rest not taken; the credits are those the CIAP
// control posted for the month.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 1;
constexpr int kParcelas = 48;

struct TBemPrevia {
    Variant Chave, Descr, Identificacao;
    double Fixo, Credito;
};

void InserirLinha(TnConexaoSQLite& c, rtl::TDateTime dia, int seq, const Variant& chave, const Variant& descr,
                  const Variant& vendas, const Variant& isentas, double fator, double credito, double nCredito,
                  const Variant& fixo, const Variant& fatorBem, const Variant& identificacao) {
    c.Executar("INSERT INTO DP_FISDPLCTOBEMCREDITOPREVIA (CODIGOEMPRESA, CODIGOESTAB, PERIODOAPURACAO, DATAINICIAL, "
               "DATAFINAL, SEQ, CHAVELCTOBEM, DESCRBEM, VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, "
               "VALORCREDITO, VALORNCREDITO, FIXO, FATOR, IDENTIFICACAOMERCADORIA) "
               "VALUES (1, :s, 3, :i, :f, :q, :k, :d, :v, :is, :fc, :c, :nc, :fx, :fa, :id)",
               {kEstab, Variant::FromDate(rtl::DateOf(rtl::StartOfTheMonth(dia))), Variant::FromDate(rtl::DateOf(dia)),
                seq, chave, descr, vendas, isentas, fator, rtl::RoundTo(credito, 2), rtl::RoundTo(nCredito, 2), fixo,
                fatorBem, identificacao});
}

void InserirDemoCiapPrevia(TnConexaoSQLite& c) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar("select C.DATAAPURACAO, C.CHAVELCTOBEM, B.DESCRBEM, B.IDENTIFICACAOMERCADORIA, B.VALORCREDITOICMS, "
                "C.VALORTOTALVENDAS, C.VALORTOTALISENTAS, C.FATORCALCULO, C.VALORCREDITO from LCTOBEMCREDITO C join "
                "LCTOBEM B on B.CODIGOEMPRESA = C.CODIGOEMPRESA and B.CODIGOESTAB = C.CODIGOESTAB and "
                "B.CHAVELCTOBEM = C.CHAVELCTOBEM where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = :s and "
                "C.PERIODOAPURACAO = 3 and C.DATAAPURACAO between '2025-01-01' and '2025-12-31' "
                "order by C.DATAAPURACAO, C.CHAVELCTOBEM",
                {kEstab}, *ds);
    for (ds->First(); !ds->Eof();) {
        const rtl::TDateTime dia = ds->FieldByName("DATAAPURACAO")->AsDateTime();
        const Variant vendas = ds->FieldByName("VALORTOTALVENDAS")->Value();
        const Variant isentas = ds->FieldByName("VALORTOTALISENTAS")->Value();
        const double fator = ds->FieldByName("FATORCALCULO")->AsFloat();
        std::vector<TBemPrevia> bens;
        double credito = 0, nCredito = 0;
        for (; !ds->Eof() && ds->FieldByName("DATAAPURACAO")->AsDateTime() == dia; ds->Next()) {
            const double fixo = rtl::RoundTo(ds->FieldByName("VALORCREDITOICMS")->AsFloat() / kParcelas, 2);
            const double c1 = ds->FieldByName("VALORCREDITO")->AsFloat();
            bens.push_back({ds->FieldByName("CHAVELCTOBEM")->Value(), ds->FieldByName("DESCRBEM")->Value(),
                            ds->FieldByName("IDENTIFICACAOMERCADORIA")->Value(), fixo, c1});
            credito += c1;
            nCredito += rtl::RoundTo(fixo - c1, 2);
        }
        InserirLinha(c, dia, 0, Variant(), Variant(), vendas, isentas, fator, credito, nCredito, Variant(), Variant(),
                     Variant());
        int seq = 0;
        for (const auto& b : bens)
            InserirLinha(c, dia, ++seq, b.Chave, b.Descr, Variant(), Variant(), fator, b.Credito, b.Fixo - b.Credito,
                         b.Fixo, 1.0 / kParcelas, b.Identificacao);
    }
}

}  // namespace

NRW_SECAO_DEMO(693, InserirDemoCiapPrevia)
