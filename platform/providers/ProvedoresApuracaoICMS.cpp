// Stand-ins of the host's ICMS assessment providers of the RS option
// (TnFisDPApurarICMSRS2006) and of the other states' option
// (TnFisDPApurarICMSOutrosEstados2006): for the company, the establishment
// and the days asked (from pDataInicial to pDataFinal), the assessment's
// totals by operation code (cdsTotal) from the host's result tables, which
// hold one set of totals per period computed. pValor, the balance of the
// days before the range that a run with pApu "1" carries, is read in the
// run-time's number form; pSalvar and pApu are the host's options, kept.
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

TnDeclaracaoProvedor Apuracao(const char* classe, const char* tabela) {
    return {classe,
            {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
             {"pCodigoEstab", TnpqTipoParam::Inteiro, "CODIGOESTAB", TnFiltroParam::Igual, true},
             {"pDataInicial", TnpqTipoParam::Data, "DATAINICIAL", TnFiltroParam::Igual, true},
             {"pDataFinal", TnpqTipoParam::Data, "DATAFINAL", TnFiltroParam::Igual, true},
             {"pValor", TnpqTipoParam::Numero, "", TnFiltroParam::Nenhum},
             {"pSalvar", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum},
             {"pApu", TnpqTipoParam::Texto, "", TnFiltroParam::Nenhum}},
            {{"cdsTotal",
              tabela,
              {{"CODIGOOPERACAOFIS", TFieldType::ftInteger}, {"VALORTOTAL", TFieldType::ftFloat}},
              "CODIGOOPERACAOFIS",
              {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal"}}}};
}

const TnDeclaracaoProvedor kApurarRS = Apuracao("TnFisDPApurarICMSRS2006", "DP_FISDPAPURARICMSRS2006");
const TnDeclaracaoProvedor kApurarOutros =
    Apuracao("TnFisDPApurarICMSOutrosEstados2006", "DP_FISDPAPURARICMSOUTROS2006");

class TnFisDPApurarICMS2006 : public TnProvedorTabelas {
public:
    using TnProvedorTabelas::TnProvedorTabelas;

    void Executar() override {
        // A balance in another form is refused, never read as another amount.
        const std::string valor = rtl::Trim(FParams.GetValues("pValor"));
        double lido = 0;
        if (!valor.empty() && !rtl::TryStrToFloat(valor, lido))
            throw rtl::Exception(Declaracao().Classe + ": parâmetro 'pValor' não é um valor: " + Nutil::CitarValor(valor));
        TnProvedorTabelas::Executar();
    }
};

const bool registrados = [] {
    Nutilform::RegistrarClasse(kApurarRS.Classe,
                               [](rtl::TComponent* o) -> rtl::TComponent* { return new TnFisDPApurarICMS2006(kApurarRS, o); });
    Nutilform::RegistrarClasse(kApurarOutros.Classe, [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnFisDPApurarICMS2006(kApurarOutros, o);
    });
    return true;
}();

// The totals of one period of an establishment: a row an operation code.
TnTabelaResultado Totais(const char* nome) {
    return {nome,
            {{"CODIGOEMPRESA", "INTEGER", true},
             {"CODIGOESTAB", "INTEGER", true},
             {"DATAINICIAL", "DATE", true},
             {"DATAFINAL", "DATE", true},
             {"CODIGOOPERACAOFIS", "INTEGER", true},
             {"VALORTOTAL", "DOUBLE PRECISION", false, "0"}},
            {"CODIGOEMPRESA", "CODIGOESTAB", "DATAINICIAL", "DATAFINAL", "CODIGOOPERACAOFIS"}};
}

// TnFisDPApurarICMSRS2006 and TnFisDPApurarICMSOutrosEstados2006: the
// assessment of the days from DATAINICIAL to DATAFINAL.
const TnResultadosProvedor kResultadosApuracao{
    "icms-apuracao", 1, {Totais("DP_FISDPAPURARICMSRS2006"), Totais("DP_FISDPAPURARICMSOUTROS2006")}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosApuracao)
