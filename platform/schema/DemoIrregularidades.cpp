// The irregularities of fiscal documents, for the rectification letters:
// - the register: eight irregularities a letter names (codes 1-8);
// - six documents of the SP head office (1) and the RS branch (2), each the
//   first not cancelled in key order of January to March 2025 of its side,
//   establishment, species and kind of the person's registration (with one):
//   entries est 1 NFE from a company (codes 1, 4, 6), est 2 NFE from a
//   company (2, 5) and est 2 NFP from a rural producer with a CPF (7); exits
//   est 1 NFE to a company (3, 4, 5, 8) and est 2 NFE to a person with a
//   CPF (1, 2);
// - and one exit NFE of est 1 on 27/12/2024 (number 941001) to person 15,
//   whose register has neither municipality nor state (2, 3): the letters
//   give the register's message for it. No other demo run reaches that day,
//   and the person is nobody else's.
// Each document's irregularities in the order listed (SEQ from 1).
// Keys: the postings' own; the new exit's, 941001, lies no multiple of the
// bench's copy offset away from any other posting's key.
#include <string>
#include <vector>

#include "Schema.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

namespace {

struct TDocumento {
    const char* lado;  // ENT or SAI
    int estab;
    const char* especie;
    int tipoInscr;
    std::vector<int> irregularidades;
};

void Irregularidades(TnConexaoSQLite& c, const std::string& lado, int estab, long long chave,
                     const std::vector<int>& codigos) {
    int seq = 0;
    // The side's names are fixed: ENT or SAI.
    for (int codigo : codigos)
        c.Executar("INSERT INTO LCTOFIS" + lado + "IRREGULARIDADE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                       ", SEQ, CODIGOIRREGULARIDADE) VALUES (1, :e, :k, :s, :c)",
                   {estab, chave, ++seq, codigo});
}

void InserirDemoIrregularidades(TnConexaoSQLite& c) {
    static const char* const textos[] = {
        "Razão social do destinatário",
        "Endereço do destinatário",
        "Município do destinatário",
        "Número de inscrição estadual",
        "Natureza da operação",
        "Código fiscal de operações e prestações (CFOP)",
        "Data de emissão e data de saída",
        "Descrição dos produtos, quantidade e unidade de medida",
    };
    int codigo = 0;
    for (const char* t : textos)
        c.Executar("INSERT INTO IRREGULARIDADE (CODIGOIRREGULARIDADE, DESCRIRREGULARIDADE) VALUES (:c, :t)",
                   {++codigo, t});

    const TDocumento documentos[] = {
        {"ENT", 1, "NFE", 2, {1, 4, 6}}, {"ENT", 2, "NFE", 2, {2, 5}}, {"ENT", 2, "NFP", 1, {7}},
        {"SAI", 1, "NFE", 2, {3, 4, 5, 8}}, {"SAI", 2, "NFE", 1, {1, 2}},
    };
    for (const auto& d : documentos) {
        const std::string lado = d.lado;
        TnClientDataSet ds;
        c.Consultar("select min(L.CHAVELCTOFIS" + lado + ") from LCTOFIS" + lado +
                        " L join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA where L.CODIGOEMPRESA = 1 and "
                        "L.CODIGOESTAB = :e and L.ESPECIENF = :x and P.TIPOINSCR = :t and coalesce(P.INSCRFEDERAL, '') "
                        "<> '' and coalesce(L.CANCELADA, 0) = 0 and L.DATALCTOFIS between '2025-01-01' and '2025-03-31'",
                    {d.estab, d.especie, d.tipoInscr}, ds);
        if (ds.IsEmpty() || ds.Fields(0)->IsNull()) continue;
        Irregularidades(c, lado, d.estab, ds.Fields(0)->AsLargeInt(), d.irregularidades);
    }

    c.Executar("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD) VALUES "
               "(15, 'Comercial Horizonte Ltda', 2, '55.666.777/0001-21', '')",
               {});
    c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
               "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, EMITENTENF) VALUES "
               "(1, 1, 941001, 15, '2024-12-27', '2024-12-27', 941001, 941001, 'NFE', '1', '55', 'P')",
               {});
    Irregularidades(c, "SAI", 1, 941001, {2, 3});
}

}  // namespace

NRW_SECAO_DEMO(1410, InserirDemoIrregularidades)
