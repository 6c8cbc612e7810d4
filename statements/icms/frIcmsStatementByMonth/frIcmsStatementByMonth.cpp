// The month-by-month ICMS statement of any state: each establishment is
// computed by its own state's provider and printed under its state's title.
#include <map>
#include <memory>
#include <string>

#include "Exception.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnDeclaracaoMensal.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

class TfrIcmsStatementByMonth : public TnDeclaracaoMensal {
public:
    using TnDeclaracaoMensal::TnDeclaracaoMensal;
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    // A state's provider is made when its first establishment comes.
    std::string ClasseProvedor() const override { return ""; }

    // Every establishment's state has its provider, or nothing prints.
    void DepoisParametros() override {
        TnClientDataSet* estab = CdsEstab();
        for (estab->First(); !estab->Eof(); estab->Next())
            if (!Classes().count(UF()))
                throw Exception("Não há demonstrativo do ICMS mês a mês para o estado '" + UF() + "' (estabelecimento " +
                                estab->FieldByName("CODIGOESTAB")->AsString() + ").");
    }

    TnDMPowerParam* Provedor() override {
        std::unique_ptr<TnDMPowerParam>& dm = FProvedores[UF()];
        if (!dm) {
            dm = Nutilform::CriarDMNovoComo<TnDMPowerParam>(Classe(UF()));
            ParametrosPeriodo(*dm);
        }
        return dm.get();
    }

    void AntesProvedor() override { DefinirTitulo(); }

    void LiberarProprios() override { FProvedores.clear(); }

private:
    // The states whose providers compute the statement.
    static const std::map<std::string, std::string>& Classes() {
        static const std::map<std::string, std::string> classes = {
            {"MA", "TnFisDPGerarICMSMA"}, {"MT", "TnFisDPGerarICMSMT"}, {"PR", "TnFisDPGerarICMSPR"}};
        return classes;
    }
    static std::string Classe(const std::string& uf) { return Classes().at(uf); }
    std::string UF() const { return Trim(CdsEstab()->FieldByName("SiglaEstado")->AsString()); }
    void DefinirTitulo() { RepParam("pTitulo", "Demonstrativo ICMS/" + UF()); }

    std::map<std::string, std::unique_ptr<TnDMPowerParam>> FProvedores;
};

NRW_REGISTRAR_CLASSE(TfrIcmsStatementByMonth)
