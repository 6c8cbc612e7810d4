// The payroll charges of company 2 (Simples Nacional) for January to June
// 2025: its SP shop and a Porto Alegre branch opened in 2023 and closed on
// 20/05/2025, their monthly payroll figures (the branch's May with the
// termination fines), and the CPP of each month's DAS by establishment.
#include <cmath>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kMeses = 6;

double Centavos(double v) { return std::round(v * 100) / 100; }

Variant Mes(int mes) { return Variant::FromDate(rtl::EncodeDate(2025, mes, 1)); }

void InserirDemoAnaliseSuperSimples(TnConexaoSQLite& c) {
    // The branch may already stand (the annual declaration's municipalities).
    c.ExecutarScript(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST) SELECT 2, 2, 'Empório Tico-Tico - Porto "
        "Alegre', 'Empório Tico-Tico Ltda ME - Filial Porto Alegre', 'EMPORIO RS', 2, '45.678.901/0002-04', "
        "'096/0456789', 'RS', 4314902, 'R', 'Rua da República', '410', 'Cidade Baixa', '90050-320', '2023-03-01', "
        "'2025-05-20', 1 FROM EMPRESA WHERE CODIGOEMPRESA = 2 AND NOT EXISTS (SELECT 1 FROM ESTAB WHERE "
        "CODIGOEMPRESA = 2 AND CODIGOESTAB = 2);"
        "INSERT INTO DP_FPADPANALISESSIMPLES_ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEEMPRESA, APELIDOESTAB, "
        "DATAINICIOATIV, DATAENCERATIV) SELECT E.CODIGOEMPRESA, E.CODIGOESTAB, M.NOMEEMPRESA, E.APELIDOESTAB, "
        "E.DATAINICIOATIV, COALESCE(E.DATAENCERATIV, '2100-12-31') FROM ESTAB E JOIN EMPRESA M ON M.CODIGOEMPRESA = "
        "E.CODIGOEMPRESA WHERE E.CODIGOEMPRESA = 2;");
    for (int mes = 1; mes <= kMeses; ++mes) {
        // The shop's payroll grows 2% a month; the branch's stops in May.
        const double loja = 18400 * (1 + 0.02 * (mes - 1));
        const struct {
            int Estab;
            double Salario, Multa;
        } folhas[] = {{1, loja, mes == 3 ? 1280.0 : 0.0}, {2, mes <= 5 ? 7600.0 : 0.0, mes == 5 ? 5472.0 : 0.0}};
        for (const auto& f : folhas) {
            if (f.Salario == 0) continue;
            c.Executar("INSERT INTO DP_FPADPANALISESSIMPLES (CODIGOEMPRESA, CODIGOESTAB, COMPET, SALCONTRIB, VALORINSS, "
                       "VALORFGTS, VALORFGTSMULTARESCISAO) VALUES (2, :e, :m, :s, :i, :f, :x)",
                       {f.Estab, Mes(mes), Centavos(f.Salario), Centavos(f.Salario * 0.11),
                        Centavos(f.Salario * 0.08), f.Multa});
            // The CPP inside the DAS: 41.5% of the month's 9.53% on payroll.
            c.Executar("INSERT INTO DP_FISDPCALCULADAS (CODIGOEMPRESA, CODIGOESTAB, COMPET, VALORTOTAL) VALUES "
                       "(2, :e, :m, :v)",
                       {f.Estab, Mes(mes), Centavos(f.Salario * 0.0953 * 0.415)});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(975, InserirDemoAnaliseSuperSimples)
