// The month-by-month ICMS statement of the RS simplified regime: the month
// table, then the ICMS to pay by due date and the own debits due at the
// taxable event and not paid.
#include "SysUtils.h"
#include "TnDeclaracaoMensal.h"
#include "TnQuadrosICMSRS.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

class TfrIcmsStatementRSSimplified : public TnDeclaracaoMensal {
public:
    using TnDeclaracaoMensal::TnDeclaracaoMensal;
    std::string Versao() override { return "[versao: 1.1.17.0]"; }

protected:
    std::string ClasseProvedor() const override { return "TnFisDPGerarICMSRSSimples"; }

    void PegarProprios() override {
        Buscar(TnQuadrosICMSRSSimples::kICMS, cdsICMS);
        Buscar("cdsFator", cdsFator);
    }

    void DepoisPeriodo() override {
        ImprimirIcmsRecolher();
        ImprimirDebitosVencidos();
    }

    bool PropriosComLinhas() const override { return !cdsICMS->IsEmpty(); }

private:
    // The blocks open where their title, captions and a line fit, even when
    // the writer asks for no forced page ends.
    void AbrirBloco(const std::string& titulo) {
        TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {15}, TnFimPagina::Agora, false);
        ImprimirTituloGrupo(titulo);
    }

    void Linha(const std::string& texto, const std::string& valor1, const std::string& valor2) {
        RepParam("RTexto", texto);
        RepParam("RValor1", valor1);
        RepParam("RValor2", valor2);
        RepPrintSection(14);
    }

    void ImprimirIcmsRecolher() {
        using Q = TnQuadrosICMSRSSimples;
        if (cdsICMS->IsEmpty()) return;
        if (!Dados()->IsEmpty()) ImprimirLinhaEmBranco();
        TnFormaQuadro<Q::TICMS> f;
        f.Bloco.Abertura = [this] {
            AbrirBloco("ICMS A RECOLHER");
            const Q::TICMS r(cdsICMS);
            Linha("Data", r.ValorProprio->DisplayLabel(), r.ValorST->DisplayLabel());
        };
        f.Linha = [this](const Q::TICMS& r) {
            Linha(r.Ordem->AsString() + "º:  " + r.DataVencimento->AsString(), TnImpressorBlocos::Valor(r.ValorProprio->AsFloat()),
                  TnImpressorBlocos::Valor(r.ValorST->AsFloat()));
            return 0;
        };
        Q(Blocos(), cdsICMS).ImprimirICMS(std::move(f));
    }

    void ImprimirDebitosVencidos() {
        if (cdsFator->IsEmpty()) return;
        if (!Dados()->IsEmpty() || !cdsICMS->IsEmpty()) ImprimirLinhaEmBranco();
        AbrirBloco("DÉBITOS PRÓPRIOS VENCIDOS NA OCORRÊNCIA DO FATO GERADOR E NÃO PAGOS");
        TField* fDia = cdsFator->FieldByName("DiaVencimento");
        TField* fProprio = cdsFator->FieldByName("ValorProprio");
        Linha(fDia->DisplayLabel(), fProprio->DisplayLabel(), "");
        for (cdsFator->First(); !cdsFator->Eof(); cdsFator->Next())
            Linha(FormatFloat("00", fDia->AsFloat()), TnImpressorBlocos::Valor(fProprio->AsFloat()), "");
    }

    TnClientDataSet* cdsICMS = nullptr;
    TnClientDataSet* cdsFator = nullptr;
};

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRSSimplified)
