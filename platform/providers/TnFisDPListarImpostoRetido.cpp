// Stand-in of the host's listing of the federal taxes withheld on the
// entries (TnFisDPListarImpostoRetido): what the withheld entries
// (LCTOFISENTRETIDO) hold, a row a document and tax, with its assessment
// state. It lists what the posting tables hold.
//
// Parameters (text):
//   pCodigoEmpresa              the company
//   pCodigoEstab                a code, a list or an interval ("" or "0": all)
//   pDataInicial, pDataFinal    the withholding days (DATA)
//   pLctoFisRetido              "0" the withholdings no federal debit took
//                               yet, "1" those a debit took
//                               (LCTOFISENTRETIDODEBITOFED of that tax)
//   pCodigoPessoa               a list or an interval of persons ("": all)
//   pEntrada, pSaida, pImposto  kept: the rows are the entries' federal taxes
//
// Results of each run (memory tables found by name, made anew):
//   cdsDados    a row per entry and tax withheld (base, rate or value not 0):
//               TIPOIMPOSTO 20 IRRF, 24 PIS, 25 COFINS, 26 CSLL with the
//               entry's tax code and variation; DATA the day of the posting
//               (when the tax is withheld), INSCRFEDERAL the person's
//   cdsPessoa   the persons of those rows, indexed on CODIGOPESSOA
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnDMPowerParam.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"

using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarImpostoRetido";

const char* const kParametros[] = {"pCodigoEmpresa", "pCodigoEstab",   "pDataInicial", "pDataFinal", "pLctoFisRetido",
                                   "pCodigoPessoa",  "pEntrada",       "pSaida",       "pImposto"};

using F = TFieldType;
using TLinhas = std::vector<std::vector<Variant>>;

enum { dCodigoPessoa = 3 };
const std::vector<TFieldDef> kDados = {
    {"CODIGOEMPRESA", F::ftInteger, 0},  {"CODIGOESTAB", F::ftInteger, 0},    {"LCTOFISRETIDO", F::ftInteger, 0},
    {"CODIGOPESSOA", F::ftInteger, 0},   {"CHAVELCTOFIS", F::ftInteger, 0},   {"DATALCTOFIS", F::ftDate, 0},
    {"NUMERONF", F::ftInteger, 0},       {"ESPECIENF", F::ftString, 20},      {"SERIENF", F::ftString, 4},
    {"VALORCONTABIL", F::ftFloat, 0},    {"DATA", F::ftDate, 0},              {"BASECALCULO", F::ftFloat, 0},
    {"ALIQ", F::ftFloat, 0},             {"VALOR", F::ftFloat, 0},            {"CODIGOIMPOSTO", F::ftInteger, 0},
    {"VARIACAOIMPOSTO", F::ftInteger, 0}, {"TIPOIMPOSTO", F::ftInteger, 0},   {"INSCRFEDERAL", F::ftString, 20},
};
const std::vector<TFieldDef> kPessoa = {{"CODIGOPESSOA", F::ftInteger, 0},
                                        {"NOMEPESSOA", F::ftString, 100},
                                        {"SIGLAESTADO", F::ftString, 2},
                                        {"INSCRFEDERAL", F::ftString, 20}};

// The federal taxes of an entry: their type and the suffix of their columns.
const std::pair<int, const char*> kImpostos[] = {{20, "IRRF"}, {24, "PIS"}, {25, "COFINS"}, {26, "CSLL"}};

class TnFisDPListarImpostoRetido : public TnDMPowerParam {
public:
    explicit TnFisDPListarImpostoRetido(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        provedores::RecarregarTabela(*this, "cdsDados", kDados, {});
        provedores::RecarregarTabela(*this, "cdsPessoa", kPessoa, {});
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const auto empresa = static_cast<long long>(provedores::InteiroParam(p, kClasse, "pCodigoEmpresa"));
        const auto estabs = provedores::ListaParam(p, kClasse, "pCodigoEstab");
        const auto pessoas = provedores::ListaParam(p, kClasse, "pCodigoPessoa");
        const rtl::TDateTime de = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial"));
        const rtl::TDateTime ate = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));
        const int retido = provedores::InteiroParam(p, kClasse, "pLctoFisRetido");
        if (retido != 0 && retido != 1)
            throw rtl::Exception(std::string(kClasse) + ": pLctoFisRetido deve ser 0 ou 1.");
        std::vector<TConsulta> consultas;
        for (const auto& [tipo, sufixo] : kImpostos) {
            const std::string s = sufixo;
            provedores::TCondicao c;
            c.Adicionar("R.CODIGOEMPRESA = " + c.Marca(empresa));
            c.Lista("R.CODIGOESTAB", estabs);
            const std::string inicio = c.Marca(Variant::FromDate(de));
            c.Adicionar("R.DATALCTOFIS between " + inicio + " and " + c.Marca(Variant::FromDate(ate)));
            c.Lista("R.CODIGOPESSOA", pessoas);
            c.Adicionar("(R.BASECALCULO" + s + " <> 0 or R.ALIQ" + s + " <> 0 or R.VALOR" + s + " <> 0)");
            c.Adicionar(std::string(retido ? "" : "not ") +
                        "exists (select 1 from LCTOFISENTRETIDODEBITOFED RDF where RDF.CODIGOEMPRESA = "
                        "R.CODIGOEMPRESA and RDF.CODIGOESTAB = R.CODIGOESTAB and RDF.CHAVELCTOFISENTRETIDO = "
                        "R.CHAVELCTOFISENTRETIDO and RDF.TIPOIMPOSTORETIDO = " +
                        std::to_string(tipo) + ")");
            TConsulta q{"select R.CODIGOEMPRESA, R.CODIGOESTAB, " + std::to_string(retido) +
                            ", R.CODIGOPESSOA, R.CHAVELCTOFISENTRETIDO, R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, "
                            "R.SERIENF, R.VALORCONTABIL, R.DATALCTOFIS, R.BASECALCULO" + s + ", R.ALIQ" + s +
                            ", R.VALOR" + s + ", R.CODIGOIMPOSTO" + s + ", R.VARIACAOIMPOSTO" + s + ", " +
                            std::to_string(tipo) +
                            ", P.INSCRFEDERAL from LCTOFISENTRETIDO R left join PESSOA P on P.CODIGOPESSOA = "
                            "R.CODIGOPESSOA",
                        {}};
            q.Juntar(c.Sql() + " order by R.CODIGOESTAB, R.DATALCTOFIS, R.CHAVELCTOFISENTRETIDO", c.Valores());
            consultas.push_back(std::move(q));
        }
        TLinhas linhas = provedores::Consultar(consultas, kDados);
        std::set<long long> codigos;
        for (const auto& l : linhas)
            if (!l[dCodigoPessoa].IsNull()) codigos.insert(l[dCodigoPessoa].AsInteger());
        provedores::RecarregarTabela(*this, "cdsDados", kDados, std::move(linhas));
        provedores::RecarregarTabela(
            *this, "cdsPessoa", kPessoa,
            provedores::Consultar(
                provedores::ConsultasPorCodigos("select CODIGOPESSOA, NOMEPESSOA, SIGLAESTADO, INSCRFEDERAL from PESSOA",
                                                "CODIGOPESSOA", {codigos.begin(), codigos.end()},
                                                " order by CODIGOPESSOA"),
                kPessoa))
            ->SetIndexFieldNames("CODIGOPESSOA");
    }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPListarImpostoRetido)
