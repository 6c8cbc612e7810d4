// The tax options in force for the establishment and month (one row per
// option kind in cdsOpcaoTributaria, keyed by its code) and the section
// "OPÇÃO TRIBUTÁRIA" that opens every month with one line per option.
#include "frMonthlyClosingMap.h"

#include <map>

#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutilopcaoecf_u.h"
#include "Nutilopcaoefd_u.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// Band that ImprimirOpcaoTributaria hands to DefinirDetalheCabecalho before it prints a row.
constexpr int kBandaColunasOpcao = 14;
// Band printed once per option row that isn't skipped, filled from the parameters R1, R2 and R3.
constexpr int kBandaLinhaOpcao = 15;

// One column of cdsOpcaoTributaria. A single table of these both creates the fields and fills the
// ixOpc_ positions, so a column and its position can't drift apart when the table is reordered.
struct TCampoOpcao {
    const char* Nome;
    // Also decides how the value reads back: the printing code compares the one-character flags,
    // which are strings, with "1".
    TFieldType Tipo;
    // Length for string fields, 0 for the other types. ESTADO has 2, which is why the states
    // without a table of their own are stored as "OT" and not as "OUTROS".
    int Tamanho;
    // Member of the form that receives the index of the created field. It is null for a column
    // that is reached by name, and the loop that fills the positions has to test for that.
    int TfrMonthlyClosingMap::*Posicao;
};

}  // namespace


namespace {

// The texts of a coded column; a code not listed leaves the field null.
using TTextos = std::map<int, const char*>;

// Null and unlisted codes both come back as an empty string, which the texto lambda in
// CarregarOpcao then declines to store. It returns a std::string by value, so callers may pass a
// map built on the spot.
std::string Texto(const TTextos& t, const Variant& v) {
    if (v.IsNull()) return "";
    const auto it = t.find(static_cast<int>(v.AsInteger()));
    return it == t.end() ? "" : it->second;
}

using Nfissfuncoes_u::TextosICMS;
using Nfissfuncoes_u::TTextosICMS;

// States whose ICMS options have a table of their own. The abbreviation becomes part of the table
// name and of two column names, so an entry added here needs a table OPCAOICMS plus the
// abbreviation, with matching APURAICMS and DATAICMS columns. A state not listed uses the shared
// OUTROS table.
const char* const kEstadosICMS[] = {"SC", "RS", "PR", "AL", "PE", "SP", "RN", "CE", "MG", "MA",
                                    "RO", "MT", "BA", "RJ", "GO", "DF", "ES", "MS", "SE"};

// The state's own columns after the eleven every ICMS option table has.
std::string ColunasExtrasICMS(const std::string& uf) {
    // The common columns take indexes 0 to 10, so this pair arrives at 11 and 12, where
    // CarregarOpcao reads it through its fundos map. A state added here with a pair needs an entry
    // there too.
    if (uf == "SC") return ", CODIGOIMPOSTOPRODEC, VARIACAOIMPOSTOPRODEC";
    if (uf == "PE") return ", CODIGOIMPOSTOFECEP, VARIACAOIMPOSTOFECEP";
    if (uf == "BA") return ", CODIGOIMPOSTOFUNDOPOB, VARIACAOIMPOSTOFUNDOPOB";
    if (uf == "RJ") return ", CODIGOIMPOSTOFECP, VARIACAOIMPOSTOFECP";
    // One column instead of two: the flag arrives at index 11 and the assessment period, appended
    // after it, at 12.
    if (uf == "MG") return ", ESCRITCENTRALIZADA";
    return "";
}

// A null counts as "0", so an option whose flag was never filled in is treated as not taken.
std::string TextoDe(const Variant& v) { return v.IsNull() ? std::string("0") : v.AsString(); }

}  // namespace

// Used for both ECF profit regimes. An unknown period gives an empty text, and the callers then
// leave REGIMEAPURACAOECF null.
std::string TfrMonthlyClosingMap::DescrPeriodoECF(int periodo) {
    switch (periodo) {
        case 1: return "Périodo Mensal";
        case 2: return "Périodo Trimestral";
        default: return "";
    }
}

// Codes outside 1 to 3 give an empty text, which CarregarOpcaoEFD takes as a sign to leave the
// field null.
std::string TfrMonthlyClosingMap::DescrIncidenciaEFD(int incidencia) {
    switch (incidencia) {
        case 1: return "Incidência Exclusivamente no Regime Não-Cumulativo";
        case 2: return "Incidência Exclusivamente no Regime Cumulativo";
        case 3: return "Incidência nos Regimes Não-Cumulativo e Cumulativo";
        default: return "";
    }
}

// Rebuilds the rows from nothing on each call: it creates or empties the dataset, then lets the
// loaders append at most one row per kind. The dataset must exist before a loader runs, since they
// all dereference it and index it through the ixOpc_ positions.
void TfrMonthlyClosingMap::CarregarOpcaoTributaria() {
    // The layout of the options: every reader goes by the positions.
    static const TCampoOpcao kCamposOpcao[] = {
        {"CODIGO", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_Codigo},
        {"DESCRICAO", TFieldType::ftString, 30, &TfrMonthlyClosingMap::ixOpc_Descricao},
        {"DATAOPCAO", TFieldType::ftDateTime, 0, &TfrMonthlyClosingMap::ixOpc_DataOpcao},
        {"PORTEEMPRESA", TFieldType::ftString, 60, &TfrMonthlyClosingMap::ixOpc_PorteEmpresa},
        {"REGIMEAPURACAO", TFieldType::ftString, 40, &TfrMonthlyClosingMap::ixOpc_RegimeApuracao},
        {"TIPOESTABELECIMENTO", TFieldType::ftString, 40, &TfrMonthlyClosingMap::ixOpc_TipoEstabelecimento},
        {"DADOSADICIONAIS", TFieldType::ftString, 40, &TfrMonthlyClosingMap::ixOpc_DadosAdicionais},
        {"PERIODOAPURACAO", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_PeriodoApuracao},
        {"CODIGOIMPOSTO", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImposto},
        {"VARIACAOIMPOSTO", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImposto},
        {"ESTADO", TFieldType::ftString, 2, &TfrMonthlyClosingMap::ixOpc_Estado},
        {"CONTRIBIPI", TFieldType::ftSmallint, 0, &TfrMonthlyClosingMap::ixOpc_ContribIPI},
        {"CONTRIBISS", TFieldType::ftSmallint, 0, &TfrMonthlyClosingMap::ixOpc_ContribISS},
        {"CONTRIBALIQ", TFieldType::ftSmallint, 0, &TfrMonthlyClosingMap::ixOpc_ContribAliq},
        {"CODIGOIMPOSTOPIS", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoPIS},
        {"VARIACAOIMPOSTOPIS", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPIS},
        {"CODIGOIMPOSTOCOFINS", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCOFINS},
        {"VARIACAOIMPOSTOCOFINS", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCOFINS},
        {"CODIGOIMPOSTOCSLL", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCSLL},
        {"VARIACAOIMPOSTOCSLL", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCSLL},
        {"CODIGOIMPOSTOIRPJ", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoIRPJ},
        {"VARIACAOIMPOSTOIRPJ", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoIRPJ},
        {"CODIGOIMPOSTODIFA", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoDIFA},
        {"VARIACAOIMPOSTODIFA", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoDIFA},
        {"CODIGOIMPOSTOST", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoST},
        {"VARIACAOIMPOSTOST", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoST},
        {"CODIGOIMPOSTOPRODEC", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoPRODEC},
        {"VARIACAOIMPOSTOPRODEC", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPRODEC},
        {"CODIGOIMPOSTOFUNDOPOB", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoFundoPob},
        {"VARIACAOIMPOSTOFUNDOPOB", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoFundoPob},
        {"CODIGOIMPOSTOFECP", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoFecp},
        {"VARIACAOIMPOSTOFECP", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoFecp},
        {"CODIGOIMPOSTOFECEP", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoFecep},
        {"VARIACAOIMPOSTOFECEP", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoFecep},
        {"ICMSFIXO", TFieldType::ftSmallint, 0, &TfrMonthlyClosingMap::ixOpc_ICMSFixo},
        {"ISSQNFIXO", TFieldType::ftSmallint, 0, &TfrMonthlyClosingMap::ixOpc_ISSQNFixo},
        {"VALORICMS", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ValorICMS},
        {"VALORISSQN", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ValorISSQN},
        {"APURAPISFAT", TFieldType::ftString, 1, &TfrMonthlyClosingMap::ixOpc_ApuraPisFat},
        {"CODIGOIMPOSTOPISFAT", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoPisFat},
        {"VARIACAOIMPOSTOPISFAT", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPisFat},
        {"CODIGOIMPOSTOPISCUM", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoPisCum},
        {"VARIACAOIMPOSTOPISCUM", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPisCum},
        {"APURACOFINSFAT", TFieldType::ftString, 1, &TfrMonthlyClosingMap::ixOpc_ApuraCofinsFat},
        {"CODIGOIMPOSTOCOFINSFAT", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCofinsFat},
        {"VARIACAOIMPOSTOCOFINSFAT", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCofinsFat},
        {"CODIGOIMPOSTOCOFINSCUM", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCofinsCum},
        {"VARIACAOIMPOSTOCOFINSCUM", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCofinsCum},
        {"LAAPURAIRPJ", TFieldType::ftString, 1, &TfrMonthlyClosingMap::ixOpc_LAApuraIRPJ},
        {"LACODIGOIMPOSTOIRPJ", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_LACodigoImpIRPJ},
        {"LAVARIACAOIMPOSTOIRPJ", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_LAVariacaoImpIRPJ},
        {"LAAPURACSLL", TFieldType::ftString, 1, &TfrMonthlyClosingMap::ixOpc_LAApuraCSLL},
        {"LACODIGOIMPOSTOCSLL", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_LACodigoImpCSLL},
        {"LAVARIACAOIMPOSTOCSLL", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_LAVariacaoImpCSLL},
        {"CODIGOIMPOSTOTIC", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ContPatImpostoTIC},
        {"VARIACAOIMPOSTOTIC", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ContPatVariacaoTIC},
        {"CODIGOIMPOSTOOUTROS", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ContPatImpostoOUTROS},
        {"VARIACAOIMPOSTOOUTROS", TFieldType::ftFloat, 0, &TfrMonthlyClosingMap::ixOpc_ContPatVariacaoOUTROS},
        {"INDINCTRIBEFD", TFieldType::ftString, 60, &TfrMonthlyClosingMap::ixOpc_INDINCTRIBEFD},
        {"CODIMPOSTOPISNCEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodImpostoPISNCEFD},
        {"VARIMPOSTOPISNCEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPISNCEFD},
        {"CODIMPOSTOPISCUMEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodImpostoPISCUMEFD},
        {"VARIMPOSTOPISCUMEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoPISCUMEFD},
        {"CODIMPOSTOCOFINSNCEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodImpostoCOFINSNCEFD},
        {"VARIMPOSTOCOFINSNCEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCOFINSNCEFD},
        {"CODIMPOSTOCOFINSCUMEFD", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodImpostoCOFINSCUMEFD},
        {"VARIMPOSTOCOFINSCUM", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCOFINSCUMEFD},
        {"FORMATRIBUTLUCROECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_FormaTributLucroECF},
        {"REGIMEAPURACAOECF", TFieldType::ftString, 18, &TfrMonthlyClosingMap::ixOpc_RegimeApuracaoECF},
        {"CODIGOIMPOSTOIRPJECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoIRPJECF},
        {"VARIACAOIMPOSTOIRPJECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoIRPJECF},
        {"CODIGOIMPOSTOIRPJANUECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoIRPJANUECF},
        {"VARIACAOIRPJANUECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoIRPJANUECF},
        {"CODIGOIMPOSTOIRPJLMEECF", TFieldType::ftInteger, 0, nullptr},
        {"VARIACAOIMPOSTOIRPJLMEECF", TFieldType::ftInteger, 0, nullptr},
        {"CODIGOIMPOSTOCSLLECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCSLLECF},
        {"VARIACAOIMPOSTOCSLLECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCSLLECF},
        {"CODIGOIMPOSTOCSLLANUECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_CodigoImpostoCSLLANUECF},
        {"VARIACAOCSLLANUECF", TFieldType::ftInteger, 0, &TfrMonthlyClosingMap::ixOpc_VariacaoImpostoCSLLANUECF},
    };
    // The structure is built on the first call and kept. Later months reuse it, so the positions
    // read below stay valid for as long as the dataset lives.
    if (!cdsOpcaoTributaria) {
        cdsOpcaoTributaria = std::make_unique<TnClientDataSet>();
        for (const TCampoOpcao& c : kCamposOpcao) cdsOpcaoTributaria->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        cdsOpcaoTributaria->CreateDataSet();
        // The rows are a scratch copy rebuilt for each month, so the client dataset need not keep
        // a log of pending changes for them.
        cdsOpcaoTributaria->SetLogChanges(false);
        // Positions are read back from the created fields instead of being counted by hand. The
        // two LMEECF columns have no member to fill and are passed over.
        for (const TCampoOpcao& c : kCamposOpcao)
            if (c.Posicao) this->*c.Posicao = cdsOpcaoTributaria->FieldByName(c.Nome)->Index();
    } else {
        // Drops the rows of the previous call but keeps the fields. Without it the earlier month's
        // options would be printed again beside the new ones.
        cdsOpcaoTributaria->EmptyDataSet();
    }
    // Rows are walked in order of code, not in the order they are loaded below. ICMS (1), ISSQN
    // (2) and IPI (10) therefore print first, although ICMS and ISSQN are loaded last.
    cdsOpcaoTributaria->SetIndexFieldNames("CODIGO");

    // Simples Nacional is tried first, and the older Simples table is queried just when this
    // returns false: no row, no date, or a latest row whose flag is 0 or null. So a month never
    // shows both 33 and 30. In these lists the flag must come first and the date second, because
    // CarregarOpcao reads them by index.
    if (!CarregarOpcao(33, "", "Simples Nacional", "OPCAOSSIMPLESFEDERAL",
                       "APURASSIMPLESFEDERAL,DATASSIMPLESFEDERAL,TIPOEMPRESA,ICMSFIXO,ISSQNFIXO,VALORICMS,VALORISSQN,"
                       "REGIMEAPURACAO",
                       "DATASSIMPLESFEDERAL", false))
        CarregarOpcao(30, "", "Simples", "OPCAOSIMPLESFEDERAL",
                      "APURASIMPLESFEDERAL,DATASIMPLESFEDERAL,TIPOEMPRESA,CONTRIBIPI,CONTRIBISS,CONTRIBALIQDIFERENCIADA",
                      "DATASIMPLESFEDERAL", false);
    // After the flag and date come the company type, the period and four code/variation pairs in
    // the order PIS, COFINS, CSLL, IRPJ. Case 31 of CarregarOpcao walks the pairs by arithmetic,
    // so their order matters.
    CarregarOpcao(31, "", "Presumido", "OPCAOLUCROPRESUMIDO",
                  "APURALUCROPRESUMIDO, DATALUCROPRESUMIDO, TIPOEMPRESA, PERIODOAPUIRPJCSLL, CODIGOIMPOSTOPISFAT, "
                  "VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCSLL, "
                  "VARIACAOIMPOSTOCSLL, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ",
                  "DATALUCROPRESUMIDO", false);
    // The ten columns from APURAPISFAT on are copied in sequence by case 32. Inserting one in the
    // middle means inserting its field at the same place in that case.
    CarregarOpcao(32, "", "Real", "OPCAOLUCROREAL",
                  "APURALUCROREAL, DATALUCROREAL, REGIMEAPUPISCOFINS, APURAPISFAT, CODIGOIMPOSTOPISFAT, "
                  "VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOPISCUM, VARIACAOIMPOSTOPISCUM, APURACOFINSFAT, "
                  "CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCOFINSCUM, VARIACAOIMPOSTOCOFINSCUM",
                  "DATALUCROREAL", false);
    // Here the columns are called CODIGOIMPOSTOIRPJ and the like, but case 34 stores them in the
    // LA fields, apart from those the Presumido row fills.
    CarregarOpcao(34, "", "Lalur", "OPCAOLALUR",
                  "APURALALUR, DATALALUR, REGIMEAPURACAO, APURAIRPJ, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ, APURACSLL, "
                  "CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL",
                  "DATALALUR", false);
    // IPI, ICMS and ISSQN pass true and are looked up for the establishment. The other tables are
    // looked up for the company alone.
    CarregarOpcao(10, "", "IPI", "OPCAOIPI",
                  "APURAIPI,DATAIPI,TIPOESTABELECIMENTO,PERIODOAPUIPI,CODIGOIMPOSTO,VARIACAOIMPOSTO", "DATAIPI", true);
    CarregarOpcao(45, "", "Contribuição Previdenciária", "OPCAOCONTPATRONAL",
                  "APURACONTPATRONAL,DATACONTPATRONAL,CODIGOIMPOSTOTIC,VARIACAOIMPOSTOTIC,CODIGOIMPOSTOOUTROS,"
                  "VARIACAOIMPOSTOOUTROS,OBSERVACAO",
                  "DATACONTPATRONAL", false);
    // These two don't read an option table here. They ask the EFD and ECF control objects, which
    // have to be given the company and date first.
    CarregarOpcaoEFD(76, "PIS/COFINS");
    CarregarOpcaoECF(71, "IRPJ/CSLL");

    // The test also bounds what enters the SQL text: FSiglaEstado is joined into table and column
    // names just when it equals an entry of kEstadosICMS.
    const bool propria = std::find(std::begin(kEstadosICMS), std::end(kEstadosICMS), FSiglaEstado) !=
                         std::end(kEstadosICMS);
    // Suffix for the table, flag and date column names. SC gives OPCAOICMSSC with APURAICMSSC and
    // DATAICMSSC, while AC, which is not listed, gives OPCAOICMSOUTROS with APURAICMSOUTROS and
    // DATAICMSOUTROS.
    const std::string uf = propria ? FSiglaEstado : "OUTROS";
    // The state's extra columns go between the eleven common ones and PERIODOAPUICMS. The period
    // therefore has no fixed index, and CarregarOpcao takes it from the end of the result.
    CarregarOpcao(1, propria ? FSiglaEstado : "OT", propria ? "ICMS/" + FSiglaEstado : "ICMS/Demais Estados",
                  "OPCAOICMS" + uf,
                  "APURAICMS" + uf + ", DATAICMS" + uf +
                      ", PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS, "
                      "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT, CODIGOIMPOSTODIFA, VARIACAOIMPOSTODIFA" +
                      (propria ? ColunasExtrasICMS(uf) : "") + ", PERIODOAPUICMS",
                  "DATAICMS" + uf, true);
    // The third and fourth columns are the assessment period and the fixed-estimate flag, which
    // case 2 turns into a regime text.
    CarregarOpcao(2, "", "ISSQN", "OPCAOISSQN",
                  "APURAISSQN,DATAISSQN,PERIODOAPUISSQN,REGIMEESTIMAFIXA,CODIGOIMPOSTO,VARIACAOIMPOSTO", "DATAISSQN",
                  true);
}

// Reads the most recent option dated before FDataFinal and, if it is in force, appends it as one
// row. Returns false without touching the dataset otherwise, which is what the Simples Nacional
// fallback relies on. The caller must list the flag as the first of the columns and colunaData as
// the second; the rest follow the order that the case for this code expects. The state matters to
// code 1 alone.
bool TfrMonthlyClosingMap::CarregarOpcao(int codigo, const std::string& estado, const std::string& descricao,
                                         const std::string& tabela, const std::string& colunas,
                                         const std::string& colunaData, bool porEstabelecimento) {
    // The table, columns and date column are this report's own texts; the
    // values enter as literals of integers and dates.
    std::string condicao = "CodigoEmpresa = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa), TFieldType::ftInteger) +
                           " and " + colunaData + " < " +
                           Nutil::ValorParaSQL(Variant::FromDate(FDataFinal), TFieldType::ftDate);
    // Company-wide tables are queried without this condition.
    if (porEstabelecimento)
        condicao += " and CODIGOESTAB = " + Nutil::ValorParaSQL(Variant(FCodigoEstab), TFieldType::ftInteger);
    // Sorts by the second selected column, which is the option date in every list passed in. A
    // list with the date elsewhere would sort by the wrong column and also fail the date test on
    // v[1].
    condicao += " order by 2 desc";
    const TVariantArray v = nDMSQLDataSet->PegarValoresCampos(tabela, colunas, condicao);
    // The latest option decides alone.
    if (v.empty() || v[1].IsNull() || TextoDe(v[0]) == "0") return false;

    // From here on the row is certain to be stored, because the checks that can refuse it come
    // before the Append.
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    ds.Append();
    const auto campo = [&ds](int posicao) { return ds.Fields(posicao); };
    // Copies a column as it came, nulls included, so a missing tax code stays null and preenchido
    // later leaves it out of the line.
    const auto por = [&](int posicao, std::size_t coluna) { campo(posicao)->SetValue(v[coluna]); };
    // Stores a text unless it is empty. The field then stays null, and the printed line omits that
    // part.
    const auto texto = [&](int posicao, const std::string& t) {
        if (!t.empty()) campo(posicao)->SetValue(Variant(t));
    };
    campo(ixOpc_Codigo)->SetValue(Variant(codigo));
    campo(ixOpc_Descricao)->SetValue(Variant(descricao));
    por(ixOpc_DataOpcao, 1);
    static const TTextos porte = {{1, "Microempresa"}, {2, "Empresa de Pequeno Porte"}};
    // The indexes below count the columns of the list passed for each code in
    // CarregarOpcaoTributaria, with 0 the flag and 1 the date. Changing a list there shifts the
    // indexes here, and nothing checks that the two agree.
    switch (codigo) {
        case 33:
            texto(ixOpc_PorteEmpresa, Texto(porte, v[2]));
            // The two types come before the two amounts, matching ICMSFIXO, ISSQNFIXO, VALORICMS,
            // VALORISSQN at indexes 3 to 6.
            por(ixOpc_ICMSFixo, 3);
            por(ixOpc_ISSQNFixo, 4);
            por(ixOpc_ValorICMS, 5);
            por(ixOpc_ValorISSQN, 6);
            texto(ixOpc_RegimeApuracao, Texto({{1, "Competência"}, {2, "Caixa"}}, v[7]));
            break;
        case 30:
            texto(ixOpc_PorteEmpresa, Texto(porte, v[2]));
            por(ixOpc_ContribIPI, 3);
            por(ixOpc_ContribISS, 4);
            por(ixOpc_ContribAliq, 5);
            break;
        case 31: {
            por(ixOpc_PeriodoApuracao, 3);
            // Destination fields in the order of the selected pairs. The PIS and COFINS codes come
            // from the columns ending in FAT but go to the plain PIS and COFINS fields, which is
            // where the printing of code 31 looks for them.
            const int pares[][2] = {{ixOpc_CodigoImpostoPIS, ixOpc_VariacaoImpostoPIS},
                                    {ixOpc_CodigoImpostoCOFINS, ixOpc_VariacaoImpostoCOFINS},
                                    {ixOpc_CodigoImpostoCSLL, ixOpc_VariacaoImpostoCSLL},
                                    {ixOpc_CodigoImpostoIRPJ, ixOpc_VariacaoImpostoIRPJ}};
            // Pair i sits at 4 + 2i and 5 + 2i: PIS at 4 and 5, COFINS at 6 and 7, CSLL at 8 and
            // 9, IRPJ at 10 and 11.
            for (std::size_t i = 0; i < 4; ++i) {
                por(pares[i][0], 4 + 2 * i);
                por(pares[i][1], 5 + 2 * i);
            }
            break;
        }
        case 32: {
            // ImprimirOpcaoTributaria compares the second of these texts literally to decide on
            // its CUM items, so rewording it here means rewording it there.
            texto(ixOpc_RegimeApuracao, Texto({{1, "Não-Cumulativo"}, {2, "Não-Cumulativo e Cumulativo"}}, v[2]));
            const int campos[] = {ixOpc_ApuraPisFat,           ixOpc_CodigoImpostoPisFat,   ixOpc_VariacaoImpostoPisFat,
                                  ixOpc_CodigoImpostoPisCum,   ixOpc_VariacaoImpostoPisCum, ixOpc_ApuraCofinsFat,
                                  ixOpc_CodigoImpostoCofinsFat, ixOpc_VariacaoImpostoCofinsFat,
                                  ixOpc_CodigoImpostoCofinsCum, ixOpc_VariacaoImpostoCofinsCum};
            // Field i takes column 3 + i, from the PIS flag at 3 to the last COFINS variation at
            // 12.
            for (std::size_t i = 0; i < 10; ++i) por(campos[i], 3 + i);
            break;
        }
        case 34: {
            texto(ixOpc_RegimeApuracao, Texto({{1, "Mensal"}, {2, "Trimestral"}}, v[2]));
            const int campos[] = {ixOpc_LAApuraIRPJ, ixOpc_LACodigoImpIRPJ, ixOpc_LAVariacaoImpIRPJ,
                                  ixOpc_LAApuraCSLL, ixOpc_LACodigoImpCSLL, ixOpc_LAVariacaoImpCSLL};
            // Columns 3 to 8: flag, code and variation for IRPJ, then the same three for CSLL.
            for (std::size_t i = 0; i < 6; ++i) por(campos[i], 3 + i);
            break;
        }
        case 10:
            // The null test comes first because the description is looked up by integer code.
            texto(ixOpc_TipoEstabelecimento,
                  v[2].IsNull() ? "" : DescrTipoEstabelecimento(static_cast<int>(v[2].AsInteger())));
            // A missing period is stored as 3, which prints as "Período Mensal". IPI is the one
            // kind here that gets a default period.
            campo(ixOpc_PeriodoApuracao)->SetValue(v[3].IsNull() ? Variant(3) : v[3]);
            por(ixOpc_CodigoImposto, 4);
            por(ixOpc_VariacaoImposto, 5);
            break;
        case 45:
            por(ixOpc_ContPatImpostoTIC, 2);
            por(ixOpc_ContPatVariacaoTIC, 3);
            por(ixOpc_ContPatImpostoOUTROS, 4);
            por(ixOpc_ContPatVariacaoOUTROS, 5);
            break;
        case 2:
            por(ixOpc_PeriodoApuracao, 2);
            // Just the value 1 means a fixed estimate. Null and other values become "Normal", so
            // an ISSQN row never lacks a regime.
            texto(ixOpc_RegimeApuracao, !v[3].IsNull() && v[3].AsInteger() == 1 ? "Est. Fixa" : "Normal");
            por(ixOpc_CodigoImposto, 4);
            por(ixOpc_VariacaoImposto, 5);
            break;
        case 1: {
            // Two characters: the state's own abbreviation, or "OT" for the shared table. The same
            // value picks the texts and, further down, the state's extra columns.
            texto(ixOpc_Estado, estado);
            texto(ixOpc_TipoEstabelecimento,
                  v[3].IsNull() ? "" : DescrTipoEstabelecimento(static_cast<int>(v[3].AsInteger())));
            // The texts for company size and regime differ by state, so the same code in v[2] or
            // v[4] may read differently from one state to another.
            const TTextosICMS& t = TextosICMS(estado);
            texto(ixOpc_PorteEmpresa, Texto(t.Porte, v[2]));
            // When the state's texts carry a single regime, it is used whatever v[4] holds.
            // Otherwise the code is looked up, and an unlisted one leaves the field null.
            texto(ixOpc_RegimeApuracao, t.RegimeUnico ? t.RegimeUnico : Texto(t.Regime, v[4]));
            por(ixOpc_CodigoImposto, 5);
            por(ixOpc_VariacaoImposto, 6);
            por(ixOpc_CodigoImpostoST, 7);
            por(ixOpc_VariacaoImpostoST, 8);
            por(ixOpc_CodigoImpostoDIFA, 9);
            por(ixOpc_VariacaoImpostoDIFA, 10);
            // The assessment period the PR sub-period totals read, last of the columns.
            por(ixOpc_PeriodoApuracao, v.size() - 1);
            // States whose two extra columns are a tax code and its variation. The rows of other
            // states leave these eight fields null, so their items don't appear when the ICMS line
            // is printed.
            const std::map<std::string, std::pair<int, int>> fundos = {
                {"SC", {ixOpc_CodigoImpostoPRODEC, ixOpc_VariacaoImpostoPRODEC}},
                {"PE", {ixOpc_CodigoImpostoFecep, ixOpc_VariacaoImpostoFecep}},
                {"BA", {ixOpc_CodigoImpostoFundoPob, ixOpc_VariacaoImpostoFundoPob}},
                {"RJ", {ixOpc_CodigoImpostoFecp, ixOpc_VariacaoImpostoFecp}}};
            // Indexes 11 and 12 exist as extra columns just for the states in the map. For a state
            // without extras, index 11 is already the period, so this must stay behind the lookup.
            if (const auto f = fundos.find(estado); f != fundos.end()) {
                por(f->second.first, 11);
                por(f->second.second, 12);
            }
            // The state is tested first because index 11 holds the centralised bookkeeping flag
            // for MG alone.
            if (estado == "MG" && !v[11].IsNull() && v[11].AsInteger() == 1)
                texto(ixOpc_DadosAdicionais, "Escrituração Centralizada");
            break;
        }
        default: break;
    }
    // Leaves the insert state and puts the row in its place by CODIGO.
    ds.Post();
    return true;
}

// Appends the EFD row without checking whether the company has opted for it. That check waits
// until printing, where a row of a company that hasn't opted is skipped.
void TfrMonthlyClosingMap::CarregarOpcaoEFD(int codigo, const std::string& descricao) {
    TnUtilOpcaoEFD& efd = Nutilopcaoefd_u::ControleOpcaoEFD();
    // The company and date have to be set before the getters below, which take no arguments. The
    // same control object is asked again at printing time. Note that the date is the start of the
    // period, whereas CarregarOpcao compares with FDataFinal.
    efd.CodigoEmpresa = FCodigoEmpresa;
    efd.Data = FDataInicial;
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    ds.Append();
    const auto campo = [&ds](int posicao, const Variant& v) { ds.Fields(posicao)->SetValue(v); };
    campo(ixOpc_Codigo, codigo);
    campo(ixOpc_Descricao, descricao);
    const TDateTime data = efd.GetDataEFD();
    // A zero TDateTime stands for no date. Storing it would print a day in 1899, so the field
    // stays null and R2 comes out empty.
    if (data != 0) campo(ixOpc_DataOpcao, Variant::FromDate(data));
    const std::string incidencia = DescrIncidenciaEFD(efd.GetIncTributaria());
    if (!incidencia.empty()) campo(ixOpc_INDINCTRIBEFD, incidencia);
    // Code and variation for PIS and COFINS, non-cumulative then cumulative. Zero codes are stored
    // as they come and dropped later by parNaoZero.
    campo(ixOpc_CodImpostoPISNCEFD, efd.GetCodigoImpostoPISNCum());
    campo(ixOpc_VariacaoImpostoPISNCEFD, efd.GetVariacaoImpostoPISNCum());
    campo(ixOpc_CodImpostoPISCUMEFD, efd.GetCodigoImpostoPISCum());
    campo(ixOpc_VariacaoImpostoPISCUMEFD, efd.GetVariacaoImpostoPISCum());
    campo(ixOpc_CodImpostoCOFINSNCEFD, efd.GetCodigoImpostoCOFINSNCum());
    campo(ixOpc_VariacaoImpostoCOFINSNCEFD, efd.GetVariacaoImpostoCOFINSNCum());
    campo(ixOpc_CodImpostoCOFINSCUMEFD, efd.GetCodigoImpostoCOFINSCum());
    campo(ixOpc_VariacaoImpostoCOFINSCUMEFD, efd.GetVariacaoImpostoCOFINSCum());
    ds.Post();
}

// Prepares the ECF control and chooses the loader by the form of profit taxation. The helpers it
// calls fetch the control again without setting company or date, so they must not be called before
// this has run.
void TfrMonthlyClosingMap::CarregarOpcaoECF(int codigo, const std::string& descricao) {
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    ecf.CodigoEmpresa = FCodigoEmpresa;
    ecf.Data = FDataInicial;
    // Forms 1 and 5 have a loader. With another form no row is added, and the month has no line
    // for code 71.
    const int forma = ecf.GetFormaTribLucro();
    if (forma == 1)
        CarregarECFLucroReal(codigo, descricao);
    else if (forma == 5)
        CarregarECFLucroPresumido(codigo, descricao);
}

void TfrMonthlyClosingMap::CarregarECFLucroReal(int codigo, const std::string& descricao) {
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    // The values are taken as one record before the row is opened.
    const TLucroReal r = ecf.GetLucroReal();
    // Leaves the new row open for editing with its common fields filled. The Post at the end of
    // this method completes it.
    IniciarLinhaECF(codigo, descricao);
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    const auto campo = [&ds](int posicao, const Variant& v) { ds.Fields(posicao)->SetValue(v); };
    const std::string regime = DescrPeriodoECF(r.PeriodoApuracao);
    if (!regime.empty()) campo(ixOpc_RegimeApuracaoECF, regime);
    campo(ixOpc_CodigoImpostoIRPJECF, r.CodigoImpostoIRPJ);
    campo(ixOpc_VariacaoImpostoIRPJECF, r.VariacaoImpostoIRPJ);
    // The annual pair goes into the ANUECF fields, which the Presumido loader doesn't fill.
    campo(ixOpc_CodigoImpostoIRPJANUECF, r.CodigoImpostoIRPJAnual);
    campo(ixOpc_VariacaoImpostoIRPJANUECF, r.VariacaoImpostoIRPJAnual);
    campo(ixOpc_CodigoImpostoCSLLECF, r.CodigoImpostoCSLL);
    campo(ixOpc_VariacaoImpostoCSLLECF, r.VariacaoImpostoCSLL);
    campo(ixOpc_CodigoImpostoCSLLANUECF, r.CodigoImpostoCSLLAnual);
    campo(ixOpc_VariacaoImpostoCSLLANUECF, r.VariacaoImpostoCSLLAnual);
    ds.Post();
}

// Differs from the Lucro Real loader in reaching the fields by name, since it also fills the two
// LMEECF columns, which have no ixOpc_ position. The names must match those in kCamposOpcao.
void TfrMonthlyClosingMap::CarregarECFLucroPresumido(int codigo, const std::string& descricao) {
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    const TLucroPresumido p = ecf.GetLucroPresumido();
    IniciarLinhaECF(codigo, descricao);
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    const auto campo = [&ds](const char* nome, const Variant& v) { ds.FieldByName(nome)->SetValue(v); };
    const std::string regime = DescrPeriodoECF(p.PeriodoApuracao);
    if (!regime.empty()) campo("REGIMEAPURACAOECF", regime);
    campo("CODIGOIMPOSTOIRPJECF", p.CodigoImpostoIRPJ);
    campo("VARIACAOIMPOSTOIRPJECF", p.VariacaoImpostoIRPJ);
    // The second pair has no position of its own.
    campo("CODIGOIMPOSTOIRPJLMEECF", p.CodigoImpostoIRPJLME);
    // The LMEECF pair is kept in the dataset, but the line built by ImprimirOpcaoTributaria
    // doesn't include it.
    campo("VARIACAOIMPOSTOIRPJLMEECF", p.VariacaoImpostoIRPJLME);
    campo("CODIGOIMPOSTOCSLLECF", p.CodigoImpostoCSLL);
    campo("VARIACAOIMPOSTOCSLLECF", p.VariacaoImpostoCSLL);
    ds.Post();
}

// Opens an ECF row and fills the code, description, form and date. It doesn't post: the caller
// goes on writing to the same open row and must call Post itself.
void TfrMonthlyClosingMap::IniciarLinhaECF(int codigo, const std::string& descricao) {
    TnUtilOpcaoECF& ecf = Nutilopcaoecf_u::ControleOpcaoECF();
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    ds.Append();
    ds.Fields(ixOpc_Codigo)->SetValue(Variant(codigo));
    ds.Fields(ixOpc_Descricao)->SetValue(Variant(descricao));
    ds.Fields(ixOpc_FormaTributLucroECF)->SetValue(Variant(ecf.GetFormaTribLucro()));
    const TDateTime data = ecf.GetDataECF();
    // As in the EFD row, a zero date is left null rather than stored.
    if (data != 0) ds.Fields(ixOpc_DataOpcao)->SetValue(Variant::FromDate(data));
}

// Reloads the options and prints one band per row, with the description in R1, the date in R2 and
// the assembled text in R3. The text starts with parts common to several kinds, taken from
// whichever fields are filled, and the switch then adds what belongs to the code.
void TfrMonthlyClosingMap::ImprimirOpcaoTributaria() {
    CarregarOpcaoTributaria();
    TnClientDataSet& ds = *cdsOpcaoTributaria;
    if (ds.IsEmpty()) return;
    // The month's first band opens its page: the page header prints the
    // head.
    DefinirDetalheCabecalho(kBandaColunasOpcao);
    RepParam("RSubTitulo", "OPÇÃO TRIBUTÁRIA");
    LimparLinha();
    // Looks the field up on the current row at each call, so these lambdas can be defined once
    // outside the loop and still follow ds.Next.
    const auto f = [&ds](int posicao) { return ds.Fields(posicao); };
    // Treats null and an empty text alike. A numeric 0 counts as filled, since its text is "0";
    // the pairs where 0 means absent go through parNaoZero instead.
    const auto preenchido = [&](int posicao) { return !f(posicao)->IsNull() && !f(posicao)->AsString().empty(); };
    // Code and variation as text, for example "100/2" for code 100 and variation 2.
    const auto par = [&](int codigo, int variacao) { return f(codigo)->AsString() + "/" + f(variacao)->AsString(); };
    // A pair of plain integers, when its code is not 0.
    const auto parNaoZero = [&](std::string& l, int codigo, int variacao) {
        // Used for the EFD and ECF rows, where a code that doesn't apply arrives as 0 rather than
        // as null.
        if (f(codigo)->AsInteger() != 0)
            l += ", " + IntToStr(f(codigo)->AsInteger()) + "/" + IntToStr(f(variacao)->AsInteger());
    };
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l;
        // Evaluated when an item is added, so the first item gets no comma whichever one it turns
        // out to be.
        const auto sep = [&l] { return l.empty() ? std::string() : std::string(", "); };
        const auto item = [&](const std::string& texto) { l += sep() + texto; };
        const int codigo = static_cast<int>(f(ixOpc_Codigo)->AsInteger());
        // With both texts filled, the size follows the regime in brackets, as in "Regime
        // Caixa(Microempresa)". With the size alone, it reads "Enquadramento Microempresa".
        if (preenchido(ixOpc_RegimeApuracao)) {
            l = "Regime " + f(ixOpc_RegimeApuracao)->AsString();
            if (preenchido(ixOpc_PorteEmpresa)) l += "(" + f(ixOpc_PorteEmpresa)->AsString() + ")";
        } else if (preenchido(ixOpc_PorteEmpresa)) {
            item("Enquadramento " + f(ixOpc_PorteEmpresa)->AsString());
        }
        if (preenchido(ixOpc_TipoEstabelecimento)) item("Estab. " + f(ixOpc_TipoEstabelecimento)->AsString());
        if (preenchido(ixOpc_DadosAdicionais)) item(f(ixOpc_DadosAdicionais)->AsString());
        // A null period becomes 0, which matches none of the period texts below.
        const int periodo = f(ixOpc_PeriodoApuracao)->IsNull() ? 0 : static_cast<int>(f(ixOpc_PeriodoApuracao)->AsInteger());
        // The period codes have two scales. For Presumido, 1 is monthly and 2 quarterly; for the
        // other kinds that fill this field, 1 is ten days, 2 a fortnight and 3 a month. Without
        // this branch, a monthly Presumido row would print "Período Decendial".
        if (codigo == 31) {
            if (periodo == 1) item("Período Mensal");
            if (periodo == 2) item("Período Trimestral");
            for (const auto& [nome, c, v] :
                 {std::tuple{"PIS/Pasep(", ixOpc_CodigoImpostoPIS, ixOpc_VariacaoImpostoPIS},
                  std::tuple{"COFINS(", ixOpc_CodigoImpostoCOFINS, ixOpc_VariacaoImpostoCOFINS},
                  std::tuple{"CSLL(", ixOpc_CodigoImpostoCSLL, ixOpc_VariacaoImpostoCSLL},
                  std::tuple{"IRPJ(", ixOpc_CodigoImpostoIRPJ, ixOpc_VariacaoImpostoIRPJ}})
                if (preenchido(c)) item(nome + par(c, v) + ")");
        } else if (periodo >= 1 && periodo <= 3) {
            item(periodo == 1 ? "Período Decendial" : periodo == 2 ? "Período Quinzenal" : "Período Mensal");
        }
        switch (codigo) {
            case 32: {
                // The flags switch the PIS and COFINS items on separately; a code stored under a
                // flag other than "1" isn't printed.
                const bool pis = f(ixOpc_ApuraPisFat)->AsString() == "1";
                const bool cofins = f(ixOpc_ApuraCofinsFat)->AsString() == "1";
                if (pis && preenchido(ixOpc_CodigoImpostoPisFat))
                    item("PIS/Pasep(" + par(ixOpc_CodigoImpostoPisFat, ixOpc_VariacaoImpostoPisFat) + ")");
                if (cofins && preenchido(ixOpc_CodigoImpostoCofinsFat))
                    item("COFINS(" + par(ixOpc_CodigoImpostoCofinsFat, ixOpc_VariacaoImpostoCofinsFat) + ")");
                if (pis && preenchido(ixOpc_CodigoImpostoPisCum))
                    item("PIS/Pasep(" + par(ixOpc_CodigoImpostoPisCum, ixOpc_VariacaoImpostoPisCum) + ")");
                if (cofins && preenchido(ixOpc_CodigoImpostoCofinsCum))
                    item("COFINS(" + par(ixOpc_CodigoImpostoCofinsCum, ixOpc_VariacaoImpostoCofinsCum) + ")");
                if (f(ixOpc_RegimeApuracao)->AsString() == "Não-Cumulativo e Cumulativo") {
                    if (pis) item("PIS/Pasep CUM(" + par(ixOpc_CodigoImpostoPisCum, ixOpc_VariacaoImpostoPisCum) + ")");
                    if (cofins)
                        item("COFINS CUM(" + par(ixOpc_CodigoImpostoCofinsCum, ixOpc_VariacaoImpostoCofinsCum) + ")");
                }
                break;
            }
            case 34:
                // Each tax has its own flag, so a Lalur row may list IRPJ, CSLL, both or neither.
                if (f(ixOpc_LAApuraIRPJ)->AsString() == "1")
                    item("IRPJ(" + par(ixOpc_LACodigoImpIRPJ, ixOpc_LAVariacaoImpIRPJ) + ")");
                if (f(ixOpc_LAApuraCSLL)->AsString() == "1")
                    item("CSLL(" + par(ixOpc_LACodigoImpCSLL, ixOpc_LAVariacaoImpCSLL) + ")");
                break;
            case 10:
                if (preenchido(ixOpc_CodigoImposto)) item("IPI(" + par(ixOpc_CodigoImposto, ixOpc_VariacaoImposto) + ")");
                break;
            case 1:
                // Every candidate is tried, but a fund's code is filled just for its own state. An
                // RJ row can thus show ICMS, ST, DIFA and FECP, never PRODEC or FECEP.
                for (const auto& [nome, c, v] :
                     {std::tuple{"ICMS(", ixOpc_CodigoImposto, ixOpc_VariacaoImposto},
                      std::tuple{"ST(", ixOpc_CodigoImpostoST, ixOpc_VariacaoImpostoST},
                      std::tuple{"DIFA(", ixOpc_CodigoImpostoDIFA, ixOpc_VariacaoImpostoDIFA},
                      std::tuple{"PRODEC(", ixOpc_CodigoImpostoPRODEC, ixOpc_VariacaoImpostoPRODEC},
                      std::tuple{"FUNDO POB(", ixOpc_CodigoImpostoFundoPob, ixOpc_VariacaoImpostoFundoPob},
                      std::tuple{"FECP(", ixOpc_CodigoImpostoFecp, ixOpc_VariacaoImpostoFecp},
                      std::tuple{"FECEP(", ixOpc_CodigoImpostoFecep, ixOpc_VariacaoImpostoFecep}})
                    if (preenchido(c)) item(nome + par(c, v) + ")");
                break;
            case 33:
                // Type "2" prints a fixed amount and type "1" says the tax is paid within Simples.
                // A type of 2 with an amount of 0 adds nothing, as do other types. With Brazilian
                // separators, a fixed ICMS of 1500 gives "ICMS Fixo(1.500,00)".
                for (const auto& [tipo, valor, nome] :
                     {std::tuple{ixOpc_ICMSFixo, ixOpc_ValorICMS, std::string("ICMS")},
                      std::tuple{ixOpc_ISSQNFixo, ixOpc_ValorISSQN, std::string("ISSQN")}}) {
                    if (!preenchido(tipo)) continue;
                    const std::string t = f(tipo)->AsString();
                    if (t == "2" && f(valor)->AsFloat() > 0)
                        item(nome + " Fixo(" + FormatFloat("#,##0.00", f(valor)->AsFloat()) + ")");
                    else if (t == "1")
                        item(nome + "(Junto com Simples)");
                }
                break;
            case 30: {
                // Puts the word "Contribuinte" before the first name alone: with IPI and ISS set
                // the text is "Contribuinte IPI, ISS", and with ISS alone "Contribuinte ISS".
                bool primeiro = true;
                for (const auto& [campo, nome] : {std::pair{ixOpc_ContribIPI, "IPI"}, std::pair{ixOpc_ContribISS, "ISS"},
                                                  std::pair{ixOpc_ContribAliq, "Aliq. Diferenciadas"}}) {
                    if (f(campo)->IsNull() || f(campo)->AsInteger() == 0) continue;
                    item(std::string(primeiro ? "Contribuinte " : "") + nome);
                    primeiro = false;
                }
                break;
            }
            case 45:
                // Added without a separator because l is still empty here: a row of code 45 fills
                // none of the regime, size, establishment or period fields used above.
                l += "Natureza e Detalhamento de Produtos";
                if (preenchido(ixOpc_ContPatImpostoTIC))
                    l += ", TI/TIC(" + par(ixOpc_ContPatImpostoTIC, ixOpc_ContPatVariacaoTIC) + ")";
                if (preenchido(ixOpc_ContPatImpostoOUTROS))
                    l += ", DEMAIS(" + par(ixOpc_ContPatImpostoOUTROS, ixOpc_ContPatVariacaoOUTROS) + ")";
                break;
            case 76:
                // Inside the switch, continue acts on the for loop: it goes to ds.Next and skips
                // the band below. A break here would print the row for a company that hasn't
                // opted.
                if (!Nutilopcaoefd_u::ControleOpcaoEFD().GetEhOptanteEFD()) continue;
                // Assigns instead of appending, since an EFD row fills none of the common fields
                // and its text starts with the incidence.
                l = f(ixOpc_INDINCTRIBEFD)->AsString();
                parNaoZero(l, ixOpc_CodImpostoPISNCEFD, ixOpc_VariacaoImpostoPISNCEFD);
                parNaoZero(l, ixOpc_CodImpostoPISCUMEFD, ixOpc_VariacaoImpostoPISCUMEFD);
                parNaoZero(l, ixOpc_CodImpostoCOFINSNCEFD, ixOpc_VariacaoImpostoCOFINSNCEFD);
                parNaoZero(l, ixOpc_CodImpostoCOFINSCUMEFD, ixOpc_VariacaoImpostoCOFINSCUMEFD);
                break;
            case 71:
                // As with EFD, continue passes over the row without printing. The control still
                // holds the company and date set by CarregarOpcaoECF during the reload above.
                if (!Nutilopcaoecf_u::ControleOpcaoECF().EhOptanteECF()) continue;
                l = f(ixOpc_RegimeApuracaoECF)->AsString();
                parNaoZero(l, ixOpc_CodigoImpostoIRPJECF, ixOpc_VariacaoImpostoIRPJECF);
                parNaoZero(l, ixOpc_CodigoImpostoIRPJANUECF, ixOpc_VariacaoImpostoIRPJANUECF);
                parNaoZero(l, ixOpc_CodigoImpostoCSLLECF, ixOpc_VariacaoImpostoCSLLECF);
                parNaoZero(l, ixOpc_CodigoImpostoCSLLANUECF, ixOpc_VariacaoImpostoCSLLANUECF);
                break;
            // ISSQN (2) ends up here, so its line consists of the common parts alone, such as
            // "Regime Normal, Período Mensal" for period 3. Its tax code is stored but not
            // printed.
            default: break;
        }
        // All three parameters are set for each row before its band is printed, so no text carries
        // over from the row before.
        RepParam("R1", f(ixOpc_Descricao)->AsString());
        RepParam("R2", f(ixOpc_DataOpcao)->IsNull() ? std::string() : DateToStr(f(ixOpc_DataOpcao)->AsDateTime()));
        RepParam("R3", l);
        Rep()->RepPrintSection(kBandaLinhaOpcao);
    }
    FecharSecao();
}
