/*
 * Looks up which ICMS tables a state has, finds the regime in force for an establishment at a
 * date, and prints the summary, the ICMS to pay and the overdue debts as report bands. Abrir has
 * to run before BuscarRegimeApuracao, which filters the cursor Abrir opened, and
 * TipoEstabelecimento then reads the row that search left current. The quadros receive their data
 * sets from the caller and write through the book: parameters are set first, then a band is
 * printed. The two-value quadros rearrange labels and a line of the shared report, and
 * FecharQuadro puts them back.
 */
#include "IcmsRS.h"

#include <map>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

// Abrir concatenates these names into its SQL, so they come from the fixed map and not from the uf
// text. The map is static, so the returned reference stays valid after the call.
const TnTabelasICMSEstado& TabelasICMSEstado(const std::string& uf) {
    static const std::map<std::string, TnTabelasICMSEstado> kTabelas = {
        {"RS", {"OPCAOICMSRS", "DATAICMSRS", "APURAICMSRS", "TOTALICMSRS"}}};
    auto it = kTabelas.find(uf);
    if (it == kTabelas.end())
        throw Exception("O estado " + Nutil::CitarValor(uf) +
                        " não tem as opções de ICMS deste livro: informe o estado do livro.");
    return it->second;
}

void TnOpcaoICMSEstado::Abrir(const std::string& uf, int empresa, int estab, TDateTime dataFinal, bool comTipo) {
    const TnTabelasICMSEstado& t = TabelasICMSEstado(uf);
    FColunaData = t.DataOpcao;
    const TVariantArray valores = {empresa, estab, Variant::FromDate(dataFinal)};
    // The statement is built on the first call; later calls pass new values to the same statement,
    // so an object has to keep to one state and one comTipo while its cursor lasts.
    if (!curOpcaoICMS) {
        const std::string sql = "select " + t.DataOpcao + " ,REGIMEAPURACAO" + (comTipo ? " ,TIPOESTABELECIMENTO" : "") +
                                " from " + t.Opcao +
                                " where CODIGOEMPRESA = :CodigoEmpresa and CODIGOESTAB = :CodigoEstab and " + t.DataOpcao +
                                " <= :DataFinal and " + t.ApuraOpcao + " = " + Nutil::ValorParaSQL(Variant(std::string("1"))) +
                                " order by " + t.DataOpcao + " desc ";
        curOpcaoICMS = Nutildb::ExecutarSQL(sql, valores);
    } else {
        Nutildb::RefreshSQL(curOpcaoICMS, valores, true);
    }
    // The descending date order is what lets BuscarRegimeApuracao take the first row as the latest
    // option.
    curOpcaoICMS->AddIndex("ixIndice", t.DataOpcao, ixDescending, t.DataOpcao);
    curOpcaoICMS->SetIndexName("ixIndice");
}

// The filter drops the options dated after data and First picks the latest of the rest. With
// options of 01/01/2023 and 01/07/2024, a search at 31/03/2024 gives the regime of 2023 and one at
// 31/12/2024 that of July 2024. The filter stays on afterwards, so TipoEstabelecimento sees the
// same row.
int TnOpcaoICMSEstado::BuscarRegimeApuracao(TDateTime data) {
    curOpcaoICMS->SetFilter(FColunaData + " <= " + Nutil::ValorParaFiltro(Variant::FromDate(data), TFieldType::ftDate));
    curOpcaoICMS->SetFiltered(true);
    if (curOpcaoICMS->IsEmpty()) return 0;
    curOpcaoICMS->First();
    return curOpcaoICMS->FieldByName("REGIMEAPURACAO")->AsInteger();
}

int TnOpcaoICMSEstado::TipoEstabelecimento() const {
    if (!curOpcaoICMS || curOpcaoICMS->IsEmpty() || curOpcaoICMS->Eof()) return 0;
    // The column is in the cursor only when Abrir was called with comTipo, so its absence gives 0
    // here.
    TField* f = curOpcaoICMS->FindField("TIPOESTABELECIMENTO");
    return f ? f->AsInteger() : 0;
}

// ---- the RS Simples quadros ----

TnQuadrosSimplesRS::TnQuadrosSimplesRS(TnrwBaseDll& livro, TnBandasSimplesRS bandas,
                                       std::function<std::string(const std::string&)> descricao)
    : FLivro(livro), FBandas(bandas), FDescricao(std::move(descricao)) {}

// The text label shrinks from 750 to 144 to make room for the two value labels. The parameters are
// blanked so that no text of the previous layout carries over into the next band.
void TnQuadrosSimplesRS::AjustarDetalhe1(bool dois) {
    TnrwReport* rep = FLivro.Rep();
    rep->LabelByName("etiTexto")->Width = dois ? 144 : 750;
    rep->LabelByName("etiValor1")->Visible = dois;
    rep->LabelByName("etiValor2")->Visible = dois;
    for (const char* v : {"pTexto", "pValor1", "pValor2"}) FLivro.RepParam(v, "");
}

void TnQuadrosSimplesRS::ListarResumo(TnClientDataSet* resumo, int tipo, TDateTime periodoFinal, bool grafico) {
    if (!resumo || resumo->IsEmpty()) return;
    TnrwReport* rep = FLivro.Rep();
    TField* fCodigo = resumo->FieldByName("Codigo");
    TField* fDescricao = resumo->FieldByName("Descricao");
    TField* fSeq = resumo->FieldByName("Seq");
    // The value column is found by position, as the last one, and its name is expected to hold the
    // year. With a periodoFinal in 2025 a name containing "2025" prints its figures; any other
    // name makes the lines print "0,00".
    TField* fValor = resumo->Fields(resumo->FieldCount() - 1);
    const bool doAno = Pos(IntToStr(YearOf(periodoFinal)), fValor->FieldName()) > 0;
    static const char* const kTipos[] = {"", "Único", "Centralizado", "Centralizador"};
    // The range test keeps the index inside kTipos; any other type prints as blank.
    const std::string tipoTexto = tipo >= 1 && tipo <= 3 ? kTipos[tipo] : "";
    if (FBandas.LivroSimples && !rep->SuppressPageEnd) rep->SetCSLIsPageEnd(true);
    bool linha = false;
    bool primeira = true;
    for (resumo->First(); !resumo->Eof(); resumo->Next()) {
        // The first row is not tested, so the listing cannot open with a separator and a continued
        // heading. The Simples book also skips the test while page ends are suppressed.
        const bool testar = !primeira && !(FBandas.LivroSimples && rep->SuppressPageEnd) && !Cabe(FBandas.Ajuste);
        primeira = false;
        if (testar) {
            // The separator closes the block on the current page, so it must be printed before the
            // page end is set; the continued heading comes after it.
            Banda(FBandas.Separador);
            rep->SetCSLIsPageEnd(true);
            if (grafico) {
                if (FBandas.LivroSimples) rep->ShapeByName("Linha1D11")->Visible = true;
                Banda(FBandas.CabecalhoContinuado);
            }
        }
        const std::string seq = fSeq->AsString();
        // A row without Seq is a block title. The flag linha tells whether lines were printed
        // since the last title, so two titles in a row get no separator between them.
        if (seq.empty()) {
            if (linha) Banda(FBandas.Separador);
            FLivro.RepParam("pTipoResumo", fDescricao->AsString());
            Banda(FBandas.Titulo);
            linha = false;
            continue;
        }
        // Pads the number so that descriptions line up: "1" gets three blanks after the dot and
        // "10" gets two. The lower bound of 0 matters because a negative count cast to size_t
        // would become a huge length.
        const int brancos = std::max(0, 4 - Length(seq));
        FLivro.RepParam("pTexto", seq + "." + std::string(static_cast<std::size_t>(brancos), ' ') + FDescricao(fDescricao->AsString()));
        const int codigo = fCodigo->AsInteger();
        // Code 1416 prints as a whole number, and does so whatever year the column belongs to.
        if (codigo == 1416) FLivro.RepParam("pValor", FormatFloat("#0", fValor->AsFloat()));
        else FLivro.RepParam("pValor", doAno ? FormatFloat("#,##0.00", fValor->AsFloat()) : std::string("0,00"));
        Banda(FBandas.Linha);
        if (codigo == 1401) {
            FLivro.RepParam("pTexto", "XX.  Tipo Estabelecimento: " + tipoTexto);
            FLivro.RepParam("pValor", "");
            Banda(FBandas.Linha);
        }
        linha = true;
    }
    if (Cabe(FBandas.Separador)) Banda(FBandas.Separador);
}

// Ends a two-value quadro: the closing band goes first, then the labels return to the one-value
// layout and the vertical line hidden by ListarICMS or ListarFator shows again.
void TnQuadrosSimplesRS::FecharQuadro(bool grafico) {
    if (!FBandas.FechamentoSoQuandoCabe || Cabe(FBandas.FechamentoQuadro)) Banda(FBandas.FechamentoQuadro);
    AjustarDetalhe1(false);
    if (grafico) FLivro.Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = true;
}

void TnQuadrosSimplesRS::ListarICMS(TnClientDataSet* icms, bool grafico) {
    if (!icms || icms->IsEmpty()) return;
    if (!Cabe(FBandas.Ajuste)) FLivro.RepEndOfPage(true);
    TField* fOrdem = icms->FieldByName("Ordem");
    TField* fData = icms->FieldByName("DataVencimento");
    TField* fProprio = icms->FieldByName("ValorProprio");
    TField* fST = icms->FieldByName("ValorST");
    AjustarDetalhe1(true);
    if (grafico) FLivro.Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    FLivro.RepParam("pTipoResumo", "ICMS A RECOLHER");
    Banda(FBandas.Titulo);
    icms->First();
    // The first line of the quadro serves as its column heading, with the fields' display labels
    // in place of values.
    FLivro.RepParam("pTexto", "Data");
    FLivro.RepParam("pValor1", fProprio->DisplayLabel());
    FLivro.RepParam("pValor2", fST->DisplayLabel());
    Banda(FBandas.LinhaQuadro);
    for (; !icms->Eof(); icms->Next()) {
        FLivro.RepParam("pTexto", fOrdem->AsString() + "º:  " + fData->AsString());
        FLivro.RepParam("pValor1", FormatFloat("#,##0.00", fProprio->AsFloat()));
        FLivro.RepParam("pValor2", FormatFloat("#,##0.00", fST->AsFloat()));
        Banda(FBandas.LinhaQuadro);
    }
    FecharQuadro(grafico);
}

void TnQuadrosSimplesRS::ListarFator(TnClientDataSet* fator, bool grafico) {
    if (!fator || fator->IsEmpty()) return;
    if (!Cabe(FBandas.Ajuste)) FLivro.RepEndOfPage(true);
    AjustarDetalhe1(true);
    if (grafico) FLivro.Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    FLivro.RepParam("pTipoResumo", "DÉBITOS PRÓPRIOS VENCIDOS NA OCORRÊNCIA DO FATO GERADOR E NÃO PAGOS");
    Banda(FBandas.Titulo);
    TField* fDia = fator->FieldByName("DiaVencimento");
    TField* fProprio = fator->FieldByName("ValorProprio");
    fator->First();
    FLivro.RepParam("pTexto", fDia->DisplayLabel());
    FLivro.RepParam("pValor1", fProprio->DisplayLabel());
    // Cleared once here, the second value stays blank for all the lines below, since this quadro
    // has a single value column.
    FLivro.RepParam("pValor2", "");
    Banda(FBandas.LinhaQuadro);
    for (; !fator->Eof(); fator->Next()) {
        FLivro.RepParam("pTexto", FormatFloat("00", fDia->AsFloat()));
        FLivro.RepParam("pValor1", FormatFloat("#,##0.00", fProprio->AsFloat()));
        Banda(FBandas.LinhaQuadro);
    }
    FecharQuadro(grafico);
}
