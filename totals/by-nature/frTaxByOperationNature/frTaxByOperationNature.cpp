// The totals of one tax by nature of operation: the family's run with the
// IPI not credited of the product lines, the IPI in the form of SP over
// monthly sub-periods, the tax substitution with its duplicate pairs left out
// and the document's own ICMS, the totals by operation code, and the form's
// lookup of the substitution's operation codes of the company's states.
#include <map>
#include <set>
#include <unordered_map>

#include "Exception.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnFraCtrlNDLinkEdit.h"
#include "TnParesSubTribut.h"
#include "TnRelTotalNatureza.h"
#include "TnTotalizador.h"
#include "TnpqObjetos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

namespace frTaxByOperationNature {

using rtl::Variant;
using TnParesSubTribut::Centavos;
using TnParesSubTribut::kOperacaoDuplicado;

// The options read by LerParametros steer all later steps. CarregarEmpresa runs the provider once
// per row of cdsPeriodo and hands over the totals; PrepararEmpresa then rewrites and filters those
// totals, takes the duplicates out of the tax lines, and sets the indexes and copies the printing
// relies on. ImprimirDocumentos walks the tax lines of the current totals row, so it needs both
// the tables and the sort orders PrepararEmpresa leaves behind.
class TfrTaxByOperationNature : public TnRelTotalNatureza {
public:
    explicit TfrTaxByOperationNature(TnrwReport* _ARep) : TnRelTotalNatureza(_ARep) {
        // cdsPessoa is a bare pointer to a table of the provider, while cdsImpostoICMS is a copy
        // this object owns; hence the two different registrations.
        DaEmpresa().Emprestar(cdsPessoa);
        DaEmpresa().Possuir(cdsImpostoICMS);
    }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* item) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}

protected:
    void ConfigurarFormulario() override;
    void LerParametros(TOpcoes& o) override;
    void ParametrosFixos(TnpqPowerParam& p) override;
    void CarregarEmpresa() override;
    void PrepararEmpresa() override;
    void SomarAntesDosDocumentos() override;
    void ImprimirDocumentos() override;
    // VALORIPINAOCREDITADO is not a column of the provider's totals: MontarTotalIPISP appends it
    // when the IPI in the form of SP is asked for.
    std::vector<std::string> ColunasSomadas() const override {
        return {"CODIGOCFOP",    "VALORCONTABIL", "BASEIMPOSTO",           "VALORIMPOSTO",
                "ISENTASIMPOSTO", "OUTRASIMPOSTO", "VALOREXVALORADICIONAL", "VALORIPINAOCREDITADO"};
    }
    void AjustarColunasProprias() override;

private:
    void AcumularTotalPeriodo(TnClientDataSetPtr& total);
    void MontarTotalIPISP();
    void RemoverDuplicidadeST();
    void SubtrairDuplicidadeST(TnClientDataSet& retida);
    void OrdenarImpostos();
    // The document's own ICMS (base, tax) of a tax line of a new key.
    std::pair<double, double> BuscarICMSProprio(bool novaChave, const std::string& origem, double chave, double aliq);
    std::string BuscarNomePessoa(const std::string& codigo);
    void DoFiltroOperacaoFiscal(rtl::TObject* Sender, std::string& filtro);
    std::string FiltroOperacaoFiscal();
    static std::string ListaOperacoesST(const std::string& estado);

    // The date ranges the provider is run for, in the order of Seq. It has a single row with the
    // whole period unless model 2 is combined with the IPI in the form of SP.
    TnClientDataSetPtr cdsPeriodo;
    // The persons, and the ICMS lines of the company's documents (tax type 13).
    TnClientDataSet* cdsPessoa = nullptr;
    TnClientDataSetPtr cdsImpostoICMS;
    // The IPI not credited of the product lines by establishment, movement and
    // document (a document line asks for it once it is listed).
    struct TChaveIPI {
        long long Estab, Chave;
        char Origem;
        bool operator==(const TChaveIPI&) const = default;
    };
    struct THashIPI {
        // Mixes the three parts into one number: document 2 of branch 1 with 'B' (66) gives
        // 2000006 + 31 + 66 = 2000103. Two keys that mix to the same number only share a bucket,
        // as the equality above still tells them apart.
        std::size_t operator()(const TChaveIPI& k) const {
            return std::hash<long long>()(k.Chave * 1000003 + k.Estab * 31 + k.Origem);
        }
    };
    std::unordered_map<TChaveIPI, double, THashIPI> FIpiNaoCreditado;
    void LerIpiNaoCreditado(TnClientDataSet& lctos);
    // The names of the persons looked up (a company's lines name few).
    std::unordered_map<std::string, std::string> FNomesPessoa;
    // The conditions on tax 13 and its operation codes, empty for other taxes. It filters the
    // totals and is the start of the filter on the tax lines of each totals row.
    std::string FFiltro;
    // The "document;CFOP;rate" keys whose own ICMS has been counted in the current totals row;
    // emptied when ImprimirDocumentos starts.
    std::set<std::string> FLstChave;
    // The last lookup filter made, with the company and branch texts it was made for;
    // FiltroOperacaoFiscal reuses it while both texts stay the same.
    std::string FFiltroOperacao, FOldFiltroEmpresa, FOldFiltroEstab;
    int FDetalhar = 0;
};

// Fills the options and, along the way, the table of sub-periods. The order matters: the dates are
// checked before any range is made from them, and Modelo and EhIpiSP are read before they choose
// the kind of range. A period of a single day passes the date check.
void TfrTaxByOperationNature::LerParametros(TOpcoes& o) {
    o.DataInicial = ParamData("pDataInicial");
    o.DataFinal = ParamData("pDataFinal");
    if (o.DataInicial > o.DataFinal) throw rtl::Exception("Data inicial deve ser inferior a data final.");
    o.Modelo = ParamInteiro("pModelo", 0);
    o.Quebra = ParamInteiro("pQuebra", 0);
    o.Ordenar = ParamInteiro("pOrdenar", 0);
    o.EhIpiSP = ParamInteiro("pEhIpiSP", 0) == 1;
    o.TipoImposto = ParamInteiro("pTipoImposto", 0);
    if (o.TipoImposto == 0) throw rtl::Exception("O tipo de imposto não foi definido.");
    if (o.Modelo == 2 && o.EhIpiSP) {
        cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(o.DataInicial, o.DataFinal, 3);
    } else {
        // The same three fields are built by hand with one row, so that CarregarEmpresa can loop
        // in the same way whether the period is split or not.
        cdsPeriodo = std::make_unique<TnClientDataSet>();
        cdsPeriodo->FieldDefs().Add("Seq", TFieldType::ftSmallint);
        cdsPeriodo->FieldDefs().Add("DataInicial", TFieldType::ftDate);
        cdsPeriodo->FieldDefs().Add("DataFinal", TFieldType::ftDate);
        cdsPeriodo->CreateDataSet();
        cdsPeriodo->AppendRecord({1, Variant::FromDate(o.DataInicial), Variant::FromDate(o.DataFinal)});
    }
    cdsPeriodo->SetIndexFieldNames("Seq");
    o.DetalharOperacao = ParamInteiro("pDetalharOperacao", 0) == 1;
    o.QuebraInicialPorOperacao = ParamInteiro("pQuebraInicialPorOperacao", 0) == 1;
    o.QuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    // Forced to false outside model 2, whatever the parameter says.
    o.DetalharNoEstado = o.Modelo == 2 && ParamInteiro("pDetalharNoEstado", 0) == 1;
    o.DetalharNoMunicipio = ParamInteiro("pDetalharNoMunicipio", 0) == 1;
    if (o.QuebraInicialPorOperacao && o.DetalharOperacao)
        throw rtl::Exception(
            "Opções de inválidas. Não é possível Quebra Inicial Por Operação e Detalhar Operação, simultaneamente.");
    o.TipoTotal = ParamInteiro("pTipoTotal", 0);
    o.ExisteExValorAdicionado = ParamInteiro("pExValorAdicionado", 0) == 1;
}

void TfrTaxByOperationNature::AjustarColunasProprias() {
    // Other taxes keep the labels as the report defines them. With tax 13 the four show in model 1
    // and are hidden otherwise; the cast skips a name that the report lacks or that is not a
    // label.
    if (Opcoes().TipoImposto != 13) return;
    for (const char* n : {"etiBaseICMS", "etiValorICMS", "etqTotalBaseImposto", "etqTotalValorImposto"})
        if (auto* l = dynamic_cast<TnpqLabel*>(Rep()->ObjectByName(n))) l->Visible = Opcoes().Modelo == 1;
}

void TfrTaxByOperationNature::ParametrosFixos(TnpqPowerParam& p) {
    // Gives "1" when the tax asked for is among the types listed, else "0". Type 13 turns on both
    // pListarICMS and pListarSubTribut, because BuscarICMSProprio later needs the type 1 lines
    // beside the substitution ones.
    auto listar = [this](std::initializer_list<int> tipos) {
        for (int t : tipos)
            if (t == Opcoes().TipoImposto) return "1";
        return "0";
    };
    // Detailing by state needs the other kind of total: AcumularTotalPeriodo then puts the state
    // and the rate of each row into its key.
    p.Param("pTipoTotal")->SetAsString(Opcoes().Modelo == 2 && Opcoes().DetalharNoEstado ? "9" : "4");
    p.Param("pListarDadosPessoa")->SetAsInteger(1);
    p.Param("pListarICMS")->SetAsString(listar({1, 13}));
    p.Param("pListarISS")->SetAsString(listar({2}));
    p.Param("pListarIPI")->SetAsString(listar({10}));
    p.Param("pListarFunRural")->SetAsString(listar({11}));
    p.Param("pListarComplementar")->SetAsString(listar({12}));
    p.Param("pListarSubTribut")->SetAsString(listar({13}));
    p.Param("pSaida")->SetAsInteger(VerificarOpcao("2"));
    p.Param("pEntrada")->SetAsInteger(VerificarOpcao("1"));
    p.Param("pCodigoCFOP")->SetAsString(RepParam("pCodigoCFOP"));
    p.Param("pListarAgropecuario")->SetAsInteger(ParamInteiro("pListarAgropecuario", 0));
    p.Param("pCampoAdicional")->SetAsString("1");
    if (Opcoes().EhIpiSP) {
        p.Param("pEhTotalIPISP")->SetAsString("1");
        p.Param("pApurarIPIDetProd")->SetAsInteger(1);
    }
    if (Opcoes().TipoImposto == 13) p.Param("pOperacaoFisST")->SetAsString(RepParam("pOperacaoFiscal"));
    p.Param("pControleDados")->SetAsString(Opcoes().Modelo == 1 ? "0" : "1");
    if (Opcoes().ExisteExValorAdicionado) p.Param("pCalcularVlrAdicional")->SetAsInteger(ParamInteiro("pCalcularVlrAdicional", 0));
}

// Each run's totals are merged before the next run starts, so one table ends up with the whole
// period whatever the number of ranges.
void TfrTaxByOperationNature::CarregarEmpresa() {
    TnClientDataSetPtr total;
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next()) {
        RodarProvedor(cdsPeriodo->FieldByName("DataInicial")->AsDateTime(),
                      cdsPeriodo->FieldByName("DataFinal")->AsDateTime());
        AcumularTotalPeriodo(total);
    }
    // If no sub-period was run the provider's table is taken as it stands, so DefinirTotal gets a
    // table in this case too.
    if (!total) total = Nutildb::CloneCDS(TabelaProvedor("cdsTotal"));
    DefinirTotal(std::move(total));
}

// The sub-periods' totals into the company's: a row per movement, tax,
// branch, CFOP and operation code (and state and rate, the rate in cents),
// every value summed.
void TfrTaxByOperationNature::AcumularTotalPeriodo(TnClientDataSetPtr& total) {
    TnClientDataSetPtr copia = Nutildb::CloneCDS(TabelaProvedor("cdsTotal"));
    // The first sub-period's copy becomes the accumulator itself, with its columns and rows; only
    // later ones are merged row by row.
    if (!total) {
        total = std::move(copia);
        return;
    }
    TnClientDataSet* t = total.get();
    const bool porEstado = Opcoes().Modelo == 2 && Opcoes().DetalharNoEstado;
    // The separator keeps neighbouring values apart: without it "1" and "12" would give the same
    // text as "11" and "2". TipoRegistro belongs to the key as well, so rows of different record
    // types are not added together.
    auto chave = [porEstado](TnClientDataSet* ds) {
        std::string k;
        for (const char* c : {"Origem", "TipoImposto", "CodigoEstab", "CodigoCFOP", "CodigoOperacaoFis", "TipoRegistro"})
            k += ds->FieldByName(c)->AsString() + '\x1f';
        if (porEstado)
            k += ds->FieldByName("SiglaEstadoOrigem")->AsString() + '\x1f' +
                 std::to_string(Centavos(ds->FieldByName("AliqImposto")->AsFloat()));
        return k;
    };
    std::map<std::string, TBookmark> linhas;
    // Maps the rows present before this sub-period. A row appended below is not entered, so a key
    // is matched against earlier sub-periods and not within its own.
    for (t->First(); !t->Eof(); t->Next()) linhas.emplace(chave(t), t->GetBookmark());
    const char* valores[] = {"VALORCONTABIL", "BASEIMPOSTO",     "VALORIMPOSTO", "ISENTASIMPOSTO",
                             "OUTRASIMPOSTO", "VALORSTDEDUZIDO", "VALORFCPST",   "VALOREXVALORADICIONAL"};
    for (copia->First(); !copia->Eof(); copia->Next()) {
        const auto it = linhas.find(chave(copia.get()));
        if (it == linhas.end()) {
            // A key the earlier sub-periods did not have comes in whole, with all its columns.
            t->AppendRecord(copia->ValoresAtuais());
            continue;
        }
        t->GotoBookmark(it->second);
        t->Edit();
        // Just these columns add up; the others keep what the row already had. A tax of 18 in one
        // sub-period and 9 in the next leaves 27 on the one row.
        for (const char* v : valores) {
            TField* f = t->FieldByName(v);
            f->SetAsFloat(f->AsFloat() + copia->FieldByName(v)->AsFloat());
        }
        t->Post();
    }
}

// The steps depend on each other: the totals are rebuilt before they are indexed and filtered, the
// duplicates leave before any copy of the tax lines is taken, and the tax lines get their printing
// order last.
void TfrTaxByOperationNature::PrepararEmpresa() {
    // The IPI of the product lines of the company's documents whose CFOP
    // assesses no IPI (the only ones a document line looks up).
    const std::string estab = rtl::Trim(RepParam("pCodigoEstab"));
    // With no branch given the text is empty and the condition vanishes from both selects, which
    // then cover every branch of the company.
    const std::string filtro =
        estab.empty() ? std::string() : Nutilinclusao::FilterInterval({"L.CODIGOESTAB"}, estab, {1}, true, 1);
    // The entries are marked 'A' and the outgoing documents 'B', the same letter a totals row has
    // in ORIGEM; it keeps apart an entry and an outgoing document that share a key number.
    std::string sql =
        "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, cast('A' as varchar(1)) ORIGEM, L.CHAVELCTOFISENT CHAVE, C.APURAIPI, "
        "SUM(L.VALORIPI) VALORIPI FROM LCTOFISENTPRODUTO L join CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA "
        "AND C.CODIGOESTAB = L.CODIGOESTAB AND C.CODIGOCFOP = L.CODIGOCFOP "
        "WHERE L.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal AND L.CODIGOEMPRESA = :pCodigoEmpresa %0:s "
        "AND L.VALORIPI > 0 AND C.APURAIPI = 0 GROUP BY L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFISENT, C.APURAIPI "
        "UNION "
        "SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, cast('B' as varchar(1)) ORIGEM, L.CHAVELCTOFISSAI CHAVE, C.APURAIPI, "
        "SUM(L.VALORIPI) VALORIPI FROM LCTOFISSAIPRODUTO L join CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA "
        "AND C.CODIGOESTAB = L.CODIGOESTAB AND C.CODIGOCFOP = L.CODIGOCFOP "
        "WHERE L.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal AND L.CODIGOEMPRESA = :pCodigoEmpresa %0:s "
        "AND L.VALORIPI > 0 AND C.APURAIPI = 0 GROUP BY L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFISSAI, C.APURAIPI";
    // The establishments' condition (numbers only) in both selects.
    for (std::size_t i; (i = sql.find("%0:s")) != std::string::npos;) sql.replace(i, 4, filtro);
    TnClientDataSetPtr lctos = Nutildb::ExecutarSQL(
        sql, {Variant::FromDate(Opcoes().DataInicial), Variant::FromDate(Opcoes().DataFinal), CodigoEmpresa()}, true,
        false, 10, "", nullptr, true);
    lctos->SetIndexFieldNames("CODIGOESTAB;ORIGEM;CHAVE;APURAIPI");
    if (Opcoes().Modelo == 1) LerIpiNaoCreditado(*lctos);
    DefinirNatureza(Nutildb::CloneCDS(TabelaProvedor("cdsCFOP")));
    Natureza()->SetIndexFieldNames("CODIGOCFOP");
    // The provider's rows of a key and of its operation codes: the rows by
    // operation where the operations are listed apart.
    SepararOperacoes(Opcoes().TipoImposto == 13 || Opcoes().QuebraInicialPorOperacao || Opcoes().DetalharOperacao);
    if (Opcoes().EhIpiSP) MontarTotalIPISP();
    // Fetched after MontarTotalIPISP, which puts a new table in place of the old one; a pointer
    // taken earlier would still mean the replaced table.
    TnClientDataSet* total = Total();
    total->SetIndexFieldNames(PegarIndiceTotal());
    Natureza()->First();
    FFiltro.clear();
    if (Opcoes().TipoImposto == 13) {
        // The function aceita in ImprimirDocumentos tests these conditions in code where the tax
        // lines are read without a filter, so a change made here has to be made there too.
        FFiltro = "(TipoImposto = " + Nutil::ValorParaFiltro(Variant(13), TFieldType::ftInteger) + ")";
        FFiltro += Opcoes().Modelo == 1 ? " and (CodigoOperacaoFis > 0)"
                                : " and (CodigoOperacaoFis > 0) and (CodigoOperacaoFis <> " +
                                      Nutil::ValorParaSQL(Variant(11407.0), TFieldType::ftFloat) + ")";
        total->SetFilter(FFiltro);
        total->SetFiltered(true);
    } else if (Opcoes().ExisteExValorAdicionado) {
        // Reached for taxes other than 13 only: rows whose additional value is zero are not
        // listed.
        total->SetFilter("VALOREXVALORADICIONAL <> 0");
        total->SetFiltered(true);
    }
    TomarCadastros();
    // Unset first, because the branch below sets tax lines only for model 1 or tax 13, and none
    // from before may stay in use.
    DefinirImpostos(nullptr);
    TnClientDataSet* impostos = nullptr;
    if (Opcoes().Modelo == 1 || Opcoes().TipoImposto == 13) {
        impostos = Provedor().TabelaImposto;
        DefinirImpostos(impostos);
        // Needs both the totals and the tax lines already set, as it corrects the two together. It
        // comes before the copies below so that the totals by operation and the ICMS copy start
        // without the duplicate lines.
        RemoverDuplicidadeST();
        if (Opcoes().DetalharOperacao) {
            // A copy, as it needs an order by operation of its own while the printing walks the
            // tax lines in another.
            TnClientDataSetPtr copia = CopiarTabela(impostos, "TotOpe");
            AtualizarIndiceTabela(copia.get(), "Origem;TipoImposto;CodigoOperacaoFis");
            DefinirTotalOperacao(std::move(copia));
        }
    }
    DefinirDocumentos(Provedor().TabelaDocFiscal);
    cdsPessoa = TabelaProvedor("cdsPessoa");
    // BuscarNomePessoa searches by this key. The names kept are dropped along with the change of
    // table, since a code is looked up in the table of the company at hand.
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    FNomesPessoa.clear();
    if (Opcoes().TipoImposto == 13 && impostos) {
        // The walk over the tax lines has to keep its place while a document's own ICMS is
        // searched, so the search has a copy with its own position, filter and index. The index
        // lists the fields in the order BuscarICMSProprio passes their values.
        cdsImpostoICMS = CopiarTabela(impostos, "ImpICMS");
        AtualizarIndiceTabela(cdsImpostoICMS.get(), "Origem;TipoImposto;CodigoCFOP;ChaveLctoFis;AliqImposto;");
    }
    if (impostos) OrdenarImpostos();
    // The same order as the arguments of LocalizarDocumento: movement, branch, document.
    AtualizarIndiceTabela(Documentos(), "ORIGEM;CODIGOESTAB;CHAVELCTOFIS");
}

// Every index set here begins with ORIGEM;CODIGOCFOP, the prefix ImprimirDocumentos looks for to
// read a totals row's lines as one run. What follows decides which lines are adjacent, and
// adjacent lines of one document are summed into one. With Ordenar 3 the rate precedes the
// document, so a document with rates 12 and 18 can show on two separate lines.
void TfrTaxByOperationNature::OrdenarImpostos() {
    std::string indice;
    if (Opcoes().TipoImposto == 13) {
        if (Opcoes().Ordenar == 1) indice = "ORIGEM;CODIGOCFOP;TipoImposto;DATALCTOFIS;CHAVELCTOFIS;ALIQIMPOSTO";
        else if (Opcoes().Ordenar == 2) indice = "ORIGEM;CODIGOCFOP;TipoImposto;CHAVELCTOFIS;CODIGOCFOP;ALIQIMPOSTO";
        else return;
    } else {
        switch (Opcoes().Ordenar) {
            case 1: indice = "ORIGEM;CODIGOCFOP;TipoImposto;DATALCTOFIS;CHAVELCTOFIS"; break;
            case 2: indice = "ORIGEM;CODIGOCFOP;TipoImposto;CHAVELCTOFIS"; break;
            case 3: indice = "ORIGEM;CODIGOCFOP;TipoImposto;ALIQIMPOSTO;CHAVELCTOFIS"; break;
            default: indice = "ORIGEM;CODIGOCFOP;TipoImposto;NUMERONF"; break;
        }
    }
    AtualizarIndiceTabela(Impostos(), indice);
}

// The totals with the IPI not credited of the CFOPs that assess no IPI.
void TfrTaxByOperationNature::MontarTotalIPISP() {
    // A second table is built, since the extra column has to be among the field definitions before
    // CreateDataSet.
    TnClientDataSet* total = Total();
    auto t = std::make_unique<TnClientDataSet>();
    t->FieldDefs().Assign(total->FieldDefs());
    t->FieldDefs().Add("VALORIPINAOCREDITADO", TFieldType::ftFloat);
    t->CreateDataSet();
    // Counted on the old table: with 20 columns, positions 0 to 19 are copied and the new column,
    // at position 20, is left out of the copy.
    const int n = total->FieldCount();
    TField* naoCreditado = t->FieldByName("VALORIPINAOCREDITADO");
    TField* imposto = t->FieldByName("VALORIMPOSTO");
    for (total->First(); !total->Eof(); total->Next()) {
        t->Append();
        for (int i = 0; i < n; ++i) t->Fields(i)->SetValue(total->Fields(i)->Value());
        // Tested on the row being built, whose copied columns are filled by now. A tax of 50 under
        // a CFOP without IPI assessment moves over: 50 not credited and 0 of tax. With TipoTotal 1
        // the tax column keeps its 50 as well.
        if (CFOPSemApuracaoIPI(t.get())) {
            naoCreditado->SetAsFloat(naoCreditado->AsFloat() + imposto->AsFloat());
            if (Opcoes().TipoTotal != 1) imposto->SetAsFloat(0);
        }
        t->Post();
    }
    t->First();
    DefinirTotal(std::move(t));
}

void TfrTaxByOperationNature::RemoverDuplicidadeST() {
    // The provider lists substitution lines only when it is the tax listed.
    if (Opcoes().TipoImposto != 13) return;
    // The totals are corrected through the callback, which reads the line being dropped from the
    // current row of the tax lines; it must therefore run while that row is still current.
    TnParesSubTribut::Excluir(Impostos(), UsarSQLite(), "Subs",
                              [this](TnClientDataSet& retida) { SubtrairDuplicidadeST(retida); });
}

// The duplicate line (the tax lines' current row) leaves the totals row of
// its movement, branch, CFOP and the counterpart operation: the row goes
// when it held only this line (in cents), else keeps the rest.
void TfrTaxByOperationNature::SubtrairDuplicidadeST(TnClientDataSet&) {
    TnClientDataSet* impostos = Impostos();
    TnClientDataSet* total = Total();
    const std::string origem = impostos->FieldByName("ORIGEM")->AsString();
    const Variant chave = impostos->FieldByName("CHAVELCTOFIS")->Value();
    TnClientDataSet* docs = Provedor().TabelaDocFiscal;
    const std::string indiceDocs = docs->IndexFieldNames();
    // A tax line is matched to its document by movement and key alone, because the branch is what
    // is being looked for. The previous order is put back before the early return, so it is
    // restored whether or not the document is found.
    AtualizarIndiceTabela(docs, "ORIGEM;CHAVELCTOFIS");
    const bool achou = LocalizarChave(docs, {origem, chave});
    // Read while the found row is current, before the index changes back.
    const Variant estab = achou ? docs->FieldByName("CODIGOESTAB")->Value() : Variant();
    AtualizarIndiceTabela(docs, indiceDocs);
    if (!achou) return;
    const std::string indice = total->IndexFieldNames();
    // The fields stand in the order of the values given to FindKey below.
    total->SetIndexFieldNames("Origem;CodigoEstab;TipoImposto;CodigoOperacaoFis;CodigoCFOP");
    if (total->FindKey({origem, estab, 13, kOperacaoDuplicado, impostos->FieldByName("CodigoCFOP")->AsInteger()})) {
        // Compared in cents because sums of floating numbers drift: 36 and 35.9999999 count as
        // equal. Only the tax value decides. A row of 54 losing a line of 36 stays with 18, and
        // its other columns drop by the line's own amounts.
        if (Centavos(total->FieldByName("ValorImposto")->AsFloat()) ==
            Centavos(impostos->FieldByName("ValorImposto")->AsFloat())) {
            total->Delete();
        } else {
            total->Edit();
            for (const char* c : {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                                  "ValorExValorAdicional", "ValorFCPST", "ValorSTDeduzido"}) {
                TField* f = total->FieldByName(c);
                f->SetAsFloat(f->AsFloat() - impostos->FieldByName(c)->AsFloat());
            }
            total->Post();
        }
    }
    // Puts back the order PrepararEmpresa chose for the totals through PegarIndiceTotal.
    total->SetIndexFieldNames(indice);
}

// ---- The document walk.

// The rows of the query with APURAIPI 0, in the order of its index (the
// first of a key is the one a search finds).
void TfrTaxByOperationNature::LerIpiNaoCreditado(TnClientDataSet& lctos) {
    FIpiNaoCreditado.clear();
    TField* estab = lctos.FieldByName("CODIGOESTAB");
    TField* origem = lctos.FieldByName("ORIGEM");
    TField* chave = lctos.FieldByName("CHAVE");
    TField* apura = lctos.FieldByName("APURAIPI");
    TField* ipi = lctos.FieldByName("VALORIPI");
    for (lctos.First(); !lctos.Eof(); lctos.Next()) {
        if (apura->AsInteger() != 0) continue;
        const std::string o = origem->AsString();
        // The key stores the movement as one character, so a text of any other length cannot
        // become a key.
        if (o.size() != 1) continue;
        FIpiNaoCreditado.try_emplace({estab->AsInteger(), chave->AsInteger(), o[0]}, ipi->AsFloat());
    }
}

// A code not found is remembered as an empty name, so the table is searched once per code at most.
// A text that is not a number is searched as 0.
std::string TfrTaxByOperationNature::BuscarNomePessoa(const std::string& codigo) {
    const auto it = FNomesPessoa.find(codigo);
    if (it != FNomesPessoa.end()) return it->second;
    std::string nome =
        cdsPessoa->FindKey({rtl::StrToIntDef(codigo, 0)}) ? cdsPessoa->FieldByName("NomePessoa")->AsString() : std::string();
    return FNomesPessoa.emplace(codigo, std::move(nome)).first->second;
}

// Looks for the type 1 line with the same movement, document and rate under the CFOP of the
// current totals row. It gives zeros for other taxes, for a key already counted and when no such
// line exists. Two substitution lines of one document at 18, with an own ICMS of 180 on 1000, thus
// give (1000, 180) and then (0, 0).
std::pair<double, double> TfrTaxByOperationNature::BuscarICMSProprio(bool novaChave, const std::string& origem,
                                                                      double chave, double aliq) {
    if (Opcoes().TipoImposto != 13 || !novaChave) return {0, 0};
    if (!LocalizarChave(cdsImpostoICMS.get(), {origem, 1, CFOPDoTotal(), chave, aliq})) return {0, 0};
    return {cdsImpostoICMS->FieldByName("BASEIMPOSTO")->AsFloat(), cdsImpostoICMS->FieldByName("VALORIMPOSTO")->AsFloat()};
}

void TfrTaxByOperationNature::SomarAntesDosDocumentos() {
    if (!CFOPSemApuracaoIPI(Total())) return;
    TnDoubleArray v(kValores, 0.0);
    // The groups take the IPI not credited from the totals row, once per row. ImprimirDocumentos
    // adds the documents' share to their lines alone, or the groups would count it twice.
    v[vValorIpiNaoCreditado] = Total()->FieldByName("VALORIPINAOCREDITADO")->AsFloat();
    SomarNosGrupos(v);
}

// The documents of the current totals row: those of its branch whose tax
// lines are of its movement, CFOP and (where the totals are by operation)
// operation code, one line per document.
void TfrTaxByOperationNature::ImprimirDocumentos() {
    const TOpcoes& o = Opcoes();
    TnClientDataSet* total = Total();
    TnClientDataSet* impostos = Impostos();
    // The same condition PrepararEmpresa gives to SepararOperacoes. If the two differed, totals
    // rows split by operation would each list the lines of all operations.
    const bool porOperacao = o.TipoImposto == 13 || o.QuebraInicialPorOperacao || o.DetalharOperacao;
    TField* totOrigem = total->FieldByName("ORIGEM");
    const Variant origemTot = totOrigem->Value();
    // The lines without a CFOP are those of the row without one.
    const Variant cfop = CFOPDoTotal();
    // A null operation code reads as 0 here, and 0 is treated below as the row without an
    // operation.
    const int operacaoTot = total->FieldByName("CODIGOOPERACAOFIS")->AsInteger();
    // Memory tables ordered by movement and CFOP first are read from the
    // row's first line on, the lines of other taxes or operations passed
    // over: no view of the table is rebuilt for each totals row. Otherwise
    // the lines are ranged or filtered to the row's.
    // Lines the provider keeps are filtered: only the row's are read.
    const bool porFaixa = rtl::UpperCase(impostos->IndexFieldNames()).rfind("ORIGEM;CODIGOCFOP;", 0) == 0 &&
                          !impostos->ListadaPorConsulta();
    const bool porChave = porFaixa && !UsarSQLite();
    if (!porChave) {
        // Each totals row builds its filter anew from the fixed conditions; the helper writes
        // "and" only when something already stands before it.
        std::string filtro = FFiltro;
        auto e = [&filtro](const std::string& c) { filtro += (filtro.empty() ? "" : " and ") + c; };
        if (!porFaixa) {
            e(" origem = " + Nutil::ValorParaFiltro(origemTot));
            e(cfop.IsNull() ? "CodigoCFOP is null" : "CodigoCFOP = " + Nutil::ValorParaFiltro(cfop));
        }
        if (porOperacao)
            e(operacaoTot == 0 ? "CodigoOperacaoFis is null"
                               : "CodigoOperacaoFis = " + Nutil::ValorParaFiltro(Variant(operacaoTot)));
        // A filter left by an earlier row would hide lines of this one when this row needs none.
        if (impostos->Filtered() && filtro.empty()) impostos->SetFiltered(false);
        // Both ends of the range are the same key, so it covers exactly one movement and CFOP.
        if (porFaixa) DefinirFaixa(impostos, {origemTot, cfop}, {origemTot, cfop});
        if (!filtro.empty()) {
            impostos->SetFilter(filtro);
            impostos->SetFiltered(true);
        }
    }
    TField* fOrigem = impostos->FieldByName("ORIGEM");
    TField* fTipo = impostos->FieldByName("TIPOIMPOSTO");
    TField* fOperacao = impostos->FieldByName("CODIGOOPERACAOFIS");
    TField* fCfop = impostos->FieldByName("CODIGOCFOP");
    TField* fChave = impostos->FieldByName("CHAVELCTOFIS");
    TField* fAliq = impostos->FieldByName("ALIQIMPOSTO");
    TField* fAdicional = impostos->FieldByName("VALOREXVALORADICIONAL");
    TField* fPessoa = Documentos()->FieldByName("CODIGOPESSOA");
    const std::string origemTexto = origemTot.AsString();
    const long long codigoCfop = cfop.AsInteger();
    const bool semCfop = cfop.IsNull();
    // What the filter asks, read from the line.
    auto aceita = [&] {
        // A null operation reads as 0, so with tax 13 the test for op <= 0 drops the lines without
        // an operation too.
        const int op = fOperacao->AsInteger();
        if (o.TipoImposto == 13 && (fTipo->AsInteger() != 13 || op <= 0 || (o.Modelo != 1 && op == kOperacaoDuplicado)))
            return false;
        return !porOperacao || (operacaoTot == 0 ? fOperacao->IsNull() : op == operacaoTot);
    };
    auto fim = [&] {
        // Without the range or filter the walk has to notice by itself that the movement or CFOP
        // changed. Null is compared apart because a null CFOP also reads as 0. In the other modes
        // the end of the table is the end of the row.
        return impostos->Eof() ||
               (porChave && (fOrigem->AsString() != origemTexto || fCfop->IsNull() != semCfop ||
                             fCfop->AsInteger() != codigoCfop));
    };
    auto seguinte = [&] {
        if (!porChave) return;
        while (!fim() && !aceita()) impostos->Next();
    };
    // Lands on the first line of the key or, if there is none, on the next greater one; fim is
    // then true at once and the loop does not run.
    if (porChave) impostos->FindNearest({origemTot, cfop});
    else impostos->First();
    seguinte();
    if (o.TipoImposto == 13) {
        // The index of the ICMS copy already leads to the line; the filter narrows it to type 1
        // lines of this movement and CFOP. Setting it only when the text changes saves work when
        // successive totals rows share both, as the rows of several operations do.
        const std::string icms = Nutil::ValorParaFiltro(totOrigem, "=", true) +
                                 " and TipoImposto = " + Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) +
                                 (semCfop ? std::string(" and CodigoCFOP is null")
                                          : " and CodigoCFOP  = " + Nutil::ValorParaFiltro(cfop, TFieldType::ftInteger));
        if (cdsImpostoICMS->Filter() != icms) {
            cdsImpostoICMS->SetFilter(icms);
            cdsImpostoICMS->SetFiltered(true);
        }
    }
    const std::string origem = totOrigem->AsString();
    const Variant estab = total->FieldByName("CODIGOESTAB")->Value();
    FLstChave.clear();
    // The documents whose IPI not credited is already on a line.
    std::set<double> comIPI;
    const long long estabIPI = estab.AsInteger();
    // A movement that is not a single letter becomes '\0', for which LerIpiNaoCreditado stores
    // nothing, so the search finds no amount.
    const char origemIPI = origem.size() == 1 ? origem[0] : '\0';
    // The operation code of the last tax line read.
    std::string operacao;
    // A document's line: its adjacent tax lines summed.
    TnTotalizador linha(impostos);
    // The group breaks on the document's key. Its closing function runs after the table has moved
    // to the next line, so it may not read the fields: it uses the sums, the report parameters
    // written earlier and the operation code kept in a variable.
    linha.Grupo(
        "Documento", [fChave] { return Variant(fChave->AsFloat()); }, {},
        [&] {
            const TnDoubleArray t = linha.Totais(linha.Nivel());
            EscreverValores(t);
            // With the additional value in use, a document whose lines sum to zero in it has no
            // line printed.
            if (!o.ExisteExValorAdicionado || t[vValorExAdicional] != 0) RepPrintSection(9);
            if (o.DetalharOperacao) {
                RepParam("RQuebra", DescricaoOperacao(operacao));
                RepPrintSection(8);
            }
        });
    DeclararValores(linha);
    // The document found last: the next lines of it need no search.
    double documento = 0;
    bool temDocumento = false;
    while (!fim()) {
        const double chave = fChave->AsFloat();
        const double aliq = fAliq->AsFloat();
        operacao = fOperacao->AsString();
        // Only a found document is remembered; after a failed search the next line searches again.
        if (!(temDocumento && documento == chave)) {
            temDocumento = LocalizarDocumento(origem, estab, chave);
            documento = chave;
        }
        // The tax lines were chosen by movement, CFOP and operation, not by branch. The branch is
        // settled here: a line whose document is not of the row's branch is passed over before
        // anything is opened or summed.
        if (!temDocumento) {
            impostos->Next();
            seguinte();
            continue;
        }
        linha.Abrir();
        EscreverDocumento();
        RepParam("RNomePessoa", BuscarNomePessoa(fPessoa->AsString()));
        if (o.ExisteExValorAdicionado) RepParam("RValorAdicional", Valor(fAdicional->AsFloat()));
        // The own ICMS of a document, CFOP and rate counts once.
        const bool nova = o.TipoImposto != 13 ||
                          FLstChave.insert(fChave->AsString() + ";" + fCfop->AsString() + ";" + fAliq->AsString()).second;
        // On a repeated key this gives zeros, so adding the pair for every line still counts the
        // own ICMS once.
        const auto [baseICMS, valorICMS] = BuscarICMSProprio(nova, origem, chave, aliq);
        bool somada = false;
        TnDoubleArray v = ValoresDaLinha(impostos, somada);
        if (somada) {
            if (o.TipoImposto == 13) {
                // In a tax 13 line these two slots carry the document's own ICMS in place of what
                // ValoresDaLinha put there.
                v[vBaseImposto] = baseICMS;
                v[vValorImposto] = valorICMS;
            }
            linha.Somar(v);
            SomarNosGrupos(v);
            // The IPI not credited of a document's product lines, once.
            if (comIPI.insert(chave).second) {
                const auto ipi = FIpiNaoCreditado.find({estabIPI, static_cast<long long>(chave), origemIPI});
                // Added to the document's line and not to the groups, which already have it from
                // SomarAntesDosDocumentos.
                if (ipi != FIpiNaoCreditado.end()) linha.Somar(vValorIpiNaoCreditado, ipi->second);
            }
        }
        // The table moves on before the line is closed, as the end of a document shows only when
        // the next accepted line has another key.
        impostos->Next();
        seguinte();
        // The row's lines end where the range read ends.
        if (fim()) linha.Encerrar();
        else linha.Fechar();
    }
}

// ---- The parameter form.

void TfrTaxByOperationNature::DoParamChange(rtl::TObject*, TnpqParamItem* item) {
    // Only a change of the model matters, and only when pDetalhar is 1. Model 2 then disables the
    // detail by operation, any other model enables it.
    if (!item || rtl::UpperCase(item->Name()) != "PMODELO") return;
    TnpqPowerParam* p = GetParams();
    const std::string modelo = p->EdFindFieldControl("pModelo")->GetAsString();
    FDetalhar = ParamInteiro("pDetalhar", 0);
    if (FDetalhar != 1) return;
    p->EdEnabledField("pDetalharOperacao", modelo != "2");
    // Follows the enabled state, so that a field the user cannot fill is not demanded.
    p->EdRequiredField("pDetalharOperacao", modelo != "2");
}

void TfrTaxByOperationNature::ConfigurarFormulario() {
    TnpqPowerParam* p = GetParams();
    // A form without the field has no lookup to narrow.
    const TnpqParamItem* item = p->FindParam("pOperacaoFiscal");
    if (!item || !item->Declared()) return;
    // Only the handler is set here; the filter is worked out when the lookup asks for it, from
    // what the company and branch fields hold at that moment.
    if (auto* c = dynamic_cast<TnFraCtrlNDLinkEdit*>(p->EdFindFieldControl("pOperacaoFiscal")))
        c->OnFiltro = rtl::TMethodEvent<rtl::TObject*, std::string&>(this, &TfrTaxByOperationNature::DoFiltroOperacaoFiscal);
}

void TfrTaxByOperationNature::DoFiltroOperacaoFiscal(rtl::TObject*, std::string& filtro) {
    const std::string lista = FiltroOperacaoFiscal();
    // A filter already there is kept and narrowed: "X" becomes "X and (list) ". The parentheses
    // keep the list together as one condition.
    if (filtro.empty()) filtro = lista;
    // An empty list narrows nothing.
    else if (!rtl::Trim(lista).empty()) filtro = filtro + " and (" + lista + ") ";
}

// Writes each code followed by ", ", the last one too: 421 and 422 give "421, 422, ". Lists of
// several states can so be strung together, and the caller cuts the final separator. A state
// without a list gives an empty text.
std::string TfrTaxByOperationNature::ListaOperacoesST(const std::string& estado) {
    // Holds pointers to the constant lists, so the codes themselves are not copied, and is built
    // once.
    static const std::map<std::string, const std::vector<double>*> listas = {
        {"AP", &Nfissconsts::ICMSSubTribut_Lst_AP}, {"BA", &Nfissconsts::ICMSSubTribut_Lst_BA_Ent},
        {"CE", &Nfissconsts::ICMSSubTribut_Lst_CE}, {"DF", &Nfissconsts::ICMSSubTribut_Lst_DF},
        {"MA", &Nfissconsts::ICMSSubTribut_Lst_MA}, {"MG", &Nfissconsts::ICMSSubTribut_MG},
        {"MT", &Nfissconsts::ICMSSubTribut_MT},     {"PA", &Nfissconsts::ICMSSubTribut_Lst_PA},
        {"PB", &Nfissconsts::ICMSSubTribut_Lst_PB}, {"PE", &Nfissconsts::ICMSSubTribut_Lst_PE},
        {"RN", &Nfissconsts::ICMSSubTribut_Lst_RN}, {"RJ", &Nfissconsts::ICMSSubTribut_RJ},
        {"RS", &Nfissconsts::ICMSSubTribut_Lst_RS}, {"SC", &Nfissconsts::ICMSSubTribut_Lst_SC},
        {"SP", &Nfissconsts::ICMSSubTribut_Lst_SP}, {"00", &Nfissconsts::ICMSSubTribut_Lst_Padrao},
    };
    const auto it = listas.find(estado);
    if (it == listas.end()) return "";
    std::string s;
    // Codes are whole numbers: written as such, whatever the locale.
    for (double c : *it->second) s += std::to_string(static_cast<long long>(c)) + ", ";
    return s;
}

std::string TfrTaxByOperationNature::FiltroOperacaoFiscal() {
    TnpqPowerParam* p = GetParams();
    const std::string empresa = p->EdFindFieldControl("pCodigoEmpresa")->GetAsString();
    const std::string estab = p->EdFindFieldControl("pCodigoEstab")->GetAsString();
    // As long as neither text changes, the database is not asked again. Before the first lookup
    // the stored texts are empty, so two empty fields return the empty filter without a query.
    if (empresa == FOldFiltroEmpresa && estab == FOldFiltroEstab) return FFiltroOperacao;
    FOldFiltroEmpresa = empresa;
    FOldFiltroEstab = estab;
    // The conditions joined by "and" after a single WHERE: none given, none
    // written.
    std::string condicao;
    if (!rtl::Trim(empresa).empty())
        condicao = Nutilinclusao::FilterInterval({"E.CODIGOEMPRESA"}, rtl::Trim(empresa), {2}, false, 2);
    if (!rtl::Trim(estab).empty()) {
        const std::string c = Nutilinclusao::FilterInterval({"E.CODIGOESTAB"}, rtl::Trim(estab), {2}, false, 2);
        // The "and" is written only if the company gave a condition, so a branch alone still makes
        // a valid WHERE.
        if (!rtl::Trim(c).empty()) condicao += (rtl::Trim(condicao).empty() ? "" : " and ") + c;
    }
    std::string sql = " SELECT E.SIGLAESTADO FROM ESTAB E ";
    if (!rtl::Trim(condicao).empty()) sql += " WHERE " + condicao;
    // One row per state: three branches in SP add its list once.
    sql += " GROUP BY E.SIGLAESTADO ";
    FFiltroOperacao.clear();
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(sql, {}, true, false, 10, "", nullptr, true);
    for (ds->First(); !ds->Eof(); ds->Next()) FFiltroOperacao += ListaOperacoesST(ds->FieldByName("SIGLAESTADO")->AsString());
    // The default list is joined whatever the states are, also when none of them has a list of its
    // own.
    FFiltroOperacao += ListaOperacoesST("00");
    // Cuts the last ", ", which would break the SQL list. The test for empty matters, since the
    // size minus 2 would wrap around to a huge position.
    if (!FFiltroOperacao.empty()) FFiltroOperacao.erase(FFiltroOperacao.size() - 2);
    FFiltroOperacao = " CODIGOOPERACAOFIS in ( " + FFiltroOperacao + ") ";
    return FFiltroOperacao;
}

NRW_REGISTRAR_CLASSE(TfrTaxByOperationNature)

}  // namespace frTaxByOperationNature
