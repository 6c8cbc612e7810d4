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
#include "TnpqObjetos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

namespace frTaxByOperationNature {

using rtl::Variant;
using TnParesSubTribut::Centavos;
using TnParesSubTribut::kOperacaoDuplicado;

class TfrTaxByOperationNature : public TnRelTotalNatureza {
public:
    using TnRelTotalNatureza::TnRelTotalNatureza;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* item) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;

protected:
    void LerParametros() override;
    void ParametrosFixos(TnpqPowerParam& p) override;
    void CarregarEmpresa() override;
    void PrepararEmpresa() override;
    void FinalizarEmpresa() override { Nutildb::DestruirSQL(cdsLcto); }
    void SomarAntesDosDocumentos() override;
    void ImprimirDocumentos() override;
    std::vector<std::string> ColunasSomadas() const override {
        return {"CODIGOCFOP",    "VALORCONTABIL", "BASEIMPOSTO",           "VALORIMPOSTO",
                "ISENTASIMPOSTO", "OUTRASIMPOSTO", "VALOREXVALORADICIONAL", "VALORIPINAOCREDITADO"};
    }
    void AjustarColunasProprias() override;

private:
    void AcumularTotalPeriodo();
    void MontarTotalIPISP();
    void RemoverDuplicidadeST();
    void SubtrairDuplicidadeST(TnClientDataSet& retida);
    void OrdenarImpostos();
    void BuscarICMSProprio(bool novaChave);
    std::string BuscarNomePessoa(const std::string& codigo);
    void DoFiltroOperacaoFiscal(rtl::TObject* Sender, std::string& filtro);
    std::string FiltroOperacaoFiscal();
    static std::string ListaOperacoesST(const std::string& estado);

    TnClientDataSetPtr cdsPeriodo, cdsLcto;
    // The IPI not credited of cdsLcto by establishment, movement and
    // document (a document line asks for it once it is listed).
    struct TChaveIPI {
        long long Estab, Chave;
        char Origem;
        bool operator==(const TChaveIPI&) const = default;
    };
    struct THashIPI {
        std::size_t operator()(const TChaveIPI& k) const {
            return std::hash<long long>()(k.Chave * 1000003 + k.Estab * 31 + k.Origem);
        }
    };
    std::unordered_map<TChaveIPI, double, THashIPI> FIpiNaoCreditado;
    void LerIpiNaoCreditado();
    // The names of the persons looked up (a company's lines name few).
    std::unordered_map<std::string, std::string> FNomesPessoa;
    std::string FFiltro;
    std::set<std::string> FLstChave;
    std::string FFiltroOperacao, FOldFiltroEmpresa, FOldFiltroEstab;
    int FDetalhar = 0;
};

void TfrTaxByOperationNature::LerParametros() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    if (FDataInicial > FDataFinal) throw rtl::Exception("Data inicial deve ser inferior a data final.");
    FModelo = ParamInteiro("pModelo", 0);
    FQuebra = ParamInteiro("pQuebra", 0);
    FOrdenar = ParamInteiro("pOrdenar", 0);
    FEhIpiSP = ParamInteiro("pEhIpiSP", 0) == 1;
    FTipoImposto = ParamInteiro("pTipoImposto", 0);
    if (FTipoImposto == 0) throw rtl::Exception("O tipo de imposto não foi definido.");
    if (FModelo == 2 && FEhIpiSP) {
        cdsPeriodo = Vexfuncoes_u::GerarDataPeriodo(FDataInicial, FDataFinal, 3);
    } else {
        cdsPeriodo = std::make_unique<TnClientDataSet>();
        cdsPeriodo->FieldDefs().Add("Seq", TFieldType::ftSmallint);
        cdsPeriodo->FieldDefs().Add("DataInicial", TFieldType::ftDate);
        cdsPeriodo->FieldDefs().Add("DataFinal", TFieldType::ftDate);
        cdsPeriodo->CreateDataSet();
        cdsPeriodo->AppendRecord({1, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    }
    cdsPeriodo->SetIndexFieldNames("Seq");
    FDetalharOperacao = ParamInteiro("pDetalharOperacao", 0) == 1;
    FQuebraInicialPorOperacao = ParamInteiro("pQuebraInicialPorOperacao", 0) == 1;
    FQuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    FDetalharNoEstado = FModelo == 2 && ParamInteiro("pDetalharNoEstado", 0) == 1;
    FDetalharNoMunicipio = ParamInteiro("pDetalharNoMunicipio", 0) == 1;
    if (FQuebraInicialPorOperacao && FDetalharOperacao)
        throw rtl::Exception(
            "Opções de inválidas. Não é possível Quebra Inicial Por Operação e Detalhar Operação, simultaneamente.");
    FTipoTotal = ParamInteiro("pTipoTotal", 0);
    FExisteExValorAdicionado = ParamInteiro("pExValorAdicionado", 0) == 1;
}

void TfrTaxByOperationNature::AjustarColunasProprias() {
    if (FTipoImposto != 13) return;
    for (const char* n : {"etiBaseICMS", "etiValorICMS", "etqTotalBaseImposto", "etqTotalValorImposto"})
        if (auto* l = dynamic_cast<TnpqLabel*>(Rep()->ObjectByName(n))) l->Visible = FModelo == 1;
}

void TfrTaxByOperationNature::ParametrosFixos(TnpqPowerParam& p) {
    auto listar = [this](std::initializer_list<int> tipos) {
        for (int t : tipos)
            if (t == FTipoImposto) return "1";
        return "0";
    };
    p.Param("pTipoTotal")->SetAsString(FModelo == 2 && FDetalharNoEstado ? "9" : "4");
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
    if (FEhIpiSP) {
        p.Param("pEhTotalIPISP")->SetAsString("1");
        p.Param("pApurarIPIDetProd")->SetAsInteger(1);
    }
    if (FTipoImposto == 13) p.Param("pOperacaoFisST")->SetAsString(RepParam("pOperacaoFiscal"));
    p.Param("pControleDados")->SetAsString(FModelo == 1 ? "0" : "1");
    if (FExisteExValorAdicionado) p.Param("pCalcularVlrAdicional")->SetAsInteger(ParamInteiro("pCalcularVlrAdicional", 0));
}

void TfrTaxByOperationNature::CarregarEmpresa() {
    for (cdsPeriodo->First(); !cdsPeriodo->Eof(); cdsPeriodo->Next()) {
        RodarProvedor(cdsPeriodo->FieldByName("DataInicial")->AsDateTime(),
                      cdsPeriodo->FieldByName("DataFinal")->AsDateTime());
        AcumularTotalPeriodo();
    }
    if (!FTotalProprio) FTotalProprio = Nutildb::CloneCDS(TabelaProvedor("cdsTotal"));
    cdsTotal = FTotalProprio.get();
}

// The sub-periods' totals into the company's: a row per movement, tax,
// branch, CFOP and operation code (and state and rate, the rate in cents),
// every value summed.
void TfrTaxByOperationNature::AcumularTotalPeriodo() {
    TnClientDataSetPtr copia = Nutildb::CloneCDS(TabelaProvedor("cdsTotal"));
    if (!FTotalProprio) {
        FTotalProprio = std::move(copia);
        return;
    }
    TnClientDataSet* t = FTotalProprio.get();
    const bool porEstado = FModelo == 2 && FDetalharNoEstado;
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
    for (t->First(); !t->Eof(); t->Next()) linhas.emplace(chave(t), t->GetBookmark());
    const char* valores[] = {"VALORCONTABIL", "BASEIMPOSTO",     "VALORIMPOSTO", "ISENTASIMPOSTO",
                             "OUTRASIMPOSTO", "VALORSTDEDUZIDO", "VALORFCPST",   "VALOREXVALORADICIONAL"};
    for (copia->First(); !copia->Eof(); copia->Next()) {
        const auto it = linhas.find(chave(copia.get()));
        if (it == linhas.end()) {
            t->AppendRecord(copia->ValoresAtuais());
            continue;
        }
        t->GotoBookmark(it->second);
        t->Edit();
        for (const char* v : valores) {
            TField* f = t->FieldByName(v);
            f->SetAsFloat(f->AsFloat() + copia->FieldByName(v)->AsFloat());
        }
        t->Post();
    }
}

void TfrTaxByOperationNature::PrepararEmpresa() {
    // The IPI of the product lines of the company's documents whose CFOP
    // assesses no IPI (the only ones a document line looks up).
    const std::string estab = rtl::Trim(RepParam("pCodigoEstab"));
    const std::string filtro =
        estab.empty() ? std::string() : Nutilinclusao::FilterInterval({"L.CODIGOESTAB"}, estab, {1}, true, 1);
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
    cdsLcto = Nutildb::ExecutarSQL(sql, {Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal), FCodigoEmpresa},
                                   true, false, 10, "", nullptr, true);
    cdsLcto->SetIndexFieldNames("CODIGOESTAB;ORIGEM;CHAVE;APURAIPI");
    if (FModelo == 1) LerIpiNaoCreditado();
    FNaturezaPropria = Nutildb::CloneCDS(TabelaProvedor("cdsCFOP"));
    cdsNatureza = FNaturezaPropria.get();
    cdsNatureza->SetIndexFieldNames("CODIGOCFOP");
    // The provider's rows of a key and of its operation codes: the rows by
    // operation where the operations are listed apart.
    SepararOperacoes(FTipoImposto == 13 || FQuebraInicialPorOperacao || FDetalharOperacao);
    if (FEhIpiSP) MontarTotalIPISP();
    cdsTotal->SetIndexFieldNames(PegarIndiceTotal());
    cdsNatureza->First();
    FFiltro.clear();
    if (FTipoImposto == 13) {
        FFiltro = "(TipoImposto = " + Nutil::ValorParaFiltro(Variant(13), TFieldType::ftInteger) + ")";
        FFiltro += FModelo == 1 ? " and (CodigoOperacaoFis > 0)"
                                : " and (CodigoOperacaoFis > 0) and (CodigoOperacaoFis <> " +
                                      Nutil::ValorParaSQL(Variant(11407.0), TFieldType::ftFloat) + ")";
        cdsTotal->SetFilter(FFiltro);
        cdsTotal->SetFiltered(true);
    } else if (FExisteExValorAdicionado) {
        cdsTotal->SetFilter("VALOREXVALORADICIONAL <> 0");
        cdsTotal->SetFiltered(true);
    }
    TomarCadastros();
    cdsImposto = nullptr;
    if (FModelo == 1 || FTipoImposto == 13) {
        cdsImposto = Provedor().TabelaImposto;
        RemoverDuplicidadeST();
        if (FDetalharOperacao) {
            cdsTotalOperacao = CopiarTabela(cdsImposto, "TotOpe");
            AtualizarIndiceTabela(cdsTotalOperacao.get(), "Origem;TipoImposto;CodigoOperacaoFis");
        }
    }
    cdsDocFiscal = Provedor().TabelaDocFiscal;
    cdsPessoa = TabelaProvedor("cdsPessoa");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    FNomesPessoa.clear();
    if (FTipoImposto == 13 && cdsImposto) {
        cdsImpostoICMS = CopiarTabela(cdsImposto, "ImpICMS");
        AtualizarIndiceTabela(cdsImpostoICMS.get(), "Origem;TipoImposto;CodigoCFOP;ChaveLctoFis;AliqImposto;");
    }
    if (cdsImposto) OrdenarImpostos();
    AtualizarIndiceTabela(cdsDocFiscal, "ORIGEM;CODIGOESTAB;CHAVELCTOFIS");
}

void TfrTaxByOperationNature::OrdenarImpostos() {
    std::string indice;
    if (FTipoImposto == 13) {
        if (FOrdenar == 1) indice = "ORIGEM;CODIGOCFOP;TipoImposto;DATALCTOFIS;CHAVELCTOFIS;ALIQIMPOSTO";
        else if (FOrdenar == 2) indice = "ORIGEM;CODIGOCFOP;TipoImposto;CHAVELCTOFIS;CODIGOCFOP;ALIQIMPOSTO";
        else return;
    } else {
        switch (FOrdenar) {
            case 1: indice = "ORIGEM;CODIGOCFOP;TipoImposto;DATALCTOFIS;CHAVELCTOFIS"; break;
            case 2: indice = "ORIGEM;CODIGOCFOP;TipoImposto;CHAVELCTOFIS"; break;
            case 3: indice = "ORIGEM;CODIGOCFOP;TipoImposto;ALIQIMPOSTO;CHAVELCTOFIS"; break;
            default: indice = "ORIGEM;CODIGOCFOP;TipoImposto;NUMERONF"; break;
        }
    }
    AtualizarIndiceTabela(cdsImposto, indice);
}

// The totals with the IPI not credited of the CFOPs that assess no IPI.
void TfrTaxByOperationNature::MontarTotalIPISP() {
    auto t = std::make_unique<TnClientDataSet>();
    t->FieldDefs().Assign(cdsTotal->FieldDefs());
    t->FieldDefs().Add("VALORIPINAOCREDITADO", TFieldType::ftFloat);
    t->CreateDataSet();
    const int n = cdsTotal->FieldCount();
    TField* naoCreditado = t->FieldByName("VALORIPINAOCREDITADO");
    TField* imposto = t->FieldByName("VALORIMPOSTO");
    for (cdsTotal->First(); !cdsTotal->Eof(); cdsTotal->Next()) {
        t->Append();
        for (int i = 0; i < n; ++i) t->Fields(i)->SetValue(cdsTotal->Fields(i)->Value());
        if (CFOPSemApuracaoIPI(t.get())) {
            naoCreditado->SetAsFloat(naoCreditado->AsFloat() + imposto->AsFloat());
            if (FTipoTotal != 1) imposto->SetAsFloat(0);
        }
        t->Post();
    }
    t->First();
    FTotalProprio = std::move(t);
    cdsTotal = FTotalProprio.get();
}

void TfrTaxByOperationNature::RemoverDuplicidadeST() {
    // The provider lists substitution lines only when it is the tax listed.
    if (FTipoImposto != 13) return;
    TnParesSubTribut::Excluir(cdsImposto, UsarSQLite(), "Subs",
                              [this](TnClientDataSet& retida) { SubtrairDuplicidadeST(retida); });
}

// The duplicate line (the tax lines' current row) leaves the totals row of
// its movement, branch, CFOP and the counterpart operation: the row goes
// when it held only this line (in cents), else keeps the rest.
void TfrTaxByOperationNature::SubtrairDuplicidadeST(TnClientDataSet&) {
    const std::string origem = cdsImposto->FieldByName("ORIGEM")->AsString();
    const Variant chave = cdsImposto->FieldByName("CHAVELCTOFIS")->Value();
    TnClientDataSet* docs = Provedor().TabelaDocFiscal;
    const std::string indiceDocs = docs->IndexFieldNames();
    AtualizarIndiceTabela(docs, "ORIGEM;CHAVELCTOFIS");
    const bool achou = LocalizarChave(docs, {origem, chave});
    const Variant estab = achou ? docs->FieldByName("CODIGOESTAB")->Value() : Variant();
    AtualizarIndiceTabela(docs, indiceDocs);
    if (!achou) return;
    const std::string indice = cdsTotal->IndexFieldNames();
    cdsTotal->SetIndexFieldNames("Origem;CodigoEstab;TipoImposto;CodigoOperacaoFis;CodigoCFOP");
    if (cdsTotal->FindKey({origem, estab, 13, kOperacaoDuplicado, cdsImposto->FieldByName("CodigoCFOP")->AsInteger()})) {
        if (Centavos(cdsTotal->FieldByName("ValorImposto")->AsFloat()) ==
            Centavos(cdsImposto->FieldByName("ValorImposto")->AsFloat())) {
            cdsTotal->Delete();
        } else {
            cdsTotal->Edit();
            for (const char* c : {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                                  "ValorExValorAdicional", "ValorFCPST", "ValorSTDeduzido"}) {
                TField* f = cdsTotal->FieldByName(c);
                f->SetAsFloat(f->AsFloat() - cdsImposto->FieldByName(c)->AsFloat());
            }
            cdsTotal->Post();
        }
    }
    cdsTotal->SetIndexFieldNames(indice);
}

// ---- The document walk.

// The rows of the query with APURAIPI 0, in the order of its index (the
// first of a key is the one a search finds).
void TfrTaxByOperationNature::LerIpiNaoCreditado() {
    FIpiNaoCreditado.clear();
    TField* estab = cdsLcto->FieldByName("CODIGOESTAB");
    TField* origem = cdsLcto->FieldByName("ORIGEM");
    TField* chave = cdsLcto->FieldByName("CHAVE");
    TField* apura = cdsLcto->FieldByName("APURAIPI");
    TField* ipi = cdsLcto->FieldByName("VALORIPI");
    for (cdsLcto->First(); !cdsLcto->Eof(); cdsLcto->Next()) {
        if (apura->AsInteger() != 0) continue;
        const std::string o = origem->AsString();
        if (o.size() != 1) continue;
        FIpiNaoCreditado.try_emplace({estab->AsInteger(), chave->AsInteger(), o[0]}, ipi->AsFloat());
    }
}

std::string TfrTaxByOperationNature::BuscarNomePessoa(const std::string& codigo) {
    const auto it = FNomesPessoa.find(codigo);
    if (it != FNomesPessoa.end()) return it->second;
    std::string nome =
        cdsPessoa->FindKey({rtl::StrToIntDef(codigo, 0)}) ? cdsPessoa->FieldByName("NomePessoa")->AsString() : std::string();
    return FNomesPessoa.emplace(codigo, std::move(nome)).first->second;
}

void TfrTaxByOperationNature::BuscarICMSProprio(bool novaChave) {
    FBaseICMS = FValorICMS = 0;
    if (FTipoImposto != 13 || !novaChave) return;
    if (LocalizarChave(cdsImpostoICMS.get(), {Tot(ixTOT_ORIGEM)->AsString(), 1, CFOPDoTotal(), FChaveLcto, FAliqCFOP})) {
        FBaseICMS += cdsImpostoICMS->FieldByName("BASEIMPOSTO")->AsFloat();
        FValorICMS += cdsImpostoICMS->FieldByName("VALORIMPOSTO")->AsFloat();
    }
}

void TfrTaxByOperationNature::SomarAntesDosDocumentos() {
    if (!CFOPSemApuracaoIPI(cdsTotal)) return;
    const double ipi = Tot(ixTOT_VALORIPINAOCREDITADO)->AsFloat();
    for (TRecTotal* t : {&FTotalQuebra, &FTotalClassif, &FTotalOperacao, &FTotalPeriodo}) t->ValorIpiNaoCreditado += ipi;
}

// The documents of the current totals row: those of its branch whose tax
// lines are of its movement, CFOP and (where the totals are by operation)
// operation code, one line per document.
void TfrTaxByOperationNature::ImprimirDocumentos() {
    const bool porOperacao = FTipoImposto == 13 || FQuebraInicialPorOperacao || FDetalharOperacao;
    const Variant origemTot = Tot(ixTOT_ORIGEM)->Value();
    // The lines without a CFOP are those of the row without one.
    const Variant cfop = CFOPDoTotal();
    const int operacaoTot = Tot(ixTOT_CODIGOOPERACAOFIS)->AsInteger();
    // Memory tables ordered by movement and CFOP first are read from the
    // row's first line on, the lines of other taxes or operations passed
    // over: no view of the table is rebuilt for each totals row. Otherwise
    // the lines are ranged or filtered to the row's.
    const bool porFaixa = rtl::UpperCase(cdsImposto->IndexFieldNames()).rfind("ORIGEM;CODIGOCFOP;", 0) == 0;
    const bool porChave = porFaixa && !UsarSQLite();
    if (!porChave) {
        std::string filtro = FFiltro;
        auto e = [&filtro](const std::string& c) { filtro += (filtro.empty() ? "" : " and ") + c; };
        if (!porFaixa) {
            e(" origem = " + Nutil::ValorParaFiltro(origemTot));
            e(cfop.IsNull() ? "CodigoCFOP is null" : "CodigoCFOP = " + Nutil::ValorParaFiltro(cfop));
        }
        if (porOperacao)
            e(operacaoTot == 0 ? "CodigoOperacaoFis is null"
                               : "CodigoOperacaoFis = " + Nutil::ValorParaFiltro(Variant(operacaoTot)));
        if (cdsImposto->Filtered() && filtro.empty()) cdsImposto->SetFiltered(false);
        if (porFaixa) DefinirFaixa(cdsImposto, {origemTot, cfop}, {origemTot, cfop});
        if (!filtro.empty()) {
            cdsImposto->SetFilter(filtro);
            cdsImposto->SetFiltered(true);
        }
    }
    TField* fOrigem = cdsImposto->FieldByName("ORIGEM");
    TField* fTipo = cdsImposto->Fields(ixIMP_TIPOIMPOSTO);
    TField* fOperacao = cdsImposto->Fields(ixIMP_CODIGOOPERACAOFIS);
    TField* fCfop = cdsImposto->Fields(ixIMP_CODIGOCFOP);
    const std::string origemTexto = origemTot.AsString();
    const long long codigoCfop = cfop.AsInteger();
    const bool semCfop = cfop.IsNull();
    // What the filter asks, read from the line.
    auto aceita = [&] {
        const int op = fOperacao->AsInteger();
        if (FTipoImposto == 13 && (fTipo->AsInteger() != 13 || op <= 0 || (FModelo != 1 && op == kOperacaoDuplicado)))
            return false;
        return !porOperacao || (operacaoTot == 0 ? fOperacao->IsNull() : op == operacaoTot);
    };
    auto fim = [&] {
        return cdsImposto->Eof() ||
               (porChave && (fOrigem->AsString() != origemTexto || fCfop->IsNull() != semCfop ||
                             fCfop->AsInteger() != codigoCfop));
    };
    auto seguinte = [&] {
        if (!porChave) return;
        while (!fim() && !aceita()) cdsImposto->Next();
    };
    if (porChave) cdsImposto->FindNearest({origemTot, cfop});
    else cdsImposto->First();
    seguinte();
    if (FTipoImposto == 13) {
        const std::string icms = Nutil::ValorParaFiltro(Tot(ixTOT_ORIGEM), "=", true) +
                                 " and TipoImposto = " + Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) +
                                 (semCfop ? std::string(" and CodigoCFOP is null")
                                          : " and CodigoCFOP  = " + Nutil::ValorParaFiltro(cfop, TFieldType::ftInteger));
        if (cdsImpostoICMS->Filter() != icms) {
            cdsImpostoICMS->SetFilter(icms);
            cdsImpostoICMS->SetFiltered(true);
        }
    }
    const std::string origem = Tot(ixTOT_ORIGEM)->AsString();
    const Variant estab = Tot(ixTOT_CODIGOESTAB)->Value();
    TRecTotal linha;
    FLstChave.clear();
    // The documents whose IPI not credited is already on a line.
    std::set<double> comIPI;
    const long long estabIPI = estab.AsInteger();
    const char origemIPI = origem.size() == 1 ? origem[0] : '\0';
    std::string operacao;
    // The document found last: the next lines of it need no search.
    double documento = 0;
    bool temDocumento = false;
    while (!fim()) {
        FChaveLcto = cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsFloat();
        FAliqCFOP = cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsFloat();
        operacao = cdsImposto->Fields(ixIMP_CODIGOOPERACAOFIS)->AsString();
        if (!(temDocumento && documento == FChaveLcto)) {
            temDocumento = LocalizarDocumento(origem, estab, FChaveLcto);
            documento = FChaveLcto;
        }
        if (!temDocumento) {
            cdsImposto->Next();
            seguinte();
            continue;
        }
        EscreverDocumento();
        RepParam("RNomePessoa", BuscarNomePessoa(cdsDocFiscal->Fields(ixDOC_CODIGOPESSOA)->AsString()));
        if (FExisteExValorAdicionado)
            RepParam("RValorAdicional", Valor(cdsImposto->Fields(ixIMP_VALORADICIONAL)->AsFloat()));
        // The own ICMS of a document, CFOP and rate counts once.
        const bool nova = FTipoImposto != 13 ||
                          FLstChave
                              .insert(cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsString() + ";" +
                                      cdsImposto->Fields(ixIMP_CODIGOCFOP)->AsString() + ";" +
                                      cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsString())
                              .second;
        BuscarICMSProprio(nova);
        bool somada = false;
        const TRecTotal v = ValoresDaLinha(cdsImposto, nova, somada);
        if (somada) {
            Somar(linha, v);
            Somar(FTotalQuebra, v);
            Somar(FTotalPeriodo, v);
            Somar(FTotalOperacao, v);
            // The IPI not credited of a document's product lines, once.
            if (comIPI.insert(FChaveLcto).second) {
                const auto ipi =
                    FIpiNaoCreditado.find({estabIPI, static_cast<long long>(FChaveLcto), origemIPI});
                if (ipi != FIpiNaoCreditado.end()) linha.ValorIpiNaoCreditado += ipi->second;
            }
        }
        cdsImposto->Next();
        seguinte();
        if (fim() || cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsFloat() != FChaveLcto) {
            EscreverValores(linha);
            if (!FExisteExValorAdicionado || linha.ValorExAdicional != 0) RepPrintSection(9);
            if (FDetalharOperacao) {
                RepParam("RQuebra", DescricaoOperacao(operacao));
                RepPrintSection(8);
            }
            IniciarTotal(linha);
        }
    }
}

// ---- The parameter form.

void TfrTaxByOperationNature::DoParamChange(rtl::TObject*, TnpqParamItem* item) {
    if (!item || rtl::UpperCase(item->Name()) != "PMODELO") return;
    TnpqPowerParam* p = GetParams();
    const std::string modelo = p->EdFindFieldControl("pModelo")->GetAsString();
    FDetalhar = rtl::StrToIntDef(RepParam("pDetalhar"), 0);
    if (FDetalhar != 1) return;
    p->EdEnabledField("pDetalharOperacao", modelo != "2");
    p->EdRequiredField("pDetalharOperacao", modelo != "2");
}

void TfrTaxByOperationNature::DepoisConfigurar(rtl::TWinControl* _AParent) {
    TnRelTotalNatureza::DepoisConfigurar(_AParent);
    TnpqPowerParam* p = GetParams();
    // A form without the field has no lookup to narrow.
    const TnpqParamItem* item = p->FindParam("pOperacaoFiscal");
    if (!item || !item->Declared()) return;
    if (auto* c = dynamic_cast<TnFraCtrlNDLinkEdit*>(p->EdFindFieldControl("pOperacaoFiscal")))
        c->OnFiltro = rtl::TMethodEvent<rtl::TObject*, std::string&>(this, &TfrTaxByOperationNature::DoFiltroOperacaoFiscal);
}

void TfrTaxByOperationNature::DoFiltroOperacaoFiscal(rtl::TObject*, std::string& filtro) {
    const std::string lista = FiltroOperacaoFiscal();
    if (filtro.empty()) filtro = lista;
    // An empty list narrows nothing.
    else if (!rtl::Trim(lista).empty()) filtro = filtro + " and (" + lista + ") ";
}

std::string TfrTaxByOperationNature::ListaOperacoesST(const std::string& estado) {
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
        if (!rtl::Trim(c).empty()) condicao += (rtl::Trim(condicao).empty() ? "" : " and ") + c;
    }
    std::string sql = " SELECT E.SIGLAESTADO FROM ESTAB E ";
    if (!rtl::Trim(condicao).empty()) sql += " WHERE " + condicao;
    sql += " GROUP BY E.SIGLAESTADO ";
    FFiltroOperacao.clear();
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(sql, {}, true, false, 10, "", nullptr, true);
    for (ds->First(); !ds->Eof(); ds->Next()) FFiltroOperacao += ListaOperacoesST(ds->FieldByName("SIGLAESTADO")->AsString());
    FFiltroOperacao += ListaOperacoesST("00");
    Nutildb::DestruirSQL(ds);
    if (!FFiltroOperacao.empty()) FFiltroOperacao.erase(FFiltroOperacao.size() - 2);
    FFiltroOperacao = " CODIGOOPERACAOFIS in ( " + FFiltroOperacao + ") ";
    return FFiltroOperacao;
}

NRW_REGISTRAR_CLASSE(TfrTaxByOperationNature)

}  // namespace frTaxByOperationNature
