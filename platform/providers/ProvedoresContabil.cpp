// Stand-in of the host's accounting balance provider
// (TnCtbDPGerarSaldoCtbIndividual): the balances of a company's chart of
// accounts (PLANOESPEC) over a period, from the accounting postings of its
// establishments (LCTOCTB). It only adds up what the postings hold.
//
// Parameters (text): pCodigoEmpresa; pCodigoEstab (a code, a list or an
// interval; "" or "0": all); pDataInicial, pDataFinal (dd/mm/yyyy or ISO);
// pConsiderarFiltroLctoCtb ("1": the postings of the host's filter are left
// out, those of origin gFiltroLctoCtb dated from gFiltroLctoCtbDataInicial
// to gFiltroLctoCtbDataFinal, named values of nDMDBXDataModel; a date not
// given bounds nothing), pFiltroOrigemLcto (only the postings of that
// origin count; the host's filter then leaves none of them out).
// Preparar clears them for a new run.
//
// Result nClientDataSet, one row per account of the chart in the order of
// its classification: ContaCtb, ClassifContaCtb, DescrContaCtb,
// TipoContaCtb ("S" synthetic: the sums of the accounts under it),
// SaldoAnterior (before the period, debits less credits), Debito and
// Credito (of the period), SaldoAtual (SaldoAnterior + Debito - Credito).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"
#include "nDMConexao.h"
#include "nDMDBXDataModel.h"

using rtl::Variant;

namespace {

const char* const kClasse = "TnCtbDPGerarSaldoCtbIndividual";

const std::vector<TFieldDef> kSaldos = {
    {"ContaCtb", TFieldType::ftInteger, 0},     {"ClassifContaCtb", TFieldType::ftString, 30},
    {"DescrContaCtb", TFieldType::ftString, 100}, {"TipoContaCtb", TFieldType::ftString, 1},
    {"SaldoAnterior", TFieldType::ftFloat, 0},  {"Debito", TFieldType::ftFloat, 0},
    {"Credito", TFieldType::ftFloat, 0},        {"SaldoAtual", TFieldType::ftFloat, 0},
};

// A date of the host's filter: none when blank.
std::optional<rtl::TDateTime> DataDoFiltro(const std::string& nome) {
    const std::string t = rtl::Trim(nDMDBXDataModel->ValoresGlobais().Values(nome));
    if (t.empty()) return std::nullopt;
    rtl::TDateTime d;
    if (!rtl::TryStrToDateTime(t, d))
        throw rtl::Exception(std::string(kClasse) + ": " + nome + " inválido: " + Nutil::CitarValor(t));
    return rtl::DateOf(d);
}

class TnCtbDPGerarSaldoCtbIndividual : public TnDMPowerParam {
public:
    explicit TnCtbDPGerarSaldoCtbIndividual(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial", "pDataFinal",
                              "pConsiderarFiltroLctoCtb", "pFiltroOrigemLcto"})
            FParams.Param(p);
        auto* saldos = new TnClientDataSet(this);
        saldos->SetName("nClientDataSet");
        saldos->Carregar(kSaldos, {});
    }

    void Preparar() override {
        for (int i = 0; i < FParams.Count(); ++i) FParams.Items(i)->Clear();
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const int empresa = provedores::InteiroParam(p, kClasse, "pCodigoEmpresa");
        const rtl::TDateTime ini = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial"));
        const rtl::TDateTime fim = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));

        // Debits and credits of each account, before the period and in it.
        provedores::TCondicao c;
        c.Adicionar("CODIGOEMPRESA = " + c.Marca(empresa));
        c.Lista("CODIGOESTAB", Nutilinclusao::LerLista(p.GetValues("pCodigoEstab")));
        c.Adicionar("DATALCTOCTB <= " + c.Marca(Variant::FromDate(fim)));
        const std::string origem = rtl::Trim(p.GetValues("pFiltroOrigemLcto"));
        const std::string filtro = rtl::Trim(nDMDBXDataModel->ValoresGlobais().Values("gFiltroLctoCtb"));
        if (!origem.empty()) {
            c.Adicionar("ORIGEMLCTOCTB = " + c.Marca(origem));
        } else if (rtl::Trim(p.GetValues("pConsiderarFiltroLctoCtb")) == "1" && !filtro.empty()) {
            std::string fora = "coalesce(ORIGEMLCTOCTB, '') = " + c.Marca(filtro);
            if (auto d = DataDoFiltro("gFiltroLctoCtbDataInicial"))
                fora += " and DATALCTOCTB >= " + c.Marca(Variant::FromDate(*d));
            if (auto d = DataDoFiltro("gFiltroLctoCtbDataFinal"))
                fora += " and DATALCTOCTB <= " + c.Marca(Variant::FromDate(*d));
            c.Adicionar("not (" + fora + ")");
        }
        struct TSoma {
            double AntDebito = 0, AntCredito = 0, Debito = 0, Credito = 0;
        };
        std::map<std::int64_t, TSoma> somas;
        for (const bool debito : {true, false}) {
            const std::string conta = debito ? "CONTACTBDEB" : "CONTACTBCRED";
            TnClientDataSet ds;
            rtl::TVariantArray valores{Variant::FromDate(ini)};
            valores.insert(valores.end(), c.Valores().begin(), c.Valores().end());
            ConexaoPadrao().Consultar(
                "select " + conta + " as CONTA, sum(case when DATALCTOCTB < :ini then VALORLCTOCTB else 0 end) as ANTERIOR, "
                "sum(case when DATALCTOCTB < :ini then 0 else VALORLCTOCTB end) as PERIODO from LCTOCTB" + c.Sql() +
                    " and " + conta + " is not null group by " + conta,
                valores, ds);
            for (ds.First(); !ds.Eof(); ds.Next()) {
                TSoma& s = somas[ds.FieldByName("CONTA")->AsInteger()];
                (debito ? s.AntDebito : s.AntCredito) += ds.FieldByName("ANTERIOR")->AsFloat();
                (debito ? s.Debito : s.Credito) += ds.FieldByName("PERIODO")->AsFloat();
            }
        }

        TnClientDataSet plano;
        ConexaoPadrao().Consultar("select CONTACTB, CLASSIFCONTA, DESCRCONTA, TIPOCONTA from PLANOESPEC "
                                  "where CODIGOEMPRESA = :e order by CLASSIFCONTA",
                                  {empresa}, plano);
        struct TConta {
            std::int64_t Codigo;
            std::string Classif;
            Variant Descr, Tipo;
        };
        std::vector<TConta> contas;
        for (plano.First(); !plano.Eof(); plano.Next())
            contas.push_back({plano.FieldByName("CONTACTB")->AsInteger(), plano.FieldByName("CLASSIFCONTA")->AsString(),
                              plano.FieldByName("DESCRCONTA")->Value(), plano.FieldByName("TIPOCONTA")->Value()});
        std::vector<std::vector<Variant>> linhas;
        for (const TConta& conta : contas) {
            // The account's own postings and those of the accounts under it.
            TSoma t;
            for (const TConta& sub : contas) {
                const bool abaixo = sub.Classif == conta.Classif ||
                                    (sub.Classif.size() > conta.Classif.size() &&
                                     sub.Classif.compare(0, conta.Classif.size(), conta.Classif) == 0 &&
                                     sub.Classif[conta.Classif.size()] == '.');
                auto it = somas.find(sub.Codigo);
                if (!abaixo || it == somas.end()) continue;
                t.AntDebito += it->second.AntDebito;
                t.AntCredito += it->second.AntCredito;
                t.Debito += it->second.Debito;
                t.Credito += it->second.Credito;
            }
            const double anterior = rtl::RoundTo(t.AntDebito - t.AntCredito, 2);
            const double debito = rtl::RoundTo(t.Debito, 2), credito = rtl::RoundTo(t.Credito, 2);
            linhas.push_back({Variant(static_cast<long long>(conta.Codigo)), Variant(conta.Classif), conta.Descr, conta.Tipo,
                              anterior, debito, credito, rtl::RoundTo(anterior + debito - credito, 2)});
        }
        // Made anew when a report freed it.
        auto* saldos = dynamic_cast<TnClientDataSet*>(TComponent::FindComponent("nClientDataSet"));
        if (!saldos) {
            saldos = new TnClientDataSet(this);
            saldos->SetName("nClientDataSet");
        }
        provedores::LimparTabela(*saldos);
        provedores::TiparLinhas(*saldos, kSaldos, linhas);
        saldos->Carregar(kSaldos, std::move(linhas));
    }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnCtbDPGerarSaldoCtbIndividual)
