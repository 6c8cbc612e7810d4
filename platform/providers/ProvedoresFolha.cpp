// Stand-in of the host's payroll figure provider (TnFisDPApurarNumeroFuncionario):
// for a company's establishments and a range of months, the number the
// rule pRegra gives over the payroll's counts of each month (the variables
// FpaQtdFunAtu, employees, and FpaQtdDirAtu, directors, read from the
// host's result table), written into the caller's own table.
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

const char* const kClasse = "TnFisDPApurarNumeroFuncionario";

// The rule's variables and the result table's columns they are read from.
const struct {
    const char* Variavel;
    const char* Coluna;
} kVariaveis[] = {{"FpaQtdFunAtu", "FPAQTDFUNATU"}, {"FpaQtdDirAtu", "FPAQTDDIRATU"}};

class TnFisDPApurarNumeroFuncionario : public TnDMPowerParam {
public:
    explicit TnFisDPApurarNumeroFuncionario(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal", "pRegra",
                              "pCodigoOperacaoFis", "pCdsTotalRef"})
            FParams.Param(p);
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const int empresa = provedores::InteiroParam(p, kClasse, "pCodigoEmpresa");
        const rtl::TDateTime ini = rtl::StartOfTheMonth(provedores::DataParam(p, kClasse, "pDataInicial"));
        const rtl::TDateTime fim = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));
        const std::string regra = p.GetValues("pRegra");
        const std::string operacao = rtl::Trim(p.GetValues("pCodigoOperacaoFis"));
        double codigoOperacao = 0;
        if (!operacao.empty() && !rtl::TryStrToFloat(operacao, codigoOperacao))
            throw rtl::Exception(std::string(kClasse) + ": pCodigoOperacaoFis inválido: " + Nutil::CitarValor(operacao));
        const int referencia = provedores::InteiroParam(p, kClasse, "pCdsTotalRef");
        auto* destino = dynamic_cast<TnClientDataSet*>(rtl::TObject::FromHandle(referencia));
        if (!destino)
            throw rtl::Exception(std::string(kClasse) + ": pCdsTotalRef (" + rtl::IntToStr(referencia) +
                                 ") não identifica uma tabela existente");

        provedores::TCondicao c;
        c.Adicionar("CODIGOEMPRESA = " + c.Marca(empresa));
        c.Lista("CODIGOESTAB", Nutilinclusao::LerLista(p.GetValues("pCodigoEstab")));
        // Markers in the order they stand in the text.
        const std::string de = c.Marca(rtl::Variant::FromDate(ini));
        c.Adicionar("DATAPERIODO between " + de + " and " + c.Marca(rtl::Variant::FromDate(fim)));
        std::string colunas;
        for (const auto& v : kVariaveis) colunas += std::string(", ") + v.Coluna;
        TnClientDataSet meses;
        ConexaoPadrao().Consultar("select CODIGOESTAB, DATAPERIODO" + colunas + " from DP_FISDPAPURARNUMEROFUNCIONARIO" +
                                      c.Sql() + " order by CODIGOESTAB, DATAPERIODO",
                                  c.Valores(), meses);

        Nregras::TResolvedor r;
        r.Variavel = [&meses](const std::string& nome) -> std::optional<double> {
            for (const auto& v : kVariaveis)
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
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPApurarNumeroFuncionario)

namespace {

// The payroll's counts of a month (DATAPERIODO its first day).
const TnResultadosProvedor kResultadosFolha{
    "statements-defam",
    2,
    {{"DP_FISDPAPURARNUMEROFUNCIONARIO",
      {{"CODIGOEMPRESA", "INTEGER", true},
       {"CODIGOESTAB", "INTEGER", true},
       {"DATAPERIODO", "DATE", true},
       {"FPAQTDFUNATU", "INTEGER", false, "0"},
       {"FPAQTDDIRATU", "INTEGER", false, "0"}},
      {"CODIGOEMPRESA", "CODIGOESTAB", "DATAPERIODO"}}}};

}  // namespace

NRW_REGISTRAR_RESULTADOS(kResultadosFolha)
