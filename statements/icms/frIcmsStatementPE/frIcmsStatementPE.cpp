/*
 * Prints the monthly statement one establishment at a time, each from its own provider.
 * AntesProvedor finds the assessment kind and makes the provider, PegarDataSets then points the
 * six lists at its data, and ImprimirBlocos pairs and prints them. FOptante, set in AntesProvedor,
 * decides whether the establishment runs a provider and prints at all. Debits with credits, and
 * balances with obligations, are first joined into one work table each, so that one pass over the
 * rows prints both sides of a line.
 */
#include "frIcmsStatementPE.h"

#include "Exception.h"
#include "Nutilform.h"
#include "Nutilicmspe.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementPE)

const TnDeclaracaoICMS::TLadoPar TfrIcmsStatementPE::kEsquerda{"Seq", "Descr", "Valor"};
// Both sides of a pair live in the same row of the work table, so the right side's column names
// must differ from those of kEsquerda.
const TnDeclaracaoICMS::TLadoPar TfrIcmsStatementPE::kCredito{"SeqCred", "DescrCredito", "ValorCred"};
const TnDeclaracaoICMS::TLadoPar TfrIcmsStatementPE::kObrigacao{"SeqObrig", "DescrObrig", "ValorObrig"};

TfrIcmsStatementPE::TfrIcmsStatementPE(TnrwReport* _ARep) : TnDeclaracaoEsqueleto(_ARep) {
    Passada().Possuir(cdsDebitoCredito);
    Passada().Possuir(cdsApuracaoObrigacao);
}

// The empty name stands for a kind without a provider; CriarDMApuracao asks for the name only when
// the kind is 1 or 2.
std::string TfrIcmsStatementPE::ClasseApuracao() const {
    return FTipo == 1 ? "TnFisDPGerarICMSPE" : FTipo == 2 ? "TnFisDPGerarICMSPESEFII" : "";
}

// The layout shows the variables the statement never writes empty.
std::vector<std::string> TfrIcmsStatementPE::VariaveisEmBranco() const {
    return {"pCFOP", "pNatureza", "pVlrContabil", "pVlrBsCalculo", "pICMSCreditado", "pFonte", "pEntradas",
            "pIsentas", "pOutras", "pDescrTotal", "pTotalVlrContabil", "pTotalVlrBsCalculo",
            "pTotalICMSCreditado", "pTotalFonte", "pTotalEntradas", "pTotalIsentas", "pTotalOutras",
            "pDescr1", "pDescr2", "pTexto1", "pTexto2", "pValor1", "pValor2", "pDestino", "pTexto"};
}

void TfrIcmsStatementPE::DepoisParametros() { Rep()->MsgConfigurar({"Mensagem"}); }

// The last establishment's provider goes with the datasets it gave; the
// option helper's kind chooses the new provider.
void TfrIcmsStatementPE::CriarDMApuracao() {
    // The helper is keyed by company, establishment and date, so all three are set before the kind
    // is read, and before AntesProvedor asks whether the establishment is an optant.
    Nutilicmspe::ControleICMSPE()->SetCodigoEmpresa(CodigoEmpresa());
    Nutilicmspe::ControleICMSPE()->SetCodigoEstab(CodigoEstab());
    Nutilicmspe::ControleICMSPE()->SetDataOpcao(DataInicial());
    FTipo = Nutilicmspe::ControleICMSPE()->GetTipoApuracao();
    // Dropping the old provider first leaves DM() null when the kind is neither 1 nor 2, which is
    // what AntesProvedor tests.
    TrocarProvedor(nullptr);
    if (FTipo == 1 || FTipo == 2) TrocarProvedor(Nutilform::CriarDMNovoComo<TnDMPowerParam>(ClasseApuracao()));
}

void TfrIcmsStatementPE::AntesProvedor() {
    CriarDMApuracao();
    FOptante = Nutilicmspe::ControleICMSPE()->EhOptanteICMSPE();
    // An optant of a kind with no provider of its own cannot be assessed.
    if (FOptante && !DM())
        throw Exception(Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), true) +
                        ": o tipo de apuração do ICMS de PE do estabelecimento é " + IntToStr(FTipo) +
                        ", que não é SEF I (1) nem SEF II (2); a declaração não foi impressa.");
}

void TfrIcmsStatementPE::PegarDataSets() {
    // These pointers are borrowed from the current provider and must be fetched again after each
    // change of provider.
    Buscar("cdsEntradas", cdsEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    Buscar("cdsDebitos", cdsDebitos);
    Buscar("cdsCreditos", cdsCreditos);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsObrigacoes", cdsObrigacoes);
}

void TfrIcmsStatementPE::DepoisEstabelecimento(bool haMais) {
    // The last establishment asks for no page end, since nothing follows it.
    if (Quebra() == 1 && haMais) Rep()->SetCSLIsPageEnd(true);
}

void TfrIcmsStatementPE::ImprimirBlocos() {
    // Made anew for each establishment, so no row of the one before is carried over. Three debits
    // and five credits give five rows, the last two with the credit side alone.
    cdsDebitoCredito = CriarPares(kEsquerda, kCredito, "ORDEM;SEQ");
    cdsApuracaoObrigacao = CriarPares(kEsquerda, kObrigacao, "ORDEM");
    JuntarDebitoCredito(cdsDebitos, false);
    JuntarDebitoCredito(cdsCreditos, true);
    JuntarApuracaoObrigacao(cdsApuracao, false);
    JuntarApuracaoObrigacao(cdsObrigacoes, true);
    ImprimirEntradas();
    ImprimirSaidas();
    ImprimirDebitoCredito();
    ImprimirApuracaoObrigacao();
}

void TfrIcmsStatementPE::JuntarDebitoCredito(TnClientDataSet* lista, bool direita) {
    JuntarLista(*cdsDebitoCredito, lista, direita ? kCredito : kEsquerda);
}

void TfrIcmsStatementPE::JuntarApuracaoObrigacao(TnClientDataSet* lista, bool direita) {
    JuntarLista(*cdsApuracaoObrigacao, lista, direita ? kObrigacao : kEsquerda);
}

void TfrIcmsStatementPE::ImprimirTituloRegistro(bool entradas) {
    // The title has to be in pTexto before band 16 prints it.
    RepParam("pTexto", entradas ? "Registro de Apuração Do ICMS - Das Entradas e Aquisições"
                                : "Registro de Apuração Do ICMS - Das Saídas e Prestações");
    RepPrintSection(17);
    RepPrintSection(16);
}

void TfrIcmsStatementPE::ImprimirMovimento(bool entradas) {
    using F = TnFormatoColuna;
    TnClientDataSet* ds = entradas ? cdsEntradas : cdsSaidas;
    const char* imposto = entradas ? "ICMSCreditado" : "ICMSDebitado";
    const char* st1 = entradas ? "ICMSSubs.Fonte" : "ICMSSubs.Estado";
    const char* st2 = entradas ? "ICMSSubs.Entradas" : "ICMSSubs.OutrasUF";
    TnBloco b;
    b.Dados = ds;
    b.Abertura = [this, entradas] {
        if (entradas) RepPrintSection(10);
        ImprimirTituloRegistro(entradas);
    };
    b.BandaLinha = 11;
    b.Colunas = {{"pCFOP", "CFOP"},
                 {"pNatureza", "Natureza"},
                 {"pVlrContabil", "ValorContabil", F::Valor},
                 {"pVlrBsCalculo", "BaseCalculo", F::Valor},
                 {"pICMSCreditado", imposto, F::Valor},
                 {"pFonte", st1, F::Valor},
                 {"pEntradas", st2, F::Valor},
                 {"pIsentas", "Isentas", F::Valor},
                 {"pOutras", "Outras", F::Valor}};
    // The five fields that must all be zero for a line to be left out under pOmitirValorZerado. An
    // entry with only a base of 50 and 5 of substitution at source is left out; an exit with only
    // a base of 3 stays.
    if (entradas)
        b.Zeros = {"ValorContabil", imposto, "Isentas", "Outras", st2};
    else
        b.Zeros = {"ValorContabil", imposto, "Isentas", "Outras", "BaseCalculo"};
    // Band 17 follows the last row only when that row printed.
    bool ultimaImpressa = false;
    // Runs for omitted rows too, while Linha runs only for printed ones, so the flag ends up
    // telling about the last row. With 5405 printed and 5949 all zero after it, the flag is false
    // and band 17 is not printed. The flag is captured by reference, which holds because Imprimir
    // finishes before this method returns.
    b.AntesLinha = [&ultimaImpressa] { ultimaImpressa = false; };
    b.Linha = [&ultimaImpressa] {
        ultimaImpressa = true;
        return 11;
    };
    b.Total = [this, &ultimaImpressa](const std::vector<double>&) {
        if (ultimaImpressa) RepPrintSection(17);
    };
    Blocos().Imprimir(b);
}

void TfrIcmsStatementPE::LimparValores() {
    // Layout variables keep their text between bands; without this a row with one side would show
    // the other side of the row before.
    for (const char* v : {"pValor1", "pTexto1", "pValor2", "pTexto2"}) RepParam(v, "");
}

// Line by line, whatever each side holds; a side without its line stays blank.
void TfrIcmsStatementPE::ImprimirDuasColunas(TnClientDataSet* ds, const TLadoPar& direita, const std::string& titulo1,
                                             const std::string& titulo2, int bandaFim) {
    TnBloco b;
    b.Dados = ds;
    b.Abertura = [this, titulo1, titulo2] {
        RepParam("pDescr1", titulo1);
        RepParam("pDescr2", titulo2);
        RepPrintSection(13);
    };
    b.Linha = [this, ds, &direita] {
        LimparValores();
        const std::string descr = ds->FieldByName(kEsquerda.Descr)->AsString();
        // The description, not the value, tells whether the side has a line: a described line
        // worth zero prints 0,00, and one without a description stays blank.
        if (!descr.empty()) {
            RepParam("pValor1", TnImpressorBlocos::Valor(ds->FieldByName(kEsquerda.Valor)->AsFloat()));
            RepParam("pTexto1", descr);
        }
        const std::string descrDireita = ds->FieldByName(direita.Descr)->AsString();
        if (!descrDireita.empty()) {
            RepParam("pValor2", TnImpressorBlocos::Valor(ds->FieldByName(direita.Valor)->AsFloat()));
            RepParam("pTexto2", descrDireita);
        }
        return 14;
    };
    // Zero means no closing band, as for the balances and obligations.
    b.BandaFim = bandaFim;
    Blocos().Imprimir(b);
}

void TfrIcmsStatementPE::ImprimirDebitoCredito() {
    ImprimirDuasColunas(cdsDebitoCredito.get(), kCredito, "Débito do Imposto", "Crédito do Imposto", 17);
}

void TfrIcmsStatementPE::ImprimirApuracaoObrigacao() {
    ImprimirDuasColunas(cdsApuracaoObrigacao.get(), kObrigacao, "Apuração dos Saldos", "Obrigações a Recolher", 0);
}
