/*
 * Declares the DACON fichas as data and prints them for one pass and month. Montar builds the list
 * once; each entry names its dataset, titles, filter and the forms that map row fields to report
 * variables. Iniciar sets the pass, month and provider and has to run before Imprimir, which finds
 * a ficha by code, picks its form and drives the block printer. For that printer, Abrir prints
 * titles and captions, and Escrever fills the variables of a row. Titles and rows share the
 * variables R1 and R2, so the order of writing and printing matters.
 */
#include "TnFichasDACON.h"

#include <algorithm>

#include "Exception.h"
#include "SysUtils.h"

namespace Nfederal {

namespace {

using F = TnFormatoColuna;
using Celulas = std::vector<TnCelulaDACON>;

// These helpers fill TnCelulaDACON by position: Variavel, Campo, Mes, Sufixo, Formato, Texto. A
// change in the order of its members has to be carried through here and to the cells written out
// in braces below.
TnCelulaDACON Txt(const char* v, const char* campo) { return {v, campo, false, "", F::Texto}; }
TnCelulaDACON Val(const char* v, const char* campo) { return {v, campo, false, "", F::ValorOuVazio}; }
TnCelulaDACON Mes(const char* v, const char* sufixo, F formato = F::ValorOuVazio) {
    return {v, "", true, sufixo, formato};
}
// A cell with no source still has a job: Escrever writes an empty text to its variable, which
// would otherwise keep what was last put there. Variables without a cell are not touched.
TnCelulaDACON Vazio(const char* v) { return {v, "", false, "", F::Texto}; }

// n must be zero or more; a negative number would become a huge size in the cast.
std::string Recuo(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// "    ORIGEM - TIPOCRED".
TnCelulaDACON OrigemTipo() {
    return {"R1", "", false, "", F::Texto, [](TnClientDataSet& ds, const TnConfigDACON&) {
                return Recuo(4) + ds.FieldByName("ORIGEM")->AsString() + " - " + ds.FieldByName("TIPOCRED")->AsString();
            }};
}

// The text, four blanks in when the row has a value.
TnCelulaDACON RecuoSeValor(const char* texto, const char* valor) {
    // The lambda keeps the two pointers, not copies of the text, and runs long after this call, so
    // callers must pass string literals.
    return {"R1", "", false, "", F::Texto, [texto, valor](TnClientDataSet& ds, const TnConfigDACON&) {
                const std::string t = ds.FieldByName(texto)->AsString();
                return ds.FieldByName(valor)->IsNull() ? t : Recuo(4) + t;
            }};
}

// Captions do not follow the numbers of the cells. In the five-column forms with a sequence, "Seq"
// is the last caption (C5) though the sequence is in R2, and C2 to C4 head R3 to R5. Montar reads
// these arrays on the first call of FichasDACON, so that call must not come from a static
// initializer of another source file.
const std::array<std::string, 5> kLegendas06 = {"Discriminação", "Tributada", "Não-Tributada", "Exportação", "Seq"};
const std::array<std::string, 5> kLegendas07 = {"Discriminação", "Receita", "Base de Cálculo", "Contribuição", "Seq"};
const std::array<std::string, 5> kLegendas08 = {"Discriminação", "Receita", "Base de Cálculo", "Contribuição", ""};
const std::array<std::string, 5> kLegendas15A = {"", "", "", "Contribuição", ""};
const std::array<std::string, 5> kLegendasCredito = {"Origem/Tipo de Crédito", "", "Contribuição", "Crédito", ""};
const std::array<std::string, 5> kLegendasProporcao = {"", "", "", "Proporção(%)", ""};

TnFormaDACON Forma06() {
    return {kLegendas06,
            {Txt("R1", "DISCRIMINACAO"), Txt("R2", "SEQUENCIA"), Mes("R3", "Tributada"), Mes("R4", "NaoTributada"),
             Mes("R5", "Exportacao")},
            TnBandaDACON::Cinco,
            true};
}

TnFormaDACON Forma08() {
    return {kLegendas08,
            {Txt("R1", "DISCRIMINACAO"), Vazio("R2"), Mes("R3", "Receita"), Mes("R4", "Base"), Mes("R5", "Valor")},
            TnBandaDACON::Cinco,
            true};
}

// In six columns the five captions head R2 to R6, because Abrir writes the caption of R1 apart.
// "Receita" at index 2 therefore stands over R4.
TnFormaDACON Seis08() {
    return {{"", "", "Receita", "Base Calc.", "Vlr Apurado"},
            {Txt("R1", "DISCRIMINACAO"), Vazio("R2"), Vazio("R3"), Mes("R4", "Receita"), Mes("R5", "Base"),
             Mes("R6", "Valor")},
            TnBandaDACON::Seis};
}

// The empty suffix makes Escrever read the column named by the month alone, with no dot after it.
TnFormaDACON Forma15A() {
    return {kLegendas15A,
            {Txt("R1", "DISCRIMINACAO"), Vazio("R2"), Vazio("R3"), Vazio("R4"), Mes("R5", "")},
            TnBandaDACON::Cinco,
            true};
}

// In six columns a Null month prints as zero.
TnFormaDACON Seis15A() {
    return {{"", "", "", "", "Vlr Apurado"},
            {Txt("R1", "DISCRIMINACAO"), Vazio("R2"), Vazio("R3"), Vazio("R4"), Vazio("R5"), Mes("R6", "", F::Valor)},
            TnBandaDACON::Seis};
}

// There is no five-column counterpart to this form; base is the caption over R4, the only thing in
// which fichas 09A and 10A differ here.
TnFormaDACON Seis09(const char* base) {
    return {{"", "Receita", base, "Alíquota", "Vlr Apurado"},
            {Txt("R1", "DISCRIMINACAO"), Vazio("R2"), Mes("R3", "Receita"), Mes("R4", "BaseQuant"), Mes("R5", "Aliq"),
             Mes("R6", "Valor")},
            TnBandaDACON::Seis};
}

// Fichas 11 and 12: the contribution in R2, the credit in R3.
TnFormaDACON FormaDiferimento() {
    return {kLegendasCredito, {OrigemTipo(), Val("R2", "CONTRIBUICAO"), Val("R3", "CREDITO")}, TnBandaDACON::Tres};
}

// Ficha 15B/25B a regime: its captions and where the two values go.
std::vector<TnFormaDACON> Formas15B() {
    auto forma = [](std::array<std::string, 5> legendas, TnCelulaDACON r4, TnCelulaDACON r5) {
        return TnFormaDACON{std::move(legendas),
                            {Txt("R1", "DISCRIMINACAO"), Txt("R2", "SEQUENCIA"), Vazio("R3"), std::move(r4),
                             std::move(r5)},
                            TnBandaDACON::Cinco,
                            true};
    };
    const std::array<std::string, 5> ambos = {"Discriminação", "", "Não-Cumulativo", "Cumulativo", "Seq"};
    // The order is a contract with TnRegimeDACON, whose value Imprimir uses as the index: Ambos is
    // 1 and takes the second form. The third keeps the "Cumulativo" caption but leaves R5 empty.
    return {forma({"Discriminação", "", "", "Não-Cumulativo", "Seq"}, Vazio("R4"), Mes("R5", "NaoCumulativo")),
            forma(ambos, Mes("R4", "NaoCumulativo"), Mes("R5", "Cumulativo")),
            forma(ambos, Mes("R4", "NaoCumulativo"), Vazio("R5"))};
}

// One title serves both passes, and the value goes to R2 of the one-value band, unlike PROP, which
// puts it in R5 of the five-column band.
TnFichaDACON Proporcao(const char* codigo, const char* componente, const char* titulo) {
    TnFichaDACON f{codigo, componente, {titulo, titulo}, 0, TnTipoFichaDACON::Quadro, false, false, "", {}, {}};
    f.Formas = {{kLegendasProporcao,
                 {RecuoSeValor("DESCRICAO", "VALOR"),
                  {"R2", "", false, "", F::Texto,
                   [](TnClientDataSet& ds, const TnConfigDACON&) {
                       // The value is read as text and converted: Null gives an empty cell, while
                       // a text that is no number prints as a formatted 0.
                       TField* v = ds.FieldByName("VALOR");
                       return v->IsNull() ? std::string()
                                          : TnImpressorBlocos::Valor(rtl::StrToFloatDef(v->AsString(), 0));
                   }}},
                 TnBandaDACON::UmValor}};
    return f;
}

std::vector<TnFichaDACON> Montar() {
    using T = TnTipoFichaDACON;
    std::vector<TnFichaDACON> v;
    // The reference returned points into v and is good only until the next push_back, which may
    // move the elements. Use it in the same statement, as PROP does to set SemEspaco.
    auto ficha = [&v](const char* codigo, const char* componente, std::array<std::string, 2> titulos, int passe,
                      T tipo, bool cabecalho, const char* filtro, std::vector<TnFormaDACON> formas,
                      std::optional<TnFormaDACON> seis = std::nullopt) -> TnFichaDACON& {
        v.push_back({codigo, componente, std::move(titulos), passe, tipo, cabecalho, false, filtro,
                     std::move(formas), std::move(seis)});
        return v.back();
    };
    // A ficha tied to one pass repeats its title in both slots, so the index chosen by the pass
    // makes no difference.
    const char* const t04 = "Ficha 04A - Cadastro de Produtos Sujeitos a Alíquotas Diferenciadas";
    ficha("04A", "cdsFicha04A", {t04, t04}, 1, T::Linhas, false, "Descricao",
          {{{"Discriminação", "", "Aliquota Pis", "Aliquotas Cofins", ""},
            {Txt("R1", "Descricao"), Vazio("R2"), Vazio("R3"), Val("R4", "AliqPIS"), Val("R5", "AliqCOFINS")}}});
    const char* const t05 = "Ficha 05A - Cadastro de Produtos Sujeitos a Alíquotas por Unidade de Medida";
    ficha("05A", "cdsFicha05A", {t05, t05}, 1, T::Linhas, false, "Descricao",
          {{{"Discriminação", "Aliquota Pis", "Aliquotas Cofins", "Unidade de Medida", ""},
            {Txt("R1", "Descricao"), Vazio("R2"), Val("R3", "AliqPIS"), Val("R4", "AliqCOFINS"),
             Txt("R5", "UnidadeMedida")}}});
    ficha("06A", "cdsFicha06A",
          {"Ficha 06A - Apuração dos Créditos de PIS/PASEP - Aquisições no Mercado Interno - Regime Não-Cumulativo",
           "Ficha 16A - Apuração dos Créditos da Cofins - Aquisições no Mercado Interno - Regime Não-Cumulativo"},
          0, T::Linhas, true, "DISCRIMINACAO", {Forma06()});
    ficha("06B", "cdsFicha06B",
          {"Ficha 06B - Apuração dos Créditos de PIS/PASEP - Importação - Regime Não-Cumulativo",
           "Ficha 16B - Apuração dos Créditos da Cofins - Importação - Regime Não-Cumulativo"},
          0, T::Linhas, true, "DISCRIMINACAO", {Forma06()});
    // Starts from the form of 06A to keep the text in R1, the sequence in R2 and the label move;
    // only the cells at indexes 2 to 4, which are R3 to R5, are replaced.
    TnFormaDACON f07 = Forma06();
    f07.Legendas = kLegendas07;
    f07.Linha[2] = Mes("R3", "Receita");
    f07.Linha[3] = Mes("R4", "Base");
    f07.Linha[4] = Mes("R5", "Contribuicao");
    ficha("07B", "cdsFicha07B",
          {"Ficha 07B - Cálculo da Contribuição para o PIS/PASEP - Regimes Não-Cumulativo e Cumulativo",
           "Ficha 17B - Cálculo da Cofins - Regimes Não-Cumulativo e Cumulativo"},
          0, T::Linhas, true, "DISCRIMINACAO", {f07});
    const char* const t08 = "Ficha 08A - Cálculo da Contribuição para o PIS/PASEP - Regime Cumulativo";
    ficha("08A", "cdsFicha08A", {t08, t08}, 1, T::Linhas, false, "DISCRIMINACAO", {Forma08()}, Seis08());
    const char* const t15 = "Ficha 15A - Resumo - Contribuição para o PIS/PASEP - Regime Cumulativo";
    ficha("15A", "cdsFicha15A", {t15, t15}, 1, T::Linhas, false, "DISCRIMINACAO", {Forma15A()}, Seis15A());
    const char* const t18 = "Ficha 18A - Cálculo da Contribuição para o Cofins - Regime Cumulativo";
    ficha("18A", "cdsFicha18A", {t18, t18}, 2, T::Linhas, false, "DISCRIMINACAO", {Forma08()}, Seis08());
    const char* const t25 = "Ficha 25A - Resumo - Contribuição para o Cofins - Regime Cumulativo";
    ficha("25A", "cdsFicha25A", {t25, t25}, 2, T::Linhas, false, "DISCRIMINACAO", {Forma15A()}, Seis15A());
    // With no five-column form, this ficha and 10A need SeisColunas in the configuration;
    // otherwise Imprimir raises once their dataset has rows.
    ficha("09A", "cdsFicha09A",
          {"Ficha 09A - Cálculo da Contribuição para o PIS/Pasep Alíquotas Diferenciadas",
           "Ficha 19A - Cálculo da Contribuição para o COFINS Alíquotas Diferenciadas"},
          0, T::Linhas, false, "DISCRIMINACAO", {}, Seis09("Base Calc."));
    ficha("10A", "cdsFicha10A",
          {"Ficha 10A - Cálculo da Contribuição para o PIS/Pasep Aliq. por Unidade de Medida de Produto",
           "Ficha 20A - Cálculo da Contribuição para o COFINS AlÍq. por Unidade de Medida de Produto"},
          0, T::Linhas, false, "DISCRIMINACAO", {}, Seis09("Quantidade"));
    ficha("11", "cdsFicha11",
          {"Ficha 11 - Controle do Diferimento - Valores Adicionados no Mês - PIS/PASEP",
           "Ficha 21 - Controle do Diferimento - Valores Adicionais no Mês - Cofins"},
          0, T::Periodo, false, "", {FormaDiferimento()});
    ficha("12", "cdsFicha12",
          {"Ficha 12 - Controle do Diferimento - Valores Excluídos no Mês - PIS/PASEP",
           "Ficha 22 - Controle do Diferimento - Valores Excluídos no Mês - Cofins"},
          0, T::Linhas, false, "", {FormaDiferimento()});
    ficha("13", "cdsFicha13",
          {"Ficha 13 - Créditos Descontados no Mês - PIS/PASEP - Regime Não-Cumulativo",
           "Ficha 23 - Créditos Descontados no Mês - Cofins - Regime Não-Cumulativo"},
          0, T::Periodo, true, "",
          {{{"Origem/Tipo de Crédito", "", "", "Crédito", ""},
            {OrigemTipo(), Val("R2", "VALORCRED")},
            TnBandaDACON::UmValor}});
    ficha("14", "cdsFicha14",
          {"Ficha 14 - Controle de Utilização dos Créditos no Mês - PIS/PASEP - Regime Não-Cumulativo",
           "Ficha 24 - Controle de Utilização dos Créditos no Mês - Cofins - Regime Não-Cumulativo"},
          0, T::Blocos, true, "",
          {{{"Discriminação", "", "", "Valor", ""},
            {{"R1", "", false, "", F::Texto,
              [](TnClientDataSet& ds, const TnConfigDACON& c) {
                  // Rows of TIPO 2 are always four blanks in; the others take the report's own
                  // indentation. With Recuo14 at 0 they start at the margin, and with 4 all rows
                  // line up.
                  return Recuo(ds.FieldByName("TIPO")->AsInteger() == 2 ? 4 : c.Recuo14) +
                         ds.FieldByName("DISCRIMINACAO")->AsString();
              }},
             Mes("R2", "")},
            TnBandaDACON::UmValor}});
    ficha("15B", "cdsFicha15B",
          {"Ficha 15B - Resumo - Contribuição para o PIS/PASEP - Regimes Não-Cumulativo e Cumulativo",
           "Ficha 25B - Resumo - Cofins - Regimes Não-Cumulativo e Cumulativo"},
          0, T::Linhas, true, "DISCRIMINACAO", Formas15B());
    ficha("CRED", "cdsCreditosDisponiveis", {"Créditos Disponíveis", "Créditos Disponíveis"}, 0, T::Quadro, true,
          "TIPO",
          {{{"Tipo", "", "Data de Crédito", "Valor do Crédito", ""},
            {RecuoSeValor("TIPO", "VALORCREDITO"), Vazio("R2"), Vazio("R3"), Txt("R4", "DATACREDITO"),
             Val("R5", "VALORCREDITO")}}});
    ficha("PROP", "cdsProporcao", {"Proporção dos Créditos", "Proporção dos Créditos"}, 0, T::Quadro, true, "",
          {{kLegendasProporcao,
            {RecuoSeValor("DESCRICAO", "VALOR"), Vazio("R2"), Vazio("R3"), Vazio("R4"), Val("R5", "VALOR")}}})
        .SemEspaco = true;
    // The three tables differ only in code, dataset and title. Unlike PROP they leave SemEspaco
    // false, so the spacing line follows each of them.
    v.push_back(Proporcao("CST53", "cdsProporcaoCst53", "Proporção Tributada e Não Tributada - CST 53"));
    v.push_back(Proporcao("CST54", "cdsProporcaoCst54", "Proporção Tributada e Exportação - CST 54"));
    v.push_back(Proporcao("CST55", "cdsProporcaoCst55", "Proporção Não Tributada e Exportação - CST 55"));
    return v;
}

}  // namespace

const std::vector<TnFichaDACON>& FichasDACON() {
    // Built on the first call and kept until the program ends, so references to a ficha or its
    // forms stay valid while a block prints.
    static const std::vector<TnFichaDACON> fichas = Montar();
    return fichas;
}

const TnFichaDACON& FichaDACON(const std::string& codigo) {
    const auto& fichas = FichasDACON();
    // The first match wins, so a second ficha with the same code would never be found; codes must
    // be unique in Montar.
    auto it = std::find_if(fichas.begin(), fichas.end(), [&](const TnFichaDACON& f) { return f.Codigo == codigo; });
    if (it == fichas.end()) throw rtl::Exception("Ficha do DACON desconhecida: " + codigo);
    return *it;
}

// Only the address of the provider is kept: it must outlive the Imprimir calls that follow, and a
// new pass or month needs another call here.
void TnImpressorFichasDACON::Iniciar(int passe, rtl::TDateTime mes, TnProvedor& provedor) {
    FPasse = passe;
    FMes = NomeColunaMes(mes);
    FProvedor = &provedor;
}

// A role without a band in the configuration raises, so a report must map each role used by the
// fichas it prints.
int TnImpressorFichasDACON::Banda(TnBandaDACON b) const {
    auto it = FConfig.BandasLinha.find(b);
    if (it == FConfig.BandasLinha.end()) throw rtl::Exception("Banda de linha do DACON não configurada");
    return it->second;
}

// Only sets variables; the band is printed later from the number the row callback returns. The
// sources are tried in order: a text function, then a field, then the month column. A month cell
// with suffix "Receita" reads the column FMes + ".Receita".
void TnImpressorFichasDACON::Escrever(const TnFormaDACON& forma, TnClientDataSet& ds) {
    TnpqPowerParam* vars = FRep.GetParams();
    for (const TnCelulaDACON& c : forma.Linha) {
        std::string texto;
        if (c.Texto)
            texto = c.Texto(ds, FConfig);
        else if (!c.Campo.empty())
            texto = TnImpressorBlocos::Formatar(ds.FieldByName(c.Campo), c.Formato);
        else if (c.Mes)
            texto = TnImpressorBlocos::Formatar(ds.FieldByName(c.Sufixo.empty() ? FMes : FMes + "." + c.Sufixo),
                                                c.Formato);
        vars->SetValues(c.Variavel, texto);
    }
}

void TnImpressorFichasDACON::Abrir(const TnFichaDACON& f, const TnFormaDACON& forma, bool seis) {
    TnpqPowerParam* vars = FRep.GetParams();
    if (FConfig.Cabecalho) FConfig.Cabecalho(f);
    const int colunas = seis ? FConfig.BandaColunasSeis : FConfig.BandaColunas;
    const bool quadro = f.Tipo == TnTipoFichaDACON::Quadro && FConfig.AberturaQuadros;
    if (quadro) {
        std::vector<int> pares;
        for (int b : FConfig.BandasTitulo) pares.insert(pares.end(), {b, 1});
        pares.insert(pares.end(), {colunas, 1, Banda(forma.Banda), 1});
        TnImpressorBlocos::CaberOuTerminarPagina(FRep, pares, TnFimPagina::Depois);
    }
    auto proprio = FConfig.TitulosProprios.find(f.Codigo);
    // A title of the report's own wins in both passes; otherwise pass 2 takes the second title and
    // any other pass the first.
    vars->SetValues("R1", proprio != FConfig.TitulosProprios.end() ? proprio->second : f.Titulos[FPasse == 2 ? 1 : 0]);
    // R2 may still hold the value of the last row printed, which must not show up in a title band.
    vars->SetValues("R2", "");
    for (std::size_t i = 0; i < FConfig.BandasTitulo.size(); ++i) {
        FRep.RepPrintSection(FConfig.BandasTitulo[i]);
        if (i == 0 && FConfig.AposSeparador) FConfig.AposSeparador(f);
    }
    auto propria = FConfig.LegendasProprias.find(f.Codigo);
    // Captions of the report's own replace those of whichever form is in use, so for a six-column
    // ficha they must be given in the order of the six-column labels.
    const auto& legendas = propria != FConfig.LegendasProprias.end() ? propria->second : forma.Legendas;
    if (seis) {
        vars->SetValues(FConfig.VarSeis, "Discriminação");
        for (std::size_t i = 0; i < 5; ++i) FRep.LabelByName(FConfig.EtiquetasSeis[i])->SetCaption(legendas[i]);
    } else {
        for (std::size_t i = 0; i < 5; ++i) vars->SetValues("C" + rtl::IntToStr(static_cast<int>(i) + 1), legendas[i]);
    }
    if (quadro) {
        // Room for the column band was already secured above, so it prints without the measured
        // step.
        FRep.RepPrintSection(colunas);
        return;
    }
    auto sonda = FConfig.SondaPorFicha.find(f.Codigo);
    TnImpressorBlocos::ImprimirColunasMedidas(FRep, colunas,
                                              sonda != FConfig.SondaPorFicha.end() ? sonda->second : FConfig.BandaSonda);
}

void TnImpressorFichasDACON::Imprimir(const std::string& codigo) {
    const TnFichaDACON& f = FichaDACON(codigo);
    // Runs before the pass and the rows are checked, so it is also called for a ficha that then
    // prints nothing.
    if (FConfig.Antes) FConfig.Antes(f);
    if (f.Passe != 0 && f.Passe != FPasse) return;
    TnClientDataSet& ds = FProvedor->Tabela(f.Componente);
    if (ds.IsEmpty()) return;
    const bool seis = FConfig.SeisColunas && f.Seis;
    // Checked after the empty test: a ficha with only a six-column form raises in a five-column
    // report only when it has rows.
    if (!seis && f.Formas.empty()) throw rtl::Exception("A ficha " + codigo + " só se imprime em seis colunas");
    std::size_t regime = 0;
    // The index is capped at the last form, and without a Regime function the first one is used.
    // Fichas with a single form never ask for the regime.
    if (f.Formas.size() > 1 && FConfig.Regime) regime = std::min(f.Formas.size() - 1, static_cast<std::size_t>(FConfig.Regime()));
    const TnFormaDACON& forma = seis ? *f.Seis : f.Formas[regime];
    // Declared out here, not inside the if, so that the labels stay moved until the method
    // returns, after the whole block has printed.
    std::optional<TnPosicoesEtiquetas> posicoes;
    if (forma.MoveEtiquetas) {
        std::vector<TnPosicaoEtiqueta> p;
        for (const std::string& e : FConfig.EtiquetasTexto) p.push_back({e, 60, 30});
        for (const std::string& e : FConfig.EtiquetasSeq) p.push_back({e, 30, 438});
        posicoes.emplace(FRep, std::move(p));
    }
    TField* filtro = f.Filtro.empty() ? nullptr : ds.FieldByName(f.Filtro);
    // Looked up before the block starts, so a missing band raises before any title is printed.
    const int banda = Banda(forma.Banda);
    TnBloco b;
    b.Dados = &ds;
    b.Abertura = [&] { Abrir(f, forma, seis); };
    b.Linha = [&] {
        // Returning 0 leaves the row without a band; its variables are not written either.
        if (filtro && filtro->AsString().empty()) return 0;
        // The period line is printed at once because it borrows R1 and R2, which Escrever then
        // overwrites for the row itself. Each row of fichas 11 and 13 thus takes two bands; in
        // ficha 13 both are the one-value band.
        if (f.Tipo == TnTipoFichaDACON::Periodo) {
            FRep.GetParams()->SetValues("R1", ds.FieldByName("PERIODO")->AsString());
            FRep.GetParams()->SetValues("R2", "");
            FRep.RepPrintSection(Banda(TnBandaDACON::UmValor));
        }
        Escrever(forma, ds);
        return banda;
    };
    if (f.Tipo == TnTipoFichaDACON::Blocos) {
        TField* mes = ds.FieldByName(FMes);
        // The lambda copies the pointer mes, since the variable ends with this if while the lambda
        // is called later, inside FBlocos.Imprimir. Its test is whether the current row has a
        // value in the month's column.
        b.Blocos = {13, 12, "SEQ", [mes] { return !mes->IsNull(); }, FConfig.Espaco};
    }
    FBlocos.Imprimir(b);
    // The early returns above skip this, so a ficha of the other pass or without rows leaves no
    // gap on the page.
    if (FConfig.Espaco && !f.SemEspaco) FConfig.Espaco();
}

}  // namespace Nfederal
