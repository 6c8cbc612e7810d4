/*
 * Prints the register of bill instalments, receivable or payable, one establishment and one
 * sub-period at a time. LerParametros sets FReceber, and that flag then chooses the statement, its
 * order, the captions, the title and the default book number. AntesEstabelecimento starts a fresh
 * FTotais, which ImprimirPeriodo needs before its first instalment. Each sub-period runs its own
 * query, and every row goes through ImprimirParcela, which prints it and adds it to FTotais, while
 * a local totaliser sums the sub-period. FTotais is printed once for each establishment, at its
 * last sub-period.
 */
#include "frEntryBillBook.h"

#include <algorithm>

#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrEntryBillBook)

namespace {

// The instalments of the bills posted in a sub-period, each with the date of
// its latest payment, by posting date, person, number and instalment.
const char* const kReceber =
    "select D.CODIGOEMPRESA, DT.CODIGOPESSOA, D.SITUACAO, D.NUMERODUPLICATASAI as NUMERODUPLICATA, D.NUMEROPARCELA, "
    "D.CODIGOESTAB, D.DATALCTOFIS, D.VALORPARCELA, D.DATAVENCIMENTO, (select max(PG.DATAPGTO) from DUPLICATASAIPGTO PG "
    "where PG.CODIGOEMPRESA = D.CODIGOEMPRESA and PG.CODIGOESTAB = D.CODIGOESTAB and PG.CHAVEDUPLICATASAI = "
    "D.CHAVEDUPLICATASAI and PG.NUMEROPARCELA = D.NUMEROPARCELA) as DATAPGTO, DT.OBSERVDUPLICATA, "
    "DT.SERIEDUPLICATASAI as SERIEDUPLICATA, DT.CHAVEDUPLICATASAI as CHAVEDUPLICATA, P.CODIGOPESSOA, P.NOMEPESSOA, "
    "M.SIGLAESTADO, M.NOMEMUNIC from DUPLICATASAIPARCELA D join DUPLICATASAI DT on DT.CODIGOEMPRESA = "
    "D.CODIGOEMPRESA and DT.CODIGOESTAB = D.CODIGOESTAB and DT.CHAVEDUPLICATASAI = D.CHAVEDUPLICATASAI join PESSOA P "
    "on P.CODIGOPESSOA = DT.CODIGOPESSOA left join MUNICIPIO M on M.SIGLAESTADO = P.SIGLAESTADO and M.CODIGOMUNIC = "
    "P.CODIGOMUNIC where D.CODIGOEMPRESA = :pCodigoEmpresa and D.CODIGOESTAB = :pCodigoEstab and D.DATALCTOFIS "
    "between :pDataInicial and :pDataFinal";
// A payable bill is keyed by its person too, so the payment subquery and the join to the bill
// compare CODIGOPESSOA, which the receivable statement does not need. The aliases NUMERODUPLICATA,
// SERIEDUPLICATA and CHAVEDUPLICATA match those of kReceber, so ImprimirParcela reads either
// result. The left join keeps a person without a city in the register.
const char* const kPagar =
    "select D.CODIGOEMPRESA, D.CODIGOPESSOA, D.SITUACAO, D.NUMERODUPLICATAENT as NUMERODUPLICATA, D.NUMEROPARCELA, "
    "D.CODIGOESTAB, D.DATALCTOFIS, D.VALORPARCELA, D.DATAVENCIMENTO, (select max(PG.DATAPGTO) from DUPLICATAENTPGTO PG "
    "where PG.CODIGOEMPRESA = D.CODIGOEMPRESA and PG.CODIGOESTAB = D.CODIGOESTAB and PG.CODIGOPESSOA = "
    "D.CODIGOPESSOA and PG.CHAVEDUPLICATAENT = D.CHAVEDUPLICATAENT and PG.NUMEROPARCELA = D.NUMEROPARCELA) as "
    "DATAPGTO, DT.OBSERVDUPLICATA, DT.SERIEDUPLICATAENT as SERIEDUPLICATA, DT.CHAVEDUPLICATAENT as CHAVEDUPLICATA, "
    "P.NOMEPESSOA, P.CODIGOPESSOA, M.SIGLAESTADO, M.NOMEMUNIC from DUPLICATAENTPARCELA D join DUPLICATAENT DT on "
    "DT.CODIGOEMPRESA = D.CODIGOEMPRESA and DT.CODIGOESTAB = D.CODIGOESTAB and DT.CODIGOPESSOA = D.CODIGOPESSOA and "
    "DT.CHAVEDUPLICATAENT = D.CHAVEDUPLICATAENT join PESSOA P on P.CODIGOPESSOA = D.CODIGOPESSOA left join MUNICIPIO M "
    "on M.SIGLAESTADO = P.SIGLAESTADO and M.CODIGOMUNIC = P.CODIGOMUNIC where D.CODIGOEMPRESA = :pCodigoEmpresa and "
    "D.CODIGOESTAB = :pCodigoEstab and D.DATALCTOFIS between :pDataInicial and :pDataFinal";
// It continues the where clause, so it must be appended before the order, and its value must be
// the fifth one, after the four of the base statement.
const char* const kTitulo = " and DT.INDTITULO = :pTituloCredito";
// Index 0 is for payables and 1 for receivables, because the number column has a different name in
// each table.
const char* const kOrdem[] = {" order by D.DATALCTOFIS, P.CODIGOPESSOA, D.NUMERODUPLICATAENT, D.NUMEROPARCELA",
                              " order by D.DATALCTOFIS, P.CODIGOPESSOA, D.NUMERODUPLICATASAI, D.NUMEROPARCELA"};

// A null date gives empty text, so that no zero date is printed.
std::string Data(TField* f) { return f->IsNull() ? "" : DateToStr(f->AsDateTime()); }

}  // namespace

TfrEntryBillBook::TfrEntryBillBook(TnrwReport* _ARep) : TnLivro(_ARep) {
    // The profile is held by reference: the settings below change the book's own profile, not a
    // copy.
    TnPerfilLivro& p = Perfil();
    p.TipoLivro = 17;
    p.EnviarDataEncExercSocial = false;
    p.ValorCabecalho144 = false;
    p.BandaTexto = 13;
    p.BandaFechamento = 14;
    p.BandaTesteFim = 14;
    p.EtiquetaTexto = "EtiSemMovimento";
    p.VariavelTexto = "pDescricao";
    p.LimparQuebraNoPeriodo = true;
    p.EnviarCodigoCont = false;
    p.DiagonalSoAoDesenhar = true;
    // The register starts at the establishment's latest history date.
    p.LimiteAtividade = TnLimiteAtividade::SoInicio;
    p.CampoInicioAtividade = "DataHistorico";
    // Both holders are still empty here. ImprimirPeriodo and AntesEstabelecimento fill them anew
    // many times, so it is the holder that is registered, not one particular object.
    Passada().Possuir(FParcelas);
    Passada().Possuir(FTotais);
}

// Defined here because the header only declares TnTotalizador, and the unique_ptr needs the
// complete type to destroy it.
TfrEntryBillBook::~TfrEntryBillBook() = default;

// The names are added to the lists received, so entries already there stay.
void TfrEntryBillBook::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* p : {"pRelatorioComposto", "pTotalizacao", "pMovimento", "pTipoLivro", "pTituloCredito"})
        n.Parametros.push_back(p);
    for (const char* v : {"pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni", "pDataPeriodoFim", "pNumeroNF",
                          "pData", "pCliente", "pValor", "pDataVcto", "pDataPgto", "pObservacao", "pUf", "pCidade",
                          "pTotalMensal", "pValorTotalMensal", "pTotalPeriodo", "pValorTotalPeriodo"})
        n.Variaveis.push_back(v);
    // Band 8 is the column headings, 9 an instalment, 10 the sub-period's total and 12 the range's
    // total. Bands 13 and 14 are named in the profile instead.
    for (int b : {8, 9, 10, 12}) n.Bandas.push_back(b);
    for (const char* o : {"etiTitulo", "etiColPessoa"}) n.Objetos.push_back(o);
}

void TfrEntryBillBook::LerParametros() {
    FRelatorioComposto = ParamInteiro("pRelatorioComposto", 0) == 1;
    // Only 1 means receivable; an absent parameter or another number gives the payable register.
    // It must be read before the captions below, which depend on it.
    FReceber = ParamInteiro("pMovimento", 0) == 1;
    FTotalizacao = ParamInteiro("pTotalizacao", 3);
    // Trimmed, so a title of blanks means no filter and " 02 " selects the same bills as "02".
    FTituloCredito = Trim(RepParam("pTituloCredito"));
    Rep()->LabelByName("etiTitulo")->SetCaption(FReceber ? "REGISTRO DE DUPLICATAS A RECEBER"
                                                         : "REGISTRO DE DUPLICATAS A PAGAR");
    Rep()->LabelByName("etiColPessoa")->SetCaption(FReceber ? "Cliente" : "Fornecedor");
}

// A number given in the parameter wins over the one derived from FReceber. It changes the number
// alone: the title and the statement still follow FReceber.
int TfrEntryBillBook::TipoLivro() const { return ParamInteiro("pTipoLivro", FReceber ? 17 : 15); }

// The title of the book printed, whatever type numbers it: types 15 and 18
// are the ledgers' in the book control's table.
std::string TfrEntryBillBook::TituloDoLivro() const {
    return FReceber ? "Registro Duplicatas a Receber" : "Registro Duplictas a Pagar";
}

void TfrEntryBillBook::AntesEstabelecimento() {
    // Each establishment totals its own range.
    FTotais = std::make_unique<TnTotalizador>(nullptr);
    // The totaliser has no cursor and the column no field, so ImprimirParcela adds each value by
    // hand to column 0, which is this one.
    FTotais->Coluna("");
}

void TfrEntryBillBook::PrepararPeriodo() {
    if (!IsDrawNormal()) return;
    EscreverDadosEstabelecimento(TipoInscrDoCursor(tifCNPJ), "NomeEmpresa");
    TnpqPowerParam* p = GetParams();
    // These are the bounds of the sub-period; the bounds of the whole range appear in the text of
    // ImprimirTotalDoPeriodo.
    p->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    p->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
}

void TfrEntryBillBook::ImprimirPeriodo() {
    TnClientDataSet* estab = CdsEstab();
    // The values stand in the order in which the statement's markers appear: company,
    // establishment, start and end.
    TVariantArray valores = {estab->FieldByName("CODIGOEMPRESA")->AsInteger(),
                             estab->FieldByName("CODIGOESTAB")->AsInteger(), Variant::FromDate(PeriodoInicial()),
                             Variant::FromDate(PeriodoFinal())};
    std::string sql = FReceber ? kReceber : kPagar;
    if (!FTituloCredito.empty()) {
        sql += kTitulo;
        valores.push_back(FTituloCredito);
    }
    sql += kOrdem[FReceber ? 1 : 0];
    // The cursor of the previous sub-period is released before the next one takes its place.
    Nutildb::DestruirSQL(FParcelas);
    FParcelas = Nutildb::ExecutarSQL(sql, valores);
    // The range's total closes the establishment's last sub-period.
    const bool ultimo = UltimoPeriodo();
    if (FParcelas->IsEmpty()) {
        // A last sub-period without rows must still close the range, and does so before its page
        // without movement. With 150,00 from earlier sub-periods the total comes first and then
        // the page; with a sum of zero only the page is printed.
        if (ultimo && FTotais->TotalGeral(0) != 0) ImprimirTotalDoPeriodo();
        ImprimirPeriodoSemMovimentacao(false);
        return;
    }
    // Local to the call, so each sub-period starts from zero. It is bound to the cursor, and
    // Somar() without arguments takes VALORPARCELA from the current row, so it must run before
    // Next().
    TnTotalizador mes(FParcelas.get());
    mes.Coluna("", FParcelas->FieldByName("VALORPARCELA"));
    for (FParcelas->First(); !FParcelas->Eof(); FParcelas->Next()) {
        ImprimirParcela(FParcelas.get());
        mes.Somar();
    }
    TnpqPowerParam* p = GetParams();
    p->SetValues("pTotalMensal", "Total em " + DateToStr(PeriodoFinal()));
    // The false flag leaves a zero total blank: instalments of 10 and -10 print an empty amount
    // here, while a zero instalment prints "0,00" because ImprimirParcela passes true.
    p->SetValues("pValorTotalMensal", FormatarValorLivro(mes.TotalGeral(0), false));
    RepPrintSection(10);
    if (ultimo) ImprimirTotalDoPeriodo();
}

void TfrEntryBillBook::ImprimirParcela(TnClientDataSet* d) {
    TnpqPowerParam* p = GetParams();
    const std::string pessoa = d->FieldByName("NOMEPESSOA")->AsString();
    const std::string cidade = d->FieldByName("NOMEMUNIC")->AsString();
    // The warning is given for each instalment, so a person with two instalments and no city gives
    // two messages. The test on the drawing mode keeps the other passes from repeating them.
    if (IsDrawNormal() && Trim(cidade).empty())
        Rep()->MsgMensagem(1, "Cadastro da pessoa " + pessoa + " incompleto, Município em branco, verificar. ");
    const std::string numero = Trim(d->FieldByName("NUMERODUPLICATA")->AsString());
    const std::string serie = d->FieldByName("SERIEDUPLICATA")->AsString();
    const std::string parcela = d->FieldByName("NUMEROPARCELA")->AsString();
    // Number 12 with serie 1 and instalment 1 gives "12/1 - 1"; without a serie it gives "12 / 1".
    p->SetValues("pNumeroNF", !serie.empty() ? numero + "/" + serie + " - " + parcela : numero + " / " + parcela);
    p->SetValues("pData", Data(d->FieldByName("DATALCTOFIS")));
    p->SetValues("pCliente", pessoa);
    const double valor = d->FieldByName("VALORPARCELA")->AsFloat();
    p->SetValues("pValor", FormatarValorLivro(valor, true));
    p->SetValues("pDataVcto", Data(d->FieldByName("DATAVENCIMENTO")));
    // Only a settled instalment paid within the range shows its payment.
    TField* pago = d->FieldByName("DATAPGTO");
    // The limit is the end of the whole range, not of the sub-period: in a run from January to
    // February, a January instalment paid in February shows its date. DATAPGTO is the latest
    // payment, so in a run ending 31/01 a last payment on 31/01 shows and one on 01/02 leaves the
    // column empty. DateOf drops the time, so the last day counts in full. The null test comes
    // before the date is read.
    const bool quitada = d->FieldByName("SITUACAO")->AsString() == "3" && !pago->IsNull() &&
                         DateOf(pago->AsDateTime()) <= DateOf(DataFinal());
    p->SetValues("pDataPgto", quitada ? Data(pago) : "");
    p->SetValues("pObservacao", d->FieldByName("OBSERVDUPLICATA")->AsString());
    p->SetValues("pUf", d->FieldByName("SIGLAESTADO")->AsString());
    p->SetValues("pCidade", cidade);
    // The unformatted value is summed, the same field that the sub-period's totaliser reads, so
    // both totals take each instalment once.
    FTotais->Somar(0, valor);
    RepPrintSection(9);
}

// FTotais holds every instalment of the establishment so far, so this belongs after its last
// sub-period: 100 in March 2024 and 50 in March 2025 give a single line of 150,00.
void TfrEntryBillBook::ImprimirTotalDoPeriodo() {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pTotalPeriodo",
                 "Total no Periodo entre " + DateToStr(DataInicial()) + " a " + DateToStr(DataFinal()));
    p->SetValues("pValorTotalPeriodo", FormatarValorLivro(FTotais->TotalGeral(0), false));
    RepPrintSection(12);
}
