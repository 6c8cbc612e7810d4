// The ICMS of the month of an establishment of RN, RO, RJ, SE or SP (the
// state of its own row): the state provider's tables as description/value
// blocks, RO's stock, complementary information and anticipated credit, RJ's
// totals by operation code, SP's assessment with its heading rows.
#include "frMonthlyClosingMap.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;

namespace {

constexpr int kBandaInfCompl = 17;
constexpr int kBandaEstoque = 23;
constexpr int kBandaLinhaSP = 29;
constexpr int kBandaCredAntecipado = 43;
constexpr int kTituloSP = 1;  // TipoRegistro of a heading row

}  // namespace

// Runs a state provider for the current establishment. With an empty table name it returns null
// and the caller fetches the tables itself; with a name it returns a pointer to a table the
// provider keeps, which the caller must not delete.
TnClientDataSet* TfrMonthlyClosingMap::ExecutarProvedorEstadual(Nfederal::TnProvedor& provedor,
                                                                const std::string& tabela) {
    // The provider holds its parameters between calls, so they are set again before the run for
    // the establishment now being printed.
    provedor.Param("pCodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    provedor.Param("pCodigoEstab").SetAsInteger(FCodigoEstab);
    provedor.Param("pDataInicial").SetAsDate(FDataInicial);
    provedor.Executar();
    return tabela.empty() ? nullptr : &provedor.Tabela(tabela);
}

// Prints a subtitle and a line of captions. The captions go into the same R variables the rows
// fill later, so a block may use one band for both. With limpar false the subtitle stays in
// RSubTitulo afterwards.
void TfrMonthlyClosingMap::ImprimirCabecalhoColunas(const std::string& subTitulo, int banda,
                                                    const std::vector<std::pair<std::string, std::string>>& legendas,
                                                    bool limpar) {
    // No cell of an earlier block stands in a column this one leaves out.
    LimparLinha();
    RepParam("RSubTitulo", subTitulo);
    for (const auto& [variavel, legenda] : legendas) RepParam(variavel, legenda);
    ImprimirBandaCabecalho({kBandaSubTitulo, banda});
    if (limpar) RepParam("RSubTitulo", "");
}

void TfrMonthlyClosingMap::ImprimirICMSRN() {
    if (FSiglaEstado != "RN" || ICMSNaoApurado()) return;
    ExecutarProvedorEstadual(FDMICMSRN, "");
    // The state's title is printed before either table is looked at, so it stands even when both
    // are empty.
    RepParam("RSubTitulo", "APURAÇÃO DO ICMS / RN");
    ImprimirBandaCabecalho({kBandaSubTitulo});
    // One form serves both blocks: zero rows are printed, the caption keeps its case, and the
    // description comes from the field "Descr". Only Fechar changes between them, so the first
    // block ends without a separator and the second one with it.
    TQuadroEstadual rn;
    rn.Descricao = "Descr";
    rn.OmitirZeros = false;
    rn.LegendaComoEscrita = true;
    rn.Fechar = false;
    ImprimirQuadroEstadual(&FDMICMSRN.Tabela("cdsApuracao"), "Apuração dos Saldos", rn);
    rn.Fechar = true;
    ImprimirQuadroEstadual(&FDMICMSRN.Tabela("cdsICMS"), "Obrigações a Recolher", rn);
}

void TfrMonthlyClosingMap::ImprimirICMSRO() {
    if (FSiglaEstado != "RO" || ICMSNaoApurado()) return;
    DefinirDetalheCabecalho(kBandaDescricao);
    ExecutarProvedorEstadual(FDMICMSRO, "");
    // This table is looked up with FindComponent, so a missing one prints nothing. The three
    // methods below fetch theirs through Tabela and work on what this one run produced.
    ImprimirQuadroEstadual(FDMICMSRO.Obter().FindComponent("cdsApuracao"), "Apuração do Imposto");
    ImprimirEstoqueRO();
    ImprimirInformacoesComplementaresRO();
    ImprimirCreditoFiscalAntecipadoRO();
}

void TfrMonthlyClosingMap::ImprimirEstoqueRO() {
    TnClientDataSet& ds = FDMICMSRO.Tabela("cdsEstoque");
    // Leaving here keeps the labels untouched and also avoids the separator at the end, which is
    // printed outside the block.
    if (ds.IsEmpty()) return;
    {
        // Six columns over the width of the value-added ones; back as the
        // definition holds them, also when printing fails.
        const TnPosicoesEtiquetas etiquetas(*Rep(), {{"Etiqueta93", 100, 222, 100, 108},
                                                     {"Etiqueta92", 150, 336, 200, 108},
                                                     {"Etiqueta90", 530, 564, 100, 108},
                                                     {"Etiqueta138", 585, 678, 200, 108},
                                                     {"Etiqueta142", -1, -1, 70, 186},
                                                     {"Etiqueta91", -1, -1, 70, 108}});
        TnBloco b;
        b.Dados = &ds;
        // Captions and rows share band 23, so moving its labels once lines up both.
        b.Abertura = [this] {
            ImprimirCabecalhoColunas("ESTOQUE/INVENTÁRIO", kBandaEstoque,
                                     {{"R1", "Data Inicial"},
                                      {"R2", "Valor Ini. Trib."},
                                      {"R3", "Valor Ini. Outras/Isentas"},
                                      {"R4", "Data Final"},
                                      {"R5", "Valor Fin. Trib."},
                                      {"R6", "Valor Fin. Outras/Isentas"}},
                                     true);
        };
        b.Colunas = {{"R1", "DATAINVINICIAL"},
                     {"R2", "VLRINICIALTRIBUTAR", TnFormatoColuna::Valor},
                     {"R3", "VLRINICIALOUTRASISENTAS", TnFormatoColuna::Valor},
                     {"R4", "DATAINVFINAL"},
                     {"R5", "VLRFINALTRIBUTAR", TnFormatoColuna::Valor},
                     {"R6", "VLRFINALOUTRASISENTAS", TnFormatoColuna::Valor}};
        b.BandaLinha = kBandaEstoque;
        FBlocos.Imprimir(b);
    }
    // The separator comes after the inner scope has closed, when the labels are already back in
    // place. That is why the block itself sets no BandaFim.
    Rep()->RepPrintSection(kBandaSeparador);
}

void TfrMonthlyClosingMap::ImprimirInformacoesComplementaresRO() {
    TnClientDataSet& ds = FDMICMSRO.Tabela("cdsInfCompl");
    if (ds.IsEmpty()) return;
    {
        // The label change lasts for this inner scope only; the separator after it is printed with
        // the label restored.
        const TnPosicoesEtiquetas etiquetas(*Rep(), {{"Etiqueta4", -1, -1, 40, 24}});
        TField* operacao = ds.FieldByName("OPERACAO");
        TField* descricao = ds.FieldByName("DESCRICAO");
        TnBloco b;
        b.Dados = &ds;
        b.Abertura = [this] {
            ImprimirCabecalhoColunas("INFORMAÇÕES COMPLEMENTARES", kBandaInfCompl,
                                     {{"R1", "Operação"},
                                      {"R2", "Receita"},
                                      {"R3", "Valor Total"},
                                      {"R4", "Incentivo Fiscal"},
                                      {"R5", "Débito ICMS"}},
                                     true);
        };
        b.Colunas = {{"R2", "RECEITA"},
                     {"R3", "VALOR", TnFormatoColuna::Valor},
                     {"R4", "INCENTFIS", TnFormatoColuna::Valor},
                     {"R5", "DEBITOICMS", TnFormatoColuna::Valor}};
        // The first column joins two fields, so it is filled here while Colunas supplies the other
        // four: operation 10 with description "Venda" gives "10 - Venda".
        b.Linha = [this, operacao, descricao] {
            RepParam("R1", operacao->AsString() + " - " + descricao->AsString());
            return kBandaInfCompl;
        };
        FBlocos.Imprimir(b);
    }
    Rep()->RepPrintSection(kBandaSeparador);
}

void TfrMonthlyClosingMap::ImprimirCreditoFiscalAntecipadoRO() {
    TnClientDataSet& ds = FDMICMSRO.Tabela("cdsCredFisAnt");
    // The fields are looked up even when the table has no rows, so the provider must supply these
    // columns in either case.
    TField* operacao = ds.FieldByName("operacao");
    TField* descricao = ds.FieldByName("Descricao");
    TField* parcela = ds.FieldByName("parcela");
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [this] {
        ImprimirCabecalhoColunas("CRÉDITO FISCAL ANTECIPADO", kBandaCredAntecipado,
                                 {{"R1", "Operação"}, {"R2", "Documento"}, {"R4", "Parcela"}, {"R3", "Valor Doc."}},
                                 true);
    };
    b.Colunas = {{"R2", "documento"}, {"R3", "Valor", TnFormatoColuna::Valor}};
    b.Linha = [this, operacao, descricao, parcela] {
        RepParam("R1", operacao->AsString() + " - " + descricao->AsString());
        // The provider may give the instalment as "1/2": only a number takes the format.
        double numero = 0;
        // An instalment of "3" prints as "03", while "1/2" or an empty text does not convert and
        // prints as it came.
        RepParam("R4", TryStrToFloat(parcela->AsString(), numero) ? FormatFloat("00", numero) : parcela->AsString());
        return kBandaCredAntecipado;
    };
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}

void TfrMonthlyClosingMap::ImprimirICMSRJ() {
    if (FSiglaEstado != "RJ" || ICMSNaoApurado()) return;
    DefinirDetalheCabecalho(kBandaDescricao);
    // The three ranges hold 50 codes each and do not overlap, so no operation is printed twice.
    // The blocks follow the statement's order, not that of the codes: the lowest range comes last.
    ImprimirOperacoesRJ(31750, 31799, "Operações Próprias");
    ImprimirOperacoesRJ(31800, 31849, "Substituição Tributária Interna");
    ImprimirOperacoesRJ(31700, 31749, "Apuração dos Saldos(Exportação)");
}

void TfrMonthlyClosingMap::ImprimirOperacoesRJ(int inicial, int final, const std::string& legenda) {
    // The totals are read for the whole calendar month of FDataInicial, even if the run starts
    // inside it: from 15 March the query covers 1 to 31 March. The values stand in the order of
    // the query's parameters.
    TnClientDataSetPtr totais = Nutildb::ExecutarSQL(
        SqlTotaisPorOperacao("totalicmsRJ"), {inicial, final, Variant::FromDate(StartOfTheMonth(FDataInicial)),
                          Variant::FromDate(EndOfTheMonth(FDataInicial)), FCodigoEmpresa, FCodigoEstab});
    // Each block's query goes at its end, also when printing fails.
    const auto destruir = AoSair([&totais] { Nutildb::DestruirSQL(totais); });
    TQuadroEstadual rj;
    rj.Descricao = "DescrOperacaoFis";
    rj.Valor = "ValorTotal";
    // The block only borrows the result set, which the guard above destroys, so Liberar must not
    // be set in this form. An operation without a total comes with a null value and reads as 0.
    ImprimirQuadroEstadual(totais.get(), legenda, rj);
}

void TfrMonthlyClosingMap::ImprimirICMSSE() {
    if (FSiglaEstado != "SE" || ICMSNaoApurado()) return;
    DefinirDetalheCabecalho(kBandaDescricao);
    ExecutarProvedorEstadual(FDMICMSSE, "");
    // The three blocks share one form. SubTituloVazio puts a blank subtitle before the caption and
    // marks the section head as not printed before the rows.
    TQuadroEstadual se;
    se.Descricao = "DESCROPERACAOFIS";
    se.SubTituloVazio = true;
    TComponent& provedor = FDMICMSSE.Obter();
    ImprimirQuadroEstadual(provedor.FindComponent("cdsDebitosImposto"), "Débitos Impostos", se);
    ImprimirQuadroEstadual(provedor.FindComponent("cdsCreditosImposto"), "Créditos Imposto", se);
    ImprimirQuadroEstadual(provedor.FindComponent("cdsSaldo"), "Apuração Saldos", se);
}

void TfrMonthlyClosingMap::ImprimirICMSSP() {
    if (FSiglaEstado != "SP" || ICMSNaoApurado()) return;
    // The result can be dereferenced because a table name is passed; with an empty name the method
    // would return null.
    ImprimirApuracaoSP(*ExecutarProvedorEstadual(FDMICMSSP, "cdsProp"));
}

// Heading rows and value rows come in one table, told apart by TipoRegistro, and are printed in
// the provider's order on the same band.
void TfrMonthlyClosingMap::ImprimirApuracaoSP(TnClientDataSet& dados) {
    TField* tipo = dados.FieldByName("TipoRegistro");
    TnBloco b;
    b.Dados = &dados;
    b.Abertura = [this] {
        // The subtitle is left set here, unlike in the RO blocks, because the last argument is
        // false.
        ImprimirCabecalhoColunas("APURAÇÃO DO ICMS / SP", kBandaLinhaSP,
                                 {{"R1", "Classificação"}, {"R2", "Descrição"}, {"R3", ""}, {"R4", "Valor"}}, false);
    };
    b.Colunas = {{"R1", "CodigoOperacao"}, {"R2", "Descricao"}};
    b.Linha = [this, &dados, tipo] {
        // R3 has neither a caption nor a field in this layout. It is blanked again at each row so
        // that no earlier text shows between description and value.
        RepParam("R3", "");
        // A heading row has no value of its own.
        RepParam("R4", tipo->AsInteger() == kTituloSP ? std::string()
                                                      : TnImpressorBlocos::Valor(dados.FieldByName("Valor")->AsFloat()));
        return kBandaLinhaSP;
    };
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}
