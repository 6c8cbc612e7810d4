// The numbering of the documents of the Santos branch (40) from January to
// April 2025, for the listings of gaps and of cancelled documents. Its NF-e
// of series 7 miss 17004, 17010 and 17012 (17011 is an entry it issued
// itself), cover 17014 to 17024 by a range, a range inside it and one past
// it, and go on in series "7 " (a trailing blank, its numbers after the
// plain series') missing 17033; its NFC-e of series 9 miss 19 numbers in a
// row; its CF-e of series 5 are day ranges with their cancelled coupons
// (one range inside another) and miss 500131 and 500132. Beside the
// regular ones, documents cancelled (2), denied (4) and voided (5) on both
// sides, an entry with ICMS and IPI under one CFOP, and a supplier without
// a person row. The keys stand in classes of their own under the bench's
// copies (k + m * 10^6).
#include "Schema.h"
#include "nDMConexao.h"

namespace {

struct Documento {
    long long chave;
    bool saida;
    int pessoa;  // 0: none
    const char* dia;
    const char* especie;
    const char* serie;
    int numero;
    int final;  // 0: Null
    int situacao;
    const char* emitente;
    double valor;
    int cfop;
    double ipi = 0;  // an IPI line under the same CFOP
};

void InserirDemoDocumentosFiscais(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, "
        "LOGRADPESSOA, ENDERECOPESSOA, NUMENDERPESSOA, COMPLENDERPESSOA, BAIRROENDERPESSOA, CEPENDERPESSOA, DDDFONE, "
        "NUMEROFONE) VALUES "
        "(14601, 'Mercado Vila Mathias Ltda', 2, '31.204.558/0001-07', '633.120.448.115', 'SP', 3548500, 'R', "
        "'Rua Campos Melo', '215', NULL, 'Vila Mathias', '11015-010', '13', '3234-5521'), "
        "(14602, 'Distribuidora Baixada Santista Ltda', 2, '32.315.669/0001-18', '633.231.559.116', 'SP', 3548500, "
        "'AV', 'Avenida Afonso Pena', '1120', 'Galpão 3', 'Macuco', '11020-001', NULL, '3222-9034'), "
        "(14603, 'Helena Tavares Moura', 1, '284.117.390-52', NULL, 'SP', 3548500, 'R', 'Rua Oswaldo Cruz', '48', "
        "'Apto 12', 'Boqueirão', '11045-100', NULL, NULL), "
        "(14604, 'Atacado Litorâneo de Alimentos S.A.', 2, '33.426.770/0001-29', '633.342.660.117', 'SP', 3548500, "
        "'AV', 'Avenida Senador Feijó', '980', NULL, 'Encruzilhada', '11050-020', '13', '3202-7700');");
    // 14609 sells without a person row of its own.
    const Documento documentos[] = {
        {40970001, true, 14601, "2025-01-06", "NFE", "7", 17001, 17001, 0, "P", 1850.00, 5102},
        {40970002, true, 14602, "2025-01-09", "NFE", "7", 17002, 17002, 0, "P", 3420.50, 5102},
        {40970003, true, 14603, "2025-01-14", "NFE", "7", 17003, 17003, 0, "P", 289.90, 5102},
        {40970004, true, 14601, "2025-01-21", "NFE", "7", 17005, 17005, 0, "P", 1275.00, 5102},
        {40970005, true, 14602, "2025-01-28", "NFE", "7", 17006, 17009, 0, "P", 6140.00, 5102},
        {40970006, true, 14601, "2025-02-04", "NFE", "7", 17013, 17013, 0, "P", 980.00, 5405},
        {40970007, true, 14602, "2025-02-11", "NFE", "7", 17014, 17020, 0, "P", 12600.00, 5102},
        {40970008, true, 14602, "2025-02-11", "NFE", "7", 17015, 17016, 0, "P", 2300.00, 5102},
        {40970009, true, 14601, "2025-02-18", "NFE", "7", 17018, 17024, 0, "P", 8750.00, 5102},
        {40970010, true, 14603, "2025-02-25", "NFE", "7", 17025, 17025, 2, "P", 415.00, 5102},
        {40970011, true, 14601, "2025-03-05", "NFE", "7", 17026, 17026, 4, "P", 0, 5102},
        {40970012, true, 14602, "2025-03-12", "NFE", "7", 17027, 17028, 5, "P", 0, 5102},
        {40970013, true, 14601, "2025-03-19", "NFE", "7", 17029, 17029, 0, "P", 2210.00, 5102, 110.50},
        {40970014, true, 14602, "2025-03-26", "NFE", "7", 17030, 17030, 0, "P", 1540.00, 5102},
        {40970015, true, 14601, "2025-04-02", "NFE", "7 ", 17031, 17031, 0, "P", 760.00, 5102},
        {40970016, true, 14603, "2025-04-09", "NFE", "7 ", 17032, 17032, 0, "P", 198.00, 5102},
        {40970017, true, 14602, "2025-04-16", "NFE", "7 ", 17034, 17034, 0, "P", 4330.00, 5102},
        {40970051, true, 0, "2025-01-10", "NFCE", "9", 900101, 0, 0, "P", 54.90, 5102},
        {40970052, true, 0, "2025-01-10", "NFCE", "9", 900102, 0, 0, "P", 127.30, 5102},
        {40970053, true, 0, "2025-01-31", "NFCE", "9", 900122, 900122, 0, "P", 88.00, 5102},
        {40970054, true, 0, "2025-02-07", "NFCE", "9", 900123, 900123, 2, "P", 42.50, 5102},
        {40970055, true, 0, "2025-03-14", "NFCE", "9", 900124, 900124, 0, "P", 311.40, 5102},
        {40971001, true, 0, "2025-01-17", "CFE", "5", 500101, 500110, 0, "P", 1688.20, 5102},
        {40971002, true, 0, "2025-02-17", "CFE", "5", 500116, 500130, 0, "P", 2405.75, 5102},
        {40971003, true, 0, "2025-03-17", "CFE", "5", 500133, 500140, 0, "P", 1320.00, 5102},
        {40975001, false, 14601, "2025-02-03", "NFE", "7", 17011, 17011, 0, "P", 640.00, 1202},
        {40975002, false, 14603, "2025-04-22", "NFE", "7 ", 17035, 17035, 2, "P", 120.00, 1202},
        {40976001, false, 14604, "2025-01-15", "NFE", "1", 88412, 88412, 0, "T", 9800.00, 1102, 490.00},
        {40976002, false, 14604, "2025-02-19", "NFE", "1", 88470, 88470, 2, "T", 5120.00, 1102},
        {40976003, false, 14609, "2025-03-10", "NFE", "1", 3051, 3051, 4, "T", 0, 1102},
        {40976004, false, 14604, "2025-04-08", "NFE", "1", 88533, 88534, 5, "T", 0, 1102},
    };
    for (const Documento& d : documentos) {
        const std::string s = d.saida ? "SAI" : "ENT";
        const char* modelo = std::string(d.especie) == "NFCE" ? "65" : std::string(d.especie) == "CFE" ? "59" : "55";
        c.Executar("INSERT INTO LCTOFIS" + s + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                       ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, "
                       "CDSITUACAO, CANCELADA, EMITENTENF, CONTRIBUINTE, SIGLAESTADOORIGEM, CODIGOMUNICORIGEM, "
                       "VALORCONTABIL) VALUES (1, 40, :k, :p, :d, :d, :n, :f, :e, :s, :m, :si, :ca, :em, coalesce((select "
                       "case TIPOINSCR when 2 then 1 else 0 end from PESSOA where CODIGOPESSOA = :p), 0), 'SP', 3548500, "
                       ":v)",
                   {d.chave, d.pessoa ? rtl::Variant(d.pessoa) : rtl::Variant(), d.dia, d.numero,
                    d.final ? rtl::Variant(d.final) : rtl::Variant(), d.especie, d.serie, modelo, d.situacao,
                    d.situacao == 2 ? 1 : 0, d.emitente, d.valor});
        const double base = d.valor - d.ipi;
        c.Executar("INSERT INTO LCTOFIS" + s + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO) VALUES (1, 40, :k, :c, 1, 18, :d, :v, :b, round(:b * 0.18, 2))",
                   {d.chave, d.cfop, d.dia, d.valor, base});
        if (d.ipi > 0)
            c.Executar("INSERT INTO LCTOFIS" + s + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + s +
                           ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, "
                           "BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES (1, 40, :k, :c, 10, 5, :d, :v, :b, :i)",
                       {d.chave, d.cfop, d.dia, d.valor, base, d.ipi});
    }
    // The cancelled coupons of the January range: 500111 to 500115, and
    // 500112 to 500113 inside them.
    c.ExecutarScript("INSERT INTO LCTOFISSAICFECANC (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, NUMERONF, NUMERONFFINAL) "
                     "VALUES (1, 40971001, 1, 500111, 500115), (1, 40971001, 2, 500112, 500113);");
}

}  // namespace

NRW_SECAO_DEMO(1460, InserirDemoDocumentosFiscais)
