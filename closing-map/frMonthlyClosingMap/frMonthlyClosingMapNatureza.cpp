// The totals by nature of operation, last of every month: the month's
// postings of the establishment by movement and CFOP from the totals
// provider, in up to four passes (ICMS, ISSQN, IPI, tax substitution), each
// CFOP with its name and each movement with its total line.
#include "frMonthlyClosingMap.h"

#include <array>

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "SysUtils.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

constexpr int kBandaColunas = 30;
constexpr int kBandaLinha = 31;
// The operation codes of the tax substitution's pass.
constexpr int kOperacaoSTInicial = 11396, kOperacaoSTFinal = 11421;

// The provider's switch of each pass's tax, in the order they are set.
const char* const kListar[] = {"pListarICMS", "pListarISS", "pListarIPI", "pListarSubTribut"};
// The values of a line, in the provider's columns.
const char* const kValores[] = {"VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO"};

}  // namespace

struct TfrMonthlyClosingMap::TPasseNatureza {
    int Opcao;  // the options row the pass needs
    int Listar;  // its switch in kListar
    const char* SubTitulo;
    std::array<const char*, 4> Legendas;  // etqBase, etqValor, etqIsentas, etqOutras
    bool TresValores;  // the tax substitution prints the first three values only
};

void TfrMonthlyClosingMap::ImprimirTotaisNatureza() {
    if (!FImprimirTotalNatureza) return;
    static const TPasseNatureza kPasses[] = {
        {1, 0, "TOTAIS ICMS POR NATUREZA", {"Base ICMS", "Valor ICMS", "Isentas ICMS", "Outras ICMS"}, false},
        {2, 1, "TOTAIS ISSQN POR NATUREZA", {"Base ISSQN", "Valor ISSQN", "Isentas ISSQN", "Outras ISSQN"}, false},
        {10, 2, "TOTAIS IPI POR NATUREZA", {"Base IPI", "Valor IPI", "Isentas IPI", "Outras IPI"}, false},
        {1, 3, "TOTAIS SUBSTITUIÇÃO TRIBUTÁRIA POR NATUREZA", {"Base ST", "Valor ST", "", ""}, true},
    };
    for (const TPasseNatureza& p : kPasses)
        if (OpcaoEmVigor(p.Opcao)) ImprimirPasseNatureza(p);
}

void TfrMonthlyClosingMap::ImprimirPasseNatureza(const TPasseNatureza& passe) {
    if (!FDMTotalNatureza.Criado()) {
        FDMTotalNatureza.Param("pControleDados").SetAsString("1");
        FDMTotalNatureza.Param("pTipoTotal").SetAsString("4");  // by CFOP
        FDMTotalNatureza.Param("pSaida").SetAsInteger(1);
        FDMTotalNatureza.Param("pEntrada").SetAsInteger(1);
    }
    for (int i = 0; i < 4; ++i) FDMTotalNatureza.Param(kListar[i]).SetAsInteger(i == passe.Listar ? 1 : 0);
    FDMTotalNatureza.Param("pDataInicial").SetAsDate(FDataInicial);
    FDMTotalNatureza.Param("pDataFinal").SetAsDate(FDataFinal);
    FDMTotalNatureza.Param("pCodigoEmpresa").SetValue(IntToStr(FCodigoEmpresa));
    FDMTotalNatureza.Param("pCodigoEstab").SetValue(IntToStr(FCodigoEstab));
    FDMTotalNatureza.Executar();

    TnClientDataSet& total = FDMTotalNatureza.Tabela("cdsTotal");
    if (passe.TresValores) {
        total.SetFilter("CodigoOperacaoFis >= " + IntToStr(kOperacaoSTInicial) +
                        " and CodigoOperacaoFis <= " + IntToStr(kOperacaoSTFinal));
        total.SetFiltered(true);
    } else {
        total.SetFiltered(false);
        total.SetFilter("");
    }
    if (total.IsEmpty()) return;
    NormalizarCFOP(total, passe.TresValores);
    TnClientDataSet& linhas = *curTotalNatureza;
    if (linhas.IsEmpty()) return;
    TnClientDataSet& cfop = FDMTotalNatureza.Tabela("cdsCFOP");
    cfop.SetIndexFieldNames("CODIGOCFOP");

    Rep()->LabelByName("Etiqueta110")->SetCaption("Vlr Contábil");
    RepParam("RSubTitulo", passe.SubTitulo);
    const char* const etiquetas[] = {"etqBase", "etqValor", "etqIsentas", "etqOutras"};
    for (std::size_t i = 0; i < 4; ++i) Rep()->LabelByName(etiquetas[i])->SetCaption(passe.Legendas[i]);
    DefinirDetalheCabecalho(kBandaColunas);

    const auto imprimir = [&](const std::string& texto, const TnDoubleArray& valores) {
        if (passe.TresValores)
            ImprimirLinha3ValoresIniciais(texto, valores, kBandaLinha);
        else
            ImprimirLinha5Valores(texto, valores, kBandaLinha);
    };
    TField* origem = linhas.FieldByName("ORIGEM");
    TField* codigo = linhas.FieldByName("CODIGOCFOP");
    const auto entradas = [&] { return origem->AsString() == "A"; };
    TnTotalizador t(&linhas);
    // A movement: its head (the subtitle only over the first), its lines,
    // then its total.
    t.Grupo("ORIGEM", origem,
            [&] {
                RepParam("CTipo", entradas() ? "Entrada" : "Saída");
                if (!Rep()->DelphiCanPrintSection(kBandaSonda))
                    Rep()->SetCSLIsPageEnd(true);  // the page header prints the head
                else if (linhas.RecNo() <= 1)
                    ImprimirBandaCabecalho({kBandaSubTitulo, kBandaColunas});
                else
                    ImprimirBandaCabecalho({kBandaColunas});
            },
            [&] {
                const std::string texto = std::string("Total das ") + (entradas() ? "Entradas" : "Saídas") +
                                          " do Período de " + DateToStr(FDataInicial) + " a " +
                                          DateToStr(FDataFinal);
                ImprimirSubTituloVazio();
                imprimir(texto, t.Totais(0));
                if (entradas()) ImprimirSubTituloVazio();
            });
    // A CFOP: one line with its name.
    t.Grupo("CODIGOCFOP", codigo, {}, [&] {
        const std::string completo = codigo->AsString();
        const std::string quatro = completo.substr(0, 4);
        bool achado = cfop.FindKey({codigo->AsVariant()});
        const bool proprio = achado;
        if (!achado && completo.size() == 7 && completo.substr(4) == "000")
            achado = cfop.FindKey({Variant(static_cast<long long>(codigo->AsInteger() / 1000))});
        std::string texto = Nfissfuncoes_u::FormatarCFOP(proprio ? completo : quatro);
        if (achado) texto += "  " + cfop.FieldByName("DESCRCFOP")->AsString();
        imprimir(texto, t.Totais(1));
    });
    for (const char* c : kValores) t.Coluna("", linhas.FieldByName(c));
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        t.IniciarLinha();
        t.FinalizarLinha();
    }
    ImprimirSeparador(false);
}

void TfrMonthlyClosingMap::NormalizarCFOP(TnClientDataSet& total, bool operacoes) {
    // The rows are copied, never edited under the provider's filter: a code
    // changed there moves its row in the index the filter walks. A code of
    // four digits becomes its seven (1102 → 1102000), which sorts it before
    // its detailed codes of the movement.
    if (!curTotalNatureza) {
        curTotalNatureza = std::make_unique<TnClientDataSet>();
        TFieldDefs& defs = curTotalNatureza->FieldDefs();
        defs.Add("ORIGEM", TFieldType::ftString, 1);
        defs.Add("CODIGOCFOP", TFieldType::ftInteger, 0);
        for (const char* c : kValores) defs.Add(c, TFieldType::ftFloat, 0);
        curTotalNatureza->CreateDataSet();
    } else {
        curTotalNatureza->SetIndexFieldNames("");
        curTotalNatureza->EmptyDataSet();
    }
    const int ixOrigem = total.FieldByName("ORIGEM")->Index();
    const int ixCFOP = total.FieldByName("CODIGOCFOP")->Index();
    const int ixOperacao = total.FieldByName("CODIGOOPERACAOFIS")->Index();
    const int ixRegistro = total.FieldByName("TIPOREGISTRO")->Index();
    int ixValores[std::size(kValores)];
    for (std::size_t i = 0; i < std::size(kValores); ++i) ixValores[i] = total.FieldByName(kValores[i])->Index();
    for (total.First(); !total.Eof(); total.Next()) {
        // Each line of a key counts once: in its main row, or in the row of
        // its operation code where the pass lists those.
        if (!operacoes && (!total.Fields(ixOperacao)->IsNull() || total.Fields(ixRegistro)->AsInteger() != 0))
            continue;
        Variant cfop = total.Fields(ixCFOP)->AsVariant();
        if (total.Fields(ixCFOP)->AsString().size() == 4) cfop = Variant(static_cast<long long>(total.Fields(ixCFOP)->AsInteger()) * 1000);
        TVariantArray valores{total.Fields(ixOrigem)->AsVariant(), cfop};
        for (int ix : ixValores) valores.push_back(total.Fields(ix)->AsVariant());
        curTotalNatureza->AppendRecord(valores);
    }
    curTotalNatureza->SetIndexFieldNames("ORIGEM;CODIGOCFOP");
}
