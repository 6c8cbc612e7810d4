// Stand-in of the host's provider of the ISS postings' tax-situation codes
// (TnFisDPListarLctoFisISS): one row per ISS posting of an establishment in a
// range of posting dates, under the origin letters and posting keys of the
// fiscal-postings provider, so that a book finds a line's code by
// "ORIGEM;CHAVELCTOFIS".
//
// Parameters (integers and dates, or their texts; switches 1 on):
//   pCodigoEmpresa, pCodigoEstab   the company and the establishment
//   pDataInicial, pDataFinal       the posting dates
//   pListarEntrada                 entries with an ISS line (ORIGEM "A")
//   pListarSaida                   exits with an ISS line ("B")
//   pListarEntradaRet              entries with ISS withheld ("C")
//
// Result of each run (a table found by name, made anew, by origin and key):
//   nClientDataSet   ORIGEM, CHAVELCTOFIS, CST. Cancelled postings and those
//                    of any model are listed too: the books filter them on
//                    their own rows. CST is the smallest CSTISS of the
//                    posting's product lines (of the withheld entry itself),
//                    Null when none is recorded. A database in which a table
//                    the run reads has no CSTISS records no code: the table
//                    then comes without the CST column, which the books read
//                    as optional.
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
#include "nDMConexao.h"

using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarLctoFisISS";

const char* const kParametros[] = {"pCodigoEmpresa", "pCodigoEstab",   "pDataInicial",     "pDataFinal",
                                   "pListarEntrada", "pListarSaida",   "pListarEntradaRet"};

using F = TFieldType;

const std::vector<TFieldDef> kComCST = {
    {"ORIGEM", F::ftString, 1}, {"CHAVELCTOFIS", F::ftLargeint, 0}, {"CST", F::ftInteger, 0}};
const std::vector<TFieldDef> kSemCST(kComCST.begin(), kComCST.end() - 1);

// An origin: its switch, its posting table and key, the condition that
// makes a posting one of ISS, and the table holding its CST (R is the
// posting's alias).
struct TOrigem {
    const char* Param;
    const char* Letra;
    const char* Tabela;
    const char* Chave;
    const char* Iss;
    const char* TabelaCST;
    const char* Cst;
};
const TOrigem kOrigens[] = {
    {"pListarEntrada", "A", "LCTOFISENT", "CHAVELCTOFISENT",
     "exists (select 1 from LCTOFISENTCFOP C where C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CHAVELCTOFISENT = "
     "R.CHAVELCTOFISENT and C.TIPOIMPOSTO = 2)",
     "LCTOFISENTPRODUTO",
     "(select min(P.CSTISS) from LCTOFISENTPRODUTO P where P.CODIGOEMPRESA = R.CODIGOEMPRESA and P.CHAVELCTOFISENT = "
     "R.CHAVELCTOFISENT)"},
    {"pListarSaida", "B", "LCTOFISSAI", "CHAVELCTOFISSAI",
     "exists (select 1 from LCTOFISSAICFOP C where C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CHAVELCTOFISSAI = "
     "R.CHAVELCTOFISSAI and C.TIPOIMPOSTO = 2)",
     "LCTOFISSAIPRODUTO",
     "(select min(P.CSTISS) from LCTOFISSAIPRODUTO P where P.CODIGOEMPRESA = R.CODIGOEMPRESA and P.CHAVELCTOFISSAI = "
     "R.CHAVELCTOFISSAI)"},
    {"pListarEntradaRet", "C", "LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO",
     "(R.BASECALCULOISSQN <> 0 or R.ALIQISSQN <> 0 or R.VALORISSQN <> 0)", "LCTOFISENTRETIDO", "R.CSTISS"},
};

// Whether the host's table records the ISS CST (names from the list above).
bool RegistraCST(const std::string& tabela) {
    std::vector<TFieldDef> defs;
    std::vector<std::vector<Variant>> linhas;
    ConexaoPadrao().ConsultarLinhas("select * from " + tabela + " where 1 = 0", {}, defs, linhas);
    for (const auto& d : defs)
        if (rtl::SameText(d.Name, "CSTISS")) return true;
    return false;
}

class TnFisDPListarLctoFisISS : public TnDMPowerParam {
public:
    explicit TnFisDPListarLctoFisISS(rtl::TComponent* owner) : TnDMPowerParam(owner) {
        for (const char* p : kParametros) FParams.Param(p);
        provedores::RecarregarTabela(*this, "nClientDataSet", kComCST, {});
    }

    void Executar() override {
        const TnpqPowerParam& p = FParams;
        const auto empresa = static_cast<long long>(provedores::InteiroParam(p, kClasse, "pCodigoEmpresa"));
        const auto estab = static_cast<long long>(provedores::InteiroParam(p, kClasse, "pCodigoEstab"));
        const rtl::TDateTime de = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial"));
        const rtl::TDateTime ate = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));
        std::vector<const TOrigem*> pedidas;
        bool comCST = true;
        for (const TOrigem& o : kOrigens)
            if (provedores::OpcaoParam(p, o.Param)) {
                pedidas.push_back(&o);
                comCST = comCST && RegistraCST(o.TabelaCST);
            }
        std::vector<TConsulta> consultas;
        for (const TOrigem* o : pedidas) {
            provedores::TCondicao c;
            c.Adicionar("R.CODIGOEMPRESA = " + c.Marca(empresa));
            c.Adicionar("R.CODIGOESTAB = " + c.Marca(estab));
            const std::string inicio = c.Marca(Variant::FromDate(de));
            c.Adicionar("R.DATALCTOFIS between " + inicio + " and " + c.Marca(Variant::FromDate(ate)));
            c.Adicionar(o->Iss);
            TConsulta q{"select '" + std::string(o->Letra) + "', R." + o->Chave + (comCST ? ", " + std::string(o->Cst) : "") +
                            " from " + o->Tabela + " R",
                        {}};
            q.Juntar(c.Sql() + " order by 2", c.Valores());
            consultas.push_back(std::move(q));
        }
        const std::vector<TFieldDef>& defs = comCST ? kComCST : kSemCST;
        provedores::RecarregarTabela(*this, "nClientDataSet", defs, provedores::Consultar(consultas, defs));
    }
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisISS)
