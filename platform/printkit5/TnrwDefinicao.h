#pragma once
// Report definition: the parameters of the parameter form, the page, the
// bands with their objects and, for listings the host fills, the main
// cursor's SQL. Read from <plugin>.report.json and checked on load.
#include <map>
#include <string>
#include <vector>

// Positions and sizes are layout units of 1/96 inch; the paper is in inches.
constexpr double kUnidadesPorPolegada = 96.0;

struct TnrwFonte {
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

enum class TnrwTipoObjeto { Label, Memo, Line, Box };

struct TnrwObjetoDef {
    TnrwTipoObjeto Tipo = TnrwTipoObjeto::Label;
    std::string Name;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    int Alignment = 0;  // 0 left, 1 right, 2 centre
    TnrwFonte Font;
    std::string Caption;   // fixed text; "@PageNo" and "@PageCount" are the writer's
    std::string Variable;  // layout variable or parameter shown
    std::string Field;     // column of the main cursor shown
    bool Visible = true;
    double LineWidth = 1;
};

struct TnrwBandaDef {
    int Number = 0;
    double Height = 0;
    std::vector<TnrwObjetoDef> Objects;
};

struct TnrwParamDef {
    std::string Name;
    std::string Caption;
    std::string Kind = "text";
    std::string Default;
};

struct TnrwPaginaDef {
    double PaperWidth = 8.27;  // A4
    double PaperHeight = 11.69;
    int Orientation = 0;  // 0 portrait, 1 landscape
    double MarginTop = 0.4, MarginBottom = 0.4, MarginLeft = 0.4, MarginRight = 0.4;
};

struct TnrwDefinicao {
    std::string Arquivo;  // where it was read from
    std::string Report;   // plug-in name
    std::string Title;
    TnrwPaginaDef Page;
    std::vector<TnrwParamDef> Params;
    std::string Sql;
    std::map<int, TnrwBandaDef> Bands;

    // Reads and checks a definition; a fault raises a message naming the file
    // and the entry.
    static TnrwDefinicao Carregar(const std::string& arquivo);
    static TnrwDefinicao Ler(const std::string& json, const std::string& arquivo);
    const TnrwBandaDef* Banda(int n) const;
};
