// The totals of one tax by rate: the family's run with the rate as key.
#include "SysUtils.h"
#include "TnRelTotalChave.h"
#include "nrwBaseDllReg.h"

// Supplies the rate as the key that TnRelTotalChave groups and captions by, and hands the
// pAliquota filter on to the provider. ValorChave and DescricaoChave read the totals row through a
// field index that CarregarIndicesProprios must have set first.
class TfrTaxByRate : public TnRelTotalChave {
public:
    using TnRelTotalChave::TnRelTotalChave;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }

protected:
    std::string TipoTotal() const override { return "3"; }
    void ParametrosProprios(TnpqPowerParam& p) override { p.Param("pAliquota")->SetValue(GetParams()->GetValues("pAliquota")); }
    std::string PegarIndiceTotal() override {
        return std::string("Origem;") + (Quebra() == 2 ? "CodigoEstab;AliqImposto" : "AliqImposto;CodigoEstab");
    }
    void CarregarIndicesProprios() override { ixTOT_ALIQIMPOSTO = TabelaTotal()->FieldByName("ALIQIMPOSTO")->Index(); }
    std::string ValorChave() override { return Tot(ixTOT_ALIQIMPOSTO)->AsString(); }
    std::string DescricaoChave() override {
        // The optional decimals drop trailing zeros: 4.5 prints as "4,5" and 12 as "12".
        return "Alíquota " + rtl::FormatFloat("#,##0.##", Tot(ixTOT_ALIQIMPOSTO)->AsFloat()) + "%";
    }

private:
    int ixTOT_ALIQIMPOSTO = -1;
};

NRW_REGISTRAR_CLASSE(TfrTaxByRate)
