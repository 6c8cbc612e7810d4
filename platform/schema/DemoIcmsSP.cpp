// The SP assessment of 2025 of the SP establishment (the Matriz), as the SP
// provider hands it to the ICMS book of SP: the month's entries and exits by
// CFOP summed from its postings, and the lines of the debit, credit and
// balance quadros, the credit balance carried from month to month.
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

constexpr int kEstabSP = 1;

// The month's rows by CFOP of one side, and its tax; a last row of the
// provider's own (kind 4) closes them.
double Movimento(TnConexaoSQLite& c, const char* lancamentos, const char* lado, const Variant& i, const Variant& f) {
    auto ds = std::make_unique<TnClientDataSet>();
    Schema::MovimentoPorCfop(c, lancamentos, kEstabSP, i, f, *ds);
    const std::string sql = std::string("INSERT INTO DP_FISDPGERARICMSSP_MOVIMENTO (CODIGOEMPRESA, CODIGOESTAB, "
                                        "DATAPERIODO, DEDUZSTEIPI, LADO, ORDEM, TIPOREGISTRO, CODIGOCFOP, VALORCONTABIL, "
                                        "BASECALCULO, VALORIMPOSTO, VALORISENTAS, VALOROUTROS) VALUES (1, :s, :p, 0, '") +
                            lado + "', :o, :t, :c, :vc, :vb, :vi, :vs, :vo)";
    int ordem = 0;
    double t[5] = {0, 0, 0, 0, 0};
    for (ds->First(); !ds->Eof(); ds->Next()) {
        double v[5];
        int k = 0;
        for (const char* n : {"C", "B", "I", "S", "O"}) t[k] += (v[k] = ds->FieldByName(n)->AsFloat()), ++k;
        c.Executar(sql, {kEstabSP, i, ++ordem, 3, ds->FieldByName("CODIGOCFOP")->AsInteger(), v[0], v[1], v[2], v[3], v[4]});
    }
    if (ordem > 0)
        c.Executar(sql, {kEstabSP, i, ++ordem, 4, Variant(), rtl::RoundTo(t[0], 2), rtl::RoundTo(t[1], 2),
                         rtl::RoundTo(t[2], 2), rtl::RoundTo(t[3], 2), rtl::RoundTo(t[4], 2)});
    return rtl::RoundTo(t[2], 2);
}

}  // namespace

namespace {

void InserirDemoIcmsSP(TnConexaoSQLite& c) {
    double saldoCredor = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(rtl::LastDayOfMonth(ini));
        const double credito = Movimento(c, "LCTOFISENTCFOP", "E", i, f);
        const double debito = Movimento(c, "LCTOFISSAICFOP", "S", i, f);
        // Some months carry other debits and credits, with their detail lines.
        const double outrosDebitos = mes % 4 == 0 ? 150.0 + mes : 0;
        const double outrosCreditos = mes % 3 == 0 ? 80.0 + 2 * mes : 0;
        const double debitos = rtl::RoundTo(debito + outrosDebitos, 2);
        const double creditos = rtl::RoundTo(credito + outrosCreditos, 2);
        const double total = rtl::RoundTo(creditos + saldoCredor, 2);
        const double saldo = rtl::RoundTo(debitos - total, 2);
        struct Linha {
            int codigo;
            const char* descricao;
            double valor;
        };
        std::vector<Linha> linhas = {
            {17005, "001 - Por saídas/prestações com débito do imposto", debito},
            {17010, "002 - Outros débitos", outrosDebitos},
            {17015, "003 - Estorno de créditos", 0},
            {17020, "004 - Subtotal", debitos},
            {17025, "005 - Por entradas/aquisições com crédito do imposto", credito},
            {17030, "006 - Outros créditos", outrosCreditos},
            {17035, "007 - Estorno de débitos", 0},
            {17040, "008 - Subtotal", creditos},
            {17045, "009 - Saldo credor do período anterior", saldoCredor},
            {17050, "010 - Total", total},
            {17055, "011 - Saldo devedor (débito menos crédito)", saldo > 0 ? saldo : 0},
            {17060, "012 - Deduções", 0},
            {17065, "013 - Imposto a recolher", saldo > 0 ? saldo : 0},
            {17070, "014 - Saldo credor (crédito menos débito) a transportar para o período seguinte", saldo < 0 ? -saldo : 0},
        };
        if (outrosDebitos > 0) linhas.push_back({17100, "Diferencial de alíquota - uso e consumo", outrosDebitos});
        if (outrosCreditos > 0) linhas.push_back({17230, "Crédito de ativo imobilizado - CIAP", outrosCreditos});
        int ordem = 0;
        for (const auto& l : linhas)
            c.Executar("INSERT INTO DP_FISDPGERARICMSSP_PROP (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DEDUZSTEIPI, ORDEM, "
                       "TIPOREGISTRO, CODIGOOPERACAO, CLASSIF, DESCRICAO, VALOR) VALUES (1, :s, :p, 0, :o, 2, :c, :cl, :d, :v)",
                       {kEstabSP, i, ++ordem, l.codigo, std::to_string(l.codigo), l.descricao, rtl::RoundTo(l.valor, 2)});
        saldoCredor = saldo < 0 ? -saldo : 0;
    }
}

}  // namespace

NRW_SECAO_DEMO(280, InserirDemoIcmsSP)
