// The state blocks several state sections share: a state provider's
// description/value table in its forms (the standard one, RN's, RO's, SE's,
// RJ's, PA's, AP's, PB's, PE's, MG's) and the debits of the month (state or
// municipal) with their period, tax, due date and value.
#include "frMonthlyClosingMap.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "AoSair.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kBandaCabecalhoDebitos = 28;
constexpr int kBandaLinhaDebitos = 29;

// Only these tables of debits enter the statement's text.
const char* const kTabelasDebito[] = {"DEBITOESTADUAL", "DEBITOMUNICIPAL"};

// Both %s are filled in by CarregarDebitos, in this order: the table name, then an extra condition
// that may be empty. A table name cannot be bound as a parameter, so it is checked against
// kTabelasDebito before it goes into the text.
const char* const kSqlDebitos =
    "select CODIGOIMPOSTO ,VARIACAOIMPOSTO ,DATAVENCIMENTO ,VALORDEBITO ,DATALCTOCTR ,DATAFINAL from %s where "
    "CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATALCTOCTR between :pDataInicial and "
    ":pDataFinal %s";

// The state assessments' totals by operation code the sections read.
const char* const kTabelasTotais[] = {"totalicmsRJ", "totalicmsmt"};

// The null tests beside the date, company and establishment conditions keep an operation code that
// has no total row at all: the left join gives it back with a null VALORTOTAL. Callers pass the
// values in the order the parameters appear here: first and last operation code, first and last
// date, company, establishment.
const char* const kSqlTotaisPorOperacao =
    "select O.DESCROPERACAOFIS, T.VALORTOTAL from operacaofis O left join %s T on O.CODIGOOPERACAOFIS = "
    "T.CODIGOOPERACAOFIS where O.CODIGOOPERACAOFIS between :pOperIni and :pOperFim and (T.DATATOTAL between "
    ":pDataIni and :pDataFim or T.DATATOTAL is null) and (T.CODIGOEMPRESA = :pCodigoEmprea or T.CODIGOEMPRESA is "
    "null) and (T.CODIGOESTAB = :pCodigoEstab or T.CODIGOESTAB is null) order by O.CODIGOOPERACAOFIS";

}  // namespace

// The name becomes part of the SQL text, so only the names in kTabelasTotais pass and another one
// throws before a query is built. The comparison is exact, upper and lower case included:
// "totalicmsRJ" passes, "TOTALICMSRJ" does not.
std::string TfrMonthlyClosingMap::SqlTotaisPorOperacao(const std::string& tabela) {
    if (std::none_of(std::begin(kTabelasTotais), std::end(kTabelasTotais), [&](const char* t) { return tabela == t; }))
        throw Exception("Tabela de totais não prevista: " + tabela);
    std::string sql = kSqlTotaisPorOperacao;
    return sql.replace(sql.find("%s"), 2, tabela);
}

// Three outcomes, tested in this order. If the probe band no longer fits, only the page-end flag
// is set and neither callback runs. If the section head has not been printed yet, antesDaSecao
// runs and then the head. Otherwise the block follows another one under the same head: an optional
// blank subtitle, antesDasColunas, and the column header band that DetalheCabecalho() holds at
// that moment. Either callback may be left empty.
void TfrMonthlyClosingMap::ImprimirCabecalhoBloco(bool separar, const std::function<void()>& antesDaSecao,
                                                  const std::function<void()>& antesDasColunas) {
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(kBandaSonda)) {
        Rep()->SetCSLIsPageEnd(true);  // the page header prints the head
        return;
    }
    if (!FCabecalhoImpresso) {
        if (antesDaSecao) antesDaSecao();
        ImprimirCabecalhoSecao();
        return;
    }
    if (separar) ImprimirSubTituloVazio();
    if (antesDasColunas) antesDasColunas();
    ImprimirBandaCabecalho({DetalheCabecalho()});
}

void TfrMonthlyClosingMap::ImprimirQuadroEstadual(TObject* objeto, const std::string& legenda) {
    ImprimirQuadroEstadual(objeto, legenda, TQuadroEstadual{});
}

void TfrMonthlyClosingMap::ImprimirQuadroEstadual(TObject* objeto, const std::string& legenda,
                                                  const TQuadroEstadual& forma) {
    // A null pointer and an object of another class both come out of the cast as null and print
    // nothing, so callers can hand over the result of FindComponent or of get() unchecked.
    auto* dados = dynamic_cast<TnClientDataSet*>(objeto);
    // The table the provider makes again at its next run.
    const auto liberar = AoSair([&] {
        // The guard stands before the empty-table return, so a table given with Liberar is deleted
        // on that path too, and deleting null does nothing. A caller that sets Liberar gives up
        // the table and must not hold it in a smart pointer as well.
        if (forma.Liberar) delete dados;
    });
    if (!dados || dados->IsEmpty()) return;
    TField* descricao = dados->FieldByName(forma.Descricao);
    TField* valor = dados->FieldByName(forma.Valor);
    TnBloco b;
    b.Dados = dados;
    // RN's head stands over any table with rows, PB's caption line too.
    b.Adiada = !forma.LegendaComoEscrita && !forma.LegendaEmLinha;
    // The first form flag that is set wins: LegendaEmLinha, then SubTituloPendente, then
    // LegendaComoEscrita, then the standard head. The lambda holds this call's parameters by
    // reference, so the block has to be printed before the method returns.
    b.Abertura = [&] {
        if (forma.LegendaEmLinha) {
            ImprimirLinhaValor(legenda, 0, true);
            return;
        }
        if (forma.SubTituloPendente) {
            RepParam("RTexto", legenda);
            // The flag belongs to the caller and is shared by several blocks. The first block that
            // opens takes it and prints the subtitle band with its caption; the later ones find it
            // false and print the caption band alone.
            if (std::exchange(*forma.SubTituloPendente, false))
                ImprimirBandaCabecalho({kBandaSubTitulo, kBandaDescricao});
            else
                ImprimirBandaCabecalho({kBandaDescricao});
            return;
        }
        if (forma.LegendaComoEscrita) {
            RepParam("RSubTitulo", legenda);
            RepParam("RTexto", "Descrição");
            ImprimirBandaCabecalho({kBandaSubTitulo, kBandaDescricao});
            return;
        }
        if (forma.SubTituloVazio) ImprimirSubTituloVazio();
        RepParam("RSubTitulo", AnsiUpperCase(legenda));
        RepParam("RTexto", "Descrição");
        ImprimirBandaCabecalho({kBandaSubTitulo, kBandaDescricao});
        // The caption is cleared once printed so that it does not stay in the parameter for a
        // later band; the LegendaComoEscrita form above leaves it set.
        RepParam("RSubTitulo", "");
    };
    // SE reads its rows with no section head standing: each block prints its own.
    if (forma.SubTituloVazio) b.AntesLinha = [this] { FCabecalhoImpresso = false; };
    // A missing value reads as 0.
    if (forma.OmitirZeros)
        b.Pular = [valor, &forma] { return (!forma.NuloImpresso || !valor->IsNull()) && valor->AsFloat() == 0; };
    // The two field pointers are looked up once, before the block runs, and read whichever row the
    // table stands on at that moment.
    b.Linha = [this, descricao, valor] {
        RepParam("R1", descricao->AsString());
        RepParam("R2", TnImpressorBlocos::Valor(valor->AsFloat()));
        return kBandaLinhaValor;
    };
    if (forma.Fechar) b.BandaFim = kBandaSeparador;
    b.LinhasFim = forma.LinhasFechar;
    FBlocos.Imprimir(b);
    // Only a table with rows gets this far, but the blank line comes even when its rows were all
    // skipped as zeros.
    if (forma.LegendaEmLinha) ImprimirSubTituloVazio();
}

// The first call builds the query; later calls with the same cursor only refresh it with the
// current establishment and period. The table name is looked at on the first call only, so a
// cursor must stay with one table.
void TfrMonthlyClosingMap::CarregarDebitos(TnClientDataSetPtr& cursor, const std::string& tabela) {
    // The order follows the parameters in kSqlDebitos: company, establishment, first date, last
    // date.
    const TVariantArray valores{FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                Variant::FromDate(FDataFinal)};
    if (cursor) return Nutildb::RefreshSQL(cursor, valores);
    const std::string nome = Trim(tabela);
    if (std::none_of(std::begin(kTabelasDebito), std::end(kTabelasDebito), [&](const char* t) { return nome == t; }))
        throw Exception("Tabela de débitos não prevista: " + tabela);
    std::string sql = kSqlDebitos;
    // The first replacement uses up the first %s, so the next search finds the one at the end of
    // the text. Swapping the two would put the condition where the table name belongs.
    sql.replace(sql.find("%s"), 2, nome);
    // A municipal debit of the assessment's own guide is paid with it.
    sql.replace(sql.find("%s"), 2, nome == "DEBITOMUNICIPAL" ? "and FORMADEBITO = 2" : "");
    cursor = Nutildb::ExecutarSQL(sql, valores);
    cursor->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    // These positions are shared by the state and the municipal cursor. That works because both
    // come from the same select list; a column added for only one of them would shift the other's
    // reading.
    ixDeb_CodigoImposto = cursor->FieldByName("CODIGOIMPOSTO")->Index();
    ixDeb_VariacaoImposto = cursor->FieldByName("VARIACAOIMPOSTO")->Index();
    ixDeb_DataVencimento = cursor->FieldByName("DATAVENCIMENTO")->Index();
    ixDeb_ValorDebito = cursor->FieldByName("VALORDEBITO")->Index();
    ixDeb_DataInicial = cursor->FieldByName("DATALCTOCTR")->Index();
    ixDeb_DataFinal = cursor->FieldByName("DATAFINAL")->Index();
}

void TfrMonthlyClosingMap::ImprimirDebitos(TnClientDataSetPtr& cursor, const std::string& tabela) {
    CarregarDebitos(cursor, tabela);
    // The reference is taken after loading, since the cursor is still null before its first load.
    TnClientDataSet& ds = *cursor;
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [this] {
        // The column header has to be chosen before ImprimirCabecalhoBloco, which prints the band
        // set here when the section head already stands.
        DefinirDetalheCabecalho(kBandaCabecalhoDebitos);
        ImprimirCabecalhoBloco(true);
    };
    b.Linha = [this, &ds] {
        // The period shows the first day without month or year and the last date in full: 1 to 31
        // March gives "01 a " followed by the whole date of the 31st.
        RepParam("R1", FormatDateTime("dd", ds.Fields(ixDeb_DataInicial)->AsDateTime()) + " a " +
                           DateToStr(ds.Fields(ixDeb_DataFinal)->AsDateTime()));
        RepParam("R2", PegarDescrImposto(static_cast<int>(ds.Fields(ixDeb_CodigoImposto)->AsInteger()),
                                         static_cast<int>(ds.Fields(ixDeb_VariacaoImposto)->AsInteger())));
        RepParam("R3", DateToStr(ds.Fields(ixDeb_DataVencimento)->AsDateTime()));
        RepParam("R4", TnImpressorBlocos::Valor(ds.Fields(ixDeb_ValorDebito)->AsFloat()));
        return kBandaLinhaDebitos;
    };
    FBlocos.Imprimir(b);
}
