/*
 * Prints a month's statement for each establishment as eight sections in a fixed order.
 * PegarDataSets fetches the lists, and ImprimirBlocos walks them, building for each a block
 * description that Blocos() or Quadros() prints. A block carries its own opening and the steps
 * that repeat its headings after a page end, so the section title, subtitle and column headings
 * are given to it and not printed row by row. The blocks share the layout variables pTitulo and
 * pValor1 to pValor9, which is why they are cleared at set points.
 */
#include "frIcmsStatementRJ.h"

#include <tuple>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRJ)

namespace {

// The same constant serves the first heading and the one repeated after a page end, so the two
// cannot differ.
const char* const kInternas = "OPERAÇÕES INTERNAS";
const char* const kST = "SUBSTITUIÇÃO TRIBUTÁRIA INTERNAS";
const char* const kInterestaduais = "OPERAÇÕES INTERESTADUAIS";
const char* const kSaldoCredor = "SALDO CREDOR EXPORTAÇÃO";
const char* const kResumo = "RESUMO";

// Decides whether a section heading is printed, so that a title never stands over lists that are
// all empty. The pointers must already be set by PegarDataSets.
bool AlgumComLinhas(std::initializer_list<TnClientDataSet*> ds) {
    for (TnClientDataSet* d : ds)
        if (!d->IsEmpty()) return true;
    return false;
}

std::string Texto(TnClientDataSet* ds, const char* campo) { return ds->FieldByName(campo)->AsString(); }

}  // namespace

void TfrIcmsStatementRJ::LerOpcoes() {
    // Only the start date is read; DepoisParametros later writes pDataFinal from DataFinal(),
    // replacing whatever was passed there.
    DefinirMes(ParamData("pDataInicial"));
    DefinirQuebra(ParamInteiro("pQuebra", 0));
}

void TfrIcmsStatementRJ::DepoisParametros() {
    RepParam("pTitulo", "");
    GetParams()->Param("pDataFinal")->SetAsDate(DataFinal());
}

TnDeclaracaoICMS::TArgsCabecalho TfrIcmsStatementRJ::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Opcao5 = false;
    a.BandaColunas = -1;
    a.Numero2 = a.Numero3 = 1;
    // The one argument that varies with the run: true only when pQuebra is 1.
    a.OpcaoFinal = Quebra() == 1;
    return a;
}

void TfrIcmsStatementRJ::AntesEstabelecimento(int anterior) {
    // A change of establishment code ends the page whatever pQuebra holds.
    if (CodigoEstab() != anterior) RepEndOfPage(true);
}

void TfrIcmsStatementRJ::PegarDataSets() {
    Buscar("cdsZonaFranca", cdsZonaFranca);
    Buscar("cdsCompensacaoProprio", cdsCompensacaoProprio);
    Buscar("cdsICMRecolher", cdsICMRecolher);
    Buscar("cdsOperInternaEntrada", cdsOperInternaEntrada);
    Buscar("cdsOperInternaSaida", cdsOperInternaSaida);
    Buscar("cdsSTEntrada", cdsSTEntrada);
    Buscar("cdsSTSaida", cdsSTSaida);
    Buscar("cdsOperInternaOutrosCreditos", cdsOperInternaOutrosCreditos);
    Buscar("cdsOperInternaOutrosDebitos", cdsOperInternaOutrosDebitos);
    Buscar("cdsOperInternaEstornoCreditos", cdsOperInternaEstornoCreditos);
    Buscar("cdsOperInternaEstornoDebitos", cdsOperInternaEstornoDebitos);
    Buscar("cdsOperInternaDeducoes", cdsOperInternaDeducoes);
    Buscar("cdsOperInternaPrazosEspeciais", cdsOperInternaPrazosEspeciais);
    Buscar("cdsSTOutrosCreditos", cdsSTOutrosCreditos);
    Buscar("cdsSTOutrosDebitos", cdsSTOutrosDebitos);
    Buscar("cdsSTEstornoCreditos", cdsSTEstornoCreditos);
    Buscar("cdsSTEstornoDebitos", cdsSTEstornoDebitos);
    Buscar("cdsSTDeducao", cdsSTDeducao);
    Buscar("cdsSTPrazosEspeciais", cdsSTPrazosEspeciais);
    Buscar("cdsOutrosICMSDevidos", cdsOutrosICMSDevidos);
    Buscar("cdsOperInterEstaduaisEntrada", cdsOperInterEstaduaisEntrada);
    Buscar("cdsOperInterEstaduaisSaida", cdsOperInterEstaduaisSaida);
    Buscar("cdsCompensacaoEstab", cdsCompensacaoEstab);
    Buscar("cdsCreditosRecebidos", cdsCreditosRecebidos);
    // The summary and balance tables are looked up by the same Buscar but kept in FQuadros, where
    // Operacoes reaches them through Quadros() by their TQuadro value.
    TnQuadrosICMSRJ::Buscar(FQuadros, [this](const char* c, TnClientDataSet*& m) { Buscar(c, m); });
}

void TfrIcmsStatementRJ::Espaco() {
    // Band 10 also prints the subtitles, so pTitulo must be emptied or the blank line would repeat
    // the last title.
    RepParam("pTitulo", "");
    Blocos().ImprimirSeCouber(10);
}

void TfrIcmsStatementRJ::Secao(const std::string& texto) {
    // The blank line comes first because Espaco empties pTitulo; called after the text is set, it
    // would wipe the section title.
    Espaco();
    RepParam("pTitulo", texto);
    RepPrintSection(9);
    RepPrintSection(15);
}

void TfrIcmsStatementRJ::Titulo(const std::string& texto) {
    RepParam("pTitulo", texto);
    RepPrintSection(10);
}

void TfrIcmsStatementRJ::Limpar() {
    // Nine is the highest column number in use, reached by the free-trade zone block.
    for (int i = 1; i <= 9; ++i) RepParam("pValor" + std::to_string(i), "");
}

std::vector<TnColunaBloco> TfrIcmsStatementRJ::Campos(std::initializer_list<TCampo> campos) {
    std::vector<TnColunaBloco> out;
    int i = 0;
    for (const TCampo& c : campos)
        if (++i, c.Campo) out.push_back({"pValor" + std::to_string(i), c.Campo, c.Formato});
    return out;
}

TnBloco TfrIcmsStatementRJ::Bloco(TnClientDataSet* ds, const TPasso& abertura, int bandaLinha,
                                  const TPasso& repetir, std::vector<TnColunaBloco> colunas) {
    TnBloco b;
    b.Dados = ds;
    // Clearing after the opening keeps values of an earlier, wider block out of the columns this
    // one does not set.
    b.Abertura = [this, abertura] {
        abertura();
        Limpar();
    };
    b.Repetir = repetir;
    b.BandaLinha = bandaLinha;
    b.Colunas = std::move(colunas);
    // A line needs the room of two.
    b.Ajuste.Linha = bandaLinha;
    // Together with the line band this asks for twice the line's height, so a row is not started
    // in the last line of room on a page.
    b.Ajuste.Vezes = 2;
    // The same band and variable as in Espaco, so spacing lines here must also have an empty
    // title.
    b.BandaEspaco = 10;
    b.VarEspaco = "pTitulo";
    return b;
}

// Builds a block inside a titled section. The caller has already printed the section title, so the
// opening gives only the subtitle and column headings; after a page end the section title comes
// back as well, when temSecao is set.
TnBloco TfrIcmsStatementRJ::BlocoSecao(TnClientDataSet* ds, const std::string& secao, bool temSecao,
                                       const std::string& titulo, int bandaLinha,
                                       std::vector<TnColunaBloco> colunas) {
    const TPasso abertura = [this, titulo, bandaLinha] {
        Titulo(titulo);
        // The column headings are taken to be the band just before the line band: 14 is headed by
        // 13, 33 by 32. A new line band must keep to this numbering in the layout.
        RepPrintSection(bandaLinha - 1);
    };
    const TPasso repetir = [this, secao, temSecao, abertura] {
        if (temSecao) Secao(secao);
        abertura();
    };
    return Bloco(ds, abertura, bandaLinha, repetir, std::move(colunas));
}

void TfrIcmsStatementRJ::Descricoes(TnClientDataSet* ds, const std::string& secao, const std::string& titulo) {
    Blocos().Imprimir(BlocoSecao(
        ds, secao, true, titulo, 14,
        Campos({{"Descricao"}, {"Dado1"}, {"Dado2"}, {"Valor", TnFormatoColuna::Valor}, {"DescrComplementar"}})));
}

// Prints one CFOP list of the internal operations with a total line. The section title is fixed to
// kInternas, so it serves only the first section.
void TfrIcmsStatementRJ::Movimento(TnClientDataSet* ds, const std::string& titulo) {
    static const char* const campos[5] = {"ValorContabil", "BaseCalculo", "ValorImposto", "Isentas", "Outras"};
    TnBloco b = BlocoSecao(ds, kInternas, true, titulo, 12, {{"pValor1", "CodigoCFOP", TnFormatoColuna::CFOP}});
    // pValor1 holds the CFOP, so field i goes to pValor(i + 2): ValorContabil to pValor2, Outras
    // to pValor6.
    for (int i = 0; i < 5; ++i)
        b.Colunas.push_back({"pValor" + std::to_string(i + 2), campos[i], TnFormatoColuna::Valor});
    // The totals arrive in the order of this list, which is why the same array and the same i + 2
    // place them under their columns.
    b.Soma.assign(std::begin(campos), std::end(campos));
    b.Total = [this, titulo](const std::vector<double>& total) {
        RepParam("pValor1", "TOTAL");
        for (int i = 0; i < 5; ++i) RepParam("pValor" + std::to_string(i + 2), TnImpressorBlocos::Valor(total[i]));
        static const std::initializer_list<const char*> kTotal = {"Etiqueta14", "Etiqueta15", "Etiqueta16",
                                                                  "Etiqueta17", "Etiqueta18", "Etiqueta19"};
        // The total uses the line band 12, so the label style is switched on just for it and back
        // off afterwards; otherwise the rows of the next list would print in the total's style.
        EstiloLabels(kTotal, true);
        // If the total has no room, the headings are printed again on the new page. These steps
        // leave pValor1 to pValor6 alone, because the total's values are already in them; a call
        // to Limpar here would print an empty total.
        Blocos().ImprimirLinha(12, 2, [this, titulo] {
            Secao(kInternas);
            Titulo(titulo);
            RepPrintSection(11);
        });
        EstiloLabels(kTotal, false);
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementRJ::Operacoes(TnQuadrosICMSRJ::TQuadro q, const std::string& secao, bool temSecao,
                                   const std::string& titulo, bool formatado) {
    TnFormaQuadro<TnQuadrosICMSRJ::TOperacao> f;
    // No dataset or columns are given here: Quadros() is told the table by q, and Linha fills both
    // variables from the row's fields.
    f.Bloco = BlocoSecao(nullptr, secao, temSecao, titulo, 33, {});
    f.Linha = [this, formatado](const TnQuadrosICMSRJ::TOperacao& r) {
        RepParam("pValor1", r.Descricao->AsString());
        // The summary tables ask for money formatting; the balances pass false and print the
        // field's own text.
        RepParam("pValor2", formatado ? TnImpressorBlocos::Valor(r.Valor->AsFloat()) : r.Valor->AsString());
        return 33;
    };
    Quadros().Imprimir(q, std::move(f));
}

void TfrIcmsStatementRJ::ImprimirBlocos() {
    using F = TnFormatoColuna;
    // 1. Internal operations.
    if (AlgumComLinhas({cdsOperInternaEntrada, cdsOperInternaSaida, cdsOperInternaOutrosCreditos,
                        cdsOperInternaOutrosDebitos, cdsOperInternaEstornoCreditos, cdsOperInternaEstornoDebitos,
                        cdsOperInternaDeducoes, cdsOperInternaPrazosEspeciais})) {
        // Printed once, ahead of the eight lists; the blocks print it again only after a page end.
        Secao(kInternas);
        Movimento(cdsOperInternaEntrada, "Entradas");
        Movimento(cdsOperInternaSaida, "Saídas");
        Descricoes(cdsOperInternaOutrosCreditos, kInternas, "Outros Créditos");
        Descricoes(cdsOperInternaOutrosDebitos, kInternas, "Outros Débitos");
        Descricoes(cdsOperInternaEstornoCreditos, kInternas, "Estornos Créditos");
        Descricoes(cdsOperInternaEstornoDebitos, kInternas, "Estornos Débitos");
        Descricoes(cdsOperInternaDeducoes, kInternas, "Deduções");
        Descricoes(cdsOperInternaPrazosEspeciais, kInternas, "Prazos Especiais");
    }

    // 2. Internal tax substitution.
    if (AlgumComLinhas({cdsSTEntrada, cdsSTSaida, cdsSTOutrosCreditos, cdsSTOutrosDebitos, cdsSTEstornoCreditos,
                        cdsSTEstornoDebitos, cdsSTDeducao, cdsSTPrazosEspeciais})) {
        Secao(kST);
        // Entries and exits share these eight columns, pValor1 to pValor8, and so the same line
        // band 17.
        const auto st = Campos({{"CodigoCFOP", F::CFOP}, {"ValorContabil", F::Valor}, {"BaseCalculo", F::Valor},
                                {"ValorImposto", F::Valor}, {"Isentas", F::Valor}, {"Outras", F::Valor},
                                {"BaseCalculoST", F::Valor}, {"Retido", F::Valor}});
        Blocos().Imprimir(BlocoSecao(cdsSTEntrada, kST, true, "Entradas", 17, st));
        Blocos().Imprimir(BlocoSecao(cdsSTSaida, kST, true, "Saídas", 17, st));
        Descricoes(cdsSTOutrosCreditos, kST, "Outros Créditos");
        Descricoes(cdsSTOutrosDebitos, kST, "Outros Débitos");
        Descricoes(cdsSTEstornoCreditos, kST, "Estorno Créditos");
        Descricoes(cdsSTEstornoDebitos, kST, "Estorno Débitos");
        Descricoes(cdsSTDeducao, kST, "Deduções");
        Descricoes(cdsSTPrazosEspeciais, kST, "Prazos Especiais");
    }

    // A section of one block: its heading block opens it and repeats after a page end.
    auto cabecalhoProprio = [this](const char* texto, int banda) {
        // Used as a block's opening, so the whole heading depends on the block and needs no test
        // for rows beforehand. For band 18 it gives a blank line, the title in bands 9 and 15,
        // another blank line and the column headings.
        return [this, texto, banda] {
            Espaco();
            RepParam("pTitulo", texto);
            RepPrintSection(9);
            RepPrintSection(15);
            Espaco();
            RepPrintSection(banda);
        };
    };
    // Two fields of the row as one text, "a/b", into a layout variable.
    auto barra = [this](TnClientDataSet* d, const char* variavel, const char* a, const char* b) {
        // A Serie of 1 and a SubSerie of 2 print as 1/2. The row read is the dataset's current
        // one, so this is called from a block's Linha.
        RepParam(variavel, Texto(d, a) + "/" + Texto(d, b));
    };

    // 3. Other ICMS due.
    {
        // Passed as both opening and repeat, so a new page shows the full title again and not just
        // the column headings.
        const TPasso abertura = cabecalhoProprio("OUTROS ICMS DEVIDOS", 18);
        Blocos().Imprimir(Bloco(
            cdsOutrosICMSDevidos, abertura, 19, abertura,
            Campos({{"Descricao"}, {"Dado1"}, {"Dado2"}, {"Dado3"}, {"Valor", F::Valor}, {"DescrComplementar"}})));
    }

    // 4. Interstate operations.
    const bool interestaduais = AlgumComLinhas({cdsOperInterEstaduaisEntrada, cdsOperInterEstaduaisSaida});
    // The same flag goes to both blocks: when either list has rows, the title is printed here and
    // again after a page end within a block.
    if (interestaduais) Secao(kInterestaduais);
    Blocos().Imprimir(BlocoSecao(cdsOperInterEstaduaisEntrada, kInterestaduais, interestaduais, "Entradas", 21,
                                 Campos({{"SiglaEstado"},
                                         {"ValorContabil", F::Valor},
                                         {"BaseCalculo", F::Valor},
                                         {"ValorImposto", F::Valor},
                                         {"Isentas", F::Valor},
                                         {"Outras", F::Valor},
                                         {"PetroleEnergia", F::Valor},
                                         {"OutrosProdutos", F::Valor}})));
    Blocos().Imprimir(BlocoSecao(cdsOperInterEstaduaisSaida, kInterestaduais, interestaduais, "Saída", 23,
                                 Campos({{"SiglaEstado"},
                                         {"ValorContabilNaoContrib", F::Valor},
                                         {"ValorContabil", F::Valor},
                                         {"BaseCalculoNaoContrib", F::Valor},
                                         {"BaseCalculo", F::Valor},
                                         {"Isentas", F::Valor},
                                         {"Outras", F::Valor},
                                         {"ImpostoST", F::Valor}})));

    // 5. Free-trade zone: only its lines of kind 1.
    {
        const TPasso abertura = cabecalhoProprio("ZONA FRANCA E ALC", 24);
        // The null seventh field keeps pValor7 free for the series text, while the two amounts
        // still land in pValor8 and pValor9.
        TnBloco b = Bloco(cdsZonaFranca, abertura, 25, abertura,
                          Campos({{"CodigoCFOP", F::CFOP}, {"NomeMunicipio"}, {"NrSuframaDestino"}, {"InscrFederal"},
                                 {"DataEmissao"}, {"NumeroNF"}, {nullptr}, {"ValorICMSAbatido", F::Valor},
                                 {"Valor", F::Valor}}));
        b.Filtro = FiltroIgual("TipoRegistro", Variant(1LL));
        // Fills the one variable that takes two fields, then returns the band to print.
        b.Linha = [this, barra] {
            barra(cdsZonaFranca, "pValor7", "Serie", "SubSerie");
            return 25;
        };
        Blocos().Imprimir(b);
    }

    // 6. Export credit balance.
    const bool saldo =
        AlgumComLinhas({cdsCompensacaoProprio, cdsCompensacaoEstab, cdsCreditosRecebidos, FQuadros.ApuracaoSaldos});
    // The flag also counts the balances table, so the title appears even when that table alone has
    // rows.
    if (saldo) Secao(kSaldoCredor);
    Blocos().Imprimir(BlocoSecao(cdsCompensacaoProprio, kSaldoCredor, saldo, "Compensação do Próprio", 27,
                                 Campos({{"Descricao"}, {"Valor", F::Valor}, {"DadoComplementar"}})));
    // Two lists with nearly the same layout: each entry gives the dataset, its subtitle, its line
    // band and whether it has a Processo column.
    for (auto [ds, titulo, banda, processo] :
         {std::tuple{cdsCompensacaoEstab, "Compensação Entre Estabelecimentos", 29, false},
          std::tuple{cdsCreditosRecebidos, "Créditos Recebidos", 31, true}}) {
        // Before C++20 a lambda cannot capture a structured binding, hence the plain copies d and
        // linha.
        TnClientDataSet* d = ds;
        TnBloco b = BlocoSecao(d, kSaldoCredor, saldo, titulo, banda,
                               Campos({{"Descricao"}, {nullptr}, {"NumeroNF"}, {"IscrFederalDest"},
                                      {"Valor", F::Valor}}));
        if (processo) b.Colunas.push_back({"pValor6", "Processo"});
        // Processo takes pValor6 for the credits received and pushes DadoComplementar to pValor7;
        // in the other list DadoComplementar stays in pValor6.
        b.Colunas.push_back({processo ? "pValor7" : "pValor6", "DadoComplementar"});
        const int linha = banda;
        b.Linha = [barra, d, linha] {
            barra(d, "pValor2", "SerieNF", "SubSerieNF");
            return linha;
        };
        Blocos().Imprimir(b);
    }
    Operacoes(TnQuadrosICMSRJ::TQuadro::ApuracaoSaldos, kSaldoCredor, saldo, "Apuração dos Saldos", false);

    // 7. Summary.
    using Q = TnQuadrosICMSRJ::TQuadro;
    const bool resumo = AlgumComLinhas({FQuadros.OperacoesProprias, FQuadros.OperacoesST});
    if (resumo) Secao(kResumo);
    for (auto [q, titulo] : {std::pair{Q::OperacoesProprias, "Operações Próprias"},
                             std::pair{Q::OperacoesST, "Substituição Tributária Interna"}}) {
        // Each summary table is tested by itself, since the section title only tells that at least
        // one of the two has rows.
        if (Quadros().Dados(q)->IsEmpty()) continue;
        Limpar();
        Operacoes(q, kResumo, resumo, titulo, true);
    }

    // 8. ICMS to pay.
    TnBloco b = Bloco(
        cdsICMRecolher, cabecalhoProprio("ICMS A RECOLHER", 34), 35, [this] { RepPrintSection(34); },
        Campos({{nullptr}, {"Descricao"}, {"DataVencimento", F::Data}, {"Valor", F::Valor}}));
    // pValor1 was left out of the columns by the null first field and gets the tax code and its
    // variation as one text.
    b.Linha = [this, barra] {
        barra(cdsICMRecolher, "pValor1", "CodigoImposto", "VariacaoImposto");
        return 35;
    };
    Blocos().Imprimir(b);
}
