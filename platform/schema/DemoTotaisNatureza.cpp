// What the totals by nature of operation of 2025 of company 1 read besides
// the postings: the SPED observations the supplementary entries name, and
// the Campinas establishment (26), whose March documents hold several tax
// lines each: an entry with its tax substitution posted as a pair of
// operations 11403 and 11407 and IPI of a CFOP that assesses none, an entry
// of two rates with two supplementary entries, and an exit with its own
// substitution and a supplementary entry.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

// The rows of each document have to agree with one another. The type 1 lines add up to its
// VALORCONTABIL: 2120 + 1050 = 3170 and 1200 + 800 = 2000 for the entries, 3000 + 1300 = 4300 for
// the exit. In each of those lines base, exempt and other amounts make up the accounting value, as
// 1000 + 0 + 300 = 1300 for CFOP 5405. The type 13 lines carry an accounting value of 0 and the
// type 10 line repeats the 2120 of its CFOP, so a sum across tax types would count the document
// more than once.
void InserirDemoTotaisNatureza(TnConexaoSQLite& c) {
    // The statements run in this order for a reason. The two updates come before the supplementary
    // entries below, which name their own observations: run afterwards, the 425 update would turn
    // the OBS03 of the second entry into OBS02, and the two entries of 54 (300 at 18%) and 18 (100
    // at 18%) would no longer differ by observation. The 11403 and 11407 rows repeat base 2400 and
    // tax 112, so adding both gives 224; only the 11403 row has the rate, the FCP and the deducted
    // part. The exit's substitution is 1300 at 18%, 234, less its own 180: 54.
    c.ExecutarScript(
        "INSERT INTO SPEDFIS0460 (CODIGOEMPRESA, CODIGOOBS, DESCROBS) VALUES "
        "(1, 'OBS01', 'Complemento de ICMS de documento emitido com valor inferior ao devido'), "
        "(1, 'OBS02', 'Estorno de crédito de ICMS de mercadoria extraviada'), "
        "(1, 'OBS03', 'Crédito de ICMS de frete não destacado no documento');"
        "UPDATE LCTOFISSAICOMPL SET CODIGOOBS = 'OBS01' WHERE CODIGOEMPRESA = 1 AND CODIGOOPERACAOFIS = 421;"
        "UPDATE LCTOFISENTCOMPL SET CODIGOOBS = 'OBS02' WHERE CODIGOEMPRESA = 1 AND CODIGOOPERACAOFIS = 425;"
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, ENDERECOESTAB, NUMENDERESTAB, BAIRROESTAB, CEPESTAB, "
        "DATAINICIOATIV) "
        "VALUES (1, 26, 'Comercial Andorinha - Filial Campinas', 'Comercial Andorinha Ltda - Filial Campinas', "
        "'FILIAL CAMPINAS', 2, '12.345.678/0026-47', '244.556.778.110', 'SP', 3509502, 'Avenida Andrade Neves', "
        "'1200', 'Centro', '13013-161', '2024-01-02');"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, APURAIPI, FINALIDADE) VALUES "
        "(1, 26, 1102, 'Compra para comercialização', 1, 0), "
        "(1, 26, 1403, 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição "
        "tributária', 0, 0), (1, 26, 5102, 'Venda de mercadoria adquirida ou recebida de terceiros', 1, 0), "
        "(1, 26, 5405, 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao "
        "regime de substituição tributária, na condição de contribuinte substituído', 1, 0);"
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) "
        "SELECT 11403, 'Substituição tributária nas entradas para uso e consumo', 11 "
        "WHERE NOT EXISTS (SELECT 1 FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = 11403);"
        "INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, ESPECIENF, SERIENF, CDMODELO, CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, "
        "CODIGOMUNICORIGEM, VALORCONTABIL) VALUES "
        "(1, 26, 26500001, 1, '2025-03-06', '2025-03-05', 8101, 'NFE', '1', '55', 0, 'T', 1, 'SP', 3550308, 3170), "
        "(1, 26, 26500002, 1, '2025-03-12', '2025-03-11', 8102, 'NFE', '1', '55', 0, 'T', 1, 'SP', 3550308, 2000);"
        "INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, "
        "CODIGOOPERACAOFIS, VALORFCPST, VALORSTDEDUZIDO, SIGLAESTADOSUBST) VALUES "
        "(1, 26, 26500001, 1403, 1, 0, '2025-03-06', 2120, 0, 0, 0, 2120, NULL, 0, 0, NULL), "
        "(1, 26, 26500001, 1403, 10, 5, '2025-03-06', 2120, 2000, 100, 0, 20, NULL, 0, 0, NULL), "
        "(1, 26, 26500001, 1403, 13, 18, '2025-03-06', 0, 2400, 112, 0, 0, 11403, 24, 11.2, 'SP'), "
        "(1, 26, 26500001, 1403, 13, 0, '2025-03-06', 0, 2400, 112, 0, 0, 11407, 0, 0, 'SP'), "
        "(1, 26, 26500001, 1102, 1, 18, '2025-03-06', 1050, 1000, 180, 0, 50, NULL, 0, 0, NULL), "
        "(1, 26, 26500002, 1102, 1, 12, '2025-03-12', 1200, 1200, 144, 0, 0, NULL, 0, 0, NULL), "
        "(1, 26, 26500002, 1102, 1, 18, '2025-03-12', 800, 800, 144, 0, 0, NULL, 0, 0, NULL);"
        "INSERT INTO LCTOFISENTPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOPRODUTO, "
        "CODIGOCFOP, QUANTIDADE, VALORTOTAL, VALORIPI) VALUES "
        "(1, 26, 26500001, 1, '2025-03-06', 1, 1403, 10, 2000, 100), "
        "(1, 26, 26500001, 2, '2025-03-06', 2, 1102, 5, 1000, 50);"
        "INSERT INTO LCTOFISENTCOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL, CODIGOOBS) VALUES "
        "(1, 26, 26500002, 1, '2025-03-12', 425, 1102, 18, 300, 18, 54, 'OBS02'), "
        "(1, 26, 26500002, 2, '2025-03-12', 425, 1102, 18, 100, 18, 18, 'OBS03');"
        "INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, "
        "NUMERONF, ESPECIENF, SERIENF, CDMODELO, CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, "
        "CODIGOMUNICORIGEM, VALORCONTABIL) VALUES "
        "(1, 26, 26500051, 2, '2025-03-20', '2025-03-20', 9101, 'NFE', '1', '55', 0, 'P', 1, 'SP', 3550308, 4300);"
        "INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, "
        "DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, "
        "CODIGOOPERACAOFIS) VALUES "
        "(1, 26, 26500051, 5102, 1, 18, '2025-03-20', 3000, 3000, 540, 0, 0, NULL), "
        "(1, 26, 26500051, 5405, 1, 18, '2025-03-20', 1300, 1000, 180, 0, 300, NULL), "
        "(1, 26, 26500051, 5405, 13, 18, '2025-03-20', 0, 1300, 54, 0, 0, 11400);"
        "INSERT INTO LCTOFISSAICOMPL (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOOPERACAOFIS, "
        "CODIGOCFOP, ALIQIMPOSTO, BASECALCULOCOMPL, ALIQCOMPL, VALORCOMPL, CODIGOOBS) VALUES "
        "(1, 26, 26500051, 1, '2025-03-20', 421, 5102, 18, 500, 18, 90, 'OBS01');");
}

}  // namespace

// The function has internal linkage, being in the unnamed namespace, so its registration has to
// stand in this same file. Its updates of operations 421 and 425 reach only the supplementary
// entries already in the tables when the section runs; rows added later keep whatever observation
// they are inserted with. Operation 11403 is also inserted by InserirDemoTotais, and both inserts
// test for it first, so either section may come before the other. The remaining inserts have no
// such test and need establishment 26, the observation codes and the document keys from 26500001
// on to be free.
NRW_SECAO_DEMO(700, InserirDemoTotaisNatureza)
