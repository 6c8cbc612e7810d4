#include "TnLivroApuracaoICMSNE.h"

#include <algorithm>

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;


TnLivroApuracaoICMSNE::TnLivroApuracaoICMSNE(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    // The page header's value of the text model is never set.
    Perfil().ValorCabecalho144 = Perfil().ValorCabecalho144EmTexto = false;
    PerfilICMS().ComSubstTribEDifal = false;
    PerfilICMS().EtiquetaDescrCFOP = "pDescrCFOP";
    PerfilICMS5().ComCadastroCFOP = true;
    PerfilICMS5().CampoConta.clear();
    // A line's labels go bold or plain in every print model (PB: the
    // graphic one only), and only PB's lines close a page with band 21.
    PerfilICMS2().EstiloEmTodosModelos = true;
    PerfilICMS2().ReservaNasLinhas = false;
    // The page without movement in its graphic form in both models, closed
    // by band 12 when it fits (a book's band 21: always, with a page end).
    Perfil().BandaTexto = 13;
    Perfil().FechamentoEmTodosModelos = true;
    Perfil().FimDePaginaAposFechamento = true;
}

void TnLivroApuracaoICMSNE::NomesDaGeracao(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pImprimirMovimento");
    for (int b : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) n.Bandas.push_back(b);
    n.Objetos.insert(n.Objetos.end(), {"pDescrCFOP", "pValorContabil", "pBaseCalculo", "pValorImposto", "pIsentas",
                                       "pOutras", "pTexto", "pValor", "etiTexto"});
    n.Variaveis.insert(n.Variaveis.end(),
                       {"pTipoMovimento", "pTipoOp", "pTipoImposto", "pCodigoCFOP", "pDescrCFOP", "pValorContabil",
                        "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras", "pContaCtb", "pTipoResumo", "pValor",
                        "pTexto", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni", "pDataPeriodoFim",
                        "pDataInicialImp", "pDataFinalImp", "pDataVencImp", "pCodigoImposto"});
}

void TnLivroApuracaoICMSNE::InicioPassada5() {
    DefinirCabecalho5(TipoCabecalhoInicial());
}

TnClientDataSet* TnLivroApuracaoICMSNE::Tabela(const std::string& nome) const {
    return Nutildb::CDS(DMApuracao()->FindComponent(nome));
}

void TnLivroApuracaoICMSNE::DepoisDoPeriodo() { GetDMs(); }

void TnLivroApuracaoICMSNE::ImprimirPeriodo() {
    ImprimirPeriodoNE();
    // Once per printed period; the page ends once the period list has moved on.
    TnLivro::VerifNumeracaoLivro();
}

bool TnLivroApuracaoICMSNE::Cabe(const std::vector<int>& pares) const { return Rep()->DelphiCanPrintSection(pares); }

bool TnLivroApuracaoICMSNE::PularLinhaCFOP(TnClientDataSet* cds) {
    const int tipo = cds->FieldByName(CampoTipoReg())->AsInteger();
    return std::find(FPerfilNE.TiposPulados.begin(), FPerfilNE.TiposPulados.end(), tipo) != FPerfilNE.TiposPulados.end();
}

// ---- the CFOP blocks ----

void TnLivroApuracaoICMSNE::CabecalhoSaidas() {
    if (Cabe({8, 1, 14, 1, 9, 1}) || Rep()->SuppressPageEnd) {
        ImprimirCabecalhoNoLugar({8, 14});
    } else {
        Rep()->SetCSLIsPageEnd(true);
    }
}

void TnLivroApuracaoICMSNE::ImprimirBloco(bool entradas) {
    TnClientDataSet* cds = entradas ? CdsEntradas() : CdsSaidas();
    LimparParametros();
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    TRecTotalICMS grupos[3], geral;
    DefinirCabecalho5(1);
    std::array<std::string, 5> campos = PerfilICMS5().CamposValores;
    if (!entradas && !FPerfilNE.CampoImpostoSaidas.empty()) campos[2] = FPerfilNE.CampoImpostoSaidas;
    TField* fValores[5];
    for (std::size_t k = 0; k < 5; ++k) fValores[k] = cds->FieldByName(campos[k]);
    TField* fCFOP = cds->FieldByName(PerfilICMS5().CampoCFOP);
    RepParam("pTipoOp", entradas ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    if (ImpMovimento() == 1) RepParam("pTipoMovimento", entradas ? TituloEntradas() : TituloSaidas());
    if (!entradas) {
        if (ImpMovimento() == 1)
            QuebrarPagina();
        else
            CabecalhoSaidas();
    }
    // The look-ahead passes over the rows that do not print, so a group
    // whose last rows are skipped still gets its subtotal.
    auto pular = [&] {
        while (!cds->Eof() && PularLinhaCFOP(cds)) cds->Next();
    };
    cds->First();
    pular();
    while (!cds->Eof()) {
        const std::string cfop = fCFOP->AsString();
        std::string descricao, conta;
        CadastroCFOP(Nutil::LimparStrToInteger(cfop, "0"), descricao, conta);
        const TRecTotalICMS detalhe{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                                    fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        ImprimirQuebrando(cfop, descricao, detalhe, 9, conta, false);
        const int g = GrupoCFOP(cfop);
        if (g >= 0) grupos[g].Somar(detalhe);
        geral.Somar(detalhe);
        cds->Next();
        pular();
        if (!cds->Eof() && Copy(fCFOP->AsString(), 1, 1) == Copy(cfop, 1, 1)) continue;
        if (g >= 0 && grupos[g].TemValor()) ImprimirQuebrando("***", kTotais[g], grupos[g], 9, "", true);
    }
    if (geral.TemValor()) ImprimirQuebrando("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral, 9, "", true);
    FimBloco(entradas);
}

void TnLivroApuracaoICMSNE::RepetirCabecalho(int tipo) {
    if (tipo == 1) {
        RepPrintSection(8);
        RepPrintSection(14);
    } else if (tipo == 5) {
        RepPrintSection(10);
        RepPrintSection(12);
    } else if (tipo == 6) {
        RepPrintSection(10);
        RepPrintSection(15);
        RepPrintSection(17);
    }
}

// ---- the pages without movement ----

void TnLivroApuracaoICMSNE::PaginasSemMovimento() {
    ImprimirEntradasSaidas(CdsEntradas()->IsEmpty() && CdsSaidas()->IsEmpty(),
                           [this](const std::string& titulo) { ImprimirSemMovimentoNE(titulo); });
}

void TnLivroApuracaoICMSNE::ImprimirSemMovimentoNE(const std::string& titulo) {
    // The page's own header repeats no header of the quadros printed before;
    // a book without band 8 of its own gets it, with the page's title, as the
    // CFOP columns repeated under the new page's header.
    DefinirCabecalho5(SemMovimentoComBanda8() ? 0 : 1);
    QuebrarPagina();
    RepParam("pTexto", "");
    RepParam("pTipoMovimento", titulo);
    if (SemMovimentoComBanda8()) RepPrintSection(8);
    RepPrintSection(13);
    DefinirCabecalho5(TipoCabecalhoSemMovimento());
    ImprimirDiagonal(false);
    // Band 21 closes the page whatever the page-end suppression says.
    if (Perfil().BandaFechamento == 21) Rep()->SetCSLIsPageEnd(true);
}

// The books print no reserved page: only the page without movement.
void TnLivroApuracaoICMSNE::ImprimirPeriodoSemMovimentacao(bool branco) {
    if (!branco) ImprimirSemMovimentoNE(kEntradasSaidas);
}

// ---- the quadros ----

void TnLivroApuracaoICMSNE::NegritoResumo(bool negrito) {
    Rep()->LabelByName("pTexto")->Font.Bold = negrito;
    Rep()->LabelByName("pValor")->Font.Bold = negrito;
}

bool TnLivroApuracaoICMSNE::TemValor(TnClientDataSet* cds) {
    cds->SetFilter(" VALOR <> 0 ");
    cds->SetFiltered(true);
    const bool tem = !cds->IsEmpty();
    cds->SetFiltered(false);
    cds->SetFilter("");
    return tem;
}

void TnLivroApuracaoICMSNE::ImprimirCabecalhoResumo(const std::string& titulo, int tipoDepois) {
    RepParam("pTipoResumo", titulo);
    RepParam("pTexto", "Descrição");
    RepParam("pValor", "Valor");
    // The column header shows no value of the line printed before.
    RepParam("pAuxiliar", "");
    DefinirCabecalho5(0);
    if (!Rep()->SuppressPageEnd && !Cabe({10, 1, 12, 1, 11, 1})) Rep()->SetCSLIsPageEnd(true);
    if (EhGrafico()) NegritoResumo(true);
    RepPrintSection(10);
    RepPrintSection(11);
    RepPrintSection(12);
    DefinirCabecalho5(tipoDepois);
    NegritoResumo(false);
}

void TnLivroApuracaoICMSNE::ImprimirDebitosEstaduais(TnClientDataSet* cds) {
    RepParam("pTipoMovimento", "");
    DefinirCabecalho5(6);
    if (cds->IsEmpty()) return;
    RepParam("pTipoResumo", "Débitos Estaduais");
    if (Cabe({10, 1, 17, 1, 15, 1, 16, 1}) || Rep()->SuppressPageEnd) {
        RepPrintSection(10);
        RepPrintSection(15);
        RepPrintSection(17);
    } else {
        Rep()->SetCSLIsPageEnd(true);
    }
    const TCamposDebito campos(cds);
    for (cds->First(); !cds->Eof(); cds->Next()) {
        EscreverDebito(campos, "pCodigoImposto", "pValor");
        RepPrintSection(16);
    }
}
