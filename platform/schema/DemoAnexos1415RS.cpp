// The annexes XIV and XV of the RS services branch (Caxias do Sul): entries
// of March 2025 that carry other credits (annex XIV) or other debits (annex
// XV), from four suppliers, one of them with two entries in annex XIV and
// another with one entry in each annex.
#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 24;

struct Entrada {
    int chave, pessoa, dia, nota, cfop;
    double aliquota, valor;
    int anexo, diaAnexo;
    double valorAnexo;
};

void InserirDemoAnexos1415RS(TnConexaoSQLite& c) {
    const Entrada entradas[] = {
        {2461, 3, 3, 18734, 1102, 17, 4800, 14, 6, 144},      {2462, 6, 7, 5521, 2556, 12, 1250, 14, 10, 37.5},
        {2463, 5, 11, 90412, 2556, 12, 2300, 15, 14, 115},    {2464, 3, 18, 18802, 1102, 17, 3150, 14, 20, 94.5},
        {2465, 8, 24, 33019, 2556, 7, 1780, 15, 26, 178},     {2466, 6, 27, 5608, 2102, 12, 640, 15, 31, 12.8},
    };
    for (const auto& e : entradas) {
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, 3, e.dia));
        c.Executar("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, "
                   "DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, SIGLAESTADOORIGEM, VALORCONTABIL) "
                   "VALUES (1, :s, :c, :p, :d, :d, :n, 'NF', '1', '55', 'T', (SELECT SIGLAESTADO FROM PESSOA WHERE "
                   "CODIGOPESSOA = :p), :v)",
                   {kEstab, e.chave, e.pessoa, data, e.nota, e.valor});
        c.Executar("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, "
                   "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES (1, :s, :c, "
                   ":f, 1, :a, :d, :v, :v, ROUND(:v * :a / 100, 2))",
                   {kEstab, e.chave, e.cfop, e.aliquota, data, e.valor});
        c.Executar("INSERT INTO LCTOFISENTANEXORS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, TIPOANEXO, "
                   "DATALCTOCREDDEB, DATALCTOFIS, VALORDEBITOCREDITO) VALUES (1, :s, :c, 1, :t, :x, :d, :v)",
                   {kEstab, e.chave, e.anexo, Variant::FromDate(rtl::EncodeDate(2025, 3, e.diaAnexo)), data,
                    e.valorAnexo});
    }
}

}  // namespace

NRW_SECAO_DEMO(628, InserirDemoAnexos1415RS)
