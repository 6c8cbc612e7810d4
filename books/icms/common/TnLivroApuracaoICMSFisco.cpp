/*
 * Prints the entries and exits of an ICMS period from one detail dataset filtered by origin, then
 * the state's quadros and complementary information. CarregarPeriodo runs the state's provider and
 * loads the totals that ImprimirPeriodo needs. FTipoCab tells ImprimirCabecalhoColunas which
 * header to repeat, so the printing methods set it around their lines and clear it afterwards. The
 * origin filter sits on the shared dataset and is switched off once a side is done.
 */
#include "TnLivroApuracaoICMSFisco.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"

using namespace rtl;


TnLivroApuracaoICMSFisco::TnLivroApuracaoICMSFisco(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    PerfilICMS().ComFisco = true;
    // The pointer is still null here; ProvedoresCriados fills the same member later.
    Modulos().Possuir(FDMEstado);
}

TnLivroApuracaoICMSFisco::~TnLivroApuracaoICMSFisco() = default;

void TnLivroApuracaoICMSFisco::ValidarParametrosICMS() {
    FImprimirMovimento = ParamInteiro("pImprimirMovimento", 0);
}

// After the postings, tax-substitution and DIFAL/FCP providers.
void TnLivroApuracaoICMSFisco::ProvedoresCriados() {
    FDMEstado = Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseEstado());
}

// The movement comes from the postings provider: none of the template's cursors.
void TnLivroApuracaoICMSFisco::AbrirCursoresEstabelecimento() {}

void TnLivroApuracaoICMSFisco::CarregarPeriodo() {
    CursorPeriodo()->Locate("DATAINICIAL", {Variant::FromDate(PeriodoDaLista().Inicial)});
    AntesProvedores();
    // The period and the establishment must be set before Executar, and DadosEstado comes last
    // because it reads what the providers produced.
    FDMEstado->Params()->SetValues("pDataInicial", DateToStr(PeriodoDaLista().Inicial));
    FDMEstado->Params()->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    FDMEstado->Params()->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    FDMEstado->Executar();
    // The postings provider of the assessed period, its totals by CFOP and its CFOPs.
    CarregarTotaisDoPeriodo();
    DadosEstado();
}

void TnLivroApuracaoICMSFisco::ImprimirPeriodo() {
    ImprimirEntradasSaidasFisco();
    ImprimirMovimentoFisco(true);
    ImprimirMovimentoFisco(false);
    FimDePagina();
    ImprimirQuadrosEstado();
    ImprimirInfoComplEstado();
    ImprimirSubTributEDifalFCP();
}

void TnLivroApuracaoICMSFisco::ImprimirCabecalhoColunas() {
    if (FTipoCab == 1) {
        RepPrintSection(8);
        RepPrintSection(14);
    } else if (FTipoCab == 7) {
        RepPrintSection(19);
        // 8 matches no branch here, so later pages of the same list get no title.
        if (TituloDebitosUmaVez()) FTipoCab = 8;
    }
}

// The last period's origin filter would hide this period's other origin.
void TnLivroApuracaoICMSFisco::ImprimirEntradasSaidasFisco() {
    // With type 0 a page started here repeats no column header.
    FTipoCab = 0;
    Detalhe()->SetFiltered(false);
    ImprimirEntradasSaidas(Detalhe()->IsEmpty());
}

void TnLivroApuracaoICMSFisco::ImprimirMovimentoFisco(bool entradas) {
    TnClientDataSet* cds = Detalhe();
    cds->SetFiltered(false);
    // Origin A holds the entries and B the exits. The flag set below is kept for both sides, as
    // the exits need to know whether entries were printed.
    cds->SetFilter("ORIGEM = " + Nutil::ValorParaFiltro(Variant(std::string(entradas ? "A" : "B")), TFieldType::ftString));
    cds->SetFiltered(true);
    (entradas ? FTemMovEntrada : FTemMovSaida) = !cds->IsEmpty();
    if (OrigemVaziaEncerra() && cds->IsEmpty()) {
        if (!entradas && FImprimirMovimento == 2) ImprimirFechamento(21);
        cds->SetFiltered(false);
        return;
    }
    LimparParametros();
    FTipoCab = 1;
    RepParam("pTipoOp", entradas ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    if (FImprimirMovimento == 1) {
        RepParam("pTipoMovimento", entradas ? "E N T R A D A S" : "S A Í D A S");
        // The exits' titles are already set and the header type is 1, so columns repeated on the
        // new page are labelled for the exits.
        if (!entradas) FimDePagina();
    } else if (!entradas) {
        // The exits start on this page only if both headers and one line fit, so a header is not
        // left alone at the bottom.
        if (FTemMovSaida && !Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1}) && !Rep()->SuppressPageEnd) {
            FimDePagina();
        } else if (FTemMovEntrada && FTemMovSaida) {
            RepPrintSection(8);
            RepPrintSection(14);
        }
    }
    TField* fCFOP = cds->FieldByName("CodigoCFOP");
    TField* fValores[] = {cds->FieldByName("ValorContabil"), cds->FieldByName("BaseImposto"),
                          cds->FieldByName("ValorImposto"), cds->FieldByName("IsentasImposto"),
                          cds->FieldByName("OutrasImposto")};
    TField* fConta = PerfilICMS().ContaDoCadastroCFOP ? CFOPs()->FieldByName("ContaCtbLivro") : cds->FieldByName("ContaCtbLivro");
    TField* fDescricao = CFOPs()->FieldByName("DESCRCFOP");
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    // One total for each CFOP group, one for the whole side and one for the line being gathered. A
    // code whose group is negative still counts in the line and the side.
    TRecTotalICMS grupos[3], geral, linha;
    // A failure while listing leaves no origin filter behind.
    struct TFiltroDesligado {
        TnClientDataSet* cds;
        ~TFiltroDesligado() {
            if (cds->Active()) cds->SetFiltered(false);
        }
    } desligar{cds};
    for (cds->First(); !cds->Eof();) {
        const std::string lido = fCFOP->AsString();
        const std::string codigo = FPerfilFisco.LinhaPorQuatroDigitos ? Copy(lido, 1, 4) : lido;
        // A CFOP missing from the register shows no description or account of another row.
        const bool achou = FPerfilFisco.LinhaPorQuatroDigitos ? CFOPs()->FindKey({codigo})
                                                              : CFOPs()->FindKey({StrToIntDef(Copy(codigo, 1, 4), 0)});
        const std::string descricao = achou ? fDescricao->AsString() : "";
        std::string conta = fConta->AsString();
        // The register's account 0 is none; an account that is no number is shown as it stands.
        double numero = 0;
        // Only an account from the register is blanked; one read from the movement row is printed
        // as it is.
        if (PerfilICMS().ContaDoCadastroCFOP && (!achou || Trim(conta).empty() || (TryStrToFloat(Trim(conta), numero) && numero == 0)))
            conta = "";
        const TRecTotalICMS detalhe{fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(),
                                    fValores[3]->AsFloat(), fValores[4]->AsFloat()};
        const int grupo = GrupoCFOP(codigo);
        if (grupo >= 0) grupos[grupo].Somar(detalhe);
        linha.Somar(detalhe);
        geral.Somar(detalhe);
        // The cursor moves on before printing so that the next code can decide whether the line or
        // group ends; everything needed from the current row has been copied by now.
        cds->Next();
        const bool fim = cds->Eof();
        const std::string proximo = fim ? "" : fCFOP->AsString();
        // A four-digit code is one line with the rows of its subdivisions that follow.
        if (fim || Copy(proximo, 1, 4) != codigo) {
            // With four-digit lines, rows 110201 and 110202 worth 100 and 50 both give 1102 and
            // print once with 150, under 110202 if the last code read is wanted.
            ImprimirQuebrando(CodigoDaUltimaLinha() ? lido : codigo, descricao, linha, 9, conta, false);
            linha = TRecTotalICMS{};
        }
        // A change of first digit ends a group: going from 1102 to 2102 prints the subtotal of
        // group 1. This relies on rows ordered by code, since the group totals are not reset.
        if ((fim || Copy(proximo, 1, 1) != Copy(codigo, 1, 1)) && grupo >= 0 && grupos[grupo].TemValor())
            ImprimirQuebrando("***", kTotais[grupo], grupos[grupo], 9, "", true);
    }
    if (geral.TemValor()) ImprimirQuebrando("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral, 9, "", true);
    // Band 21 closes the entries only in mode 1; in the other modes the block stays open for the
    // exits and is closed after them.
    if (!entradas || FImprimirMovimento == 1) RepPrintSection(21);
    FTipoCab = 0;
}

void TnLivroApuracaoICMSFisco::ImprimirDebitos(TnClientDataSet* cds, const std::string& campoValor,
                                               const std::string& variacao) {
    // An empty dataset gets the closing band alone, without title or lines.
    if (cds->IsEmpty()) {
        ImprimirFechamento(21);
        return;
    }
    // The title needs room for itself and one line; otherwise band 21 closes the page first. Type
    // 7 is set only after the title is printed, so this page end does not make it appear twice.
    if (!Rep()->DelphiCanPrintSection(std::vector<int>{19, 1, 20, 1})) {
        RepPrintSection(21);
        FimDePagina();
    }
    RepPrintSection(19);
    FTipoCab = 7;
    TField* fCodigo = cds->FieldByName("CodigoImposto");
    TField* fData = cds->FieldByName("DataVencimento");
    TField* fValor = cds->FieldByName(campoValor);
    TField* fVariacao = variacao.empty() ? nullptr : cds->FieldByName(variacao);
    for (cds->First(); !cds->Eof(); cds->Next()) {
        // With a variation field, code 10 and variation 2 are shown as "10 - 2"; without one, the
        // code stands alone.
        RepParam("pNumero", fCodigo->AsString() + (fVariacao ? " - " + fVariacao->AsString() : ""));
        RepParam("pData", fData->AsString());
        const std::string valor = Valor(fValor->AsFloat());
        RepParam("pValorInf", valor);
        // The second-generation layout shows the amount of a state debit in pValor.
        RepParam("pValor", valor);
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
    FTipoCab = 0;
}
