// The GIA-PE of March 2025 of the PE branches (Recife and Caruaru) as the
// GIA file generator totals it: the interstate entries and exits by state,
// contributors apart from non-contributors, and their tax substitution.
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Fills two pairs of GIA-PE tables from constant arrays: totals by state, and tax-substitution
// lines, each for entries and exits. InserirDemoGiaPE walks the arrays and names the target table,
// while InserirTotais and InserirST build the insert, so the two tables of a pair must keep the
// same column names. The figures are literals; nothing here is summed from documents.
struct Totais {
    int estab;
    const char* uf;
    double contabil, base, outras, contabilNContrib, baseNContrib;
};

struct ST {
    int estab;
    const char* uf;  // the line's substitution state ("": none)
    const char* ufPessoa;
    int operacao;
    double valor;
};

const Totais kEntradas[] = {{19, "SP", 18400, 18400, 0, 0, 0},  {19, "MG", 6250, 6250, 0, 0, 0},
                            {19, "BA", 3180, 0, 3180, 0, 0},    {19, "RS", 2940, 2940, 0, 0, 0},
                            {20, "SP", 9600, 9600, 0, 0, 0},    {20, "PB", 2750, 2750, 0, 0, 0}};
const ST kSTEntradas[] = {{19, "", "BA", 11401, 412.5}, {19, "", "SP", 11446, 530}, {19, "RS", "RS", 11447, 96.2},
                          {20, "", "SP", 11446, 384}};
const Totais kSaidas[] = {{19, "SP", 15200, 15200, 0, 1450, 1450}, {19, "PB", 7800, 7800, 320, 0, 0},
                          {19, "CE", 4100, 4100, 0, 980, 980},     {19, "AL", 0, 0, 0, 2300, 2300},
                          {20, "BA", 6300, 6300, 0, 0, 0},         {20, "RN", 3900, 3900, 0, 750, 750}};
const ST kSTSaidas[] = {{19, "SP", "SP", 11402, 608}, {19, "", "PB", 11444, 312}, {19, "CE", "CE", 11445, 164},
                        {20, "", "BA", 11403, 189}};

// The table name is concatenated because SQL cannot bind an identifier; the values are bound. :u
// stands twice in the statement but takes one value, so the list holds seven values in order of
// first appearance. A state with no row in ESTADO gets a null name.
void InserirTotais(TnConexaoSQLite& c, const char* tabela, const Totais& t) {
    c.Executar(std::string("INSERT INTO ") + tabela +
                   " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SIGLAESTADO, NOMEESTADO, VALORCONTABIL, BASECALCULO, "
                   "OUTRAS, VALORCONTABILNCONTRIB, BASECALCULONCONTRIBUINTE) VALUES (1, :s, '2025-03-01', :u, "
                   "(SELECT NOMEESTADO FROM ESTADO WHERE SIGLAESTADO = :u), :v, :b, :o, :vn, :bn)",
               {t.estab, t.uf, t.contabil, t.base, t.outras, t.contabilNContrib, t.baseNContrib});
}

// An empty uf is stored as null, not as an empty string; the BA entry line of branch 19 is such a
// case.
void InserirST(TnConexaoSQLite& c, const char* tabela, int seq, const ST& s) {
    c.Executar(std::string("INSERT INTO ") + tabela +
                   " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ, SIGLAESTADO, SIGLAESTADOPESSOA, CODIGOOPERACAOFIS, "
                   "VALORSUBTRIBUT) VALUES (1, :s, '2025-03-01', :q, :u, :p, :o, :v)",
               {s.estab, seq, *s.uf ? Variant(s.uf) : Variant(), s.ufPessoa, s.operacao, s.valor});
}

void InserirDemoGiaPE(TnConexaoSQLite& c) {
    for (const auto& t : kEntradas) InserirTotais(c, "DP_ARQDPGIAPE_TOTAISENT", t);
    for (const auto& t : kSaidas) InserirTotais(c, "DP_ARQDPGIAPE_TOTAISSAI", t);
    // One counter runs on through both loops, so the entries get 1 to 4 and the exits 5 to 8.
    int seq = 0;
    for (const auto& s : kSTEntradas) InserirST(c, "DP_ARQDPGIAPE_TOTAISSTENT", ++seq, s);
    for (const auto& s : kSTSaidas) InserirST(c, "DP_ARQDPGIAPE_TOTAISSTSAI", ++seq, s);
}

}  // namespace

NRW_SECAO_DEMO(633, InserirDemoGiaPE)
