/*
 * Lists the taxes withheld on fiscal entries, by establishment, in four models: not assessed,
 * assessed, by generated DARF, and a summary with a line per tax. Iniciar checks the parameters
 * and prepares the tables; AntesDasPassagens then loads each establishment, and Linhas hands over
 * the filtered and sorted rows. DefinirTotais sets the groups whose callbacks print headings and
 * totals around the lines of ImprimirLinha, and FimDaPassagem closes the walk. The DARF model uses
 * its own query instead of the provider and walks once per requested tax. FModelo and FImposto
 * steer nearly every step, so both must be set before rows are read.
 */
#include "frWithheldTaxAssessed.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrWithheldTaxAssessed)

namespace {

// NomesDaDefinicao declares these same five bands, so a band added here belongs in its list too.
constexpr int kBandaResumoCabecalho = 8, kBandaLinha = 10, kBandaTotal = 11, kBandaTexto = 12, kBandaResumo = 13;
const char* const kMoeda = "#,##0.00";

// ImprimirLinha fills every one of these for each line. Some are shared with the total and summary
// bands, which therefore set or blank them again.
const char* const kVariaveisLinha[] = {"RChaveLctoFis", "RDataEmissao", "RNumero",       "REspecie",
                                       "RDataBase",     "RValorContabil", "RFornecedor", "RUF",
                                       "RInscrFederal", "RBaseCalculo", "RAliquota",     "RValor",
                                       "RImposto"};

// The name of a withheld tax's type.
std::string NomeDoTipo(int tipo) {
    // These are the codes of TIPOIMPOSTO, not the numbers 1 to 5 of pImposto. An unknown code
    // gives a blank name and the line is still printed.
    switch (tipo) {
        case 20: return "IRRF";
        case 21: return "IRPJ";
        case 24: return "PIS";
        case 25: return "COFINS";
        case 26: return "CSLL";
        default: return "";
    }
}

}  // namespace

// Ties the number chosen in pImposto to the code and the column names in the database. Choice 2,
// for instance, is type 24, group 1.11 and the columns BASECALCULOPIS, ALIQPIS and VALORPIS.
struct TfrWithheldTaxAssessed::TImposto {
    int Numero;
    int Tipo;
    const char* Nome;
    // The federal group of its debits and the suffix of its columns in the
    // withheld entries ("" for the IRPJ, which has neither).
    const char* Grupo;
    const char* Colunas;
};

// The result points into a static table, so callers may keep it and must not free it. An unknown
// number gives nullptr, which Linhas skips.
const TfrWithheldTaxAssessed::TImposto* TfrWithheldTaxAssessed::Imposto(int numero) {
    // PIS, COFINS and CSLL share group 1.11, so the group alone cannot tell them apart;
    // CarregarDARF also filters by the type.
    static const TImposto kImpostos[] = {{1, 20, "IRRF", "1.02", "IRRF"},
                                         {2, 24, "PIS", "1.11", "PIS"},
                                         {3, 25, "COFINS", "1.11", "COFINS"},
                                         {4, 26, "CSLL", "1.11", "CSLL"},
                                         {5, 21, "IRPJ", "", ""}};
    for (const auto& i : kImpostos)
        if (i.Numero == numero) return &i;
    return nullptr;
}

TfrWithheldTaxAssessed::TfrWithheldTaxAssessed(TnrwReport* _ARep) : TnListagemFiliais(_ARep) {
    // FProvedor is the object held here, while the three tables are plain pointers to what the
    // provider or Consultar gave, hence the different registration.
    Passada().Possuir(FProvedor);
    for (auto* t : {&cdsDados, &curPessoa, &curImposto}) Passada().Emprestar(*t);
    Passada().Restaurar(FModelo);
    Passada().Restaurar(FImposto);
}

TnrwNomesUsados TfrWithheldTaxAssessed::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pImposto", "pModelo", "pCodigoPessoa", "pCodigoEstab", "pOrdenar"};
    n.Bandas = {kBandaResumoCabecalho, kBandaLinha, kBandaTotal, kBandaTexto, kBandaResumo};
    n.Variaveis = {"RModelo", "RTexto", "RNomeEmpresa"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisLinha), std::end(kVariaveisLinha));
    return n;
}

void TfrWithheldTaxAssessed::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pModelo")) return;
    TnpqPowerParam* p = GetParams();
    // The summary takes every establishment of the run.
    p->EdEnabledField("pCodigoEstab", p->EdFindFieldControl("pModelo")->GetAsString() != "3");
    // Done at every change of model, not only for the summary, so an establishment chosen earlier
    // goes back to 1.
    p->EdFindFieldControl("pCodigoEstab")->SetAsString("1");
}

// ---- the run

void TfrWithheldTaxAssessed::LerParametros() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FTipoImposto.clear();
    // The order of the list is also the order of the DARF walks, and a number given twice is
    // walked twice.
    for (const std::string& t : Nutil::StrToStrArray(RepParam("pImposto"), ";")) FTipoImposto.push_back(StrToInt(t));
    FModelo = ParamInteiro("pModelo", 0);
    FCodigoPessoa = Trim(RepParam("pCodigoPessoa"));
    LerSelecaoFilial();
    // Only model 0 asks the provider for entries not yet assessed; the summary therefore covers
    // the assessed ones, like model 1. The DARF model never uses this flag.
    FLctoFisRetido = FModelo > 0 ? 1 : 0;
    FOrdenar = ParamInteiro("pOrdenar", 0);
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    if (FModelo < 0 || FModelo > 3)
        throw Exception("Modelo " + IntToStr(FModelo) +
                        " inválido: escolha 0 (não apurados), 1 (apurados), 2 (por DARF gerado) ou 3 (resumo).");
}

void TfrWithheldTaxAssessed::Iniciar() {
    LerParametros();
    // The page header shows the model from the first page on.
    MostrarModelo();
    if (FModelo != 3) {
        CriarCabecalho({.Bandas = {9, 9}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1});
    } else {
        LigarPaginas();
        // The summary heads its pages itself (band 8): the detail's column
        // captions of the page header are not its own.
        for (TnpqObjeto* o : Rep()->ObjetosDaBanda(TnrwReport::PageHeaderBand))
            if (o->Name().rfind("etiCol", 0) == 0) o->Visible = false;
    }
    CarregarImpostos();
    // The DARF model leaves here with FProvedor not created, so later steps must return before
    // touching it. Its persons come from a query of its own.
    if (FModelo == 2) {
        Pessoas();
        return;
    }
    FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarImpostoRetido");
    // These values hold for the whole run. The company and establishment are filled in by
    // AntesDasPassagens before each execution.
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pEntrada")->SetValue("1");
    p.Param("pSaida")->SetValue("0");
    // The choice of taxes is not passed on; Linhas applies it as a filter over the provider's
    // rows.
    p.Param("pImposto")->SetValue("0");
    p.Param("pLctoFisRetido")->SetValue(IntToStr(FLctoFisRetido));
    p.Param("pCodigoPessoa")->SetValue(FCodigoPessoa);
}

void TfrWithheldTaxAssessed::CarregarImpostos() {
    curImposto = Consultar("select CODIGOIMPOSTO ,VARIACAOIMPOSTO ,DESCRIMPOSTO from IMPOSTO ", {});
    // DescricaoImposto looks up by code and variation, so the index needs these two fields in this
    // order.
    curImposto->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO");
}

void TfrWithheldTaxAssessed::MostrarModelo() {
    static const char* const kModelos[] = {" Não Apurados", " Apurados", " por Darf Gerado"};
    // The summary has no caption here, and the bounds keep the index inside the three entries.
    if (FModelo >= 0 && FModelo <= 2) RepParam("RModelo", kModelos[FModelo]);
}

void TfrWithheldTaxAssessed::CabecalhoDaPagina(TObject* Sender) {
    MostrarModelo();
    if (FModelo == 3)
        RepPrintSection(kBandaResumoCabecalho);
    else
        TnListagemFiliais::CabecalhoDaPagina(Sender);
}

void TfrWithheldTaxAssessed::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    // Each establishment starts again from the first requested tax.
    FPassagem = 0;
    if (FModelo != 3) Cabecalho()->Executar(FCodigoEmpresa);
    // FProvedor does not exist in the DARF model, so everything below is for the other three.
    if (FModelo == 2) return;
    TnpqPowerParam& p = *FProvedor->Params();
    p.Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    p.Param("pCodigoEstab")->SetValue(IntToStr(FCodigoEstab));
    FProvedor->Executar();
    // Fetched after every execution, so that the pointers belong to the current establishment's
    // result.
    cdsDados = FProvedor->Tabela("cdsDados");
    if (FModelo != 3) curPessoa = FProvedor->Tabela("cdsPessoa");
}

bool TfrWithheldTaxAssessed::MaisUmaPassagem(int feitas) {
    // The DARFs: one walk for each tax asked.
    return FModelo == 2 ? feitas < static_cast<int>(FTipoImposto.size()) : feitas == 0;
}

void TfrWithheldTaxAssessed::IniciarPassagem() {
    // Read before FPassagem moves on; MaisUmaPassagem keeps the index inside the list. The 0 of
    // the other models matches no tax.
    FImposto = FModelo == 2 ? FTipoImposto[FPassagem] : 0;
    ++FPassagem;
    FGruposImpressos = 0;
    FNomeResumo = CursorPrincipal()->FieldByName("NomeEmpresa")->AsString();
    FInscricaoResumo = CursorPrincipal()->FieldByName("InscrFederal")->AsString();
}

TnClientDataSet* TfrWithheldTaxAssessed::Linhas() {
    if (FModelo == 2) return CarregarDARF();
    cdsDados->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO;INSCRFEDERAL;DATA;TIPOIMPOSTO");
    // For "2;4" this becomes " TIPOIMPOSTO = 24 or TIPOIMPOSTO = 26". The parentheses put round it
    // further down are needed because "and" binds tighter than "or", and the test of the amounts
    // would otherwise apply to the last tax only.
    std::string filtro;
    for (int numero : FTipoImposto)
        if (const TImposto* i = Imposto(numero))
            filtro += std::string(filtro.empty() ? " " : " or ") + "TIPOIMPOSTO = " + IntToStr(i->Tipo);
    cdsDados->SetFilter(filtro);
    cdsDados->SetFiltered(true);
    // Taken before the filter on amounts is added, so it means that the taxes have rows, even if
    // none of them gets printed.
    FTemDados = !cdsDados->IsEmpty();
    if (FModelo == 3) return cdsDados;
    static const char* const kOrdens[] = {"CODIGOIMPOSTO;CHAVELCTOFIS;TIPOIMPOSTO",
                                          "CODIGOIMPOSTO;CODIGOPESSOA;DATALCTOFIS;CHAVELCTOFIS;TIPOIMPOSTO"};
    // Values 1 and 2 of FOrdenar pick by document key or by person, and any other value goes by
    // date. All three start with CODIGOIMPOSTO to keep the rows of a tax code together.
    cdsDados->SetIndexFieldNames(FOrdenar == 1 || FOrdenar == 2 ? kOrdens[FOrdenar - 1]
                                                                 : "CODIGOIMPOSTO;DATALCTOFIS;CHAVELCTOFIS;TIPOIMPOSTO");
    // A withheld amount whose value and base add up to nothing prints no
    // line and enters no total.
    cdsDados->SetFilter(filtro.empty() ? "VALOR + BASECALCULO > 0"
                                       : "(" + filtro + ") and VALOR + BASECALCULO > 0");
    return cdsDados;
}

TnClientDataSet* TfrWithheldTaxAssessed::CarregarDARF() {
    // IRPJ, number 5, is in the table but has no group or columns, so it is treated here like an
    // unknown tax.
    const TImposto* imposto = FImposto >= 1 && FImposto <= 4 ? Imposto(FImposto) : nullptr;
    const std::string n = imposto ? imposto->Colunas : "";
    std::string sql =
        "select RDF.CHAVEDEBITOFED, RDF.TIPOIMPOSTORETIDO, I.CODIGOGRUPOIMPOSTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, "
        "D.DATALCTOCTR, D.DATAFINAL, D.DATAVENCIMENTO, R.CHAVELCTOFISENTRETIDO as CHAVELCTOFIS, R.CODIGOPESSOA, "
        "R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.VALORCONTABIL";
    if (imposto) sql += ", R.BASECALCULO" + n + ", R.ALIQ" + n + ", R.VALOR" + n;
    // The period is tested on the debit's DATAFINAL and not on the entry's date, so an entry from
    // before the period is listed when its debit ends inside it.
    sql += " from LCTOFISENTRETIDODEBITOFED RDF join LCTOFISENTRETIDO R on R.CODIGOEMPRESA = RDF.CODIGOEMPRESA and "
           "R.CODIGOESTAB = RDF.CODIGOESTAB and R.CHAVELCTOFISENTRETIDO = RDF.CHAVELCTOFISENTRETIDO join DEBITOFEDERAL "
           "D on D.CODIGOEMPRESA = RDF.CODIGOEMPRESA and D.CODIGOESTAB = RDF.CODIGOESTAB and D.CHAVEDEBITOFED = "
           "RDF.CHAVEDEBITOFED and D.FORMADEBITO <> 1 and D.DATAFINAL between :pDataInicial and :pDataFinal join "
           "IMPOSTO I on I.CODIGOIMPOSTO = D.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO where "
           "RDF.CODIGOEMPRESA = :pCodigoEmpresa and RDF.CODIGOESTAB = :pCodigoEstab";
    // The values follow the order of the placeholders in the text: the dates stand in the join,
    // ahead of the company and establishment in the where. The group is appended last in both
    // places.
    TVariantArray valores{Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal), FCodigoEmpresa,
                          FCodigoEstab};
    if (imposto) {
        sql += " and I.CODIGOGRUPOIMPOSTO = :pGrupo";
        valores.push_back(Variant(std::string(imposto->Grupo)));
    }
    TnClientDataSet* darf = Consultar(sql, valores);
    // A DARF's entries by date and key, as the other models list them.
    darf->SetIndexFieldNames("CHAVEDEBITOFED;CODIGOIMPOSTO;VARIACAOIMPOSTO;DATALCTOCTR;DATALCTOFIS;CHAVELCTOFIS");
    // Set before the return below, so that an establishment with DARFs in the period still gets
    // its total for a tax without a listing.
    FTemDados = !darf->IsEmpty();
    // Any other tax has no DARF listing: its establishment shows the total alone.
    if (!imposto) return nullptr;
    // The type is what separates PIS from COFINS and CSLL within group 1.11. Entries whose base,
    // rate and value are all zero for this tax are dropped.
    darf->SetFilter(" TIPOIMPOSTORETIDO = " + Nutil::ValorParaFiltro(Variant(imposto->Tipo)) +
                    " and CODIGOGRUPOIMPOSTO = " + Nutil::ValorParaFiltro(Variant(std::string(imposto->Grupo))) +
                    " and (BASECALCULO" + n + " <> 0 or ALIQ" + n + " <> 0 or VALOR" + n + " <> 0)");
    darf->SetFiltered(true);
    return darf;
}

void TfrWithheldTaxAssessed::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // Imposto cannot give nullptr here: CarregarDARF returns rows only for taxes 1 to 4.
    const std::string n = FModelo == 2 ? Imposto(FImposto)->Colunas : "";
    FColContabil = totais.Coluna("RValorContabil", linhas.FieldByName("VALORCONTABIL"));
    FColBase = totais.Coluna("RBaseCalculo", linhas.FieldByName("BASECALCULO" + n));
    FColValor = totais.Coluna("RValor", linhas.FieldByName("VALOR" + n));
    if (FModelo == 2) {
        const TImposto* imposto = Imposto(FImposto);
        // The callbacks run after this method has returned, so they hold the table, which outlives
        // the walk, and a pointer into the static list of taxes, but no local by reference.
        totais.Grupo(
            "darf", linhas.FieldByName("CHAVEDEBITOFED"),
            [this, &linhas, imposto] {
                RepParam("RTexto", std::string("DARF: ") + imposto->Nome + "        " + "Código/Variação: " +
                                       linhas.FieldByName("CODIGOIMPOSTO")->AsString() + "/" +
                                       linhas.FieldByName("VARIACAOIMPOSTO")->AsString() + "        " + "Período: " +
                                       linhas.FieldByName("DATALCTOCTR")->AsString() + " a " +
                                       linhas.FieldByName("DATAFINAL")->AsString());
                RepPrintSection(kBandaTexto);
            },
            [this, imposto] {
                ImprimirTotalGrupo(0, std::string("*** Total do DARF ") + imposto->Nome);
                LinhaEmBranco();
            });
        return;
    }
    const TField* codigo = linhas.FieldByName("CODIGOIMPOSTO");
    const TField* variacao = linhas.FieldByName("VARIACAOIMPOSTO");
    // Code and variation form a single key, so 100/1 and 100/2 are separate groups. The field
    // pointers are captured by value because the key is read later, during the walk.
    TnChaveQuebra chave = [codigo, variacao] { return Variant(codigo->AsString() + "/" + variacao->AsString()); };
    if (FModelo == 3) {
        totais.Grupo("imposto", chave, {}, [this] { ImprimirResumo(Totais()->Total(0, FColValor)); });
        return;
    }
    totais.Grupo(
        "imposto", chave,
        [this, &linhas] {
            // The counter goes up when a group closes, so the blank line comes between groups and
            // not before the first. FimDaPassagem reads the same counter to decide on the period
            // total.
            if (FGruposImpressos > 0) LinhaEmBranco();
            RepParam("RTexto", DescricaoImposto(linhas));
            RepPrintSection(kBandaTexto);
        },
        [this, &linhas] {
            ImprimirTotalGrupo(0, "*** Total do Imposto " + DescricaoImposto(linhas));
            ++FGruposImpressos;
        });
}

std::string TfrWithheldTaxAssessed::DescricaoImposto(TnClientDataSet& ds) const {
    const Variant codigo = ds.FieldByName("CODIGOIMPOSTO")->Value();
    const Variant variacao = ds.FieldByName("VARIACAOIMPOSTO")->Value();
    std::string texto = codigo.AsString() + "/" + variacao.AsString();
    // A tax missing from the table is shown by its code and variation alone.
    if (curImposto->FindKey({codigo, variacao}))
        texto += "  " + curImposto->FieldByName("DESCRIMPOSTO")->AsString();
    return texto;
}

void TfrWithheldTaxAssessed::AntesDaPrimeiraLinha() {
    if (FModelo != 3) ImprimirFilial(*CursorPrincipal(), kBandaTexto, "RTexto");
}

TnClientDataSet& TfrWithheldTaxAssessed::Pessoas() {
    // In models 0 and 1 curPessoa already points to the provider's table and is returned as it is;
    // the query serves the DARF model.
    if (!curPessoa) {
        std::string sql = "select CODIGOPESSOA ,NOMEPESSOA ,SIGLAESTADO ,INSCRFEDERAL from PESSOA ";
        if (!FCodigoPessoa.empty())
            sql += " where " + Nutilinclusao::FilterInterval("CODIGOPESSOA", FCodigoPessoa, Nutilinclusao::tiNumero,
                                                             false, 3);
        // Read before the walks: the persons serve every establishment's DARFs.
        curPessoa = Consultar(sql, {});
        curPessoa->SetIndexFieldNames("CODIGOPESSOA");
    }
    return *curPessoa;
}

void TfrWithheldTaxAssessed::ImprimirLinha() {
    // The summary prints no lines, but its rows are still walked to feed the totals.
    if (FModelo == 3) return;
    TnClientDataSet& ds = *LinhasDaPassagem();
    const std::string n = FModelo == 2 ? Imposto(FImposto)->Colunas : "";
    // Cleared first, so that a person not found leaves blanks and not the data of the line before.
    for (const char* v : {"RInscrFederal", "RFornecedor", "RUF"}) RepParam(v, "");
    RepParam("RChaveLctoFis", ds.FieldByName("CHAVELCTOFIS")->AsString());
    RepParam("RDataEmissao", ds.FieldByName("DATALCTOFIS")->AsString());
    RepParam("RNumero", ds.FieldByName("NUMERONF")->AsString());
    RepParam("REspecie", ds.FieldByName("ESPECIENF")->AsString());
    // The base date is the debit's due date in the DARF model and the row's DATA in the others.
    RepParam("RDataBase", ds.FieldByName(FModelo == 2 ? "DATAVENCIMENTO" : "DATA")->AsString());
    RepParam("RValorContabil", FormatFloat(kMoeda, ds.FieldByName("VALORCONTABIL")->AsFloat()));
    TnClientDataSet& pessoas = Pessoas();
    const TField* pessoa = ds.FieldByName("CODIGOPESSOA");
    if (pessoas.FindKey({pessoa->Value()})) {
        RepParam("RFornecedor", pessoa->AsString() + "  " + pessoas.FieldByName("NOMEPESSOA")->AsString());
        RepParam("RUF", pessoas.FieldByName("SIGLAESTADO")->AsString());
        RepParam("RInscrFederal", pessoas.FieldByName("INSCRFEDERAL")->AsString());
    }
    RepParam("RBaseCalculo", FormatFloat(kMoeda, ds.FieldByName("BASECALCULO" + n)->AsFloat()));
    RepParam("RAliquota", FormatFloat(kMoeda, ds.FieldByName("ALIQ" + n)->AsFloat()));
    RepParam("RValor", FormatFloat(kMoeda, ds.FieldByName("VALOR" + n)->AsFloat()));
    RepParam("RImposto", NomeDoTipo(FModelo == 2 ? Imposto(FImposto)->Tipo
                                                 : static_cast<int>(ds.FieldByName("TIPOIMPOSTO")->AsInteger())));
    RepPrintSection(kBandaLinha);
}

void TfrWithheldTaxAssessed::FimDaPassagem() {
    // The DARF model has no provider table, so the pointer is null there.
    if (cdsDados) {
        cdsDados->SetFilter("");
        cdsDados->SetFiltered(false);
    }
    if (FModelo == 3) {
        // An establishment without rows still gets one summary line, marked as having no movement.
        if (!FTemDados) ImprimirResumo(0);
        return;
    }
    if (FModelo == 2) {
        // A tax without any DARF in the period prints neither heading nor total for this
        // establishment.
        if (!FTemDados) return;
        // A tax without a DARF listing still heads its establishment.
        if (!LinhasDaPassagem() || LinhasDaPassagem()->IsEmpty()) ImprimirFilial(*CursorPrincipal(), kBandaTexto, "RTexto");
        ImprimirTotalGeral("*** Total Geral");
        LinhaEmBranco();
        return;
    }
    if (FTemDados && (!LinhasDaPassagem() || LinhasDaPassagem()->IsEmpty()))
        ImprimirFilial(*CursorPrincipal(), kBandaTexto, "RTexto");
    // No group was closed, so there is nothing to total for the period.
    if (FGruposImpressos == 0) return;
    LinhaEmBranco();
    ImprimirTotalGeral("*** Total do Período " + FormatDateTime("dd/mm/yyyy", FDataInicial) + " a " +
                       FormatDateTime("dd/mm/yyyy", FDataFinal));
    LinhaEmBranco();
}

// The call names the base class because this method hides the one it inherits under the same name.
void TfrWithheldTaxAssessed::LinhaEmBranco() { TnListagem::LinhaEmBranco(kBandaTexto, "RTexto"); }

void TfrWithheldTaxAssessed::ImprimirTotalGrupo(int nivel, const std::string& legenda) {
    const TnTotalizador& t = *Totais();
    MostrarTotal(legenda, t.Total(nivel, FColContabil), t.Total(nivel, FColBase), t.Total(nivel, FColValor));
}

void TfrWithheldTaxAssessed::ImprimirTotalGeral(const std::string& legenda) {
    const TnTotalizador* t = Totais();
    // A tax without a DARF listing has no rows to total, so its grand total prints as zero without
    // reading the columns.
    const bool somou = t && LinhasDaPassagem();
    MostrarTotal(legenda, somou ? t->TotalGeral(FColContabil) : 0, somou ? t->TotalGeral(FColBase) : 0,
                 somou ? t->TotalGeral(FColValor) : 0);
}

void TfrWithheldTaxAssessed::MostrarTotal(const std::string& legenda, double contabil, double base, double valor) {
    RepParam("RTexto", legenda);
    // The document value and base are summed only for the IRRF's DARFs.
    const bool documentos = FImposto == 1;
    // FImposto is 0 outside the DARF model, so totals there show the tax value alone. Assigning an
    // empty text also clears what the last line left in these variables.
    RepParam("RValorContabil", documentos ? FormatFloat(kMoeda, contabil) : std::string());
    RepParam("RBaseCalculo", documentos ? FormatFloat(kMoeda, base) : std::string());
    RepParam("RValor", FormatFloat(kMoeda, valor));
    RepPrintSection(kBandaTotal);
}

void TfrWithheldTaxAssessed::ImprimirResumo(double valor) {
    TnClientDataSet* ds = LinhasDaPassagem();
    RepParam("RNomeEmpresa", FNomeResumo);
    RepParam("RInscrFederal", FInscricaoResumo);
    // The code comes from the current row, so it is read only when there are rows and a value to
    // show.
    RepParam("RImposto", valor == 0 || !ds || ds->IsEmpty()
                             ? std::string("sem movimento")
                             : ds->FieldByName("CODIGOIMPOSTO")->AsString() + "/" +
                                   ds->FieldByName("VARIACAOIMPOSTO")->AsString());
    RepParam("RValor", valor > 0 ? FormatFloat(kMoeda, valor) : std::string());
    RepPrintSection(kBandaResumo);
    // Only the establishment's first line names it.
    FNomeResumo.clear();
    FInscricaoResumo.clear();
}
