// The result table of the line lists that TnFisDPGerarICMSPB hands to the PB
// statement beyond the book's summaries (declared with the provider in
// ProvedoresICMSNE.cpp): presumed credits, the housing and education
// programme credits, other information, the annual data, tax substitution
// and the Simples Nacional information.
#include "TnTabelasResultado.h"

namespace {

// QUADRO names the list, ORDEM the provider's order, SEQ the line number
// printed; VALOR null is a heading line, TIPOREG 1 a group heading.
const TnResultadosProvedor kResultadosIcmsPB{
    "icms-ne",
    36,
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSPB_LINHAS",
                                {{"QUADRO", "CHAR(1)", true},
                                 {"ORDEM", "INTEGER", true},
                                 {"SEQ", "INTEGER"},
                                 {"TIPOREG", "INTEGER", false, "0"},
                                 {"DESCR", "VARCHAR(200)"},
                                 {"VALOR", "DOUBLE PRECISION"}},
                                {"QUADRO", "ORDEM"},
                                {{"DP_FISDPGERARICMSPB_CREDPRESUM",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'P'"},
                                 {"DP_FISDPGERARICMSPB_CHEQUEHABIT",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'H'"},
                                 {"DP_FISDPGERARICMSPB_CHEQUEEDUC",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'E'"},
                                 {"DP_FISDPGERARICMSPB_OUTRASINF",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'O'"},
                                 {"DP_FISDPGERARICMSPB_DADOSANUAIS",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'A'"},
                                 {"DP_FISDPGERARICMSPB_SUBSTTRIBUT",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'T'"},
                                 {"DP_FISDPGERARICMSPB_INFSIMPLES",
                                  "SELECT * FROM DP_FISDPGERARICMSPB_LINHAS WHERE QUADRO = 'S'"}})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsPB)
