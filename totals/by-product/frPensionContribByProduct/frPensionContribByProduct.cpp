// Contribution base by product: the items that the company's configuration
// of the employer's contribution on revenue counts as revenue, with their
// revenue, base, rate and contribution, by company, movement, nature (CFOP)
// and classification (NCM), and the closing tables by CFOP and NCM after
// each company's total. The items of products come from the postings (the
// operations of manufactured goods); those of the other configured
// operations from the host's base-calculation provider. Rows are gathered
// for every establishment of the run first, then printed.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissconsts.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilcontpatronal_u.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "TnDMRegraBaseCalculo.h"
#include "TnFisDPGerarBaseCalculoContrPrevid.h"
#include "TnListagem.h"
#include "TnTotaisPorChave.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// The numbers are those of pTotalizador, which LerParametros casts to this type after checking the
// range 0 to 3; "1;2" arrives there as 3, both tables.
enum class tnTotalizar { tnTNenhum = 0, tnTNatureza = 1, tnTClassif = 2, tnTAmbos = 3 };

// Inclusive range. LinhasProdutos asks for it with "between" and LinhasProvedor filters on what
// lies strictly below or above it, so the two collections share no operation. Changing how one of
// them treats the ends would count an operation twice or drop it.
constexpr int kOperProdutoIni = 13020, kOperProdutoFim = 13035;
// Operations under which TOTALCONTPATRONAL keeps the two percentages that Percentuais loads; they
// are compared with kLimitePerc and are never listed as revenue.
constexpr int kOperPercIncidente = 13052, kOperPercNIncidente = 13051;
// On a scale of 0 to 100, and 95 itself is still within the limit: ZeraProduto tests one
// percentage with <= and the other with >, so 95.00 and 95.01 give different results.
constexpr double kLimitePerc = 95;
// Compared as text, leading zeros included: "9999" would not match "00009999". The first three are
// the codes that Atividade hands out; the last can only come from the host's own activity codes.
const std::vector<std::string> kAtividadesGenericas = {"00009999", "00999999", "09999999", "99999999"};

// The work table's fields, in order.
enum Campo {
    // Each constant is both the position in the TVariantArray that Gravar appends and the field
    // index that Campo reads. dCampos stays last, since it gives the length of a row (18).
    dMovimento, dCodigoEmpresa, dCodigoEstab, dChaveLctoFis, dDataLctoFis, dCodigoCFOP, dDescrCFOP, dCodigoPessoa,
    dSeq, dNumeroNF, dCodigoProduto, dCodigoNCM, dDescrProduto, dCodigoAtividade, dValorReceita, dBaseCalculo,
    dAliquota, dValorImposto, dCampos
};

// Same order and same count as the enumeration above. A definition added or moved in only one of
// the two would put values under the wrong field without any error from the compiler.
const std::vector<TFieldDef> kDados = {
    {"Movimento", TFieldType::ftInteger, 0},      {"CodigoEmpresa", TFieldType::ftInteger, 0},
    {"CodigoEstab", TFieldType::ftInteger, 0},    {"ChaveLctoFis", TFieldType::ftFloat, 0},
    {"DataLctoFis", TFieldType::ftDate, 0},       {"CodigoCFOP", TFieldType::ftInteger, 0},
    {"DescrCFOP", TFieldType::ftString, 100},     {"CodigoPessoa", TFieldType::ftInteger, 0},
    {"Seq", TFieldType::ftString, 5},             {"NumeroNF", TFieldType::ftString, 10},
    {"CodigoProduto", TFieldType::ftString, 20},  {"CodigoNCM", TFieldType::ftString, 20},
    {"DescrProduto", TFieldType::ftString, 150},  {"CodigoAtividade", TFieldType::ftString, 15},
    {"ValorReceita", TFieldType::ftFloat, 0},     {"BaseCalculo", TFieldType::ftFloat, 0},
    {"Aliquota", TFieldType::ftFloat, 0},         {"ValorImposto", TFieldType::ftFloat, 0},
};

// The items of products of one movement (%s: the table suffix); C the
// report's conditions (validated numbers and quoted codes only).
std::string TextoProdutos(int m, const std::string& c) {
    // Movement 1 reads the ENT tables and any other number the SAI ones. Both texts keep the same
    // columns, which the "Union all" in LinhasProdutos requires.
    const std::string s = m == 1 ? "ENT" : "SAI";
    // Column positions matter: the caller sorts by 1, 4, 5 and 13, that is movement, posting key,
    // SEQ and CODIGOOPERACAOFIS, so a column inserted before the thirteenth changes the sort.
    // "distinct" drops identical rows, but an item configured under two operations still comes
    // twice and is reduced in LinhasProdutos. The inner join with CFOPIMPOSTOCONTPATRONAL leaves
    // out items whose CFOP is not configured, while the left join keeps those without a SUBTRIBUT
    // row.
    return "select distinct " + IntToStr(m) + " MOVIMENTO, LP.CODIGOEMPRESA, LP.CODIGOESTAB, LP.CHAVELCTOFIS" + s +
           " CHAVELCTOFIS, LP.SEQ, L.DATALCTOFIS, L.CODIGOPESSOA, L.NUMERONF, LP.CODIGOPRODUTO, P.REFERENPRODUTO, "
           "P.CODIGONCM, P.DESCRPRODUTO, CP.CODIGOOPERACAOFIS, CP.TIPO, CP.REGRABASECALCULO, CP.REGRARECEITA, "
           "LP.CODIGOCFOP, CF.DESCRCFOP, LP.VALORTOTAL vlrProduto, LP.VALORDESCONTO vlrDescontoProduto, "
           "LP.VALORDESPESA vlrDespesaAcessoriaProduto, LP.VLRFRETE vlrFreteProduto, LP.VLRSEGURO vlrSeguroProduto, "
           "LP.VALORIPI vlrIPIProduto, LP.VALORSUBTRIBUT vlrSubTributProduto, LP.ABATNAOTRIB vlrAbatimentoProduto, "
           "STS.VALORSUBTRIBUT VlrSubTribut "
           "from LCTOFIS" + s + "PRODUTO LP "
           "join LCTOFIS" + s + " L on L.CODIGOEMPRESA = LP.CODIGOEMPRESA and L.CHAVELCTOFIS" + s +
           " = LP.CHAVELCTOFIS" + s + " and L.CODIGOESTAB = LP.CODIGOESTAB "
           "join PRODUTO P on P.CODIGOPRODUTO = LP.CODIGOPRODUTO and P.CODIGOEMPRESA = LP.CODIGOEMPRESA "
           "join CFOPIMPOSTOCONTPATRONAL CP on CP.CODIGOCFOP = LP.CODIGOCFOP and CP.CODIGOEMPRESA = LP.CODIGOEMPRESA "
           "and CP.CODIGOESTAB = LP.CODIGOESTAB and CP.CODIGOOPERACAOFIS between :pOpeFisInicial and :pOpeFisFinal "
           "and not CP.REGRABASECALCULO is null and ((CP.CODIGOIMPOSTO = :pCodigoImposto and CP.VARIACAOIMPOSTO = "
           ":pVariacaoImposto) or (CP.CODIGOIMPOSTO = :pCodigoImpostoOutro and CP.VARIACAOIMPOSTO = "
           ":pVariacaoImpostoOutro) or (CP.CODIGOIMPOSTO = :pCodigoImpostoComercio and CP.VARIACAOIMPOSTO = "
           ":pVariacaoImpostoComercio)) "
           "join CFGOPERACAOCONTRIBUICAOPREV F on F.CODIGOOPERACAOFIS = CP.CODIGOOPERACAOFIS "
           "join CFOP CF on CF.CODIGOEMPRESA = L.CODIGOEMPRESA and CF.CODIGOESTAB = L.CODIGOESTAB and "
           "CF.CODIGOCFOP = LP.CODIGOCFOP "
           "left join LCTOFIS" + s + "SUBTRIBUT STS on STS.CODIGOEMPRESA = LP.CODIGOEMPRESA and STS.CHAVELCTOFIS" + s +
           " = LP.CHAVELCTOFIS" + s + " and STS.SEQ = LP.SEQ and STS.CODIGOPRODUTO = LP.CODIGOPRODUTO "
           "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB   = :pcodigoEstab " + c +
           " and L.DATALCTOFIS between :DataInicial and :DataFinal and F.DATAINICIAL <= :DataInicial and "
           "F.DATAFINAL >= :DataFinal and L.CANCELADA = '0'";
}

// Text of the printed amounts and of the rate; a zero is written with its two decimals, so an item
// whose base was zeroed still shows figures.
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

// Plain search by exact equality; an empty list gives false.
bool Contem(const std::vector<std::string>& lista, const std::string& v) {
    for (const auto& x : lista)
        if (x == v) return true;
    return false;
}

}  // namespace

// Works in two phases. Iniciar reads the parameters and fills FDados and FTotais for the whole
// run; the other overrides then order, group and print those stored rows. Nothing is calculated
// for an item while printing, so a change to revenue, base or contribution belongs in the
// collection methods, which end in Gravar.
class TfrPensionContribByProduct : public TnListagem {
public:
    // The run's rows, their configuration, the page header and its event go
    // at its end, and its closing tables start empty.
    explicit TfrPensionContribByProduct(TnrwReport* _ARep) : TnListagem(_ARep) {
        Passada().Restaurar(FTotais);
        Passada().Possuir(FConfig);
        Passada().Possuir(FDados);
        Passada().Possuir(FCabecalho);
        Passada().Restaurar(Rep()->AfterSection);
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

    // Keeps the parameter form consistent. Grouping applies to model 2 alone, so leaving that
    // model clears pAgrupar as well as disabling it, and a choice made earlier does not stay
    // behind in a disabled field.
    void DoParamChange(TObject*, TnpqParamItem* item) override {
        if (!item) return;
        TnpqPowerParam* p = GetParams();
        if (SameText(item->Name(), "pModelo")) {
            const bool agrupar = ParamInteiro("pModelo", 0) == 2;
            if (!agrupar) p->SetValues("pAgrupar", "");
            p->EdEnabledField("pAgrupar", agrupar);
        } else if (SameText(item->Name(), "pCodigoEmpresa")) {
            // This utility object is shared with the collection, which sets the same company and
            // dates again for each establishment; what is left here does not reach the rows. An
            // empty or non-numeric company becomes 0.
            TnUtilContPatronal* util = Nutilcontpatronal_u::UtilControlePatronal();
            util->SetCodigoEmpresa(StrToIntDef(Trim(p->GetValues("pCodigoEmpresa")), 0));
            util->SetDataFinal(ParamData("pDataFinal"));
            util->ContPatronalNCM.SetDataInicial(ParamData("pDataInicial"));
            p->EdEnabledField("pCodigoProduto", true);
            p->EdEnabledField("pClassifFiscal", true);
        }
    }
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

protected:
    // The order counts: LerParametros rejects an invalid revenue type before a row is gathered,
    // and Coletar depends on the dates, the filters and FTotalizar already being read, because
    // Gravar adds to the closing tables as it stores each row.
    void Iniciar() override {
        Ligar(Rep()->AfterSection, &TfrPensionContribByProduct::DoAfterSection);
        FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), TnOpcoesCabecalho{.Bandas = {16, 16}, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
        LerParametros();
        Coletar();
    }
    TnClientDataSet* Linhas() override { return FDados.get(); }
    // Sets the totals, the groups and the index together. The index fields have to follow the
    // order in which the groups are declared: if rows of one group were not adjacent, its header
    // and total would come out several times.
    void DefinirTotais(TnTotalizador& q, TnClientDataSet& l) override {
        // The columns become R1 revenue, R2 base and R3 contribution, the names that Tabela also
        // fills for its own total. The rate is not summed, as a sum of percentages has no meaning.
        int coluna = 0;
        for (const char* t : {"ValorReceita", "BaseCalculo", "ValorImposto"})
            q.Coluna("R" + std::to_string(++coluna), l.FieldByName(t));
        // The company's groups end the page, or (one page a movement) the movement's.
        const bool porMovimento = FModelo == 2 && FQuebraPorMovimento, porEmpresa = FModelo == 2 && !FQuebraPorMovimento;
        auto total = [this](const char* legenda, bool fimDePagina) {
            return [this, legenda, fimDePagina] { ImprimirTotalGrupo(legenda, fimDePagina); };
        };
        // The header text comes in as a function and is evaluated at the moment of printing, so it
        // reads the row on which the new group starts and not the one current when the groups are
        // declared.
        auto cabecalho = [this](std::function<std::string()> texto) {
            return [this, texto] { ImprimirQuebra(texto()); };
        };
        // Declared first, so the company is level 0, the level at which ImprimirTotalGrupo prints
        // the closing tables.
        q.Grupo("Empresa", l.FieldByName("CodigoEmpresa"), {}, total("Total Geral da Empresa Neste Período", porEmpresa));
        auto texto = [&l](const char* c) { return l.FieldByName(c)->AsString(); };
        // Only the last sort key: it orders the rows inside the innermost group. 1 sorts by
        // product, 3 by classification, and another value adds nothing.
        const std::string ordem = FOrdenar == 1 ? ";CODIGOPRODUTO" : FOrdenar == 3 ? ";CodigoNCM" : "";
        if (FModelo == 1) {
            l.SetIndexFieldNames("CODIGOEMPRESA;CHAVELCTOFIS;NumeroNF;SEQ" + ordem);
        } else if (FModelo == 2) {
            // Grows along with the groups. With pAgrupar "1;2" and pOrdenar 1 it ends as
            // CODIGOEMPRESA;MOVIMENTO;CodigoCFOP;CodigoNCM;CODIGOPRODUTO; with pAgrupar empty the
            // nature and classification parts are missing, and so are their headers and totals.
            std::string indice = "CODIGOEMPRESA;MOVIMENTO";
            q.Grupo("Movimento", l.FieldByName("Movimento"), cabecalho([&l]() -> std::string {
                        return l.FieldByName("Movimento")->AsInteger() == 1 ? "Movimento Entrada" : "Movimento Saida";
                    }),
                    total("Total do Movimento", porMovimento));
            const bool natureza = SameText(FAgrupar, "1;2") || SameText(FAgrupar, "1");
            const bool classif = SameText(FAgrupar, "1;2") || SameText(FAgrupar, "2");
            if (natureza) {
                indice += ";CodigoCFOP";
                q.Grupo("Natureza", l.FieldByName("CodigoCFOP"),
                        cabecalho([texto] { return "Natureza: " + texto("CodigoCFOP") + " " + texto("DescrCFOP"); }),
                        total("Total da Natureza", false));
            }
            if (classif) {
                indice += ";CodigoNCM";
                q.Grupo("Classificação", l.FieldByName("CodigoNCM"),
                        cabecalho([texto] { return "Classificação Fiscal: " + texto("CodigoNCM"); }),
                        total("Total da Classificação", false));
            }
            l.SetIndexFieldNames(indice + ordem);
        }
    }
    // The page header shows the registrations of the row's establishment:
    // the establishments cursor stands on it.
    void AntesDaLinha() override {
        CursorPrincipal()->Locate("CODIGOEMPRESA;CODIGOESTAB", {Campo(dCodigoEmpresa)->Value(), Campo(dCodigoEstab)->Value()});
        FCabecalho->Executar(static_cast<int>(Campo(dCodigoEmpresa)->AsInteger()));
    }
    void ImprimirQuebra(const std::string& texto) {
        // One leading space for each group level, so nested headers are indented: level 2 gives
        // two spaces. The max keeps a negative level from turning into a huge count in the cast to
        // size_t.
        RepParam("RQuebra", std::string(static_cast<std::size_t>(std::max(0, Totais()->Nivel())), ' ') + texto);
        CaberOuFecharPagina({8, 2});
        RepPrintSection(8);
    }
    // Fills every parameter of band 9 before printing it. R1 to R4 are also used by the totals and
    // the closing tables, so a parameter left unset here would show a value from another band.
    void ImprimirLinha() override {
        auto texto = [this](int c) { return Campo(c)->AsString(); };
        RepParam("R1", texto(dChaveLctoFis));
        RepParam("R2", texto(dCodigoPessoa));
        // A null date is printed as empty text; converting it would show a day that the posting
        // does not have.
        RepParam("R3", Campo(dDataLctoFis)->IsNull() ? "" : DateToStr(Campo(dDataLctoFis)->AsDateTime()));
        RepParam("R4", texto(dNumeroNF));
        RepParam("R5", texto(dSeq));
        RepParam("R6", texto(dCodigoProduto));
        RepParam("R7", texto(dCodigoNCM));
        RepParam("R8", texto(dCodigoAtividade));
        RepParam("R9", Valor(Campo(dValorReceita)->AsFloat()));
        RepParam("R10", Valor(Campo(dBaseCalculo)->AsFloat()));
        RepParam("R11", Valor(Campo(dAliquota)->AsFloat()));
        RepParam("R12", Valor(Campo(dValorImposto)->AsFloat()));
        CaberOuFecharPagina({9, 2});
        RepPrintSection(9);
    }
    // Called for every group level. Totais()->Mostrar writes the sums of the current level into R1
    // to R3, so it has to come before band 10 is printed.
    void ImprimirTotalGrupo(const std::string& legenda, bool fimDePagina) {
        RepParam("RDescrTotalQuebra", legenda);
        Totais()->Mostrar(*GetParams(), Totais()->Nivel());
        CaberOuFecharPagina({10, 2});
        RepPrintSection(10);
        // Set by DefinirTotais for one group at most: the movement when pQuebraPorMovimento is 1,
        // the company otherwise, and none outside model 2.
        if (fimDePagina) {
            RepPrintSection(11);
            RepEndOfPage(true);
        }
        // The company's total is the outermost one. With a page break per company the page has
        // already been ended above, so the closing tables start on the next one.
        if (Totais()->Nivel() == 0) {
            RepPrintSection(11);
            TabelasDeFechamento();
        }
    }

private:
    // Fires after every section; the header is filled in only after section 1. FCabecalho is
    // tested because the event is connected in Iniciar before the object is created.
    void DoAfterSection(TObject* Sender, int Section) {
        if (Section == 1 && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
    }
    TField* Campo(int c) const { return FDados->Fields(c); }
    // Call it before printing the band it asks about. When the report answers that the sections
    // cannot be printed, it prints band 11 and marks the page as ended, so that the caller's next
    // band goes to a new page.
    void CaberOuFecharPagina(const std::vector<int>& pares) {
        if (Rep()->DelphiCanPrintSection(pares)) return;
        RepPrintSection(11);
        Rep()->SetCSLIsPageEnd(true);
    }

    void LerParametros() {
        ConferirParametros();
        FModelo = ParamInteiro("pModelo", 0);
        FDataInicial = ParamData("pDataInicial");
        FDataFinal = ParamData("pDataFinal");
        const std::string mov = Trim(RepParam("pTipoMovimento"));
        // "1;2" becomes 3, both movements; "2" stays 2; empty or non-numeric text becomes 1.
        // LinhasProvedor and LinhasProdutos both test for 3 explicitly.
        FTipoMvto = SameText(mov, "1;2") ? 3 : StrToIntDef(mov, 1);
        FQuebraPorMovimento = (ParamInteiro("pQuebraPorMovimento", 0) == 1);
        FCodigoProduto = RepParam("pCodigoProduto");
        FClassifFiscal = RepParam("pClassifFiscal");
        FCfop = RepParam("pCfop");
        FOrdenar = ParamInteiro("pOrdenar", 1);
        // The revenue type chooses the configuration: without one the
        // listing would be empty and look like a company without revenue.
        FTipoReceita = ParamInteiro("pTipoReceita", 0);
        if (FTipoReceita != 1 && FTipoReceita != 2)
            throw Exception("Tipo de receita inválido: informe 1 (produtos das classificações fiscais sujeitas à "
                            "contribuição) ou 2 (demais receitas).");
        FAgrupar = Trim(RepParam("pAgrupar"));
        const std::string tot = Trim(RepParam("pTotalizador"));
        // Same reading as the movement, but the default is 0, no tables. A number outside 0 to 3,
        // such as 5, is also taken as no tables, so the cast never produces a value the switch in
        // TabelasDeFechamento does not name.
        const int totalizar = SameText(tot, "1;2") ? 3 : StrToIntDef(tot, 0);
        FTotalizar = totalizar >= 0 && totalizar <= 3 ? static_cast<tnTotalizar>(totalizar) : tnTotalizar::tnTNenhum;
    }

    // ---- collection ----
    void Coletar() {
        FDados = std::make_unique<TnClientDataSet>();
        // The definitions have to be complete before CreateDataSet, which builds the fields from
        // them.
        for (const auto& d : kDados) FDados->FieldDefs().Add(d.Name, d.DataType, d.Size);
        FDados->CreateDataSet();
        TnClientDataSet* estab = CursorPrincipal();
        for (estab->First(); !estab->Eof(); estab->Next()) {
            FCodigoEmpresa = static_cast<int>(estab->FieldByName("CODIGOEMPRESA")->AsInteger());
            FCodigoEstab = static_cast<int>(estab->FieldByName("CODIGOESTAB")->AsInteger());
            // Set anew for every establishment and before the four steps below, since all of them
            // take codes, rates or the principal activity from this shared object. Percentuais
            // also has to run before the two row collections, which read its results, and
            // Configuracao before LinhasProvedor, which walks FConfig.
            TnUtilContPatronal* util = Nutilcontpatronal_u::UtilControlePatronal();
            util->SetCodigoEmpresa(FCodigoEmpresa);
            util->SetDataFinal(FDataFinal);
            util->ContPatronalNCM.SetDataInicial(FDataInicial);
            Percentuais();
            Configuracao();
            LinhasProvedor();
            LinhasProdutos();
        }
        // The loop leaves the cursor past its last establishment; it is put back on the first for
        // the printing phase, where AntesDaLinha moves it to the establishment of each row.
        estab->First();
    }

    // The stored percentages of the period and whether the principal
    // activity is the operation of largest revenue. A period of several
    // months has a row a month: the percentage is the latest month's, and
    // the revenue of an operation is that of all its months.
    void Percentuais() {
        auto percentual = [this](int operacao) {
            // The descending date puts the latest month in the first row, the one read below: with
            // 60 in January, 70 in February and 96 in March, the result is 96, not an average.
            auto ds = Consultar(
                "select T.VALORTOTAL1 from TOTALCONTPATRONAL T where T.CODIGOEMPRESA = :pCodigoEmpresa and "
                "T.DATATOTAL between :pDataInicial and :pDataFinal and T.CODIGOOPERACAOFIS = :pOperIni "
                "order by T.DATATOTAL desc",
                {FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal), operacao});
            // Without a stored row the percentage is 0. For kOperPercIncidente that falls under
            // the limit, so ZeraProduto zeroes the items of generic activities; for
            // kOperPercNIncidente it zeroes nothing.
            return ds->IsEmpty() ? 0.0 : ds->FieldByName("VALORTOTAL1")->AsFloat();
        };
        FvlrPercIncidente = percentual(kOperPercIncidente);
        FvlrPercNIncidente = percentual(kOperPercNIncidente);
        // Sums the months of each operation, then sorts by the sum; on a tie the second key puts
        // the lowest operation code first, so the choice does not depend on the database's row
        // order.
        auto maior = Consultar(
            "select CODIGOOPERACAOFIS, sum(VALORTOTAL3) VALORTOTAL3 from TOTALCONTPATRONAL where CODIGOEMPRESA = :e "
            "and DATATOTAL between :i and :f and CODIGOOPERACAOFIS not in(13050,13051,13052,13062,13071,13072) "
            "group by CODIGOOPERACAOFIS order by 2 desc, 1",
            {FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
        const double operacao = maior->IsEmpty() ? 0 : maior->FieldByName("CODIGOOPERACAOFIS")->AsFloat();
        // True when the operation of largest revenue is not the principal activity. With no
        // revenue stored the operation is 0, which also differs from any principal activity other
        // than 0.
        FDesonerarOperacoes = operacao != Nutilcontpatronal_u::UtilControlePatronal()->AtividadePrincipal();
    }

    void Configuracao() {
        TnUtilContPatronal* u = Nutilcontpatronal_u::UtilControlePatronal();
        // Replaces the configuration of the previous establishment. The order by establishment,
        // CFOP and operation is what lets LinhasProvedor keep the lowest operation of a repeated
        // pair just by taking the first one it meets.
        FConfig = Nutildb::ExecutarSQL(
            "select C.CODIGOESTAB, C.CODIGOCFOP, CF.DESCRCFOP, C.CODIGOOPERACAOFIS, C.TIPO, C.REGRABASECALCULO, "
            "C.REGRARECEITA from CFOPIMPOSTOCONTPATRONAL C join CFGOPERACAOCONTRIBUICAOPREV F on "
            "F.CODIGOOPERACAOFIS = C.CODIGOOPERACAOFIS join CFOP CF on CF.CODIGOEMPRESA = C.CODIGOEMPRESA and "
            "CF.CODIGOESTAB = C.CODIGOESTAB and CF.CODIGOCFOP = C.CODIGOCFOP where C.CODIGOEMPRESA = :pCodigoEmpresa "
            "and ((C.CODIGOIMPOSTO = :pCodigoImposto and C.VARIACAOIMPOSTO = :pVariacaoImposto) or "
            "(C.CODIGOIMPOSTO = :pCodigoImpostoOutro and C.VARIACAOIMPOSTO = :pVariacaoImpostoOutro) or "
            "(C.CODIGOIMPOSTO = :pCodigoImpostoComercio and C.VARIACAOIMPOSTO = :pVariacaoImpostoComercio)) "
            "and not C.REGRABASECALCULO is null and F.DATAINICIAL <= :pDataFinal and F.DATAFINAL >= :pDataFinal "
            "and C.TIPO = :pTipoReceita order by C.CODIGOESTAB, C.CODIGOCFOP, C.CODIGOOPERACAOFIS",
            {FCodigoEmpresa, u->GetCodigoImpostoTIC(), u->GetVariacaoImpostoTIC(), u->GetCodigoImpostoOUTROS(),
             u->GetVariacaoImpostoOUTROS(), u->GetCodigoImpostoComercio(), u->GetVariacaoImpostoComercio(),
             Variant::FromDate(FDataFinal), FTipoReceita});
    }

    // The items of the configured operations other than those of products,
    // as the provider lists them. An establishment and CFOP configured under
    // two operations is counted once, under the first operation.
    void LinhasProvedor() {
        TnClientDataSet& cfg = *FConfig;
        cfg.SetFilter("CODIGOOPERACAOFIS < " + Nutil::ValorParaSQL(kOperProdutoIni) + " or CODIGOOPERACAOFIS > " +
                      Nutil::ValorParaSQL(kOperProdutoFim));
        cfg.SetFiltered(true);
        // Without such operations the provider is not run at all. The filter is removed on this
        // way out as well as at the end, so FConfig is left whole in both cases.
        if (cfg.IsEmpty()) {
            cfg.SetFiltered(false);
            return;
        }
        TnDMRegraBaseCalculo regra(nullptr);
        auto dm = Nutilform::CriarDMNovoComo<TnFisDPGerarBaseCalculoContrPrevid>("TnFisDPGerarBaseCalculoContrPrevid");
        dm->Inicializar();
        TnpqPowerParam& p = *dm->Params();
        p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
        p.Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
        p.Param("pDataInicial")->SetValue(DateToStr(FDataInicial));
        p.Param("pDataFinal")->SetValue(DateToStr(FDataFinal));
        // The provider takes two separate switches in place of the single number: 3 turns both on,
        // 1 only the entries, 2 only the exits.
        p.Param("pEntrada")->SetValue(FTipoMvto == 1 || FTipoMvto == 3 ? "1" : "0");
        p.Param("pSaida")->SetValue(FTipoMvto == 2 || FTipoMvto == 3 ? "1" : "0");
        p.Param("pCarregarPISCOFINSOutros")->SetValue("0");
        dm->SetFormulaBasica(false);
        // The provider receives the data set with its filter still active, so it works from the
        // non-product operations alone; the filter has to stay on until Executar has run and the
        // loop below has finished.
        dm->SetConfigNatureza(&cfg);
        dm->Executar();
        TnClientDataSet& base = *dm->cdsBaseCalculo;
        regra.RegistrarFields(&base);
        // SetRange takes its limits from the fields of the current index, so this index must be
        // exactly the establishment and the CFOP, in that order.
        base.SetIndexFieldNames("CODIGOESTAB;CODIGOCFOP");
        TnUtilContPatronal* u = Nutilcontpatronal_u::UtilControlePatronal();
        std::set<std::pair<long long, long long>> vistos;
        for (cfg.First(); !cfg.Eof(); cfg.Next()) {
            const long long estab = cfg.FieldByName("CODIGOESTAB")->AsInteger();
            const long long cfop = cfg.FieldByName("CODIGOCFOP")->AsInteger();
            // emplace returns false for a pair already seen. If CFOP 5933 of establishment 1 is
            // configured under two operations, the second line is skipped; its range would give
            // the same rows again and double the revenue.
            if (!vistos.emplace(estab, cfop).second) continue;
            const double operacao = cfg.FieldByName("CODIGOOPERACAOFIS")->AsFloat();
            const int tipo = static_cast<int>(cfg.FieldByName("TIPO")->AsInteger());
            base.SetRange({estab, cfop}, {estab, cfop});
            for (base.First(); !base.Eof(); base.Next()) {
                TVariantArray linha(dCampos);
                // Origin "A" counts as entry, anything else as exit, to match the movement numbers
                // 1 and 2 of the product rows.
                linha[dMovimento] = base.FieldByName("ORIGEM")->AsString() == "A" ? 1 : 2;
                linha[dCodigoEmpresa] = FCodigoEmpresa;
                linha[dCodigoEstab] = FCodigoEstab;
                linha[dCodigoPessoa] = base.FieldByName("CODIGOPESSOA")->Value();
                linha[dChaveLctoFis] = base.FieldByName("ChaveLctoFis")->AsFloat();
                linha[dDataLctoFis] = base.FieldByName("DataLctofis")->Value();
                linha[dNumeroNF] = base.FieldByName("NumeroNF")->AsString();
                // These rows describe a posting and not a product, so the product, its description
                // and the sequence are stored as empty text.
                linha[dCodigoProduto] = linha[dDescrProduto] = linha[dSeq] = std::string();
                linha[dCodigoCFOP] = cfop;
                linha[dDescrCFOP] = cfg.FieldByName("DESCRCFOP")->AsString();
                linha[dCodigoAtividade] =
                    Atividade(u->ContPatronalNCM.GetCodAtividadePrestServico(operacao), tipo, operacao);
                // The formula works on the fields registered from base, so it has to be run while
                // base stands on this row. Revenue is recorded even when the base is zeroed
                // further down.
                linha[dValorReceita] = Nutil::RoundValor(regra.ExecutarFormulaFIS(cfg.FieldByName("REGRARECEITA")->AsString()), 2);
                // For a period starting up to 31/12/2013 the rule is that of ZeraProduto. For
                // later ones, if operation A is the principal activity and B has the largest
                // revenue, B is zeroed and A keeps its base; if A also has the largest revenue,
                // none is zeroed here.
                const bool zera = FDataInicial <= EncodeDate(2013, 12, 31)
                                      ? ZeraProduto(static_cast<int>(cfop), linha[dCodigoAtividade].AsString())
                                      : FDesonerarOperacoes && u->AtividadePrincipal() != operacao;
                double base_ = 0, aliquota = 0, imposto = 0;
                if (!zera) {
                    base_ = Nutil::RoundValor(regra.ExecutarFormulaFIS(cfg.FieldByName("REGRABASECALCULO")->AsString()), 2);
                    aliquota = u->ContPatronalNCM.GetAliquotaOperacao(operacao);
                    // The rate is a percentage and the base is already rounded: 1234.56 at 2 gives
                    // 24.6912, stored as 24.69. Totals add these rounded values, so they agree
                    // with the printed lines.
                    imposto = Nutil::RoundValor(base_ * (aliquota / 100), 2);
                }
                Gravar(linha, base_, aliquota, imposto);
            }
            // Lifts the limits of this pair before the next one is set, and leaves base
            // unrestricted when the loop ends.
            base.CancelRange();
        }
        regra.UnRegistrarFields(&base);
        cfg.SetFiltered(false);
    }

    // The items of products of the establishment, by the report's own query.
    // An item whose CFOP is configured under two of those operations comes
    // once, under the first operation.
    void LinhasProdutos() {
        TnUtilContPatronal* u = Nutilcontpatronal_u::UtilControlePatronal();
        // The values in the order their markers first appear: the
        // classifications' come between the establishment and the dates,
        // and both movements share them.
        TVariantArray valores{static_cast<double>(kOperProdutoIni), static_cast<double>(kOperProdutoFim),
                              u->GetCodigoImpostoTIC(), u->GetVariacaoImpostoTIC(), u->GetCodigoImpostoOUTROS(),
                              u->GetVariacaoImpostoOUTROS(), u->GetCodigoImpostoComercio(),
                              u->GetVariacaoImpostoComercio(), FCodigoEmpresa, FCodigoEstab};
        // Built once, outside the loop over the movements, because the call also appends its
        // values to the list. Building it for each movement would append them twice and shift the
        // dates that follow.
        const std::string classificacao =
            Trim(FClassifFiscal).empty()
                ? std::string()
                : Nutilinclusao::FilterIntervalMarcado("P.CODIGONCM", FClassifFiscal, "pNCM", valores, true);
        std::string sql;
        for (int m : {1, 2}) {
            if (FTipoMvto != 3 && FTipoMvto != m) continue;
            // With both movements the second text repeats the same marker names, so the list of
            // values does not grow with it.
            sql += (sql.empty() ? "" : " Union all ") + TextoProdutos(m, CondicaoProdutos(m, classificacao));
        }
        // Reached with a movement number other than 1, 2 or 3: there is nothing to ask the
        // database.
        if (sql.empty()) return;
        sql += " order by 1, 4, 5, 13";
        // The dates go last because their markers first appear after the classifications'
        // condition; pushing them earlier would bind them to the wrong markers when a
        // classification is given.
        valores.push_back(Variant::FromDate(FDataInicial));
        valores.push_back(Variant::FromDate(FDataFinal));
        auto& ds = *Consultar(sql, valores);
        TnDMRegraBaseCalculo regra(nullptr);
        regra.RegistrarFields(&ds);
        // The movement is 1 or 2, so -1 can never equal the first item.
        std::tuple<long long, double, long long> anterior{-1, 0, 0};
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const std::tuple<long long, double, long long> item{ds.FieldByName("MOVIMENTO")->AsInteger(),
                                                               ds.FieldByName("CHAVELCTOFIS")->AsFloat(),
                                                               ds.FieldByName("SEQ")->AsInteger()};
            // The sort puts the copies of an item side by side with the lowest operation first. An
            // item found under operations 13021 and 13025 gives two rows: the first is stored, the
            // second has the same movement, key and sequence and is skipped. The movement is part
            // of the comparison because entries and exits take their keys from different tables.
            if (item == anterior) continue;
            anterior = item;
            const std::string ncm = ds.FieldByName("CODIGONCM")->AsString();
            const int cfop = static_cast<int>(ds.FieldByName("CODIGOCFOP")->AsInteger());
            TVariantArray linha(dCampos);
            linha[dMovimento] = std::get<0>(item);
            linha[dCodigoEmpresa] = FCodigoEmpresa;
            linha[dCodigoEstab] = FCodigoEstab;
            linha[dChaveLctoFis] = std::get<1>(item);
            linha[dDataLctoFis] = ds.FieldByName("DATALCTOFIS")->Value();
            linha[dCodigoCFOP] = cfop;
            linha[dDescrCFOP] = ds.FieldByName("DESCRCFOP")->AsString();
            linha[dCodigoPessoa] = ds.FieldByName("CODIGOPESSOA")->Value();
            linha[dNumeroNF] = ds.FieldByName("NUMERONF")->AsString();
            linha[dSeq] = ds.FieldByName("SEQ")->AsString();
            linha[dCodigoProduto] = ds.FieldByName("CODIGOPRODUTO")->AsString();
            linha[dCodigoNCM] = ncm;
            linha[dDescrProduto] = ds.FieldByName("DESCRPRODUTO")->AsString();
            // Has to be set before ZeraProduto is asked, which decides by this code. Here the
            // activity comes from the item's classification, while for the provider's rows it
            // comes from the operation.
            linha[dCodigoAtividade] = Atividade(u->ContPatronalNCM.GetCodAtividadeFabrica(ncm),
                                                static_cast<int>(ds.FieldByName("TIPO")->AsInteger()),
                                                ds.FieldByName("CODIGOOPERACAOFIS")->AsFloat());
            linha[dValorReceita] = Nutil::RoundValor(regra.ExecutarFormulaFISProd(ds.FieldByName("REGRARECEITA")->AsString()), 2);
            double base = 0, aliquota = 0, imposto = 0;
            if (!ZeraProduto(cfop, linha[dCodigoAtividade].AsString())) {
                base = Nutil::RoundValor(regra.ExecutarFormulaFISProd(ds.FieldByName("REGRABASECALCULO")->AsString()), 2);
                // The rate is that of the item's classification, not of the operation as in
                // LinhasProvedor; a zeroed item shows rate 0 along with base and contribution 0.
                aliquota = u->ContPatronalNCM.GetAliquotaNCM(ncm);
                imposto = Nutil::RoundValor(base * (aliquota / 100), 2);
            }
            Gravar(linha, base, aliquota, imposto);
        }
        regra.UnRegistrarFields(&ds);
    }

    // classificacao: the bound condition on the classifications, or empty.
    std::string CondicaoProdutos(int m, const std::string& classificacao) const {
        using namespace Nutilinclusao;
        std::string c;
        if (!Trim(FCfop).empty()) c += FilterInterval("LP.CODIGOCFOP", FCfop, tiNumero, true, -1);
        if (!Trim(FCodigoProduto).empty()) c += FilterInterval("LP.CODIGOPRODUTO", FCodigoProduto, tiNumero, true, -1);
        c += classificacao;
        // Entries are restricted to the CFOPs of LstCFOPDevolucao; exits have no such condition.
        if (m == 1) c += " and " + Nfissfuncoes_u::MontarFiltroCFOP(Nfissconsts::LstCFOPDevolucao, "LP.CODIGOCFOP");
        const std::string ncm =
            Nutilcontpatronal_u::UtilControlePatronal()->ContPatronalNCM.GetFiltoSQLNCM("P.CODIGONCM");
        // Type 1 takes the items configured as type 1 whose classification passes the host's
        // filter. Type 2 takes those configured as type 2 and also the type 1 items that fail that
        // filter. "and" binds tighter than "or", so the "not" part applies to type 1 only, and the
        // outer parentheses keep the "or" from bypassing the establishment, dates and other
        // conditions.
        if (FTipoReceita == 1) c += " and CP.TIPO = " + Nutil::ValorParaSQL(1) + " and (" + ncm + ")";
        else
            c += " and (CP.TIPO = " + Nutil::ValorParaSQL(2) + " or CP.TIPO = " + Nutil::ValorParaSQL(1) + " and not (" +
                 ncm + "))";
        return c;
    }

    // 7a: from August 2012 the items of a configuration other than type 1
    // take the generic activity of their operation's kind.
    std::string Atividade(const std::string& codigo, int tipo, double operacao) const {
        // The configured code is kept for type 1 and for periods that start before 01/08/2012; the
        // start date decides, so a period from July to September 2012 keeps it throughout.
        if (tipo == 1 || FDataInicial < EncodeDate(2012, 8, 1)) return codigo;
        const int op = static_cast<int>(operacao);
        if (Nutil::InIntArray(op, Nfissconsts::Lst_Contr_Patronal_Natureza_PrestServico)) return "00009999";
        if (Nutil::InIntArray(op, Nfissconsts::Lst_Contr_Patronal_Natureza_Comercio)) return "00999999";
        // Operations in neither of the two lists share this code.
        return "09999999";
    }
    // Any one of three conditions is enough: an export CFOP, a generic activity while the first
    // percentage is at most 95, or a second percentage above 95. With 80 and 10, activity
    // "00999999" is zeroed and a specific one is not; with 96 and 10, neither is; with 80 and 97,
    // every item is.
    bool ZeraProduto(int cfop, const std::string& atividade) const {
        const bool generica = FvlrPercIncidente <= kLimitePerc && Contem(kAtividadesGenericas, atividade);
        return Nfissfuncoes_u::EhCFOPExportacao(cfop) || generica || FvlrPercNIncidente > kLimitePerc;
    }

    // The single exit of both collections, so that the rows and the closing tables receive the
    // same values. The caller must already have filled the revenue, the CFOP and its description;
    // the base, rate and contribution are placed here.
    void Gravar(TVariantArray& linha, double base, double aliquota, double imposto) {
        linha[dBaseCalculo] = base;
        linha[dAliquota] = aliquota;
        linha[dValorImposto] = imposto;
        FDados->AppendRecord(linha);
        if (FTotalizar == tnTotalizar::tnTNenhum) return;
        const TnDoubleArray valores{linha[dValorReceita].AsFloat(), base, imposto};
        const std::string cfop = linha[dCodigoCFOP].AsString();
        // The key is table, company and code: 1 for CFOP, 2 for classification. The company in the
        // middle lets Tabela print one company's part, and since the establishment is not in the
        // key, a company's establishments add up in the same line.
        FTotais.Somar({1, FCodigoEmpresa, linha[dCodigoCFOP].AsInteger()}, cfop + " - " + linha[dDescrCFOP].AsString(),
                      valores);
        const std::string ncm = linha[dCodigoNCM].AsString();
        // The punctuated classification is reduced to a number for the key, while the text itself
        // remains the description; one that yields no number goes under key 0 and still counts in
        // the table's total.
        FTotais.Somar({2, FCodigoEmpresa, StrToInt64Def(Nutil::LimparStrToInteger(ncm, "0"), 0)}, ncm, valores);
    }

    // ---- closing tables ----
    void TabelasDeFechamento() {
        switch (FTotalizar) {
            // Leaves at once, so that not even the closing band 11 is printed; Gravar has added
            // nothing to the tables in this case either.
            case tnTotalizar::tnTNenhum: return;
            case tnTotalizar::tnTAmbos:
                Tabela(1, "Totais Por Natureza(CFOP)");
                RepPrintSection(11);
                Tabela(2, "Totais Por Classificação Fiscal");
                break;
            case tnTotalizar::tnTClassif: Tabela(2, "Totais Por Classificação Fiscal"); break;
            case tnTotalizar::tnTNatureza: Tabela(1, "Totais Por Natureza(CFOP)"); break;
        }
        if (Rep()->DelphiCanPrintSection(8)) RepPrintSection(11);
    }
    // Hands FTotais three functions, for the opening, each line and the total, so both tables have
    // the same layout and differ only in the key and the title.
    void Tabela(int tipo, const char* titulo) {
        TnDoubleArray soma(3, 0.0);
        const TnTotaisPorChave::TImpressao como{
            [this, titulo] {
                // The title band is printed three times, empty, with the title and empty again, to
                // leave space around it; R1 therefore has to be reset each time.
                RepParam("R1", "");
                RepPrintSection(14);
                CaberOuFecharPagina({14, 3});
                RepParam("R1", titulo);
                RepPrintSection(14);
                RepParam("R1", "");
                RepPrintSection(14);
                RepPrintSection(12);
            },
            [this, &soma](const TnTotaisPorChave::TLinha& l) {
                RepParam("R1", l.Descricao);
                // R1 holds the description here, so the three values move to R2, R3 and R4.
                for (std::size_t i = 0; i < 3; ++i) RepParam("R" + std::to_string(i + 2), Valor(l.Valores[i]));
                CaberOuFecharPagina({13, 2});
                RepPrintSection(13);
            },
            [this](const TnDoubleArray& total) {
                // Uses band 10, the same as the group totals, where the values are R1 to R3 and
                // the caption is a separate parameter.
                RepParam("RDescrTotalQuebra", "TOTAL");
                for (std::size_t i = 0; i < 3; ++i) RepParam("R" + std::to_string(i + 1), Valor(total[i]));
                RepPrintSection(10);
            }};
        // Gives only the first two parts of the key, table and company, to select that company's
        // lines. The company is read from the current row, since FCodigoEmpresa still holds the
        // last one gathered.
        FTotais.Imprimir({tipo, static_cast<long long>(Campo(dCodigoEmpresa)->AsInteger())}, como);
    }

    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnClientDataSet> FDados;
    TnClientDataSetPtr FConfig;
    // Three values per key: revenue, base and contribution, in the order Gravar adds them and
    // Tabela prints them.
    TnTotaisPorChave FTotais{3};
    TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0, FOrdenar = 1, FTipoMvto = 1, FTipoReceita = 0;
    tnTotalizar FTotalizar = tnTotalizar::tnTNenhum;
    bool FDesonerarOperacoes = false, FQuebraPorMovimento = false;
    // The establishment being gathered, set by the loop in Coletar. During printing they no longer
    // follow the rows, so the printing methods read the company and establishment from FDados.
    int FCodigoEmpresa = 0, FCodigoEstab = 0;
    std::string FCodigoProduto, FClassifFiscal, FCfop, FAgrupar;
    // Reloaded by Percentuais for every establishment, by company and period; both stay 0 when
    // nothing is stored.
    double FvlrPercIncidente = 0, FvlrPercNIncidente = 0;
};

NRW_REGISTRAR_CLASSE(TfrPensionContribByProduct)
