/*
 * Prints the annex XVI statement, sub-period by sub-period, from two sources: service and sales
 * documents gathered row by row into a dataset in memory, and special regime records read straight
 * from their table. LerParametros creates the empty dataset once; for each sub-period
 * ImprimirPeriodo has the loaders fill it through Acrescentar, then prints it grouped by kind and
 * movement, and empties it for the next. The special regime is loaded before the services print,
 * because their notice of no movement depends on it, and is printed after them.
 */
#include "frAnnex16.h"

#include <vector>

#include "Exception.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAnnex16)

namespace {

// Binds each name to a field of the dataset in memory. The names must match the definitions added
// in LerParametros, so a column is added or renamed in both places.
class TMapDadosImp : public TnMapa {
public:
    TField *Data = nullptr, *UFOrigem = nullptr, *NotaFiscal = nullptr, *NomeMunicipio = nullptr,
           *CodigoMunicipio = nullptr, *TipoNatureza = nullptr, *Descricao = nullptr, *Valor = nullptr,
           *Movimento = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"Data", &Data},
                {"UFOrigem", &UFOrigem},
                {"NotaFiscal", &NotaFiscal},
                {"NomeMunicipio", &NomeMunicipio},
                {"CodigoMunicipio", &CodigoMunicipio},
                {"TipoNatureza", &TipoNatureza},
                {"Descricao", &Descricao},
                {"Valor", &Valor},
                {"Movimento", &Movimento}};
    }
};

// The names are the column aliases of kSqlSaidas, not the table's own: CODIGOMUNICIPIO is the
// municipality's CODIGOESTAD and VALORSERVICO is the CFOP line's VALORCONTABILIMPOSTO.
class TMapSai : public TnMapa {
public:
    TField *CHAVELCTOFISSAI = nullptr, *DATALCTOFIS = nullptr, *CODIGOEMPRESA = nullptr, *CODIGOMUNICIPIO = nullptr,
           *CODIGOCFOP = nullptr, *CDMODELO = nullptr, *SIGLAESTADO = nullptr, *ATODECLARATORIO = nullptr,
           *VALORSERVICO = nullptr, *NOMEMUNIC = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISSAI", &CHAVELCTOFISSAI}, {"DATALCTOFIS", &DATALCTOFIS},
                {"CODIGOEMPRESA", &CODIGOEMPRESA},     {"CODIGOMUNICIPIO", &CODIGOMUNICIPIO},
                {"CODIGOCFOP", &CODIGOCFOP},           {"CDMODELO", &CDMODELO},
                {"SIGLAESTADO", &SIGLAESTADO},         {"ATODECLARATORIO", &ATODECLARATORIO},
                {"VALORSERVICO", &VALORSERVICO},       {"NOMEMUNIC", &NOMEMUNIC}};
    }
};

// Bound to kSqlDetalhes. Here CODIGOMUNICIPIO is an alias of the detail's CODIGOMUNIC, while in
// TMapSai the same name stands for CODIGOESTAD.
class TMapSaiDetalhe : public TnMapa {
public:
    TField *CHAVELCTOFISSAI = nullptr, *SIGLAESTADO = nullptr, *CODIGOMUNICIPIO = nullptr, *DATALCTOFIS = nullptr,
           *VALORSERVICO = nullptr, *NOMEMUNIC = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISSAI", &CHAVELCTOFISSAI}, {"SIGLAESTADO", &SIGLAESTADO},
                {"CODIGOMUNICIPIO", &CODIGOMUNICIPIO}, {"DATALCTOFIS", &DATALCTOFIS},
                {"VALORSERVICO", &VALORSERVICO},       {"NOMEMUNIC", &NOMEMUNIC}};
    }
};

class TMapEntDetalhe : public TnMapa {
public:
    TField *CHAVELCTOFISENT = nullptr, *DATALCTOFIS = nullptr, *CODIGOEMPRESA = nullptr, *VALORTOTAL = nullptr,
           *NOMEMUNIC = nullptr, *CODIGOMUNIC = nullptr, *SIGLAESTADO = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISENT", &CHAVELCTOFISENT}, {"DATALCTOFIS", &DATALCTOFIS},
                {"CODIGOEMPRESA", &CODIGOEMPRESA},     {"VALORTOTAL", &VALORTOTAL},
                {"NOMEMUNIC", &NOMEMUNIC},             {"CODIGOMUNIC", &CODIGOMUNIC},
                {"SIGLAESTADO", &SIGLAESTADO}};
    }
};

class TMapRegimeEspecial : public TnMapa {
public:
    TField *CODIGOANEXO = nullptr, *SIGLAESTADO = nullptr, *VALORSERVICO = nullptr, *ATODECLARATORIO = nullptr,
           *CODIGOMUNICIPIO = nullptr, *CODIGOCFOP = nullptr, *VALORCUSTOS = nullptr, *NOMEMUNIC = nullptr,
           *CODIGONATUREZA = nullptr, *DATALCTOFIS = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CODIGOANEXO", &CODIGOANEXO},         {"SIGLAESTADO", &SIGLAESTADO},
                {"VALORSERVICO", &VALORSERVICO},       {"ATODECLARATORIO", &ATODECLARATORIO},
                {"CODIGOMUNICIPIO", &CODIGOMUNICIPIO}, {"CODIGOCFOP", &CODIGOCFOP},
                {"VALORCUSTOS", &VALORCUSTOS},         {"NOMEMUNIC", &NOMEMUNIC},
                {"CODIGONATUREZA", &CODIGONATUREZA},   {"DATALCTOFIS", &DATALCTOFIS}};
    }
};

// Acrescentar stores this text in each row, so the group header can print it from the current row.
// The numbers match the kinds chosen in CarregarServicos; any other gives an empty text.
const char* DescricaoNatureza(int natureza) {
    switch (natureza) {
        case 1: return "Transporte";
        case 2: return "Energia Elétrica-Distribuição";
        case 3: return "Comunicação";
        case 4: return "Água";
        case 5: return "Vendas fora do Estabelecimento";
        case 6: return "Energia Elétrica-Geração";
        default: return "";
    }
}

// The document's CFOP lines are its ICMS lines: one line a CFOP.
const char* const kSqlSaidas =
    "select S.CHAVELCTOFISSAI, S.DATALCTOFIS, S.CODIGOEMPRESA, M.CODIGOESTAD as CODIGOMUNICIPIO, LC.CODIGOCFOP, "
    "S.CDMODELO, S.SIGLAESTADOORIGEM as SIGLAESTADO, LC.VALOREXVALORADICIONAL as ATODECLARATORIO, "
    "LC.VALORCONTABILIMPOSTO as VALORSERVICO, M.NOMEMUNIC from LCTOFISSAI S join LCTOFISSAICFOP LC on "
    "LC.CODIGOEMPRESA = S.CODIGOEMPRESA and LC.CHAVELCTOFISSAI = S.CHAVELCTOFISSAI and LC.CODIGOESTAB = "
    "S.CODIGOESTAB and LC.TIPOIMPOSTO = 1 left join MUNICIPIO M on M.CODIGOMUNIC = S.CODIGOMUNICORIGEM and "
    "M.SIGLAESTADO = S.SIGLAESTADOORIGEM where S.CODIGOEMPRESA = :e and S.CODIGOESTAB = :s and S.DATALCTOFIS "
    "between :i and :f";
// Appended after the kind's condition. Rows the print order leaves equal
// keep the order they were gathered in: by date, document and line, an
// exit's details by their sequence.
const char* const kOrdemSaidas = " order by S.DATALCTOFIS, S.CHAVELCTOFISSAI, LC.CODIGOCFOP, LC.ALIQIMPOSTO";

// The inner join and the RS condition drop details of other states or of municipalities not in the
// table. An exit whose details are all dropped looks to CarregarServicos like one without details
// and falls back on its own municipality.
const char* const kSqlDetalhes =
    "select D.CHAVELCTOFISSAI, D.SIGLAESTADO, D.CODIGOMUNIC as CODIGOMUNICIPIO, D.DATALCTOFIS, D.VALORTOTAL as "
    "VALORSERVICO, M.NOMEMUNIC from LCTOFISSAIDETMUNICIPIOORIGEM D join MUNICIPIO M on M.CODIGOMUNIC = "
    "D.CODIGOMUNIC and M.SIGLAESTADO = D.SIGLAESTADO where D.CODIGOEMPRESA = :e and D.CODIGOESTAB = :s and "
    "D.DATALCTOFIS between :i and :f and M.SIGLAESTADO = 'RS' order by D.CHAVELCTOFISSAI, D.SEQ";

// Ends inside the where clause so that the CFOP condition can be appended, followed by
// kOrdemEntradas. Unlike the exits, an entry without a municipality detail gives no row, as all
// the joins are inner.
const char* const kSqlEntradas =
    "select E.CHAVELCTOFISENT, E.DATALCTOFIS, E.CODIGOEMPRESA, D.VALORTOTAL, M.NOMEMUNIC, D.CODIGOMUNIC, "
    "M.SIGLAESTADO from LCTOFISENT E join LCTOFISENTCFOP LC on LC.CODIGOEMPRESA = E.CODIGOEMPRESA and "
    "LC.CHAVELCTOFISENT = E.CHAVELCTOFISENT and LC.CODIGOESTAB = E.CODIGOESTAB and LC.TIPOIMPOSTO = 1 join "
    "LCTOFISENTDETMUNICIPIOORIGEM D on D.CODIGOEMPRESA = E.CODIGOEMPRESA and D.CHAVELCTOFISENT = "
    "E.CHAVELCTOFISENT join MUNICIPIO M on M.CODIGOMUNIC = D.CODIGOMUNIC and M.SIGLAESTADO = D.SIGLAESTADO "
    "where E.CODIGOEMPRESA = :e and E.CODIGOESTAB = :s and E.DATALCTOFIS between :i and :f";
const char* const kOrdemEntradas =
    " order by E.DATALCTOFIS, E.CHAVELCTOFISENT, D.SEQ, LC.CODIGOCFOP, LC.ALIQIMPOSTO";

// The parameters are bound by position: company, establishment, first and last day, annex type and
// nature. The left join keeps records whose municipality is not found, with an empty name and
// code.
const char* const kSqlRegimeEspecial =
    "select T.CODIGOANEXO, T.SIGLAESTADO, T.VALORSERVICO, T.ATODECLARATORIO, M.CODIGOESTAD as CODIGOMUNICIPIO, "
    "T.CODIGOCFOP, T.VALORCUSTOS, M.NOMEMUNIC, T.CODIGONATUREZA, T.DATALCTOFIS from TOTALICMSRSANEXOS T left "
    "join MUNICIPIO M on M.CODIGOMUNIC = T.CODIGOMUNIC and M.SIGLAESTADO = T.SIGLAESTADO where T.CODIGOEMPRESA "
    "= :e and T.CODIGOESTAB = :s and T.DATALCTOFIS between :i and :f and T.TIPOANEXO = :t and T.CODIGONATUREZA "
    "= :n order by T.DATALCTOFIS, T.SEQ";

}  // namespace

void TfrAnnex16::LerParametros() {
    DefinirPeriodo(ParamData("pDataInicial"), ParamData("pDataFinal"));
    FOrdem = ParamInteiro("pOrdem", 0);
    FTipoQuebra = ParamInteiro("pQuebra", 0);
    FTipoServico = ParamInteiro("pTipoServico", 0);
    // Service type 7 is the special regime alone, and 8 is everything: all kinds of exit, the
    // entries of sales outside and the special regime. Type 5 takes the exits and entries of sales
    // outside. Type 0 sets neither flag and so gives the exits of all kinds.
    FListarRegimeEspecial = FTipoServico == 7 || FTipoServico == 8;
    FListarVendas = FTipoServico == 5 || FTipoServico == 8;
    FOrdemField = FOrdem == 1 ? "Data" : FOrdem == 2 ? "NotaFiscal" : FOrdem == 3 ? "CodigoMunicipio" : "";
    FCabecalhoPagina = 0;
    cdsDadosImp = std::make_unique<TnClientDataSet>();
    TFieldDefs& d = cdsDadosImp->FieldDefs();
    d.Add("Data", TFieldType::ftString, 10);
    d.Add("UFOrigem", TFieldType::ftString, 4);
    d.Add("NotaFiscal", TFieldType::ftFloat);
    d.Add("NomeMunicipio", TFieldType::ftString, 20);
    d.Add("CodigoMunicipio", TFieldType::ftInteger);
    d.Add("TipoNatureza", TFieldType::ftInteger);
    d.Add("Descricao", TFieldType::ftString, 50);
    d.Add("Valor", TFieldType::ftFloat);
    d.Add("Movimento", TFieldType::ftInteger);
    cdsDadosImp->CreateDataSet();
}

// Clears what belongs to one row or total, so that a section doesn't repeat an earlier row's
// values. pTipoNatureza and pDescricao are left out because group headers set them and they hold
// for the rows that follow.
void TfrAnnex16::LimparParametros() {
    for (const char* n : {"pData", "pNotaFiscal", "pUFOrigem", "pNomeMunicipio", "pValor", "pTotal", "pCodigoMunic"})
        GetParams()->SetValues(n, "");
}

void TfrAnnex16::ImprimirPeriodo() {
    LimparParametros();
    if (FTipoServico != 7) {
        CarregarServicos();
        if (FListarVendas) CarregarVendasForaEstabelecimento();
    }
    // Has to come before ImprimirServicos, which looks at this dataset to decide whether the
    // sub-period had no movement.
    if (FListarRegimeEspecial) CarregarRegimeEspecial();
    if (FTipoServico != 7) ImprimirServicos();
    if (FListarRegimeEspecial) ImprimirRegimeEspecial();
}

// Adds one row for either loader. movimento is 0 for an exit and 1 for an entry, and it parts the
// two within the sales outside when ImprimirServicos sorts and totals.
void TfrAnnex16::Acrescentar(const std::string& data, const std::string& uf, double nota, int codigoMunic,
                             const std::string& nomeMunic, int natureza, double valor, int movimento) {
    const TMapDadosImp& m = *cdsDadosImp->PegarMapa<TMapDadosImp>();
    cdsDadosImp->Append();
    m.Data->SetAsString(data);
    m.UFOrigem->SetAsString(uf);
    m.NotaFiscal->SetAsFloat(nota);
    m.Movimento->SetAsInteger(movimento);
    m.CodigoMunicipio->SetAsInteger(codigoMunic);
    m.NomeMunicipio->SetAsString(nomeMunic);
    m.TipoNatureza->SetAsInteger(natureza);
    m.Valor->SetAsFloat(valor);
    m.Descricao->SetAsString(DescricaoNatureza(natureza));
    cdsDadosImp->Post();
}

void TfrAnnex16::CarregarServicos() {
    using namespace Nfissconsts;
    std::string sql = kSqlSaidas;
    // Types 0, 4 and 8 have no list. Type 4 is chosen by document model instead; 0 and 8 read all
    // exits of the sub-period and leave the sorting out to the loop below.
    const std::vector<int>* lista = FTipoServico == 1   ? &LstCFOPTransporteSai
                                    : FTipoServico == 2 ? &LstCFOPEnergiaDistr
                                    : FTipoServico == 3 ? &LstCFOPComunicacao
                                    : FTipoServico == 5 ? &LstCFOPMunicSai
                                    : FTipoServico == 6 ? &LstCFOPEnergiaGeracao
                                                        : nullptr;
    if (lista) sql += " and (" + Nfissfuncoes_u::MontarFiltroCFOP(*lista, "LC.CODIGOCFOP") + ")";
    if (FTipoServico == 4) sql += " and S.CDMODELO = " + Nutil::ValorParaSQL(Variant("29"));
    sql += kOrdemSaidas;
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                   Variant::FromDate(PeriodoFinal())};
    TnClientDataSetPtr saidas = Nutildb::ExecutarSQL(sql, valores);
    TnClientDataSetPtr detalhes = Nutildb::ExecutarSQL(kSqlDetalhes, valores);
    // SetRange below works on the index, so the details have to be indexed by document key before
    // the loop.
    detalhes->SetIndexFieldNames("CHAVELCTOFISSAI");
    const TMapSai& s = *saidas->PegarMapa<TMapSai>();
    const TMapSaiDetalhe& d = *detalhes->PegarMapa<TMapSaiDetalhe>();
    for (saidas->First(); !saidas->Eof(); saidas->Next()) {
        const std::string cfop = s.CODIGOCFOP->AsString();
        int codigo = 0;
        // The kind is decided by the first four digits, so a longer code such as "5102001" is
        // looked up as 5102. Text that doesn't convert stops the statement with an error naming
        // the exit, rather than leaving its value out unnoticed.
        if (!TryStrToInt(Copy(cfop, 1, 4), codigo))
            throw Exception("Anexo XVI: o CFOP '" + cfop + "' da saída " + s.CHAVELCTOFISSAI->AsString() +
                            " não começa por quatro algarismos.");
        // A CFOP of a list decides the kind over the water model.
        int natureza = s.CDMODELO->AsString() == "29" ? 4 : 0;
        // The lists are tried in this order, and the first that holds the code decides.
        if (Nutil::InIntArray(codigo, LstCFOPTransporteSai)) natureza = 1;
        else if (Nutil::InIntArray(codigo, LstCFOPEnergiaDistr)) natureza = 2;
        else if (Nutil::InIntArray(codigo, LstCFOPComunicacao)) natureza = 3;
        else if (Nutil::InIntArray(codigo, LstCFOPMunicSai)) natureza = 5;
        else if (Nutil::InIntArray(codigo, LstCFOPEnergiaGeracao)) natureza = 6;
        // An exit of none of the kinds is left out. This comes before SetRange, so skipping a row
        // leaves no range active.
        if (!natureza) continue;
        detalhes->SetRange({s.CHAVELCTOFISSAI->Value()}, {s.CHAVELCTOFISSAI->Value()});
        const double nota = s.CHAVELCTOFISSAI->AsFloat();
        if (detalhes->IsEmpty()) {
            // With no detail and no municipality of its own, the exit gives no row.
            if (!s.CODIGOMUNICIPIO->IsNull() && !s.CODIGOMUNICIPIO->AsString().empty())
                Acrescentar(s.DATALCTOFIS->AsString(), s.SIGLAESTADO->AsString(), nota, s.CODIGOMUNICIPIO->AsInteger(),
                            s.NOMEMUNIC->AsString(), natureza, s.VALORSERVICO->AsFloat(), 0);
        } else {
            // One row a detail. The municipality's code and name both come from the detail when
            // its code is filled, otherwise both from the exit. A detail value of 0 takes the CFOP
            // line's value: for a line of 150, a detail of 40 gives 40 and a detail of 0 gives
            // 150.
            for (detalhes->First(); !detalhes->Eof(); detalhes->Next()) {
                const bool proprio = !d.CODIGOMUNICIPIO->IsNull() && !d.CODIGOMUNICIPIO->AsString().empty();
                Acrescentar(d.DATALCTOFIS->AsString(), d.SIGLAESTADO->AsString(), nota,
                            (proprio ? d.CODIGOMUNICIPIO : s.CODIGOMUNICIPIO)->AsInteger(),
                            (proprio ? d.NOMEMUNIC : s.NOMEMUNIC)->AsString(), natureza,
                            d.VALORSERVICO->AsFloat() != 0 ? d.VALORSERVICO->AsFloat() : s.VALORSERVICO->AsFloat(), 0);
            }
        }
        detalhes->CancelRange();
    }
}

// Entries go in under kind 5, the same as the exits of sales outside, with movement 1, so both
// print under one kind heading but with separate totals.
void TfrAnnex16::CarregarVendasForaEstabelecimento() {
    const std::string sql =
        std::string(kSqlEntradas) + " and (" +
        Nfissfuncoes_u::MontarFiltroCFOP(Nfissconsts::LstCFOPMunicEnt, "LC.CODIGOCFOP") + ")" + kOrdemEntradas;
    TnClientDataSetPtr entradas = Nutildb::ExecutarSQL(
        sql, {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()), Variant::FromDate(PeriodoFinal())});
    const TMapEntDetalhe& e = *entradas->PegarMapa<TMapEntDetalhe>();
    for (entradas->First(); !entradas->Eof(); entradas->Next())
        Acrescentar(e.DATALCTOFIS->AsString(), e.SIGLAESTADO->AsString(), e.CHAVELCTOFISENT->AsFloat(),
                    e.CODIGOMUNIC->AsInteger(), e.NOMEMUNIC->AsString(), 5, e.VALORTOTAL->AsFloat(), 1);
}

void TfrAnnex16::CarregarRegimeEspecial() {
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                                   Variant::FromDate(PeriodoFinal()), 16, 9};
    // The dataset is kept between sub-periods: the first call runs the query, and later ones run
    // it again with the new establishment and dates.
    if (cdsRegimeEspecial)
        Nutildb::RefreshSQL(cdsRegimeEspecial, valores);
    else
        cdsRegimeEspecial = Nutildb::ExecutarSQL(kSqlRegimeEspecial, valores);
    cdsRegimeEspecial->SetIndexFieldNames(FOrdem == 2 ? "DATALCTOFIS" : FOrdem == 3 ? "CODIGOMUNICIPIO" : "");
}

void TfrAnnex16::ImprimirServicos() {
    FCabecalhoPagina = 0;
    TnClientDataSet& ds = *cdsDadosImp;
    if (!ds.IsEmpty())
        RepPrintSection(13);
    else if (!FListarRegimeEspecial || cdsRegimeEspecial->IsEmpty())
        ImprimirPeriodoSemMovimentacao(14);
    // Kind and movement must lead the index: the totals break whenever a field changes, so rows of
    // a group have to be adjacent. The chosen order applies within them.
    ds.SetIndexFieldNames("TipoNatureza;Movimento" + (FOrdemField.empty() ? "" : ";" + FOrdemField));
    const TMapDadosImp& m = *ds.PegarMapa<TMapDadosImp>();
    // The footers follow the move, once the next row's parameters are clear.
    TnTotalizador t(&ds);
    // Adds 1 a row, a running count that tells the first kind's header from the later ones.
    const int linhas = t.Coluna("", [] { return 1.0; });
    const int valor = t.Coluna("", m.Valor);
    t.Grupo(
        "TipoNatureza", m.TipoNatureza,
        [this, &t, &m, linhas] {
            RepParam("pTipoNatureza", m.Descricao->AsString());
            // Section 13 was already printed above for the first kind, whose header opens while
            // the count is still 0. If that kind has 3 rows, the next header finds 3 and prints
            // the section again.
            if (t.TotalGeral(linhas) > 0) RepPrintSection(13);
            RepPrintSection(15);
        },
        [this, &ds] {
            // A page a kind; the last one's ends unless the writer suppresses page ends.
            if (FTipoQuebra == 1 && (!ds.Eof() || !Rep()->SuppressPageEnd)) Rep()->SetCSLIsPageEnd(true);
        });
    // Only the sales outside have both movements: their exits and their
    // entries each close with a total of their own, as every other kind.
    t.Grupo(
        "Movimento", m.Movimento,
        [this, &m] {
            if (m.TipoNatureza->AsInteger() != 5) return;
            RepParam("pDescricao", m.Movimento->AsInteger() == 0 ? "Movimento Saídas" : "Movimento Entradas");
            RepPrintSection(14);
        },
        [this, &t, valor] {
            // Level 1 is the movement group, the second one declared. Sales outside with exits of
            // 100 and entries of 30 therefore print 100 and 30, not 130.
            RepParam("pTotal", Valor(t.Total(1, valor)));
            RepPrintSection(10);
        });
    for (ds.First(); !ds.Eof(); ds.Next()) {
        LimparParametros();
        // The order matters: groups the new row has left are closed with their totals, then new
        // ones are opened, and the row is added after that, so its value counts in its own group
        // and not in the previous one.
        t.Fechar();
        t.Abrir();
        RepParam("pData", m.Data->AsString());
        RepParam("pUFOrigem", m.UFOrigem->AsString());
        RepParam("pNomeMunicipio", m.NomeMunicipio->AsString());
        RepParam("pValor", Valor(m.Valor->AsFloat()));
        RepParam("pNotaFiscal", m.NotaFiscal->AsString());
        RepParam("pCodigoMunic", m.CodigoMunicipio->AsString());
        t.Somar();
        RepPrintSection(9);
    }
    // Closes the groups of the last row, as no further row comes to do it.
    t.Fechar();
    // The dataset lives for the whole run, so rows left here would print again in the next
    // sub-period.
    ds.EmptyDataSet();
}

void TfrAnnex16::ImprimirRegimeEspecial() {
    // Set even when there is nothing to print; ImprimirServicos puts it back to 0 in the next
    // sub-period.
    FCabecalhoPagina = 1;
    TnClientDataSet& ds = *cdsRegimeEspecial;
    if (ds.IsEmpty()) return;
    RepParam("pTipoNatureza", "Regime Especial");
    // Without a page break by kind and with page ends in force, the special regime gets these
    // three sections before its title. In the other cases the title follows directly.
    if (!Rep()->SuppressPageEnd && FTipoQuebra == 0) {
        RepPrintSection(16);
        RepPrintSection(13);
        RepPrintSection(11);
    }
    RepPrintSection(15);
    const TMapRegimeEspecial& m = *ds.PegarMapa<TMapRegimeEspecial>();
    TnTotalizador t(&ds);
    const int servico = t.Coluna("", m.VALORSERVICO);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        LimparParametros();
        RepParam("pData", m.DATALCTOFIS->AsString());
        RepParam("pMunicipio", m.NOMEMUNIC->AsString());
        RepParam("pCodigoMunic", m.CODIGOMUNICIPIO->AsString());
        RepParam("pValorServico", Valor(m.VALORSERVICO->AsFloat()));
        RepPrintSection(12);
        t.Somar();
    }
    // There are no groups here, so the general total covers all rows of the sub-period and no
    // Fechar is needed. It prints through the same section 10 as the totals of the services.
    RepParam("pTotal", Valor(t.TotalGeral(servico)));
    RepPrintSection(10);
}
