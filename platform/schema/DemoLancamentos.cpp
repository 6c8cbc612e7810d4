// A year of fiscal postings for the demo establishments: the entries and
// exits of 2025 of the SP establishment (which assesses IPI) and of the RS
// one, with the persons, products, CFOPs and operation codes they name.
// Every amount comes from an arithmetic pattern, so each build gives the
// same database.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Several INSERT texts below, such as those of PRODUTO, CFOP and TOTALIPI, write company 1 as a
// literal instead of using this constant. The two have to change together, or the postings and
// their registers end up under different companies.
constexpr int kEmpresa = 1;
// Dia builds every date from this year, but some texts carry it by hand: the "25/" of the import
// declarations, the "25" before the export declaration numbers and the "PA 1234/2025" document.
// Changing the year means changing those too.
constexpr int kAno = 2025;

// A customer or supplier. The state in uf drives the ICMS rate, since Gravar takes it as the
// origin of an entry and the destination of an exit. The value "EX" stands for abroad and is
// tested literally in AliqICMS and Gravar.
struct Pessoa {
    int codigo;
    const char* nome;
    int tipoInscr;  // 1 CPF, 2 CNPJ, 4 abroad
    const char* inscrFederal;
    const char* inscrEstad;
    const char* uf;
    int munic;  // 0: none
    bool produtorRural;
};

// Codes must run from 1 upwards without gaps and in this order, because PessoaDe uses the code as
// a position. Entradas and Saidas also pick persons by code and count on their states, so a
// changed uf changes the rates of the documents.
const Pessoa kPessoas[] = {
    {1, "Metalúrgica Paulista Ltda", 2, "45.987.321/0001-10", "111.222.333.444", "SP", 3550308, false},
    {2, "Distribuidora Campinas Comércio Ltda", 2, "23.456.789/0001-55", "244.555.666.777", "SP", 3509502, false},
    {3, "Indústria Gaúcha de Plásticos S.A.", 2, "87.654.321/0001-09", "096/1234567", "RS", 4314902, false},
    {4, "Comércio Serrano de Ferragens Ltda", 2, "76.543.210/0001-44", "029/7654321", "RS", 4305108, false},
    {5, "Catarinense Embalagens Ltda", 2, "82.111.222/0001-33", "254.333.444", "SC", 4209102, false},
    {6, "Ilha Representações Comerciais Ltda", 2, "83.999.888/0001-77", "255.777.888", "SC", 4205407, false},
    {7, "Mineira Atacadista de Utilidades Ltda", 2, "17.222.333/0001-88", "062.123456.00-12", "MG", 3106200, false},
    {8, "Bahia Suprimentos Industriais Ltda", 2, "13.444.555/0001-66", "12.345.678", "BA", 2927408, false},
    {9, "João Carlos da Silva", 1, "123.456.789-09", "", "SP", 3550308, false},
    {10, "Maria Helena Souza", 1, "987.654.321-00", "", "RS", 4314902, false},
    {11, "Global Trading Corporation", 4, "", "", "EX", 0, false},
    {12, "Consumidor Final", 1, "", "", "SP", 3550308, false},
    {13, "Consumidor Final", 1, "", "", "RS", 4314902, false},
    {14, "José Pereira", 1, "321.654.987-00", "", "RS", 4305108, true},
};

// Does no range check: a code of 0, or one past the last row, reads outside the table.
const Pessoa& PessoaDe(int codigo) { return kPessoas[codigo - 1]; }

struct Produto {
    int codigo;
    const char* descr;
    const char* ncm;
    const char* unidade;
    double preco;    // purchase price; sales add 55 %
    double aliqIPI;  // 0: exempt
};

// Like the persons, products are found by position, code minus 1, so the codes must stay
// consecutive. Products 1 to 5 are the ones the patterns rotate through; 6 (office supplies) and 7
// (the lamp under tax substitution) are chosen by number in the code below.
const Produto kProdutos[] = {
    {1, "Panela de alumínio 24 cm", "7615.10.00", "UN", 89.90, 5},
    {2, "Jogo de talheres inox 24 peças", "8215.20.00", "JG", 149.50, 10},
    {3, "Garrafa térmica 1 litro", "9617.00.10", "UN", 64.75, 10},
    {4, "Tábua de corte de polietileno", "3924.10.00", "UN", 32.40, 15},
    {5, "Filtro de água de barro", "6912.00.00", "UN", 119.00, 0},
    {6, "Material de escritório", "4820.10.00", "CX", 45.30, 10},
    {7, "Lâmpada LED 9W", "8539.52.00", "UN", 18.90, 10},
};

struct Cfop {
    int codigo;
    const char* descr;
    const char* conta;
    bool apuraIPI;  // in the SP establishment's IPI assessment
};

// Each CFOP that Entradas and Saidas use has its row here. A new one has to be added to this table
// as well, or the postings would name a CFOP that Cadastros never registered.
const Cfop kCfops[] = {
    {1102, "Compra para comercialização", "1150", true},
    {1202, "Devolução de venda de mercadoria adquirida ou recebida de terceiros", "3190", true},
    {1403, "Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária",
     "1150", false},
    {1556, "Compra de material para uso ou consumo", "4120", false},
    {2102, "Compra para comercialização", "1150", true},
    {2403, "Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária",
     "1150", false},
    {3102, "Compra para comercialização", "1160", true},
    {5102, "Venda de mercadoria adquirida ou recebida de terceiros", "3110", true},
    {5405, "Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de "
           "substituição tributária, na condição de contribuinte substituído",
     "3110", false},
    {5949, "Outra saída de mercadoria ou prestação de serviço não especificado", "0", false},
    {6102, "Venda de mercadoria adquirida ou recebida de terceiros", "3110", true},
    {6108, "Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte", "3110", true},
    {7101, "Venda de produção do estabelecimento", "3120", true},
    {5102001, "Venda de mercadoria adquirida ou recebida de terceiros - balcão", "3110", true},
};

struct Operacao {
    int codigo;
    const char* descr;
    int grupo;
};

const Operacao kOperacoes[] = {
    {420, "Por saídas para o mercado nacional", 7},
    {421, "Outros débitos", 7},
    {422, "Estorno de créditos", 7},
    {423, "(=) Total dos débitos", 7},
    {424, "Por entradas do mercado nacional", 7},
    {425, "Outros créditos", 7},
    {426, "Estorno de débitos", 7},
    {427, "(=) Total dos créditos", 7},
    {428, "(=) Saldo devedor", 7},
    {429, "(=) Saldo credor a transportar", 7},
    {8202, "(+) Crédito presumido", 7},
    {8302, "(+) Ressarcimento de créditos", 7},
    {11400, "Substituição tributária retida nas saídas", 11},
    {11401, "Substituição tributária retida nas entradas", 11},
    {11402, "Substituição tributária por antecipação", 11},
    {11404, "Ressarcimento de substituição tributária", 11},
    {11413, "Substituição tributária sobre entradas de outra unidade da federação", 11},
    {11414, "Substituição tributária recolhida pelo destinatário", 11},
    {11407, "Diferencial de alíquota da substituição tributária", 11},
    {11499, "Controle interno da substituição tributária", 24},
    {17105, "Complemento de ICMS", 17},
};

// Operation codes of the SP establishment's tax substitution on entries.
const int kOperacoesST[] = {11401, 11402, 11413, 11414, 11404};

bool SulSudeste(const std::string& uf) {
    return uf == "SP" || uf == "RJ" || uf == "MG" || uf == "PR" || uf == "SC" || uf == "RS";
}

// Also serves as the rate for tax substitution, where the state of destination decides. States not
// named here fall to 18.
double AliqInterna(const std::string& uf) {
    if (uf == "RS" || uf == "SC") return 17;
    if (uf == "BA") return 20.5;
    return 18;
}

// ICMS rate of an operation from one state to another.
double AliqICMS(const std::string& origem, const std::string& destino) {
    // The order of the tests matters: abroad is settled before the interstate rule sees "EX". SP
    // to BA gives 7, SP to RS 12, BA to SP 12, RS to RS 17, and an import into SP takes SP's
    // internal 18.
    if (destino == "EX") return 0;
    if (origem == "EX" || origem == destino) return AliqInterna(destino);
    return SulSudeste(origem) && !SulSudeste(destino) ? 7 : 12;
}

double R2(double v) { return rtl::RoundTo(v, 2); }

// The generator's own values as SQL literals (never outside input): the
// demo writes its rows a few hundred at a time, which keeps the build of
// the demo database quick also in the sanitizer builds.
std::string Literal(const Variant& v) {
    switch (v.Type()) {
        case rtl::TVarType::Null: return "NULL";
        case rtl::TVarType::Boolean:
        case rtl::TVarType::Integer: return std::to_string(v.AsInteger());
        case rtl::TVarType::Float:
        case rtl::TVarType::Currency: {
            // std::to_chars writes the shortest text that reads back as the same double and
            // ignores the locale, so the decimal mark is a point under any regional setting. It
            // adds no terminating zero, hence the string built from the two pointers.
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, v.AsFloat());
            return std::string(buf, r.ptr);
        }
        // A date with no time part is written as a plain date, so DATALCTOFIS and the like can be
        // compared as text with the month limits in OutrasOperacoes. With a time appended, a
        // posting on the month's last day would sort after the limit and drop out.
        case rtl::TVarType::Date: {
            double d = v.AsDate();
            return "'" + ((d - std::floor(d)) == 0 ? rtl::DateToISO(d) : rtl::DateTimeToISO(d)) + "'";
        }
        // Quotes inside the text are doubled, as SQL requires; a single one would end the literal
        // early and break the whole batch.
        case rtl::TVarType::String: return "'" + rtl::StringReplace(v.AsString(), "'", "''") + "'";
    }
    return "NULL";
}

// Rows of one table, written together.
class TLote {
public:
    // Keeps the fixed start of the INSERT, so that Gravar only has to add the gathered rows. There
    // is no destructor that writes: rows still held when the object dies are lost, which is why
    // Gerador::Executar calls GravarLotes.
    TLote(TnConexaoSQLite& c, std::string tabela, std::string colunas)
        : FC(c), FInicio("INSERT INTO " + std::move(tabela) + " (" + std::move(colunas) + ") VALUES ") {}
    // Takes the values by position, in the order of the column list given to the constructor, and
    // does not compare the counts. Rows pile up as text and the 250th triggers the write: 600 rows
    // make two automatic statements and leave 100 for the final Gravar.
    void Linha(const rtl::TVariantArray& valores) {
        FTexto += FLinhas ? ",\n(" : "(";
        for (std::size_t i = 0; i < valores.size(); ++i) FTexto += (i ? ", " : "") + Literal(valores[i]);
        FTexto += ")";
        if (++FLinhas == 250) Gravar();
    }
    void Gravar() {
        // With no rows the statement would end after VALUES and be invalid SQL. The test also lets
        // GravarLotes call this on a batch that has just emptied itself.
        if (!FLinhas) return;
        FC.ExecutarScript(FInicio + FTexto + ";");
        FTexto.clear();
        FLinhas = 0;
    }

private:
    // Held by reference, so the connection has to outlive the batch.
    TnConexaoSQLite& FC;
    std::string FInicio, FTexto;
    int FLinhas = 0;
};

// One product line. NovaLinha fills quantity, price and total; ipi, stBase and stValor stay 0
// until Calcular runs inside Gravar, so code that reads them must come after that call.
struct Linha {
    int produto;
    double qtd, unit, total;
    double ipi = 0, stBase = 0, stValor = 0;
};

// How a CFOP's ICMS and IPI are posted.
enum class Icms { Credito, SemCredito, Outras, Isentas };
// Decides the IPI row Gravar writes for SP. Nenhum writes none, and Tributado posts base and tax
// and counts in the assessment. SemCredito still computes the tax but puts the whole value under
// others, while Isento computes none and puts the goods under exempt.
enum class Ipi { Nenhum, Tributado, SemCredito, Isento };

// The lines of a document that share one CFOP, and how they are taxed. Assigning a braced list to
// a Grupo replaces all of it, including operacao and linhas, so those two are set after the
// assignment.
struct Grupo {
    Grupo() = default;
    Grupo(int c, Icms i, Ipi p, bool s = false, std::vector<Linha> l = {})
        : cfop(c), icms(i), ipi(p), st(s), linhas(std::move(l)) {}
    int cfop = 0;
    Icms icms = Icms::Credito;
    Ipi ipi = Ipi::Nenhum;
    bool st = false;
    std::vector<Linha> linhas;
    int operacao = 0;  // of the tax-substitution row; 0: the usual one
};

// A document while it is being built. NovoDoc leaves pessoa and numero unset, and they have no
// default; the caller must give both before Gravar, the number usually through Numerar.
struct Doc {
    bool entrada;
    int estab;
    long long chave;
    int mes;
    int pessoa;
    rtl::TDateTime data, emissao;
    int numero;
    std::string especie, serie, modelo;
    bool cancelada = false;
    int contribuinte = 1;
    std::string emitente;
    std::string hist;
    std::vector<Grupo> grupos;
};

// Totals of the SP establishment's IPI per month, for the assessment lines.
struct TotaisIPI {
    double debitos = 0, creditos = 0, outrosDebitos = 0, outrosCreditos = 0;
};

// Builds the year in memory-light steps: Entradas and Saidas compose each Doc, Gravar works out
// its taxes and hands rows to one TLote per table, and FIPI gathers the IPI of SP on the way. The
// key and number counters live in the object, so one object makes one run.
class Gerador {
public:
    explicit Gerador(TnConexaoSQLite& c) : FC(c) {}

    // The order is binding. GravarLotes must come before OutrasOperacoes, whose INSERT ... SELECT
    // looks for documents in the database and would not find rows still held in memory. TotalIPI
    // comes last because the operations before it still add to FIPI.
    void Executar() {
        Cadastros();
        for (int mes = 1; mes <= 12; ++mes)
            for (int estab : {1, 2}) {
                Entradas(estab, mes);
                Saidas(estab, mes);
            }
        GravarLotes();
        OutrasOperacoes();
        TotalIPI();
    }

private:
    TnConexaoSQLite& FC;
    // Entries and exits count separately, so the same key number can occur on both sides. Within
    // one side the two establishments share the counter, which keeps a key unique across them.
    long long FChaveEnt = 0, FChaveSai = 0;
    // Runs on through the whole year instead of restarting each month, so the substitution codes
    // keep rotating evenly from one month to the next.
    int FSeqST = 0;
    std::map<int, int> FNumeroPessoa;  // entries: each supplier numbers its own documents
    // Invoices and fiscal coupons are numbered apart, each per establishment.
    std::map<int, int> FNumeroNF, FNumeroCupom;
    std::map<int, TotaisIPI> FIPI;  // by month
    // A batch fills and writes by itself, so rows of different tables do not reach the database in
    // document order. The product rows outnumber the documents and can be written before the
    // document rows they belong to.
    std::map<std::string, std::unique_ptr<TLote>> FLotes;

    TLote& Lote(const std::string& tabela, const std::string& colunas) {
        // The first request for a table leaves a null pointer in the map, which the next line
        // fills. The column list counts only then; later lists are ignored, so all callers of one
        // table must pass the same columns in the same order, as the two writers of
        // LCTOFISENTCFOPDET do.
        auto& l = FLotes[tabela];
        if (!l) l = std::make_unique<TLote>(FC, tabela, colunas);
        return *l;
    }
    void GravarLotes() {
        for (auto& [tabela, l] : FLotes) l->Gravar();
    }

    // Establishment 3, in SC, gets its CFOPs in Cadastros but no postings, since Executar runs
    // only over 1 and 2.
    static std::string UfEstab(int estab) { return estab == 1 ? "SP" : estab == 2 ? "RS" : "SC"; }

    void Cadastros() {
        // Addresses, postcodes and phones are computed from the code: person 1 gets Rua 107,
        // number 41, postcode 14321-000. Persons abroad get a fixed postcode and another country
        // code. Without a municipality, or without being a rural producer, the matching column is
        // NULL.
        for (const auto& p : kPessoas)
            FC.Executar(
                "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, INSCRPROD, PRODUTRURAL, "
                "SIGLAESTADO, CODIGOMUNIC, CODIGOPAIS, LOGRADPESSOA, ENDERECOPESSOA, NUMENDERPESSOA, BAIRROENDERPESSOA, "
                "CEPENDERPESSOA, DDDFONE, NUMEROFONE, EMAIL) VALUES (:c, :n, :t, :f, :e, :pr, :r, :uf, :m, :pais, 'R', "
                ":end, :num, 'Centro', :cep, :ddd, :fone, :mail)",
                {p.codigo, p.nome, p.tipoInscr, p.inscrFederal, p.inscrEstad,
                 p.produtorRural ? Variant("0291234567") : Variant(), p.produtorRural ? 1 : 0, p.uf,
                 p.munic ? Variant(p.munic) : Variant(), p.tipoInscr == 4 ? 2496 : 1058,
                 std::string("Rua ") + std::to_string(100 + p.codigo * 7), std::to_string(10 + p.codigo * 31),
                 p.tipoInscr == 4 ? std::string("10001") : std::to_string(10000 + p.codigo * 4321).substr(0, 5) + "-000",
                 p.tipoInscr == 4 ? "1" : p.codigo % 2 ? "11" : "51", std::to_string(30000000 + p.codigo * 1111),
                 p.tipoInscr == 2 ? std::string("fiscal") + std::to_string(p.codigo) + "@cliente.example" : ""});
        for (const auto& p : kProdutos)
            FC.Executar("INSERT INTO PRODUTO (CODIGOEMPRESA, CODIGOPRODUTO, REFERENPRODUTO, DESCRPRODUTO, CODIGONCM, "
                        "UNIDADEMEDIDA, ALIQICMS, DACONTIPORECEITA, DACON) VALUES (1, :c, :r, :d, :n, :u, 18, 1, '1')",
                        {p.codigo, "REF-" + std::to_string(100 + p.codigo), p.descr, p.ncm, p.unidade});
        // CFOPs are registered per establishment, so all three get the full table. The IPI flag is
        // set for SP only, whatever the table says for the others.
        for (int estab : {1, 2, 3})
            for (const auto& f : kCfops)
                FC.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAICMS, "
                            "APURAIPI, FINALIDADE) VALUES (1, :e, :c, :d, :conta, 1, :ipi, :fin)",
                            {estab, f.codigo, f.descr, f.conta, estab == 1 && f.apuraIPI ? 1 : 0,
                             f.codigo == 1556 ? 3 : f.codigo == 5949 ? 4 : 1});
        for (const auto& o : kOperacoes)
            FC.Executar("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
                        "VALUES (:c, :d, :g)",
                        {o.codigo, o.descr, o.grupo});
        FC.ExecutarScript(
            "INSERT INTO IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, DESCRIMPRESSORAFISCAL) "
            "VALUES (1, 1, 1, 'ECF Loja São Paulo'), (1, 2, 1, 'ECF Loja Porto Alegre');");
    }

    // The unit price is rounded before it is multiplied, so that quantity times the printed price
    // gives the printed total. Product 3 sells at 64.75 x 1.55 = 100.3625, kept as 100.36; three
    // of them make 301.08, not the 301.09 of the unrounded price.
    Linha NovaLinha(int produto, int qtd, bool venda) const {
        Linha l;
        l.produto = produto;
        l.qtd = qtd;
        l.unit = venda ? R2(kProdutos[produto - 1].preco * 1.55) : kProdutos[produto - 1].preco;
        l.total = R2(l.qtd * l.unit);
        return l;
    }

    // Cuts the day down to the month's length, so callers may ask for day 31 to get the last day:
    // Dia(2, 31) is 28 February 2025.
    static rtl::TDateTime Dia(int mes, int dia) {
        return rtl::EncodeDate(kAno, mes, std::min(dia, rtl::DaysInMonth(rtl::EncodeDate(kAno, mes, 1))));
    }

    // Composes one month of entries for one establishment. The document's position i and the month
    // settle kind, supplier, products and quantities, so changing one of these formulas shifts
    // later numbers and totals as well.
    void Entradas(int estab, int mes) {
        const std::vector<int> mesmoEstado = estab == 1 ? std::vector<int>{1, 2} : std::vector<int>{3, 4};
        const std::vector<int> outroEstado = estab == 1 ? std::vector<int>{3, 5, 7, 8} : std::vector<int>{1, 2, 5, 6, 7};
        // The SP establishment's register of entries runs to several pages a
        // month, with two kinds more: purchases from other states under tax
        // substitution and returns of sales.
        const int n = estab == 1 ? 40 + (mes * 7) % 19 : 6 + (mes * 5 + estab) % 5;
        // RS has eight entries every month, because mes * 5 adds nothing modulo 5; with its eight
        // kinds, each occurs once a month. SP has between 40 and 58.
        for (int i = 0; i < n; ++i) {
            // Adding the month makes each month start with another kind. Kinds 8 (substitution
            // from other states) and 9 (returns) exist only for SP, since the RS remainder stops
            // at 7.
            const int tipo = (i + mes) % (estab == 1 ? 10 : 8);
            // Stays within 1 to 5, so products 6 and 7 never come in through the rotation.
            const int p = 1 + (i * 3 + mes) % 5;
            // SP buys often and little at a time, so its IPI credits stay
            // below its debits in most months.
            const int qtd = estab == 1 ? 1 + (i * 7 + mes * 3 + p * 5) % 7 : 6 + (i * 7 + mes * 3 + p * 5) % 30;
            // Spreads the documents over days 1 to 28 in ascending order. Because i stays below n,
            // the day never passes 28 and fits February too.
            Doc d = NovoDoc(true, estab, mes, 1 + (i * 28) / n);
            // Issue falls zero to two days before posting and may lie in the previous month:
            // January's second SP entry is posted on the 1st and issued on 31 December 2024.
            d.emissao = rtl::IncDay(d.data, -(i % 3));
            Grupo g;
            if (tipo <= 2 || tipo == 7) {
                d.pessoa = mesmoEstado[(i + mes) % mesmoEstado.size()];
                g = {1102, Icms::Credito, Ipi::Tributado};
            } else if (tipo <= 4) {
                d.pessoa = outroEstado[(i + mes) % outroEstado.size()];
                g = {2102, Icms::Credito, Ipi::Tributado};
            } else if (tipo == 5) {
                d.pessoa = mesmoEstado[0];
                g = {1403, Icms::SemCredito, Ipi::SemCredito, true};
            } else if (tipo == 6) {
                d.pessoa = mesmoEstado[1];
                g = {1556, Icms::SemCredito, Ipi::SemCredito};
            } else if (tipo == 8) {
                // Kind 8 returns only every tenth i, so i / 10 moves on one supplier at a time and
                // reaches all four. With plain i + mes the steps of ten would alternate between
                // just two of them.
                d.pessoa = outroEstado[(i / 10 + mes) % outroEstado.size()];
                g = {2403, Icms::SemCredito, Ipi::SemCredito, true};
            } else {
                // Again i / 10, for the same reason: steps of ten over two customers would stay
                // with the same one all month.
                d.pessoa = mesmoEstado[(i / 10) % mesmoEstado.size()];
                g = {1202, Icms::Credito, Ipi::Tributado};
                d.hist = "Devolução de mercadoria vendida";
            }
            // The SP establishment's tax substitution comes under several
            // operation codes, in turn.
            if (g.st && estab == 1) g.operacao = kOperacoesST[FSeqST++ % std::size(kOperacoesST)];
            // The substitution kinds must carry product 7, the only one for which Calcular works
            // out tax substitution. Every second document of kind 8 adds product 4, whose IPI rate
            // is 15 instead of 10, so its CFOP gets two IPI rows.
            if (tipo == 5 || tipo == 8) {
                g.linhas.push_back(NovaLinha(7, qtd * 4, false));
                if (tipo == 8 && i % 20 < 10) g.linhas.push_back(NovaLinha(4, 2 + qtd % 6, false));
            } else if (tipo == 9) {
                // Returned goods come back at the sale price, unlike the purchases around them.
                g.linhas.push_back(NovaLinha(p, 1 + qtd % 4, true));
            } else if (tipo == 6) {
                g.linhas.push_back(NovaLinha(6, 2 + qtd % 5, false));
            } else {
                g.linhas.push_back(NovaLinha(p, qtd, false));
                // The second product is the next one in the cycle, after 5 comes 1, so it never
                // repeats the first.
                if (i % 3 == 0) g.linhas.push_back(NovaLinha(1 + p % 5, estab == 1 ? 1 + qtd % 3 : 4 + qtd % 9, false));
            }
            // The group is copied into the document, so its lines must be complete by now; later
            // changes to g would not arrive.
            d.grupos.push_back(g);
            // A purchase that also brings office supplies: a second CFOP.
            if (tipo == 7) d.grupos.push_back({1556, Icms::SemCredito, Ipi::SemCredito, false, {NovaLinha(6, 3, false)}});
            if (i % 4 == 1 && tipo != 9) d.hist = "Pedido de compra nº " + std::to_string(40000 + mes * 100 + i);
            // The first document of the month takes this text over whatever the branches above
            // have set. Its CR and LF make it a history of two lines.
            if (i == 0) d.hist = "Mercadoria recebida conforme pedido " + std::to_string(3000 + mes) +
                                 "\r\nTransportadora: Rápido Sul Transportes Ltda";
            Numerar(d);
            // Gravar changes d as well as writing it: it fills in the IPI and substitution
            // amounts. RessarcimentoST reads those, and AnexosRS takes the returned value, so both
            // have to follow this call.
            const double valor = Gravar(d);
            if (estab == 1 && tipo == 5 && i > 0 && (i / 10) % 2 == 0) RessarcimentoST(d);
            if (estab == 2) AnexosRS(d, i, valor);
            if (estab == 2 && tipo == 6 && mes % 2 == 1) OutrasPorConta(d);
        }
        // Imports of the SP establishment, one a quarter.
        if (estab == 1 && mes % 3 == 0) {
            // Being from "EX", the supplier brings SP's internal ICMS rate of 18. The import is
            // created after the ordinary entries, so its key is higher than theirs although its
            // date, the 20th, lies among them.
            Doc d = NovoDoc(true, estab, mes, 20);
            d.pessoa = 11;
            d.emitente = "P";  // the importer issues the entry document
            d.hist = "Declaração de importação 25/" + std::to_string(1234560 + mes);
            d.grupos.push_back({3102, Icms::Credito, Ipi::Tributado, false, {NovaLinha(2, 40 + mes, false)}});
            Numerar(d);
            Gravar(d);
        }
        // A rural producer sells to the RS establishment every other month.
        if (estab == 2 && mes % 2 == 0) {
            // The IPI kind is Nenhum and the buyer's ICMS credit is at the internal RS rate, as
            // the producer is in the same state.
            Doc d = NovoDoc(true, estab, mes, 12);
            d.pessoa = 14;
            d.contribuinte = 0;
            d.especie = "NFP";
            d.modelo = "04";
            d.grupos.push_back({1102, Icms::Credito, Ipi::Nenhum, false, {NovaLinha(5, 10 + mes, false)}});
            Numerar(d);
            Gravar(d);
        }
    }

    // Composes one month of exits in the same way as Entradas, then the fiscal coupons. Ten kinds
    // take turns by position and month, and here the lines are priced for sale.
    void Saidas(int estab, int mes) {
        const std::vector<int> mesmoEstado = estab == 1 ? std::vector<int>{1, 2} : std::vector<int>{3, 4};
        const std::vector<int> outroEstado = estab == 1 ? std::vector<int>{3, 5, 7, 8} : std::vector<int>{1, 5, 6, 7};
        // The SP establishment's register of exits runs to several pages a month.
        const int n = estab == 1 ? 48 + (mes * 5) % 13 : 8 + (mes * 3 + estab * 2) % 6;
        // SP has 48 to 60 invoices a month. RS has 9 in odd months and 12 in even ones, so in odd
        // months one of the ten kinds does not occur there.
        for (int i = 0; i < n; ++i) {
            const int tipo = (i + 2 * mes) % 10;
            const int p = 1 + (i * 2 + mes) % 5;
            const int qtd = 3 + (i * 5 + mes * 7 + p) % 24;
            Doc d = NovoDoc(false, estab, mes, 1 + (i * 28) / n);
            Grupo g;
            switch (tipo) {
                case 0:
                case 1:
                case 2:
                    d.pessoa = mesmoEstado[(i + mes) % mesmoEstado.size()];
                    // The counter sale has a seven-digit code of its own and is taxed just like
                    // 5102. Code that expects four digits in a CFOP meets the exception here.
                    g = {tipo == 2 ? 5102001 : 5102, Icms::Credito, Ipi::Tributado};
                    break;
                case 3:
                    d.pessoa = outroEstado[(i + mes) % outroEstado.size()];
                    g = {6102, Icms::Credito, Ipi::Tributado};
                    break;
                case 4:
                    // A private customer in the other establishment's state, RS for SP and SP for
                    // RS, so the sale is interstate at 12 %. For 6108 Gravar also includes the IPI
                    // in the ICMS base.
                    d.pessoa = estab == 1 ? 10 : 9;
                    d.contribuinte = 0;
                    g = {6108, Icms::Credito, Ipi::Tributado};
                    break;
                case 5:
                    d.pessoa = mesmoEstado[0];
                    g = {5405, Icms::Outras, Ipi::Nenhum};
                    break;
                case 6:
                    // Always a customer in another state, changing with the month's parity. The
                    // destination sets the internal rate for the substitution: RS selling to SP in
                    // even months uses 18, to SC in odd months 17.
                    d.pessoa = estab == 1 ? (mes % 2 ? 3 : 5) : (mes % 2 ? 5 : 1);
                    g = {6102, Icms::Credito, Ipi::Tributado, true};
                    break;
                case 7:
                    d.pessoa = mesmoEstado[1];
                    g = {5949, Icms::Outras, Ipi::Nenhum};
                    d.hist = "Remessa para conserto";
                    break;
                case 8:
                    d.pessoa = estab == 1 ? 9 : 10;
                    d.contribuinte = 0;
                    g = {5102, Icms::Credito, Ipi::Tributado};
                    break;
                default:
                    d.pessoa = 11;
                    d.contribuinte = 0;
                    g = {7101, Icms::Isentas, Ipi::Isento};
                    d.hist = "Exportação - Registro de exportação " + std::to_string(250000 + mes * 100 + i);
                    break;
            }
            if (tipo == 5 || tipo == 6) g.linhas.push_back(NovaLinha(7, qtd * 5, true));
            // Kind 6 therefore has two lines, product 7 with substitution and a second one
            // without, while kind 5 sells product 7 alone. The repair shipment of kind 7 takes one
            // to three units of product 5.
            if (tipo != 5) g.linhas.push_back(NovaLinha(tipo == 7 ? 5 : p, tipo == 7 ? 1 + qtd % 3 : qtd, true));
            // Moves two places on in the cycle of five, so the extra product always differs from
            // p: 1 leads to 3, and 4 leads to 1.
            if (tipo == 0 && i % 2 == 0) g.linhas.push_back(NovaLinha(1 + (p + 1) % 5, 2 + qtd % 7, true));
            d.grupos.push_back(g);
            // One exit is cancelled in the months of each quarter's middle.
            if (mes % 3 == 2 && i == n - 2) {
                // Set before Numerar and Gravar, so the cancelled invoice still uses up a number
                // and gets its rows, but with tax and accounting values of zero. The export row
                // below is skipped for it.
                d.cancelada = true;
                d.hist = "Nota fiscal cancelada";
            }
            Numerar(d);
            Gravar(d);
            if (tipo == 9 && !d.cancelada)
                Lote("LCTOFISSAIEXPORT", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQEXPORT, NATUREZAEXPORT, "
                                         "NUMERODECLAEXPORT, DATADECLAEXPORT, DATAREGEXPORT, NUMEROCONHECEMBARQUE, "
                                         "DATACONHECEMBARQUE, DATAAVERBACAOEXPORT, TIPOCONHECEMBARQUE")
                    .Linha({kEmpresa, estab, d.chave, 1, 1, "25" + std::to_string(1000000 + d.chave),
                            Variant::FromDate(d.data), Variant::FromDate(d.data), "BL" + std::to_string(77000 + d.chave),
                            Variant::FromDate(rtl::IncDay(d.data, 2)), Variant::FromDate(rtl::IncDay(d.data, 9)), 1});
        }
        // Fiscal coupons: three on the 15th and three on the month's last day.
        for (int dia : {15, 31})
            for (int k = 0; k < 3; ++k) {
                Doc d = NovoDoc(false, estab, mes, dia);
                d.pessoa = estab == 1 ? 12 : 13;
                d.contribuinte = 0;
                d.especie = "CF";
                d.serie = "ECF";
                d.modelo = "2D";
                // Coupons do not go through Numerar, which would take a number from the invoice
                // sequence and leave a gap there.
                d.numero = ++FNumeroCupom[estab];
                // Two coupons of each date are ordinary sales and the third sells product 7 under
                // 5405. With Ipi::Nenhum they stay out of SP's IPI assessment.
                Grupo g = k < 2 ? Grupo{5102, Icms::Credito, Ipi::Nenhum} : Grupo{5405, Icms::Outras, Ipi::Nenhum};
                g.linhas.push_back(k < 2 ? NovaLinha(1 + (k + mes + dia) % 5, 1 + (mes + k) % 3, true)
                                         : NovaLinha(7, 2 + mes % 4, true));
                d.grupos.push_back(g);
                Gravar(d);
            }
    }

    // A reimbursement of tax substitution claimed on a purchase (a complement
    // under 11404): the share of the goods sent on to other states. The
    // first document of a month is left to the IPI complements.
    void RessarcimentoST(const Doc& d) {
        // Relies on Gravar having filled stBase; called earlier, it would claim zero.
        const Grupo& g = d.grupos.front();
        double stBase = 0;
        for (const auto& l : g.linhas) stBase += l.stBase;
        // Claims a fifth of the substitution base at the establishment's internal rate. Four lamps
        // in SP have a base of 124.74, so 24.95 is claimed, which at 18 % gives 4.49.
        const double base = R2(stBase * 0.2), aliq = AliqInterna(UfEstab(d.estab));
        Lote("LCTOFISENTCOMPL", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
                                "CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL")
            .Linha({kEmpresa, d.estab, d.chave, 1, Variant::FromDate(d.data), 11404, g.cfop, aliq, base, aliq,
                    R2(base * aliq / 100)});
    }

    // Other credits (annex XIV) and other debits (annex XV) of the RS
    // establishment's entries, taken a few days after the posting.
    void AnexosRS(const Doc& d, int i, double valor) {
        // Position 1 gives annex XIV every month and position 4 in even months; position 2 gives
        // annex XV in every third month. June thus has two credits and one debit, and other
        // documents have no annex row.
        const int anexo = i == 1 || (i == 4 && d.mes % 2 == 0) ? 14 : i == 2 && d.mes % 3 == 0 ? 15 : 0;
        if (!anexo) return;
        // The later date is held at the month's end, so the credit or debit stays in the month of
        // the posting.
        const rtl::TDateTime data = std::min(rtl::IncDay(d.data, 4), rtl::LastDayOfMonth(d.data));
        Lote("LCTOFISENTANEXORS", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, TIPOANEXO, DATALCTOCREDDEB, "
                                  "DATALCTOFIS, VALORDEBITOCREDITO")
            .Linha({kEmpresa, d.estab, d.chave, 1, anexo, Variant::FromDate(data), Variant::FromDate(d.data),
                    R2(valor * (anexo == 14 ? 0.03 : 0.02))});
    }

    // The other values of an RS purchase for use or consumption, detailed in
    // two parts.
    void OutrasPorConta(const Doc& d) {
        const Grupo& g = d.grupos.front();
        double total = 0;
        for (const auto& l : g.linhas) total += l.total;
        // The second part is the remainder, not 40 % rounded by itself, so the two always add up
        // to the total: 135.90 splits into 81.54 and 54.36.
        const double parte = R2(total * 0.6);
        // Must give the same rate as Gravar does for this document, because the rate is among the
        // columns that tie these details to the ICMS row of the CFOP.
        const double aliq = AliqICMS(PessoaDe(d.pessoa).uf, UfEstab(d.estab));
        int seq = 0;
        for (double outras : {parte, R2(R2(total) - parte)})
            Lote("LCTOFISENTCFOPDET", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
                                      "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS")
                .Linha({kEmpresa, d.estab, d.chave, 1, g.cfop, aliq, ++seq, Variant::FromDate(d.data), outras});
    }

    // Starts a document with the values of an ordinary electronic invoice, which callers override
    // for coupons and rural notes. It takes the next key at once, so a document created but never
    // written would leave a gap.
    Doc NovoDoc(bool entrada, int estab, int mes, int dia) {
        Doc d;
        d.entrada = entrada;
        d.estab = estab;
        d.chave = entrada ? ++FChaveEnt : ++FChaveSai;
        d.mes = mes;
        d.data = Dia(mes, dia);
        d.emissao = d.data;
        d.especie = "NFE";
        d.serie = "1";
        d.modelo = "55";
        d.emitente = entrada ? "T" : "P";
        return d;
    }

    void Numerar(Doc& d) {
        // Needs pessoa to be set. Supplier 3's first document is 3001, its next 3002, whichever
        // establishment buys; the count per supplier must stay under 1000 so as not to enter the
        // next one's range. Exits follow one sequence per establishment.
        d.numero = d.entrada ? d.pessoa * 1000 + ++FNumeroPessoa[d.pessoa] : ++FNumeroNF[d.estab];
    }

    // The amounts of the document's lines: IPI (SP only) and tax substitution.
    void Calcular(Doc& d, double aliq, double aliqDestino) {
        // Works on the document itself, so the amounts remain in its lines for whoever reads them
        // afterwards. The aliq parameter is the document's own ICMS rate and aliqDestino the
        // internal rate of the destination.
        for (auto& g : d.grupos)
            for (auto& l : g.linhas) {
                const double aliqIPI = kProdutos[l.produto - 1].aliqIPI;
                // SemCredito is included because the buyer pays the IPI and it belongs to the
                // document's value, even though no credit follows.
                if (d.estab == 1 && (g.ipi == Ipi::Tributado || g.ipi == Ipi::SemCredito)) l.ipi = R2(l.total * aliqIPI / 100);
                if (g.st && l.produto == 7) {
                    // The base is goods plus IPI with a margin of 50 %. Four lamps at 18.90 make
                    // 75.60, plus 7.56 of IPI; 83.16 x 1.5 gives 124.74.
                    l.stBase = R2((l.total + l.ipi) * 1.5);
                    // The tax is the internal rate on that base less the ICMS of the operation
                    // itself. In the same example within SP, 22.45 less 13.61 gives 8.84. Should
                    // the own ICMS be higher, the value is held at zero.
                    l.stValor = std::max(0.0, R2(l.stBase * aliqDestino / 100 - R2(l.total * aliq / 100)));
                }
                // Clears only the computed taxes; l.total keeps its amount, so Gravar and Produto
                // test cancelada again wherever they use it.
                if (d.cancelada) l.ipi = l.stBase = l.stValor = 0;
            }
    }

    // Writes the document; gives its accounting value.
    double Gravar(Doc& d) {
        // Runs in a fixed order: rates, then Calcular, then for each CFOP the tax rows and product
        // rows, and at the end the document row, which needs the sum over all CFOPs. The return
        // value is that sum, zero for a cancelled document.
        const Pessoa& pes = PessoaDe(d.pessoa);
        const std::string ufEstab = UfEstab(d.estab);
        const std::string origem = d.entrada ? pes.uf : ufEstab, destino = d.entrada ? ufEstab : pes.uf;
        const double aliq = d.cancelada ? 0 : AliqICMS(origem, destino);
        Calcular(d, aliq, AliqInterna(destino == "EX" ? ufEstab : destino));
        // Becomes part of table and column names, such as LCTOFISENTCFOP and CHAVELCTOFISENT, so
        // the entry and exit tables must keep parallel names.
        const std::string es = d.entrada ? "ENT" : "SAI";

        double valorDoc = 0;
        // Counts product lines across all groups, so the lines of a second CFOP continue the
        // numbering and do not start again at 1.
        int seq = 0;
        for (const auto& g : d.grupos) {
            double total = 0, ipi = 0, st = 0, stBase = 0;
            for (const auto& l : g.linhas) {
                total += l.total;
                ipi += l.ipi;
                st += l.stValor;
                stBase += l.stBase;
            }
            const double contabil = d.cancelada ? 0 : R2(total + ipi + st);
            valorDoc += contabil;
            // ICMS: the whole CFOP at the document's rate.
            double base = 0, isentas = 0, outras = 0;
            if (!d.cancelada) {
                // Base, exempt and others always add up to the accounting value. For a taxed sale
                // of 100.36 with 10.04 of IPI the base is 100.36 and the IPI falls under others;
                // under 6108 it joins the base and others is zero. SemCredito and Outras set
                // neither base nor exempt, so all of their value goes to others.
                if (g.icms == Icms::Credito) base = R2(g.cfop == 6108 ? total + ipi : total);
                if (g.icms == Icms::Isentas) isentas = contabil;
                outras = R2(contabil - base - isentas);
            }
            const double icms = R2(base * aliq / 100);
            // Written for a cancelled document too, with rate and amounts at zero, so that every
            // CFOP of a document has its ICMS row.
            LinhaImposto(d, es, g.cfop, 1, aliq, contabil, base, icms, isentas, outras, Variant());
            // IPI of the SP establishment: one row per IPI rate of the CFOP.
            if (d.estab == 1 && g.ipi != Ipi::Nenhum && !d.cancelada) {
                // Using a double as key works because the rates come straight from the product
                // table or are 0; no arithmetic can make two equal rates differ. The pointers
                // refer to lines of g, which does not change while they are in use.
                std::map<double, std::vector<const Linha*>> porAliq;
                // Exempt exports all go under rate 0, which gives them a single row whatever their
                // products' rates.
                for (const auto& l : g.linhas) porAliq[g.ipi == Ipi::Isento ? 0 : kProdutos[l.produto - 1].aliqIPI].push_back(&l);
                for (const auto& [aliqIPI, linhas] : porAliq) {
                    double t = 0, v = 0, s = 0;
                    for (const Linha* l : linhas) {
                        t += l->total;
                        v += l->ipi;
                        s += l->stValor;
                    }
                    const double c = R2(t + v + s);
                    double b = 0, vi = 0, ise = 0;
                    if (g.ipi == Ipi::Tributado && aliqIPI > 0) b = R2(t), vi = R2(v);
                    // Product 5 has no IPI, so under a taxed CFOP it gets a row of its own with
                    // the goods as exempt.
                    if (g.ipi == Ipi::Isento || (g.ipi == Ipi::Tributado && aliqIPI == 0)) ise = R2(t);
                    // Others takes what is left: the substitution tax of a taxed CFOP, or the
                    // whole value, IPI included, of one without credit.
                    LinhaImposto(d, es, g.cfop, 10, aliqIPI, c, b, vi, ise, R2(c - b - vi - ise), Variant());
                    // Only entries detail the IPI that was paid but not credited, one row per rate
                    // of the CFOP.
                    if (g.ipi == Ipi::SemCredito && v > 0 && d.entrada)
                        Lote("LCTOFISENTCFOPDET", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, TIPOIMPOSTO, CODIGOCFOP, "
                                                  "ALIQIMPOSTO, SEQ, DATALCTOFIS, OUTRAS")
                            .Linha({kEmpresa, d.estab, d.chave, 10, g.cfop, aliqIPI, 1, Variant::FromDate(d.data), R2(v)});
                    auto& tot = FIPI[d.mes];
                    // The same rounded amount as in the IPI row, so the monthly assessment agrees
                    // with the sum of the rows. Cancelled documents and RS never get this far.
                    if (g.ipi == Ipi::Tributado) (d.entrada ? tot.creditos : tot.debitos) += R2(v);
                }
            }
            // Tax substitution: retained by the establishment on exits, by the
            // supplier on entries.
            if (g.st && !d.cancelada && st > 0)
                LinhaImposto(d, es, g.cfop, 13, AliqInterna(destino), contabil, R2(stBase), R2(st), 0, 0,
                             g.operacao ? g.operacao : d.entrada ? 11401 : 11400);
            for (const auto& l : g.linhas) Produto(d, es, ++seq, g, l, aliq);
        }

        // The time of day comes from the key, from 9 to 16 hours: key 100 gives 13:40. The state
        // and municipality are the other party's on exits as well as entries, in spite of the
        // column names.
        Lote("LCTOFIS" + es, "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                                 ", CODIGOPESSOA, DATALCTOFIS, DATAHORALCTOFIS, DATAEMISSAO, NUMERONF, NUMERONFFINAL, "
                                 "ESPECIENF, SERIENF, SUBSERIENF, CDMODELO, CDSITUACAO, CANCELADA, EMITENTENF, CONTRIBUINTE, "
                                 "SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, VALORCONTABIL, COMPLHIST")
            .Linha({kEmpresa, d.estab, d.chave, d.pessoa, Variant::FromDate(d.data),
                    Variant::FromDate(d.data + rtl::EncodeTime(9 + static_cast<int>(d.chave % 8),
                                                               static_cast<int>(d.chave % 60), 0, 0)),
                    Variant::FromDate(d.emissao), d.numero, d.numero, d.especie, d.serie, "", d.modelo,
                    d.cancelada ? 2 : 0, d.cancelada ? 1 : 0, d.emitente, d.contribuinte, pes.uf,
                    pes.munic ? Variant(pes.munic) : Variant(), R2(valorDoc), d.hist.empty() ? Variant() : Variant(d.hist)});
        return R2(valorDoc);
    }

    // Writes one tax of one CFOP at one rate. The callers pass tipo 1 for ICMS, 10 for IPI and 13
    // for tax substitution; only the last carries an operation code, the others pass NULL.
    void LinhaImposto(const Doc& d, const std::string& es, int cfop, int tipo, double aliq, double contabil, double base,
                      double valor, double isentas, double outras, const Variant& operacao) {
        Lote("LCTOFIS" + es + "CFOP", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                                          ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, "
                                          "BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, "
                                          "VALOREXVALORADICIONAL, CODIGOOPERACAOFIS")
            .Linha({kEmpresa, d.estab, d.chave, cfop, tipo, aliq, Variant::FromDate(d.data), contabil, base, valor, isentas,
                    outras, 0.0, operacao});
    }

    // Writes one product line and its PIS and COFINS. Calcular must have run, since the IPI and
    // substitution amounts are read from the line. Within this class the name hides the struct
    // Produto.
    void Produto(const Doc& d, const std::string& es, int seq, const Grupo& g, const Linha& l, double aliq) {
        const double aliqIPI = kProdutos[l.produto - 1].aliqIPI;
        // Also chooses the IPI situation code: entries get 0 when this holds and 49 otherwise,
        // exits 50 or 53. RS never meets the condition, so its lines carry 49 or 53.
        const bool credita = g.ipi == Ipi::Tributado && aliqIPI > 0 && d.estab == 1;
        const double baseICMS = g.icms == Icms::Credito && !d.cancelada ? l.total : 0;
        // A cancelled line keeps its quantity and unit price and shows zero only in the total and
        // the taxes.
        const double total = d.cancelada ? 0 : l.total;
        Lote("LCTOFIS" + es + "PRODUTO",
             "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                 ", SEQ, DATALCTOFIS, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, VALORUNITARIO, VALORTOTAL, ALIQICMS, "
                 "BASECALCULOICMS, VALORICMS, CSTIPI, BASECALCULOIPI, ALIQIPI, VALORIPI, ISENTASIPI, OUTRASIPI, CSTSTICMS, "
                 "BASECALCULOSUBTRIBUT, VALORSUBTRIBUT")
            .Linha({kEmpresa, d.estab, d.chave, seq, Variant::FromDate(d.data), l.produto, g.cfop, l.qtd, l.unit, total, aliq, baseICMS,
             R2(baseICMS * aliq / 100), d.entrada ? (credita ? 0 : 49) : (credita ? 50 : 53), credita ? total : 0.0,
             d.estab == 1 && g.ipi != Ipi::Nenhum ? aliqIPI : 0.0, l.ipi,
             d.estab == 1 && (g.ipi == Ipi::Isento || (g.ipi == Ipi::Tributado && aliqIPI == 0)) ? total : 0.0,
             d.estab == 1 && g.ipi == Ipi::SemCredito ? total : 0.0, l.stValor > 0 ? 10 : 0, l.stBase, l.stValor});
        if (d.cancelada) return;
        // PIS and COFINS of the line: taxed purchases and sales; exports and
        // other exits without incidence.
        const bool tributa = g.cfop != 7101 && g.cfop != 5949 && g.cfop != 1556;
        // For lines without incidence, exports take 8, other entries 98 and other exits 49; taxed
        // lines take 50 on entries and 1 on exits.
        const int cst = !tributa ? (g.cfop == 7101 ? 8 : d.entrada ? 98 : 49) : d.entrada ? 50 : 1;
        // The base is the goods value alone, without IPI or substitution: 100.36 gives 1.66 of PIS
        // and 7.63 of COFINS.
        const double base = tributa ? l.total : 0;
        const Variant tipoCredito = tributa ? Variant("101") : Variant();
        // The last two column names depend on the direction, while the values are the same for
        // both. Entries report no revenue, only the base.
        Lote("LCTOFIS" + es + "PISCOFINS", "CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                                               ", SEQ, CODIGOPRODUTO, CODIGOCFOP, QUANTIDADE, CDSITUATRIBUTPIS, "
                                               "CDSITUATRIBUTCOFINS, RECEITAPISCOFINS, BASECALCULOPISCOFINS, ALIQPIS, "
                                               "ALIQCOFINS, VALORPIS, VALORCOFINS, " +
                                               (d.entrada ? "TIPOCREDITO, TIPOCREDITOPIS" : "TIPODEBITO, TIPODEBITOPIS"))
            .Linha({kEmpresa, d.estab, d.chave, seq, l.produto, g.cfop, l.qtd, cst, cst, d.entrada ? 0.0 : l.total, base,
                    tributa ? 1.65 : 0.0, tributa ? 7.6 : 0.0, R2(base * 0.0165), R2(base * 0.076), tipoCredito,
                    tipoCredito});
    }

    // Complements and other operations: IPI debits and credits of the SP
    // establishment, an ICMS complement of the RS one.
    void OutrasOperacoes() {
        struct Compl {
            const char* es;
            int estab, mes, operacao;
            double base, aliq;
        };
        // Each row becomes a complement of base times rate, so 1000 at 10 % posts 100.00.
        const Compl compls[] = {
            {"SAI", 1, 3, 421, 1000, 10}, {"SAI", 1, 6, 421, 2000, 10}, {"SAI", 1, 9, 421, 3000, 10},
            {"SAI", 1, 12, 421, 4000, 10}, {"ENT", 1, 2, 425, 500, 10},  {"ENT", 1, 8, 425, 500, 10},
            {"SAI", 2, 4, 17105, 800, 17}, {"SAI", 2, 10, 17105, 800, 17},
        };
        for (const auto& k : compls) {
            const std::string es = k.es;
            // Inclusive limits, compared as ISO text with the stored posting dates. The values
            // bound to the query below follow the first appearance of each parameter name, so :a,
            // which occurs twice, is given once. SEQ is always 1, which is why RessarcimentoST
            // keeps away from the month's first entry.
            const std::string ini = rtl::DateToISO(Dia(k.mes, 1)), fim = rtl::DateToISO(Dia(k.mes, 31));
            // The first document of the month takes the complement.
            int n = FC.Executar(
                "INSERT INTO LCTOFIS" + es + "COMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                    ", SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL) "
                    "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFIS" + es + ", 1, L.DATALCTOFIS, :op, "
                    "(SELECT MIN(C.CODIGOCFOP) FROM LCTOFIS" + es + "CFOP C WHERE C.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
                    "C.CHAVELCTOFIS" + es + " = L.CHAVELCTOFIS" + es + "), :a, :b, :a, :v FROM LCTOFIS" + es + " L "
                    "WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOESTAB = :e AND L.CANCELADA = 0 AND L.CDMODELO <> '2D' "
                    "AND L.DATALCTOFIS BETWEEN :i AND :f ORDER BY L.DATALCTOFIS, L.CHAVELCTOFIS" + es + " LIMIT 1",
                {k.operacao, k.aliq, k.base, R2(k.base * k.aliq / 100), k.estab, ini, fim});
            // When the month has no document to take the complement, nothing is inserted and the
            // assessment must not count it either. RS complements concern ICMS and stay out of the
            // IPI totals.
            if (n && k.estab == 1) {
                auto& tot = FIPI[k.mes];
                (k.operacao == 421 ? tot.outrosDebitos : tot.outrosCreditos) += R2(k.base * k.aliq / 100);
            }
        }
        struct Outra {
            int mes, operacao;
            double valor;
            const char* obs;
            Variant tipoDoc, numeroDoc;
        };
        // Operations with no document behind them, so they go to a table of their own. The amount
        // is added to FIPI directly: April gains 410.00 of credits and May 235.40 of debits.
        const Outra outras[] = {
            {5, 421, 235.40, "Estorno de crédito de IPI - devolução de insumos", Variant(), Variant()},
            {4, 425, 410.00, "Crédito de IPI extemporâneo", Variant(1), Variant("PA 1234/2025")},
            {10, 425, 188.15, "Crédito de IPI sobre devolução de vendas", Variant(), Variant()},
        };
        for (const auto& o : outras) {
            FC.Executar("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                        "VALOROUTRAOPERACAOFIS, TIPODOCUMENTO, NUMERODOCUMENTO, OBSERVOUTRAOPERACAOFIS) "
                        "VALUES (1, 1, :op, :d, 1, :v, :t, :n, :obs)",
                        {o.operacao, Variant::FromDate(Dia(o.mes, 25)), o.valor, o.tipoDoc, o.numeroDoc, o.obs});
            auto& tot = FIPI[o.mes];
            (o.operacao == 421 ? tot.outrosDebitos : tot.outrosCreditos) += o.valor;
        }
    }

    // The IPI assessment lines of each month of the SP establishment, from
    // what was posted.
    void TotalIPI() {
        for (int mes = 1; mes <= 12; ++mes) {
            // A month without postings yields a fresh entry of zeros, so its lines are still
            // written.
            const TotaisIPI& t = FIPI[mes];
            // The sums were built up by adding doubles, so they are rounded here, before the
            // comparison, to keep a tiny residue from passing for a balance.
            const double debitos = R2(t.debitos + t.outrosDebitos), creditos = R2(t.creditos + t.outrosCreditos);
            // At most one of the two balances is above zero: debits of 500 against credits of 620
            // give 0 under 428 and 120 under 429. All six lines are written even when zero, and
            // each month is worked out by itself.
            const std::pair<int, double> linhas[] = {
                {420, R2(t.debitos)},        {421, R2(t.outrosDebitos)}, {424, R2(t.creditos)},
                {425, R2(t.outrosCreditos)}, {428, std::max(0.0, R2(debitos - creditos))},
                {429, std::max(0.0, R2(creditos - debitos))},
            };
            for (const auto& [op, valor] : linhas)
                FC.Executar("INSERT INTO TOTALIPI (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATATOTAL, VALORTOTAL) "
                            "VALUES (1, 1, :op, :d, :v)",
                            {op, Variant::FromDate(Dia(mes, 1)), valor});
        }
    }
};

}  // namespace

namespace {

// A new Gerador for each call, so keys, numbers and the substitution rotation begin again from the
// start.
void InserirDemoLancamentos(TnConexaoSQLite& c) { Gerador(c).Executar(); }

}  // namespace

NRW_SECAO_DEMO(100, InserirDemoLancamentos)
