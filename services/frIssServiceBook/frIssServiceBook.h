#pragma once
// The ISS register of services rendered (book type 3): for each assessed
// ISS period the exit documents with their ISS, the documents whose ISS was
// withheld at source (exits and services taken) listed on pages of their
// own, the period's ISS by CFOP, the ISSQN assessment and the observations
// under their heading.
#include <string>

#include "TnLivroServico.h"
#include "TnTotaisPorChave.h"

class TfrIssServiceBook : public TnLivroServico {
public:
    explicit TfrIssServiceBook(TnrwReport* _ARep);
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    void NomesDoServico(TnrwNomesUsados& n) const override;
    bool ListaDadosPessoa() const override { return true; }
    bool SaidasRetidasSemValor() const override { return true; }
    bool LinhaComoNoGrafico() const override { return true; }
    // Only the exit lines print; the withheld entries only add up.
    bool ImprimeLinha() const override { return FTemSaidaRet; }
    bool QuebraNosOutrosModelos() const override { return false; }
    bool ParadaInterrompe() const override { return true; }
    void InicioPassada() override;
    void ImprimirConteudoPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesTituloApuracao(bool primeira) override;
    void CabecalhoObservacoes() override;

private:
    // One list of the period: "B" the exits, "C" the withheld entries.
    void ImprimirMovimento(const std::string& tipo, TnClientDataSet* t, bool listar);
    void ColunasEntrada(TnClientDataSet* t, std::string& data, std::string& numero);
    // The line's amounts in the period's totals by CFOP.
    void CalcularTotal(TnClientDataSet* t, const TnValoresServico& v);
    void ListarResumo();
    void ImprimirRetidos();

    // The withheld entries' list is the one printing (its exempt and other
    // amounts stay out of the totals by CFOP).
    bool FRetedido = false;
    // A withheld entry has been listed in the pass.
    bool FImp = false;
    // The page header takes the list's column header (false: the withheld
    // list's).
    bool FImpCab = true;
    // The period's totals by CFOP: accounting value, base, ISS, exempt, other.
    TnTotaisPorChave FTotais{5};
};
