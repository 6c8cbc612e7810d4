// Stand-in of the host's DIPJ IPI provider (TnFisDPGerarDIPJIPI): the IPI
// fichas 19 to 26 of an establishment's declaration, as the host's result
// tables hold them, one table a ficha (cdsFicha19 .. cdsFicha26).
//
// The DIPJ statement reads these tables by column position, so the order of
// each ficha's columns below is its contract with the statement: a column is
// added at the end, never in between.
//
// A row belongs to the run when its company is pCodigoEmpresa, its
// establishment is in pCodigoEstab (a code, a list or an interval; "" or
// "0": all) and its range (DATAINICIAL, DATAFINAL: the declaration's year,
// or the sub-period of a line of ficha 20) lies within pDataInicial ..
// pDataFinal; rows come in the range's order, then the line's (SEQ).
#include <string>
#include <vector>

#include "Nutilform.h"
#include "TnProvedorTabelas.h"
#include "TnTabelasResultado.h"

namespace {

using T = TFieldType;

const char* const kClasse = "TnFisDPGerarDIPJIPI";

// A column of a ficha: the dataset's field and the result table's column.
struct TColunaFicha {
    const char* Nome;
    T Tipo;
    int Tamanho;
};

struct TFicha {
    const char* Componente;
    const char* TabelaBanco;
    std::vector<TColunaFicha> Colunas;
};

const TColunaFicha kOrdem{"ORDEM", T::ftString, 3};
const TColunaFicha kCnpjCpf{"CNPJCPF", T::ftString, 18};
const TColunaFicha kValor{"VALOR", T::ftFloat, 0};
const TColunaFicha kSubstTributaria{"SUBSTTRIBUTARIA", T::ftString, 3};
const TColunaFicha kClassFiscal{"CLASSIFICACAOFISCAL", T::ftString, 10};
const TColunaFicha kEx{"EX", T::ftString, 3};
const TColunaFicha kInsumoMercadoria{"INSUMOMERCADORIA", T::ftString, 20};
const TColunaFicha kDescricao{"DESCRICAO", T::ftString, 200};

// The fichas in the order the statement prints them.
const std::vector<TFicha> kFichas = {
    // The establishment: its CNPJ, kind (industrial or equiparado), whether
    // it is a substitute or substituted taxpayer, its electronic books and
    // the declaration's range.
    {"cdsFicha19",
     "DP_FISDPGERARDIPJIPI_FICHA19",
     {kCnpjCpf,
      {"TIPOESTABELECIMENTO", T::ftString, 40},
      {"SUBSTITUTO", T::ftString, 3},
      {"SUBSTITUIDO", T::ftString, 3},
      {"ESCRITURACAOELETRONICA", T::ftString, 3},
      {"DATAINICIAL", T::ftDate, 0},
      {"DATAFINAL", T::ftDate, 0}}},
    // The balance of each assessment sub-period.
    {"cdsFicha20",
     "DP_FISDPGERARDIPJIPI_FICHA20",
     {{"CNPJCONTRIBUINTE", T::ftString, 18},
      {"MES", T::ftString, 10},
      {"PERIODO", T::ftString, 20},
      {"SALDOCREDOR", T::ftFloat, 0},
      {"DEBITO", T::ftFloat, 0},
      {"CREDITO", T::ftFloat, 0},
      {"SALDOAPURADO", T::ftFloat, 0},
      {"CREDORDEVEDOR", T::ftString, 10}}},
    // Entries and credits by CFOP.
    {"cdsFicha21",
     "DP_FISDPGERARDIPJIPI_FICHA21",
     {kDescricao, {"BASECOMCREDITO", T::ftFloat, 0}, {"BASESEMCREDITO", T::ftFloat, 0}, {"IPICREDITADO", T::ftFloat, 0}}},
    // Exits and debits by CFOP.
    {"cdsFicha22",
     "DP_FISDPGERARDIPJIPI_FICHA22",
     {kDescricao, {"BASECOMDEBITO", T::ftFloat, 0}, {"BASESEMDEBITO", T::ftFloat, 0}, {"IPIDEBITADO", T::ftFloat, 0}}},
    // The main suppliers.
    {"cdsFicha23", "DP_FISDPGERARDIPJIPI_FICHA23", {kOrdem, kCnpjCpf, kValor, kSubstTributaria}},
    // The entries by tax classification.
    {"cdsFicha24", "DP_FISDPGERARDIPJIPI_FICHA24", {kOrdem, kClassFiscal, kEx, kInsumoMercadoria, kValor, kSubstTributaria}},
    // The main customers.
    {"cdsFicha25", "DP_FISDPGERARDIPJIPI_FICHA25", {kOrdem, kCnpjCpf, kValor, kSubstTributaria}},
    // The exits by tax classification.
    {"cdsFicha26", "DP_FISDPGERARDIPJIPI_FICHA26", {kOrdem, kClassFiscal, kEx, kInsumoMercadoria, kValor, kSubstTributaria}},
};

const std::vector<std::string> kFiltros = {"pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab"};

std::vector<TnTabelaProvedor> Tabelas() {
    std::vector<TnTabelaProvedor> tabelas;
    for (const TFicha& f : kFichas) {
        std::vector<TnCampoProvedor> campos;
        for (const TColunaFicha& c : f.Colunas) campos.emplace_back(c.Nome, c.Tipo, c.Tamanho);
        // Establishment by establishment: the fichas have no column of their
        // own for it.
        tabelas.emplace_back(f.Componente, f.TabelaBanco, std::move(campos), "CODIGOESTAB, DATAINICIAL, SEQ", kFiltros);
    }
    return tabelas;
}

const TnDeclaracaoProvedor kGerarDIPJIPI{
    kClasse,
    {{"pDataInicial", TnpqTipoParam::Data, "DATAINICIAL", TnFiltroParam::APartirDe, true},
     {"pDataFinal", TnpqTipoParam::Data, "DATAFINAL", TnFiltroParam::Ate, true},
     {"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA", TnFiltroParam::Igual, true},
     {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista}},
    Tabelas()};

std::string TipoSql(const TColunaFicha& c) {
    if (c.Tipo == T::ftFloat) return "DOUBLE PRECISION";
    if (c.Tipo == T::ftDate) return "DATE";
    return "VARCHAR(" + std::to_string(c.Tamanho) + ")";
}

// Each ficha's result table: the establishment, the range and the line's
// order, then the ficha's own columns (ficha 19 holds the range in its own).
TnResultadosProvedor Resultados() {
    TnResultadosProvedor r{"dipj-ipi", 1, {}};
    for (const TFicha& f : kFichas) {
        std::vector<TnColunaResultado> colunas{{"CODIGOEMPRESA", "INTEGER", true},
                                               {"CODIGOESTAB", "INTEGER", true},
                                               {"DATAINICIAL", "DATE", true},
                                               {"DATAFINAL", "DATE", true},
                                               {"SEQ", "INTEGER", true}};
        for (const TColunaFicha& c : f.Colunas)
            if (std::string(c.Nome) != "DATAINICIAL" && std::string(c.Nome) != "DATAFINAL")
                colunas.emplace_back(c.Nome, TipoSql(c), false, c.Tipo == T::ftFloat ? "0" : "");
        r.Tabelas.emplace_back(f.TabelaBanco, std::move(colunas),
                               std::vector<std::string>{"CODIGOEMPRESA", "CODIGOESTAB", "DATAINICIAL", "SEQ"});
    }
    return r;
}

const TnResultadosProvedor kResultadosDIPJIPI = Resultados();

}  // namespace

NRW_REGISTRAR_PROVEDOR(kGerarDIPJIPI)
NRW_REGISTRAR_RESULTADOS(kResultadosDIPJIPI)
