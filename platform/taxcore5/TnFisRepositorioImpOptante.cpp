/*
 * Loads a company's tax options, establishments and taxes from the database into datasets, and
 * turns option codes into display texts. Each option loader names a table and its columns; the
 * shared helpers build the statement, run it, refill the caller's dataset and bind the caller's
 * record to it. The key array carries the company first and the base date second. Column aliases
 * in the statements and the names given by Campos have to agree, since the mapper joins the two by
 * name. The caller holds dataset and record and may pass the same pair again.
 */
#include "TnFisRepositorioImpOptante.h"

#include <algorithm>
#include <map>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "SysUtils.h"

// Pairs each column alias with the member it feeds. The names repeat the aliases written in
// CarregarDadosEstab, so an alias changed there has to change here too.
std::vector<TnMapa::TCampo> TMapEstab::Campos() {
    return {{"CodigoEstab", &CodigoEstab}, {"Identificacao", &Identificacao}, {"SiglaEstado", &SiglaEstado},
            {"NomeEstab", &NomeEstab},     {"InscrEstad", &InscrEstad},       {"InscrFederal", &InscrFederal},
            {"TipoInscr", &TipoInscr},     {"CodigoMunic", &CodigoMunic}};
}

// One record serves the option tables of all taxes, so a loader fills only part of this list.
// Opcao and DataOpcao come from each option loader; the rest depends on the columns it names.
std::vector<TnMapa::TCampo> TMapOpcaoImposto::Campos() {
    return {{"Opcao", &Opcao},
            {"DataOpcao", &DataOpcao},
            {"CodigoEstab", &CodigoEstab},
            {"CodigoImposto", &CodigoImposto},
            {"VariacaoImposto", &VariacaoImposto},
            {"PeriodoApuracao", &PeriodoApuracao},
            {"RegimeApuracao", &RegimeApuracao},
            {"PorteEmpresa", &PorteEmpresa},
            {"TipoEstabelecimento", &TipoEstabelecimento},
            {"Enquadramento", &Enquadramento},
            {"RegimeEstimaFixa", &RegimeEstimaFixa},
            {"TipoEmpresa", &TipoEmpresa},
            {"CodigoImpostoPIS", &CodigoImpostoPIS},
            {"VariacaoImpostoPIS", &VariacaoImpostoPIS},
            {"CodigoImpostoCOFINS", &CodigoImpostoCOFINS},
            {"VariacaoImpostoCOFINS", &VariacaoImpostoCOFINS},
            {"CodigoImpostoCSLL", &CodigoImpostoCSLL},
            {"VariacaoImpostoCSLL", &VariacaoImpostoCSLL},
            {"CodigoImpostoIRPJ", &CodigoImpostoIRPJ},
            {"VariacaoImpostoIRPJ", &VariacaoImpostoIRPJ},
            {"CodigoImpostoIRPJ2", &CodigoImpostoIRPJ2},
            {"VariacaoImpostoIRPJ2", &VariacaoImpostoIRPJ2},
            {"PeriodoIRPJCSLL", &PeriodoIRPJCSLL},
            {"RegimePisCofins", &RegimePisCofins},
            {"ApuraPISFat", &ApuraPISFat},
            {"ApuraCOFINSFat", &ApuraCOFINSFat},
            {"CodigoImpostoPISCum", &CodigoImpostoPISCum},
            {"VariacaoImpostoPISCum", &VariacaoImpostoPISCum},
            {"CodigoImpostoCOFINSCum", &CodigoImpostoCOFINSCum},
            {"VariacaoImpostoCOFINSCum", &VariacaoImpostoCOFINSCum},
            {"ApuraIRPJ", &ApuraIRPJ},
            {"ApuraCSLL", &ApuraCSLL},
            {"CodigoImpostoTIC", &CodigoImpostoTIC},
            {"VariacaoImpostoTIC", &VariacaoImpostoTIC},
            {"CodigoImpostoComercio", &CodigoImpostoComercio},
            {"VariacaoImpostoComercio", &VariacaoImpostoComercio},
            {"CodigoImpostoOutros", &CodigoImpostoOutros},
            {"VariacaoImpostoOutros", &VariacaoImpostoOutros},
            {"IncidenciaTributaria", &IncidenciaTributaria},
            {"FormaTributLucro", &FormaTributLucro},
            {"ICMSFixo", &ICMSFixo},
            {"ISSQNFixo", &ISSQNFixo},
            {"ValorICMS", &ValorICMS},
            {"ValorISSQN", &ValorISSQN}};
}

namespace {

using rtl::TVariantArray;
using rtl::Variant;

// A column of the kind's table and the member it goes to.
struct TColuna {
    const char* Coluna;
    const char* Membro;
};

// Builds the select list as "column alias" pairs: PERIODOAPUISSQN with PeriodoApuracao, then
// CODIGOIMPOSTO with CodigoImposto, gives "PERIODOAPUISSQN PeriodoApuracao, CODIGOIMPOSTO
// CodigoImposto". An empty list gives an empty text, so the caller has to mind the comma before
// it.
std::string Lista(const std::vector<TColuna>& colunas, const std::string& prefixo = "") {
    std::string s;
    for (const auto& c : colunas) {
        if (!s.empty()) s += ", ";
        s += prefixo + c.Coluna + " " + c.Membro;
    }
    return s;
}

// The dataset of the rows, refilled in place, and the record bound to its
// columns again (a new result has new fields).
template <class TMapa>
void Preencher(TnClientDataSetPtr& cds, std::unique_ptr<TMapa>& map, const std::string& sql,
               const TVariantArray& valores, const std::string& indice = "") {
    // The query runs before the caller's dataset is touched, so a statement that raises leaves the
    // earlier rows and binding as they were.
    TnClientDataSetPtr novo = Nutildb::ExecutarSQL(sql, valores);
    // Created only on the first call; later calls refill the same object, so whoever points at the
    // dataset keeps a valid pointer.
    if (!cds) cds = std::make_unique<TnClientDataSet>();
    Nutildb::CopyDataCDS(novo.get(), cds.get());
    cds->SetIndexFieldNames(indice);
    cds->First();
    if (!map) map = std::make_unique<TMapa>();
    // Has to come after the copy, because the record is bound to the fields that the copy leaves
    // in the dataset.
    FieldMapper().MapearFields(cds.get(), map.get());
}

// The company is the first element of the key. An empty key raises here, before a statement is
// run.
int Empresa(const TVariantArray& chave) {
    if (chave.empty()) throw rtl::Exception("TnFisRepositorioImpOptante: a chave não tem a empresa");
    return chave[0].AsInteger();
}

// The base date is the second element of the key. Its time of day is dropped, so a key of the 31st
// at 14:30 compares as the 31st at midnight.
Variant DataBase(const TVariantArray& chave) {
    if (chave.size() < 2) throw rtl::Exception("TnFisRepositorioImpOptante: a chave não tem a data base");
    return Variant::FromDate(rtl::DateOf(chave[1].AsDate()));
}

// The option rows of a company's table, up to the base date; filtro: a
// further term on a bound value of its own (marker :f).
void CarregarOpcaoEmpresa(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const TVariantArray& chave,
                          const std::string& tabela, const char* apura, const char* data,
                          const std::vector<TColuna>& colunas, const std::string& filtro = "",
                          const Variant& valorFiltro = Variant()) {
    // The flag and date columns have a different name in each table; the fixed aliases let one
    // record read them all.
    std::string sql = "select " + std::string(apura) + " Opcao, " + data + " DataOpcao";
    // The comma goes in with the list, so a table with no further columns still gives a valid
    // statement.
    if (!colunas.empty()) sql += ", " + Lista(colunas);
    sql += " from " + tabela + " where CODIGOEMPRESA = :e and " + data + " <= :d";
    TVariantArray valores{Empresa(chave), DataBase(chave)};
    // The filter's value goes in third, after the company and the date, as its marker stands third
    // in the statement. Without a filter neither the marker nor the value is added.
    if (!filtro.empty()) {
        sql += " and " + filtro;
        valores.push_back(valorFiltro);
    }
    // Oldest first, so the latest option not after the base date is the last row.
    sql += " order by " + std::string(data);
    Preencher(cds, map, sql, valores);
}

// The same of an establishment's table: by establishment, then date.
void CarregarOpcaoEstab(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const TVariantArray& chave,
                        const std::string& tabela, const char* apura, const char* data,
                        const std::vector<TColuna>& colunas) {
    // The comma before the column list is always written, so colunas must not be empty here,
    // unlike in CarregarOpcaoEmpresa. Within an establishment the latest option comes last.
    const std::string sql = "select " + std::string(apura) + " Opcao, " + data + " DataOpcao, CODIGOESTAB CodigoEstab, " +
                            Lista(colunas) + " from " + tabela + " where CODIGOEMPRESA = :e and " + data +
                            " <= :d order by CODIGOESTAB, " + data;
    Preencher(cds, map, sql, {Empresa(chave), DataBase(chave)});
}

// An unknown code gives an empty text and not an error, which lets GetEnquadramento leave out a
// part it has no text for.
const char* Texto(const std::map<int, const char*>& textos, int codigo) {
    auto it = textos.find(codigo);
    return it == textos.end() ? "" : it->second;
}

using Nfissfuncoes_u::TextosICMS;
using Nfissfuncoes_u::TTextosICMS;

}  // namespace

// The states that have an ICMS option table of their own. Each entry becomes part of table and
// column names in CarregarOpcaoICMS, so adding a state needs a table that follows the same naming.
const std::vector<std::string>& TnFisRepositorioImpOptante::EstadosComTabelaICMS() {
    static const std::vector<std::string> estados = {"SC", "RS", "PR", "AL", "PE", "SP", "RN", "CE", "MG", "MA", "RO",
                                                     "MT", "BA", "RJ", "GO", "DF", "ES", "MS", "SE", "PA"};
    return estados;
}

// Every state's table in one statement, each row with the state of its
// table; the other states' table stands for "OT".
void TnFisRepositorioImpOptante::CarregarOpcaoICMS(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                   const TVariantArray& chave, const std::string& estado) {
    // These six columns are selected from each state's table, so a column added here must exist in
    // all of them, OUTROS included; a union also needs the same columns in each part.
    static const std::vector<TColuna> colunas = {
        {"PORTEEMPRESA", "PorteEmpresa"},         {"TIPOESTABELECIMENTO", "TipoEstabelecimento"},
        {"REGIMEAPURACAO", "RegimeApuracao"},     {"CODIGOIMPOSTOICMS", "CodigoImposto"},
        {"VARIACAOIMPOSTOICMS", "VariacaoImposto"}, {"PERIODOAPUICMS", "PeriodoApuracao"}};
    // Case and outer blanks do not matter: " sc " reads the SC table.
    const std::string uf = rtl::UpperCase(rtl::Trim(estado));
    const auto& proprios = EstadosComTabelaICMS();
    std::vector<std::string> tabelas;
    // No state means all of them: the 20 tables of the list plus OUTROS, 21 selects in one
    // statement.
    if (uf.empty()) {
        tabelas = proprios;
        tabelas.push_back("OUTROS");
    } else {
        // A state without a table of its own, such as TO, falls back to OUTROS. The text given
        // only chooses among the known names; one that is not in the list never reaches the
        // statement.
        tabelas.push_back(std::find(proprios.begin(), proprios.end(), uf) != proprios.end() ? uf : "OUTROS");
    }
    std::string sql;
    for (const auto& t : tabelas) {
        // With "union all" equal rows are kept; a plain union would merge them.
        if (!sql.empty()) sql += " union all ";
        // The suffix makes up all three names: for SC they are DATAICMSSC, APURAICMSSC and the
        // table OPCAOICMSSC.
        const std::string data = "DATAICMS" + t;
        // The flag is a text in some tables and a number in others.
        sql += "select cast(APURAICMS" + t + " as integer) Opcao, " + data + " DataOpcao, CODIGOESTAB CodigoEstab, '" +
               (t == "OUTROS" ? std::string("OT") : t) + "' Enquadramento, " + Lista(colunas) +
               " from OPCAOICMS" + t + " where CODIGOEMPRESA = :e and " + data + " <= :d";
    }
    // The order goes by position, as the date column has another name in each part: 3 is
    // CodigoEstab and 2 is DataOpcao. A column put in before these two would change the order
    // without an error.
    sql += " order by 3, 2";
    // The company and the date are given once, though each select repeats the markers :e and :d.
    Preencher(cds, map, sql, {Empresa(chave), DataBase(chave)});
}

// Rows per establishment. REGIMEESTIMAFIXA is loaded by this method alone, so RegimeEstimaFixa has
// no column behind it after the other loaders.
void TnFisRepositorioImpOptante::CarregarOpcaoISSQN(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                    const TVariantArray& chave) {
    CarregarOpcaoEstab(cds, map, chave, "OPCAOISSQN", "APURAISSQN", "DATAISSQN",
                       {{"PERIODOAPUISSQN", "PeriodoApuracao"},
                        {"REGIMEESTIMAFIXA", "RegimeEstimaFixa"},
                        {"CODIGOIMPOSTO", "CodigoImposto"},
                        {"VARIACAOIMPOSTO", "VariacaoImposto"}});
}

// Rows per establishment, with the type of establishment that the ICMS loader also fills, but
// without its size and regime columns.
void TnFisRepositorioImpOptante::CarregarOpcaoIPI(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                  const TVariantArray& chave) {
    CarregarOpcaoEstab(cds, map, chave, "OPCAOIPI", "APURAIPI", "DATAIPI",
                       {{"TIPOESTABELECIMENTO", "TipoEstabelecimento"},
                        {"PERIODOAPUIPI", "PeriodoApuracao"},
                        {"CODIGOIMPOSTO", "CodigoImposto"},
                        {"VARIACAOIMPOSTO", "VariacaoImposto"}});
}

// Rows per company. The table and its flag and date columns differ from those in
// CarregarOpcaoSimplesNacional only by a doubled S, so take care when copying names between the
// two.
void TnFisRepositorioImpOptante::CarregarOpcaoSimplesFederal(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                             const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOSIMPLESFEDERAL", "APURASIMPLESFEDERAL", "DATASIMPLESFEDERAL",
                         {{"TIPOEMPRESA", "TipoEmpresa"},
                          {"CODIGOIMPOSTO", "CodigoImposto"},
                          {"VARIACAOIMPOSTO", "VariacaoImposto"}});
}

// The taxes each have a code and variation pair here, and IRPJ has two. The FAT columns for PIS
// and COFINS go to the members without a suffix.
void TnFisRepositorioImpOptante::CarregarOpcaoLucroPresumido(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                             const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOLUCROPRESUMIDO", "APURALUCROPRESUMIDO", "DATALUCROPRESUMIDO",
                         {{"TIPOEMPRESA", "TipoEmpresa"},
                          {"PERIODOAPUIRPJCSLL", "PeriodoIRPJCSLL"},
                          {"CODIGOIMPOSTOPISFAT", "CodigoImpostoPIS"},
                          {"VARIACAOIMPOSTOPISFAT", "VariacaoImpostoPIS"},
                          {"CODIGOIMPOSTOCOFINSFAT", "CodigoImpostoCOFINS"},
                          {"VARIACAOIMPOSTOCOFINSFAT", "VariacaoImpostoCOFINS"},
                          {"CODIGOIMPOSTOCSLL", "CodigoImpostoCSLL"},
                          {"VARIACAOIMPOSTOCSLL", "VariacaoImpostoCSLL"},
                          {"CODIGOIMPOSTOIRPJ", "CodigoImpostoIRPJ"},
                          {"VARIACAOIMPOSTOIRPJ", "VariacaoImpostoIRPJ"},
                          {"CODIGOIMPOSTOIRPJ2", "CodigoImpostoIRPJ2"},
                          {"VARIACAOIMPOSTOIRPJ2", "VariacaoImpostoIRPJ2"}});
}

// PIS and COFINS each come with a flag and two code pairs: the FAT pair goes to the plain members
// and the CUM pair to those ending in Cum. Swapping the two would raise no error, as the columns
// have the same shape.
void TnFisRepositorioImpOptante::CarregarOpcaoLucroRealPisCofins(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                                 const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOLUCROREAL", "APURALUCROREAL", "DATALUCROREAL",
                         {{"REGIMEAPUPISCOFINS", "RegimePisCofins"},
                          {"APURAPISFAT", "ApuraPISFat"},
                          {"CODIGOIMPOSTOPISFAT", "CodigoImpostoPIS"},
                          {"VARIACAOIMPOSTOPISFAT", "VariacaoImpostoPIS"},
                          {"CODIGOIMPOSTOPISCUM", "CodigoImpostoPISCum"},
                          {"VARIACAOIMPOSTOPISCUM", "VariacaoImpostoPISCum"},
                          {"APURACOFINSFAT", "ApuraCOFINSFat"},
                          {"CODIGOIMPOSTOCOFINSFAT", "CodigoImpostoCOFINS"},
                          {"VARIACAOIMPOSTOCOFINSFAT", "VariacaoImpostoCOFINS"},
                          {"CODIGOIMPOSTOCOFINSCUM", "CodigoImpostoCOFINSCum"},
                          {"VARIACAOIMPOSTOCOFINSCUM", "VariacaoImpostoCOFINSCum"}});
}

// The doubled S in OPCAOSSIMPLESFEDERAL and its columns is part of the names; with a single S the
// statement would read the table of CarregarOpcaoSimplesFederal. Besides the tax code, it brings
// the fixed ICMS and ISSQN flags and their values.
void TnFisRepositorioImpOptante::CarregarOpcaoSimplesNacional(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                              const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOSSIMPLESFEDERAL", "APURASSIMPLESFEDERAL", "DATASSIMPLESFEDERAL",
                         {{"TIPOEMPRESA", "TipoEmpresa"},
                          {"CODIGOIMPOSTO", "CodigoImposto"},
                          {"VARIACAOIMPOSTO", "VariacaoImposto"},
                          {"ICMSFIXO", "ICMSFixo"},
                          {"ISSQNFIXO", "ISSQNFixo"},
                          {"VALORICMS", "ValorICMS"},
                          {"VALORISSQN", "ValorISSQN"},
                          {"REGIMEAPURACAO", "RegimeApuracao"}});
}

// Opcao holds the flag of the table as a whole, while IRPJ and CSLL each add a flag of their own
// next to their tax code.
void TnFisRepositorioImpOptante::CarregarOpcaoLalur(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                    const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOLALUR", "APURALALUR", "DATALALUR",
                         {{"REGIMEAPURACAO", "RegimeApuracao"},
                          {"APURAIRPJ", "ApuraIRPJ"},
                          {"CODIGOIMPOSTOIRPJ", "CodigoImpostoIRPJ"},
                          {"VARIACAOIMPOSTOIRPJ", "VariacaoImpostoIRPJ"},
                          {"APURACSLL", "ApuraCSLL"},
                          {"CODIGOIMPOSTOCSLL", "CodigoImpostoCSLL"},
                          {"VARIACAOIMPOSTOCSLL", "VariacaoImpostoCSLL"}});
}

// Three code pairs and no general one, so CodigoImposto and VariacaoImposto are not filled by this
// loader.
void TnFisRepositorioImpOptante::CarregarOpcaoContribPatronal(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                              const TVariantArray& chave) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOCONTPATRONAL", "APURACONTPATRONAL", "DATACONTPATRONAL",
                         {{"CODIGOIMPOSTOTIC", "CodigoImpostoTIC"},
                          {"VARIACAOIMPOSTOTIC", "VariacaoImpostoTIC"},
                          {"CODIGOIMPOSTOCOMERCIO", "CodigoImpostoComercio"},
                          {"VARIACAOIMPOSTOCOMERCIO", "VariacaoImpostoComercio"},
                          {"CODIGOIMPOSTOOUTROS", "CodigoImpostoOutros"},
                          {"VARIACAOIMPOSTOOUTROS", "VariacaoImpostoOutros"}});
}

// A formaTributacao of 0 means no filter. Any other value, 2 for example, adds "and
// FORMATRIBUTLUCRO = :f" with 2 as the third bound value, and only those rows come back.
void TnFisRepositorioImpOptante::CarregarOpcaoECF(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                  const TVariantArray& chave, int formaTributacao) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOECF", "APURAECF", "DATAECF",
                         {{"FORMATRIBUTLUCRO", "FormaTributLucro"}, {"PERIODOAPURACAO", "RegimeApuracao"}},
                         formaTributacao ? "FORMATRIBUTLUCRO = :f" : "", formaTributacao);
}

// An incidencia of 0 brings the rows of all kinds; another value keeps only its own. The NCUM
// columns go to the plain PIS and COFINS members, where CarregarOpcaoLucroRealPisCofins puts the
// FAT ones, so what those members hold depends on the loader.
void TnFisRepositorioImpOptante::CarregarOpcaoEFD(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                  const TVariantArray& chave, int incidencia) {
    CarregarOpcaoEmpresa(cds, map, chave, "OPCAOEFD", "APURAEFD", "DATAEFD",
                         {{"INCIDENCIATRIBUTARIA", "IncidenciaTributaria"},
                          {"CODIGOIMPOSTOPISNCUM", "CodigoImpostoPIS"},
                          {"VARIACAOIMPOSTOPISNCUM", "VariacaoImpostoPIS"},
                          {"CODIGOIMPOSTOPISCUM", "CodigoImpostoPISCum"},
                          {"VARIACAOIMPOSTOPISCUM", "VariacaoImpostoPISCum"},
                          {"CODIGOIMPOSTOCOFINSNCUM", "CodigoImpostoCOFINS"},
                          {"VARIACAOIMPOSTOCOFINSNCUM", "VariacaoImpostoCOFINS"},
                          {"CODIGOIMPOSTOCOFINSCUM", "CodigoImpostoCOFINSCum"},
                          {"VARIACAOIMPOSTOCOFINSCUM", "VariacaoImpostoCOFINSCum"}},
                         incidencia ? "INCIDENCIATRIBUTARIA = :f" : "", incidencia);
}

// Needs only the company in the key; a base date is neither read nor required. CODIGOESTAB is
// selected twice, once as the code and once as Identificacao. The index on CodigoEstab matches the
// order of the statement.
void TnFisRepositorioImpOptante::CarregarDadosEstab(TnClientDataSetPtr& cds, std::unique_ptr<TMapEstab>& map,
                                                    const TVariantArray& chave) {
    Preencher(cds, map,
              "select CODIGOESTAB CodigoEstab, CODIGOESTAB Identificacao, SIGLAESTADO SiglaEstado, NOMEESTAB NomeEstab, "
              "INSCRESTAD InscrEstad, INSCRFEDERAL InscrFederal, TIPOINSCR TipoInscr, CODIGOMUNIC CodigoMunic "
              "from ESTAB where CODIGOEMPRESA = :e order by CODIGOESTAB",
              {Empresa(chave)}, "CodigoEstab");
}

// Code and variation as texts: the option rows hand theirs over as texts.
void TnFisRepositorioImpOptante::CarregarDadosImposto(TnClientDataSetPtr& cds, TField*& descricao) {
    // Takes no key: the whole tax table is loaded, whatever the company.
    TnClientDataSetPtr novo = Nutildb::ExecutarSQL(
        "select cast(CODIGOIMPOSTO as varchar(10)) CODIGOIMPOSTO, cast(VARIACAOIMPOSTO as varchar(10)) "
        "VARIACAOIMPOSTO, DESCRIMPOSTO from IMPOSTO");
    if (!cds) cds = std::make_unique<TnClientDataSet>();
    Nutildb::CopyDataCDS(novo.get(), cds.get());
    // Code and variation together form the index. As both are texts, the order is that of texts,
    // with "10" before "9", and a search needs its values as texts too.
    cds->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    cds->First();
    // Taken after the copy, so that it points into the refilled dataset. The field belongs to cds;
    // the caller must not free it and has to use the one handed over by the latest call.
    descricao = cds->FieldByName("DESCRIMPOSTO");
}

// What the arguments mean depends on tipo: 1 uses both codes and texto, 2 only v1, and 30, 31 and
// 33 only v2. Another tipo gives an empty text.
std::string TnFisRepositorioImpOptante::GetEnquadramento(int tipo, int v1, int v2, const std::string& texto) {
    static const std::map<int, const char*> porte = {{1, "Microempresa"}, {2, "Empresa de Pequeno Porte"}};
    switch (tipo) {
        case 1: {
            const TTextosICMS& t = TextosICMS(rtl::UpperCase(rtl::Trim(texto)));
            // A state with a single regime shows that text whatever v1 holds; otherwise v1 is
            // looked up in the state's own list.
            const std::string regime = t.RegimeUnico ? t.RegimeUnico : Texto(t.Regime, v1);
            const std::string tamanho = Texto(t.Porte, v2);
            // The separator is written only between two texts. With one of them unknown the other
            // stands alone, and with both unknown the result is empty.
            if (regime.empty() || tamanho.empty()) return regime + tamanho;
            return regime + " / " + tamanho;
        }
        // Only 1 is the fixed estimate; any other code, 0 included, reads as Normal.
        case 2: return v1 == 1 ? "Est. Fixa" : "Normal";
        case 30:
        case 31:
        // The three share one list: v2 = 1 gives "Microempresa", 2 gives "Empresa de Pequeno
        // Porte", and another code an empty text.
        case 33: return Texto(porte, v2);
        default: return "";
    }
}

// The same code reads differently by tipo: 1 is "Decendial" for tipo 1, 2 and 10 but "Mensal" for
// 31. A code outside the list, such as 3 for tipo 31, or another tipo gives an empty text.
std::string TnFisRepositorioImpOptante::GetPeriodo(int tipo, int codigo) {
    static const std::map<int, const char*> estab = {{1, "Decendial"}, {2, "Quinzenal"}, {3, "Mensal"}};
    static const std::map<int, const char*> federal = {{1, "Mensal"}, {2, "Trimestral"}};
    switch (tipo) {
        case 1:
        case 2:
        case 10: return Texto(estab, codigo);
        case 31: return Texto(federal, codigo);
        default: return "";
    }
}
