// The ICMS of the month of an establishment of PA, AP, AL, PE, CE, PB or MG
// from the state's provider: its tables as description/value blocks in the
// state's form, PA's Anexo III, AL's DAC quadros and obligations, and the
// state debits of PE, CE, PB and MG in six columns.
#include "frMonthlyClosingMap.h"

#include <array>
#include <utility>

#include "AoSair.h"
#include "Nutilicmspe.h"
#include "SysUtils.h"
#include "TnLegendasGuardadas.h"

using namespace rtl;

namespace {

constexpr int kBandaCabecalhoAnexo = 16, kBandaLinhaAnexo = 17;
// Band 35 prints both the captions and the rows of the six-column debits. It is also the row band
// of RS's annex X, so a change to its layout shows in both.
constexpr int kBandaSeisColunas = 35;
// PA's Anexo III: where its ICMS column starts, where the caption of the
// compensation starts and how wide it is; in this layout also how wide the
// description is, where the compensation's values end and where the total
// stands, clear of that caption.
constexpr double kEsquerdaICMSAnexo = 402, kEsquerdaRessarcimento = 486, kLarguraRessarcimento = 192;
// The compensation ends at 486 + 192 = 678, so a total that starts at 690 stands 12 units clear of
// it. The description, 365 wide, has to end before the ICMS column at 402.
constexpr double kLarguraDescricaoAnexo = 365, kEsquerdaTotalAnexo = 690;

// A quadro's legend is indented by three spaces and its rows by seven, which is the only thing
// that tells the two apart in AL, where both print in the same band.
const char* const kRecuo = "   ";
const char* const kRecuoLinha = "       ";

}  // namespace

// Fills R1 to R6 with the column captions and prints nothing; the caller prints the band. The rows
// write the same six parameters, so this has to run again each time the captions are needed after
// a row.
void TfrMonthlyClosingMap::LegendasDebitosSeisColunas() {
    RepParam("R1", "Data Inicial");
    RepParam("R2", "Data Final");
    RepParam("R3", "Vencimento");
    RepParam("R4", "Código Imposto");
    RepParam("R5", "  ");
    RepParam("R6", "Valor Débito");
}

// Prints the debits as one block whose opening depends on the caller. PB passes true and gets a
// subtitle of its own and captions that repeat on later pages; PE, CE and MG pass false and get a
// plain line as title. The fields are looked up once here and read the current record each time a
// row prints.
void TfrMonthlyClosingMap::ImprimirDebitosEstaduaisSeisColunas(TnClientDataSet& debitos, bool subTitulo) {
    TField* inicial = debitos.FieldByName("DataInicial");
    TField* final = debitos.FieldByName("DataFinal");
    TField* vencimento = debitos.FieldByName("DataVencimento");
    TField* imposto = debitos.FieldByName("CodigoImposto");
    TField* valor = debitos.FieldByName("ValorDebito");
    TnBloco b;
    b.Dados = &debitos;
    b.Abertura = [this, subTitulo] {
        // Both forms end with the captions band. In the plain form R2 holds a blank, so the title
        // line shows no value left from an earlier one.
        if (subTitulo) {
            RepParam("RSubTitulo", "DÉBITOS ESTADUAIS");
            Rep()->RepPrintSection(kBandaSubTitulo);
        } else {
            RepParam("R1", "Débitos Estaduais");
            RepParam("R2", " ");
            Rep()->RepPrintSection(kBandaLinhaValor);
        }
        LegendasDebitosSeisColunas();
        Rep()->RepPrintSection(kBandaSeisColunas);
        // Only PB's debits head the pages after them; the others keep the
        // band the section before them set.
        if (subTitulo) DefinirDetalheCabecalho(kBandaSeisColunas);
    };
    b.Linha = [=, this] {
        // The captions and the rows share the band: the next page opens with
        // the captions in it, so it repeats them and not this row.
        if (subTitulo && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(kBandaSeisColunas)) {
            LegendasDebitosSeisColunas();
            // The order matters: captions into the parameters, then the end of the page, then the
            // header band that shows them. The row's own values are set only after that, because
            // the captions have just overwritten R1 to R6.
            Rep()->RepEndOfPage(true);
            Rep()->RepPrintSection(TnrwReport::PageHeaderBand);
        }
        RepParam("R1", inicial->AsString());
        RepParam("R2", final->AsString());
        RepParam("R3", vencimento->AsString());
        RepParam("R4", imposto->AsString());
        RepParam("R5", "");
        RepParam("R6", TnImpressorBlocos::Valor(valor->AsFloat()));
        return kBandaSeisColunas;
    };
    b.BandaFim = kBandaSeparador;
    FBlocos.Imprimir(b);
}

// ---- PA

void TfrMonthlyClosingMap::ImprimirICMSPA() {
    if (FSiglaEstado != "PA") return;
    RepParam("RSubTitulo", "");
    // The page header is set before the test of the assessment, so for an establishment of PA it
    // changes even when the month has no ICMS to print.
    DefinirDetalheCabecalho(kBandaSubTitulo);
    if (ICMSNaoApurado()) return;
    ExecutarProvedorEstadual(FDMICMSPA, "");
    TQuadroEstadual pa;
    pa.Descricao = "Descr";
    pa.LinhasFechar = 2;
    // These three tables are handed over to be released by the quadro's printing. Annex III does
    // not go through that path and releases its table itself.
    pa.Liberar = true;
    for (const auto& [tabela, legenda] : {std::pair{"cdsQ18", "Débitos do Imposto"},
                                          {"cdsQ19", "Créditos do Imposto"},
                                          {"cdsQ20", "Apuração do ICMS"}})
        ImprimirQuadroEstadual(&FDMICMSPA.Tabela(tabela), legenda, pa);
    ImprimirAnexoIII();
}

// Prints the ICMS due by tax with its compensation and total, in a layout borrowed from shared
// labels that are moved for the time of the block. The method owns the table it takes from the
// provider: the guard is set before the test for no rows, so an empty table is released too, and
// no pointer to it may be kept after the return.
void TfrMonthlyClosingMap::ImprimirAnexoIII() {
    TnClientDataSet* dados = &FDMICMSPA.Tabela("cdsAnexoIII");
    // The provider makes the table again at its next run.
    const auto liberar = AoSair([dados] { delete dados; });
    if (dados->IsEmpty()) return;
    TField* descricao = dados->FieldByName("DescrImposto");
    TField* icms = dados->FieldByName("ValorICMS");
    TField* ressarcimento = dados->FieldByName("ValorResComp");
    TField* total = dados->FieldByName("ValorTotal");
    {
        // The columns move right for the long caption of the compensation;
        // the labels go back where they stood after the annex.
        TnrwReport& rep = *Rep();
        // The present position and width of a label, read while the argument list is built and so
        // before anything moves. They go in as the values to restore.
        const auto onde = [&rep](const char* nome) { return rep.LabelByName(nome)->Left; };
        const auto largura = [&rep](const char* nome) { return rep.LabelByName(nome)->Width; };
        const double fimRessarcimento = kEsquerdaRessarcimento + kLarguraRessarcimento;
        // Each entry gives the label, its new left and its old left, then the new and old width
        // where the width changes too. The two description labels pass their own left twice
        // because only their width changes. The value label of the compensation is placed by its
        // right edge: with a width of 100 it would start at 678 - 100 = 578.
        const TnPosicoesEtiquetas etiquetas(
            rep, {{"Etiqueta76", kEsquerdaICMSAnexo, onde("Etiqueta76")},
                  {"Etiqueta139", kEsquerdaICMSAnexo, onde("Etiqueta139")},
                  {"Etiqueta75", kEsquerdaRessarcimento, onde("Etiqueta75"), kLarguraRessarcimento, largura("Etiqueta75")},
                  {"Etiqueta77", onde("Etiqueta77"), onde("Etiqueta77"), kLarguraDescricaoAnexo, largura("Etiqueta77")},
                  {"Etiqueta160", onde("Etiqueta160"), onde("Etiqueta160"), kLarguraDescricaoAnexo, largura("Etiqueta160")},
                  {"etiColunaR4", fimRessarcimento - largura("etiColunaR4"), onde("etiColunaR4")},
                  {"etiColunaC4", kEsquerdaTotalAnexo, onde("etiColunaC4")},
                  {"etiColunaR5", kEsquerdaTotalAnexo, onde("etiColunaR5")}});
        TnBloco b;
        b.Dados = dados;
        b.Adiada = true;
        // The ICMS alone decides whether a row prints: one with ICMS 0 is left out even if it has
        // a compensation or a total.
        b.Pular = [icms] { return icms->AsFloat() == 0; };
        b.Abertura = [this] {
            RepParam("C1", "Descrição");
            RepParam("C2", "ICMS");
            RepParam("C3", "Ressarcimento/Compensação");
            RepParam("C4", "Total");
            RepParam("RSubTitulo", AnsiUpperCase("Imposto Devido no Mês"));
            ImprimirBandaCabecalho({kBandaSubTitulo, kBandaCabecalhoAnexo});
            // Parameters keep their last value, so the subtitle is emptied once it has printed. R2
            // is emptied too, because the rows fill only R1, R3, R4 and R5.
            RepParam("RSubTitulo", "");
            RepParam("R2", "");
        };
        b.Linha = [=, this] {
            RepParam("R1", descricao->AsString());
            RepParam("R3", TnImpressorBlocos::Valor(icms->AsFloat()));
            RepParam("R4", TnImpressorBlocos::Valor(ressarcimento->AsFloat()));
            RepParam("R5", TnImpressorBlocos::Valor(total->AsFloat()));
            return kBandaLinhaAnexo;
        };
        // The separator holds none of the moved labels.
        b.BandaFim = kBandaSeparador;
        FBlocos.Imprimir(b);
    }
}

// ---- AP

void TfrMonthlyClosingMap::ImprimirICMSAP() {
    if (FSiglaEstado != "AP") return;
    RepParam("RSubTitulo", "");
    DefinirDetalheCabecalho(kBandaSubTitulo);
    if (ICMSNaoApurado()) return;
    ExecutarProvedorEstadual(FDMICMSAP, "");
    // The tables do not agree on their field names: the description is Descr or Descricao and the
    // value is Valor or ValNormal, so each quadro carries its own pair.
    struct TQuadroAP {
        const char* Tabela;
        const char* Legenda;
        const char* Descricao;
        const char* Valor;
    };
    const TQuadroAP quadros[] = {
        {"cdsApuracao", "Entrada/Saída e Apuração - Apuração Normal/Estimativa", "Descr", "Valor"},
        {"cdsOutrosCred", "Entrada/Saída e Apuração - Outros Créditos", "Descricao", "Valor"},
        {"cdsRecolhimento", "Recolhimento", "Descr", "ValNormal"},
    };
    for (const TQuadroAP& q : quadros) {
        TQuadroEstadual ap;
        ap.Descricao = q.Descricao;
        ap.Valor = q.Valor;
        ap.Liberar = true;
        ImprimirQuadroEstadual(&FDMICMSAP.Tabela(q.Tabela), q.Legenda, ap);
    }
}

// ---- AL

std::string TfrMonthlyClosingMap::TituloAL() {
    // The title depends on the current tax option, so it is built when a block opens. A regime
    // "Normal" gives "IMPOSTOS ESTADUAIS - ICMS/AL - REGIME NORMAL".
    return "IMPOSTOS ESTADUAIS - ICMS/AL - REGIME " + AnsiUpperCase(CampoOpcao(ixOpc_RegimeApuracao));
}

void TfrMonthlyClosingMap::ImprimirICMSAL() {
    // The state comes from the ICMS option here and not from the establishment's own state. The
    // option is tested first, so its fields are read only when one is in force.
    if (!OpcaoEmVigor(1) || CampoOpcao(ixOpc_Estado) != "AL" || ICMSNaoApurado()) return;
    ExecutarProvedorEstadual(FDMICMSAL, "");
    std::array<TnClientDataSet*, 5> t{};
    const char* const nomes[] = {"cdsQVIPI", "cdsQVIPII", "cdsQVIPIII", "cdsQIXPI", "cdsQIXPII"};
    // The two arrays go by the same index, and the calls below use fixed positions: 0 to 2 are the
    // quadros, 3 and 4 the obligations. A new name must keep that order and the size of both.
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = &FDMICMSAL.Tabela(nomes[i]);
    RepParam("RTexto", "");
    // The column header without its value caption while AL prints; the
    // next section's as the definition has it.
    TnLegendasGuardadas valor(*Rep(), {"etiqueta22"});
    // The guard has to live until the end of the method, since all five blocks print under the
    // emptied caption.
    valor.Legendas({""});
    // The two flags are shared by reference among the blocks, so the title and the revenue
    // captions appear once for the whole of AL. If the debits open first, they print the title and
    // the credits after them print only their legend.
    bool tituloPendente = true, cabecalhoReceitaPendente = true;
    ImprimirQuadroDAC(*t[0], "Débito do Imposto", tituloPendente);
    ImprimirQuadroDAC(*t[1], "Crédito do Imposto", tituloPendente);
    ImprimirQuadroDAC(*t[2], "Apuração do Saldo", tituloPendente);
    ImprimirObrigacoesDAC(*t[3], "Obrigações Fiscais Apuradas", tituloPendente, cabecalhoReceitaPendente);
    ImprimirObrigacoesDAC(*t[4], "Obrigações Fiscais Pagas", tituloPendente, cabecalhoReceitaPendente);
}

void TfrMonthlyClosingMap::ImprimirQuadroDAC(TnClientDataSet& dados, const std::string& legenda,
                                             bool& tituloPendente) {
    TField* descricao = dados.FieldByName("Descr");
    TField* valor = dados.FieldByName("Valor");
    TnBloco b;
    b.Dados = &dados;
    // The opening refers to the legend, the flag and other locals, so the block has to be printed
    // before the method returns.
    b.Abertura = [&] {
        if (tituloPendente) {
            RepParam("RSubTitulo", TituloAL());
            Rep()->RepPrintSection(kBandaSubTitulo);
            RepParam("R1", "Descrição");
            RepParam("R2", "Valor");
            Rep()->RepPrintSection(kBandaLinhaValor);
        }
        RepParam("R1", kRecuo + legenda);
        RepParam("R2", "");
        Rep()->RepPrintSection(kBandaLinhaValor);
        // From here on the later blocks leave out the title and the "Descrição"/"Valor" line.
        tituloPendente = false;
    };
    b.Linha = [=, this] {
        RepParam("R1", kRecuoLinha + descricao->AsString());
        // The declaration's own text of the value.
        RepParam("R2", valor->AsString());
        return kBandaLinhaValor;
    };
    FBlocos.Imprimir(b);
}

// Prints one table of obligations by revenue code. It differs from the DAC quadros in its
// captions, which both obligation tables share, and in dropping the title flag when a row prints
// and not in the opening.
void TfrMonthlyClosingMap::ImprimirObrigacoesDAC(TnClientDataSet& dados, const std::string& legenda,
                                                 bool& tituloPendente, bool& cabecalhoReceitaPendente) {
    TField* receita = dados.FieldByName("Receita");
    TField* valor = dados.FieldByName("Valor");
    TnBloco b;
    b.Dados = &dados;
    b.AntesLinha = [this] {
        // When the probe band no longer fits, the page is marked as ended before the row is
        // printed.
        if (!Rep()->DelphiCanPrintSection(kBandaSonda)) Rep()->SetCSLIsPageEnd(true);
    };
    b.Adiada = true;
    b.Abertura = [&] {
        if (tituloPendente) {
            RepParam("RSubTitulo", TituloAL());
            Rep()->RepPrintSection(kBandaSubTitulo);
        }
        if (cabecalhoReceitaPendente) {
            // The empty subtitle band only sets the captions apart from what is above, so it is
            // left out while page ends are suppressed.
            if (!Rep()->SuppressPageEnd) {
                RepParam("RSubTitulo", "");
                Rep()->RepPrintSection(kBandaSubTitulo);
            }
            RepParam("R1", "Código Receita");
            RepParam("R2", "Valor");
            Rep()->RepPrintSection(kBandaLinhaValor);
            cabecalhoReceitaPendente = false;
        }
        RepParam("R1", kRecuo + legenda);
        RepParam("R2", "");
        Rep()->RepPrintSection(kBandaLinhaValor);
    };
    b.Linha = [=, this, &tituloPendente] {
        tituloPendente = false;
        RepParam("R1", kRecuoLinha + receita->AsString());
        // A zero obligation keeps its revenue code and shows an empty value, not 0,00.
        RepParam("R2", valor->AsFloat() != 0 ? TnImpressorBlocos::Valor(valor->AsFloat()) : std::string());
        return kBandaLinhaValor;
    };
    FBlocos.Imprimir(b);
}

// ---- PE

std::string TfrMonthlyClosingMap::DefinirApuracaoPE(Nfederal::TnProvedor*& provedor) {
    TnUtilICMSPE& pe = *Nutilicmspe::ControleICMSPE();
    pe.SetCodigoEmpresa(FCodigoEmpresa);
    pe.SetCodigoEstab(FCodigoEstab);
    pe.SetDataOpcao(FDataFinal);
    switch (pe.GetTipoApuracao()) {
        case 1:
            provedor = &FDMICMSPE;
            return "SEF I";
        case 2:
            provedor = &FDMICMSPESEFII;
            return "SEF II";
        default:
            // An unknown kind gives a null provider and an empty name; the caller must test the
            // pointer before using it.
            provedor = nullptr;
            return "";
    }
}

void TfrMonthlyClosingMap::ImprimirICMSPE() {
    if (FSiglaEstado != "PE") return;
    Nfederal::TnProvedor* provedor = nullptr;
    // This call also chooses the provider, so it has to come before the test below. Kind 2 gives a
    // subtitle ending in "SEF II" and the SEF II provider.
    RepParam("RSubTitulo", "IMPOSTOS ESTADUAIS - ICMS/PE  - " + DefinirApuracaoPE(provedor));
    // A month of no known kind has no provider to ask.
    if (ICMSNaoApurado() || !provedor) return;
    ExecutarProvedorEstadual(*provedor, "");
    TnClientDataSet& apuracao = provedor->Tabela("cdsApuracao");
    TnClientDataSet& obrigacoes = provedor->Tabela("cdsObrigacoes");
    TnClientDataSet& debitos = provedor->Tabela("cdsDebitosEst");
    bool subTituloPendente = true;
    TQuadroEstadual pe;
    pe.Descricao = "Descr";
    // Both quadros work on the same flag through its address, so what the first does with the
    // subtitle is known to the second. The flag must outlive both calls.
    pe.SubTituloPendente = &subTituloPendente;
    ImprimirQuadroEstadual(&apuracao, "Apuração", pe);
    ImprimirQuadroEstadual(&obrigacoes, "Obrigação", pe);
    ImprimirDebitosEstaduaisSeisColunas(debitos, false);
}

// ---- CE

void TfrMonthlyClosingMap::ImprimirICMSCE() {
    // A false return means there is nothing to print for this state, and the tables of the
    // provider must not be read.
    if (!ExecutarICMSEstado("CE", FDMICMSCE, false)) return;
    ImprimirQuadroEstadual(&FDMICMSCE.Tabela("cdsImposto"), "IMPOSTOS ESTADUAIS - ICMS/CE");
    ImprimirDebitosEstaduaisSeisColunas(FDMICMSCE.Tabela("cdsDebito"), false);
}

// ---- PB

void TfrMonthlyClosingMap::ImprimirCabecalhoPB() {
    ImprimirSubTituloVazio();
    RepParam("RSubTitulo", "APURAÇÃO DO ICMS / PB");
    Rep()->RepPrintSection(kBandaSubTitulo);
    RepParam("RTexto", "Descrição");
    Rep()->RepPrintSection(kBandaDescricao);
    // Set after the band has printed, so the pages that follow open with "Descrição" until the
    // debits put their own captions in its place.
    DefinirDetalheCabecalho(kBandaDescricao);
}

void TfrMonthlyClosingMap::ImprimirICMSPB() {
    if (!ExecutarICMSEstado("PB", FDMICMSPB, true)) return;
    const std::pair<const char*, const char*> quadros[] = {
        {"cdsCreditos", "CRÉDITOS DE ICMS"},
        {"cdsCreditosPresum", "CRÉDITOS PRESUMIDOS"},
        {"cdsChequeHabit", "CRÉDITOS PROG. DE GOVERNO - HABITAÇÃO"},
        {"cdsChequeEduc", "CRÉDITOS PROG. DE GOVERNO - EDUCAÇÃO"},
        {"cdsDebitos", "DÉBITOS DE ICMS"},
        {"cdsICMS", "APURAÇÃO DO ICMS"},
        {"cdsOutrasInf", "OUTRAS INFORMAÇÕES"},
        {"cdsInfSimples", "SIMPLES NACIONAL"},
    };
    std::vector<TnClientDataSet*> tabelas;
    // All the tables are taken before the first band prints, in the order of the quadros, because
    // the loop below pairs table and legend by index.
    for (const auto& [tabela, legenda] : quadros) tabelas.push_back(&FDMICMSPB.Tabela(tabela));
    TnClientDataSet& debitos = FDMICMSPB.Tabela("cdsDebitosEst");
    // The heading does not depend on any table having rows: it prints as soon as the provider has
    // run.
    ImprimirCabecalhoPB();
    TQuadroEstadual pb;
    pb.Descricao = "Descr";
    pb.NuloImpresso = true;
    pb.LegendaEmLinha = true;
    pb.Fechar = false;
    for (std::size_t i = 0; i < tabelas.size(); ++i) ImprimirQuadroEstadual(tabelas[i], quadros[i].second, pb);
    ImprimirDebitosEstaduaisSeisColunas(debitos, true);
}

// ---- MG

void TfrMonthlyClosingMap::ImprimirICMSMG() {
    if (!ExecutarICMSEstado("MG", FDMICMSMG, true)) return;
    TQuadroEstadual mg;
    // MG keeps its amounts in ValorTotal; the description field stays at the default of the
    // quadro.
    mg.Valor = "ValorTotal";
    for (const auto& [tabela, legenda] : {std::pair{"cdsOutroCredDeb", "Quadro VI - Outros Créditos/Débitos"},
                                          {"cdsSubTribut", "Quadro VII – ICMS Substituto Tributário"},
                                          {"cdsApuracao", "Quadro VIII – Apuração do ICMS no Período"},
                                          {"cdsObrigacoes", "Quadro IX – Obrigações do Período"},
                                          {"cdsInfoCompl", "Quadro X – Informações Complementares"},
                                          {"cdsInfoEconom", "Quadro XI – Informações Econômicas"}})
        ImprimirQuadroEstadual(&FDMICMSMG.Tabela(tabela), legenda, mg);
    // MG's debits come from the table of ICMS to pay, which must have the same five fields as the
    // debit tables of PE, CE and PB.
    ImprimirDebitosEstaduaisSeisColunas(FDMICMSMG.Tabela("cdsICMSRecolher"), false);
}
