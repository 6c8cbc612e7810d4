#pragma once
// The simplified register of services rendered (book type 9): for each
// assessed ISS period the exits by ISS rate, one block a rate listing every
// day of the period with the numbers of that day's documents and the day's
// value, deductions and taxable net amount, the period's total, the
// cancelled documents, the monthly assessment lines and the signatures;
// then the documents with ISS withheld, the other operations 440 to 446,
// the observations, the ISSQN statement and the two blank forms.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "TnLivroServico.h"

class TnFisDPListarLctoFisTotal;

// The amounts of a tax line, a day, the withheld base of a day, a rate
// block's period or a withheld list.
struct TTotalISS {
    double ValorContabil = 0;
    double BaseCalculo = 0;
    double ImpostoDevido = 0;  // the ISS less what was withheld on the same document
    double BaseRetida = 0;
    double ImpostoRetido = 0;  // in a period: the ISS withheld on entries
    double Deducao = 0;
    double DeducaoAcumulada = 0;
    double LiquidoTributavel = 0;
    double Isentas = 0;
    double Outras = 0;
};

void IniciarTotal(TTotalISS& t);
void CalcularDeducoes(TTotalISS& t);
void SomarTotal(TTotalISS& destino, const TTotalISS& origem, bool calcular);

class TfrServiceBookSimplified : public TnLivroServico {
public:
    explicit TfrServiceBookSimplified(TnrwReport* _ARep);
    std::string Versao() override;

protected:
    void NomesDoServico(TnrwNomesUsados& n) const override;
    bool ListaDadosPessoa() const override { return false; }
    bool UsaListagemFisco() const override { return false; }
    void LerParametros() override;
    void InicioPassada() override;
    void AntesEstabelecimento() override;
    void ImprimirConteudoPeriodo() override;
    void DepoisUltimoPeriodo() override;
    void DepoisEstabelecimento() override;
    void ImprimirCabecalhoColunas() override;
    void AntesSemMovimentacao() override;
    bool UsaEspacoReservado() const override { return false; }
    // A period prints alike in both passes: the second plays it back, with
    // what the page events and the book's end read (the column header's
    // kind and rate, the page without movement, something printed).
    bool ConteudoReaproveitado() const override { return true; }
    int EstadoDoConteudo() const override;
    void RestaurarEstadoDoConteudo(int estado) override;
    std::vector<TnPeriodoLivro> Periodos() override;
    bool AposPaginaSemFimDePagina() const override { return true; }
    int CabecalhoDasObservacoes() const override { return 6; }
    bool ObservacoesQuebradas() const override { return true; }
    void CabecalhoObservacoes() override;
    void ImprimirLinhasDaObservacao(const rtl::TStringList& linhas) override;
    void FimObservacoes() override;

private:
    void CarregarProvedores();
    void CarregarIndices();
    // ---- the rate blocks ----
    void ImprimirNotas();
    bool EhDocumentoCancelado(std::int64_t chave) const;
    void LerRetidosDasSaidas();
    void ClonarImposto();
    // What the copy of the tax lines gives the day lists: the block's rate,
    // that rate or 0, or 0 (the cancelled documents).
    enum class TFiltroClone { Aliquota, AliquotaOuZero, Zero };
    void FiltrarClone(TFiltroClone filtro, double aliquota);
    void CarregarNotasDia(int dia);
    void LerDocumentosDoPeriodo();
    std::optional<double> AliquotaNoClone(std::int64_t chave) const;
    std::string TextoNotas(bool canceladas, bool filtrarAliquota, int dia);
    void ImprimirNotasCanceladas();
    void ImprimirResumo(double liquido, double imposto, double retidoEntradas);
    bool EhRegimeEstimativa();
    std::string ValorEstimativa();
    std::string DataVencimento();
    void ImprimirLinhaResumo(const std::string& texto, const std::string& valor);
    void ImprimirAssinaturas();
    // ---- after the blocks ----
    void ImprimirTituloObservacoes();
    void ImprimirNotasRetidas(const std::string& origem);
    void ImprimirOutrasOperacoes();
    void ImprimirDemonstrativoISSQN();
    void ImprimirFormulario(const std::string& titulo, int cabeca, int corpo);
    // ---- page steps ----
    void VerificarQuebra(int fechamento, int teste);
    void ImprimirSeCouber(int banda, bool quebrar);
    void ImprimirTexto(const std::string& texto, bool negrito);
    void ImprimirLinhaEmBranco();
    void ImprimirLinhaTracejada();
    void FimDePaginaSeCouber();

    std::unique_ptr<TnDMPowerParam> FDMLcto, FDMRetido, FDMDemo;
    std::unique_ptr<rtl::TStringList> FStrLista;
    std::unique_ptr<TnClientDataSet> cdsNotas;
    TnClientDataSetPtr FCdsCloneImposto;
    TnClientDataSetPtr curOpcao, curOutraOperacao;
    TnFisDPListarLctoFisTotal* FLcto = nullptr;
    TnClientDataSet* cdsDocFiscal = nullptr;
    TnClientDataSet* cdsImposto = nullptr;
    TnClientDataSet* cdsDocFiscalRet = nullptr;
    TnClientDataSet* cdsImpostoRet = nullptr;
    TnClientDataSet* cdsPessoa = nullptr;
    TnClientDataSet* cdsMunicipio = nullptr;
    TnpqLabel* FEtqNotas = nullptr;
    TnpqLabel* FEtqObs = nullptr;

    struct TDocumentoDia {
        rtl::Variant Numero, Final;
        std::int64_t Chave = 0;
        int Cancelada = 0;
    };
    // A tax line of the period's exits, as the copy gave it.
    struct TLinhaImposto {
        std::int64_t Chave = 0;
        rtl::TDateTime Data = 0;
        double Aliq = 0, Contabil = 0, Base = 0, Imposto = 0, Isentas = 0, Outras = 0;
    };
    std::vector<TLinhaImposto> FLinhas;  // in rate, date and key order
    // The documents the amounts count, by key: cancelled or not.
    std::unordered_map<std::int64_t, bool> FCanceladaDaChave;
    // The first withheld exit line of a key: base and ISS.
    std::unordered_map<std::int64_t, std::pair<double, double>> FRetidoDaSaida;
    std::vector<TDocumentoDia> FDocumentos;
    std::vector<std::vector<std::size_t>> FDocumentosDoDia;
    bool FDocumentosLidos = false;
    std::unordered_map<std::int64_t, std::vector<double>> FAliquotasDaChave;
    TFiltroClone FFiltroClone = TFiltroClone::AliquotaOuZero;
    double FAliquotaClone = 0;

    // The rates the column headers showed, by the state's index.
    mutable std::vector<double> FAliquotasDoEstado;
    bool FImprimiu = false;
    bool FImprimiuAliqZero = false;
    bool FImprimiuSemMovimento = false;
    double FOldAliq = 0;
    double FAliqFiltro = 0;
    int FAssinSocio = 0;
    bool FImpSocio = false, FImpContador = false;
    bool FListarRetencao = false, FConsiderarImpostoPago = false, FListarAutorizacaoNF = false,
         FListarApuracaoISSQN = false, FListarTermoOcorrencia = false;
    std::string FCodigoCont;
    int FCodigoEmpresa = 0, FCodigoEstab = 0;

    int ixDOC_DataLctoFis = -1, ixDOC_Cancelada = -1, ixDOC_NumeroNF = -1, ixDOC_NumeroNFFinal = -1,
        ixDOC_ChaveLctoFis = -1;
    int ixIMP_ChaveLctoFis = -1, ixIMP_DataLctoFis = -1, ixIMP_ValorContabil = -1, ixIMP_BaseCalculo = -1,
        ixIMP_ValorImposto = -1, ixIMP_Isentas = -1, ixIMP_Outras = -1, ixIMP_Aliq = -1;
    int ixIMPR_ChaveLctoFis = -1, ixIMPR_BaseCalculoRet = -1, ixIMPR_ValorImpostoRet = -1;
    int ixDOCR_NumeroNF = -1, ixDOCR_NumeroNFFinal = -1, ixDOCR_EspecieNF = -1, ixDOCR_SubSerieNF = -1,
        ixDOCR_SerieNF = -1, ixDOCR_CodigoPessoa = -1, ixDOCR_CodigoMunic = -1, ixDOCR_SiglaEstado = -1,
        ixDOCR_ChaveLctoFis = -1;
    int ixPES_NomePessoa = -1, ixPES_InscrFederal = -1, ixMUN_NomeMunic = -1;
};
