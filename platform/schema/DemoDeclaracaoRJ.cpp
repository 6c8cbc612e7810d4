// The DECLAN-IPM of the RJ branch (Rio de Janeiro) for the base year 2025,
// as its provider gives it when run in March 2026: the identification, the
// summaries of operations, the value added and its split by municipality,
// and the monthly gross revenue of the branch and of the company, read from
// the year's exits.
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 9;
const char* const kPeriodo = "2026-03-01";

void Linha(TnConexaoSQLite& c, const char* dataset, int linha, Schema::TCamposDemo campos) {
    Schema::LinhaBloco(c, "DP_FISDPGERARICMSRJDECLAN_BLOCO", kEstab, kPeriodo, dataset, linha, campos);
}

// A summary quadro: a heading (TipoRegistro 0) where the value is negative.
void Resumo(TnConexaoSQLite& c, const char* dataset, std::initializer_list<std::pair<const char*, double>> linhas) {
    int n = 0;
    for (const auto& [descr, valor] : linhas) {
        if (valor < 0)
            Linha(c, dataset, ++n, {{"TipoRegistro", 0}, {"Descricao", descr}});
        else
            Linha(c, dataset, ++n, {{"TipoRegistro", 1}, {"Descricao", descr}, {"Valor", valor}});
    }
}

void InserirDemoDeclaracaoRJ(TnConexaoSQLite& c) {
    int n = 0;
    for (const auto& [descr, valor] : {std::pair{"Inscrição estadual", "81.234.567"},
                                       std::pair{"Ano-base", "2025"},
                                       std::pair{"Tipo de declaração", "Normal"},
                                       std::pair{"Regime de apuração", "Normal"},
                                       std::pair{"Atividade econômica (CNAE)", "4711-3/02"}})
        Linha(c, "cdsDeclanQuadroA", ++n, {{"Descricao", descr}, {"Valor", valor}});
    Resumo(c, "cdsDeclanQuadroB", {{"Entradas", -1}, {"Do próprio estado", 184350.2}, {"De outros estados", 96420.75},
                                   {"Do exterior", 0}, {"Saídas", -1}, {"Para o próprio estado", 251880.4},
                                   {"Para outros estados", 73215.3}, {"Para o exterior", 0}});
    Resumo(c, "cdsDeclanQuadroC", {{"Mercadorias", -1}, {"Estoque inicial", 142300}, {"Compras", 280770.95},
                                   {"Estoque final", 151840}});
    Resumo(c, "cdsDeclanQuadroD", {{"Valor adicionado", -1}, {"Valor adicionado bruto", 53864.75},
                                   {"Exclusões", 2150}, {"Valor adicionado ajustado", 51714.75}});
    n = 0;
    for (const auto& [uf, municipio, descr, valor] :
         {std::tuple{"RJ", "Rio de Janeiro", "Estabelecimento", 41371.8},
          std::tuple{"RJ", "Niterói", "Prestação de serviço de transporte", 10342.95}})
        Linha(c, "cdsDeclanQuadroE", ++n,
              {{"SiglaEstado", uf}, {"NomeMunic", municipio}, {"Descricao", descr}, {"Valor", valor}});
    // The gross revenue of each month of 2025: the branch's exits and the
    // company's.
    TnClientDataSet meses;
    c.Consultar("SELECT CAST(SUBSTR(DATALCTOFIS, 6, 2) AS INTEGER) AS MES, "
                "ROUND(SUM(CASE WHEN CODIGOESTAB = :s THEN VALORCONTABIL ELSE 0 END), 2) AS ESTAB, "
                "ROUND(SUM(VALORCONTABIL), 2) AS EMPRESA FROM LCTOFISSAI WHERE CODIGOEMPRESA = 1 AND DATALCTOFIS "
                "BETWEEN '2025-01-01' AND '2025-12-31' GROUP BY 1 ORDER BY 1",
                {kEstab}, meses);
    static const char* const kNomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    double estab = 0, empresa = 0;
    n = 0;
    for (meses.First(); !meses.Eof(); meses.Next()) {
        const double e = meses.FieldByName("ESTAB")->AsFloat(), m = meses.FieldByName("EMPRESA")->AsFloat();
        Linha(c, "cdsDeclanQuadroF", ++n,
              {{"TipoRegistro", 1}, {"Descricao", kNomes[meses.FieldByName("MES")->AsInteger() - 1]},
               {"ReceitaBrutaEstab", e}, {"ReceitaBrutaEmpresa", m}});
        estab += e;
        empresa += m;
    }
    Linha(c, "cdsDeclanQuadroF", ++n,
          {{"TipoRegistro", 0}, {"Descricao", "Total"}, {"ReceitaBrutaEstab", rtl::RoundTo(estab, 2)},
           {"ReceitaBrutaEmpresa", rtl::RoundTo(empresa, 2)}});
}

}  // namespace

NRW_SECAO_DEMO(625, InserirDemoDeclaracaoRJ)
