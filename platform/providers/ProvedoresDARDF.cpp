// Stand-ins of the host's DF DAR file generators: TnArqDPICMSDFExportacaoDARICMS
// (the taxes of group 2.18) and TnArqDPICMSDFExportacaoDARISS (group 3.01).
// A run lists in nClientDataSet the state debits of the establishment whose
// control date falls in the month of pPeriodo, with the establishment's name,
// address and registration and the fine and interest the host foresees;
// pCodigoImposto and pVariacaoImposto, when given, narrow them to one tax.
// After Inicializar the run leaves a result whose Apresentar writes the DAR
// file, one line a debit, under the host's folder for generated files.
//
// The file: DAR-ICMS-<company>-<establishment>-<yyyymm>.txt (DAR-ISS-...),
// lines "CFDF;receita;variação;cota MM/AAAA;vencimento DD/MM/AAAA;principal;
// multa;juros;total", amounts with a decimal point and two places.
#include <cstdio>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Ndialogs.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "nDMConexao.h"

namespace {

// The file of the DAR, written when it is presented.
class TnResultadoDAR : public TnResultadoArquivo {
public:
    TnResultadoDAR(std::string nome, std::vector<std::string> linhas) : FNome(std::move(nome)), FLinhas(std::move(linhas)) {}

    void Apresentar() override {
        if (FLinhas.empty()) {
            Ndialogs::nShowMessage("Nenhum débito a exportar no período: o arquivo do DAR não foi gravado.");
            return;
        }
        const std::string destino = TnDMPowerParamTab::GravarArquivo(FNome, FLinhas, "o arquivo do DAR");
        Ndialogs::nShowMessage("Arquivo do DAR gravado em " + destino + " (" + std::to_string(FLinhas.size()) +
                               " débito(s)).");
    }

private:
    std::string FNome;
    std::vector<std::string> FLinhas;
};

class TnArqDPICMSDFExportacaoDAR : public TnDMPowerParamTab {
public:
    TnArqDPICMSDFExportacaoDAR(rtl::TComponent* owner, const char* classe, const char* grupo, const char* imposto)
        : TnDMPowerParamTab(owner), FClasse(classe), FGrupo(grupo), FImposto(imposto) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pPeriodo", "pCodigoImposto", "pVariacaoImposto"}) FParams.Param(p);
        FDebitos = new TnClientDataSet(this);
        FDebitos->SetName("nClientDataSet");
        const std::pair<const char*, TFieldType> campos[] = {
            {"NOMEESTAB", TFieldType::ftString},      {"DESCRTIPOLOGRAD", TFieldType::ftString},
            {"ENDERECOESTAB", TFieldType::ftString},  {"NUMENDERESTAB", TFieldType::ftString},
            {"COMPLENDERESTAB", TFieldType::ftString}, {"BAIRROENDERESTAB", TFieldType::ftString},
            {"INSCRESTAD", TFieldType::ftString},     {"CODIGOIMPOSTO", TFieldType::ftInteger},
            {"VARIACAOIMPOSTO", TFieldType::ftInteger}, {"DESCRIMPOSTO", TFieldType::ftString},
            {"DATAFINAL", TFieldType::ftDate},        {"DATAVENCIMENTO", TFieldType::ftDate},
            {"VALORDEBITO", TFieldType::ftFloat},     {"PREVVALORMULTA", TFieldType::ftFloat},
            {"PREVVALORJUROS", TFieldType::ftFloat}};
        for (const auto& [nome, tipo] : campos) FDebitos->FieldDefs().Add(nome, tipo, 0);
        FDebitos->CreateDataSet();
    }

    std::string ClassName() const override { return FClasse; }

    void Executar() override {
        const int empresa = ParamCodigo("pCodigoEmpresa", false);
        const int estab = ParamCodigo("pCodigoEstab", false);
        const std::string t = rtl::Trim(FParams.GetValues("pPeriodo"));
        rtl::TDateTime periodo;
        if (!rtl::TryStrToDateTime(t, periodo) && !rtl::TryISOToDateTime(t, periodo))
            throw rtl::Exception("pPeriodo inválido: " + Nutil::CitarValor(t));
        const rtl::TDateTime ini = rtl::StartOfTheMonth(periodo), fim = rtl::EndOfTheMonth(periodo);
        // An empty tax code (or 0) takes every tax of the group, an empty
        // variation every variation.
        const int codigo = ParamCodigo("pCodigoImposto", true, 0);
        const int variacao = ParamCodigo("pVariacaoImposto", true, -1);
        FDebitos->CancelRange();
        FDebitos->SetFiltered(false);
        ConexaoPadrao().Consultar(
            "select E.NOMEESTAB, E.CODIGOTIPOLOGRAD as DESCRTIPOLOGRAD, E.ENDERECOESTAB, E.NUMENDERESTAB, E.COMPLENDERESTAB, "
            "E.BAIRROESTAB as BAIRROENDERESTAB, E.INSCRESTAD, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, I.DESCRIMPOSTO, "
            "D.DATALCTOCTR as DATAFINAL, D.DATAVENCIMENTO, D.VALORDEBITO, D.PREVVALORMULTA, D.PREVVALORJUROS "
            "from DEBITOESTADUAL D "
            "join ESTAB E on E.CODIGOEMPRESA = D.CODIGOEMPRESA and E.CODIGOESTAB = D.CODIGOESTAB "
            "join IMPOSTO I on I.CODIGOIMPOSTO = D.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO "
            "where D.CODIGOEMPRESA = :e and D.CODIGOESTAB = :s and D.DATALCTOCTR between :i and :f "
            "and I.GRUPOIMPOSTO = :g and (:c = 0 or D.CODIGOIMPOSTO = :c) and (:v < 0 or D.VARIACAOIMPOSTO = :v) "
            "order by D.DATAVENCIMENTO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO",
            {empresa, estab, rtl::Variant::FromDate(ini), rtl::Variant::FromDate(fim), FGrupo, codigo, variacao}, *FDebitos);
        FDebitos->First();
        if (!FGerarArquivo) return;
        delete Resultado;
        Resultado = nullptr;
        // The name is made of the numbers alone: no text of a parameter or
        // of the data becomes part of the path.
        const std::string nome = "DAR-" + FImposto + "-" + std::to_string(empresa) + "-" + std::to_string(estab) + "-" +
                                 rtl::FormatDateTime("yyyymm", ini) + ".txt";
        Resultado = new TnResultadoDAR(nome, Linhas());
    }

private:
    static std::string Valor(double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", rtl::RoundTo(v, 2));
        return buf;
    }

    std::vector<std::string> Linhas() {
        std::vector<std::string> linhas;
        for (FDebitos->First(); !FDebitos->Eof(); FDebitos->Next()) {
            auto f = [this](const char* n) { return FDebitos->FieldByName(n); };
            const double principal = f("VALORDEBITO")->AsFloat(), multa = f("PREVVALORMULTA")->AsFloat(),
                         juros = f("PREVVALORJUROS")->AsFloat();
            linhas.push_back(Nutil::LimparStrToInteger(f("INSCRESTAD")->AsString(), "") + ";" +
                             f("CODIGOIMPOSTO")->AsString() + ";" + f("VARIACAOIMPOSTO")->AsString() + ";" +
                             rtl::FormatDateTime("mm/yyyy", f("DATAFINAL")->AsDateTime()) + ";" +
                             rtl::FormatDateTime("dd/mm/yyyy", f("DATAVENCIMENTO")->AsDateTime()) + ";" +
                             Valor(principal) + ";" + Valor(multa) + ";" + Valor(juros) + ";" +
                             Valor(principal + multa + juros));
        }
        FDebitos->First();
        return linhas;
    }

    std::string FClasse, FGrupo, FImposto;
    TnClientDataSet* FDebitos;
};

const bool kRegistrado = [] {
    Nutilform::RegistrarClasse("TnArqDPICMSDFExportacaoDARICMS", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnArqDPICMSDFExportacaoDAR(o, "TnArqDPICMSDFExportacaoDARICMS", "2.18", "ICMS");
    });
    Nutilform::RegistrarClasse("TnArqDPICMSDFExportacaoDARISS", [](rtl::TComponent* o) -> rtl::TComponent* {
        return new TnArqDPICMSDFExportacaoDAR(o, "TnArqDPICMSDFExportacaoDARISS", "3.01", "ISS");
    });
    return true;
}();

}  // namespace
