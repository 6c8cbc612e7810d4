// The services branch of RS (Caxias do Sul) for the annexes of the RS
// ICMS: in March 2025 exits of transport, communication, electric energy and
// water, a sale outside the establishment with its return, the
// municipalities of origin of some exits, and two operations under a
// special regime; February has no movement.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Bound as :s in the loop, while the two scripts write 24 literally, so another number has to be
// changed here and in the SQL text together.
constexpr int kEstab = 24;

// One row per exit. chave serves as both CHAVELCTOFISSAI and NUMERONF, and valor becomes the
// accounting value, the tax base and the source of the tax.
struct Saida {
    int chave, dia, cfop;
    // Text, because a model such as "06" would lose its leading zero as an integer.
    const char* modelo;
    // Written with municipio as the origin of the exit, so the two must agree: 4205407 goes with
    // SC, the codes starting with 43 with RS.
    const char* uf;
    int municipio;
    double valor;
};

void InserirDemoAnexosRS(TnConexaoSQLite& c) {
    // The establishment comes first because every later row carries its number. Only Bento
    // Gonçalves and Farroupilha are added here; the exits also use 4305108, 4314902 and 4205407,
    // which this script does not insert. The state code is looked up in ESTADO, and the subquery
    // gives NULL if RS is not there yet.
    c.ExecutarScript(
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGOESTAD) VALUES "
        "('RS', 4302105, 'Bento Gonçalves', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RS')), "
        "('RS', 4307906, 'Farroupilha', (SELECT CODIGOESTAD FROM ESTADO WHERE SIGLAESTADO = 'RS'));"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 24, 'Comercial Andorinha - Filial Caxias do Sul', 'Comercial Andorinha Ltda - Filial Caxias do Sul', "
        "'FILIAL CAXIAS', 2, '12.345.678/0024-85', '029/0456789', '1024', 'RS', 4305108, 'R', 'Rua Sinimbu', '1870', "
        "'Centro', '95020-002', '54', '3221-4400', '2022-04-01', NULL, 1, '43.2.0076543-2', '2022-04-01');");
    // The last script repeats some of these keys, days and amounts as literals. Exit 2401 is worth
    // 3200 on day 4, and its two municipality rows of 2000 and 1200 add up to that under
    // '2025-03-04'; 2407 is tied in the same way to day 21 and Farroupilha. Change both places
    // together.
    const Saida saidas[] = {{2401, 4, 5353, "57", "RS", 4305108, 3200},  {2402, 7, 6352, "57", "SC", 4205407, 1850},
                            {2403, 10, 5303, "21", "RS", 4314902, 850},  {2404, 12, 5102, "29", "RS", 4305108, 430},
                            {2405, 14, 5258, "06", "RS", 4305108, 1500}, {2406, 18, 5251, "06", "RS", 4302105, 800},
                            {2407, 21, 5103, "55", "RS", 4307906, 2100}, {2408, 25, 5102, "55", "RS", 4305108, 990}};
    for (const auto& s : saidas) {
        const Variant data = Variant::FromDate(rtl::EncodeDate(2025, 3, s.dia));
        // Values bind in the order in which each name first appears, and a repeated name takes one
        // value: :d fills both dates from a single entry, and s.chave is passed twice, for :c and
        // for :n.
        c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, DATAEMISSAO, "
                   "NUMERONF, ESPECIENF, SERIENF, CDMODELO, EMITENTENF, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, "
                   "VALORCONTABIL) VALUES (1, :s, :c, :d, :d, :n, 'NF', '1', :m, 'P', :u, :o, :v)",
                   {kEstab, s.chave, data, s.chave, s.modelo, s.uf, s.municipio, s.valor});
        // One CFOP line per exit, with the whole value as base at a fixed 17%: 3200 gives a tax of
        // 544.00, and 1850 gives 314.50.
        c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                   "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES (1, :s, :c, "
                   ":f, 1, 17, :d, :v, :v, ROUND(:v * 0.17, 2))",
                   {kEstab, s.chave, s.cfop, data, s.valor});
    }
    // The transport of 4 March split between two municipalities; the sale
    // outside of the 21st made in Farroupilha, whose return came in on the 28th.
    c.ExecutarScript(
        "INSERT INTO LCTOFISSAIDETMUNICIPIOORIGEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, SIGLAESTADO, "
        "CODIGOMUNIC, DATALCTOFIS, VALORTOTAL) VALUES (1, 24, 2401, 1, 'RS', 4305108, '2025-03-04', 2000), "
        "(1, 24, 2401, 2, 'RS', 4302105, '2025-03-04', 1200), (1, 24, 2407, 1, 'RS', 4307906, '2025-03-21', 0);"
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, DATALCTOFIS, DATAEMISSAO, NUMERONF, "
        "ESPECIENF, SERIENF, CDMODELO, EMITENTENF, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, 24, 2451, '2025-03-28', "
        "'2025-03-28', 2451, 'NF', '1', '55', 'P', 'RS', 650);"
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO) VALUES (1, 24, 2451, 1904, 1, 0, '2025-03-28', 650);"
        "INSERT INTO LCTOFISENTDETMUNICIPIOORIGEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, SIGLAESTADO, "
        "CODIGOMUNIC, DATALCTOFIS, VALORTOTAL) VALUES (1, 24, 2451, 1, 'RS', 4307906, '2025-03-28', 650);"
        "INSERT INTO TOTALICMSRSANEXOS (CODIGOEMPRESA, CODIGOESTAB, DATALCTOFIS, SEQ, TIPOANEXO, CODIGONATUREZA, "
        "CODIGOANEXO, SIGLAESTADO, CODIGOMUNIC, CODIGOCFOP, VALORSERVICO, ATODECLARATORIO, VALORCUSTOS) VALUES "
        "(1, 24, '2025-03-15', 1, 16, 9, '1601', 'RS', 4305108, 5353, 1240.5, 'AD 045/2023', 310), "
        "(1, 24, '2025-03-27', 2, 16, 9, '1601', 'RS', 4302105, 5353, 615, 'AD 045/2023', 150);");
}

}  // namespace

// Section 628 posts its entries to establishment 24 as well and relies on the ESTAB row inserted
// here.
NRW_SECAO_DEMO(627, InserirDemoAnexosRS)
