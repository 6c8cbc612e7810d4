#pragma once
// Layout objects of a running report, made from its definition. Reports move,
// hide and caption them; changes last for the rest of the run.
#include <string>
#include <vector>

#include "TObject.h"
#include "TnrwDefinicao.h"

class TnpqObjeto : public rtl::TObject {
public:
    explicit TnpqObjeto(const TnrwObjetoDef& def, int band)
        : Left(def.Left), Top(def.Top), Width(def.Width), Height(def.Height), Visible(def.Visible),
          FName(def.Name), FTipo(def.Tipo), FBand(band) {}

    const std::string& Name() const { return FName; }
    TnrwTipoObjeto Tipo() const { return FTipo; }
    int Band() const { return FBand; }

    double Left, Top, Width, Height;
    bool Visible;

private:
    std::string FName;
    TnrwTipoObjeto FTipo;
    int FBand;
};

// A label or memo: a fixed caption, or the text of a layout variable, of a
// column of the main cursor or of a sum of those.
class TnpqLabel : public TnpqObjeto {
public:
    explicit TnpqLabel(const TnrwObjetoDef& def, int band)
        : TnpqObjeto(def, band), Alignment(def.Alignment), Font(def.Font), Clip(def.Clip), FCaption(def.Caption),
          FVariable(def.Variable), FField(def.Field), FSum(def.Sum), FFormat(def.Format) {}

    const std::string& Caption() const { return FCaption; }
    // A caption set by the report replaces whatever the label showed.
    void SetCaption(const std::string& c) {
        FCaption = c;
        FVariable.clear();
        FField.clear();
        FSum.clear();
    }
    const std::string& Variable() const { return FVariable; }
    const std::string& Field() const { return FField; }
    const std::vector<TnrwParcelaDef>& Sum() const { return FSum; }
    const std::string& Format() const { return FFormat; }

    int Alignment;  // 0 left, 1 right, 2 centre
    TnrwFonte Font;
    // Its text is cut to the width on purpose.
    bool Clip;

private:
    std::string FCaption;
    std::string FVariable;
    std::string FField;
    std::vector<TnrwParcelaDef> FSum;
    std::string FFormat;
};
using TnpqMemo = TnpqLabel;

// A line or a box.
class TnpqShape : public TnpqObjeto {
public:
    explicit TnpqShape(const TnrwObjetoDef& def, int band) : TnpqObjeto(def, band), LineWidth(def.LineWidth) {}
    double LineWidth;
};
