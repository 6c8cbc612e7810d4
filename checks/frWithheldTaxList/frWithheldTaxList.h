#pragma once
// The list of the taxes withheld on a company's fiscal entries and exits of
// a period (INSS, IRRF, IRPJ, ISSQN, PIS, COFINS, CSLL), establishment by
// establishment, either tax by tax (detailed or summary, with optional
// totals per supplier or customer and, in the detailed model, a summary of
// the tax totals) or document by document with each establishment's totals
// per tax. One walk for each movement of each company, over a table of the
// movement's tax lines that the report makes from its own query.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nutilinclusao.h"
#include "TnClientDataSet.h"
#include "TnControleImposto.h"
#include "TnListagemFiliais.h"
#include "TnTotaisPorChave.h"

class TfrWithheldTaxList : public TnListagemFiliais {
public:
    explicit TfrWithheldTaxList(TnrwReport* _ARep);

    std::string Versao() override { return "[versao: 1.1.35.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject*, TnpqParamItem*) override {}
    void DoParamExit(rtl::TObject*, TnpqParamItem*) override {}
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

protected:
    void Iniciar() override;
    bool UmaPassagemPorLinha() const override { return true; }
    // A company is listed once, however many of its establishments the run
    // chose: the report picks them itself with pCodigoEstab.
    bool UmaPassagemPorEmpresa() const override { return true; }
    void AntesDasPassagens() override;
    // Entries, then exits, as pTipoMovimento asks.
    bool MaisUmaPassagem(int feitas) override;
    void IniciarPassagem() override;
    TnClientDataSet* Linhas() override { return cdsLinhas.get(); }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void ImprimirLinha() override;
    void FimDaPassagem() override;
    void LiberarListagem() override;

private:
    void LerParametros();
    void ConfigurarEtiquetas();
    int PosicaoColuna(int passo) const;
    bool ImpostoSelecionado(int numero) const;

    void CarregarEstab();
    void CarregarMovimento();
    std::string MontarSQL() const;
    // Whether the tax-code condition applies: a code or a variation given
    // and one of the taxes that carry one selected. Its values are bound.
    bool FiltroDeCodigo() const;
    std::string MontarFiltroImposto(const std::string& alias) const;
    std::string Indice() const;
    void PrepararMovimento();
    void IndexarCampos(const TnClientDataSet& ds);
    // The walk's table: one row for each tax of a document that holds a
    // value, the establishment's rows tax by tax (by tax) or document by
    // document (by document).
    void MontarLinhas(TnClientDataSet& ds);
    void AdicionarLinha(const TnClientDataSet& ds, int imposto, const std::string& descr, int base);

    // ---- the walk
    void CabecalhoFilial(bool naoPrimeira);
    void ImprimirCabecalhoImposto();
    void ImprimirDetalhe();
    void ImprimirTotalPessoa();
    void ImprimirTotalImposto();
    void ImprimirLinhaTotal(const TnDoubleArray& total, const std::string& legenda, int passo, bool detalhe);
    void CabecalhoDocumento(bool naoPrimeira);
    void ImprimirLinhaDocumento();
    void ImprimirTotalDocumento();
    void ImprimirTotalImpostos();
    void ImprimirTotalPeriodo();
    // Band 8 with the caption at the step's position.
    void ImprimirQuebra(const std::string& texto, int passo, const std::string& valorTotal = "");
    void ImprimirLinhaEmBranco();
    std::string TextoPessoa() const;
    std::string Formatar(int coluna) const;
    // A kept column of the current line's document.
    std::string Doc(int coluna) const;

    // The summary of the tax totals lives with the instance and goes after
    // the tax-code restriction.
    TnClientDataSetPtr cdsTotal;
    std::unique_ptr<TnControleImposto> FControleImposto;
    TnClientDataSetPtr curEstab, curEntrada, curSaida, cdsLinhas;
    // Each establishment's totals per tax of the by-document listing (key:
    // establishment, slot).
    std::unique_ptr<TnTotaisPorChave> FTotaisImposto;

    std::string FTipoMovimento;
    std::vector<std::string> FMovimentos;
    bool FIncluirDadosPessoa = false, FTotalizarPessoa = false, FListarEntrada = false, FListarSaida = false,
         FImpIndividual = true;
    rtl::TDateTime FDataInicial = 0, FDataFinal = 0;
    int FModelo = 0, FQuebra = 1, FOrdem = 1;
    int FCodigoEmpresa = 0;
    // The conditions of pCodigoEstab and pCodigoPessoa, checked once.
    std::string FFiltroEstab, FFiltroPessoa;
    std::vector<Nutilinclusao::TIntervalo> FImpostos;
    std::string FDescrImposto, FDescrQuebra, FDescrTotal;

    // Positions in the walk's table.
    int ixQ_CODIGOEMPRESA = -1;
    int ix_CODIGOESTAB = -1, ix_CHAVELCTOFIS = -1, ix_CODIGOPESSOA = -1, ix_VALORCONTABIL = -1, ix_DOCUMENTO = -1;
    // Positions among a document's kept columns (and the key's in the movement).
    static constexpr int ix_NOMEPESSOA = 0, ix_INSCRFEDERAL = 1, ix_INSCRESTADUAL = 2, ix_TIPOINSCR = 3,
                         ix_NUMERONF = 4, ix_ESPECIENF = 5, ix_SERIENF = 6, ix_DATALCTO = 7;
    int ix_CHAVEMOVIMENTO = -1;
    std::vector<int> FColunasDocumento;
    // The walk's documents (their kept columns) and each one's place by key.
    std::vector<rtl::TVariantArray> FDocumentos;
    std::map<double, std::size_t> FPosDocumento;
    int ix_IMPOSTO = -1, ix_DESCRIMPOSTO = -1, ix_SLOT = -1, ix_BASECALCULO = -1, ix_ALIQ = -1, ix_VALOR = -1;
    // The engine's columns: accounting value, base, tax, lines.
    int FColContabil = -1, FColBase = -1, FColImposto = -1, FColLinhas = -1;
};
