#include "TnLivroApuracaoICMSBlocoFixo.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using namespace rtl;


TnLivroApuracaoICMSBlocoFixo::TnLivroApuracaoICMSBlocoFixo(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    FPerfil.Diagonal.Linhas = 23;
    FPerfil.Diagonal.LinhasDepois = 23;
}

TnrwNomesUsados TnLivroApuracaoICMSBlocoFixo::NomesDaDefinicao() const {
    TnrwNomesUsados n = TnLivroApuracaoICMS2::NomesDaDefinicao();
    n.Bandas.push_back(22);
    n.Variaveis.insert(n.Variaveis.end(), {"pValorInf"});
    return n;
}

std::string TnLivroApuracaoICMSBlocoFixo::SQLCFOP() const {
    const int tipo = Ndmconexao_u::PegarTipoCon();
    return std::string("select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where ") +
           (tipo == 1 || tipo == 3 ? "LENGTH" : "STRLEN") +
           "(cast(CODIGOCFOP as varchar(10))) = 4 and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab "
           "order by CODIGOCFOP";
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirPeriodo() {
    FiltrarMovimentoPeriodo();
    // The register's pages, the one without movement too, carry its title.
    if (!FTituloRegistro.empty()) RepParam("pTituloCab", FTituloRegistro);
    // Joined sides share one page without movement; separate sides print
    // their own, and any other mode none.
    if (CurEntrada()->IsEmpty() && CurSaida()->IsEmpty() && ImpMovimento() == 2) ImprimirSemMovimento(kEntradasSaidas);
    if (ImpMovimento() == 2) RepParam("pTipoMovimento", kEntradasSaidas);
    ImprimirMovimentoFixo(true);
    ImprimirMovimentoFixo(false);
    FimDePagina();
    ImprimirQuadrosApuracao();
    ImprimirRecolher();
    if (FComSubstTribEDifal) ImprimirSubTributEDifalFCP();
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirCabecalhoColunas() { ImprimirCabecalhoFixo(); }

