// The ISSQN statement of the service branches 33 and 34 of company 1 over
// January to June 2025: past the books' four months, 33 assessed the ISS in
// May and June and 34 (assessed every other month) in May, each with the
// host's ISSQN statement of the month on the lines of the branch's January
// statement: the debit by the exits, the credit by the entries and the
// balance, every other line 0.
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

struct TMesApurado {
    int estab, mes;
    double debito, credito;
};
const TMesApurado kMeses[] = {{33, 5, 6842.15, 388.40}, {33, 6, 7015.80, 512.36}, {34, 5, 5912.70, 1204.55}};

Variant Dia(int mes, int dia) { return Variant::FromDate(rtl::EncodeDate(2025, mes, dia)); }

void InserirDemoDemonstrativoISSQN(TnConexaoSQLite& c) {
    for (const TMesApurado& m : kMeses) {
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) SELECT 1, :e, 2, :i, :f, 2, :h, 1 WHERE NOT EXISTS "
                   "(SELECT 1 FROM PERIODOAPURADOFIS P WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOESTAB = :e AND "
                   "P.TIPOIMPOSTO = 2 AND P.DATAINICIAL = :i)",
                   {m.estab, Dia(m.mes, 1), Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, m.mes, 1))),
                    Variant::FromDate(rtl::EncodeDate(2025, m.mes + 1, 5) + rtl::EncodeTime(10, 0, 0, 0))});
        // SEQ 01 is the debit by the exits, 06 the credit by the entries, 09
        // and 10 the balance due and the credit carried forward.
        c.Executar("INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, "
                   "VALOR) SELECT 1, J.CODIGOESTAB, :m, J.ORDEM, J.SEQ, J.DESCRICAO, J.TIPO, CASE WHEN J.SEQ IS NULL "
                   "THEN NULL WHEN J.SEQ = '01' THEN :d WHEN J.SEQ = '06' THEN :c WHEN J.SEQ = '09' THEN max(0, "
                   "round(:d - :c, 2)) WHEN J.SEQ = '10' THEN max(0, round(:c - :d, 2)) ELSE 0 END FROM "
                   "DP_FISDPGERARISSQN J WHERE J.CODIGOEMPRESA = 1 AND J.CODIGOESTAB = :e AND J.COMPETENCIA = "
                   "'2025-01-01' AND NOT EXISTS (SELECT 1 FROM DP_FISDPGERARISSQN X WHERE X.CODIGOEMPRESA = 1 AND "
                   "X.CODIGOESTAB = :e AND X.COMPETENCIA = :m)",
                   {Dia(m.mes, 1), m.debito, m.credito, m.estab});
    }
}

}  // namespace

// After the service books' section, whose January lines it follows.
NRW_SECAO_DEMO(1007, InserirDemoDemonstrativoISSQN)
