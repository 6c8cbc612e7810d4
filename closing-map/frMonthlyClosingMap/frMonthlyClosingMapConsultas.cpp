// Lookups the sections share: whether a tax was assessed in the month, a
// tax's name, the month and year sums of operation codes in TOTALCFOP and
// the texts of an establishment.
#include "frMonthlyClosingMap.h"

#include <algorithm>

#include "DateUtils.h"
#include "Nfederal.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// There is no where clause: the whole table is read once, and PegarDescrImposto then searches it
// in memory.
const char* const kSqlImposto = "select I.CODIGOIMPOSTO ,I.VARIACAOIMPOSTO ,I.DESCRIMPOSTO from IMPOSTO I ";

// The establishment condition and the code list are the report's own texts.
const char* const kSqlTotalCFOP =
    "select CODIGOESTAB ,'M' PERIODO ,CODIGOOPERACAOFIS ,cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL from "
    "TOTALCFOP where CODIGOEMPRESA = :pCodigoEmpresa %s and CODIGOOPERACAOFIS in (%s) and DATAINICIAL between "
    ":pDiaMesInicial and :pDiaMesFinal group by CODIGOESTAB, CODIGOOPERACAOFIS union select CODIGOESTAB ,'A' PERIODO "
    ",CODIGOOPERACAOFIS ,cast(sum(VALORTOTAL) as numeric(14,2)) VALORTOTAL from TOTALCFOP where CODIGOEMPRESA = "
    ":pCodigoEmpresa %s and CODIGOOPERACAOFIS in (%s) and DATAINICIAL between :pDiaAnoInicial and :pDiaAnoFinal group "
    "by CODIGOESTAB, CODIGOOPERACAOFIS order by 1, 2 desc, 3 ";

// The sub-periods in the order of the month.
const char* const kSqlPeriodoIPI =
    "select DATAINICIAL ,DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = "
    ":pCodigoEstab and TIPOIMPOSTO = :pTipoImpostos and DATAFINAL between :pDataInicial and :pDataFinal order by "
    "DATAINICIAL ";

// Each %s of the text in turn takes the next piece.
std::string Preencher(std::string texto, const std::vector<std::string>& pecas) {
    // The search resumes after the piece just inserted, so a "%s" inside a piece is never taken
    // for the next mark. The pieces must not outnumber the marks: find would return npos and
    // replace would throw std::out_of_range.
    std::size_t p = 0;
    for (const std::string& peca : pecas) {
        p = texto.find("%s", p);
        texto.replace(p, 2, peca);
        p += peca.size();
    }
    return texto;
}

}  // namespace

// Counts the rows of PERIODOAPURADOFIS for the current company, establishment and tax type whose
// DATAINICIAL falls in the range. Only the start date is tested, so a period that starts before
// the range and ends inside it does not count.
bool TfrMonthlyClosingMap::ExistePeriodoApurado(int tipo, TDateTime inicio, TDateTime fim) {
    // One zero date is enough to drop both: a caller that gives only a start still gets the month
    // of the run.
    if (inicio == 0 || fim == 0) {
        inicio = FDataInicial;
        fim = FDataFinal;
    }
    // The condition goes into the statement as text, not as bound parameters, so each value passes
    // through ValorParaSQL with the type of its column.
    const std::string condicao =
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(FCodigoEmpresa), TFieldType::ftSmallint) + " and " +
        "CODIGOESTAB = " + Nutil::ValorParaSQL(Variant(FCodigoEstab), TFieldType::ftSmallint) + " and " +
        "TIPOIMPOSTO = " + Nutil::ValorParaSQL(Variant(tipo), TFieldType::ftInteger) + " and " +
        "DATAINICIAL between " + Nutil::ValorParaSQL(Variant::FromDate(inicio), TFieldType::ftDate) + " and " +
        Nutil::ValorParaSQL(Variant::FromDate(fim), TFieldType::ftDate);
    return nDMSQLDataSet->PegarQtdRegistro("PERIODOAPURADOFIS", "DATAINICIAL", condicao) > 0;
}

bool TfrMonthlyClosingMap::ICMSNaoApurado() { return !ExistePeriodoApurado(1); }

// The table is opened at the first call and kept, so later calls only search it. Code 3, variation
// 1 and description X give "3/1  X"; an unknown pair gives an empty text.
std::string TfrMonthlyClosingMap::PegarDescrImposto(int codigo, int variacao) {
    if (!curImposto) {
        curImposto = Nutildb::ExecutarSQL(kSqlImposto);
        // FindKey below gives its values in this order, code and then variation; the two must
        // change together.
        curImposto->SetIndexFieldNames("CODIGOIMPOSTO;VARIACAOIMPOSTO");
    }
    if (!curImposto->FindKey({Variant(codigo), Variant(variacao)})) return "";
    return IntToStr(codigo) + "/" + IntToStr(variacao) + "  " + curImposto->FieldByName("DESCRIMPOSTO")->AsString();
}

// Opens the month and year sums in the caller's cursor, or refreshes them if it is already open.
// The code list enters the text only on opening, since a refresh passes values alone, so a cursor
// must be given the same codes at each call.
void TfrMonthlyClosingMap::CarregarTotalCFOP(TnClientDataSetPtr& cursor, const std::string& codigos) {
    // The year rows run from 1 January of the starting month's year to the end of the run's month,
    // not to the end of the year: a run for March sums January to March.
    const TDateTime ano = StartOfTheYear(FDataInicial);
    // The values follow the order in which the parameter names first appear in the statement. A
    // name used in both halves of the union takes one value, and the head office's list has no
    // establishment because its text has no such parameter.
    const TVariantArray valores =
        FEmpresaMatriz ? TVariantArray{FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal),
                                       Variant::FromDate(ano), Variant::FromDate(FDataFinal)}
                       : TVariantArray{FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                       Variant::FromDate(FDataFinal), Variant::FromDate(ano),
                                       Variant::FromDate(FDataFinal)};
    // The statement's shape follows the head-office flag: a cursor opened
    // for the other shape is opened again.
    auto forma = std::find_if(FFormasTotalCFOP.begin(), FFormasTotalCFOP.end(),
                              [&](const TFormaTotalCFOP& f) { return f.Cursor == cursor.get(); });
    if (cursor && forma != FFormasTotalCFOP.end() && forma->Matriz == FEmpresaMatriz) {
        Nutildb::RefreshSQL(cursor, valores);
        return;
    }
    // The entry is keyed by the dataset's raw address, so it goes before the dataset does. A stale
    // one could match a later dataset that happens to get the same address.
    if (forma != FFormasTotalCFOP.end()) FFormasTotalCFOP.erase(forma);
    Nutildb::DestruirSQL(cursor);
    // For the head office the condition is empty, so the sums bring the rows of every
    // establishment of the company.
    const std::string estab = FEmpresaMatriz ? "" : "and CODIGOESTAB = :pCodigoEstab";
    cursor = Nutildb::ExecutarSQL(Preencher(kSqlTotalCFOP, {estab, codigos, estab, codigos}), valores);
    FFormasTotalCFOP.push_back({cursor.get(), FEmpresaMatriz});
    // These indexes are shared by the cursors opened here. That holds because both shapes of the
    // statement select the same columns in the same order.
    ixTot_CodigoEstab = cursor->FieldByName("CODIGOESTAB")->Index();
    ixTot_Periodo = cursor->FieldByName("PERIODO")->Index();
    ixTot_CodigoOperacaoFis = cursor->FieldByName("CODIGOOPERACAOFIS")->Index();
    ixTot_ValorTotal = cursor->FieldByName("VALORTOTAL")->Index();
}

// Gives the code as text only when the establishment exists and its SCP field is 1, otherwise an
// empty text. The search moves curEstab, so this must not be called inside a loop over that
// cursor.
std::string TfrMonthlyClosingMap::PegarEstabSCP(int codigo) {
    if (!curEstab->FindKey({Variant(codigo)}) || curEstab->Fields(ixFil_SCP)->AsInteger() != 1) return "";
    return IntToStr(codigo);
}

std::string TfrMonthlyClosingMap::DescrTipoEstabelecimento(int tipo) {
    switch (tipo) {
        case 1: return "Único";
        case 2: return "Centralizado";
        case 3: return "Centralizador";
        default: return "";
    }
}

void TfrMonthlyClosingMap::ImprimirIPIPorPeriodo(TnClientDataSet& dados) {
    DefinirDetalheCabecalho(12);
    // The sub-periods are chosen by their end date, so one that began in the month before but ends
    // in this one is listed.
    Nutildb::ExecutarOuAtualizar(curPeriodoIPI, kSqlPeriodoIPI,
                                 {FCodigoEmpresa, FCodigoEstab, 10, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal)});
    for (curPeriodoIPI->First(); !curPeriodoIPI->Eof(); curPeriodoIPI->Next()) {
        // The sub-period's label names its value column.
        const std::string rotulo = Nfederal::DescrPeriodo(curPeriodoIPI->FieldByName("DATAINICIAL")->AsDateTime(),
                                                          curPeriodoIPI->FieldByName("DATAFINAL")->AsDateTime());
        // Set only by the opening callback, so a sub-period for which the block opens nothing gets
        // no section close at the end of the loop.
        bool aberto = false;
        TnDescricaoValor d;
        d.Dados = &dados;
        d.Filtrar = true;
        d.Valor = rotulo;
        d.ImprimirLinha = [this](const std::string& texto, double valor) { ImprimirLinhaValor(texto, valor, true); };
        // The callback holds references to aberto and rotulo, which live for one turn of the loop,
        // so the block has to be printed within the same turn.
        d.Abertura = [&] {
            aberto = true;
            // Without this reset the second sub-period would find the head marked as printed and
            // its label would not appear.
            FCabecalhoImpresso = false;
            RepParam("RTexto", "Descrição");
            // The page is marked as ended when section 11 no longer fits, before the head is
            // printed.
            if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(11)) Rep()->SetCSLIsPageEnd(true);
            RepParam("RSubTitulo", "DEMONSTRATIVO - IPI - " + rotulo);
            ImprimirCabecalhoSecao();
        };
        FBlocos.Imprimir(TnImpressorBlocos::BlocoDescricaoValor(d));
        if (aberto) FecharSecao();
    }
}
