/*
 * Prints, for a period, the entry tax rows other than ICMS and then the withheld ISS entries, each
 * as a list on its own heading with a total line. ImprimirConteudoPeriodo drives it:
 * CarregarEntradas hands over a cursor filtered to the period, and ImprimirMovimento walks it,
 * prints and sums. The cursors and two kinds of flag outlive a period, so AntesEstabelecimento has
 * to run before the first period of an establishment. Values reach the bands through named report
 * parameters that keep their last value, hence the repeated calls to Limpar.
 */
#include "frServicesTakenBook.h"

#include <algorithm>
#include <vector>

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrServicesTakenBook)

namespace {

std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }

// Every tax row of an entry but ICMS: one line a CFOP and tax of a document.
const char* const kEntradas =
    "select R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.DATAEMISSAO, R.CODIGOPESSOA, R.SIGLAESTADOORIGEM, "
    "R.VALORCONTABIL, P.NOMEPESSOA, P.CODIGOMUNIC, P.SIGLAESTADO, P.InscrFederal, C.TIPOIMPOSTO, "
    "C.BASECALCULOIMPOSTO, C.VALORIMPOSTO, H.CONTACTBLIVRO as CODIGOTABCTBFIS, C.ALIQIMPOSTO, C.ISENTASIMPOSTO, "
    "C.OUTRASIMPOSTO, C.CODIGOCFOP, R.CDMODELO from LCTOFISENT R join LCTOFISENTCFOP C on C.CODIGOEMPRESA = "
    "R.CODIGOEMPRESA and C.CODIGOESTAB = R.CODIGOESTAB and C.CHAVELCTOFISENT = R.CHAVELCTOFISENT join CFOP H on "
    "H.CODIGOEMPRESA = R.CODIGOEMPRESA and H.CODIGOESTAB = R.CODIGOESTAB and H.CODIGOCFOP = C.CODIGOCFOP join PESSOA P "
    "on P.CODIGOPESSOA = R.CODIGOPESSOA where C.TIPOIMPOSTO <> 1 and R.CODIGOEMPRESA = :CodigoEmpresa and "
    "R.CODIGOESTAB = :CodigoEstab and R.DATALCTOFIS between :DataInicial and :DataFinal and R.CDMODELO <> '98' "
    "order by R.CHAVELCTOFISENT";

// The entries with ISS withheld, of a base, but those of a CFOP of purpose 3.
const char* const kEntradasRetidas =
    "select R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.DATAEMISSAO, R.CODIGOPESSOA, P.SIGLAESTADO as "
    "SIGLAESTADOORIGEM, R.CODIGOCFOP, R.VALORCONTABIL, R.BASECALCULOISSQN as BASEIMPOSTO, R.ALIQISSQN as ALIQIMPOSTO, "
    "R.VALORISSQN as VALORIMPOSTO, C.CONTACTBLIVRO, P.NOMEPESSOA, P.CODIGOMUNIC, P.SIGLAESTADO, P.InscrFederal from "
    "LCTOFISENTRETIDO R join CFOP C on C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CODIGOESTAB = R.CODIGOESTAB and "
    "C.CODIGOCFOP = R.CODIGOCFOP join PESSOA P on P.CODIGOPESSOA = R.CODIGOPESSOA where R.CODIGOEMPRESA = "
    ":CodigoEmpresa and R.CODIGOESTAB = :CodigoEstab and R.BASECALCULOISSQN <> 0 and R.DATALCTOFIS between "
    ":DataInicial and :DataFinal and C.FINALIDADE <> 3 order by R.CHAVELCTOFISENTRETIDO";

}  // namespace

TfrServicesTakenBook::TfrServicesTakenBook(TnrwReport* _ARep) : TnLivroServico(_ARep) {
    Perfil().TipoLivro = 22;
    // The page without movement: 23 rows each side of its caption, closed by
    // band 17 in the graphic model.
    Perfil().BandaFechamento = 17;
    Perfil().BandaTesteFim = 17;
    Perfil().Diagonal.Linhas = 23;
    Perfil().Diagonal.LinhasDepois = 23;
    Perfil().Diagonal.Passo = 3;
    Perfil().Diagonal.Deslocamento = 15;
    for (auto& c : curEntradas) Passada().Possuir(c);
}

std::string TfrServicesTakenBook::Versao() { return "[versao: 1.1.31.0]"; }

void TfrServicesTakenBook::DoParamChange(TObject*, TnpqParamItem* _AParam) { HabilitarAssinaturasTermos(_AParam); }

// The bands named here are those this class passes to RepPrintSection: 9 for the column header, 13
// for the observations' title, and 10, 11, 14 and 15 in ImprimirMovimento.
void TfrServicesTakenBook::NomesDoServico(TnrwNomesUsados& n) const {
    for (int b : {9, 10, 11, 13, 14, 15}) n.Bandas.push_back(b);
    n.Parametros.push_back("pImprimirDadosEmitente");
    for (const char* v : {"pTipoMovimento", "pTipoOp", "pTipoImposto", "pTexto1", "pSubTitulo", "pTipoResumo", "R1",
                          "pData", "pEspecieNF", "pSerieNF", "pNumeroNF", "pEmisao", "pCodEmitente", "pUF",
                          "pContaFiscal", "pContaCtbLivro", "pValorContabil", "pBaseCalculo", "pAliqImposto",
                          "pValorImposto", "pIsentas", "pOutras"})
        n.Variaveis.push_back(v);
}

// With a March period and a run ending 20/03/2025 the header shows 20/03/2025. When the
// establishment closes on 15/02/2025 in a run to 31/03/2025, the period's own end is the earlier
// one and wins.
TDateTime TfrServicesTakenBook::FimNoCabecalho() const { return std::min(PeriodoFinal(), DataFinal()); }

void TfrServicesTakenBook::LerParametros() {
    TnLivroServico::LerParametros();
    FImprimirDadosEmitente = ParamLigado("pImprimirDadosEmitente");
}

// The cursors themselves are kept; clearing their flags makes CarregarEntradas query again with
// the new company and establishment codes. Without it the previous establishment's entries would
// print here, and its documents would let this one's observations through.
void TfrServicesTakenBook::AntesEstabelecimento() {
    FTemValor = false;
    FEntradasLidas[0] = FEntradasLidas[1] = false;
}

void TfrServicesTakenBook::ImprimirConteudoPeriodo() {
    // pListarRetidos 1: the general list alone.
    const int listas = ListarRetidos() == 1 ? 1 : 2;
    // Values 0 and 2 of pListarRetidos both give the two lists.
    for (int lista = 0; lista < listas; ++lista) {
        IniciarObservacao();
        ImprimirMovimento(lista, CarregarEntradas(lista));
    }
    // The flag is kept from one period to the next. In the tests January has no entries and prints
    // no observations, February sets the flag, and a later month without entries would still print
    // its own.
    if (FTemValor) ImprimirObservacao();
}

// Runs the query once an establishment for the whole run, and narrows the result by filter for
// each period. The pointer returned still belongs to curEntradas, so the caller must not free it.
TnClientDataSet* TfrServicesTakenBook::CarregarEntradas(int lista) {
    TnClientDataSetPtr& t = curEntradas[lista];
    if (!FEntradasLidas[lista]) {
        TnClientDataSet* estab = CdsEstab();
        // The order follows the parameters as they appear in both SQL texts: company,
        // establishment, first date, last date. A change to either query must keep that order.
        const TVariantArray valores = {estab->FieldByName("CodigoEmpresa")->AsInteger(),
                                       estab->FieldByName("CodigoEstab")->AsInteger(), Variant::FromDate(DataInicial()),
                                       Variant::FromDate(DataFinal())};
        if (!t) t = Nutildb::ExecutarSQL(lista == 0 ? kEntradas : kEntradasRetidas, valores);
        else Nutildb::RefreshSQL(t, valores, true);
        // One number of two issuers by issuer; a document's lines by tax (its
        // ISS first), CFOP and rate; what is still equal by its posting.
        t->SetIndexFieldNames(std::string("DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF;CODIGOPESSOA;") +
                              (lista == 0 ? "TIPOIMPOSTO;CODIGOCFOP;ALIQIMPOSTO" : "CODIGOCFOP"));
        // Set after the load and the index, so a query that throws leaves the list marked as
        // unread.
        FEntradasLidas[lista] = true;
    }
    // The period's own dates, not its activity-bounded ones.
    t->SetFilter("DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Inicial)) +
                 " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Final)));
    // A document of 20/02 passes February's filter even if the establishment closed on 15/02. The
    // query's own dates still apply, so a run ending 20/03 holds nothing later. ImprimirMovimento
    // turns the filter off on both of its exits.
    t->SetFiltered(true);
    return t.get();
}

void TfrServicesTakenBook::IniciarObservacao() {
    RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
    if (ModeloImpressao() == 1) Rep()->ShapeByName("etiLinhaVerticalResumo")->Visible = false;
    RepParam("pSubTitulo", Nrwutilapp::PorEspacosEntreLetras("OBSERVAÇÕES"));
    FimDePagina();
}

void TfrServicesTakenBook::CabecalhoObservacoes() {
    RepParam("pTipoResumo", "O B S E R V A Ç Õ E S");
    RepPrintSection(13);
}

// Without this a total line would repeat the emission date, issuer and CFOP of the last document,
// since the total sets none of them.
void TfrServicesTakenBook::Limpar() {
    LimparParametros();
    for (const char* n : {"pEmisao", "pCodEmitente", "pContaFiscal"}) RepParam(n, "");
}

void TfrServicesTakenBook::ImprimirMovimento(int lista, TnClientDataSet* t) {
    const bool retidas = lista == 1;
    const bool grafico = ModeloImpressao() == 1;
    // The heading values go in before FimDePagina, so the page header that follows carries this
    // list's name rather than the previous one's.
    RepParam("pTipoMovimento", retidas ? "E N T R A D A S   R E T I D A S" : "E N T R A D A S");
    RepParam("pTipoOp", "Crédito");
    RepParam("pTipoImposto", "Creditado");
    RepParam("pTexto1", "NOTAS FISCAIS RETIDAS - ENTRADAS");
    FimDePagina();
    // An empty list gets its page without movement and no total line, and leaves FTemValor as it
    // was.
    if (t->IsEmpty()) {
        ImprimirPeriodoSemMovimentacao(false);
        t->SetFiltered(false);
        return;
    }
    TField* data = t->FieldByName("DataLctoFis");
    TField* especie = t->FieldByName("EspecieNF");
    TField* serie = t->FieldByName("SerieNF");
    TField* pessoa = t->FieldByName("CODIGOPESSOA");
    TField* emissao = t->FieldByName("DATAEMISSAO");
    TField* cnpj = t->FieldByName("InscrFederal");
    TField* cfop = t->FieldByName("CODIGOCFOP");
    TField* numero = t->FieldByName("NUMERONF");
    TField* uf = t->FieldByName("SIGLAESTADO");
    TField* nome = t->FieldByName("NomePessoa");
    TField* contabil = t->FieldByName("ValorContabil");
    TField* aliquota = t->FieldByName(retidas ? "ALIQIMPOSTO" : "AliqImposto");
    TField* base = t->FieldByName(retidas ? "BASEIMPOSTO" : "BASECALCULOIMPOSTO");
    TField* valor = t->FieldByName("VALORIMPOSTO");
    // Both names hold the same column, CONTACTBLIVRO of the CFOP; the general query gives it an
    // alias.
    TField* conta = t->FieldByName(retidas ? "CONTACTBLIVRO" : "CODIGOTABCTBFIS");
    // The withheld query selects neither column, so these stay null and every read of them must
    // test retidas first.
    TField* isentas = retidas ? nullptr : t->FieldByName("ISENTASIMPOSTO");
    TField* outras = retidas ? nullptr : t->FieldByName("OUTRASIMPOSTO");
    // Read by the list though no column shows them.
    t->FieldByName("SIGLAESTADOORIGEM");
    t->FieldByName("CODIGOMUNIC");
    // The withheld list has no exempt or other amounts.
    const auto isentasOutras = [&](double i, double o) {
        RepParam("pIsentas", retidas ? "0,00" : Dinheiro(i));
        RepParam("pOutras", retidas ? "0,00" : Dinheiro(o));
    };

    TnValoresServico total;
    for (t->First(); !t->Eof(); t->Next()) {
        Limpar();
        const std::string codigo = cfop->AsString();
        // Copy counts from 1: "1933" becomes "1" and "933", printed as 1.933.
        RepParam("pContaFiscal", Copy(codigo, 1, 1) + "." + Copy(codigo, 2, 3));
        RepParam("pContaCtbLivro", conta->AsString());
        RepParam("pEspecieNF", especie->AsString());
        RepParam("pSerieNF", serie->AsString());
        RepParam("pEmisao", emissao->AsString());
        RepParam("pUF", uf->AsString());
        RepParam("pCodEmitente", FormatFloat("00000000", pessoa->AsFloat()));
        // The positions are fixed for the line and the total alike: accounting value, base, tax,
        // exempt, other.
        const TnValoresServico v = {{contabil->AsFloat(), base->AsFloat(), valor->AsFloat(),
                                     retidas ? 0.0 : isentas->AsFloat(), retidas ? 0.0 : outras->AsFloat()}};
        RepParam("pValorContabil", Dinheiro(v.Valores[0]));
        RepParam("pBaseCalculo", Dinheiro(v.Valores[1]));
        RepParam("pValorImposto", Dinheiro(v.Valores[2]));
        // A row is enough, even one whose amounts are all zero.
        FTemValor = true;
        isentasOutras(v.Valores[3], v.Valores[4]);
        RepParam("pAliqImposto", Dinheiro(aliquota->AsFloat()));
        const std::string nf = FormatFloat("000000000", numero->AsInteger());
        RepParam("pTexto", nf);
        RepParam("pNumeroNF", nf);
        RepParam("pData", FormatDateTime("dd/mm", data->AsDateTime()));
        // The line and its two issuer lines stay on one page.
        if (FImprimirDadosEmitente && !Rep()->DelphiCanPrintSection({10, 3})) Rep()->SetCSLIsPageEnd(true);
        RepPrintSection(10);
        // Sums go by tax row, not by document. Document 501 has an accounting value of 1.100,00
        // and two rows, so it adds 2.200,00 to that column, while the bases 400 and 600 give
        // 1.000,00.
        for (int i = 0; i < 5; ++i) total.Valores[i] += v.Valores[i];
        Limpar();
        if (FImprimirDadosEmitente) {
            RepParam("pValor", "");
            RepParam("pTexto", nome->AsString());
            // Name and registration share band 14 and pTexto, so the text must be set again before
            // the second print.
            RepPrintSection(14);
            RepParam("pTexto", "CNPJ: " + cnpj->AsString());
            RepPrintSection(14);
        }
        if (grafico) RepPrintSection(11);
    }
    t->SetFiltered(false);

    // The rate stays blank on the total, as rates of different rows have no sum.
    Limpar();
    RepParam("pValorContabil", Dinheiro(total.Valores[0]));
    RepParam("pBaseCalculo", Dinheiro(total.Valores[1]));
    RepParam("pValorImposto", Dinheiro(total.Valores[2]));
    isentasOutras(total.Valores[3], total.Valores[4]);
    RepParam("R1", "   Total Geral");
    // The total uses band 10 like the documents, told apart by R1. The text model puts band 15
    // above and below it; the graphic model closes it with band 11, as it does each document.
    for (int b : grafico ? std::vector<int>{10, 11} : std::vector<int>{15, 10, 15}) RepPrintSection(b);
    Limpar();
}
