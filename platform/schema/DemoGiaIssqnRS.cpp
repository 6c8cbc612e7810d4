// The RS GIA-ISSQN of March 2025 of company 1: the employee counts and the
// payroll of January to April of the service branch 34 (Pelotas) and of the
// Porto Alegre branch 2, the rules of their ISS options (34 counts its
// directors and their fees beside the employees; 2, whose option assesses no
// ISS of its own, its employees only), and the services the Porto Alegre
// branch renders in March beside its goods: a few service invoices at the
// town's rates, two of them with the ISS withheld by the taker, one of those
// over two ISS rows.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstabPOA = 2, kEstabPelotas = 34;
constexpr int kMunicPOA = 4314902;
// The keys of the branch's service invoices.
constexpr int kChave = 2108000;

double R2(double v) { return rtl::RoundTo(v, 2); }
Variant Dia(int mes, int dia) { return Variant::FromDate(rtl::EncodeDate(2025, mes, dia)); }

struct TServico {
    int dia;
    int pessoa;
    double valor, aliq;
    // A second ISS row (another rate) and the ISS withheld by the taker.
    double valorParte, aliqParte;
    bool retido;
};
const TServico kServicos[] = {
    {4, 3, 8450, 4, 0, 0, false},        {7, 10, 1280, 2, 0, 0, false},
    {12, 3305, 12600, 4, 3150, 2, true}, {18, 4, 5375.5, 4, 0, 0, false},
    {21, 3, 9820, 4, 0, 0, true},        {27, 14, 2240, 2, 0, 0, false},
};

void Opcoes(TnConexaoSQLite& c) {
    c.Executar("UPDATE OPCAOISSQN SET REGRAQTDEFUNC = 'FpaQtdFunAtu+FpaQtdDirAtu', "
               "REGRATOTALFOLHAFUNC = 'FpaSalFunAtu+FpaSalDirAtu' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :e",
               {kEstabPelotas});
    c.Executar("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, "
               "REGIMEESTIMAFIXA, CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRAQTDEFUNC, REGRATOTALFOLHAFUNC) "
               "VALUES (1, :e, '2025-03-01', 0, 3, 0, 3001, 1, 'FpaQtdFunAtu', 'FpaSalFunAtu')",
               {kEstabPOA});
}

void Folha(TnConexaoSQLite& c) {
    // Employees, directors, their pay and fees, month by month.
    const struct {
        int estab, funcionarios, diretores;
        double salarios, honorarios;
    } kFolhas[] = {{kEstabPelotas, 6, 1, 17845.32, 6500}, {kEstabPOA, 14, 2, 38450.75, 12000}};
    for (const auto& f : kFolhas)
        for (int mes = 1; mes <= 4; ++mes)
            c.Executar("INSERT INTO DP_FISDPAPURARNUMEROFUNCIONARIO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, "
                       "FPAQTDFUNATU, FPAQTDDIRATU, FPASALFUNATU, FPASALDIRATU) VALUES (1, :e, :d, :f, :r, :s, :h)",
                       {f.estab, Dia(mes, 1), f.funcionarios + (mes >= 3), f.diretores,
                        R2(f.salarios + (mes >= 3) * 2315.4 + 41.07 * mes), f.honorarios});
}

void Servicos(TnConexaoSQLite& c) {
    int n = 0;
    for (const TServico& s : kServicos) {
        const int chave = kChave + ++n;
        const Variant dia = Dia(3, s.dia);
        c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, "
                   "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) "
                   "VALUES (1, :e, :k, :p, :d, :d, :n, :n, 'NFSE', 'A', '99', 'P', 1, 'RS', :m, :v)",
                   {kEstabPOA, chave, s.pessoa, dia, 20500 + n, kMunicPOA, s.valor + s.valorParte});
        for (const auto& [valor, aliq] : {std::pair{s.valor, s.aliq}, std::pair{s.valorParte, s.aliqParte}}) {
            if (valor == 0) continue;
            c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, "
                       "TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) "
                       "VALUES (1, :e, :k, 5933, 2, :a, :d, :v, :v, :i)",
                       {kEstabPOA, chave, aliq, dia, valor, R2(valor * aliq / 100)});
        }
        if (s.retido)
            c.Executar("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
                       "BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES (1, :e, :k, :d, :b, :a, :i)",
                       {kEstabPOA, chave, dia, s.valor + s.valorParte, s.aliq,
                        R2(s.valor * s.aliq / 100 + s.valorParte * s.aliqParte / 100)});
    }
}

void InserirDemoGiaIssqnRS(TnConexaoSQLite& c) {
    Opcoes(c);
    Folha(c);
    Servicos(c);
}

}  // namespace

NRW_SECAO_DEMO(1108, InserirDemoGiaIssqnRS)
