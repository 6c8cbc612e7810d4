// The municipal ISS book of Florianópolis (book type 21) and the register of
// services taken (type 22), January to April 2025 of company 1: the service
// branch 35 in Florianópolis and the services taken of the São Paulo branch
// 33 (its invoices and withheld entries are the services books' section's).
//
// Branch 35 renders its services at 5% (a few invoices split over two lines
// of the same CFOP, the second at 2%), every line with the ISS CST of its
// product line (mostly 1, some 3); some invoices cancelled, a few of model
// 98 (the books leave them out), and some with the ISS withheld by the
// taker under a CFOP whose withheld ISS is assessed, paid in the month or in
// the next one, the ISS option counting it by its payment date from
// February; in March and April an invoice repeats another's number for the
// same taker in series 2, with the same CST in March and another in April.
// It takes 30 to 40 services a month, some with the ISS withheld (most
// matching their entry by date, person, number, species and series, the
// receipts of individuals without one), one a month with an IPI row beside
// its ISS row. February and April hold the ISS adjustments (445), whose
// observations carry the document's fields, one with a '#' for a ';' and
// one with a field fewer; in April a large invoice of March whose ISS was
// withheld and paid in April makes the ISS due negative.
// Branch 33 takes services with the ISS and the IPI in January, February and
// April (none in March), some of them the documents of its withheld entries.
#include <algorithm>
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
constexpr int kEstab = 35;
constexpr int kEstabSP = 33;
constexpr int kMunic = 4205407;
constexpr double kAliq = 5, kAliqParte = 2;
// The CSTs of the ISS: taxed in full, taxed with the ISS withheld, and the
// other code a few invoices carry.
constexpr int kCstTributada = 1, kCstRetida = 2, kCstOutra = 3;

double R2(double v) { return rtl::RoundTo(v, 2); }
rtl::TDateTime Data(int mes, int dia) { return rtl::EncodeDate(kAno, mes, dia); }
Variant UltimoDia(int mes) { return Variant::FromDate(rtl::LastDayOfMonth(Data(mes, 1))); }

struct TPessoa {
    int codigo;
    const char* nome;
    const char* inscr;  // a CPF when it has 14 characters
    const char* uf;
    int munic;
};

// The takers of 35's services (the first two withhold the ISS, the last one
// is outside the state), the providers of the services it takes (the last
// two an individual and the supplier of equipment), then 33's providers.
const TPessoa kPessoas[] = {
    {3601, "Hospital Ilha de Santa Catarina S.A.", "82.634.117/0001-91", "SC", kMunic},
    {3602, "Condomínio Residencial Lagoa da Conceição", "79.412.508/0001-57", "SC", kMunic},
    {3603, "Associação Catarinense de Ensino", "47.102.933/0001-53", "SC", kMunic},
    {3604, "Marina Costa Albuquerque", "451.238.907-50", "SC", kMunic},
    {3605, "Pousada Canasvieiras Ltda", "25.318.846/0001-03", "SC", kMunic},
    {3606, "Supermercados Beira-Mar Ltda", "63.570.129/0001-55", "SC", kMunic},
    {3607, "Transportadora Vale do Itajaí Ltda", "30.885.471/0001-95", "SC", 4209102},
    {3608, "Frigorífico Serra Gaúcha S.A.", "91.247.360/0001-48", "RS", 4314902},
    {3651, "Limpeza Ilha Serviços Ltda", "56.093.218/0001-92", "SC", kMunic},
    {3652, "Segurança Desterro Ltda", "18.736.402/0001-14", "SC", kMunic},
    {3653, "Contabilidade Santo Antônio Ltda", "74.421.095/0001-53", "SC", kMunic},
    {3654, "Manutenção Elétrica Trindade Ltda", "39.950.617/0001-03", "SC", 4209102},
    {3655, "Sistemas Campeche Informática Ltda", "85.306.741/0001-58", "RS", 4305108},
    {3656, "João Pedro Ramos", "662.014.358-08", "SC", kMunic},
    {3657, "Equipamentos de Climatização Sul Ltda", "27.649.183/0001-27", "SC", 4209102},
    {3671, "Dedetização Paulista Ltda", "50.817.326/0001-84", "SP", 3550308},
    {3672, "Jardinagem Ibirapuera Ltda", "64.192.837/0001-62", "SP", 3550308},
    {3673, "Elevadores Tietê Manutenção Ltda", "43.870.215/0001-76", "SP", 3509502},
};
constexpr int kRetentores[] = {3601, 3602};
constexpr int kTomadores[] = {3603, 3604, 3605, 3606, 3607};
constexpr int kForaDoEstado = 3608;
constexpr int kAutonomo = 3656;
constexpr int kFornecedor = 3657;

const TPessoa& PessoaDe(int codigo) {
    for (const TPessoa& p : kPessoas)
        if (p.codigo == codigo) return p;
    return kPessoas[0];
}

bool NoEstado(int pessoa, const char* uf) { return std::string(PessoaDe(pessoa).uf) == uf; }

// A provider of the services taken and its rate.
struct TPrestador {
    int pessoa;
    double aliquota;
};
const TPrestador kPrestadores35[] = {{3651, 2}, {3652, 5}, {3653, 3}, {3654, 5}, {3655, 2}};
const TPrestador kPrestadores33[] = {{3671, 5}, {3672, 2}, {3673, 3}};

void Cadastros(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
               "INSCRFEDERAL, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
               "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST, "
               "CODIGOATIVMUNIC) VALUES (1, :e, :n, :nc, :a, 2, :f, :im, 'SC', :m, 'R', :end, :num, :b, :cep, '48', "
               ":fone, :d, 1, :reg, :d, :ativ)",
               {kEstab, "Comercial Andorinha - Serviços Florianópolis",
                "Comercial Andorinha Ltda - Filial Serviços Florianópolis", "SERVICOS SC", "12.345.678/0035-34",
                "423.517-0", kMunic, "Rua Felipe Schmidt", "515", "Centro", "88010-001", "3224-3535",
                Variant::FromDate(Data(3, 1) - 365), "42.2.0035353-5", "14.01"});
    c.Executar("INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTADORRESPFISCAL) VALUES (1, :e, 1)", {kEstab});
    // The ISS assessed by the month; from February the ISS withheld by the
    // takers counts in the month it is paid.
    for (const auto& [data, recebimento] : {std::pair{Data(3, 1) - 365, 0}, std::pair{Data(2, 1), 1}})
        c.Executar("INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, "
                   "REGIMEESTIMAFIXA, CODIGOIMPOSTO, VARIACAOIMPOSTO, CONTROLARECEBIMENTO) VALUES (1, :e, :d, 1, 3, 0, "
                   "3001, 1, :r)",
                   {kEstab, Variant::FromDate(data), recebimento});
    for (const TPessoa& p : kPessoas)
        c.Executar("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) "
                   "VALUES (:c, :n, :t, :f, :uf, :m)",
                   {p.codigo, p.nome, std::string(p.inscr).size() == 14 ? 1 : 2, p.inscr, p.uf, p.munic});
    // 35's CFOPs (the withheld ISS of its local exits and of the services it
    // takes assessed), and the purchase of materials of both branches.
    struct TCfop {
        int estab, codigo;
        const char* descricao;
        const char* conta;
        int apuraRetido;
    };
    const TCfop cfops[] = {
        {kEstab, 1933, "Aquisição de serviço tributado pelo ISSQN", "4210", 1},
        {kEstab, 2933, "Aquisição de serviço tributado pelo ISSQN", "4210", 1},
        {kEstab, 5933, "Prestação de serviço tributado pelo ISSQN", "3150", 1},
        {kEstab, 6933, "Prestação de serviço tributado pelo ISSQN", "3150", 0},
        {kEstab, 1556, "Compra de material para uso ou consumo", "4320", 0},
        {kEstab, 2556, "Compra de material para uso ou consumo", "4320", 0},
        {kEstabSP, 1556, "Compra de material para uso ou consumo", "4320", 0},
        {kEstabSP, 2556, "Compra de material para uso ou consumo", "4320", 0},
    };
    for (const TCfop& k : cfops)
        c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, "
                   "APURAISSQNRET, FINALIDADE) VALUES (1, :e, :c, :d, :k, 0, :r, 0)",
                   {k.estab, k.codigo, k.descricao, k.conta, k.apuraRetido});
}

// One tax row of a document (and its product line): the tax type, the
// rate, the accounting value and the base; the CST of the ISS (Null on
// another tax's line) and the service of the list.
struct TLinha {
    int cfop, tipoImposto;
    double aliquota, contabil, base;
    Variant cst;
    int servico;
};

// The document tables of one side: exits or entries.
struct TLado {
    const char* documento;
    const char* linhas;
    const char* produtos;
    const char* chave;
};
const TLado kSaida = {"LCTOFISSAI", "LCTOFISSAICFOP", "LCTOFISSAIPRODUTO", "CHAVELCTOFISSAI"};
const TLado kEntrada = {"LCTOFISENT", "LCTOFISENTCFOP", "LCTOFISENTPRODUTO", "CHAVELCTOFISENT"};

struct TDocumento {
    int estab;
    long long chave;
    int pessoa;
    rtl::TDateTime data;
    int numero;
    const char* especie;
    const char* serie;
    const char* modelo;
    bool cancelado;
    std::vector<TLinha> linhas;
};

void InserirDocumento(TnConexaoSQLite& c, const TLado& lado, const TDocumento& d) {
    const TPessoa& p = PessoaDe(d.pessoa);
    const bool saida = &lado == &kSaida;
    double total = 0;
    for (const TLinha& l : d.linhas) total += l.contabil;
    const Variant data = Variant::FromDate(d.data);
    c.Executar(std::string("INSERT INTO ") + lado.documento + " (CODIGOEMPRESA, CODIGOESTAB, " + lado.chave +
                   ", CODIGOPESSOA, DATALCTOFIS, DATAHORALCTOFIS, DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, "
                   "SERIENF, CDMODELO, CDSITUACAO, CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, "
                   "CODIGOMUNICORIGEM, VALORCONTABIL) VALUES (1, :e, :k, :p, :d, :h, :d, :n, :n, :esp, :s, :m, :sit, "
                   ":canc, :emit, :contrib, :uf, :mun, :v)",
               {d.estab, d.chave, d.pessoa, data,
                Variant::FromDate(d.data + rtl::EncodeTime(8 + d.numero % 9, d.numero * 7 % 60, 0, 0)), d.numero,
                d.especie, d.serie, d.modelo, d.cancelado ? 2 : 0, d.cancelado ? 1 : 0, saida ? "P" : "T",
                std::string(p.inscr).size() == 14 ? 0 : 1, p.uf, p.munic, R2(total)});
    int seq = 0;
    for (const TLinha& l : d.linhas) {
        const bool iss = l.tipoImposto == 2;
        const double imposto = R2(l.base * l.aliquota / 100);
        c.Executar(std::string("INSERT INTO ") + lado.linhas + " (CODIGOEMPRESA, CODIGOESTAB, " + lado.chave +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO) VALUES (1, :e, :k, :c, :t, :a, :d, :v, :b, :i, 0, "
                       ":o)",
                   {d.estab, d.chave, l.cfop, l.tipoImposto, l.aliquota, data, l.contabil, l.base, imposto,
                    iss ? R2(l.contabil - l.base) : 0.0});
        c.Executar(std::string("INSERT INTO ") + lado.produtos + " (CODIGOEMPRESA, CODIGOESTAB, " + lado.chave +
                       ", SEQ, DATALCTOFIS, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, VALORCONTABIL, CSTISS, "
                       "CODLST, BASECALCULOISS, ALIQISS, VALORISS, BASECALCULOIPI, ALIQIPI, VALORIPI) VALUES (1, :e, :k, "
                       ":s, :d, :c, 1, :v, :v, :v, :cst, :lst, :bs, :as, :vs, :bi, :ai, :vi)",
                   {d.estab, d.chave, ++seq, data, l.cfop, l.contabil, l.cst, iss ? Variant(l.servico) : Variant(),
                    iss ? l.base : 0.0, iss ? l.aliquota : 0.0, iss ? imposto : 0.0, iss ? 0.0 : l.base,
                    iss ? 0.0 : l.aliquota, iss ? 0.0 : imposto});
    }
}

// A withheld exit of 35 and its payment, in the month (some days later) or
// on the 10th of the next one.
void InserirRetida(TnConexaoSQLite& c, const TDocumento& d, bool proximoMes) {
    const TLinha& l = d.linhas[0];
    const int mes = rtl::MonthOf(d.data);
    const rtl::TDateTime pago =
        proximoMes ? rtl::IncMonth(Data(mes, 10), 1) : std::min(d.data + 5, rtl::LastDayOfMonth(d.data));
    const double valor = R2(l.base * l.aliquota / 100);
    c.Executar("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
               "BASECALCULOISSQN, ALIQISSQN, VALORISSQN, DATAPGTOISSQN) VALUES (1, :e, :k, :d, :b, :a, :v, :p)",
               {d.estab, d.chave, Variant::FromDate(d.data), l.base, l.aliquota, valor, Variant::FromDate(pago)});
    c.Executar("INSERT INTO LCTOFISSAIRETIDOPAGAMENTO (CODIGOEMPRESA, CHAVELCTOFISSAI, TIPOIMPOSTO, SEQ, DATAPAGAMENTO, "
               "BASECALCULO, VALOR) VALUES (1, :k, 23, 1, :p, :b, :v)",
               {d.chave, Variant::FromDate(pago), l.base, valor});
}

// 35's invoices of a month: 44 to 58, the amounts from an arithmetic
// pattern; then the March and April invoice in series 2.
void Saidas(TnConexaoSQLite& c, int mes, int& numero) {
    const int n = 43 + mes * 19 % 15;
    const int dias = rtl::DaysInAMonth(kAno, mes);
    int retidas = 0, numeroRepetido = 0;
    for (int i = 1; i <= n; ++i) {
        const bool cancelada = i % 23 == 11;
        const bool modelo98 = !cancelada && i % 19 == 5;
        const bool retida = !cancelada && !modelo98 && i % 7 == 3;
        const bool dividida = !cancelada && !modelo98 && !retida && i % 13 == 8;
        int tomador = kTomadores[(i * 3 + mes) % std::size(kTomadores)];
        if (retida) tomador = mes == 2 && retidas == 0 ? kForaDoEstado : kRetentores[(i / 7 + mes) % 2];
        // A building's yearly maintenance contract, billed in March.
        const bool contrato = mes == 3 && i == 3;
        const double valor =
            cancelada ? 0 : contrato ? 168500 : R2(280 + ((i * 41 + mes * 97) % 173) * 27.35);
        const int cfop = NoEstado(tomador, "SC") ? 5933 : 6933;
        const Variant cst = retida ? kCstRetida : i % 9 == 4 ? kCstOutra : kCstTributada;
        const int servico = i % 4 == 1 ? 107 : 1401;
        std::vector<TLinha> linhas;
        if (cancelada) {
            linhas = {{cfop, 2, 0, 0, 0, cst, servico}};
        } else if (dividida) {
            const double parte = R2(valor * 0.6);
            linhas = {{cfop, 2, kAliq, parte, parte, cst, servico}, {cfop, 2, kAliqParte, R2(valor - parte), R2(valor - parte), cst, 107}};
        } else {
            linhas = {{cfop, 2, kAliq, valor, valor, cst, servico}};
        }
        if (i == 2) numeroRepetido = numero;
        const TDocumento d{kEstab, kEstab * 100000LL + mes * 1000 + i, tomador, Data(mes, 1 + (i - 1) * dias / n),
                           numero++, "NFSE", "1", modelo98 ? "98" : "99", cancelada, linhas};
        InserirDocumento(c, kSaida, d);
        if (retida) InserirRetida(c, d, contrato || retidas % 2 == 1);
        retidas += retida;
    }
    if (mes >= 3) {
        const int tomador = kTomadores[(2 * 3 + mes) % std::size(kTomadores)];
        const double valor = R2(410 + mes * 37.5);
        InserirDocumento(c, kSaida,
                         {kEstab, kEstab * 100000LL + mes * 1000 + n + 1, tomador, Data(mes, 1 + dias / n),
                          numeroRepetido, "NFSE", "2", "99", false,
                          {{5933, 2, kAliq, valor, valor, mes == 3 ? kCstTributada : kCstOutra, 1401}}});
    }
}

// The services a branch took in a month, some with the ISS withheld when
// it withholds it here (the withheld entry with the entry's date, person,
// number, species and series); the first of the month a supply of equipment
// with its installation, its IPI row beside the ISS one.
struct TTomados {
    int estab, n;
    const TPrestador* prestadores;
    int nPrestadores;
    int primeiroNumero;
    bool retem;
};

void Tomados(TnConexaoSQLite& c, const TTomados& t, int mes) {
    const int dias = rtl::DaysInAMonth(kAno, mes);
    for (int j = 1; j <= t.n; ++j) {
        const TPrestador& p = j == 1 ? TPrestador{kFornecedor, 3} : t.prestadores[(j + mes) % t.nPrestadores];
        const bool local = NoEstado(p.pessoa, t.estab == kEstab ? "SC" : "SP");
        const bool retida = t.retem && j % 4 == 2 && local;
        const double valor = R2(380 + ((j * 29 + mes * 53 + t.estab) % 97) * 31.4);
        const Variant cst = t.estab != kEstab ? Variant() : retida ? kCstRetida : kCstTributada;
        std::vector<TLinha> linhas = {{local ? 1933 : 2933, 2, p.aliquota, valor, valor, cst, j % 3 ? 1401 : 701}};
        if (j == 1) {
            const double equipamento = R2(valor * 2.5);
            linhas.push_back({local ? 1556 : 2556, 10, 10, R2(equipamento * 1.1), equipamento, Variant(), 0});
        }
        const TDocumento d{t.estab, t.estab * 100000LL + 60000 + mes * 1000 + j, p.pessoa,
                           Data(mes, 1 + (j - 1) * dias / t.n), t.primeiroNumero + mes * 100 + j, "NFSE", "1", "99",
                           false, linhas};
        InserirDocumento(c, kEntrada, d);
        if (retida)
            c.Executar("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
                       "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, "
                       "BASECALCULOISSQN, ALIQISSQN, VALORISSQN, CSTISS) VALUES (1, :e, :k, :d, :d, :n, :esp, :s, :c, "
                       ":p, :v, :v, :a, :i, :cst)",
                       {t.estab, d.chave + 10000, Variant::FromDate(d.data), d.numero, d.especie, d.serie,
                        linhas[0].cfop, p.pessoa, valor, p.aliquota, R2(valor * p.aliquota / 100), cst});
    }
}

// The receipts of an individual's services that 35 took, posted only with
// the ISS withheld: two a month.
void RecibosAutonomo(TnConexaoSQLite& c, int mes) {
    for (int k = 1; k <= 2; ++k) {
        const double valor = R2(900 + mes * 115 + k * 60);
        c.Executar("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, "
                   "BASECALCULOISSQN, ALIQISSQN, VALORISSQN, CSTISS) VALUES (1, :e, :k, :d, :d, :n, 'RPA', 'U', 1933, "
                   ":p, :v, :v, 2, :i, :cst)",
                   {kEstab, kEstab * 100000LL + 80000 + mes * 10 + k, Variant::FromDate(Data(mes, 8 + k * 10)),
                    mes * 10 + k, kAutonomo, valor, R2(valor * 0.02), kCstRetida});
    }
}

// The documents of some of a branch's withheld entries of a month (those
// the services books' section posted), as entries with their ISS row.
void DocumentosDosRetidos(TnConexaoSQLite& c, int estab, int mes) {
    const rtl::TVariantArray valores = {estab, Variant::FromDate(Data(mes, 1)), UltimoDia(mes)};
    const std::string retidos = " FROM LCTOFISENTRETIDO R JOIN PESSOA P ON P.CODIGOPESSOA = R.CODIGOPESSOA WHERE "
                                "R.CODIGOEMPRESA = 1 AND R.CODIGOESTAB = :e AND R.DATALCTOFIS BETWEEN :i AND :f AND "
                                "R.CHAVELCTOFISENTRETIDO % 3 = 0";
    c.Executar("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
               "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, CONTRIBUINTE, "
               "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL) SELECT 1, R.CODIGOESTAB, "
               "R.CHAVELCTOFISENTRETIDO + 30000, R.CODIGOPESSOA, R.DATALCTOFIS, R.DATAEMISSAO, R.NUMERONF, R.NUMERONF, "
               "R.ESPECIENF, R.SERIENF, '99', 'T', 1, P.SIGLAESTADO, P.CODIGOMUNIC, R.VALORCONTABIL" + retidos,
               valores);
    c.Executar("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
               "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) SELECT 1, "
               "R.CODIGOESTAB, R.CHAVELCTOFISENTRETIDO + 30000, R.CODIGOCFOP, 2, R.ALIQISSQN, R.DATALCTOFIS, "
               "R.VALORCONTABIL, R.BASECALCULOISSQN, R.VALORISSQN" + retidos,
               valores);
}

void Movimento(TnConexaoSQLite& c) {
    int numero = 1201;
    for (int mes = 1; mes <= kMeses; ++mes) {
        Saidas(c, mes, numero);
        Tomados(c, {kEstab, 31 + mes * 5 % 9, kPrestadores35, static_cast<int>(std::size(kPrestadores35)), 4100, true},
                mes);
        RecibosAutonomo(c, mes);
        if (mes != 3) {
            Tomados(c, {kEstabSP, 10 + mes % 3, kPrestadores33, static_cast<int>(std::size(kPrestadores33)), 7300, false},
                    mes);
            DocumentosDosRetidos(c, kEstabSP, mes);
        }
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :e, 2, :i, :f, 2, :h, 1)",
                   {kEstab, Variant::FromDate(Data(mes, 1)), UltimoDia(mes),
                    Variant::FromDate(rtl::IncMonth(Data(mes, 6), 1) + rtl::EncodeTime(11, 0, 0, 0))});
    }
}

// The ISS adjustments of 35 (operation 445): the observation holds the
// document's species, series, number, service and CST and a note, each
// field ended by a ';'; a '#' for a ';' or a field fewer leaves it out of
// the book, and so does an empty observation.
void Ajustes(TnConexaoSQLite& c) {
    struct TAjuste {
        int mes, dia;
        double valor;
        const char* observacao;
    };
    const TAjuste ajustes[] = {
        {2, 12, 85.40, "NFSE;1;2517;1401;01;Compensação;"},
        {2, 20, 42.10, "RPA;U;318;0107;01;Crédito;"},
        {2, 27, 30.00, "NFSE;1;2533#1401;01;Ajuste;"},
        {4, 8, 1250.00, "NFSE;1;4188;1401;01;Compensação;"},
        {4, 22, 310.75, "NFSE;2;4190;1401;02;Restituição;"},
        {4, 29, 55.00, "NFSE;1;4195;1401;01;"},
        {4, 30, 20.00, nullptr},
    };
    int seq = 0;
    for (const TAjuste& a : ajustes)
        c.Executar("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                   "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :e, 445, :d, :s, :v, :o)",
                   {kEstab, Variant::FromDate(Data(a.mes, a.dia)), ++seq, a.valor,
                    a.observacao ? Variant(a.observacao) : Variant()});
}

// The books' numbering: the ISS book of 35 with a sheet limit the four
// months pass; the register of services taken of 33 and of 35 (front and
// back) with a new book from March; and 35's observations of that register.
void Livros(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (1, :e, 21, 1, 1, NULL, 0, 1, :limite), "
               "(1, :sp, 22, 1, 1, :mes, 0, 1, NULL), (1, :e, 22, 1, 1, :mes, 1, 1, NULL)",
               {kEstab, 8, kEstabSP, "3"});
    struct TObs {
        int mes, dia, seq;
        const char* texto;
    };
    const TObs obs[] = {
        {1, 31, 1, "Serviços tomados conferidos com a declaração mensal de serviços enviada à Prefeitura Municipal "
                   "de Florianópolis."},
        {3, 31, 1, "Conforme o contrato de fornecimento e instalação de equipamentos de climatização, as notas fiscais "
                   "emitidas pela Equipamentos de Climatização Sul Ltda destacam o IPI sobre os equipamentos e o ISS "
                   "sobre a instalação; os recibos de serviços de pessoa física tiveram o ISS retido na fonte pelo "
                   "estabelecimento e recolhido em guia própria até o dia 10 do mês seguinte."},
        {3, 31, 2, "Novo livro aberto a partir de março."},
        {4, 30, 1, "ISS retido sobre os serviços tomados recolhido conforme a legislação municipal."},
    };
    for (const TObs& o : obs)
        c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
                   "(1, :e, 22, :d, :s, :t)",
                   {kEstab, Variant::FromDate(Data(o.mes, o.dia)), o.seq, o.texto});
}

void InserirDemoLivroIssFlorianopolis(TnConexaoSQLite& c) {
    Cadastros(c);
    Movimento(c);
    Ajustes(c);
    Livros(c);
}

}  // namespace

NRW_SECAO_DEMO(1010, InserirDemoLivroIssFlorianopolis)
