// The interstate operations of March 2025 of the RN branch (Natal) in its
// fiscal postings: entries from other states for resale, for use and
// consumption, for fixed assets and of fuel under tax substitution, a
// service taken (ISS, not an operation of goods), and exits to contributors
// and non-contributors of other states, some under tax substitution, one of
// them with the substitution due to a state the branch sent nothing to.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 22;

struct Linha {
    int cfop, tipoImposto;
    double contabil, base, outras;
};

struct Lancamento {
    int chave, dia, pessoa, contribuinte;
    Linha linha;
    // The tax substitution of the document: its operation code (0: none),
    // the state it is due to ("": the person's) and the amount.
    int operacaoST;
    const char* ufST;
    double valorST;
};

// Persons of the demo year: 1 and 2 of SP, 3 of RS, 5 and 6 of SC, 7 of MG,
// 8 of BA, 9 a consumer of SP.
const Lancamento kEntradas[] = {
    {22000001, 3, 1, 1, {2102, 1, 12500, 12500, 0}, 0, "", 0},
    {22000002, 6, 2, 1, {2556, 1, 1180, 0, 1180}, 0, "", 0},
    {22000003, 10, 7, 1, {2551, 1, 8400, 8400, 0}, 0, "", 0},
    {22000004, 12, 8, 1, {2102, 1, 4350, 4350, 0}, 0, "", 0},
    {22000005, 14, 8, 1, {2403, 1, 2200, 0, 2200}, 11446, "", 264},
    {22000006, 18, 3, 1, {2652, 1, 3880, 0, 3880}, 11401, "RS", 310.4},
    {22000007, 20, 5, 1, {2407, 1, 640, 0, 640}, 11447, "", 76.8},
    {22000008, 24, 3, 1, {2933, 2, 900, 900, 0}, 0, "", 0}};

const Lancamento kSaidas[] = {
    {22000101, 4, 1, 1, {6102, 1, 9800, 9800, 0}, 0, "", 0},
    {22000102, 7, 9, 0, {6108, 1, 1250, 1250, 0}, 0, "", 0},
    {22000103, 11, 3, 1, {6102, 1, 5600, 5600, 0}, 0, "", 0},
    {22000104, 13, 3, 1, {6403, 1, 3500, 3500, 0}, 11444, "RS", 420},
    {22000105, 17, 7, 1, {6102, 1, 3150, 3150, 0}, 0, "", 0},
    {22000106, 19, 7, 1, {6949, 1, 380, 0, 380}, 0, "", 0},
    {22000107, 21, 8, 1, {6102, 1, 2700, 2700, 0}, 0, "", 0},
    {22000108, 25, 6, 1, {6403, 1, 1900, 1900, 0}, 11445, "SC", 228},
    {22000109, 27, 2, 1, {6403, 1, 2400, 2400, 0}, 11403, "PB", 180}};

void Inserir(TnConexaoSQLite& c, const char* lado, const Lancamento& l) {
    const std::string t = lado;
    const Variant data = Variant::FromDate(rtl::EncodeDate(2025, 3, l.dia));
    c.Executar("INSERT INTO LCTOFIS" + t + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                   ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, "
                   "CONTRIBUINTE, VALORCONTABIL) VALUES (1, :s, :c, :p, :d, :d, :n, 'NF', '1', '55', :e, :k, :v)",
               {kEstab, l.chave, l.pessoa, data, l.chave % 100000, t == "ENT" ? "T" : "P", l.contribuinte,
                l.linha.contabil});
    c.Executar("INSERT INTO LCTOFIS" + t + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                   ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                   "VALORIMPOSTO, OUTRASIMPOSTO) VALUES (1, :s, :c, :f, :t, :a, :d, :v, :b, ROUND(:b * :a / 100, 2), :o)",
               {kEstab, l.chave, l.linha.cfop, l.linha.tipoImposto, l.linha.tipoImposto == 2 ? 5 : 12, data,
                l.linha.contabil, l.linha.base, l.linha.outras});
    if (l.operacaoST)
        c.Executar("INSERT INTO LCTOFIS" + t + "SUBTRIBUT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + t +
                       ", SEQ, DATALCTOFIS, CODIGOCFOP, SIGLAESTADO, CODIGOOPERACAOFIS, BASECALCULOSUBTRIBUT, "
                       "VALORSUBTRIBUT) VALUES (1, :s, :c, 1, :d, :f, :u, :o, :b, :v)",
                   {kEstab, l.chave, data, l.linha.cfop, *l.ufST ? Variant(l.ufST) : Variant(), l.operacaoST,
                    l.linha.contabil, l.valorST});
}

void InserirDemoInterestadualRN(TnConexaoSQLite& c) {
    for (const auto& l : kEntradas) Inserir(c, "ENT", l);
    for (const auto& l : kSaidas) Inserir(c, "SAI", l);
}

}  // namespace

NRW_SECAO_DEMO(632, InserirDemoInterestadualRN)
