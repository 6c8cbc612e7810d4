// The registers of services rendered of January to April 2025, the full one
// (book type 3) and the simplified one (book type 9): two service branches
// of company 1, 33 in São Paulo and 34 in the RS municipality 148 (whose
// type-3 book lists the exits by ISS rate); their service invoices at the
// rates of their towns (some of two rates, a few cancelled, about one in
// eight with the ISS withheld by the taker), and on one day of each (33 on
// 21 January, 34 on 11 March) a batch of provisional receipts (RPS) whose
// numbers run on, one of them cancelled (its line at rate 0) and one posting
// covering a range; the services they took with the ISS withheld; the
// assessed ISS months (34 only January and March, under the fixed estimate
// from February), each month's ISSQN assessment from those rows and its due
// date; the other operations of the assessment in some months; and the
// books' observations and numbering, and the ISSQN statement of each
// assessed month. Branch 33 has no invoice in April.
#include <iterator>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kAno = 2025;
constexpr int kMeses = 4;
constexpr int kMunicRS = 148;

double R2(double v) { return rtl::RoundTo(v, 2); }
Variant Dia(int mes, int dia) { return Variant::FromDate(rtl::EncodeDate(kAno, mes, dia)); }

struct TPessoa {
    int codigo;
    const char* nome;
    int tipoInscr;  // 1 CPF, 2 CNPJ
    const char* inscrFederal;
    const char* inscrEstad;
    const char* uf;
    int munic;
};

// The takers of the branches' services, then the providers of the services
// they took.
const TPessoa kPessoas[] = {
    {3301, "Hospital Santa Clara S.A.", 2, "61.234.509/0001-93", "", "SP", 3550308},
    {3302, "Condomínio Edifício Jacarandá", 2, "54.781.230/0001-64", "", "SP", 3550308},
    {3303, "Escola Técnica Horizonte Ltda", 2, "38.990.123/0001-90", "", "SP", 3509502},
    {3304, "Ana Beatriz Moreira", 1, "284.517.390-32", "", "SP", 3550308},
    {3305, "Transportes Rota Sul Ltda", 2, "71.440.258/0001-57", "096/2345671", "RS", 4314902},
    {3306, "Cooperativa Agroindustrial Sul Ltda", 2, "90.223.344/0001-52", "093/0456123", "RS", kMunicRS},
    {3307, "Clínica Veterinária Laranjal Ltda", 2, "65.127.890/0001-42", "", "RS", kMunicRS},
    {3308, "Laticínios Campo Verde S.A.", 2, "15.883.477/0001-30", "029/0567234", "RS", 4305108},
    {3309, "Carlos Eduardo Fagundes", 1, "730.218.564-62", "", "RS", kMunicRS},
    {3310, "Construtora Ipê Amarelo Ltda", 2, "44.091.266/0001-62", "110.987.654.112", "SP", 3550308},
    {3351, "Limpeza e Conservação Brilho Ltda", 2, "37.774.512/0001-15", "", "SP", 3550308},
    {3352, "Vigilância Patrimonial Guardião Ltda", 2, "28.281.593/0001-20", "", "SP", 3509502},
    {3353, "Consultoria Tributária Prisma Ltda", 2, "19.335.678/0001-53", "", "SP", 3550308},
    {3354, "Manutenção Predial Sul Ltda", 2, "92.556.141/0001-03", "", "RS", kMunicRS},
    {3355, "Construtora Lagoa dos Patos Ltda", 2, "80.661.429/0001-69", "093/0789012", "RS", kMunicRS},
    {3356, "Ricardo Nunes Pereira", 1, "615.043.927-52", "", "RS", 4314902},
};

const TPessoa& PessoaDe(int codigo) {
    for (const TPessoa& p : kPessoas)
        if (p.codigo == codigo) return p;
    return kPessoas[0];
}

// A provider of services taken and the rate its ISS is withheld at.
struct TPrestador {
    int pessoa;
    double aliquota;
};

struct TFilial {
    int estab;
    const char* uf;
    int primeiraNF;
    const char* serie;
    std::vector<double> aliquotas;
    std::vector<int> tomadores;  // the first two withhold the ISS
    std::vector<TPrestador> prestadores;
    int ultimoMesSaidas;
    std::vector<int> mesesApurados;
};

const TFilial kFiliais[] = {
    {33, "SP", 2401, "1", {2, 5}, {3301, 3302, 3303, 3304, 3305}, {{3351, 5}, {3352, 2}, {3353, 3}}, 3,
     {1, 2, 3, 4}},
    {34, "RS", 8801, "A", {2, 3, 5}, {3306, 3307, 3308, 3309, 3310}, {{3354, 3}, {3356, 2}, {3353, 5}}, 4,
     {1, 3}},
};

const char* const kHistoricos[] = {
    "Manutenção preventiva mensal dos equipamentos de climatização - contrato 018/2024",
    "Serviços de limpeza técnica de dutos conforme ordem de serviço do tomador",
    "Instalação e configuração de rede lógica no endereço do tomador",
    "Assistência técnica corretiva em chamado de urgência fora do horário comercial",
};
// Histories of two lines.
const char* const kHistoricosDuasLinhas[] = {
    "Serviços de manutenção predial do período de medição\r\nConforme boletim de medição aprovado pelo tomador",
    "Reparo de quadro elétrico e troca de disjuntores\r\nMateriais aplicados faturados em nota fiscal própria",
};

void Cadastros(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('RS', 148, 'Pelotas', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RS'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST, "
        "CODIGOATIVMUNIC) VALUES "
        "(1, 33, 'Comercial Andorinha - Serviços São Paulo', 'Comercial Andorinha Ltda - Filial Serviços São Paulo', "
        "'SERVICOS SP', 2, '12.345.678/0033-72', NULL, '5.123.456-7', 'SP', 3550308, 'AV', "
        "'Avenida Paulista', '2100', 'Bela Vista', '01310-200', '11', '3251-3333', '2023-02-01', NULL, 1, "
        "'35.2.0033333-3', '2023-02-01', '07498'), "
        "(1, 34, 'Comercial Andorinha - Serviços Pelotas', 'Comercial Andorinha Ltda - Filial Serviços Pelotas', "
        "'SERVICOS RS', 2, '12.345.678/0034-53', NULL, '34567-8', 'RS', 148, 'R', 'Rua Quinze de Novembro', "
        "'655', 'Centro', '96015-000', '53', '3222-3434', '2022-09-01', NULL, 1, '43.2.0034343-4', '2022-09-01', "
        "'14.01');"
        "INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTADORRESPFISCAL) VALUES (1, 33, 1), (1, 34, 1);"
        // Service providers only: the ISS assessed by the month, no ICMS.
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 33, '2023-02-01', 1, 3, 0, 3001, 1), "
        "(1, 34, '2022-09-01', 1, 3, 0, 3001, 1), "
        // 34 pays a fixed estimate from February 2025.
        "(1, 34, '2025-02-01', 1, 3, 1, 3001, 1);"
        // The ISSQN assessment's lines.
        "INSERT OR IGNORE INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
        "(440, 'Por saídas de serviços com débito do imposto', 8), (441, 'Outros débitos', 8), "
        "(442, 'Estorno de créditos', 8), (443, 'Ajustes a débito', 8), (444, 'Débitos de períodos anteriores', 8), "
        "(445, 'Por entradas com crédito do imposto', 8), (446, 'Outros créditos', 8), (447, 'Estorno de débitos', 8), "
        "(448, 'Saldo devedor', 8), (458, 'Saldo credor a transportar', 8);");
    for (const TPessoa& p : kPessoas)
        c.Executar("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, "
                   "CODIGOMUNIC) VALUES (:c, :n, :t, :f, :e, :uf, :m)",
                   {p.codigo, p.nome, p.tipoInscr, p.inscrFederal, p.inscrEstad, p.uf, p.munic});
    // The service CFOPs of the branches: no ICMS; the withheld ISS of the
    // services taken is assessed.
    struct TCfop {
        int codigo;
        const char* descricao;
        const char* conta;
        int apuraRetido;
    };
    const TCfop cfops[] = {
        {1933, "Aquisição de serviço tributado pelo ISSQN", "4210", 1},
        {2933, "Aquisição de serviço tributado pelo ISSQN", "4210", 1},
        {5933, "Prestação de serviço tributado pelo ISSQN", "3150", 0},
        {6933, "Prestação de serviço tributado pelo ISSQN", "3150", 0},
    };
    for (const TFilial& f : kFiliais)
        for (const TCfop& k : cfops)
            c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, "
                       "APURAISSQNRET, FINALIDADE) VALUES (1, :e, :c, :d, :k, 0, :r, 0)",
                       {f.estab, k.codigo, k.descricao, k.conta, k.apuraRetido});
}

// A service invoice (a range of them when the last number is above the
// first) and its ISS lines: one line a rate, the materials outside the base
// as other amounts.
struct TLinhaISS {
    double aliquota, contabil, base;
};

struct TSaida {
    long long chave;
    int pessoa;
    Variant data, dataHora;
    int numero, numeroFinal;
    const char* especie;
    const char* serie;
    const char* modelo;
    bool cancelada;
    double valor;
    Variant historico;
    std::vector<TLinhaISS> linhas;
};

void InserirSaida(TnConexaoSQLite& c, const TFilial& f, const TSaida& s) {
    const TPessoa& p = PessoaDe(s.pessoa);
    const int cfop = std::string(p.uf) == f.uf ? 5933 : 6933;
    c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
               "DATAHORALCTOFIS, DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, CDSITUACAO, "
               "CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL, COMPLHIST) "
               "VALUES (1, :e, :k, :p, :d, :h, :d, :n, :nf, :esp, :s, :m, :sit, :canc, 'P', :contrib, :uf, :mun, :v, "
               ":hist)",
               {f.estab, s.chave, s.pessoa, s.data, s.dataHora, s.numero, s.numeroFinal, s.especie, s.serie, s.modelo,
                s.cancelada ? 2 : 0, s.cancelada ? 1 : 0, p.tipoInscr == 2 ? 1 : 0, p.uf, p.munic, s.valor,
                s.historico});
    for (const TLinhaISS& l : s.linhas)
        c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                   "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
                   "OUTRASIMPOSTO) VALUES (1, :e, :k, :c, 2, :a, :d, :v, :b, :i, 0, :o)",
                   {f.estab, s.chave, cfop, l.aliquota, s.data, l.contabil, l.base, R2(l.base * l.aliquota / 100),
                    R2(l.contabil - l.base)});
}

// The service invoices of a branch's month: 60 to 80, the amounts from an
// arithmetic pattern.
void Saidas(TnConexaoSQLite& c, const TFilial& f, int mes, int& numero) {
    const int n = 60 + (f.estab * 5 + mes * 7) % 21;
    const int dias = rtl::DaysInAMonth(kAno, mes);
    const int aliquotas = static_cast<int>(f.aliquotas.size());
    for (int i = 1; i <= n; ++i) {
        const long long chave = f.estab * 100000LL + mes * 1000 + i;
        const Variant data = Dia(mes, 1 + (i - 1) * dias / n);
        const bool cancelada = i % 29 == 7;
        const bool retida = !cancelada && i % 8 == 3;
        const bool duasAliquotas = !cancelada && !retida && i % 9 == 4;
        const int tomador = retida ? f.tomadores[(i / 8) % 2] : f.tomadores[(i * 3 + mes) % f.tomadores.size()];
        const double valor = cancelada ? 0 : R2(300 + ((i * 37 + mes * 101 + f.estab * 13) % 211) * 23.45);
        Variant historico;
        if (!cancelada && i % 11 == 5)
            historico = kHistoricosDuasLinhas[(i / 11 + mes) % std::size(kHistoricosDuasLinhas)];
        else if (!cancelada && i % 7 == 2)
            historico = kHistoricos[(i / 7 + mes) % std::size(kHistoricos)];
        const double aliq = f.aliquotas[(i + mes) % aliquotas];
        std::vector<TLinhaISS> linhas;
        if (duasAliquotas) {
            const double parte = R2(valor * 0.6);
            linhas = {{aliq, parte, parte}, {f.aliquotas[(i + mes + 1) % aliquotas], R2(valor - parte), R2(valor - parte)}};
        } else {
            // Some services with their materials outside the base.
            linhas = {{aliq, valor, i % 13 == 6 ? R2(valor * 0.7) : valor}};
        }
        const int nf = numero++;
        InserirSaida(c, f,
                     {chave, tomador, data, Variant::FromDate(data.AsDate() + rtl::EncodeTime(8 + i % 9, (i * 7) % 60, 0, 0)),
                      nf, nf, "NFSE", f.serie, cancelada ? "98" : "99", cancelada, valor, historico, linhas});
        if (retida)
            c.Executar("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
                       "BASECALCULOISSQN, ALIQISSQN, VALORISSQN) VALUES (1, :e, :k, :d, :b, :a, :v)",
                       {f.estab, chave, data, linhas[0].base, aliq, R2(linhas[0].base * aliq / 100)});
    }
}

// A day's provisional receipts (RPS), made out while the town's NFS-e system
// was down: numbers that run on, one cancelled (its line at rate 0, as the
// host posts a cancelled document), one posting for a range of receipts of
// one taker, and one receipt at another rate.
struct TRecibo {
    int numero, numeroFinal, pessoa;
    double aliquota, valor, materiais;
    bool cancelado;
};

struct TLote {
    int estab, mes, dia;
    const char* serie;
    const char* historicoFaixa;
    std::vector<TRecibo> recibos;
};

const TLote kLotes[] = {
    {33, 1, 21, "U", "Atendimentos avulsos do dia, um recibo por atendimento",
     {{1, 1, 3303, 5, 420, 0, false},
      {2, 2, 3301, 5, 1180, 0, false},
      {3, 3, 3302, 5, 365.5, 0, false},
      {4, 4, 3303, 5, 880, 0, false},
      {5, 5, 3310, 5, 1240, 0, false},
      {6, 6, 3302, 0, 0, 0, true},
      {7, 7, 3301, 5, 615, 0, false},
      {8, 8, 3303, 2, 290, 0, false},
      {9, 12, 3304, 5, 600, 0, false},
      {13, 13, 3302, 5, 455, 0, false}}},
    {34, 3, 11, "1", "Consultas técnicas avulsas do dia, um recibo por consulta",
     {{501, 501, 3306, 3, 980, 0, false},
      {502, 502, 3307, 3, 410, 0, false},
      {503, 503, 3309, 3, 275, 0, false},
      {504, 504, 3306, 0, 0, 0, true},
      {505, 505, 3307, 3, 1325, 397.5, false},
      {506, 510, 3309, 3, 750, 0, false},
      {511, 511, 3308, 5, 1960, 0, false}}},
};

void Recibos(TnConexaoSQLite& c, const TFilial& f) {
    for (const TLote& l : kLotes) {
        if (l.estab != f.estab) continue;
        int j = 0;
        for (const TRecibo& r : l.recibos) {
            ++j;
            const Variant data = Dia(l.mes, l.dia);
            const Variant historico = r.numeroFinal > r.numero ? Variant(l.historicoFaixa) : Variant();
            InserirSaida(c, f,
                         {f.estab * 100000LL + l.mes * 1000 + 900 + j, r.pessoa, data,
                          Variant::FromDate(data.AsDate() + rtl::EncodeTime(9 + j / 2, (j * 11) % 60, 0, 0)), r.numero,
                          r.numeroFinal, "RPS", l.serie, "99", r.cancelado, r.valor, historico,
                          {{r.aliquota, r.valor, R2(r.valor - r.materiais)}}});
        }
    }
}

// The services a branch took in a month with the ISS withheld: 5 to 15;
// in March the RS branch also took a building work whose withheld ISS
// exceeds the month's debits.
void EntradasRetidas(TnConexaoSQLite& c, const TFilial& f, int mes) {
    struct TEntrada {
        int pessoa;
        double aliquota, valor;
        int dia, numero;
    };
    std::vector<TEntrada> entradas;
    const int n = 5 + (f.estab * 3 + mes * 4) % 11;
    for (int j = 1; j <= n; ++j) {
        const TPrestador& p = f.prestadores[(j + mes) % f.prestadores.size()];
        entradas.push_back({p.pessoa, p.aliquota, R2(450 + ((j * 53 + mes * 17 + f.estab) % 60) * 37.5), 2 + (j - 1) * 25 / n,
                            300 + mes * 40 + j});
    }
    if (f.estab == 34 && mes == 3) entradas.push_back({3355, 5, 180000, 27, 147});
    int j = 0;
    for (const TEntrada& e : entradas) {
        ++j;
        const TPessoa& p = PessoaDe(e.pessoa);
        c.Executar("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, "
                   "ALIQISSQN, VALORISSQN) VALUES (1, :e, :k, :d, :d, :n, 'NFSE', '1', :c, :p, :v, :v, :a, :i)",
                   {f.estab, f.estab * 100000LL + 50000 + mes * 1000 + j, Dia(mes, e.dia), e.numero,
                    std::string(p.uf) == f.uf ? 1933 : 2933, e.pessoa, e.valor, e.aliquota, R2(e.valor * e.aliquota / 100)});
    }
}

void Movimento(TnConexaoSQLite& c) {
    for (const TFilial& f : kFiliais) {
        int numero = f.primeiraNF;
        for (int mes = 1; mes <= kMeses; ++mes) {
            if (mes <= f.ultimoMesSaidas) Saidas(c, f, mes, numero);
            EntradasRetidas(c, f, mes);
        }
        Recibos(c, f);
        for (int mes : f.mesesApurados)
            c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                       "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :e, 2, :i, :f, 2, :h, 1)",
                       {f.estab, Dia(mes, 1), Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(kAno, mes, 1))),
                        Variant::FromDate(rtl::EncodeDate(kAno, mes + 1, 5) + rtl::EncodeTime(10, 0, 0, 0))});
    }
}

// Each assessed month's ISSQN from the rows above: the exits' ISS (the
// cancelled invoices left out) the debit, the ISS withheld on the services
// taken the credit, and the balance. Branch 33 holds every line of the
// assessment (0 where nothing was posted); branch 34 only those with a value.
void Apuracao(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "CREATE TEMP TABLE DEMOISSQN AS SELECT P.CODIGOESTAB AS E, P.DATAINICIAL AS D, "
        "(SELECT coalesce(round(sum(C.VALORIMPOSTO), 2), 0) FROM LCTOFISSAICFOP C JOIN LCTOFISSAI L ON "
        "L.CODIGOEMPRESA = C.CODIGOEMPRESA AND L.CHAVELCTOFISSAI = C.CHAVELCTOFISSAI WHERE C.CODIGOEMPRESA = 1 AND "
        "C.CODIGOESTAB = P.CODIGOESTAB AND C.TIPOIMPOSTO = 2 AND L.CDMODELO <> '98' AND C.DATALCTOFIS BETWEEN "
        "P.DATAINICIAL AND P.DATAFINAL) AS DEB, "
        "(SELECT coalesce(round(sum(R.VALORISSQN), 2), 0) FROM LCTOFISENTRETIDO R JOIN CFOP F ON F.CODIGOEMPRESA = "
        "R.CODIGOEMPRESA AND F.CODIGOESTAB = R.CODIGOESTAB AND F.CODIGOCFOP = R.CODIGOCFOP WHERE R.CODIGOEMPRESA = 1 AND "
        "R.CODIGOESTAB = P.CODIGOESTAB AND coalesce(F.FINALIDADE, 0) <> 3 AND R.DATALCTOFIS BETWEEN P.DATAINICIAL AND "
        "P.DATAFINAL) AS CRE "
        "FROM PERIODOAPURADOFIS P WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOESTAB IN (33, 34) AND P.TIPOIMPOSTO = 2;"
        "CREATE TEMP TABLE DEMOISSQNLINHA AS SELECT E, D, 440 AS OP, DEB AS V FROM DEMOISSQN "
        "UNION ALL SELECT E, D, 445, CRE FROM DEMOISSQN "
        "UNION ALL SELECT E, D, 448, max(0, round(DEB - CRE, 2)) FROM DEMOISSQN "
        "UNION ALL SELECT E, D, 458, max(0, round(CRE - DEB, 2)) FROM DEMOISSQN "
        "UNION ALL SELECT Q.E, Q.D, O.CODIGOOPERACAOFIS, 0 FROM DEMOISSQN Q JOIN OPERACAOFIS O ON "
        "O.CODIGOOPERACAOFIS IN (441, 442, 443, 444, 446, 447) WHERE Q.E = 33;"
        "INSERT INTO TOTALISSQN (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) "
        "SELECT 1, E, OP, D, V FROM DEMOISSQNLINHA WHERE E = 33 OR V <> 0;"
        "DROP TABLE DEMOISSQNLINHA;"
        "DROP TABLE DEMOISSQN;");
}

// The due date of each assessed month's ISS, the 10th of the next month,
// and the amount: the balance, or the estimate (line 458) while the fixed
// estimate is in force. The head office's debits of the same months fall
// on the same days (the books look the date up by company).
void Vencimentos(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO DEBITOMUNICIPAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, DATAFINAL, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
        "DATAVENCIMENTO, VALORDEBITO, FORMADEBITO) "
        "SELECT 1, P.CODIGOESTAB, P.DATAINICIAL, P.DATAFINAL, 3001, 1, date(P.DATAFINAL, '+10 days'), "
        "coalesce((SELECT T.VALORTOTAL FROM TOTALISSQN T WHERE T.CODIGOEMPRESA = 1 AND T.CODIGOESTAB = P.CODIGOESTAB "
        "AND T.DATATOTAL = P.DATAINICIAL AND T.CODIGOOPERACAOFIS = CASE (SELECT O.REGIMEESTIMAFIXA FROM OPCAOISSQN O "
        "WHERE O.CODIGOEMPRESA = 1 AND O.CODIGOESTAB = P.CODIGOESTAB AND O.DATAISSQN <= P.DATAINICIAL ORDER BY "
        "O.DATAISSQN DESC LIMIT 1) WHEN 1 THEN 458 ELSE 448 END), 0), 1 "
        "FROM PERIODOAPURADOFIS P WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOESTAB IN (33, 34) AND P.TIPOIMPOSTO = 2 "
        "ORDER BY P.CODIGOESTAB, P.DATAINICIAL;");
}

// Other operations of the ISSQN assessment posted by hand: 440, 443 and 446
// in 33's February, each code of 440 to 446 in some assessed month, with
// and without an observation, and a 447 in 34's March (outside 440 to 446).
void OutrasOperacoes(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
        "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
        "(1, 33, 440, '2025-02-14', 1, 312.40, 'Serviços de manutenção prestados sem nota fiscal, apurados na "
        "conferência dos contratos do mês'), "
        "(1, 33, 443, '2025-02-20', 1, 57.80, NULL), "
        "(1, 33, 446, '2025-02-28', 1, 128.15, 'ISS recolhido a maior em janeiro de 2025, compensado conforme o "
        "processo 2025-0031884'), "
        "(1, 33, 442, '2025-04-15', 1, 45.90, NULL), "
        "(1, 33, 445, '2025-04-30', 1, 18.60, 'Crédito do ISS retido sobre serviço tomado de prestador de Campinas'), "
        "(1, 34, 442, '2025-01-17', 1, 74.10, 'Estorno do crédito do ISS retido sobre serviço tomado cancelado pelo "
        "prestador'), "
        "(1, 34, 444, '2025-01-31', 1, 140.00, NULL), "
        "(1, 34, 441, '2025-03-05', 1, 180.00, 'Diferença de alíquota apurada na revisão das notas fiscais de "
        "fevereiro'), "
        "(1, 34, 446, '2025-03-20', 1, 210.00, NULL), "
        "(1, 34, 441, '2025-03-25', 1, 80.00, NULL), "
        "(1, 34, 447, '2025-03-31', 1, 35.00, 'Estorno de débito da nota fiscal 8952, cancelada');");
}

// The ISSQN statement of each assessed month of 33 and 34 as the host's
// ISSQN provider gives it: the month's TOTALISSQN lines under their group
// titles (a title has neither SEQ nor VALOR; a line missing from TOTALISSQN
// is 0), the titles and the balances in bold.
void ResultadosISSQN(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO DP_FISDPGERARISSQN (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORDEM, SEQ, DESCRICAO, TIPO, VALOR) "
        "WITH L (ORDEM, SEQ, OP, TITULO, TIPO) AS (VALUES "
        "(1, NULL, NULL, 'DÉBITO DO IMPOSTO', 1), (2, '01', 440, NULL, 0), (3, '02', 441, NULL, 0), "
        "(4, '03', 442, NULL, 0), (5, '04', 443, NULL, 0), (6, '05', 444, NULL, 0), "
        "(7, NULL, NULL, 'CRÉDITO DO IMPOSTO', 1), (8, '06', 445, NULL, 0), (9, '07', 446, NULL, 0), "
        "(10, '08', 447, NULL, 0), "
        "(11, NULL, NULL, 'APURAÇÃO', 1), (12, '09', 448, NULL, 1), (13, '10', 458, NULL, 1)) "
        "SELECT 1, P.CODIGOESTAB, P.DATAINICIAL, L.ORDEM, L.SEQ, coalesce(L.TITULO, O.DESCROPERACAOFIS), L.TIPO, "
        "CASE WHEN L.OP IS NULL THEN NULL ELSE coalesce(T.VALORTOTAL, 0) END "
        "FROM PERIODOAPURADOFIS P CROSS JOIN L LEFT JOIN OPERACAOFIS O ON O.CODIGOOPERACAOFIS = L.OP "
        "LEFT JOIN TOTALISSQN T ON T.CODIGOEMPRESA = 1 AND T.CODIGOESTAB = P.CODIGOESTAB AND T.DATATOTAL = "
        "P.DATAINICIAL AND T.CODIGOOPERACAOFIS = L.OP "
        "WHERE P.CODIGOEMPRESA = 1 AND P.CODIGOESTAB IN (33, 34) AND P.TIPOIMPOSTO = 2 "
        "ORDER BY P.CODIGOESTAB, P.DATAINICIAL, L.ORDEM;");
}

// The books' observations and numbering. Type 3: observations of January
// and March; 33 with a small sheet limit, 34 printed front and back with a
// new book from March. Type 9 (simplified): observations of the RPS days
// and of some months' ends; 33 with a smaller sheet limit, 34 with a new
// book from March, both printed on fronts only.
void Livro(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 33, 3, '2025-01-31', 1, 'Notas fiscais de serviço eletrônicas do período conferidas com a declaração "
        "mensal enviada à Prefeitura do Município de São Paulo.'), "
        "(1, 33, 3, '2025-01-31', 2, 'Conforme o contrato de prestação de serviços de manutenção nº 018/2024, as notas "
        "fiscais emitidas para o Hospital Santa Clara S.A. e para o Condomínio Edifício Jacarandá tiveram o ISS retido "
        "na fonte pelo tomador, na forma da legislação municipal; os valores retidos constam das guias de recolhimento "
        "emitidas pelos tomadores e foram conferidos com os comprovantes enviados ao estabelecimento antes do "
        "encerramento do período de apuração.'), "
        "(1, 33, 3, '2025-03-31', 1, 'Notas fiscais canceladas no período substituídas por novas notas com a "
        "descrição correta dos serviços.'), "
        "(1, 33, 3, '2025-03-31', 2, 'Serviços tomados com retenção do ISS conferidos com a declaração de serviços "
        "tomados do mês.'), "
        "(1, 33, 3, '2025-03-31', 3, 'Alíquotas de 2% e 5% conforme a lista de serviços do município.'), "
        "(1, 34, 3, '2025-01-31', 1, 'Escrituração dos serviços prestados conforme a legislação do Município de "
        "Pelotas.'), "
        "(1, 34, 3, '2025-01-31', 2, 'ISS retido pelos tomadores conferido com os recibos de retenção recebidos no "
        "período.'), "
        "(1, 34, 3, '2025-03-15', 1, 'Novo livro aberto a partir de março conforme o regime especial de escrituração "
        "concedido pela Secretaria Municipal da Fazenda.'), "
        "(1, 34, 3, '2025-03-31', 2, 'O saldo credor do período decorre do ISS retido sobre a obra de reforma da sede "
        "contratada com a Construtora Lagoa dos Patos Ltda, nota fiscal de serviço nº 147, retido na fonte conforme a "
        "legislação municipal e recolhido em guia própria; o saldo credor será transportado para o período seguinte e "
        "compensado com os débitos do imposto dos próximos meses, como autoriza o regulamento do ISSQN do município.');"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
        "FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (1, 33, 3, 1, 1, NULL, 0, 1, 12), "
        "(1, 34, 3, 1, 1, '3', 1, 1, NULL), "
        "(1, 33, 9, 1, 1, NULL, 0, 1, 6), "
        "(1, 34, 9, 1, 1, '3', 0, 1, NULL);"
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 33, 9, '2025-01-21', 1, 'RPS 1 a 13 da série U emitidos em 21/01/2025 durante a indisponibilidade do "
        "sistema de NFS-e da Prefeitura do Município de São Paulo e convertidos em notas fiscais de serviço "
        "eletrônicas no prazo da legislação municipal; o RPS 6 foi cancelado antes da conversão e os RPS 9 a 12, "
        "emitidos para a mesma tomadora, foram escriturados num único lançamento.'), "
        "(1, 33, 9, '2025-01-31', 2, 'Notas fiscais de serviço eletrônicas do mês conferidas com a declaração "
        "mensal enviada à Prefeitura.'), "
        "(1, 33, 9, '2025-04-30', 1, 'Sem serviços prestados no mês: escriturados os serviços tomados com retenção do "
        "ISS e os ajustes do imposto.'), "
        "(1, 34, 9, '2025-01-31', 1, 'Escrituração simplificada dos serviços prestados conforme a legislação do "
        "Município de Pelotas.'), "
        "(1, 34, 9, '2025-03-11', 1, 'RPS 501 a 511 da série 1 emitidos em 11/03/2025 durante a manutenção do sistema "
        "de NFS-e do município; o RPS 504 foi cancelado e os RPS 506 a 510 foram escriturados num único "
        "lançamento.'), "
        "(1, 34, 9, '2025-03-31', 2, 'A partir de fevereiro de 2025 o ISSQN do estabelecimento é recolhido por "
        "estimativa fiscal, no regime concedido pela Secretaria Municipal da Fazenda.');");
}

void InserirDemoLivroServicos(TnConexaoSQLite& c) {
    Cadastros(c);
    Movimento(c);
    Apuracao(c);
    ResultadosISSQN(c);
    Vencimentos(c);
    OutrasOperacoes(c);
    Livro(c);
}

}  // namespace

NRW_SECAO_DEMO(1000, InserirDemoLivroServicos)
