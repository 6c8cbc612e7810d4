#pragma once
// The generic stand-in of a host data provider: it declares its parameters
// and its result tables, and each run fills every table from the host
// database's result table of the same name, filtered by the parameters.
//
// A declaration is all a provider stand-in needs:
//
//   const TnDeclaracaoProvedor kGerarIPI{
//       "TnFisDPGerarIPI",
//       {{"pCodigoEmpresa", TnpqTipoParam::Inteiro, "CODIGOEMPRESA"},
//        {"pCodigoEstab", TnpqTipoParam::Texto, "CODIGOESTAB", TnFiltroParam::Lista},
//        {"pDataInicial", TnpqTipoParam::Data, "DATA", TnFiltroParam::APartirDe}},
//       {{"cdsDados", "DP_FISDPGERARIPI_DADOS", {{"SEQ", TFieldType::ftInteger}, ...}, "SEQ"}}};
//   NRW_REGISTRAR_PROVEDOR(kGerarIPI)
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"
#include "TnpqPowerParam.h"

class TnProvedorTabelas;

// How a parameter restricts the rows of a result table.
enum class TnFiltroParam {
    Igual,      // column = value
    APartirDe,  // column >= value
    Ate,        // column <= value
    Mes,        // column within the month of the value (a date)
    Lista,      // column in the list-or-interval text ("" or "0": all)
    Nenhum,     // not a restriction (options the stand-in only keeps)
    // column = value, an empty text too (the other kinds skip an empty
    // value): '' picks the rows whose column is ''
    IgualMesmoVazio,
    DesdeOMes,        // column from the first day of the value's month
    AteOMes,          // column to the last day of the value's month
    DesdeOTrimestre,  // column from the first day of the value's quarter
    AteOTrimestre,    // column to the last day of the value's quarter
    DozeMesesAntes,   // column within the twelve months before the value's month
    Decendio,         // column within the ten-day period (1-10, 11-20, 21 to the end) of the value
    Ano,              // column within the year of the value (a date); a text that is no date: no row
};

struct TnParamProvedor {
    std::string Nome;
    TnpqTipoParam Tipo = TnpqTipoParam::Texto;
    std::string Coluna;  // of the result tables; empty with Nenhum
    TnFiltroParam Filtro = TnFiltroParam::Igual;
    bool Obrigatorio = false;
    // The value a run takes when the caller sets none.
    std::string Padrao{};
};

struct TnCampoProvedor {
    TnCampoProvedor(std::string nome, TFieldType tipo = TFieldType::ftString, int tamanho = 0, std::string coluna = "",
                    std::string rotulo = "")
        : Nome(std::move(nome)), Tipo(tipo), Tamanho(tamanho), Coluna(std::move(coluna)), Rotulo(std::move(rotulo)) {}
    std::string Nome;
    TFieldType Tipo = TFieldType::ftString;
    int Tamanho = 0;
    // The result table's column, when the field's name can't be one (a
    // dotted name); empty: the field's name.
    std::string Coluna;
    // The field's display name; empty: its name.
    std::string Rotulo;
};

// A table whose values come as columns of periods: the rows of the result
// table are the values of its lines, a line the rows of one ORDEM (the
// declared fields taken from its first row), each row's VALOR under the
// column of its COMPETENCIA; a line is made when it has a row in the range.
enum class TnColunasPeriodo {
    Nenhuma,
    // A column a month of the range, named Nfissfuncoes_u::NomeFieldMesAno
    // ("Mar2025"), or one a sub-column of the month ("Mar2025.Base") by
    // the row's SUBCOLUNA; a month or sub-column without a value is Null.
    Meses,
    // By the row's PERIODICIDADE: 1 a column a month of the range
    // ("Mar2025"), 2 a column a quarter of it (NomeFieldTrimestreAno,
    // "1T2025"); only the periodicities the rows have; Null without a value.
    Periodos,
};
struct TnPeriodosTabela {
    TnColunasPeriodo Tipo = TnColunasPeriodo::Nenhuma;
    std::string Inicio, Fim;  // the date parameters of the range
    std::vector<std::string> Subcolunas;  // Meses
};

struct TnTabelaProvedor {
    TnTabelaProvedor(std::string componente, std::string tabelaBanco, std::vector<TnCampoProvedor> campos,
                     std::string ordem = "", std::vector<std::string> filtros = {})
        : Componente(std::move(componente)), TabelaBanco(std::move(tabelaBanco)), Campos(std::move(campos)),
          Ordem(std::move(ordem)), Filtros(std::move(filtros)) {}
    std::string Componente;   // name the reports find it by
    std::string TabelaBanco;  // result table of the host database
    std::vector<TnCampoProvedor> Campos;
    std::string Ordem;        // SQL order ("SEQ, DATA")
    // Parameters that restrict this table; empty: every parameter whose
    // column the table has.
    std::vector<std::string> Filtros;
    // The column of a result table that holds several tables and names the
    // component each row is of (TABELA); empty: every row is the table's.
    std::string ColunaComponente;
    TnPeriodosTabela Periodos;
    // Meses: sub-columns after Periodos' own, made only when a row of the
    // run holds a value of theirs (a run without one has no such columns).
    std::vector<std::string> SubcolunasOpcionais;
    std::string Indice;  // IndexFieldNames after each run
    // How a parameter restricts this table when it differs from the
    // declaration's (another column, another kind), by the parameter's name.
    std::vector<TnParamProvedor> FiltrosProprios;
};

// cdsDados of a table of TabelaDeDemonstrativoMensal: SEQ, DESCRICAO, TIPO,
// then a value column a month of pCompetenciaIni to pCompetenciaFim
// ("Mar2025", labelled "03/2025"; Null where the month has no value); the
// parameters of filtros restrict it.
TnTabelaProvedor DemonstrativoMensal(std::string tabelaBanco, std::vector<std::string> filtros);

struct TnDeclaracaoProvedor {
    std::string Classe;
    std::vector<TnParamProvedor> Params;
    std::vector<TnTabelaProvedor> Tabelas;
    // The provider also serves the month-by-month statement: a run given
    // pCompetenciaIni (always, when it declares no tables) makes cdsDados,
    // the lines of its assessment with a value column a month (TnTabelaMeses.h).
    bool Meses = false;
    // Called after each run with the tables filled: what a provider derives
    // from its rows beyond the filters.
    void (*AposExecutar)(TnProvedorTabelas& provedor) = nullptr;
    // A table its owner freed after taking it (a report that frees what it
    // read, then runs the provider again) is made again by the next run;
    // otherwise a missing table fails the run, naming it.
    bool RefazTabelasLiberadas = false;
    // How a declared parameter restricts the tables in this run, when that
    // hangs on the run's values (an option of the establishment in force);
    // asked once a run and parameter. None: as declared.
    TnFiltroParam (*FiltroDaExecucao)(TnProvedorTabelas& provedor, const TnParamProvedor& param) = nullptr;
};

class TnProvedorTabelas : public TnDMPowerParam {
public:
    TnProvedorTabelas(const TnDeclaracaoProvedor& declaracao, rtl::TComponent* owner);
    void Executar() override;
    const TnDeclaracaoProvedor& Declaracao() const { return FDecl; }
    std::string ClassName() const override { return FDecl.Classe; }

private:
    // The declared table, made empty (again, when the owner freed it).
    TnClientDataSet* CriarTabela(const TnTabelaProvedor& t);
    // A table of period columns from its rows (TnColunasPeriodo).
    void MontarPeriodos(const TnTabelaProvedor& t, TnClientDataSet& fonte, TnClientDataSet& destino);
    const TnDeclaracaoProvedor& FDecl;
};

// Registers a declared provider under its class name.
#define NRW_REGISTRAR_PROVEDOR(decl)                                                                         \
    namespace {                                                                                              \
    const bool nrwProvedor_##decl = (Nutilform::RegistrarClasse(                                              \
                                         (decl).Classe,                                                      \
                                         [](rtl::TComponent* o) -> rtl::TComponent* { return new TnProvedorTabelas(decl, o); }), \
                                     true);                                                                  \
    }
