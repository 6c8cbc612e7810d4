/*
 * Prints one period of an ICMS book in a fixed order: the page without movement, entries, exits,
 * assessment quadros, ICMS to pay and, when the book wants them, the tax-substitution and
 * DIFAL/FCP quadros. The period filter runs before anything is tested or printed, since the choice
 * of the page without movement depends on both cursors being empty.
 */
#include "TnLivroApuracaoICMSBlocoFixo.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using namespace rtl;


TnLivroApuracaoICMSBlocoFixo::TnLivroApuracaoICMSBlocoFixo(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    Perfil().Diagonal.Linhas = 23;
    Perfil().Diagonal.LinhasDepois = 23;
}

void TnLivroApuracaoICMSBlocoFixo::NomesDaGeracao(TnrwNomesUsados& n) const {
    NomesICMS2(n);
    n.Bandas.push_back(22);
    n.Variaveis.insert(n.Variaveis.end(), {"pValorInf"});
}

std::string TnLivroApuracaoICMSBlocoFixo::SQLCFOP() const {
    // Types 1 and 3 get LENGTH and the others STRLEN. Casting to text makes the length a count of
    // characters: 1102 is listed, a longer code such as 110201 is not.
    const int tipo = Ndmconexao_u::PegarTipoCon();
    return std::string("select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where ") +
           (tipo == 1 || tipo == 3 ? "LENGTH" : "STRLEN") +
           "(cast(CODIGOCFOP as varchar(10))) = 4 and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab "
           "order by CODIGOCFOP";
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirPeriodo() {
    FiltrarMovimentoPeriodo();
    // The register's pages, the one without movement too, carry its title.
    if (const std::string titulo = TituloRegistro(); !titulo.empty()) RepParam("pTituloCab", titulo);
    // Joined sides share one page without movement; separate sides print
    // their own, and any other mode none.
    if (CurEntrada()->IsEmpty() && CurSaida()->IsEmpty() && ImpMovimento() == 2) ImprimirSemMovimento(kEntradasSaidas);
    if (ImpMovimento() == 2) RepParam("pTipoMovimento", kEntradasSaidas);
    ImprimirMovimentoFixo(true);
    ImprimirMovimentoFixo(false);
    FimDePagina();
    ImprimirQuadrosApuracao();
    ImprimirRecolher();
    if (ComSubstTribEDifal()) ImprimirSubTributEDifalFCP();
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirCabecalhoColunas() { ImprimirCabecalhoFixo(); }

