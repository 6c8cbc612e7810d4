/*
 * Prints the ICMS assessment period by period through overridden steps of a base book class: the
 * periods are chosen first, then each kept one prints its entries, summary quadros, exits and
 * amounts to pay. The operation totals are queried for the run's whole date range while the
 * periods are chosen, and ImprimirAnexoX later filters that same cursor down to the current
 * period. Flags set while the entries are listed decide where the credit quadro goes and whether
 * the exits get a header. The header kind is set before a part prints, because
 * ImprimirCabecalhoColunas picks its section from it.
 */
#include "frIcmsLedgerRS.h"

#include <algorithm>

#include "DateUtils.h"
#include "Exception.h"
#include "Nfisdmcontroleestab_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmsrs_u.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerRS)


TfrIcmsLedgerRS::TfrIcmsLedgerRS(TnrwReport* _ARep) : TnLivroApuracaoICMS(_ARep) {
    Perfil().EnviarDataEncExercSocial = true;
    Perfil().Diagonal.Linhas = 17;
    Perfil().Diagonal.LinhasDepois = 17;
    PerfilICMS().EstadosRecusados.clear();
    PerfilICMS().ClasseTotais = "TnFisDPListarTotalICMS";
    PerfilICMS().TotaisDoEstado = true;
    PerfilICMS().EstadoDosQuadros = "RS";
    PerfilICMS().QuebraMes = TnQuebraMes::Diferente;
    PerfilICMS().ComDetalhe = false;
    PerfilICMS().EstabelecimentoSoComPeriodos = true;
    PerfilICMS().ComComplementares = false;
    PerfilICMS().ParametrosSubstTrib = {{"pIgnorarIcmsDifa", "1"}};
    // The account column is taken from the CFOP table, so a CFOP missing there prints with a blank
    // account.
    PerfilICMS().ContaDoCadastroCFOP = true;
    PerfilICMS().LimiteObservacao = 110;
    PerfilICMS().QuadrosFechamentoSeCouber = true;
    FOpcao.Pertencer(Passada());
    Passada().Possuir(curAnexoX);
}

// The names are appended, so those already in the lists stay. They are the two parameters
// LerParametrosICMS reads and the five variables that ImprimirAnexoX fills.
void TfrIcmsLedgerRS::NomesProprios(TnrwNomesUsados& n) const {
    n.Parametros.insert(n.Parametros.end(), {"pImprimirMovimento", "pConsiderarVlrAdicionado"});
    n.Variaveis.insert(n.Variaveis.end(), {"pPeriodo", "pDataVcto", "pICMSProprio", "pICMSSubTribut", "pCNPJ"});
}

// The closing date field can be edited only while the terms are to be printed. Item may be null,
// so it is tested before its name is read.
void TfrIcmsLedgerRS::DoParamChange(TObject* Sender, TnpqParamItem* Item) {
    TnLivroApuracaoICMS::DoParamChange(Sender, Item);
    if (Item && SameText(Item->Name(), "pImprimirTermos"))
        GetParams()->EdEnabledField("pDataEncExercSocial", ParamLigado("pImprimirTermos"));
}

// Layout 0 lets the exits follow without a page break of their own, 1 ends the page before each
// listing, and 2 puts both under one combined header. The additional value counts when its
// parameter is blank or not a number, since the default is 1; a number other than 1 turns it off.
void TfrIcmsLedgerRS::LerParametrosICMS() {
    FImpMovimento = ParamInteiro("pImprimirMovimento", 0);
    FExVlrAdicionado = StrToIntDef(GetParams()->GetValues("pConsiderarVlrAdicionado"), 1) == 1;
}

void TfrIcmsLedgerRS::ValidarParametrosICMS() { TabelasICMSEstado(Estado()); }

// Only the periods under the normal regime at their end print; each other
// one is a warning and prints nothing, though a month listed for a new book
// still closes the book before it.
std::vector<TnPeriodoLivro> TfrIcmsLedgerRS::PeriodosDoLivro(std::vector<TnPeriodoLivro> todos) {
    // Zero means that no period was looked at, and DepoisEstabelecimento then gives no notice. The
    // reset must come before the early return, or an establishment without periods would keep the
    // date of the one before it.
    FUltimoFinal = 0;
    if (todos.empty()) return todos;
    // The options must be open before the filter below asks for the regime.
    FOpcao.Abrir(Estado(), CodigoEmpresa(), CodigoEstab(), DataFinal(), false);
    CriarCurAnexoX();
    return PeriodosImpressos(todos, [this](const TnPeriodoLivro& p) {
        // When the activity ended inside the period, the regime is looked up on that last day
        // instead of the period's end.
        const TDateTime fim = FimAtividade() != 0 ? std::min(p.Final, FimAtividade()) : p.Final;
        // The date is stored before any test, so a refused period also counts as looked at and
        // only the days after the last listed period are reported as not assessed.
        FUltimoFinal = fim;
        // A period outside the activity is dropped here without the regime warning.
        if (ForaDaAtividade(p)) return false;
        if (FOpcao.BuscarRegimeApuracao(fim) == kRegimeNormal) return true;
        if (IsDrawNormal())
            Rep()->MsgMensagem(1, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) +
                                      " : Regime de apuração diferente de normal.");
        return false;
    });
}

// With the last period ending on 28/02 and a run until 31/03, the notice covers 01/03 to 31/03.
// Both sides are cut to the date, so a time of day cannot cause a notice.
void TfrIcmsLedgerRS::DepoisEstabelecimento() {
    if (FUltimoFinal != 0 && DateOf(DataFinal()) > DateOf(FUltimoFinal))
        AvisoPeriodoNaoApurado(IncDay(FUltimoFinal, 1), DataFinal());
}

// Both flags start over with each period. FImpLinha stays true until an entry line is listed,
// which keeps a period without entries from printing the extra header before its exits.
void TfrIcmsLedgerRS::AntesDoPeriodo() {
    FImpLinha = true;
    FImpCab = false;
}

void TfrIcmsLedgerRS::ImprimirPeriodo() {
    FImpSemMov = FImpSai = true;
    ListarMovimento("A");
    // This condition and the one after the exits are exact opposites, so the credit quadro is
    // called for once per period. It moves behind the exits only in the combined layout when there
    // are no entries. Listing the exits does not touch FImpSemMov, so the second test sees the
    // same value.
    if (FImpMovimento != 2 || FImpSemMov) ListarBlocoResumo(1501, 1507, false);
    ListarMovimento("B");
    if (FImpMovimento == 2 && !FImpSemMov) ListarBlocoResumo(1501, 1507, false);
    ListarBlocoResumo(1508, 1514, false);
    ListarBlocoResumo(1520, 1532, true);
    ImprimirAnexoX();
    ImprimirObservacao();
    ImprimirSubTributEDifalFCP();
}

// Kind 3 is the one ImprimirAnexoX sets, so a page that begins inside the quadro of amounts to pay
// gets that quadro's columns.
void TfrIcmsLedgerRS::ImprimirCabecalhoColunas() {
    if (TipoCabecalho() == 3) RepPrintSection(20);
    else TnLivroApuracaoICMS::ImprimirCabecalhoColunas();
}

// ---- entries and exits ----

void TfrIcmsLedgerRS::ListarMovimento(const std::string& origem) {
    FEntrada = origem == "A";
    TnClientDataSet* detalhe = Detalhe();
    FiltrarOrigem(detalhe, origem);
    DefinirCabecalho(1);
    RepParam("pTipoMovimento", FImpMovimento == 2 ? "E N T R A D A S / S A Í D A S"
                               : FEntrada         ? "E N T R A D A S "
                                                  : "S A Í D A S");
    // Despite its name, FImpSemMov is true when the entries have rows. It is set before the empty
    // check returns, because ImprimirPeriodo reads it in either case.
    if (FEntrada) FImpSemMov = !detalhe->IsEmpty();
    else FImpSai = !detalhe->IsEmpty();
    if (FImpMovimento == 1) FimDePagina();
    // An empty listing prints a no-movement notice only in layout 1, where it has a page of its
    // own; the other layouts leave it out.
    if (detalhe->IsEmpty()) {
        if (FImpMovimento == 1) ImprimirPeriodoSemMovimentacao(false);
        return;
    }
    // The field belongs to the dataset just filtered and must be fetched before the lines are
    // listed, since AjustarValoresLinha reads it.
    fldVlrExAdicional = detalhe->FieldByName("VlrExAdicional");
    // Combined: the exits under listed entries start with their header.
    ListarCFOPs(FEntrada ? "Total Geral Entradas" : "Total Geral Saídas", [this] {
        if (FImpMovimento != 2) return;
        if (FEntrada) {
            FImpLinha = false;
            FImpCab = true;
        } else {
            FImpCab = false;
        }
        // The first exit line after listed entries finds both flags false and prints section 9.
        // FImpLinha is then true, and as only an entry line clears it, the later exit lines do not
        // repeat the header.
        if (!FImpLinha && !FImpCab && !Rep()->SuppressPageEnd) {
            TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {18}, TnFimPagina::Depois, false);
            RepPrintSection(9);
            FImpLinha = FImpCab = true;
        }
    });
    FecharMovimento();
}

// Only the entries take the additional value: 10 in other amounts with 5 additional gives 15,
// while an exit with the same figures stays at 10.
void TfrIcmsLedgerRS::AjustarValoresLinha(TRecTotalICMS& row) {
    if (FEntrada && FExVlrAdicionado) row.Outras += fldVlrExAdicional->AsFloat();
}

// ---- the summary by operation-code ranges ----

void TfrIcmsLedgerRS::TituloBloco(TnClientDataSet*, const std::string& titulo, bool manterLinha) {
    // In print model 1 the vertical line is hidden just for this title. It is made visible again
    // at once, because the shape is shared with the titles that follow.
    if (ModeloImpressao() == 1 && !manterLinha) {
        TnpqShape* linha = Rep()->ShapeByName("etiLinhaVerticalResumo");
        linha->Visible = false;
        RepParam("pTipoResumo", titulo);
        RepPrintSection(13);
        linha->Visible = true;
    } else {
        RepParam("pTipoResumo", titulo);
        RepPrintSection(13);
    }
}

void TfrIcmsLedgerRS::ListarBlocoResumo(int primeiro, int ultimo, bool novaPagina) {
    DefinirCabecalho(0);
    TnClientDataSet* resumo = Nutildb::CDS(DMTotalICMS()->FindComponent("cdsDados"));
    resumo->SetIndexFieldNames("CODIGOOPERACAOFIS;CLASSIF;SEQUENCIA");
    resumo->SetFilter("CODIGOOPERACAOFIS >= " + Nutil::ValorParaFiltro(Variant(primeiro), TFieldType::ftInteger) +
                      " and CODIGOOPERACAOFIS <= " + Nutil::ValorParaFiltro(Variant(ultimo), TFieldType::ftInteger));
    resumo->SetFiltered(true);
    // A range without rows prints nothing, not even its title, so a period without codes 1508 to
    // 1514 has no debit quadro.
    if (resumo->IsEmpty()) return;
    TField* fCodigo = resumo->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescricao = resumo->FieldByName("DESCROPERACAOFIS");
    TField* fValor = resumo->FieldByName("VALORTOTAL");
    TField* fClassif = resumo->FieldByName("CLASSIF");
    RepParam("pTipoMovimento", "");
    if (novaPagina && !Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    // The space is measured for the quadro as a whole, with the filtered row count plus one given
    // for section 14, so the page is ended beforehand when the quadro does not fit.
    if (!Rep()->SuppressPageEnd)
        Rep()->SetCSLIsPageEnd(!Rep()->DelphiCanPrintSection(std::vector<int>{13, 1, 15, 1, 14, resumo->RecordCount() + 1}));
    bool primeira = true;
    // Section 15 closes the block before a new title, except before the first row. At 1520 two
    // titles follow each other, and when that code opens the quadro neither has anything to close.
    auto titulo = [&](const std::string& t, bool manterLinha) {
        if (!primeira) RepPrintSection(15);
        TituloBloco(resumo, t, manterLinha);
    };
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        // A row with a nonzero CLASSIF is a detail: it gets a dash, its amount goes to the
        // auxiliary column and it never opens a title. Either branch blanks the other column, or
        // the amount of the previous row would print again.
        if (fClassif->AsInteger() != 0) {
            RepParam("pTexto", "- " + RetirarSinais(fDescricao->AsString()));
            RepParam("pValor", "");
            RepParam("pAuxiliar", Valor(fValor->AsFloat()));
        } else {
            // Titles hang on the first code of each block, so rows such as 1502 or 1532 print
            // under the title already open. The index sorts by code, which makes this work.
            switch (fCodigo->AsInteger()) {
                case 1501: titulo("C R É D I T O   D O   I M P O S T O", true); break;
                case 1508: titulo("D É B I T O   D O  I M P O S T O", true); break;
                case 1520:
                    titulo("A P U R A Ç Ã O   D O S   S A L D O S", false);
                    titulo("TRANSPORTE DE VALORES DE PERÍODOS  ANTERIORES", true);
                    break;
                case 1523: titulo("APURAÇÃO DO ICMS NO MÊS DE REFERÊCIA", true); break;
                case 1528: titulo("VALORES A TRANSPORTAR", true); break;
                default: break;
            }
            RepParam("pTexto", RetirarSinais(fDescricao->AsString()));
            RepParam("pValor", Valor(fValor->AsFloat()));
            RepParam("pAuxiliar", "");
        }
        primeira = false;
        TestarQuebraResumo();
        RepPrintSection(14);
    }
    RepPrintSection(15);
}

// ---- the ICMS to pay by due date ----

void TfrIcmsLedgerRS::CriarCurAnexoX() {
    // The parameter names for the code range are swapped, but the values follow their order in the
    // text, so the range runs from 1570 to 1574 and 1532 is the single extra code. The inner join
    // drops totals whose code is not in OPERACAOFIS.
    const std::string sql =
        "select T.DATATOTAL ,T.SEQ ,T.CODIGOOPERACAOFIS ,T.VALORTEXTO ,T.VALORTOTAL from " + TabelasICMSEstado(Estado()).Totais +
        " T join OPERACAOFIS O on O.CODIGOOPERACAOFIS = T.CODIGOOPERACAOFIS where T.CODIGOEMPRESA = :CodigoEmpresa and "
        "T.CODIGOESTAB = :CodigoEstab and T.DATATOTAL between :DataInicial and :DataFinal and (T.CODIGOOPERACAOFIS "
        "between :CodFinal and :CodInicial or T.CODIGOOPERACAOFIS = :CodICMSp)";
    const TVariantArray valores = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal()), 1570, 1574, 1532};
    // The cursor is created on the first call and refreshed with new values after that, so one
    // cursor serves further establishments.
    if (!curAnexoX) curAnexoX = Nutildb::ExecutarSQL(sql, valores);
    else Nutildb::RefreshSQL(curAnexoX, valores, true);
    curAnexoX->SetIndexFieldNames("DATATOTAL;SEQ;CODIGOOPERACAOFIS");
}

// The tax and its variation are those of the option at the period's start, while the due date is
// counted from the period's end. With day 12 one month later, a period ending 28/02/2025 falls due
// on 12/03/2025.
TDateTime TfrIcmsLedgerRS::VencimentoProprio() {
    TnUtilICMSRS* opcao = Nutilicmsrs_u::ControleICMSRS();
    opcao->SetCodigoEmpresa(CodigoEmpresa());
    opcao->SetCodigoEstab(CodigoEstab());
    opcao->SetDataOpcao(MapPeriodo()->DataInicial->AsDateTime());
    const int imposto = opcao->GetCodigoImposto();
    const int variacao = opcao->GetVariacaoImposto();
    const int feriados = Nfisdmcontroleestab_u::ControleEstab()->AsInteger(CodigoEmpresa(), CodigoEstab(), "CodigoTabFeriado");
    return Vexfuncoes_u::CalcularDataVencimento(feriados, imposto, variacao, MapPeriodo()->DataFinal->AsDateTime(), false, 1);
}

// Substitution counts only when exactly one of the two totals is nonzero. With 50 under 1013 and
// nothing under 1014 it counts; with 50 and 9 it does not, and neither does it with both at zero.
bool TfrIcmsLedgerRS::ConsiderarICMSSubTribut() {
    const bool a = BuscarTotalSubTributRS(1013) != 0;
    const bool b = BuscarTotalSubTributRS(1014) != 0;
    return a != b;
}

// The search covers the run's whole date range, not the current period, so each period of a run
// gets the same answer. A null value reads as 0.
double TfrIcmsLedgerRS::BuscarTotalSubTributRS(int codigo) {
    using Nutil::ValorParaSQL;
    const std::string condicao =
        " CODIGOEMPRESA = " + ValorParaSQL(Variant(CodigoEmpresa()), TFieldType::ftInteger) +
        " and CODIGOESTAB = " + ValorParaSQL(Variant(CodigoEstab()), TFieldType::ftInteger) + " and DATAINICIAL between " +
        ValorParaSQL(Variant::FromDate(DataInicial()), TFieldType::ftDate) + " and " +
        ValorParaSQL(Variant::FromDate(DataFinal()), TFieldType::ftDate) + " and SIGLAESTADO = " +
        ValorParaSQL(Variant(std::string("RS")), TFieldType::ftString) +
        " and CODIGOOPERACAOFIS = " + ValorParaSQL(Variant(codigo), TFieldType::ftFloat);
    return Vexfuncoes_u::VarToFloatDef(nDMSQLDataSet->PegarValorCampo("TOTALSUBTRIBUT", "VALORTOTAL", condicao), 0);
}

void TfrIcmsLedgerRS::ImprimirAnexoX() {
    DefinirCabecalho(3);
    TDateTime ini = MapPeriodo()->DataInicial->AsDateTime(), fim = MapPeriodo()->DataFinal->AsDateTime();
    curAnexoX->SetFilter("DATATOTAL >= " + Nutil::ValorParaFiltro(Variant::FromDate(ini), TFieldType::ftDate) +
                         " and DATATOTAL <= " + Nutil::ValorParaFiltro(Variant::FromDate(fim), TFieldType::ftDate));
    curAnexoX->SetFiltered(true);
    // Without rows in the period the quadro is left out whole, before its header or a total can
    // print.
    if (curAnexoX->IsEmpty()) return;
    TnClientDataSet vencimentos;
    vencimentos.FieldDefs().Add("vencimento", TFieldType::ftDate);
    vencimentos.FieldDefs().Add("ICMSsubst", TFieldType::ftFloat);
    vencimentos.FieldDefs().Add("ICMSproprio", TFieldType::ftFloat);
    vencimentos.FieldDefs().Add("CNPJ", TFieldType::ftString, 20);
    vencimentos.CreateDataSet();
    vencimentos.SetIndexFieldNames("vencimento");
    TField* fVenc = vencimentos.FieldByName("vencimento");
    TField* fSubst = vencimentos.FieldByName("ICMSsubst");
    TField* fProprio = vencimentos.FieldByName("ICMSproprio");
    TField* fCNPJ = vencimentos.FieldByName("CNPJ");
    // The row of a due date, edited.
    auto linha = [&](TDateTime data) {
        if (vencimentos.FindKey({Variant::FromDate(data)})) {
            vencimentos.Edit();
        } else {
            vencimentos.Append();
            fSubst->SetAsFloat(0);
            fProprio->SetAsFloat(0);
        }
        fVenc->SetAsDateTime(data);
    };
    TField* fSeq = curAnexoX->FieldByName("SEQ");
    TField* fCodigo = curAnexoX->FieldByName("CODIGOOPERACAOFIS");
    TField* fTotal = curAnexoX->FieldByName("VALORTOTAL");
    TField* fTexto = curAnexoX->FieldByName("VALORTEXTO");
    // The first date gives only its day, so 01/02/2025 to 28/02/2025 prints as "01-28/02/2025".
    const std::string periodo = Copy(MapPeriodo()->DataInicial->AsString(), 1, 2) + "-" + MapPeriodo()->DataFinal->AsString();

    double soma = 0;
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {18}, TnFimPagina::Depois);
    RepParam("pPeriodo", periodo);
    for (const char* v : {"pDataVcto", "pICMSProprio", "pICMSSubTribut", "pCNPJ"}) RepParam(v, "");
    if (!Rep()->SuppressHeaderRepeat) Rep()->DelphiPrintSection(20);

    // Each group (the rows of one SEQ) files its substitution amount under
    // its own due date and its own amount under the period's due date.
    double proprio = 0, subst = 0;
    std::string ultimoCNPJ, vencimentoGrupo;
    for (curAnexoX->First(); !curAnexoX->Eof();) {
        const int codigo = fCodigo->AsInteger();
        // The substitution totals are queried only for a 1573 row. When they rule substitution
        // out, the row is skipped whole and stays out of the printed sum too.
        if (codigo != 1573 || ConsiderarICMSSubTribut()) {
            if (codigo == 1571) {
                RepParam("pDataVcto", fTexto->AsString());
                vencimentoGrupo = fTexto->AsString();
            } else if (codigo == 1572) {
                proprio += fTotal->AsFloat();
            } else if (codigo == 1573) {
                subst += fTotal->AsFloat();
            } else if (codigo == 1574) {
                RepParam("pCNPJ", fTexto->AsString());
                ultimoCNPJ = fTexto->AsString();
            }
            // Negative amounts are left out of the sum. For 216, 40, 25, 30 and -12 it gives 311,
            // not 299.
            if (fTotal->AsFloat() >= 0) soma += fTotal->AsFloat();
        }
        // SEQ is read before moving on, so it can be compared with the next row's. The group is
        // filed when the number changes or the rows end, which relies on the cursor's sort order.
        const int seq = fSeq->AsInteger();
        curAnexoX->Next();
        if (!curAnexoX->Eof() && fSeq->AsInteger() == seq) continue;
        // A due date is demanded only from a group with a positive substitution amount. If its
        // text is not a date, the run stops with the group and the period named, as the amount
        // could not be filed under any line.
        if (subst > 0) {
            TDateTime data = 0;
            if (!TryStrToDate(Trim(vencimentoGrupo), data))
                throw Exception("O ICMS de substituição tributária a recolher do grupo " + IntToStr(seq) + " do período " +
                                periodo + " (" + TabelasICMSEstado(Estado()).Totais + ") não tem uma data de vencimento válida (" +
                                Nutil::CitarValor(vencimentoGrupo) + ").");
            linha(data);
            fSubst->SetAsFloat(fSubst->AsFloat() + subst);
            vencimentos.Post();
        }
        // A group whose own amounts sum to zero or less makes no line.
        if (proprio > 0) {
            const TDateTime data = VencimentoProprio();
            RepParam("pDataVcto", FormatDateTime("DD/MM/YYYY", data));
            linha(data);
            fProprio->SetAsFloat(fProprio->AsFloat() + proprio);
            vencimentos.Post();
        }
        // Amounts and due date are cleared so that they cannot leak into the next group.
        // ultimoCNPJ is kept, because the 1532 line below uses the last one read in the period.
        proprio = subst = 0;
        vencimentoGrupo.clear();
    }
    // The 1532 rows need a second pass, since they sort among the other groups and the last CNPJ
    // is known only once all rows are read.
    for (curAnexoX->First(); !curAnexoX->Eof(); curAnexoX->Next()) {
        if (fCodigo->AsInteger() != 1532) continue;
        const TDateTime data = VencimentoProprio();
        // The due date is computed before the control object is destroyed. VencimentoProprio asks
        // for the object again and sets company, establishment and date on each call, so no
        // pointer to it may be kept.
        Nutilicmsrs_u::ControleICMSRSDestroy();
        const double valor = fTotal->AsFloat();
        linha(data);
        fSubst->SetAsFloat(0);
        fProprio->SetAsFloat(fProprio->AsFloat() + valor);
        fCNPJ->SetAsString(ultimoCNPJ);
        vencimentos.Post();
    }
    const bool grafico = ModeloImpressao() == 1;
    for (vencimentos.First(); !vencimentos.Eof(); vencimentos.Next()) {
        // In print model 1 section 17 is printed before the page ends and again after the total,
        // so the quadro is finished off on each page it takes.
        if (grafico && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(18)) {
            RepPrintSection(17);
            Rep()->SetCSLIsPageEnd(true);
        }
        RepParam("pDataVcto", fVenc->AsString());
        RepParam("pICMSProprio", Valor(std::max(fProprio->AsFloat(), 0.0)));
        RepParam("pICMSSubTribut", Valor(std::max(fSubst->AsFloat(), 0.0)));
        RepParam("pCNPJ", fCNPJ->AsString());
        RepPrintSection(21);
    }
    // A sum of zero or less shows as such, never a value left from the summary.
    RepParam("pValor", Valor(std::max(soma, 0.0)));
    RepPrintSection(22);
    if (grafico) RepPrintSection(17);
}
