// Stand-in of the host's MS assessment provider (TnFisDPGerarICMSMS): for the
// company, establishment and the start of a period, the assessment lines by
// operation code and the ICMS to pay that the ICMS book of MS reads, and for
// the MS statement its initial data, entries and exits by state, the
// tax-substitution assessment, the rate difference and the stock, assets,
// liabilities and income statement lists, from the host's result tables.
// With pOcultarZerados "1" (the statement's request) the lines whose amounts
// are all zero are left out; the book never asks for it.
#include <vector>

#include "Nutilform.h"
#include "SysUtils.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

const std::vector<std::string> kFiltros = {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"};

TnTabelaProvedor Tabela(const char* componente, const char* tabela, std::vector<TnCampoProvedor> campos) {
    return {componente, tabela, std::move(campos), "SEQ", kFiltros};
}

// The lists of the statement: the provider's sequence text, the line, its value.
TnTabelaProvedor Lista(const char* componente, const char* tabela) {
    return Tabela(componente, tabela,
                  {{"Seq", TFieldType::ftString, 10}, {"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftFloat}});
}

// The entries and the exits by state; VALORIMPOSTOST is the ICMS of tax
// substitution of the state's row.
TnTabelaProvedor PorEstado(const char* componente, const char* tabela) {
    std::vector<TnCampoProvedor> campos{{"SIGLAESTADO", TFieldType::ftString, 2}};
    for (const char* v : {"ValorContabil", "BASECALCULO", "ALIQIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO",
                          "BASECALCULOST", "VALORIMPOSTOST"})
        campos.emplace_back(v, TFieldType::ftFloat);
    return Tabela(componente, tabela, std::move(campos));
}

const TnDeclaracaoProvedor kGerarICMSMS{
    "TnFisDPGerarICMSMS",
    {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
     {"pDataInicial", TnpqTipoParam::Data, "DATAPERIODO", TnFiltroParam::Igual, true},
     {"pOcultarZerados", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
    {{"cdsApuracao",
      "DP_FISDPGERARICMSMS_APURACAO",
      {{"CodigoOperacao", TFieldType::ftInteger},
       {"Descricao", TFieldType::ftString, 200},
       {"Valor", TFieldType::ftFloat},
       {"Seq", TFieldType::ftString, 10, "SEQ"}},
      "SEQ",
      kFiltros},
     {"cdsImpostoRecolher",
      "DP_FISDPGERARICMSMS_RECOLHER",
      {{"DataVencimento", TFieldType::ftDate}, {"CodigoImposto", TFieldType::ftInteger}, {"ValorDebito", TFieldType::ftFloat}},
      "SEQ",
      kFiltros},
     // The provider hands the initial data as text, as it has them printed.
     Tabela("cdsContrib", "DP_FISDPGERARICMSMS_CONTRIB",
            {{"Descricao", TFieldType::ftString, 200}, {"Valor", TFieldType::ftString, 60}}),
     PorEstado("cdsEntradas", "DP_FISDPGERARICMSMS_ENTRADAS"),
     PorEstado("cdsSaidas", "DP_FISDPGERARICMSMS_SAIDAS"),
     Lista("cdsSubTributaria", "DP_FISDPGERARICMSMS_SUBTRIB"),
     Tabela("cdsDifAliq", "DP_FISDPGERARICMSMS_DIFALIQ",
            {{"Descricao", TFieldType::ftString, 200},
             {"ValorBaseCalculo", TFieldType::ftFloat},
             {"ValorAliq", TFieldType::ftFloat},
             {"ValorImposto", TFieldType::ftFloat}}),
     Lista("cdsEstoques", "DP_FISDPGERARICMSMS_ESTOQUES"),
     Lista("cdsAtivo", "DP_FISDPGERARICMSMS_ATIVO"),
     Lista("cdsPassivo", "DP_FISDPGERARICMSMS_PASSIVO"),
     Lista("cdsDRE", "DP_FISDPGERARICMSMS_DRE")}};

// The amounts by which a line of each dataset is a zero line; the initial
// data are text and always kept.
struct TZeros {
    const char* Componente;
    std::vector<const char*> Campos;
};
const TZeros kZeros[] = {
    {"cdsApuracao", {"Valor"}},
    {"cdsImpostoRecolher", {"ValorDebito"}},
    {"cdsEntradas",
     {"ValorContabil", "BASECALCULO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO", "BASECALCULOST", "VALORIMPOSTOST"}},
    {"cdsSaidas",
     {"ValorContabil", "BASECALCULO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO", "BASECALCULOST", "VALORIMPOSTOST"}},
    {"cdsSubTributaria", {"Valor"}},
    {"cdsDifAliq", {"ValorBaseCalculo", "ValorImposto"}},
    {"cdsEstoques", {"Valor"}},
    {"cdsAtivo", {"Valor"}},
    {"cdsPassivo", {"Valor"}},
    {"cdsDRE", {"Valor"}},
};

class TnFisDPGerarICMSMS : public TnProvedorTabelas {
public:
    using TnProvedorTabelas::TnProvedorTabelas;
    void Executar() override {
        TnProvedorTabelas::Executar();
        if (rtl::Trim(FParams.GetValues("pOcultarZerados")) != "1") return;
        for (const TZeros& z : kZeros) {
            TnClientDataSet* ds = Tabela(z.Componente);
            std::vector<TField*> campos;
            for (const char* c : z.Campos) campos.push_back(ds->FieldByName(c));
            ds->First();
            while (!ds->Eof()) {
                bool zerada = true;
                for (TField* f : campos) zerada = zerada && f->AsFloat() == 0;
                if (zerada)
                    ds->Delete();
                else
                    ds->Next();
            }
            ds->First();
        }
    }
};

const bool kRegistrado = (Nutilform::RegistrarClasse(kGerarICMSMS.Classe,
                                                     [](rtl::TComponent* o) -> rtl::TComponent* {
                                                         return new TnFisDPGerarICMSMS(kGerarICMSMS, o);
                                                     }),
                          true);

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnColunaResultado kSeq{"SEQ", "INTEGER", true};
const TnColunaResultado kDescricao{"DESCRICAO", "VARCHAR(200)"};

TnColunaResultado Numero(const char* nome) { return {nome, "DOUBLE PRECISION", false, "0"}; }

TnTabelaResultado ListaDoPeriodo(const char* nome) {
    return Providers::TabelaDoPeriodo(nome, {kSeq, kDescricao, Numero("VALOR")}, {"SEQ"});
}

TnTabelaResultado EstadosDoPeriodo(const char* nome) {
    std::vector<TnColunaResultado> colunas{kSeq, {"SIGLAESTADO", "CHAR(2)"}};
    for (const char* v : {"VALORCONTABIL", "BASECALCULO", "ALIQIMPOSTO", "VALORIMPOSTO", "ISENTASIMPOSTO", "OUTRASIMPOSTO",
                          "BASECALCULOST", "VALORIMPOSTOST"})
        colunas.push_back(Numero(v));
    return Providers::TabelaDoPeriodo(nome, std::move(colunas), {"SEQ"});
}

const TnResultadosProvedor kResultadosIcmsMs{
    "icms-ms",
    1,
     // TnFisDPGerarICMSMS: the MS assessment of a period, as the provider hands it
     // to the ICMS book and the statement of MS. DATAPERIODO is the start of the
     // assessed period, SEQ the provider's order of the rows (the statement's
     // lists print it as their sequence text).
     //
     // The assessment lines by operation code (507xx debits, credits, balances;
     // 500xx details).
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMS_APURACAO",
      {{"SEQ", "INTEGER", true},
       {"CODIGOOPERACAO", "INTEGER"},
       {"DESCRICAO", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"}},
      {"SEQ"}),
     // The ICMS to pay of the period.
     Providers::TabelaDeDebitos("DP_FISDPGERARICMSMS_RECOLHER"),
     // The statement's initial data of the taxpayer, as text.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMS_CONTRIB", {kSeq, kDescricao, {"VALOR", "VARCHAR(60)"}}, {"SEQ"}),
     // Entries and exits by state.
     EstadosDoPeriodo("DP_FISDPGERARICMSMS_ENTRADAS"),
     EstadosDoPeriodo("DP_FISDPGERARICMSMS_SAIDAS"),
     // The rate difference.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSMS_DIFALIQ",
      {kSeq, kDescricao, Numero("VALORBASECALCULO"), Numero("VALORALIQ"), Numero("VALORIMPOSTO")}, {"SEQ"}),
     // The tax-substitution assessment and the stock, assets, liabilities and
     // income statement lists.
     ListaDoPeriodo("DP_FISDPGERARICMSMS_SUBTRIB"),
     ListaDoPeriodo("DP_FISDPGERARICMSMS_ESTOQUES"),
     ListaDoPeriodo("DP_FISDPGERARICMSMS_ATIVO"),
     ListaDoPeriodo("DP_FISDPGERARICMSMS_PASSIVO"),
     ListaDoPeriodo("DP_FISDPGERARICMSMS_DRE")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsMs)
