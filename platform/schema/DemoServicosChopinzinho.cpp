// The services rendered in Chopinzinho (PR) from January to March 2025, as
// the monthly declaration of the municipality reads them: company 1's
// service branch 36 and establishment 37 of a clinic (company 5) that opts
// for the Simples Nacional from February, both kept by an accounting office
// of Chopinzinho (accountant 2).
//
// Each branch renders 30 to 50 services a month, to customers in the
// municipality and outside it (Pato Branco, Curitiba); some with the ISS
// withheld by the taker, one of them a month split over two rates. Branch
// 36 pays 3% and 4% from March, 37 pays 2%; their ISS to pay is the ISSQN
// assessment's operation 458 of each month, the clinic's only until it
// joins the Simples.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kAno = 2025;
constexpr int kMeses = 3;
constexpr int kMunic = 4105409;
constexpr int kPatoBranco = 4118501;
constexpr int kCuritiba = 4106902;

double R2(double v) { return rtl::RoundTo(v, 2); }
Variant Data(int mes, int dia) { return Variant::FromDate(rtl::EncodeDate(kAno, mes, dia)); }

struct TPessoa {
    int codigo;
    const char* nome;
    const char* inscr;
    int munic;
};
// The first four in Chopinzinho; the first withholds the ISS.
const TPessoa kClientes[] = {
    {3701, "Prefeitura Municipal de Chopinzinho", "76.205.665/0001-01", kMunic},
    {3702, "Cooperativa Agroindustrial Chopinzinho", "81.342.187/0001-40", kMunic},
    {3703, "Mercado Santa Rosa Ltda", "05.916.472/0001-33", kMunic},
    {3704, "Ana Paula Dallagnol", "318.452.709-11", kMunic},
    {3705, "Transportes Pato Branco Ltda", "02.584.316/0001-78", kPatoBranco},
    {3706, "Hospital do Sudoeste S.A.", "77.108.344/0001-05", kPatoBranco},
    {3707, "Indústria Paranaense de Móveis Ltda", "09.417.258/0001-62", kCuritiba},
};
constexpr int kRetentor = 3701;

struct TEstab {
    int empresa, estab;
    const char* nome;
    const char* apelido;
    const char* cnpj;
    const char* endereco;
    int base;  // the number of services of January
};
const TEstab kEstabs[] = {
    {1, 36, "Comercial Andorinha - Serviços Chopinzinho", "SERVICOS PR", "12.345.678/0036-15", "Rua Miguel Procópio "
     "Kurpel", 31},
    {5, 37, "Clínica Bem-te-vi", "CLINICA PR", "52.631.874/0001-09", "Avenida Marechal Floriano Peixoto", 34},
};

void Cadastros(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD, CODIGORAIS) VALUES "
        "('PR', 4105409, 'Chopinzinho', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PR'), '4105409'), "
        "('PR', 4118501, 'Pato Branco', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'PR'), '411850');"
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (5, 'Clínica Bem-te-vi Ltda ME');"
        // The accounting office of the declaration.
        "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, TITULOPROFIS, TIPOINSCR, INSCRFEDERAL, DDDFONE, "
        "NUMEROFONE, EMAIL, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOCONT, NUMENDERCONT, BAIRROENDERCONT, "
        "CEPENDERCONT) VALUES (2, 'Luciana Bortolini Zanella', 'CRC PR-045812/O-3', 'Contadora', 1, "
        "'512.846.309-72', '46', '3242-1180', 'escritorio@zanella.example', 'PR', 4105409, 'AV', "
        "'Marechal Floriano Peixoto', '2150', 'Centro', '85560-000');"
        // The clinic opts for the Simples Nacional from February.
        "INSERT INTO OPCAOSSIMPLESFEDERAL (CODIGOEMPRESA, DATASSIMPLESFEDERAL, APURASSIMPLESFEDERAL, TIPOEMPRESA, "
        "ICMSFIXO, ISSQNFIXO, VALORICMS, VALORISSQN, REGIMEAPURACAO) VALUES (5, '2025-02-01', 1, 1, 0, 0, 0, 0, 1);"
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO, ALIQISSQN) VALUES (1, 36, '2024-06-03', 1, 3, 0, 3001, 1, 3), "
        "(1, 36, '2025-03-01', 1, 3, 0, 3001, 1, 4), (5, 37, '2022-04-01', 1, 3, 0, 3001, 1, 2);");
    for (const TEstab& e : kEstabs) {
        c.Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
                   "INSCRFEDERAL, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
                   "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, TIPOREGIST) VALUES (:emp, :e, :n, :n, "
                   ":a, 2, :f, :im, 'PR', :m, 'R', :end, :num, 'Centro', '85560-000', '46', :fone, '2022-04-01', 1)",
                   {e.empresa, e.estab, e.nome, e.apelido, e.cnpj, std::to_string(5400 + e.estab), kMunic, e.endereco,
                    std::to_string(300 + e.estab * 11), "3242-" + std::to_string(4000 + e.estab)});
        for (int cfop : {5933, 6933})
            c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, "
                       "APURAISSQNRET, FINALIDADE) VALUES (:emp, :e, :c, 'Prestação de serviço tributado pelo ISSQN', "
                       "'3150', 0, 1, 0)",
                       {e.empresa, e.estab, cfop});
    }
    for (const TPessoa& p : kClientes)
        c.Executar("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
                   "VALUES (:c, :n, :t, :f, 'PR', :m)",
                   {p.codigo, p.nome, std::string(p.inscr).size() == 14 ? 1 : 2, p.inscr, p.munic});
}

// A tax row of an invoice: its rate, value and base.
struct TLinha {
    double aliquota, valor;
};

// The services of an establishment in a month, and its ISS to pay: the ISS
// of what the takers did not withhold.
void Saidas(TnConexaoSQLite& c, const TEstab& e, int mes) {
    const int n = e.base + mes * 7 % 12;
    const int dias = rtl::DaysInAMonth(kAno, mes);
    const double aliquota = e.estab == 36 ? (mes >= 3 ? 4 : 3) : 2;
    double devido = 0;
    bool dividida = false;
    for (int i = 1; i <= n; ++i) {
        const TPessoa& p = kClientes[(i * 5 + mes + e.estab) % std::size(kClientes)];
        const bool retida = p.codigo == kRetentor;
        const double valor = R2(150 + ((i * 37 + mes * 61 + e.estab * 13) % 89) * 14.75);
        std::vector<TLinha> linhas = {{aliquota, valor}};
        // One withheld invoice a month with some of the service at another rate.
        if (retida && !dividida) {
            linhas = {{aliquota, R2(valor * 0.7)}, {5, R2(valor - R2(valor * 0.7))}};
            dividida = true;
        }
        const long long chave = e.estab * 100000LL + mes * 1000 + i;
        const int cfop = p.munic == kCuritiba ? 6933 : 5933;
        const Variant dia = Data(mes, 1 + (i - 1) * dias / n);
        c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, CDSITUACAO, EMITENTENF, "
                   "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) VALUES (:emp, :e, :k, :p, :d, :d, :n, :n, "
                   "'NFSE', '1', '99', 0, 'P', 'PR', :m, :v)",
                   {e.empresa, e.estab, chave, p.codigo, dia, 500 + mes * 100 + i, p.munic, valor});
        double base = 0;
        for (const TLinha& l : linhas) {
            c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                       "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, "
                       "ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES (:emp, :e, :k, :c, 2, :a, :d, :v, :v, :i, 0, 0)",
                       {e.empresa, e.estab, chave, cfop, l.aliquota, dia, l.valor, R2(l.valor * l.aliquota / 100)});
            base += l.valor;
            if (!retida) devido += R2(l.valor * l.aliquota / 100);
        }
        if (retida)
            c.Executar("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
                       "BASECALCULOISSQN, ALIQISSQN, VALORISSQN, DATAPGTOISSQN) VALUES (:emp, :e, :k, :d, :b, :a, :v, "
                       ":d)",
                       {e.empresa, e.estab, chave, dia, R2(base), aliquota, R2(base * aliquota / 100)});
    }
    // Under the Simples the clinic's ISS goes in the Simples' own payment.
    if (e.empresa == 5 && mes >= 2) return;
    c.Executar("INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) VALUES "
               "(:emp, :e, 458, :d, :v)",
               {e.empresa, e.estab, Data(mes, 1), R2(devido)});
}

void InserirDemoServicosChopinzinho(TnConexaoSQLite& c) {
    Cadastros(c);
    for (const TEstab& e : kEstabs)
        for (int mes = 1; mes <= kMeses; ++mes) Saidas(c, e, mes);
}

}  // namespace

NRW_SECAO_DEMO(1020, InserirDemoServicosChopinzinho)
