// What the PB (João Pessoa) and RN (Natal) statements of February and March
// 2025 read beyond the books' figures: the tax substitution of the movement
// by CFOP, PB's total row of the exits, and PB's line lists (presumed and
// programme credits, other information, annual data, tax substitution and
// Simples Nacional).
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// The tax substitution of the rows under it: retained at source and on
// entries, on exits to the state and to other states.
void SubstituicaoTributaria(TnConexaoSQLite& c, const char* tabela, int estab, const Variant& periodo) {
    const std::string t = tabela;
    c.Executar("UPDATE " + t + " SET FONTE = ROUND(VALORCONTABIL * 0.12, 2) WHERE CODIGOESTAB = :s AND DATAPERIODO = :p "
               "AND CFOP = '1403'", {estab, periodo});
    c.Executar("UPDATE " + t + " SET ENTRADAS = ROUND(VALORCONTABIL * 0.04, 2) WHERE CODIGOESTAB = :s AND "
               "DATAPERIODO = :p AND CFOP = '2102'", {estab, periodo});
    c.Executar("UPDATE " + t + " SET ESTADO = ROUND(VALORCONTABIL * 0.15, 2) WHERE CODIGOESTAB = :s AND "
               "DATAPERIODO = :p AND CFOP = '5405'", {estab, periodo});
    c.Executar("UPDATE " + t + " SET OUTRASUF = ROUND(VALORCONTABIL * 0.02, 2) WHERE CODIGOESTAB = :s AND "
               "DATAPERIODO = :p AND CFOP = '6102'", {estab, periodo});
}

// The provider's total row of PB's exits, which the book skips.
// A side's own total row of the provider (PB's exits kind 2; RN's sides
// kind 1, its exits' closing kind 4): the sums of the side's CFOP rows.
void TotalDoLado(TnConexaoSQLite& c, const std::string& tabela, int estab, const char* lado, int tipo,
                 const Variant& periodo) {
    std::string somas;
    for (const char* col : {"VALORCONTABIL", "BASECALCULO", "ICMSCREDITADO", "ICMSDEBITADO", "FONTE", "ENTRADAS", "ESTADO",
                            "OUTRASUF", "ISENTAS", "OUTRAS"})
        somas += std::string(somas.empty() ? "" : ", ") + col + " = (SELECT SUM(" + col + ") FROM " + tabela +
                 " M WHERE M.CODIGOESTAB = :s AND M.DATAPERIODO = :p AND M.LADO = :l AND M.TIPOREG = 0)";
    c.Executar("UPDATE " + tabela + " SET " + somas +
                   " WHERE CODIGOESTAB = :s AND DATAPERIODO = :p AND LADO = :l AND TIPOREG = :t",
               {estab, periodo, lado, tipo});
}

void LinhasPB(TnConexaoSQLite& c, const Variant& periodo, int mes) {
    const double f = 1 + 0.1 * mes;
    struct L {
        const char* quadro;
        int seq, tipo;
        const char* descricao;
        double valor;  // < 0: a heading line, without value
    };
    const L linhas[] = {
        {"P", 1, 0, "Crédito presumido sobre saídas de produtos industrializados", 84 * f},
        {"P", 2, 0, "Crédito presumido sobre aquisições de produtor rural", 0},
        {"H", 1, 0, "Crédito do Programa Cheque Moradia", 150},
        {"E", 1, 0, "Crédito do Programa Cheque Educação", 60 * f},
        {"O", 0, 0, "Entradas e saídas interestaduais", -1},
        {"O", 1, 0, "Entradas de mercadorias de outras unidades da Federação", 2700 * f},
        {"O", 2, 0, "Saídas de mercadorias para outras unidades da Federação", 3300 * f},
        {"O", 0, 0, "Saldos", -1},
        {"O", 3, 0, "Saldo credor a transportar para o período seguinte", 0},
        {"A", 0, 1, "Estoque inicial", -1},
        {"A", 1, 0, "Mercadorias tributadas", 48000},
        {"A", 2, 0, "Mercadorias isentas ou não tributadas", 6500},
        {"A", 0, 1, "Estoque final", -1},
        {"A", 3, 0, "Mercadorias tributadas", 51200},
        {"A", 4, 0, "Mercadorias isentas ou não tributadas", 0},
        {"T", 1, 0, "ICMS retido por substituição tributária nas saídas internas", 165 * f},
        {"T", 2, 0, "ICMS substituição tributária a recolher", 165 * f},
        {"S", 0, 1, "Receita bruta", -1},
        {"S", 1, 0, "Receita bruta do mês", 13800 * f},
        {"S", 2, 0, "Receita bruta acumulada nos doze meses anteriores", 152000},
        {"S", 0, 1, "Sublimite estadual", -1},
        {"S", 3, 0, "Excesso sobre o sublimite", 0}};
    int ordem = 0;
    for (const auto& l : linhas)
        c.Executar("INSERT INTO DP_FISDPGERARICMSPB_LINHAS (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, QUADRO, ORDEM, SEQ, "
                   "TIPOREG, DESCR, VALOR) VALUES (1, 21, :p, :q, :o, :s, :t, :d, :v)",
                   {periodo, l.quadro, ++ordem, l.seq, l.tipo, l.descricao,
                    l.valor < 0 ? Variant() : Variant(rtl::RoundTo(l.valor, 2))});
}

void InserirDemoIcmsPBRN(TnConexaoSQLite& c) {
    for (int mes : {2, 3}) {
        const Variant periodo = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        SubstituicaoTributaria(c, "DP_FISDPGERARICMSPB_MOVIMENTO", 21, periodo);
        SubstituicaoTributaria(c, "DP_FISDPGERARICMSRN_MOVIMENTO", 22, periodo);
        c.Executar("UPDATE DP_FISDPGERARICMSPB_MOVIMENTO SET DESCRCFOP = 'TOTAL DAS SAÍDAS' WHERE CODIGOESTAB = 21 "
                   "AND DATAPERIODO = :p AND LADO = 'S' AND TIPOREG = 2",
                   {periodo});
        TotalDoLado(c, "DP_FISDPGERARICMSPB_MOVIMENTO", 21, "S", 2, periodo);
        for (const char* lado : {"E", "S"}) TotalDoLado(c, "DP_FISDPGERARICMSRN_MOVIMENTO", 22, lado, 1, periodo);
        TotalDoLado(c, "DP_FISDPGERARICMSRN_MOVIMENTO", 22, "S", 4, periodo);
        LinhasPB(c, periodo, mes);
    }
}

}  // namespace

NRW_SECAO_DEMO(470, InserirDemoIcmsPBRN)
