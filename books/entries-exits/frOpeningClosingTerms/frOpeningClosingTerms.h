#pragma once
// Opening and closing terms of a statutory book, printed on their own: one
// term to a page for every establishment of the chosen companies, with the
// back of the opening sheet when the book is printed front and back.
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "TnControleAssinaturas.h"
#include "TnRelatorio.h"
#include "Types.h"
#include "Variant.h"

class TnClientDataSet;

class TfrOpeningClosingTerms : public TnRelatorio {
public:
    explicit TfrOpeningClosingTerms(TnrwReport* _ARep);
    std::string Versao() override;

    // Spaced title of a book type; "" for a code without one.
    static std::string TituloEspacado(int tipoLivro);
    // Page caption of the book line from the company's setting: "FOLHAS"
    // gives "Folha", "PÁGINAS" gives "Página".
    static std::string FormatarDescrFolha(const std::string& texto);

private:
    // Its own walk, over the establishments of the companies it selects.
    void Imprimir() override;
    void AbrirEmpresas();
    void LerPosicoes();
    void CopiarLinha();
    void LerDescrPaginas(int codigoEmpresa);
    void ConfigurarModelo();
    void ImprimirAbertura();
    void ImprimirEncerramento();
    void ConfigurarCabecalhoTermo(bool abertura, int pagina, bool etiquetaVisivel, bool mostrarLivro);
    std::string PegarNomeEstabCompleto();
    std::string PegarTextoTermo(const std::string& empresa, const std::string& inicio, const std::string& fim,
                                const std::string& livro, const std::string& folhas, const std::string& tipo);
    std::string PegarDadosTermo(const std::string& data, const std::string& empresa, const std::string& estab);
    void ImprimirCorpoTermo(rtl::TDateTime dataTermo, bool abertura);
    void PreencherParamsAssinatura(TRecParams& params);
    void ImprimirAssinaturasEmpresa();
    void ImprimirVersoAbertura();
    void ImprimirPeriodoSemMovimentacao();
    void CompletarPagina();

    bool FModoGrafico = false;
    // The start of the range, read as each company's terms are set up.
    rtl::TDateTime FDataInicial = 0;
    TnClientDataSetPtr curEmpresas;
    std::string FDescPaginas = "Folha";
    std::string FCodigoCont;
    bool FImpSocio = false;
    bool FImpContador = false;
    bool FRedimensionar = false;
    bool FFlag = false;
    std::string FNomeEmpresa;
    std::string FInscrFed;
    std::string FInscrMunicipal;
    std::string FInscrEstad;
    std::string FCodigoAtivMunic;
    rtl::Variant FDataInicioAtiv;
    int FCodigoEmpresa = 0;
    int FCodigoEstab = 0;
    int FTipoInscr = 0;
    int ixCodigoEmpresa = 0;
    int ixNomeEmpresa = 0;
    int ixCodigoEstab = 0;
    int ixDataInicioAtiv = 0;
    int ixInscrMunic = 0;
    int ixInscrFederal = 0;
    int ixTipoInscr = 0;
    int ixInscrEstad = 0;
    int ixCodigoAtivMunic = 0;
    std::unique_ptr<TnControleAssinaturas> FControleAssinatura;
    rtl::TnStringArray FDadosTermo;
};
