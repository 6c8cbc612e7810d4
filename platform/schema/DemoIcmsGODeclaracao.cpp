// What the GO provider adds for the monthly statement of the Goiânia branch
// in February and March 2025: the tax substitution of its entries and exits
// (within the state and to other states), the additional information, the
// deductions, the control of fiscal credits and the tax substitution lines.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

void InserirDemoIcmsGODeclaracao(TnConexaoSQLite& c) {
    constexpr int kEstabGO = 15;
    for (int mes : {2, 3}) {
        const Variant ini = Variant::FromDate(rtl::EncodeDate(2025, mes, 1));
        const double fator = 1 + 0.03 * mes;
        auto movimento = [&](const char* colunas, const char* cfop) {
            c.Executar(std::string("UPDATE DP_FISDPGERARICMSGO_MOVIMENTO SET ") + colunas +
                           " WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :s AND DATAPERIODO = :i AND CFOP = :c",
                       {kEstabGO, ini, cfop});
        };
        movimento("ICMSSUBS = ROUND(VALORCONTABIL * 0.17, 2)", "1.403");
        movimento("ICMSSUBSESTADO = ROUND(VALORCONTABIL * 0.12, 2), ICMSSUBSOUTRASUF = ROUND(VALORCONTABIL * 0.05, 2)",
                  "5.405");
        movimento("ICMSSUBSOUTRASUF = ROUND(VALORCONTABIL * 0.04, 2)", "6.102");
        struct Q {
            const char* tabela;
            int operacao;
            const char* descricao;
            double valor;
        };
        const Q quadros[] = {{"I", 301, "Valor das operações com diferimento", 1240 * fator},
                             {"I", 302, "Valor das operações com suspensão", 0},
                             {"B", 401, "Crédito outorgado (PRODUZIR)", 38.5 * fator},
                             {"B", 402, "Dedução de incentivo cultural", 12},
                             {"S", 501, "ICMS-ST retido nas saídas internas", 0.12 * 1300 * fator},
                             {"S", 502, "ICMS-ST retido nas saídas interestaduais", 0.05 * 1300 * fator + 0.04 * 3400 * fator},
                             {"S", 503, "Ressarcimento de ICMS-ST", 0}};
        int seq = 100;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMSGO_QUADRO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, TABELA, SEQ, "
                       "DESCRICAO, VALOR, CODIGOOPERACAO) VALUES (1, :s, :p, :t, :q, :d, ROUND(:v, 2), :o)",
                       {kEstabGO, ini, q.tabela, ++seq, q.descricao, q.valor, q.operacao});
        // The credit carried from the previous month is the one carried forward.
        const double anterior = mes == 2 ? 420.0 : 445.6;
        const double recebido = mes == 2 ? 150.0 : 0, utilizado = mes == 2 ? 124.4 : 210.0;
        c.Executar("INSERT INTO DP_FISDPGERARICMSGO_CONTROLE (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, "
                   "CODIGOOPERACAO, DESCRICAO, CREDPERANT, TOTALCREDAPROPERIODO, TOTALCREDRECEBTRANSF, "
                   "TOTALCREDITUTILIZADOPER, SALDOCREDITOFISCALTRANSP) VALUES (1, :s, :p, 1, 601, "
                   "'Crédito acumulado por exportação', :a, 0, :r, :u, ROUND(:a + :r - :u, 2)), "
                   "(1, :s, :p, 2, 602, 'Crédito de ativo permanente', 0, 85.2, 0, 85.2, 0)",
                   {kEstabGO, ini, anterior, recebido, utilizado});
    }
}

}  // namespace

NRW_SECAO_DEMO(530, InserirDemoIcmsGODeclaracao)
