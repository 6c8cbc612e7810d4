// Operations several sections share: a provider's description/value dataset
// printed as a section, the blocks "Outras Operações" and "Operações
// Complementares", and the loaders of the cursors they and the IPI and PR
// sections read.
#include "frMonthlyClosingMap.h"

#include <algorithm>
#include <iterator>

#include "Exception.h"
#include "Nfederal.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

// Left out of the printed lines by ImprimirOutrasOperacoes alone. The statement still selects its
// rows, so it counts when that method tests whether the cursor is empty.
constexpr int kOperacaoOculta = 904;  // never printed among the other operations

// The tables and columns a statement may name: only these enter its text.
const char* const kTabelasTotal[] = {"TOTALIPI", "TOTALICMSPR"};
const char* const kTabelasOutra[] = {"OUTRAOPERACAOFIS", "OUTRAOPERACAOICMSRS", "OUTRAOPERACAOICMSSC",
                                     "OUTRAOPERACAOICMSPR", "OUTRAOPERACAOSUBTRIBUT"};
const char* const kColunasOutra[] = {"SIGLAESTADO"};

// Returns the name itself when the list holds exactly that text, and throws otherwise. The
// comparison is case-sensitive and takes the whole string, so "SIGLAESTADO" passes while
// "siglaestado" or two columns joined by a comma throw. The result refers to the argument and must
// not outlive it.
template <std::size_t N>
const std::string& Prevista(const std::string& nome, const char* const (&lista)[N], const char* oque) {
    if (std::none_of(std::begin(lista), std::end(lista), [&](const char* n) { return nome == n; }))
        throw Exception(std::string(oque) + " não prevista: " + nome);
    return nome;
}

const char* const kSqlImpostoVencimento =
    "select PERIODOAPURACAOINICIAL ,PERIODOAPURACAOFINAL ,VENCIMENTOQUOTA1 from IMPOSTOVENCIMENTO where CODIGOIMPOSTO "
    "= :pCodigoImposto and VARIACAOIMPOSTO = :pVariacaoImposto and PERIODOAPURACAOINICIAL between :pDataInicial and "
    ":pDataFinal ";
// Entries and exits are summed apart and joined with union all, so a code with totals in both
// tables comes back as two rows and prints as two lines. Both halves use the same six parameter
// names, which is why the caller gives six values and not twelve.
const char* const kSqlComplementar =
    " select C.CODIGOOPERACAOFIS ,cast(sum(C.VALORCOMPL) as numeric(14,2)) as VALORTOTAL from LCTOFISENTCOMPL C where "
    "C.CODIGOOPERACAOFIS between :pCodInicial and :pCodFinal and C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB "
    "= :pCodigoEstab and C.DATALCTOFIS between :pDataInicial and :pDataFinal group by C.CODIGOOPERACAOFIS union all "
    "select C.CODIGOOPERACAOFIS ,cast(sum(C.VALORCOMPL) as numeric(14,2)) as VALORTOTAL from LCTOFISSAICOMPL C where "
    "C.CODIGOOPERACAOFIS between :pCodInicial and :pCodFinal and C.CODIGOEMPRESA = :pCodigoEmpresa and C.CODIGOESTAB "
    "= :pCodigoEstab and C.DATALCTOFIS between :pDataInicial and :pDataFinal group by C.CODIGOOPERACAOFIS ";
// Has no where clause: the whole table is read once and then searched by key in DescrOperacao.
const char* const kSqlOperacaoFis = "select CODIGOOPERACAOFIS ,DESCROPERACAOFIS from OPERACAOFIS ";

}  // namespace

std::string TfrMonthlyClosingMap::NomeColunaMes(TDateTime data) { return Nfederal::NomeColunaMes(data); }

// Fills a TnDescricaoValor with the dataset, the filter and two callbacks, then hands it to
// FBlocos, which does the printing. The opening callback refers to local variables of this method,
// so the block must not be kept for use after it returns.
void TfrMonthlyClosingMap::ImprimirQuadroDescricaoValor(const std::string& titulo, const std::string& legenda,
                                                        TnClientDataSet* dados, bool filtrar, bool fechar,
                                                        const std::string& condicao, int tipo) {
    // Becomes true only if the opening callback runs. It keeps FecharSecao below from closing a
    // section that printed no head.
    bool aberto = false;
    TnDescricaoValor d;
    d.Dados = dados;
    d.Filtrar = filtrar;
    d.Condicao = condicao;
    d.Tipo = tipo;
    d.ImprimirLinha = [this](const std::string& texto, double valor) { ImprimirLinhaValor(texto, valor, true); };
    // The head prints with the first line that prints: data without one
    // prints nothing.
    d.Abertura = [&] {
        aberto = true;
        DefinirDetalheCabecalho(kBandaDescricao);
        RepParam("RTexto", legenda.empty() ? std::string("Descrição") : legenda);
        // When page ends are not suppressed and the probe band cannot print, the page is marked as
        // ended before the head goes out, so that the head is not left without room for what
        // follows it.
        if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(kBandaSonda)) Rep()->SetCSLIsPageEnd(true);
        // The first block of a section prints the full head. A later one, with FCabecalhoImpresso
        // already set, prints a blank subtitle and then just the description band under its own
        // caption.
        if (!FCabecalhoImpresso) {
            RepParam("RSubTitulo", AnsiUpperCase(titulo));
            ImprimirCabecalhoSecao();
        } else {
            ImprimirSubTituloVazio();
            RepParam("RSubTitulo", AnsiUpperCase(titulo));
            ImprimirBandaCabecalho({kBandaDescricao});
        }
    };
    FBlocos.Imprimir(TnImpressorBlocos::BlocoDescricaoValor(d));
    if (fechar && aberto) FecharSecao();
}

// The first call creates the cursor, its order and the column positions; later calls run the same
// statement with new values. The positions stay valid because the statement's text is constant.
void TfrMonthlyClosingMap::CarregarImpostoVencimento(int codigo, int variacao) {
    const bool primeiro = !curImpostoVcto;
    Nutildb::ExecutarOuAtualizar(curImpostoVcto, kSqlImpostoVencimento,
                                 {codigo, variacao, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)});
    if (!primeiro) return;
    curImpostoVcto->SetIndexFieldNames("PERIODOAPURACAOINICIAL");
    ixIV_PeriodoApuracaoInicial = curImpostoVcto->FieldByName("PERIODOAPURACAOINICIAL")->Index();
    ixIV_PeriodoApuracaoFinal = curImpostoVcto->FieldByName("PERIODOAPURACAOFINAL")->Index();
    ixIV_VencimentoQuota1 = curImpostoVcto->FieldByName("VENCIMENTOQUOTA1")->Index();
}

// Loads one total per date for a range of operation codes. The table name is read only when the
// cursor is created: on later calls the cursor keeps its first table whatever name is passed, so
// every table needs a cursor of its own.
void TfrMonthlyClosingMap::CarregarTotalPorData(int inicial, int final, TnClientDataSetPtr& cursor,
                                                const std::string& tabela) {
    // Company and establishment come first here, while CarregarOutraOperacao starts with the code
    // range. Each list follows the order in which its statement first names the parameters.
    const TVariantArray valores{FCodigoEmpresa, FCodigoEstab, inicial, final, Variant::FromDate(FDataInicial),
                                Variant::FromDate(FDataFinal)};
    if (cursor) return Nutildb::RefreshSQL(cursor, valores);
    cursor = Nutildb::ExecutarSQL(
        "select DATATOTAL ,cast(sum(VALORTOTAL) as numeric(14,2)) as VALORTOTAL from " +
            Prevista(tabela, kTabelasTotal, "Tabela de totais") +
            " where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and CODIGOOPERACAOFIS between "
            ":pCodInicial and :pCodFinal and DATATOTAL between :pDataInicial and :pDataFinal group by DATATOTAL ",
        valores);
    cursor->SetIndexFieldNames("DATATOTAL");
    // These positions are shared by the cursors of all the tables this method accepts. That holds
    // because the select list is the same two columns whichever table is named.
    ixTI_DataTotal = cursor->FieldByName("DATATOTAL")->Index();
    ixTI_ValorTotal = cursor->FieldByName("VALORTOTAL")->Index();
}

// Both range ends are inclusive, for codes and for dates. The union is ordered through the
// cursor's index, since the statement has no order by.
void TfrMonthlyClosingMap::CarregarComplementar(int inicial, int final) {
    const bool primeiro = !curComplementar;
    Nutildb::ExecutarOuAtualizar(curComplementar, kSqlComplementar,
                                 {inicial, final, FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                  Variant::FromDate(FDataFinal)});
    if (!primeiro) return;
    curComplementar->SetIndexFieldNames("CODIGOOPERACAOFIS");
    ixCpl_CodigoOperacaoFis = curComplementar->FieldByName("CODIGOOPERACAOFIS")->Index();
    ixCpl_ValorTotal = curComplementar->FieldByName("VALORTOTAL")->Index();
}

// As with the totals by date, table and extra column count only while the cursor is still null.
// Passing an existing cursor with another table name refreshes the old statement, and the new name
// is not even checked.
void TfrMonthlyClosingMap::CarregarOutraOperacao(int inicial, int final, TnClientDataSetPtr& cursor,
                                                 const std::string& tabela, const std::string& colunas) {
    const TVariantArray valores{inicial, final, FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                                Variant::FromDate(FDataFinal)};
    if (cursor) return Nutildb::RefreshSQL(cursor, valores);
    // The extra column goes after the three fixed ones, so the ixOO positions taken below fit
    // every cursor made here, with or without it. An empty name adds nothing, not even the comma.
    const std::string extras = colunas.empty() ? "" : ", " + Prevista(colunas, kColunasOutra, "Coluna");
    const std::string de = tabela.empty() ? "OUTRAOPERACAOFIS" : Prevista(tabela, kTabelasOutra, "Tabela de outras operações");
    cursor = Nutildb::ExecutarSQL("select O.CODIGOOPERACAOFIS ,O.VALOROUTRAOPERACAOFIS ,O.OBSERVOUTRAOPERACAOFIS " +
                                      extras + " from " + de +
                                      " O where O.CODIGOOPERACAOFIS between :pCodInicial and :pCodFinal and "
                                      "O.CODIGOEMPRESA = :pCodigoEmpresa and O.CODIGOESTAB = :pCodigoEstab and "
                                      "O.DATALCTOFIS between :pDataInicial and :pDataFinal ",
                                  valores);
    cursor->SetIndexFieldNames("CODIGOOPERACAOFIS");
    ixOO_CodigoOperacaoFis = cursor->FieldByName("CODIGOOPERACAOFIS")->Index();
    ixOO_ValorOutraOperacaoFis = cursor->FieldByName("VALOROUTRAOPERACAOFIS")->Index();
    ixOO_ObservOutraOperacaoFis = cursor->FieldByName("OBSERVOUTRAOPERACAOFIS")->Index();
}

// Prefers the text given and falls back on the operation's registered description. With the code
// asked for, code 123 and the text "Ajuste" give "00123  Ajuste".
std::string TfrMonthlyClosingMap::DescrOperacao(int codigo, const std::string& texto, bool comCodigo) {
    const std::string prefixo = comCodigo ? FormatFloat("00000", codigo) + "  " : "";
    // Trim serves the test alone: a text of blanks counts as missing, but a real one is returned
    // with its own spaces.
    if (!Trim(texto).empty()) return prefixo + texto;
    // Loaded at the first operation without a text, and reused from then on. The index set here is
    // the one FindKey searches.
    if (!curOperacaoFis) {
        curOperacaoFis = Nutildb::ExecutarSQL(kSqlOperacaoFis);
        curOperacaoFis->SetIndexFieldNames("CODIGOOPERACAOFIS");
    }
    // An unknown code gives an empty string, without the code prefix even when it was asked for.
    if (!curOperacaoFis->FindKey({Variant(codigo)})) return "";
    return prefixo + curOperacaoFis->FieldByName("DESCROPERACAOFIS")->AsString();
}

// Loads the cursor and prints its rows as a block, either under a new section head or below one
// already printed. It does not close the section.
void TfrMonthlyClosingMap::ImprimirOutrasOperacoes(int inicial, int final, TnClientDataSetPtr& cursor,
                                                   const std::string& tabela, const std::string& colunas) {
    CarregarOutraOperacao(inicial, final, cursor, tabela, colunas);
    if (cursor->IsEmpty()) return;
    DefinirDetalheCabecalho(kBandaDescricao);
    RepParam("RTexto", "Outras Operações");
    if (!FCabecalhoImpresso) {
        ImprimirCabecalhoSecao();
    } else {
        ImprimirSubTituloVazio();
        ImprimirBandaCabecalho({kBandaDescricao});
    }
    TnClientDataSet& ds = *cursor;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int codigo = static_cast<int>(ds.Fields(ixOO_CodigoOperacaoFis)->AsInteger());
        if (codigo == kOperacaoOculta) continue;
        ImprimirLinhaValor(DescrOperacao(codigo, ds.Fields(ixOO_ObservOutraOperacaoFis)->AsString(), true),
                           ds.Fields(ixOO_ValorOutraOperacaoFis)->AsFloat(), true);
    }
}

// Prints its block without consulting FCabecalhoImpresso, so it brings no section head of its own,
// and it leaves the closing of the section to others.
void TfrMonthlyClosingMap::ImprimirOperacoesComplementares(int inicial, int final) {
    CarregarComplementar(inicial, final);
    // Set before the empty test, so that a month whose totals are all zero or negative prints no
    // caption either.
    const TnFiltroBloco positivos(curComplementar.get(), "VALORTOTAL > 0");
    if (curComplementar->IsEmpty()) return;
    ImprimirSubTituloVazio();
    RepParam("RTexto", "Operações Complementares");
    ImprimirBandaCabecalho({kBandaDescricao});
    TnClientDataSet& ds = *curComplementar;
    for (ds.First(); !ds.Eof(); ds.Next())
        ImprimirLinhaValor(DescrOperacao(static_cast<int>(ds.Fields(ixCpl_CodigoOperacaoFis)->AsInteger()), "", false),
                           ds.Fields(ixCpl_ValorTotal)->AsFloat(), true);
}
