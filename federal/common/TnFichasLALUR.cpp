/*
 * Keeps one table of fichas, built on first use, and prints them from the datasets of a provider
 * run. The public print calls turn a number into its table row and a dataset; the private Imprimir
 * then hands the block printer callbacks that fill the report's variables for the head and for
 * each line. Iniciar has to come first, because the month name and the provider it stores are read
 * by every print.
 */
#include "TnFichasLALUR.h"

#include <algorithm>

#include "Exception.h"
#include "Nutillalur_u.h"
#include "SysUtils.h"

namespace Nfederal {

namespace {

using V = TnValoresLALUR;

const std::array<std::string, 3> kTotal = {"", "Total", "Parc. Não Dedutíveis"};
const std::array<std::string, 3> kAtividades = {"", "Ativ. em Geral", "Ativ. Rural"};
const std::array<std::string, 3> kValor = {"", "", "Valor"};

std::vector<TnFichaLALUR> Montar() {
    // The dataset name is derived from the code, so "04A" gives "cdsFicha04A". ImprimirIPI does
    // not use it: it asks NomeFichaIPI for the establishment's own name.
    auto ficha = [](int numero, const char* codigo, const char* titulo, int imposto, V valores, bool rural,
                    const std::array<std::string, 3>& legendas) {
        return TnFichaLALUR{numero,  codigo,   std::string("cdsFicha") + codigo, titulo, imposto,
                            valores, rural, legendas};
    };
    return {
        ficha(4, "04A", "Ficha 04A - Custo dos Bens e Serviços Vendidos", 1, V::Dois, false, kTotal),
        ficha(5, "05A", "Ficha 05A - Despesas Operacionais", 1, V::Dois, false, kTotal),
        ficha(6, "06A", "Ficha 06A - Demonstração do Resultado", 1, V::Dois, true, kAtividades),
        ficha(9, "09A", "Ficha 09A - Demonstração do Lucro Real", 1, V::Dois, true, kAtividades),
        ficha(11, "11", "Ficha 11 - Cálculo do Imposto de Renda Mensal por Estimativa", 1, V::Um, false, kValor),
        ficha(12, "12A", "Ficha 12A - Cálculo do Imposto de Renda sobre o Lucro Real", 1, V::Um, false, kValor),
        ficha(16, "16", "Ficha 16 - Cálculo da Contribuição Social sobre o Lucro Líquido Mensal por Estimativa", 2,
              V::Um, false, kValor),
        ficha(17, "17", "Ficha 17 - Cálculo da Contribuição Social sobre o Lucro Líquido", 2, V::Dois, true,
              kAtividades),
        ficha(21, "21", "Ficha 21 - Entradas e Créditos - ", 0, V::Tres, false,
              {"Com Créditos", "Sem Créditos", "IPI Creditado"}),
        ficha(22, "22", "Ficha 22 - Saídas e Débitos - ", 0, V::Tres, false,
              {"Com Débitos", "Sem Débitos", "IPI Debitado"}),
    };
}

// The month column's sub-columns that fill the value slots, from the first
// slot; "" the column itself.
std::array<const char*, 3> Subcolunas(V valores, bool soGeral) {
    // A null entry leaves its slot unwritten, while "" reads the month column itself. The general
    // activity alone takes VALORTOTAL1 out of the middle slot and puts it in the last, whatever
    // valores says.
    if (soGeral) return {nullptr, nullptr, "VALORTOTAL1"};
    switch (valores) {
        case V::Um: return {nullptr, nullptr, ""};
        case V::Dois: return {nullptr, "VALORTOTAL1", "VALORTOTAL2"};
        case V::Tres: break;
    }
    return {"VALORTOTAL1", "VALORTOTAL2", "VALORTOTAL3"};
}

}  // namespace

const std::vector<TnFichaLALUR>& FichasLALUR() {
    // Built once and never changed, so the references FichaLALUR hands out stay valid between
    // calls.
    static const std::vector<TnFichaLALUR> fichas = Montar();
    return fichas;
}

const TnFichaLALUR& FichaLALUR(int numero) {
    const auto& fichas = FichasLALUR();
    auto it = std::find_if(fichas.begin(), fichas.end(), [&](const TnFichaLALUR& f) { return f.Numero == numero; });
    // An unknown number throws, so callers can use the reference without a check.
    if (it == fichas.end()) throw rtl::Exception("Ficha do LALUR desconhecida: " + rtl::IntToStr(numero));
    return *it;
}

std::vector<int> FichasDoImposto(int imposto) {
    std::vector<int> v;
    // The IPI fichas carry Imposto 0 and need an establishment, so asking for 0 gives an empty
    // list, not 21 and 22.
    for (const TnFichaLALUR& f : FichasLALUR())
        if (imposto != 0 && f.Imposto == imposto) v.push_back(f.Numero);
    return v;
}

void TnImpressorFichasLALUR::Iniciar(std::string mes, TnProvedor& provedor) {
    FMes = std::move(mes);
    // Only the address is kept: the provider must outlive the prints that follow.
    FProvedor = &provedor;
}

void TnImpressorFichasLALUR::Imprimir(int numero) {
    const TnFichaLALUR& f = FichaLALUR(numero);
    Imprimir(f, FProvedor->Tabela(f.Componente), f.Titulo);
}

void TnImpressorFichasLALUR::ImprimirImposto(int imposto) {
    for (int numero : FichasDoImposto(imposto)) Imprimir(numero);
}

void TnImpressorFichasLALUR::ImprimirIPI(int numero, const std::string& apelidoEstab) {
    const TnFichaLALUR& f = FichaLALUR(numero);
    // No dataset for this establishment means nothing is printed, not even a title.
    if (TnClientDataSet* ds = FProvedor->ProcurarTabela(Nutillalur_u::NomeFichaIPI(numero, apelidoEstab)))
        Imprimir(f, *ds, f.Titulo + apelidoEstab);
}

void TnImpressorFichasLALUR::Abrir(const TnFichaLALUR& f, const std::string& titulo, bool soGeral) {
    TnpqPowerParam* vars = FRep.GetParams();
    // Clearing comes before any variable is set; done later it would wipe the title or the
    // captions.
    if (FConfig.Limpar) FConfig.Limpar();
    if (FConfig.AntesTitulo) FConfig.AntesTitulo(f);
    vars->SetValues("R1", titulo);
    vars->SetValues("R2", "");
    FRep.RepPrintSection(FConfig.BandaTitulo);
    vars->SetValues(FConfig.VarLegendaSequencia, "Seq");
    vars->SetValues(FConfig.VarLegendaTexto, "Discriminação");
    // A copy, since f belongs to the shared table. With the rural column hidden, {"", "Ativ. em
    // Geral", "Ativ. Rural"} becomes {"", "", "Ativ. em Geral"}, which matches the slot Subcolunas
    // fills.
    std::array<std::string, 3> legendas = f.Legendas;
    if (soGeral) legendas = {legendas[0], "", "Ativ. em Geral"};
    for (std::size_t i = 0; i < 3; ++i) vars->SetValues(FConfig.VarLegendas[i], legendas[i]);
    if (FConfig.Colunas) FConfig.Colunas();
}

void TnImpressorFichasLALUR::Escrever(const TnFichaLALUR& f, TnClientDataSet& ds, bool soGeral) {
    TnpqPowerParam* vars = FRep.GetParams();
    if (FConfig.Limpar) FConfig.Limpar();
    TField* seq = ds.FieldByName("SEQUENCIA");
    // A Null sequence writes nothing, so the variable keeps whatever Limpar left in it.
    if (!seq->IsNull()) vars->SetValues(FConfig.VarSequencia, seq->AsString());
    vars->SetValues(FConfig.VarTexto, ds.FieldByName("DISCRIMINACAO")->AsString());
    const TnFormatoColuna formato = FConfig.NuloVazio ? TnFormatoColuna::ValorOuVazio : TnFormatoColuna::Valor;
    const auto subcolunas = Subcolunas(f.Valores, soGeral);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!subcolunas[i]) continue;
        // For a month column named M, a ficha of two values reads M.VALORTOTAL1 into the second
        // slot and M.VALORTOTAL2 into the third; a ficha of one value reads M itself into the
        // third.
        const std::string campo = *subcolunas[i] ? FMes + "." + subcolunas[i] : FMes;
        const std::string texto = TnImpressorBlocos::Formatar(ds.FieldByName(campo), formato);
        if (!texto.empty()) vars->SetValues(FConfig.VarValores[i], texto);
    }
}

void TnImpressorFichasLALUR::Imprimir(const TnFichaLALUR& f, TnClientDataSet& ds, const std::string& titulo) {
    // Leaves before the block is set up, so an empty ficha gets no title and no closing step.
    if (ds.IsEmpty()) return;
    // Asked once for the whole ficha, so that the captions and the values of all its lines agree
    // on the columns.
    const bool soGeral = f.Rural && FConfig.OcultarRural && FConfig.OcultarRural();
    TField* discriminacao = ds.FieldByName("DISCRIMINACAO");
    TnBloco b;
    b.Dados = &ds;
    // The callbacks capture this call's locals by reference, so the block must not be kept after
    // the call returns.
    b.Abertura = [&] { Abrir(f, titulo, soGeral); };
    b.Linha = [&] {
        // A row without text returns 0 in place of a band, before any variable is touched.
        if (discriminacao->AsString().empty()) return 0;
        Escrever(f, ds, soGeral);
        return FConfig.BandaLinha;
    };
    b.AposLinha = FConfig.AposLinha;
    FBlocos.Imprimir(b);
    if (FConfig.Depois) FConfig.Depois();
}

}  // namespace Nfederal
