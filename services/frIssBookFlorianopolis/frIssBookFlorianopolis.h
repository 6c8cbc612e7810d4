#pragma once
// The municipal ISS register of the Florianópolis model (book type 21): for
// each assessed ISS period, the contributor part (the services rendered with
// their ISS CST, then the exits whose ISS the taker withheld and the ISS
// adjustments, closed by the total of the adjustments and the ISS due) and
// the tax-substitute part (the services taken with ISS owed or withheld).
#include <string>

#include "TnLivroServico.h"

class TfrIssBookFlorianopolis : public TnLivroServico {
public:
    explicit TfrIssBookFlorianopolis(TnrwReport* _ARep);
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

protected:
    void NomesDoServico(TnrwNomesUsados& n) const override;
    bool ListaDadosPessoa() const override { return true; }
    bool LinhasDaFamilia() const override { return false; }
    bool TemListarRetidos() const override { return false; }
    bool TemApuracaoISSQN() const override { return false; }
    bool UsaObservacoes() const override { return false; }
    void ParametrosListagemFisco(TnpqPowerParam* p) override;
    // The terms carry the run's dates; books break only at the sheet limit.
    bool TermoDaFaixaPedida() const override { return true; }
    bool CandidatoQuebraMes(rtl::TDateTime) const override { return false; }
    bool UsaEspacoReservado() const override { return false; }
    void LerParametros() override;
    void AntesEstabelecimento() override;
    void ImprimirConteudoPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    // A period prints alike in both passes: the second plays it back, with
    // the part and block whose headers its pages repeat.
    bool ConteudoReaproveitado() const override { return true; }
    int EstadoDoConteudo() const override { return (FTemRetida ? 1 : 0) | (FOrigem == "A" ? 2 : 0); }
    void RestaurarEstadoDoConteudo(int estado) override {
        FTemRetida = (estado & 1) != 0;
        FOrigem = (estado & 2) != 0 ? "A" : "B";
    }

private:
    void LerOpcaoISS();
    void CarregarInfAdicionais();
    void CarregarSaidasRetidas();
    void CarregarEntradasRetidas();
    // cdsSaidas: the period's exits, the lines of one document, person,
    // place and CFOP whose CST stays the same merged into one.
    void AgruparSaidas();
    void ImprimirMovimento(const std::string& tipo, TnClientDataSet* t);
    void ImprimirLinha(TnClientDataSet* t);
    void ImprimirTotal();
    void ImprimirRetidos();
    void ImprimirAjustes();
    // The CST of a posting of that origin and key: empty when the ISS
    // provider records none at all, "0" when it lacks the posting.
    std::string CST(const std::string& origem, const rtl::Variant& chave);

    bool FListarServicoEnt = false;
    bool FOPcaoVcto = false;
    bool FTemSaiRetida = false;
    bool FTemRetida = false;
    bool FTotalRetido = false;
    bool FTotalRetidoISS = false;
    // The part's totals: accounting value, base, ISS (cleared when the ISS
    // due is printed).
    TnValoresServico ATotalGeral;
    double FTotalISS = 0;
    double FTotalComp = 0;
    bool FSaidasPorVencimento = false;  // the form curSaidasRet was opened in
    TnDMPowerParam* FDMISS = nullptr;   // the factory's shared instance
    rtl::TVariantArray FConsultaISS;     // what its table holds: company, establishment, dates, entries
    rtl::TVariantArray FEntradasRetLidas;  // whose withheld entries curEntradasRet holds
    TnClientDataSet* cdsAdic = nullptr;
    TnClientDataSetPtr curSaidasRet, curEntradasRet, cdsSaidas, cdsEntradas;
    std::unique_ptr<TnClientDataSet> cdsSaidasRet;
};
