#include "TnLivroApuracaoICMSBlocoFixo.h"

#include "Nutil.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using namespace rtl;

namespace {
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }
const char* const kEntradasSaidas = "E N T R A D A S / S A Í D A S";
}  // namespace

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
    // With both cursors empty the period keeps its page, unless each block
    // prints its own.
    if (CurEntrada()->IsEmpty() && CurSaida()->IsEmpty() && ImpMovimento() != 1) ImprimirSemMovimento(kEntradasSaidas);
    if (ImpMovimento() == 2) RepParam("pTipoMovimento", kEntradasSaidas);
    ImprimirMovimentoFixo(true);
    ImprimirMovimentoFixo(false);
    FimDePagina();
    ImprimirQuadrosApuracao();
    ImprimirRecolher();
    if (FComSubstTribEDifal) ImprimirSubTributEDifalFCP();
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho == 1) {
        RepPrintSection(8);
    } else if (FTipoCabecalho == 7) {
        RepPrintSection(19);
        FTipoCabecalho = 8;
    }
}
void TnLivroApuracaoICMSBlocoFixo::ImprimirMovimentoFixo(bool entradas) {
    TnClientDataSet* cds = entradas ? CurEntrada() : CurSaida();
    TnClientDataSet* outro = entradas ? CurSaida() : CurEntrada();
    const char* titulo = entradas ? "E N T R A D A S" : "S A Í D A S";
    if (!FTituloRegistro.empty()) RepParam("pTituloCab", FTituloRegistro);
    if (cds->IsEmpty()) {
        if (ImpMovimento() == 1) ImprimirSemMovimento(titulo);
        return;
    }
    LimparParametros();
    RepParam("pDescrTotal", "");
    FTipoCabecalho = 1;
    RepParam("pTipoOp", entradas ? "CRÉDITO" : "DÉBITO");
    RepParam("pTipoImposto", entradas ? "CREDITADO" : "DEBITADO");
    if (ImpMovimento() == 1) {
        RepParam("pTipoMovimento", titulo);
        if (!entradas && !Rep()->SuppressPageEnd) FimDePagina();
    } else if (!entradas) {
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1}) && !Rep()->SuppressPageEnd)
            FimDePagina();
        else if (!CurEntrada()->IsEmpty())
            RepPrintSection(8);
    }
    TMapMovimento* m = cds->PegarMapa<TMapMovimento>();
    TMapCFOP* c = CurCFOP()->PegarMapa<TMapCFOP>();
    TRecTotalICMS detalhe, estado, outroEstado, exterior, geral;
    for (cds->First(); !cds->Eof();) {
        const double v = m->VALORTOTAL->AsFloat();
        switch (m->CODIGOOPERACAOFIS->AsInteger()) {
            case 560: detalhe.ValorContabil = v; break;
            case 561: detalhe.BaseCalculo = v; break;
            case 562: detalhe.ValorImposto = v; break;
            case 563: detalhe.Isentas = v; break;
            case 564: detalhe.Outras = v; break;
            default: break;
        }
        const std::string cfop = m->CODIGOCFOP->AsString();
        cds->Next();
        if (!cds->Eof() && m->CODIGOCFOP->AsString() == cfop) continue;
        // A CFOP missing from the register shows no account.
        const bool achou = CurCFOP()->FindKey({StrToIntDef(cfop, 0)});
        ImprimirQuebrando(cfop, " ", detalhe, 9, achou ? c->ContaCtbLivro->AsString() : "", false);
        const char d = cfop.empty() ? ' ' : cfop[0];
        if (d == '1' || d == '5') estado.Somar(detalhe);
        if (d == '2' || d == '6') outroEstado.Somar(detalhe);
        if (d == '3' || d == '7') exterior.Somar(detalhe);
        geral.Somar(detalhe);
        detalhe = TRecTotalICMS{};
    }
    RepPrintSection(21);
    const TnCodigosBlocoFixo& k = FCodigosBloco;
    const std::string* codigos = entradas ? k.Entradas : k.Saidas;
    ImprimirQuebrando(k.Branco, "SUB TOTAIS", detalhe, 22, "", false, false);
    ImprimirQuebrando(codigos[0], entradas ? "DO ESTADO" : "PARA O ESTADO", estado, 22, "", false);
    ImprimirQuebrando(codigos[1], entradas ? "DE OUTROS ESTADOS" : "PARA OUTROS ESTADOS", outroEstado, 22, "", false);
    ImprimirQuebrando(codigos[2], entradas ? "DO EXTERIOR" : "PARA O EXTERIOR", exterior, 22, "", false);
    ImprimirQuebrando(k.Branco, "TOTAIS", geral, 22, "", false);
    if (entradas && ImpMovimento() == 1) {
        RepPrintSection(21);
    } else {
        RepPrintSection(21);
        const bool semOutro = outro->IsEmpty() && (entradas || ImpMovimento() == 2);
        if (semOutro) {
            RepParam("pTexto", entradas ? "Saídas Sem Movimento" : "Entradas Sem Movimento");
            RepPrintSection(13);
            RepPrintSection(21);
        }
    }
    FTipoCabecalho = 0;
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirTituloApuracaoFixo(const std::string& titulo, bool comSeq) {
    RepParam("pTipoResumo", titulo);
    if (comSeq) RepParam("pSeq", "");
    RepParam("pTexto", "");
    RepParam("pAuxiliar", "COLUNA AUXILIAR");
    RepParam("pValor", "SOMAS");
    FTipoCabecalho = 0;
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(std::vector<int>{10, 1, 12, 1, 11, 1}))
        Rep()->SetCSLIsPageEnd(true);
    std::vector<const char*> etiquetas = {"pTexto", "pAuxiliar", "pValor"};
    if (comSeq) etiquetas.insert(etiquetas.begin(), "pSeq");
    if (ModeloImpressao() == 1)
        for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = true;
    RepPrintSection(10);
    RepPrintSection(11);
    RepPrintSection(12);
    FTipoCabecalho = 8;
    for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = false;
}

void TnLivroApuracaoICMSBlocoFixo::ImprimirRecolherFixo(TnClientDataSet* cds, TField* fCodigo, TField* fData,
                                                        TField* fValor,
                                                        const std::function<std::string(TField*)>& codigo,
                                                        bool limparValor) {
    FTipoCabecalho = 7;
    if (cds->IsEmpty()) {
        RepPrintSection(21);
    } else if (Rep()->DelphiCanPrintSection(std::vector<int>{19, 1, 20, 1})) {
        RepPrintSection(19);
    } else {
        // The column header then comes with the next page.
        RepPrintSection(21);
        Rep()->SetCSLIsPageEnd(true);
    }
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pNumero", codigo(fCodigo));
        RepParam("pData", fData->AsString());
        RepParam("pValorInf", Valor(fValor->AsFloat()));
        if (limparValor) RepParam("pValor", "");
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
    FTipoCabecalho = 0;
}
