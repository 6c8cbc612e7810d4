// The demo database: one company with establishments in three states, and
// what every finished report needs to print something real.
#include <algorithm>
#include <iterator>

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "Schema.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Fills the demo database section by section, each section a function that inserts its rows
// through the connection it is given. Sections are gathered with a numeric key in one shared list
// while the library starts; InserirDemo later takes a sorted copy, refuses equal keys and runs
// them in ascending order. The keys 10 to 50 put states and municipalities first, then the
// company, then its books, people and IPI. The inserts are plain ones, so a second run on the same
// database would either double rows or fail on a key.
void Estados(TnConexaoSQLite& c) {
    struct Uf {
        const char* sigla;
        const char* nome;
        int codigo;
        int regiao;
    };
    // In each row regiao repeats the first digit of codigo, as in SP with 35 and 3 or DF with 53
    // and 5; keep the two in step when editing.
    static const Uf ufs[] = {
        {"AC", "Acre", 12, 1},          {"AL", "Alagoas", 27, 2},         {"AM", "Amazonas", 13, 1},
        {"AP", "Amapá", 16, 1},         {"BA", "Bahia", 29, 2},           {"CE", "Ceará", 23, 2},
        {"DF", "Distrito Federal", 53, 5}, {"ES", "Espírito Santo", 32, 3}, {"GO", "Goiás", 52, 5},
        {"MA", "Maranhão", 21, 2},      {"MG", "Minas Gerais", 31, 3},    {"MS", "Mato Grosso do Sul", 50, 5},
        {"MT", "Mato Grosso", 51, 5},   {"PA", "Pará", 15, 1},            {"PB", "Paraíba", 25, 2},
        {"PE", "Pernambuco", 26, 2},    {"PI", "Piauí", 22, 2},           {"PR", "Paraná", 41, 4},
        {"RJ", "Rio de Janeiro", 33, 3}, {"RN", "Rio Grande do Norte", 24, 2}, {"RO", "Rondônia", 11, 1},
        {"RR", "Roraima", 14, 1},       {"RS", "Rio Grande do Sul", 43, 4}, {"SC", "Santa Catarina", 42, 4},
        {"SE", "Sergipe", 28, 2},       {"SP", "São Paulo", 35, 3},       {"TO", "Tocantins", 17, 1},
    };
    // The values are bound in the order in which the named parameters first appear in the SQL, so
    // the list must follow the statement and not the struct.
    for (const auto& u : ufs)
        c.Executar("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD, ESTADOBRASIL, REGIAOGEOGR) "
                   "VALUES (:s, :n, :c, '1', :r)",
                   {u.sigla, u.nome, u.codigo, u.regiao});
    // The row for abroad has ESTADOBRASIL '0', where the 27 rows of the loop have '1', so a query
    // can leave it out by that flag.
    c.Executar("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD, ESTADOBRASIL, REGIAOGEOGR) "
               "VALUES ('EX', 'Exterior', 99, '0', 0)",
               {});
    struct Mun {
        const char* uf;
        int codigo;
        const char* nome;
    };
    static const Mun muns[] = {
        {"SP", 3550308, "São Paulo"}, {"SP", 3509502, "Campinas"}, {"RS", 4314902, "Porto Alegre"},
        {"RS", 4305108, "Caxias do Sul"}, {"SC", 4205407, "Florianópolis"}, {"SC", 4209102, "Joinville"},
    };
    // The state's number is looked up in ESTADO, so the states must be in before this loop; a
    // missing one would give a null CODIGOESTAD. The parameter :uf stands twice in the statement
    // but takes a single value.
    for (const auto& m : muns)
        c.Executar("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) "
                   "VALUES (:uf, :c, :n, (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = :uf))",
                   {m.uf, m.codigo, m.nome});
}

// Company 1 and its establishments 1 to 3. Each munic has to be one of the codes that Estados
// inserts for the same uf, such as 4209102 for SC.
void Empresas(TnConexaoSQLite& c) {
    c.Executar("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Comercial Andorinha Ltda')", {});
    struct Estab {
        int codigo;
        const char* nome;
        const char* completo;
        const char* apelido;
        const char* cnpj;
        const char* ie;
        const char* uf;
        int munic;
        const char* endereco;
        const char* numero;
        const char* bairro;
        const char* cep;
        const char* regist;
        const char* dataRegist;
    };
    static const Estab estabs[] = {
        {1, "Comercial Andorinha - Matriz", "Comercial Andorinha Ltda - Matriz São Paulo", "MATRIZ SP",
         "12.345.678/0001-90", "110.042.490.114", "SP", 3550308, "Rua Voluntários da Pátria", "1200", "Santana",
         "02011-000", "35.2.1234567-8", "2015-03-02"},
        {2, "Comercial Andorinha - Filial Porto Alegre", "Comercial Andorinha Ltda - Filial Porto Alegre", "FILIAL RS",
         "12.345.678/0002-70", "096/0123456", "RS", 4314902, "Avenida Ipiranga", "6681", "Partenon", "90619-900",
         "43.2.0098765-1", "2017-08-14"},
        {3, "Comercial Andorinha - Filial Joinville", "Comercial Andorinha Ltda - Filial Joinville", "FILIAL SC",
         "12.345.678/0003-51", "255.123.456", "SC", 4209102, "Rua XV de Novembro", "845", "Centro", "89201-600",
         "42.2.0045678-3", "2019-02-01"},
    };
    // Two columns come from other data than their names suggest: DATAINICIOATIV takes the
    // registration date, which is therefore bound twice, and INSCRMUNIC is 1000 plus the
    // establishment's code, so 1001 for the first.
    for (const auto& e : estabs)
        c.Executar(
            "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
            "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, "
            "NUMENDERESTAB, BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, "
            "NUMEROREGIST, DATAREGIST) "
            "VALUES (1, :cod, :nome, :completo, :apelido, 2, :cnpj, :ie, :im, :uf, :munic, 'R', :end, :num, :bairro, "
            ":cep, '11', '3333-4444', :inicio, NULL, 1, :regist, :dataregist)",
            {e.codigo, e.nome, e.completo, e.apelido, e.cnpj, e.ie, std::to_string(1000 + e.codigo), e.uf, e.munic,
             e.endereco, e.numero, e.bairro, e.cep, e.dataRegist, e.regist, e.dataRegist});
}

// Users, the company's book settings and the books printed so far.
void Livros(TnConexaoSQLite& c) {
    // Users 1 and 2 go in first because the period rows below name them. CONTROLELIVRO gets a row
    // for each book that is set up, but the loop below writes periods for types 1 and 2 alone;
    // types 5, 10 and 23 keep only their setup row.
    c.ExecutarScript(
        "INSERT INTO USUARIO (CODIGOUSUARIO, NOMEUSUARIO) VALUES (1, 'ADMINISTRADOR'), (2, 'Maria Contadora');"
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO, CONTADORRESPCNPJ, SOCIORESPCNPJ) "
        "VALUES (1, 'FOLHAS', '500', 1, 1);"
        "INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, "
        "TIPOIMPNUMERACAO) VALUES (1, 1, 1, 1, 1, NULL, 0, 1), (1, 1, 2, 1, 1, NULL, 0, 1), (1, 1, 5, 1, 1, NULL, 0, 1),"
        " (1, 1, 10, 1, 1, NULL, 0, 1), (1, 2, 1, 1, 1, '1;7', 1, 1), (1, 2, 2, 1, 1, NULL, 0, 1), (1, 1, 23, 1, 1, NULL, 0, 1),"
        " (1, 2, 23, 1, 1, NULL, 0, 1);");
    // Monthly entries and exits books of 2025 for the two first
    // establishments, numbered on from sheet to sheet. The IPI book of SP is
    // set up but not yet printed: the demo prints it from its first sheet.
    struct Livro {
        int estab, tipo, folhasPorMes;
    };
    // Sheets per month stay constant through the year. The thickest book ends at 12 x 12 = 144
    // sheets, below the 500 set in LIMITEFOLHALIVRO, which is why livro can stay at 1 in every
    // row; larger figures would need a change of volume in the loop.
    const Livro livros[] = {{1, 1, 12}, {1, 2, 9}, {2, 1, 7}, {2, 2, 5}};
    for (const auto& l : livros) {
        int livro = 1, folha = 1;
        for (int mes = 1; mes <= 12; ++mes) {
            // Both ends are inclusive, hence the minus one: with 12 sheets a month January takes 1
            // to 12 and February 13 to 24.
            int ini = folha, fim = folha + l.folhasPorMes - 1;
            rtl::TDateTime fimMes = rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1));
            // Printed five days after the month's end, at an hour that varies by month: the
            // remainder by 8 keeps it between 9 and 16. January's book gets 5 February at 10:15,
            // and December's falls in January 2026.
            rtl::TDateTime impresso = rtl::IncDay(fimMes, 5) + rtl::EncodeTime(9 + mes % 8, 15, 0, 0);
            // A period is dated by the last day of its month. ANEXO 0 tells December's row for the
            // SP entries book from the annex row further down, which has the same establishment,
            // type and date but ANEXO 1. User 1 prints in every third month, user 2 in the others.
            c.Executar("INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, ANEXO, "
                       "NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL, DATAHORAIMPRESSAO, CODIGOUSUARIO) "
                       "VALUES (1, :e, :t, :d, 0, :li, :pi, :lf, :pf, :h, :u)",
                       {l.estab, l.tipo, Variant::FromDate(fimMes), livro, ini, livro, fim, Variant::FromDate(impresso),
                        mes % 3 == 0 ? 1 : 2});
            // The next month starts right after this one's last sheet; without this step every
            // month would begin again at sheet 1.
            folha = fim + 1;
        }
    }
    c.ExecutarScript(
        "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
        "(1, 1, 5, '2025-03-31', 1, 'Saldo credor do período anterior transportado conforme pedido de ressarcimento "
        "nº 0012/2025.'),"
        "(1, 1, 1, '2025-06-30', 1, 'Notas fiscais de entrada 1.250 a 1.254 escrituradas com atraso, recebidas em 02/07/2025.'),"
        "(1, 2, 2, '2025-12-31', 1, 'Inventário de encerramento levantado em 31/12/2025.'),"
        "(1, 1, 10, '2025-02-28', 1, 'Notas fiscais de saída 4.301 a 4.305 emitidas em contingência e transmitidas em "
        "03/03/2025.'),"
        "(1, 1, 2, '2025-01-31', 1, 'Saídas conferidas com as notas fiscais eletrônicas autorizadas e com os cupons "
        "fiscais emitidos pelo equipamento emissor da loja no período; a nota fiscal cancelada consta com valores "
        "zerados e o cancelamento foi registrado no prazo.'),"
        "(1, 1, 2, '2025-03-31', 1, 'Exportações do trimestre comprovadas pelos registros de exportação.'),"
        "(1, 1, 23, '2025-02-28', 1, 'Livro escriturado na forma simplificada.');");
    // Observations of the entries books: one a month for SP (the 30th of
    // June has a second), and for RS at the quarters that carry annexes of
    // both kinds.
    static const char* const obsEntradas[] = {
        "Entradas conferidas com os arquivos das notas fiscais eletrônicas recebidas no período.",
        "Mercadorias sujeitas à substituição tributária escrituradas sem crédito do imposto; o ressarcimento das "
        "saídas para outros estados consta nos lançamentos com o código 11404.",
        "Devoluções de vendas escrituradas com crédito do imposto destacado na nota fiscal de origem.",
        "Conforme comunicado da Secretaria da Fazenda, as notas fiscais de entrada do período foram confrontadas com "
        "a escrituração fiscal digital; as divergências de valores de frete foram corrigidas por carta de correção "
        "eletrônica antes do encerramento do mês e não alteram os valores do imposto.",
    };
    for (int mes = 1; mes <= 12; ++mes) {
        const Variant dia = Variant::FromDate(rtl::LastDayOfMonth(rtl::EncodeDate(2025, mes, 1)));
        // The script above has already used SEQ 1 for this book on 30 June, so the June row takes
        // 2. The remainder walks round the four texts: January, May and September share the first,
        // and December gets the last.
        c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) "
                   "VALUES (1, 1, 1, :d, :s, :t)",
                   {dia, mes == 6 ? 2 : 1, obsEntradas[(mes - 1) % std::size(obsEntradas)]});
        // True in March, June, September and December. These rows belong to establishment 2, so
        // SEQ 1 does not meet the rows of establishment 1 on the same dates.
        if (mes % 3 == 0)
            c.Executar("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) "
                       "VALUES (1, 2, 1, :d, 1, :t)",
                       {dia, "Outros créditos e outros débitos do período lançados nos anexos XIV e XV."});
    }
    // The list of issuers, an annex of the entries book of SP.
    c.Executar("INSERT INTO CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, ANEXO, "
               "NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL, DATAHORAIMPRESSAO, CODIGOUSUARIO) "
               "VALUES (1, 1, 1, '2025-12-31', 1, 1, 1, 1, 4, '2026-01-08 10:00:00', 2)",
               {});
}

// The people behind the books: partner, accountant, history of names.
void Pessoas(TnConexaoSQLite& c) {
    // Partner and accountant both have code 1, the number that Livros stored in SOCIORESPCNPJ and
    // CONTADORRESPCNPJ; renumbering them means changing both places. The first history row of each
    // establishment carries its registration date from Empresas, and the latest one repeats the
    // full name held in ESTAB. The first establishment has two rows, so its name depends on the
    // date asked for.
    c.ExecutarScript(
        "INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, DATAINICIOSOCIO) "
        "VALUES (1, 1, 'Helena Andorinha Prado', 'Sócia administradora', 1, '123.456.789-09', '2015-03-02');"
        "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, TITULOPROFIS, TIPOINSCR, INSCRFEDERAL, DDDFONE, NUMEROFONE, "
        "EMAIL, SIGLAESTADO, CODIGOMUNIC) VALUES (1, 'Marcos Tavares Lima', 'CRC 1SP123456/O-0', 'Contador', 1, "
        "'987.654.321-00', '11', '987654321', 'marcos@contabil.example', 'SP', 3550308);"
        "INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB, CONTADORRESPFISCAL) VALUES (1, 1, 1), (1, 2, 1), (1, 3, 1);"
        "INSERT INTO ESTABHISTORICO (CODIGOEMPRESA, CODIGOESTAB, DATAHISTORICO, NOMEESTABCOMPLETO) VALUES "
        "(1, 1, '2015-03-02', 'Andorinha Comércio de Utilidades Ltda - Matriz'),"
        "(1, 1, '2020-01-01', 'Comercial Andorinha Ltda - Matriz São Paulo'),"
        "(1, 2, '2017-08-14', 'Comercial Andorinha Ltda - Filial Porto Alegre'),"
        "(1, 3, '2019-02-01', 'Comercial Andorinha Ltda - Filial Joinville');");
}

// IPI of the SP establishment: its option, the assessed months of 2025 and
// the statement lines the IPI provider gives (their values of 2025 are
// replaced by what the postings assess, DemoIPIRetidos.cpp).
void Ipi(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOAPURACAO) VALUES (1, 1, '2015-03-02', 1, 0);"
        "INSERT INTO OPCAOICMSSP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, DEDUZSTEIPI) VALUES (1, 1, '2015-03-02', 0);");
    // One line of the statement. tipo is 1 on the title and on the lines numbered 1, 2 and 3, and
    // 0 on their sublines. A null seq or a base of 0 is stored as a null, not as an empty text or
    // a zero.
    struct Linha {
        int ordem;
        const char* seq;
        const char* descricao;
        int tipo;
        double base;  // value of January; the months grow from it
    };
    // The January figures agree with each other: 17200.10 + 1250.20 = 18450.30, 8900.00 + 420.75 =
    // 9320.75, and the difference of the two totals is 9129.55. Nothing computes this, so a
    // changed subline needs its total and the balance changed by hand.
    static const Linha linhas[] = {
        {1, nullptr, "DEMONSTRATIVO DE APURAÇÃO DO IPI", 1, 0},
        {2, "1", "Débitos por saídas para o mercado nacional", 1, 18450.30},
        {3, "1.1", "Saídas tributadas", 0, 17200.10},
        {4, "1.2", "Outros débitos", 0, 1250.20},
        {5, "2", "Créditos por entradas do mercado nacional", 1, 9320.75},
        {6, "2.1", "Entradas de matéria-prima e insumos", 0, 8900.00},
        {7, "2.2", "Outros créditos", 0, 420.75},
        {8, "3", "Saldo devedor do período", 1, 9129.55},
    };
    for (const auto& l : linhas) {
        for (int mes = 1; mes <= 12; ++mes) {
            Variant valor = l.base == 0 ? Variant() : Variant(rtl::RoundTo(l.base * (1 + 0.03 * (mes - 1)), 2));
            c.Executar("INSERT INTO DP_FISDPGERARIPI (CODIGOEMPRESA, CODIGOESTAB, ORDEM, SEQ, DESCRICAO, TIPO, DETALHADO, "
                       "COMPETENCIA, VALOR) VALUES (1, 1, :o, :s, :d, :t, 0, :m, :v)",
                       {l.ordem, l.seq ? Variant(l.seq) : Variant(), l.descricao, l.tipo,
                        Variant::FromDate(rtl::EncodeDate(2025, mes, 1)), valor});
        }
    }
    // One assessed period for each month, from its first to its last day, recorded by user 2 three
    // days after the end at 10:00; January's is stamped 3 February.
    for (int mes = 1; mes <= 12; ++mes) {
        rtl::TDateTime ini = rtl::EncodeDate(2025, mes, 1);
        c.Executar("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL, "
                   "CODIGOUSUARIO, DATAHORAUSUARIO, ATUALIZADO) VALUES (1, 1, 10, :i, :f, 2, :h, 1)",
                   {Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)),
                    Variant::FromDate(rtl::IncDay(rtl::LastDayOfMonth(ini), 3) + rtl::EncodeTime(10, 0, 0, 0))});
    }
}

}  // namespace

// The key decides when a section runs, not its place in the file. These five must keep their
// relative order, since Empresas uses municipalities from Estados. The gaps between the keys leave
// room for a section in between.
NRW_SECAO_DEMO(10, Estados)
NRW_SECAO_DEMO(20, Empresas)
NRW_SECAO_DEMO(30, Livros)
NRW_SECAO_DEMO(40, Pessoas)
NRW_SECAO_DEMO(50, Ipi)

namespace Schema {

namespace {
// Filled while the library starts: a function's own static, so that it
// exists before any file's registration runs.
std::vector<TnSecaoDemo>& Registradas() {
    static std::vector<TnSecaoDemo> secoes;
    return secoes;
}
}  // namespace

// Appends without looking for a repeated key; that check waits until the list is sorted. The
// constant true lets the call serve as the initialiser of a variable, which is how code can run
// while the library loads.
bool RegistrarSecaoDemo(int chave, const char* nome, void (*inserir)(TnConexaoSQLite&)) {
    Registradas().push_back({chave, nome, inserir});
    return true;
}

// Works on its own copy and returns it sorted by key, so 330, 10, 20 becomes 10, 20, 330. The
// order in which different source files register is not fixed by the language, so two sections
// with one key would have no dependable order; they are refused instead.
std::vector<TnSecaoDemo> OrdenarSecoesDemo(std::vector<TnSecaoDemo> secoes) {
    std::stable_sort(secoes.begin(), secoes.end(), [](const auto& a, const auto& b) { return a.Chave < b.Chave; });
    // After sorting, equal keys are neighbours, so comparing each entry with the one before finds
    // them all. Starting at 1 lets an empty list or a single section through.
    for (std::size_t i = 1; i < secoes.size(); ++i)
        if (secoes[i].Chave == secoes[i - 1].Chave)
            throw rtl::Exception("As seções " + secoes[i - 1].Nome + " e " + secoes[i].Nome +
                                 " do banco de demonstração têm a mesma chave " + std::to_string(secoes[i].Chave) + ".");
    return secoes;
}

// Hands over a copy of the shared list, so sorting leaves the registered one untouched.
std::vector<TnSecaoDemo> SecoesDemo() { return OrdenarSecoesDemo(Registradas()); }

// A repeated key throws before any section has inserted a row. An exception inside a section ends
// the loop, and the sections after it do not run.
void InserirDemo(TnConexaoSQLite& c) {
    for (const auto& s : SecoesDemo()) s.Inserir(c);
}

// Stores one report line as a row per field, held together by dataset and line number; an empty
// field list writes nothing. The table name is joined into the SQL because a name cannot be bound
// as a parameter, and the table must have the seven columns listed. The company is fixed at 1.
void LinhaBloco(TnConexaoSQLite& c, const std::string& tabela, int estab, const std::string& periodo,
                const std::string& dataset, int linha, TCamposDemo campos) {
    for (const auto& [campo, valor] : campos)
        c.Executar("INSERT INTO " + tabela +
                       " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) VALUES (1, :s, :p, :d, "
                       ":l, :c, :v)",
                   {estab, periodo, dataset, linha, campo, valor});
}

// Totals by CFOP for tax type 1, put into ds as C, B, I, S and O. The text in lancamentos follows
// "from" directly, so it has to be something that can stand there. Both dates are included, and
// entries with a CODIGOOPERACAOFIS are left out. Rounding comes after the sum, so cents are not
// lost entry by entry, and the order is that of the code as text.
void MovimentoPorCfop(TnConexaoSQLite& c, const std::string& lancamentos, int estab, const rtl::Variant& i,
                      const rtl::Variant& f, TnClientDataSet& ds) {
    c.Consultar("select CODIGOCFOP, round(sum(VALORCONTABILIMPOSTO), 2) as C, round(sum(BASECALCULOIMPOSTO), 2) as B, "
                "round(sum(VALORIMPOSTO), 2) as I, round(sum(ISENTASIMPOSTO), 2) as S, round(sum(OUTRASIMPOSTO), 2) "
                "as O from " + lancamentos +
                    " where CODIGOEMPRESA = 1 and CODIGOESTAB = :s and TIPOIMPOSTO = 1 and CODIGOOPERACAOFIS is null "
                    "and DATALCTOFIS between :i and :f group by CODIGOCFOP order by cast(CODIGOCFOP as varchar(10))",
                {estab, i, f}, ds);
}

}  // namespace Schema
