// The ICMS assessment of 2025 of the MT branch (Cuiabá) and of the MA branch
// (São Luís): their totals by CFOP, the assessed months, the quadros of the
// state's assessment and the state debits; for MT also its option for the MT
// assessment and its manual other operations.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstabMT = 6;
constexpr int kEstabMA = 7;

struct Linha {
    int cfop;
    double contabil, aliquota, isentas;
};

// The branch's register rows: the establishment (its script), its book
// control and its CFOPs, copied from the head office's.
void Filial(TnConexaoSQLite& c, int estab, const std::string& estabelecimento) {
    c.ExecutarScript(estabelecimento);
    c.Executar("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, :s, 6, 1, 1, NULL, 0, 1)",
               {estab});
    c.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, APURAIPI, "
               "FINALIDADE) SELECT CODIGOEMPRESA, :s, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, 0, FINALIDADE FROM CFOP "
               "WHERE CODIGOESTAB = 1",
               {estab});
}

// A year of the branch's assessment; the MT one has manual operations and
// a tax-substitution month.
void Apuracao(TnConexaoSQLite& c, int estab, const std::string& uf, double escala) {
    const std::string classe = "TnFisDPGerarICMS" + uf;
    const std::string chave = "FI-ICMS" + uf + "FIEF";
    const bool mt = uf == "MT";
    const Linha linhas[] = {{1102, 6300, 12, 0}, {2102, 2900, 7, 0}, {5102, 9800, 17, 0}, {6102, 3100, 12, 0}, {5405, 700, 0, 700}};
    for (int mes = 1; mes <= 12; ++mes) {
        const rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        const rtl::TDateTime fim = rtl::LastDayOfMonth(ini);
        const Variant i = Variant::FromDate(ini), f = Variant::FromDate(fim);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, :s, 1, :i, :f, 2, :h, 1)",
                   {estab, i, f, Variant::FromDate(rtl::IncDay(fim, 4) + rtl::EncodeTime(11, 0, 0, 0))});
        double debito = 0, credito = 0;
        for (const auto& l : linhas) {
            const double valor = rtl::RoundTo(escala * l.contabil * (1 + 0.025 * mes), 2);
            const double base = l.isentas > 0 ? 0 : valor;
            const double imposto = rtl::RoundTo(base * l.aliquota / 100, 2);
            (l.cfop >= 5000 ? debito : credito) += imposto;
            const double valores[] = {valor, base, imposto, l.isentas > 0 ? valor : 0, 0};
            for (int k = 0; k < 5; ++k)
                c.Executar("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, "
                           "TIPOIMPOSTO, CODIGOOPERACAOFIS, VALORTOTAL) VALUES (1, :s, :i, :f, :c, 1, :o, :v)",
                           {estab, i, f, l.cfop, 560 + k, valores[k]});
        }
        const double outros = mt && mes % 4 == 0 ? 150.0 : 0.0;
        const double saldo = rtl::RoundTo(debito - credito + outros, 2);
        struct Q {
            int codigo;
            const char* descricao;
            double valor;
            bool titulo;
        };
        const Q quadros[] = {{0, "DÉBITO DO IMPOSTO", 0, true},
                             {29700, "Por saídas com débito do imposto", debito, false},
                             {29705, "Outros débitos", outros, false},
                             {0, "CRÉDITO DO IMPOSTO", 0, true},
                             {29720, "Por entradas com crédito do imposto", credito, false},
                             {29725, "Outros créditos", 0, false},
                             {0, "APURAÇÃO DOS SALDOS", 0, true},
                             {23290, "Total dos débitos", rtl::RoundTo(debito + outros, 2), false},
                             {23300, "Total dos créditos", credito, false},
                             {29750, "Saldo devedor", saldo > 0 ? saldo : 0, false},
                             {29760, "Saldo credor a transportar", saldo < 0 ? -saldo : 0, false}};
        int seq = 0;
        for (const auto& q : quadros)
            c.Executar("INSERT INTO DP_FISDPGERARICMS (CLASSE, CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, CODIGOOPERACAO, "
                       "DESCRICAO, VALOR) VALUES (:k, 1, :s, :p, :q, :c, :d, :v)",
                       {classe, estab, i, ++seq, q.codigo, q.descricao, q.titulo ? Variant() : Variant(rtl::RoundTo(q.valor, 2))});
        if (outros > 0)
            c.Executar("INSERT INTO OUTRAOPERACAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                       "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES (1, :s, 29705, :d, 1, :v, "
                       "'Estorno de crédito de mercadoria perecida')",
                       {estab, Variant::FromDate(rtl::IncDay(ini, 20)), outros});
        if (mt && mes == 3)
            c.Executar("INSERT INTO DP_FISDPGERARSUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, SEQ, DESCR, "
                       "VALOR) VALUES (1, :s, :p, 'MT', 1, 'ICMS-ST retido nas saídas para contribuintes do estado', 84.3), "
                       "(1, :s, :p, 'GO', 1, 'ICMS-ST retido nas saídas interestaduais destinadas a contribuintes "
                       "substitutos de Goiás', 41.2)",
                       {estab, i});
        if (saldo > 0)
            c.Executar("INSERT INTO DEBITOESTADUAL (CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, CHAVEORIGEM, "
                       "VALORDEBITO, DATAVENCIMENTO, VARIACAOIMPOSTO) VALUES (1, :s, :f, 1112, :k, :v, :d, 0)",
                       {estab, f, chave, saldo, Variant::FromDate(rtl::IncDay(fim, 10))});
    }
}

}  // namespace

namespace {

void InserirDemoIcmsMT(TnConexaoSQLite& c) {
    const std::string cabecalho =
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) ";
    Filial(c, kEstabMT,
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
           "('MT', 5103403, 'Cuiabá', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MT'));" + cabecalho +
               "VALUES (1, 6, 'Comercial Andorinha - Filial Cuiabá', 'Comercial Andorinha Ltda - Filial Cuiabá', 'FILIAL MT', "
               "2, '12.345.678/0006-02', '13.123.456-7', '1006', 'MT', 5103403, 'AV', 'Avenida do CPA', '1500', "
               "'Centro Político', '78050-970', '65', '3333-5555', '2021-03-01', NULL, 1, '51.2.0033445-6', '2021-03-01');"
               "INSERT INTO OPCAOICMSMT (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, APURAICMSMT) VALUES (1, 6, '2021-03-01', 1);");
    Apuracao(c, kEstabMT, "MT", 1.0);
    Filial(c, kEstabMA,
           "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
           "('MA', 2111300, 'São Luís', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'MA'));" + cabecalho +
               "VALUES (1, 7, 'Comercial Andorinha - Filial São Luís', 'Comercial Andorinha Ltda - Filial São Luís', "
               "'FILIAL MA', 2, '12.345.678/0007-93', '12.345.678-9', '1007', 'MA', 2111300, 'AV', 'Avenida dos Holandeses', "
               "'800', 'Calhau', '65071-380', '98', '3232-4545', '2022-08-01', NULL, 1, '21.2.0055667-8', '2022-08-01');");
    Apuracao(c, kEstabMA, "MA", 0.8);
}

}  // namespace

NRW_SECAO_DEMO(230, InserirDemoIcmsMT)
