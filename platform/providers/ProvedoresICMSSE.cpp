// Stand-in of the host's SE assessment provider (TnFisDPGerarICMSSE): for the
// company, establishment and the start of an assessed period, the summary and
// detail rows of the three quadros and the entries and exits by CFOP, from the
// host's result tables. With pOcultarZerados "1" the zero lines stay out (a
// heading line of a quadro never does); the ICMS book does not ask for it.
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"
#include "TnTabelasResultado.h"
#include "TnParamsProvedor.h"

namespace {

// A dataset of the provider: its fields, the result table's columns that
// fill them, the table and its rows of this dataset (TABELA, in the order of
// Ordem), and the condition that leaves its zero lines out.
struct TTabelaSE {
    std::string Nome;
    std::vector<TFieldDef> Campos;
    std::string Colunas, TabelaBanco, Tabela, Ordem, SemZeros;
};

TFieldDef Campo(const std::string& nome, TFieldType tipo, int tamanho = 0) { return {nome, tipo, tamanho}; }

TTabelaSE Quadro(const char* nome, bool resumo) {
    TTabelaSE t{nome,
                {Campo("SEQ", TFieldType::ftString, 10), Campo("CODIGOOPERACAOFIS", TFieldType::ftInteger),
                 Campo("DESCROPERACAOFIS", TFieldType::ftString, 200), Campo("VALOR", TFieldType::ftFloat)},
                "SEQ, CODIGOOPERACAOFIS, DESCROPERACAOFIS, VALOR",
                "DP_FISDPGERARICMSSE",
                nome,
                "ORDEM",
                "coalesce(VALOR, 0) <> 0"};
    if (resumo) {
        t.Campos.push_back(Campo("TIPOREG", TFieldType::ftInteger));
        t.Colunas += ", TIPOREG";
        t.SemZeros = "(" + t.SemZeros + " or TIPOREG = 1)";
    }
    return t;
}

// The movement by CFOP: the tax credited on the entries, debited on the
// exits; the difference of rate only on the entries.
TTabelaSE Movimento(const char* nome, const char* tabela, const std::string& imposto, bool entradas) {
    TTabelaSE t{nome,
                {Campo("CFOP", TFieldType::ftString, 10), Campo("DESCRCFOP", TFieldType::ftString, 200)},
                "CFOP, DESCRCFOP",
                "DP_FISDPGERARICMSSE_CFOP",
                tabela,
                "SEQ",
                ""};
    std::vector<std::string> valores{"VALORCONTABIL", "BASECALCULO", imposto, "ISENTASNTRIBUTADAS", "OUTRAS",
                                     "BASECALCULORETIDOS", "IMPOSTOSRETIDOS"};
    if (entradas) valores.push_back("VALORCOMPL");
    for (const std::string& c : valores) {
        const std::string coluna = c == imposto ? "VALORIMPOSTO" : c;
        t.Campos.push_back(Campo(c, TFieldType::ftFloat));
        t.Colunas += ", " + coluna + (c == imposto ? " as " + c : "");
        t.SemZeros += (t.SemZeros.empty() ? "(" : " or ") + coluna + " <> 0";
    }
    t.SemZeros += ")";
    return t;
}

const std::vector<TTabelaSE>& Tabelas() {
    static const std::vector<TTabelaSE> t{Quadro("cdsCreditosImposto", true),    Quadro("cdsCreditosImpostoDet", false),
                                          Quadro("cdsDebitosImposto", true),     Quadro("cdsDebitosImpostoDet", false),
                                          Quadro("cdsSaldo", true),              Quadro("cdsSaldoDet", false),
                                          Movimento("cdsEntradas", "Entradas", "IMPOSTOCREDITADO", true),
                                          Movimento("cdsSaidas", "Saidas", "IMPOSTODEBITADO", false)};
    return t;
}

class TnFisDPGerarICMSSE : public TnDMPowerParam {
public:
    explicit TnFisDPGerarICMSSE(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pOcultarZerados"}) FParams.Param(p);
        for (const TTabelaSE& d : Tabelas()) (new TnClientDataSet(this))->SetName(d.Nome);
    }

    std::string ClassName() const override { return "TnFisDPGerarICMSSE"; }

    void Executar() override {
        const int empresa = Inteiro("pCodigoEmpresa"), estab = Inteiro("pCodigoEstab");
        // The statement passes the user's own day; the book, the period's first.
        const rtl::TDateTime data = Data();
        const rtl::Variant inicio = rtl::Variant::FromDate(rtl::StartOfTheMonth(data)),
                           fim = rtl::Variant::FromDate(rtl::LastDayOfMonth(data));
        const bool semZeros = rtl::Trim(FParams.GetValues("pOcultarZerados")) == "1";
        for (const TTabelaSE& d : Tabelas()) {
            // Found by name at each run: a caller may have freed one.
            auto* t = dynamic_cast<TnClientDataSet*>(FindComponent(d.Nome));
            if (!t) continue;
            if (t->Active()) t->SetFiltered(false);
            t->Close();
            t->FieldDefs().Clear();
            for (const TFieldDef& c : d.Campos) t->FieldDefs().Add(c.Name, c.DataType, c.Size);
            t->CreateDataSet();
            ConexaoPadrao().Consultar("select " + d.Colunas + " from " + d.TabelaBanco +
                                          " where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and "
                                          ":f and TABELA = :t" +
                                          (semZeros ? " and " + d.SemZeros : "") + " order by " + d.Ordem,
                                      {empresa, estab, inicio, fim, d.Tabela}, *t);
            t->First();
        }
    }

private:
    int Inteiro(const char* nome) { return provedores::InteiroParam(FParams, "TnFisDPGerarICMSSE", nome); }
    rtl::TDateTime Data() { return provedores::DataParam(FParams, "TnFisDPGerarICMSSE", "pDataInicial"); }
};

const bool registrado = [] {
    Nutilform::RegistrarClasse("TnFisDPGerarICMSSE",
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPGerarICMSSE(o); });
    return true;
}();

}  // namespace

// The result tables of the host database these providers read.
namespace {

const TnResultadosProvedor kResultadosIcmsEs{
    "icms-es",
    2,
     // The quadros of the SE assessment, by the start of the assessed period:
     // TABELA names the provider's table (cdsDebitosImposto, cdsDebitosImpostoDet,
     // cdsCreditosImposto, ..., cdsSaldoDet), ORDEM the order of its rows.
    {Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSE",
      {{"TABELA", "VARCHAR(30)", true},
       {"ORDEM", "INTEGER", true},
       {"SEQ", "VARCHAR(10)"},
       {"CODIGOOPERACAOFIS", "INTEGER"},
       {"DESCROPERACAOFIS", "VARCHAR(200)"},
       {"VALOR", "DOUBLE PRECISION"},
       // 1: a heading line of a summary table.
       {"TIPOREG", "INTEGER", false, "0"}},
      {"TABELA", "ORDEM"}),
     // The entries (TABELA 'Entradas') and exits ('Saidas') by CFOP, in the
     // order SEQ gives: the tax credited or debited in VALORIMPOSTO, the
     // retained tax and its base, the difference of rate of the entries.
     Providers::TabelaDoPeriodo("DP_FISDPGERARICMSSE_CFOP",
      {{"TABELA", "VARCHAR(10)", true},
       {"SEQ", "INTEGER", true},
       {"CFOP", "VARCHAR(10)"},
       {"DESCRCFOP", "VARCHAR(200)"},
       {"VALORCONTABIL", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULO", "DOUBLE PRECISION", false, "0"},
       {"VALORIMPOSTO", "DOUBLE PRECISION", false, "0"},
       {"ISENTASNTRIBUTADAS", "DOUBLE PRECISION", false, "0"},
       {"OUTRAS", "DOUBLE PRECISION", false, "0"},
       {"BASECALCULORETIDOS", "DOUBLE PRECISION", false, "0"},
       {"IMPOSTOSRETIDOS", "DOUBLE PRECISION", false, "0"},
       {"VALORCOMPL", "DOUBLE PRECISION", false, "0"}},
      {"TABELA", "SEQ"})}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosIcmsEs)
