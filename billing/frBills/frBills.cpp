/*
 * Lists the instalments of suppliers or customers that still have a balance, inside each
 * establishment by person or by due day, with totals per level and for the period. Iniciar reads
 * the parameters and opens the persons; Linhas then has MontarDetalhe copy the provider's
 * instalments into cdsDetalhe, sorted and filtered. DefinirTotais ties the groups and summed
 * columns to that table, and its callbacks print around ImprimirLinha. The sort order and the
 * group keys both follow FQuebra and must agree. The callbacks share the current row of
 * cdsDetalhe, the cursor of curPessoa and report parameters that one method sets and another
 * prints.
 */
#include "frBills.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrBills)

namespace {

constexpr int kBandaTexto = 8, kBandaCabecalho = 9, kBandaColunas = 10, kBandaLinha = 11, kBandaTotal = 12,
              kBandaPessoa = 13;
// Fills the person column of a line when instalments are detailed; the longer kSeparador is a text
// line of its own under each group total.
const std::string kTracos(80, '_');
const std::string kSeparador(240, '_');

}  // namespace

TfrBills::TfrBills(TnrwReport* _ARep) : TnListagemSaldoPessoa(_ARep) {
    Passada().Possuir(cdsDetalhe);
    Passada().Possuir(curFilial);
    Passada().Possuir(curPessoa);
}

TnrwNomesUsados TfrBills::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    // These lists repeat the names and band numbers the rest of the class uses, so a rename or a
    // new band has to be made in both places.
    n.Parametros = {"pDataInicial",  "pDataFinal",   "pQuebra",       "pOrdem",        "pTipoMovimento",
                    "pDetalharParcela", "pTipoPendencia", "pDataBaseNow", "pCodigoEstab", "pCodigoPessoa",
                    "pTituloCredito"};
    n.Bandas = {kBandaTexto, kBandaCabecalho, kBandaColunas, kBandaLinha, kBandaTotal, kBandaPessoa};
    n.Objetos = {"etiPessoa", "etiQuebra", "etiTotal"};
    n.Variaveis = {"RQuebra",       "RPessoa",   "RDataVcto",      "RTituloCredito", "RDocumento", "RValorParcela",
                   "RValorPgto",    "RValorDesconto", "RSaldo",     "RTotal",         "RCidade",    "RTelefone"};
    return n;
}

// ---- the form

void TfrBills::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    if (!_AParam) return;
    TnpqPowerParam* p = GetParams();
    if (SameText(_AParam->Name(), "pTipoPendencia")) {
        // The base date counts only for pending type 2, where Iniciar demands it and MontarDetalhe
        // filters on it.
        p->EdEnabledField("pDataBaseNow", p->EdFindFieldControl("pTipoPendencia")->GetAsString() == "2");
    } else if (SameText(_AParam->Name(), "pQuebra")) {
        p->EdEnabledField("pDetalharParcela", p->EdFindFieldControl("pQuebra")->GetAsString() == "1");
        // Reset on each change of the break, even to "1". Iniciar forces the break by person when
        // this option is on, so a leftover "1" would override a break by day just chosen.
        p->EdFindFieldControl("pDetalharParcela")->SetAsString("0");
    }
}

// ---- the run

std::vector<TnListagemSaldoPessoa::TOpcao> TfrBills::OpcoesDoProvedor() const {
    // The dates and the movement type come from fields, so Iniciar must have read them first.
    // pDetalharParcela is a fixed "1" here whatever the form says, as the listing is built from
    // instalment rows; the form's own choice lives in FDetalharParcela. Settled instalments are
    // not excluded by these options: the balance filter of MontarDetalhe drops them.
    return {{"pDataInicial", Variant::FromDate(FDataInicial)},
            {"pDataFinal", Variant::FromDate(FDataFinal)},
            {"pCodigoPessoa", Variant(RepParam("pCodigoPessoa"))},
            {"pTipoMovimento", Variant(IntToStr(FTipoMovimento))},
            {"pListarSomenteParcelasPendente", Variant("0")},
            {"pDetalharParcela", Variant("1")},
            {"pRelacionarEstab", Variant("1")},
            {"pTipoAgruparData", Variant("0")},
            {"pTotalizarEstab", Variant("0")},
            {"pListarSaldoAnterior", Variant("0")},
            {"pListarProvisao", Variant("0")},
            {"pListarMovimento", Variant("0")},
            {"pListarParcelaPorTipo", Variant("1")},
            {"pListarAcrescimosDescontoParcela", Variant("1")},
            {"pListarSomentePagamentosNoPeriodo", Variant("1")},
            {"pTituloCredito", Variant(RepParam("pTituloCredito"))}};
}

TnOpcoesCabecalho TfrBills::OpcoesDoCabecalho() const {
    return {.Bandas = {kBandaCabecalho, kBandaCabecalho}, .BandaColunas = kBandaColunas, .Numero2 = 1, .Numero3 = 1,
            .Estabelecimentos = Trim(RepParam("pCodigoEstab"))};
}

void TfrBills::Iniciar() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FQuebra = ParamInteiro("pQuebra", 0);
    FOrdem = ParamInteiro("pOrdem", 0);
    FTipoMovimento = ParamInteiro("pTipoMovimento", 0);
    FDetalharParcela = ParamInteiro("pDetalharParcela", 0) == 1;
    FTipoPendencia = ParamInteiro("pTipoPendencia", 0);
    FDataBase = ParamData("pDataBaseNow");
    // Equal dates pass and give a period of one day. Both checks come before any query is run.
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    if (FTipoPendencia == 2 && FDataBase == 0) throw Exception("Informe a data base.");
    FDescrPessoa = FTipoMovimento == 1 ? "Fornecedor" : "Cliente";
    // Detailing prints a band per person, so it needs the break by person. This has to be settled
    // before MontarDetalhe picks the sort order and DefinirTotais the group key.
    if (FDetalharParcela) FQuebra = 1;
    // With detailing on, the person has a band of their own and the column is left for remarks,
    // hence the other caption.
    Rep()->SetDelphiObjCaption("etiPessoa", FDetalharParcela ? "Observação" : FDescrPessoa);
    // True unless the parameter is a single non-zero number: "3" gives false, while an empty text
    // or a list such as "1;2" does not convert, yields 0 and gives true. It decides whether
    // establishment headers and totals are printed.
    FMultiplaSelecaoFilial = StrToIntDef(Trim(RepParam("pCodigoEstab")), 0) == 0;
    TnListagemSaldoPessoa::Iniciar();

    provedores::TCondicao pessoas("p");
    pessoas.Lista("CODIGOPESSOA", Nutilinclusao::LerLista(Trim(RepParam("pCodigoPessoa"))));
    curPessoa = Nutildb::ExecutarSQL(
        "select CODIGOPESSOA ,NOMEPESSOA ,DDDFONE ,NUMEROFONE ,SIGLAESTADO ,CODIGOMUNIC from PESSOA " + pessoas.Sql(),
        pessoas.Valores());
    // The FindKey calls on curPessoa pass just the person's code and rely on this index.
    curPessoa->SetIndexFieldNames("CODIGOPESSOA");
    // Stays null without detailing, so Cidade may be called only when FDetalharParcela is on.
    FDMMunic = nullptr;
    if (FDetalharParcela) {
        FDMMunic = Nutildb::PrepararDM("TnOrnDCMunicipio", "", false, true, "");
        TnClientDataSet& m = FDMMunic->Principal();
        // Cidade searches with the state first and the city code second, in the order of this
        // index.
        if (!SameText(m.IndexFieldNames(), "SiglaEstado;CodigoMunic")) m.SetIndexFieldNames("SiglaEstado;CodigoMunic");
    }
}

// Each instalment of the provider with its person's name ("Desconhecido"
// for a code the persons' table lacks).
void TfrBills::MontarDetalhe() {
    TnClientDataSet* cdsAux = TabelaDoProvedor("nClientDataSetParcela");
    std::vector<TFieldDef> defs;
    for (int i = 0; i < cdsAux->FieldDefs().Count(); ++i) defs.push_back(cdsAux->FieldDefs().Items(i));
    // The name goes after the provider's columns, and each row below appends its value last to
    // match. It is stored in the table so that the rows can be sorted by it.
    defs.push_back({"NomePessoa", TFieldType::ftString, 300});
    const int colunas = cdsAux->FieldCount();
    TField* pessoa = cdsAux->FieldByName("CODIGOPESSOA");
    TField* nome = curPessoa->FieldByName("NOMEPESSOA");
    std::vector<std::vector<Variant>> linhas;
    for (cdsAux->First(); !cdsAux->Eof(); cdsAux->Next()) {
        std::vector<Variant> l;
        l.reserve(colunas + 1);
        for (int i = 0; i < colunas; ++i) l.push_back(cdsAux->Fields(i)->AsVariant());
        l.push_back(Variant(curPessoa->FindKey({pessoa->AsVariant()}) ? nome->AsString() : std::string("Desconhecido")));
        linhas.push_back(std::move(l));
    }
    if (!cdsDetalhe) cdsDetalhe = std::make_unique<TnClientDataSet>();
    // The table object is kept if this runs again, so the previous filter and index are dropped
    // before the new rows go in and are set anew below.
    cdsDetalhe->SetFiltered(false);
    cdsDetalhe->SetIndexFieldNames("");
    cdsDetalhe->Carregar(defs, std::move(linhas));
    // The establishment comes first because it is the outer group, then the key of the inner one.
    // The code follows the name so that two persons with the same name, or several "Desconhecido",
    // stay apart; otherwise their lines would mix by bill number and the break on the code would
    // split them into many groups.
    const std::string meio = FQuebra == 1 ? (FOrdem == 0 ? "NomePessoa;CodigoPessoa;" : "CodigoPessoa;")
                                          : (FOrdem == 0 ? "Data;NomePessoa;" : "Data;CodigoPessoa;");
    cdsDetalhe->SetIndexFieldNames("CodigoEstab;" + meio + "NumeroDuplicata;NumeroParcela");
    std::string filtro = "Saldo > 0";
    // The comparison is strict: with a base date of 10/03, an instalment due on 09/03 is listed
    // and one due on 10/03 is not.
    if (FTipoPendencia == 2) filtro += " and Data < " + Nutil::ValorParaFiltro(Variant::FromDate(FDataBase));
    cdsDetalhe->SetFilter(filtro);
    cdsDetalhe->SetFiltered(true);
}

TnClientDataSet* TfrBills::Linhas() {
    MontarDetalhe();
    TnClientDataSet& d = *cdsDetalhe;
    // Column positions are looked up once per load, after MontarDetalhe has built the table, and
    // the print methods then read the fields by position.
    auto ix = [&d](const char* nome) { return d.FieldByName(nome)->Index(); };
    ixSERIEDUPLICATA = ix("SERIEDUPLICATA");
    ixNUMERODUPLICATA = ix("NUMERODUPLICATA");
    ixNUMEROPARCELA = ix("NUMEROPARCELA");
    ixINDTITULO = ix("INDTITULO");
    ixCODIGOESTAB = ix("CODIGOESTAB");
    ixAPELIDOESTAB = ix("APELIDOESTAB");
    ixDATAVCTO = ix("DATA");
    ixCODIGOPESSOA = ix("CODIGOPESSOA");
    ixVALOR = ix("VALOR");
    ixVALORPGTO = ix("VALORPGTO");
    ixVALORDESC = ix("VALORDESCONTO");
    ixSALDO = ix("SALDO");
    provedores::TCondicao estabs("e");
    estabs.Adicionar("CODIGOEMPRESA = " + estabs.Marca(Variant(CodigoEmpresa())));
    estabs.Lista("CODIGOESTAB", Nutilinclusao::LerLista(Trim(RepParam("pCodigoEstab"))));
    curFilial = Nutildb::ExecutarSQL("select CODIGOESTAB, NOMEESTAB from ESTAB" + estabs.Sql(), estabs.Valores());
    curFilial->SetIndexFieldNames("CODIGOESTAB");
    // cdsDetalhe keeps ownership; the caller gets a plain pointer.
    return cdsDetalhe.get();
}

void TfrBills::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The outer group is declared first. The level numbers given to ImprimirLinhaTotal follow this
    // order: 0 for the establishment, 1 for the inner group, and -1 for the total of the period.
    totais.Grupo("estab", linhas.Fields(ixCODIGOESTAB), [this] { CabecalhoDoEstab(); }, [this] { TotalDoEstab(); });
    // By person or by day; a break that is neither closes after every line.
    TnChaveQuebra chave;
    if (FQuebra == 2)
        chave = [&linhas, this] { return linhas.Fields(ixDATAVCTO)->AsVariant(); };
    else if (FQuebra == 1)
        chave = [&linhas, this] { return linhas.Fields(ixCODIGOPESSOA)->AsVariant(); };
    else
        chave = [&linhas] { return Variant(static_cast<long long>(linhas.RecNo())); };
    // The key is a function read against the current row, since its source depends on the break
    // chosen.
    totais.Grupo("grupo", chave, [this] { CabecalhoDoGrupo(); }, [this] { TotalDoGrupo(); });
    totais.Coluna("RValorParcela", linhas.Fields(ixVALOR));
    totais.Coluna("RValorPgto", linhas.Fields(ixVALORPGTO));
    totais.Coluna("RValorDesconto", linhas.Fields(ixVALORDESC));
    totais.Coluna("RSaldo", linhas.Fields(ixSALDO));
}

void TfrBills::LinhaDeTexto(const std::string& texto) {
    RepParam("RQuebra", texto);
    RepPrintSection(kBandaTexto);
}

void TfrBills::CabecalhoDoEstab() {
    TnClientDataSet& d = *cdsDetalhe;
    const Variant codigo = d.Fields(ixCODIGOESTAB)->AsVariant();
    // An establishment the table lacks has no description of its own.
    FDescrFilial.clear();
    if (curFilial->FindKey({codigo}))
        FDescrFilial = FormatFloat("0000", codigo.AsFloat()) + "  " + curFilial->FieldByName("NOMEESTAB")->AsString() +
                       " - " + d.Fields(ixAPELIDOESTAB)->AsString();
    if (FMultiplaSelecaoFilial) {
        LinhaDeTexto("Filial: " + FDescrFilial);
        LinhaDeTexto("");
    }
    // From here the field holds the caption that TotalDoEstab prints when the group closes, so the
    // name is not looked up again. For an establishment not found the caption ends after the
    // colon.
    FDescrFilial = "*** Total da Filial: " + FDescrFilial;
}

void TfrBills::TotalDoEstab() {
    if (!FMultiplaSelecaoFilial) return;
    ImprimirLinhaTotal(kBandaTotal, "RTotal", FDescrFilial, 0);
    LinhaDeTexto("");
}

std::string TfrBills::Cidade() const {
    TnClientDataSet& m = FDMMunic->Principal();
    // With an empty city table the text is blank; with a filled table that lacks the city it is
    // "Desconhecido - " and the state. The person is the one curPessoa stands on, so the caller
    // must have found it first.
    if (m.IsEmpty()) return "";
    const std::string uf = curPessoa->FieldByName("SIGLAESTADO")->AsString();
    if (m.FindKey({Variant(uf), curPessoa->FieldByName("CODIGOMUNIC")->AsVariant()}))
        return "Cidade: " + m.FieldByName("NOMEMUNIC")->AsString() + " - " + uf;
    return "Desconhecido - " + uf;
}

void TfrBills::CabecalhoDoGrupo() {
    FMostrarPessoa = FQuebra == 1 || FQuebra == 2;
    // By day there is no person header, as one day can mix persons and ImprimirLinha finds the
    // name for each line.
    if (!FMostrarPessoa || FQuebra == 2) return;
    TnClientDataSet& d = *cdsDetalhe;
    const bool achou = curPessoa->FindKey({d.Fields(ixCODIGOPESSOA)->AsVariant()});
    const std::string texto =
        achou ? (FDetalharParcela ? FDescrPessoa + ": " : "") +
                    TextoPessoa(d.Fields(ixCODIGOPESSOA)->AsVariant(), curPessoa->FieldByName("NOMEPESSOA")->AsString())
              : "Desconhecido";
    // Without detailing nothing is printed here: the name waits in RPessoa and comes out on the
    // first line of the group.
    RepParam("RPessoa", texto);
    if (!FDetalharParcela) return;
    // A person unknown to the register has no city or telephone.
    std::string cidade, telefone;
    if (achou) {
        cidade = Cidade();
        const std::string fone = curPessoa->FieldByName("NUMEROFONE")->AsString();
        if (!fone.empty())
            telefone = "Telefone: " + Nrwutilapp::FormatarDddFone(curPessoa->FieldByName("DDDFONE")->AsString(), fone, true);
    }
    // Both are set even when blank, or the band would repeat the city and telephone of the person
    // before.
    RepParam("RCidade", cidade);
    RepParam("RTelefone", telefone);
    RepPrintSection(kBandaPessoa);
    // The name has been printed in its band, so the first line below gets the underscores like the
    // others.
    RepParam("RPessoa", kTracos);
}

void TfrBills::ImprimirLinha() {
    TnClientDataSet& d = *cdsDetalhe;
    if (FQuebra == 2) {
        const bool achou = curPessoa->FindKey({d.Fields(ixCODIGOPESSOA)->AsVariant()});
        RepParam("RPessoa", achou ? TextoPessoa(d.Fields(ixCODIGOPESSOA)->AsVariant(),
                                                curPessoa->FieldByName("NOMEPESSOA")->AsString())
                                  : "Desconhecido");
    } else if (!FMostrarPessoa) {
        RepParam("RPessoa", FDetalharParcela ? kTracos : "");
    }
    // Breaking by person, the first line of a group keeps the RPessoa left by CabecalhoDoGrupo;
    // clearing the flag makes the following lines blank it, or fill it with underscores when
    // detailing.
    FMostrarPessoa = false;
    RepParam("RDataVcto", d.Fields(ixDATAVCTO)->AsString());
    RepParam("RTituloCredito", d.Fields(ixINDTITULO)->AsString());
    const std::string serie = d.Fields(ixSERIEDUPLICATA)->AsString();
    // Number 123 of series A, instalment 1, prints as "123/A-1"; without a series it is "123-1".
    RepParam("RDocumento", Trim(d.Fields(ixNUMERODUPLICATA)->AsString()) + (serie.empty() ? "" : "/" + serie) + "-" +
                               d.Fields(ixNUMEROPARCELA)->AsString());
    RepParam("RValorParcela", Valor(d.Fields(ixVALOR)->AsFloat()));
    RepParam("RValorPgto", Valor(d.Fields(ixVALORPGTO)->AsFloat()));
    RepParam("RValorDesconto", Valor(d.Fields(ixVALORDESC)->AsFloat()));
    RepParam("RSaldo", Valor(d.Fields(ixSALDO)->AsFloat()));
    RepPrintSection(kBandaLinha);
}

void TfrBills::TotalDoGrupo() {
    TnClientDataSet& d = *cdsDetalhe;
    // The day is read from the current row, so the dataset must stand on a row of the group being
    // closed.
    const std::string legenda = FQuebra == 2 ? "Dia " + d.Fields(ixDATAVCTO)->AsString() : FDescrPessoa;
    ImprimirLinhaTotal(kBandaTotal, "RTotal", "*** Total do " + legenda, 1);
    LinhaDeTexto(kSeparador);
}

void TfrBills::FimDaPassagem() {
    // A company without lines prints nothing, and ends no page.
    if (cdsDetalhe->IsEmpty()) return;
    ImprimirLinhaTotal(kBandaTotal, "RTotal",
                       "Total do Período de " + DateToStr(FDataInicial) + " a " + DateToStr(FDataFinal), -1);
    TerminarPaginaAntesDaProxima();
}
