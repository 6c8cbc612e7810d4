#pragma once
// Report definition: the parameters of the parameter form, the page, the
// bands with their objects and, for listings the host fills, the main
// cursor's SQL. Read from <plugin>.report.json and checked on load.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Types.h"

// Positions and sizes are layout units of 1/96 inch; the paper is in inches.
constexpr double kUnidadesPorPolegada = 96.0;

struct TnrwFonte {
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class TnrwTipoObjeto { Label, Memo, Line, Box };

// A value a label adds up: a layout variable's (its text read as the reports
// write amounts, "1.234,56") or a column's of the main cursor.
struct TnrwParcelaDef {
    std::string Variable;
    std::string Field;
};

struct TnrwObjetoDef {
    TnrwTipoObjeto Tipo = TnrwTipoObjeto::Label;
    std::string Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    TnrwFonte Font;
    std::string Caption;   // fixed text; "@PageNo" and "@PageCount" are the writer's
    std::string Variable;  // layout variable or parameter shown
    std::string Field;     // column of the main cursor shown
    // The sum of these values shown (a form's total of the amounts above it).
    std::vector<TnrwParcelaDef> Sum;
    // Mask of a column's or a sum's value: FormatFloat, or FormatDateTime for
    // a date column; of a variable's, FormatDateTime of the date its text
    // holds ("" the value as it stands).
    std::string Format;
    bool Visible = true;
    // A label whose text is cut to its width on purpose (a fixed-width
    // field): the writer does not report the cut.
    bool Clip = false;
    double LineWidth = 1;
};

struct TnrwBandaDef {
    int Number = 0;
    double Height = 0;
    // The band grows, as it prints, to hold every line of its memos.
    bool Stretch = false;
    std::vector<TnrwObjetoDef> Objects;
};

// When a declared check of a parameter runs: before the run asks its
// confirmation (the book-control write-back), or after it.
enum class TnrwMomento { AntesDaConfirmacao, DepoisDaConfirmacao };

// A check the report declares for a parameter: the message raised, as it
// stands, when it fails, and when it runs.
struct TnrwConferenciaDef {
    std::string Mensagem;
    TnrwMomento Momento = TnrwMomento::DepoisDaConfirmacao;
};

struct TnrwParamDef {
    std::string Name;
    std::string Caption;
    std::string Kind = "text";
    std::string Default;
    // An integer's bounds, where a number has a bounded meaning (a count, a
    // sheet number).
    std::optional<long long> Min, Max;
    // A date's bounds ("min", "max" as dd/mm/aaaa): the years the host's
    // tables hold unless the definition narrows them.
    rtl::TDateTime DataMin = 0, DataMax = 0;
    // May be left empty (a date whose absence the report fills in).
    bool Opcional = false;
    // The form's control ("checklist", "combo", "link"; "" a plain field)
    // and the codes of a list's items, in the list's order: a combo takes one
    // of them, a checklist some of them separated by ";".
    std::string Controle;
    std::vector<std::string> Itens;
    // Why the form refuses the value for this parameter ("" when it takes
    // it), read with the run-time's own conversions as the reports read it:
    // integers take only a sign and decimal digits, flags are "0" or "1",
    // text takes anything.
    std::string Recusa(const std::string& valor) const;

    // The report's own check of the value ("message", "checked"): a date
    // that is none (empty or no date), any other kind's value the form would
    // refuse.
    std::optional<TnrwConferenciaDef> Invalido;
    // The end of a range ("notBefore"): its value may not come before the one
    // of the parameter named (its start), of the same kind.
    std::string NaoAntesDe;
    std::optional<TnrwConferenciaDef> Ordem;
    // The longest period the report serves, in months ("maxMonths" of
    // "notBefore"; 0 any), checked with the order.
    int MesesMax = 0;
    // The end stands for its whole month ("endOfMonth" of "notBefore"): the
    // start is compared with the end of the end's month, so a competence
    // typed as any day of the month is in order with a start of that month.
    bool OrdemAteFimDoMes = false;
    // Why a period of these dates is longer than the report serves ("" when
    // it is not).
    std::string PeriodoLongo(rtl::TDateTime inicio, rtl::TDateTime fim) const;
};

// The years a date parameter takes unless its definition narrows them.
constexpr int kAnoMinimoParam = 1900, kAnoMaximoParam = 2099;

// The one reading of a date parameter's text (dd/mm/aaaa, blanks around it
// ignored): false when it holds no date.
bool LerDataParam(const std::string& valor, rtl::TDateTime& data);

struct TnrwPaginaDef {
    double PaperWidth = 8.27;  // A4
    double PaperHeight = 11.69;
    int Orientation = 0;  // 0 portrait, 1 landscape
    double MarginTop = 0.4, MarginBottom = 0.4, MarginLeft = 0.4, MarginRight = 0.4;
};

// Bands that take the place of the definition's own of the same number
// while a parameter has one of some values (or any value but some): the
// print models of one report, each with its own layout of a band.
struct TnrwVarianteDef {
    std::string Param;
    std::vector<std::string> Valores;
    bool Exceto = false;  // any value but Valores
    std::map<int, TnrwBandaDef> Bands;
    bool Vale(const std::string& valor) const;
};

struct TnrwDefinicao {
    std::string Arquivo;  // where it was read from
    std::string Report;   // plug-in name
    std::string Title;
    TnrwPaginaDef Page;
    std::vector<TnrwParamDef> Params;
    std::string Sql;
    std::map<int, TnrwBandaDef> Bands;  // the bands in use
    std::map<int, TnrwBandaDef> BandsBase;  // the definition's own, without variants
    std::vector<TnrwVarianteDef> Variantes;

    // Reads and checks a definition; a fault raises a message naming the file
    // and the entry.
    static TnrwDefinicao Carregar(const std::string& arquivo);
    static TnrwDefinicao Ler(const std::string& json, const std::string& arquivo);
    const TnrwBandaDef* Banda(int n) const;
    // The first variant that holds for the parameters' values (-1: none),
    // and the bands with that variant's in place.
    int VarianteDe(const std::function<std::string(const std::string&)>& valorDoParam) const;
    std::map<int, TnrwBandaDef> BandasDaVariante(int variante) const;
};
