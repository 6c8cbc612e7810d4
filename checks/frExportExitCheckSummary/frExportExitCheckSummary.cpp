/*
 * Prints, for one establishment at a time, the exit postings of a period that carry export data,
 * with each posting's declarations and under each declaration its goods. Consulta builds three
 * queries from the filters that IniciarListagem read: it returns the one that drives the walk over
 * postings and keeps the texts of the other two. AntesDaPrimeiraLinha runs those two, and
 * ImprimirLinha then descends from posting to declaration to goods by ranges over the indexed
 * datasets. Every band takes its values from the same R01 to R11 variables, so they are written
 * just before the band prints. FimDaPassagem drops the field maps and dataset pointers of the
 * walk.
 */
#include "frExportExitCheckSummary.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrExportExitCheckSummary)

namespace {

// Headings, one for each kind of line below. CriarListaSectionsParaZebrar repeats 9 to 16 as plain
// numbers, so a renumbering has to be made there too.
constexpr int kBandaAntesLcto = 9, kBandaAntesExport = 10, kBandaAntesEntradas = 11, kBandaAntesProdutos = 12;
constexpr int kBandaLcto = 13, kBandaExport = 14, kBandaEntrada = 15, kBandaProduto = 16, kBandaFimLcto = 17,
              kBandaEspaco = 18;
// Must equal the literal 1110 that the first select of FSqlDetalhe gives as ORIGEM; a row with any
// other origin prints as a product line.
constexpr int kOrigemEntradas = 1110;

// Escrever fills these by position, so a band can show at most eleven values; the declaration line
// uses all eleven.
const char* const kVariaveis[] = {"R01", "R02", "R03", "R04", "R05", "R06", "R07", "R08", "R09", "R10", "R11"};

using TTabelaCodigos = std::vector<std::pair<int, const char*>>;

// The texts of both tables go into SQL between single quotes, unescaped, so none may contain an
// apostrophe.
const TTabelaCodigos kNaturezas = {{1, "Exportação Direta"},
                                   {2, "Exportação Indireta"},
                                   {3, "Exportação Direta Regime Simplificado"},
                                   {4, "Exportação Indireta Regime Simplificado"}};

// The codes have gaps: 5 and 15, for instance, have no entry and so print an empty text.
const TTabelaCodigos kTiposConhecimento = {
    {1, "AWB"},   {2, "MAWB"},       {3, "HAWB"},      {4, "COMAT"},     {6, "R. EXPRESSAS"}, {7, "ETIQ. EXPRESSAS"},
    {8, "HR. EXPRESSAS"}, {9, "AV7"}, {10, "BL"},      {11, "MBL"},      {12, "HBL"},         {13, "CRT"},
    {14, "DSIC"}, {16, "COMAT BL"},  {17, "RWB"},      {18, "HRWB"},     {19, "TIF/DTA"},     {20, "CP2"},
    {91, "NÂO IATA"}, {92, "MNAO IATA"}, {93, "HNAO IATA"}, {99, "Outros"}};

// The text of a code column from its fixed table; any other code gives an
// empty text.
std::string TextoDoCodigo(const std::string& campo, const TTabelaCodigos& tabela) {
    // For LE.NATUREZAEXPORT this begins "case LE.NATUREZAEXPORT when 1 then 'Exportação Direta'
    // when 2 ...". A null code matches no branch and also ends in the else.
    std::string sql = "case " + campo;
    for (const auto& [codigo, texto] : tabela)
        sql += " when " + std::to_string(codigo) + " then '" + texto + "'";
    return sql + " else '' end";
}

// The models of the exits whose goods are listed.
const char* const kModelos = "L.CDMODELO in ('1', '1B', '4', '55') ";

// The postings, and the declarations, of the establishment and period with
// export data.
const char* const kDeLctoExport =
    "from LCTOFISSAIEXPORT LE "
    "join LCTOFISSAI L on L.CODIGOEMPRESA = LE.CODIGOEMPRESA and L.CHAVELCTOFISSAI = LE.CHAVELCTOFISSAI ";
// Kept apart from the from clause because the declarations query puts more joins between the two.
// It ends without an "and", so a condition appended to it has to bring its own.
const char* const kCondLctoExport =
    "where LE.CODIGOEMPRESA = :pCodigoEmpresa and LE.CODIGOESTAB = :pCodigoEstab "
    "and L.DATALCTOFIS between :pDataInicial and :pDataFinal ";

// Goes through 64 bits, so that a long key or document number is not cut.
std::string Inteiro(const TField* f) { return IntToStr(static_cast<std::int64_t>(f->AsLargeInt())); }

}  // namespace

// Binds the columns of the query that Consulta returns; a column renamed there must be renamed
// here.
std::vector<TnMapa::TCampo> TMapLctoFis::Campos() {
    return {{"CHAVELCTOFISSAI", &ChaveLctoFisSai}, {"NUMERONF", &NumeroNF},       {"SERIENF", &SerieNF},
            {"CDMODELO", &CdModelo},               {"DATALCTOFIS", &DataLctoFis}, {"CHAVENFESAI", &ChaveNFeSai}};
}

// Bound to FSqlExport, where NATUREZAEXPORT and TIPOCONHECEMBARQUE are already the texts of the
// code tables, not the codes.
std::vector<TnMapa::TCampo> TMapLctoExport::Campos() {
    return {{"CHAVELCTOFISSAI", &ChaveLctoFisSai},
            {"NUMERODECLAEXPORT", &NumeroDeclaExport},
            {"DATADECLAEXPORT", &DataDeclaExport},
            {"NATUREZAEXPORT", &NaturezaExport},
            {"NUMEROMEMORANDO", &NumeroMemorando},
            {"DATAREGEXPORT", &DataRegExport},
            {"SEQEXPORT", &SeqExport},
            {"NUMEROCONHECEMBARQUE", &NumeroConhecEmbarque},
            {"DATACONHECEMBARQUE", &DataConhecEmbarque},
            {"DATAAVERBACAOEXPORT", &DataAverbacaoExport},
            {"TIPOCONHECEMBARQUE", &TipoConhecEmbarque},
            {"CODIGOPAIS", &CodigoPais},
            {"NOMEPAIS", &NomePais}};
}

// The meaning of a column depends on ORIGEM. In a linked entry (1110) the number, series and date
// are those of the entry and SEQ is 0; in a product line (1105) they are those of the exit itself
// and CHAVENFEENT is null. CODIGOPESSOA is the exit's person in both.
std::vector<TnMapa::TCampo> TMapLctoDetalhe::Campos() {
    return {{"CHAVELCTOFISSAI", &ChaveLctoFisSai}, {"ORIGEM", &Origem},
            {"SEQEXPORT", &SeqExport},             {"SEQ", &Seq},
            {"NUMERONF", &NumeroNF},               {"CDMODELO", &CdModelo},
            {"SERIENF", &SerieNF},                 {"CODIGOPESSOA", &CodigoPessoa},
            {"DATALCTOFIS", &DataLctoFis},         {"CHAVENFEENT", &ChaveNFEEnt},
            {"QUANTIDADE", &Quantidade},           {"UNIDADEMEDIDA", &UnidaDeMedida},
            {"CODIGOPRODUTO", &CodigoProduto},     {"DESCRPRODUTO", &DescrProduto}};
}

// The maps are handed to the pass as owned and the datasets as borrowed: this class only points at
// what ConsultarDoEstab returns and never frees it.
TfrExportExitCheckSummary::TfrExportExitCheckSummary(TnrwReport* _ARep) : TnListagemPorEstab(_ARep) {
    Passada().Possuir(FMaplctoFis);
    Passada().Possuir(FMapLctoExport);
    Passada().Possuir(FMapLctoDetalhe);
    Passada().Emprestar(cdsLctoExport);
    Passada().Emprestar(cdsLctoDetalhe);
}

TnrwNomesUsados TfrExportExitCheckSummary::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pCodigoEstab", "pNaturezaExportacao", "pLancInicial",
                    "pLancFinal", "ReportFor"};
    n.Bandas = {kBandaAntesLcto, kBandaAntesExport, kBandaAntesEntradas, kBandaAntesProdutos, kBandaLcto,
                kBandaExport, kBandaEntrada, kBandaProduto, kBandaFimLcto, kBandaEspaco};
    n.Variaveis.assign(std::begin(kVariaveis), std::end(kVariaveis));
    return n;
}

// Stripes are wanted only when ReportFor is 1; a missing parameter counts as 0 and gives an empty
// list. The closing and spacing bands, 17 and 18, stay out of the list.
rtl::TIntegerDynArray TfrExportExitCheckSummary::CriarListaSectionsParaZebrar() {
    if (ParamInteiro("ReportFor", 0) != 1) return {};
    return {9, 10, 11, 12, 13, 14, 15, 16};
}

rtl::TIntegerDynArray TfrExportExitCheckSummary::CriarListaSectionsTrocaCor() { return CriarListaSectionsParaZebrar(); }

// ---- the run

void TfrExportExitCheckSummary::IniciarListagem() {
    // The dates and the posting-number interval are checked by their
    // declarations.
    FNaturezaExportacao = Trim(RepParam("pNaturezaExportacao"));
    // No choice means every nature of kNaturezas; a code added to that table must be added here as
    // well.
    if (FNaturezaExportacao.empty()) FNaturezaExportacao = "1;2;3;4";
    // The final number alone switches the filter on: 10 and 20 give "10..20", while 10 and 0 give
    // no filter, so the initial number is then ignored.
    FLancInicial = ParamInteiro("pLancInicial", 0);
    FLancFinal = ParamInteiro("pLancFinal", 0);
    FFiltroLanc = FLancFinal > 0 ? IntToStr(FLancInicial) + ".." + IntToStr(FLancFinal) : "";
}

// Applied to the posting key in all three queries, so that they cover the same interval; without
// an interval it adds nothing to the SQL.
std::string TfrExportExitCheckSummary::FiltroLanc(const std::string& campo) const {
    if (FFiltroLanc.empty()) return "";
    return Nutilinclusao::FilterInterval(campo, FFiltroLanc, Nutilinclusao::tiNumero, true, 1, -1);
}

// Besides returning the postings query, this sets FSqlExport and FSqlDetalhe, so it must run
// before the two load methods and after IniciarListagem.
std::string TfrExportExitCheckSummary::Consulta(TVariantArray&) {
    // The natures are codes: a list that holds anything else is refused.
    const std::string condicoes =
        Nutilinclusao::FilterInterval("LE.NATUREZAEXPORT", FNaturezaExportacao, Nutilinclusao::tiNumero, true, 0) +
        FiltroLanc("LE.CHAVELCTOFISSAI");
    // The country is a left join, so a state without one keeps its declaration. Person and state
    // are inner joins: where either is missing, the posting still prints but this declaration does
    // not.
    FSqlExport = std::string("select distinct LE.CHAVELCTOFISSAI, LE.NUMERODECLAEXPORT, LE.DATADECLAEXPORT, ") +
                 TextoDoCodigo("LE.NATUREZAEXPORT", kNaturezas) +
                 " as NATUREZAEXPORT, LE.NUMEROMEMORANDO, LE.DATAREGEXPORT, LE.SEQEXPORT, "
                 "LE.NUMEROCONHECEMBARQUE, LE.DATACONHECEMBARQUE, LE.DATAAVERBACAOEXPORT, " +
                 TextoDoCodigo("LE.TIPOCONHECEMBARQUE", kTiposConhecimento) +
                 " as TIPOCONHECEMBARQUE, PS.CODIGOPAIS, PS.NOMEPAIS " + kDeLctoExport +
                 "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
                 "join ESTADO E on E.SIGLAESTADO = P.SIGLAESTADO "
                 "left join PAIS PS on PS.CODIGOPAIS = E.CODIGOPAIS " +
                 kCondLctoExport + condicoes;
    // Two selects with the same thirteen columns in the same order, since the union and the "order
    // by" go by position; a new column means renumbering. In the first, the declarations are
    // joined by posting alone, which repeats each link once per declaration, and distinct folds
    // the copies. The second gives every declaration all the product lines: two declarations and
    // three lines make six rows. The "not exists" works per posting, so a declaration without
    // links gets no goods when a sibling has some. The natures are not filtered here, because rows
    // of an unselected declaration are never reached by the walk.
    FSqlDetalhe =
        std::string("select distinct LE.CHAVELCTOFISSAI, 1110 as ORIGEM, LE.SEQEXPORT, 0 as SEQ, E.NUMERONF, "
                    "E.SERIENF, L.CODIGOPESSOA, E.DATALCTOFIS, E.CHAVENFEENT, LE.QUANTIDADE, P.UNIDADEMEDIDA, "
                    "LP.CODIGOPRODUTO, P.DESCRPRODUTO "
                    "from LCTOFISSAIEXPENT LE "
                    "join LCTOFISSAIEXPORT EX on EX.CHAVELCTOFISSAI = LE.CHAVELCTOFISSAI "
                    "and EX.CODIGOEMPRESA = LE.CODIGOEMPRESA "
                    "join LCTOFISSAI L on L.CODIGOEMPRESA = LE.CODIGOEMPRESA and L.CHAVELCTOFISSAI = LE.CHAVELCTOFISSAI "
                    "join LCTOFISENT E on E.CODIGOEMPRESA = LE.CODIGOEMPRESA and E.CHAVELCTOFISENT = LE.CHAVELCTOFISENT "
                    "join LCTOFISSAIPRODUTO LP on LP.CODIGOEMPRESA = LE.CODIGOEMPRESA "
                    "and LP.CHAVELCTOFISSAI = LE.CHAVELCTOFISSAI and LP.SEQ = LE.SEQSAI "
                    "join PRODUTO P on P.CODIGOEMPRESA = LP.CODIGOEMPRESA and P.CODIGOPRODUTO = LP.CODIGOPRODUTO "
                    "where EX.CODIGOEMPRESA = :pCodigoEmpresa and EX.CODIGOESTAB = :pCodigoEstab "
                    "and L.DATALCTOFIS between :pDataInicial and :pDataFinal and ") +
        kModelos + FiltroLanc("EX.CHAVELCTOFISSAI") +
        "union all "
        "select distinct LE.CHAVELCTOFISSAI, 1105 as ORIGEM, LSE.SEQEXPORT, LE.SEQ, L.NUMERONF, L.SERIENF, "
        "L.CODIGOPESSOA, L.DATALCTOFIS, cast(null as varchar(60)) as CHAVENFEENT, LE.QUANTIDADE, P.UNIDADEMEDIDA, "
        "P.CODIGOPRODUTO, P.DESCRPRODUTO "
        "from LCTOFISSAIPRODUTO LE "
        "join LCTOFISSAI L on L.CODIGOEMPRESA = LE.CODIGOEMPRESA and L.CHAVELCTOFISSAI = LE.CHAVELCTOFISSAI "
        "join LCTOFISSAIEXPORT LSE on LSE.CODIGOEMPRESA = L.CODIGOEMPRESA and LSE.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
        "join PRODUTO P on P.CODIGOEMPRESA = LE.CODIGOEMPRESA and P.CODIGOPRODUTO = LE.CODIGOPRODUTO "
        "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCodigoEstab "
        "and L.DATALCTOFIS between :pDataInicial and :pDataFinal and " +
        kModelos + FiltroLanc("L.CHAVELCTOFISSAI") +
        // A posting with linked entries shows those, never its own lines.
        "and not exists(select 1 from LCTOFISSAIEXPENT X "
        "join LCTOFISSAI XL on XL.CODIGOEMPRESA = X.CODIGOEMPRESA and XL.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI "
        "where X.CODIGOEMPRESA = L.CODIGOEMPRESA and X.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
        "and XL.CDMODELO = L.CDMODELO and XL.DATALCTOFIS = L.DATALCTOFIS) "
        // The goods of one declaration then by entry date, document and the rest
        // of the row, so that two entries of one sequence print in one order
        // on every database.
        "order by 1, 3, 4, 8, 5, 6, 7, 9, 12, 10, 2, 11, 13";
    // The join yields one row per declaration; distinct brings a posting with three of them back
    // to one line.
    return std::string("select distinct L.CHAVELCTOFISSAI, L.NUMERONF, L.SERIENF, L.CDMODELO, L.DATALCTOFIS, "
                       "L.CHAVENFESAI ") +
           kDeLctoExport + kCondLctoExport + condicoes;
}

void TfrExportExitCheckSummary::IniciarPassagem() {
    // Cleared for each establishment and set again only when the walk reaches a first posting.
    FTemLctoFis = false;
    Cabecalho().Executar(CodigoEmpresa());
}

void TfrExportExitCheckSummary::DefinirQuebras(TnQuebra&, TnClientDataSet& linhas) {
    // Postings therefore print by key, not by date or document number.
    linhas.SetIndexFieldNames("CHAVELCTOFISSAI");
    FMaplctoFis = FieldMapper().MapearFields<TMapLctoFis>(&linhas);
}

// The two further queries wait until there is a posting to print, so an establishment without any
// does not run them.
void TfrExportExitCheckSummary::AntesDaPrimeiraLinha() {
    FTemLctoFis = true;
    CarregarLctoExport();
    CarregarLctoDetalhe();
}

void TfrExportExitCheckSummary::CarregarLctoExport() {
    cdsLctoExport = ConsultarDoEstab(FSqlExport);
    FMapLctoExport = FieldMapper().MapearFields<TMapLctoExport>(cdsLctoExport);
    // The declarations of a posting in their sequence.
    cdsLctoExport->SetIndexFieldNames("CHAVELCTOFISSAI;SEQEXPORT");
}

// The index fields must stay in this order, because ImprimirLctoDetalhe selects its range by
// posting key and then sequence.
void TfrExportExitCheckSummary::CarregarLctoDetalhe() {
    cdsLctoDetalhe = ConsultarDoEstab(FSqlDetalhe);
    FMapLctoDetalhe = FieldMapper().MapearFields<TMapLctoDetalhe>(cdsLctoDetalhe);
    cdsLctoDetalhe->SetIndexFieldNames("CHAVELCTOFISSAI;SEQEXPORT");
}

// The room check counts the entries heading in place of whichever goods heading will come, as the
// origin is known only once the goods are read.
void TfrExportExitCheckSummary::ImprimirLinha() {
    const TMapLctoFis& m = *FMaplctoFis;
    // A posting starts where its first declaration and goods heading follow it.
    TnImpressorBlocos::CaberOuTerminarPagina(
        *Rep(), {kBandaAntesLcto, 1, kBandaAntesExport, 1, kBandaAntesEntradas, 1}, TnFimPagina::Depois);
    RepPrintSection(kBandaAntesLcto);
    Escrever({Inteiro(m.ChaveLctoFisSai), Inteiro(m.NumeroNF), m.SerieNF->AsString(), m.CdModelo->AsString(),
                     m.DataLctoFis->AsString(), m.ChaveNFeSai->AsString()});
    RepPrintSection(kBandaLcto);
    ImprimirLctoExport();
    RepPrintSection(kBandaFimLcto);
    ImprimirEspaco();
}

void TfrExportExitCheckSummary::ImprimirLctoExport() {
    const TMapLctoExport& m = *FMapLctoExport;
    // The range is the current posting's key; the map's fields follow the dataset's cursor, so the
    // same reference reads each declaration in turn.
    PercorrerFaixa(*cdsLctoExport, {FMaplctoFis->ChaveLctoFisSai->Value()}, [this, &m] {
        ImprimirEspaco();
        RepPrintSection(kBandaAntesExport);
        Escrever({m.SeqExport->AsString(), m.NumeroDeclaExport->AsString(), m.DataDeclaExport->AsString(),
                         m.NaturezaExport->AsString(), m.NumeroMemorando->AsString(), m.DataRegExport->AsString(),
                         m.NumeroConhecEmbarque->AsString(), m.DataConhecEmbarque->AsString(),
                         m.TipoConhecEmbarque->AsString(), m.DataAverbacaoExport->AsString(),
                         m.CodigoPais->AsString() + "-" + m.NomePais->AsString()});
        RepPrintSection(kBandaExport);
        ImprimirLctoDetalhe();
    });
}

void TfrExportExitCheckSummary::ImprimirLctoDetalhe() {
    const TMapLctoDetalhe& m = *FMapLctoDetalhe;
    const auto linha = [this, &m] {
        if (m.Origem->AsInteger() == kOrigemEntradas) {
            // The quantity mask has two fixed decimals, no grouping and no forced leading zero: a
            // half shows as .50.
            Escrever({Inteiro(m.NumeroNF), m.SerieNF->AsString(), m.DataLctoFis->AsString(),
                             m.CodigoPessoa->AsString(), m.ChaveNFEEnt->AsString(),
                             FormatFloat(".00", m.Quantidade->AsFloat()), m.UnidaDeMedida->AsString(),
                             m.CodigoProduto->AsString()});
            RepPrintSection(kBandaEntrada);
        } else {
            Escrever({m.Seq->AsString(), m.CodigoProduto->AsString(), m.DescrProduto->AsString()});
            RepPrintSection(kBandaProduto);
        }
    };
    // The heading of the goods follows the origin of the first of them.
    const auto cabecalho = [this, &m] {
        ImprimirEspaco();
        RepPrintSection(m.Origem->AsInteger() == kOrigemEntradas ? kBandaAntesEntradas : kBandaAntesProdutos);
    };
    // Runs inside the walk over the declarations but on a dataset of its own, so the outer
    // position, which supplies both range values, does not move.
    PercorrerFaixa(*cdsLctoDetalhe, {FMapLctoExport->ChaveLctoFisSai->Value(), FMapLctoExport->SeqExport->Value()},
                   linha, cabecalho);
}

// R01 onwards, as the band to print shows them.
void TfrExportExitCheckSummary::Escrever(const std::vector<std::string>& valores) {
    // Only as many variables as there are values change. After a declaration, a product line
    // rewrites R01 to R03 and leaves R04 to R11 as they were, so a band should show only what its
    // own call sets.
    for (std::size_t i = 0; i < valores.size(); ++i) GetParams()->SetValues(kVariaveis[i], valores[i]);
}

// The spacing is dropped where it no longer fits on the page.
void TfrExportExitCheckSummary::ImprimirEspaco() { TnImpressorBlocos::ImprimirSeCouber(*Rep(), kBandaEspaco); }

void TfrExportExitCheckSummary::FimDaPassagem() { LiberarMapas(); }

// The records go with the walk's queries.
void TfrExportExitCheckSummary::LiberarMapas() {
    // The maps point at fields of the datasets, so they are released together with the pointers
    // and nothing from one establishment is read in the next.
    FMaplctoFis.reset();
    FMapLctoExport.reset();
    FMapLctoDetalhe.reset();
    cdsLctoExport = cdsLctoDetalhe = nullptr;
}
