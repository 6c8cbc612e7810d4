// Stand-ins of the host's payroll figure providers: for a company's
// establishments and a range of months, the number the rule pRegra gives
// over the payroll's figures of each month (read from the host's result
// table), written into the caller's own table.
//  - TnFisDPApurarNumeroFuncionario: the counts, variables FpaQtdFunAtu
//    (employees) and FpaQtdDirAtu (directors);
//  - TnFisDPApurarSalarioFuncionario: the payroll, variables FpaSalFunAtu
//    (employees' salaries) and FpaSalDirAtu (directors' fees), in money.
//
// Parameters: pCodigoEmpresa; pCodigoEstab (a code, a list or an interval;
// "" or "0": all); pDataInicial, pDataFinal (the months from the one of the
// first to the one of the last); pRegra; pCodigoOperacaoFis (written on the
// rows); pCdsTotalRef, the handle (TObject::Handle) of the caller's table,
// which gets one row per establishment and month: CodigoEmpresa,
// CodigoEstab, CodigoOperacaoFis, DataTotal (the month's first day),
// ValorTotal. The table is not emptied first.
#include <optional>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnAvaliadorRegra.h"
#include "TnCondicaoSql.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "TnTabelasResultado.h"
#include "nDMConexao.h"

namespace {

// A rule's variable and the result table's column it is read from.
struct TVariavelFolha {
    const char* Variavel;
    const char* Coluna;
};
using TVariaveisFolha = std::vector<TVariavelFolha>;

const TVariaveisFolha kQuantidades = {{"FpaQtdFunAtu", "FPAQTDFUNATU"}, {"FpaQtdDirAtu", "FPAQTDDIRATU"}};
const TVariaveisFolha kSalarios = {{"FpaSalFunAtu", "FPASALFUNATU"}, {"FpaSalDirAtu", "FPASALDIRATU"}};

// One provider a set of variables; the class name heads its messages.
class TnProvedorFolha : public TnDMPowerParam {
public:
    TnProvedorFolha(rtl::TComponent* owner, const char* classe, const TVariaveisFolha& variaveis)
        : TnDMPowerParam(owner), FClasse(classe), FVariaveis(variaveis) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pRegra",
                              "pCodigoOperacaoFis", "pCdsTotalRef"})
            FParams.Param(p);
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const int empresa = provedores::InteiroParam(p, FClasse, "pCodigoEmpresa");
        const rtl::TDateTime ini = rtl::StartOfTheMonth(provedores::DataParam(p, FClasse, "pDataInicial"));
        const rtl::TDateTime fim = rtl::DateOf(provedores::DataParam(p, FClasse, "pDataFinal"));
        const std::string regra = p.GetValues("pRegra");
        const std::string operacao = rtl::Trim(p.GetValues("pCodigoOperacaoFis"));
        double codigoOperacao = 0;
        if (!operacao.empty() && !rtl::TryStrToFloat(operacao, codigoOperacao))
            throw rtl::Exception(std::string(FClasse) + ": pCodigoOperacaoFis inválido: " + Nutil::CitarValor(operacao));
        const int referencia = provedores::InteiroParam(p, FClasse, "pCdsTotalRef");
        auto* destino = dynamic_cast<TnClientDataSet*>(rtl::TObject::FromHandle(referencia));
        if (!destino)
            throw rtl::Exception(std::string(FClasse) + ": pCdsTotalRef (" + rtl::IntToStr(referencia) +
                                 ") não identifica uma tabela existente");

        provedores::TCondicao c;
        c.Adicionar("CODIGOEMPRESA = " + c.Marca(empresa));
        c.Lista("CODIGOESTAB", Nutilinclusao::LerLista(p.GetValues("pCodigoEstab")));
        // Markers in the order they stand in the text.
        const std::string de = c.Marca(rtl::Variant::FromDate(ini));
        c.Adicionar("DATAPERIODO between " + de + " and " + c.Marca(rtl::Variant::FromDate(fim)));
        std::string colunas;
        for (const auto& v : FVariaveis) colunas += std::string(", ") + v.Coluna;
        TnClientDataSet meses;
        ConexaoPadrao().Consultar("select CODIGOESTAB, DATAPERIODO" + colunas + " from DP_FISDPAPURARNUMEROFUNCIONARIO" +
                                      c.Sql() + " order by CODIGOESTAB, DATAPERIODO",
                                  c.Valores(), meses);

        Nregras::TResolvedor r;
        r.Variavel = [this, &meses](const std::string& nome) -> std::optional<double> {
            for (const auto& v : FVariaveis)
                if (rtl::SameText(nome, v.Variavel)) return meses.FieldByName(v.Coluna)->AsFloat();
            return std::nullopt;
        };
        TField* fEmpresa = destino->FieldByName("CodigoEmpresa");
        TField* fEstab = destino->FieldByName("CodigoEstab");
        TField* fOperacao = destino->FieldByName("CodigoOperacaoFis");
        TField* fData = destino->FieldByName("DataTotal");
        TField* fValor = destino->FieldByName("ValorTotal");
        for (meses.First(); !meses.Eof(); meses.Next()) {
            const double valor = Nregras::Avaliar(regra, r);
            destino->Append();
            fEmpresa->SetAsInteger(empresa);
            fEstab->SetAsInteger(meses.FieldByName("CODIGOESTAB")->AsInteger());
            fOperacao->SetAsFloat(codigoOperacao);
            fData->SetValue(meses.FieldByName("DATAPERIODO")->Value());
            fValor->SetAsFloat(valor);
            destino->Post();
        }
    }

private:
    const char* const FClasse;
    const TVariaveisFolha& FVariaveis;
};

class TnFisDPApurarNumeroFuncionario : public TnProvedorFolha {
public:
    explicit TnFisDPApurarNumeroFuncionario(rtl::TComponent* owner)
        : TnProvedorFolha(owner, "TnFisDPApurarNumeroFuncionario", kQuantidades) {}
};

class TnFisDPApurarSalarioFuncionario : public TnProvedorFolha {
public:
    explicit TnFisDPApurarSalarioFuncionario(rtl::TComponent* owner)
        : TnProvedorFolha(owner, "TnFisDPApurarSalarioFuncionario", kSalarios) {}
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPApurarNumeroFuncionario)
NRW_REGISTRAR_MODULO(TnFisDPApurarSalarioFuncionario)

namespace {

// The payroll's figures of a month (DATAPERIODO its first day): counts and
// amounts.
const TnResultadosProvedor kResultadosFolha{
    "statements-defam",
    2,
    {{"DP_FISDPAPURARNUMEROFUNCIONARIO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"FPAQTDFUNATU", "INTEGER", false, "0"},
       {"FPAQTDDIRATU", "INTEGER", false, "0"},
       {"FPASALFUNATU", "DOUBLE PRECISION", false, "0"},
       {"FPASALDIRATU", "DOUBLE PRECISION", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATAPERIODO"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosFolha)
