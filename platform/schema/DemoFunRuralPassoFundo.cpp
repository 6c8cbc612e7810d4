// The rural produce that company 1's branches bought from January to April
// 2025: Passo Fundo (41) from four rural producers, one of them a company,
// and from a producer not registered as a person; Santos (40) from two.
// Each purchase withholds the producer's contribution (1.2 %), RAT (0.1 %)
// and SENAR (0.2 %) of its gross value, only SENAR when the producer pays on
// its payroll (option 2), and the rates of a company (1.7, 0.1, 0.25 %)
// from a producer company; exempt and exported produce withhold only SENAR
// or nothing. One invoice of Passo Fundo holds two acquisitions. The keys
// stand in classes of their own under the bench's copies (k + m * 10^6).
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

namespace {

struct Compra {
    int chave, estab, pessoa;
    const char* dia;
    int numero;
    const char* especie;
    // One acquisition row or two (seq 2 with bruto2 > 0).
    int indicador, opcao;
    double bruto;
    int indicador2 = 0;
    double bruto2 = 0;
};

double R2(double v) { return rtl::RoundTo(v, 2); }

// Contribution, RAT and SENAR of a gross value by indicator and option.
void Retencoes(int indicador, int opcao, double bruto, double& contrib, double& rat, double& senar) {
    contrib = rat = senar = 0;
    if (indicador == 7) return;
    const bool empresa = indicador == 3 || indicador == 6;
    const bool isenta = indicador >= 4 && indicador <= 6;
    senar = R2(bruto * (empresa ? 0.25 : 0.2) / 100);
    if (opcao == 2 || isenta) return;
    contrib = R2(bruto * (empresa ? 1.7 : 1.2) / 100);
    rat = R2(bruto * 0.1 / 100);
}

void InserirDemoFunRuralPassoFundo(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, INSCRPROD, PRODUTRURAL, "
        "SIGLAESTADO, CODIGOMUNIC) VALUES "
        "(41701, 'Arlindo Bortolini', 1, '318.447.920-15', '', '091/2210457', 1, 'RS', 4314100), "
        "(41702, 'Granja Zanella - Celso Zanella', 1, '602.118.340-72', '', '091/3384120', 1, 'RS', 4314100), "
        "(41703, 'Cooperativa Tritícola Planaltina Ltda', 2, '89.412.556/0001-30', '091/0021458', '', 1, 'RS', "
        "4314100), "
        "(41704, 'Ivone Dal Bosco', 1, '447.902.118-06', '', '091/4127783', 1, 'RS', 4314100), "
        "(41705, 'Sítio Boa Esperança - Mário Nakamura', 1, '129.554.638-40', '', '632.114.578.110', 1, 'SP', "
        "3548500), "
        "(41706, 'Associação dos Pescadores Artesanais de Santos', 2, '05.887.214/0001-61', '633.002.114.117', '', 1, "
        "'SP', 3548500);");
    // 41709 sells without a person row of its own.
    const Compra compras[] = {
        {41071001, 41, 41701, "2025-01-08", 1021, "NFP", 1, 1, 18400.00},
        {41071002, 41, 41702, "2025-01-15", 3307, "NFP", 1, 2, 9650.00},
        {41071003, 41, 41703, "2025-01-22", 55418, "NF-e", 3, 1, 42300.00},
        {41071004, 41, 41701, "2025-02-05", 1034, "NFP", 1, 1, 21150.00},
        {41071005, 41, 41704, "2025-02-12", 208, "NFP", 1, 1, 7800.00, 4, 3200.00},
        {41071006, 41, 41709, "2025-02-26", 77, "NFP", 1, 1, 4480.00},
        {41071007, 41, 41702, "2025-03-11", 3342, "NFP", 1, 2, 11275.00},
        {41071008, 41, 41704, "2025-03-19", 215, "NFP", 7, 1, 26900.00},
        {41071009, 41, 41703, "2025-04-03", 55902, "NF-e", 3, 1, 38760.00},
        {41071010, 41, 41701, "2025-04-23", 1049, "NFP", 1, 1, 16025.00},
        {40072001, 40, 41705, "2025-01-17", 412, "NFP", 1, 1, 6340.00},
        {40072002, 40, 41706, "2025-02-20", 1288, "NF-e", 2, 2, 12900.00},
        {40072003, 40, 41705, "2025-03-14", 431, "NFP", 1, 1, 5875.00},
        {40072004, 40, 41706, "2025-04-10", 1305, "NF-e", 2, 2, 14150.00},
    };
    for (const Compra& k : compras) {
        const double valor = k.bruto + k.bruto2;
        c.Executar(
            "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
            "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, "
            "SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :s, :k, :p, :d, :d, :n, :n, :e, '1', "
            "case when :e = 'NFP' then '04' else '55' end, 'T', 0, case :s when 40 then 'SP' else 'RS' end, :v)",
            {k.estab, k.chave, k.pessoa, k.dia, k.numero, k.especie, valor});
        // Produce bought for resale, ICMS deferred: all of it under others.
        c.Executar(
            "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
            "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
            "OUTRASIMPOSTO) VALUES (1, :s, :k, 1102, 1, 0, :d, :v, 0, 0, 0, :v)",
            {k.estab, k.chave, k.dia, valor});
        const int indicadores[] = {k.indicador, k.indicador2};
        const double brutos[] = {k.bruto, k.bruto2};
        for (int i = 0; i < 2 && brutos[i] > 0; ++i) {
            double contrib, rat, senar;
            Retencoes(indicadores[i], k.opcao, brutos[i], contrib, rat, senar);
            c.Executar(
                "INSERT INTO LCTOFISENTFUNRURAL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, INDAQUISICAO, "
                "OPCAOTRIBPRODUTORRURAL) VALUES (1, :s, :k, :q, :i, :o)",
                {k.estab, k.chave, i + 1, indicadores[i], k.opcao});
            c.Executar(
                "INSERT INTO LCTOFISENTFUNRURALAQUISICAO (CODIGOEMPRESA, CHAVELCTOFISENT, SEQ, VALORBRUTO, "
                "CONTRIBPREVID, RAT, SENAR) VALUES (1, :k, :q, :b, :c, :r, :n)",
                {k.chave, i + 1, brutos[i], contrib, rat, senar});
        }
    }
}

}  // namespace

NRW_SECAO_DEMO(1450, InserirDemoFunRuralPassoFundo)
