/*
 * Prints the ICMS assessment of SP period by period from three datasets that the provider fills:
 * entries, exits and assessment lines. The constructor sets the profile that steers the base book;
 * CarregarDM then runs the provider for a period and takes its datasets, and ImprimirPeriodo
 * prints from them. The dataset pointers are null until that run, so loading has to come before
 * printing. FTipoCabecalho is shared by the printing methods and tells ImprimirCabecalhoColunas
 * which heading to print on a new page, so it is set before any band that may break the page.
 */
#include "frIcmsLedgerSP.h"

#include "AoSair.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmssp.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {


// The operation codes of each quadro of the SP assessment.
struct TnFaixa {
    // Both ends belong to the range; De equal to Ate stands for a single code.
    int De, Ate;
};
// Tipo is the key that ImprimirQuadroApuracao looks up; Titulo goes to the heading band.
struct TnQuadroSP {
    int Tipo;
    const char* Titulo;
    std::vector<TnFaixa> Faixas;
};
// No range overlaps another, so a line prints in at most one quadro: 17229 is debit, 17230 is
// credit, and 99999 falls in none and does not print.
const TnQuadroSP kQuadros[] = {
    {-1, "Crédito do Imposto", {{17025, 17050}, {17230, 17469}, {17520, 17549}}},
    {1, "Débito do Imposto", {{17005, 17020}, {17100, 17229}, {17470, 17519}}},
    {2, "Apuração dos Saldos", {{17055, 17070}, {17550, 17550}}},
};

// Joins the ranges with "or". The balances give the form (CodigoOperacao >= 17055 and
// CodigoOperacao <= 17070) or (CodigoOperacao = 17550).
std::string Filtro(const TnQuadroSP& q) {
    std::string f;
    for (const TnFaixa& x : q.Faixas) {
        if (!f.empty()) f += " or ";
        const std::string de = Nutil::ValorParaFiltro(Variant(x.De));
        f += x.De == x.Ate ? "(CodigoOperacao = " + de + ")"
                           : "(CodigoOperacao >= " + de + " and CodigoOperacao <= " + Nutil::ValorParaFiltro(Variant(x.Ate)) + ")";
    }
    return f;
}

}  // namespace

TfrIcmsLedgerSP::TfrIcmsLedgerSP(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSSP";
    PerfilICMS2().TabelaApuracao = "";
    PerfilICMS2().ComRecolhimento = false;
    PerfilICMS2().MovimentoDosTotais = false;
    PerfilICMS2().ReservaNasLinhas = false;
    PerfilICMS().EstadoDosQuadros = "SP";
    PerfilICMS().AvisoAntesDoPrimeiro = true;
    PerfilICMS().BandaFechamentoQuadro = 16;
    Perfil().BandaFechamento = 12;
    Perfil().BandaTesteFim = 12;
    Perfil().FimDePaginaAposFechamento = true;
    // The addresses of the pointers are lent, not their values: all three are still null here and
    // change with each CarregarDM.
    for (auto* t : {&cdsEntrada, &cdsSaida, &cdsProp}) Passada().Emprestar(*t);
}

void TfrIcmsLedgerSP::NomesProprios(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pImprimirApuracaoST");
    n.Bandas.push_back(16);
}

void TfrIcmsLedgerSP::LerParametrosICMS() {
    // Only the value 1 turns the ST quadros on; an absent parameter counts as 0.
    FImprimirApuracaoST = ParamInteiro("pImprimirApuracaoST", 0) == 1;
}

void TfrIcmsLedgerSP::InicioPassada2() {
    FTipoCabecalho = 1;
    if (FImprimirApuracaoST) CriarCurEstado();
}

// ---- cursors and the provider ----

std::string TfrIcmsLedgerSP::SQLCFOP() const {
    return "select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = "
           ":pCodigoEstab";
}

// The register is searched by the SP rows' integer CFOP.
void TfrIcmsLedgerSP::AntesEstabelecimentoICMS() {
    CurCFOP()->SetIndexFieldNames("CODIGOCFOP");
}

// The assessed period as stored, not bounded by the activity.
void TfrIcmsLedgerSP::CarregarDM() {
    TnUtilICMSSP* opcao = Nutilicmssp::ControleICMSSP();
    opcao->SetCodigoEmpresa(CodigoEmpresa());
    opcao->SetCodigoEstab(CodigoEstab());
    // The option is looked up at the end of the period, so one dated 15 March already holds for
    // the whole of March but not for February. DeduzSTeIPI is read below only after company,
    // establishment and date are set.
    opcao->SetDataOpcao(PeriodoFinal());
    TnpqPowerParam* p = DMApuracao()->Params();
    p->Param("pDataInicialEspec")->SetValue(Variant::FromDate(PeriodoDaLista().Inicial));
    p->Param("pDataFinalEspec")->SetValue(Variant::FromDate(PeriodoDaLista().Final));
    p->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    p->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
    p->Param("pDeduzSTeIPI")->SetValue(Variant(opcao->DeduzSTeIPI));
    DMApuracao()->Executar();
    cdsEntrada = Nutildb::CDS(DMApuracao()->FindComponent("cdsEntrada"));
    cdsSaida = Nutildb::CDS(DMApuracao()->FindComponent("cdsSaida"));
    cdsProp = Nutildb::CDS(DMApuracao()->FindComponent("cdsProp"));
}

// ---- the period ----

// The provider hands its tables over on their first row.
void TfrIcmsLedgerSP::ImprimirPeriodo() {
    ImprimirEntradasSaidas(cdsEntrada->IsEmpty() && cdsSaida->IsEmpty());
    // Eof works as the test for "has rows" only while the dataset stands on its first row. A side
    // without rows also loses its quadro, even when the assessment has lines for it; the balances
    // do not depend on movement.
    if (!cdsEntrada->Eof()) {
        ImprimirMovimento(true);
        ImprimirQuadroApuracao(-1);
    }
    if (!cdsSaida->Eof()) {
        ImprimirMovimento(false);
        ImprimirQuadroApuracao(1);
    }
    ImprimirQuadroApuracao(2);
    ImprimirSubTributEDifalFCP();
}

void TfrIcmsLedgerSP::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho == 1) {
        RepPrintSection(8);
        RepPrintSection(14);
    } else if (FTipoCabecalho == 5) {
        // Band 11 is left out when a quadro continues: at that moment pTexto and pValor already
        // hold the next line, not the column titles.
        RepPrintSection(10);
        RepPrintSection(12);
    }
}

// A page of its own: the heading of the block before it does not repeat on it.
void TfrIcmsLedgerSP::AntesSemMovimentacao2() { FTipoCabecalho = 0; }

void TfrIcmsLedgerSP::ImprimirMovimento(bool entradas) {
    TnClientDataSet* cds = entradas ? cdsEntrada : cdsSaida;
    LimparParametros();
    FTipoCabecalho = 1;
    RepParam("pTipoOp", entradas ? "Crédito" : "Débito");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    if (ImpMovimento() == 1) {
        RepParam("pTipoMovimento", entradas ? "Entradas" : "Saídas");
        // The parameters are set before the page ends because the header of the new page shows
        // them.
        if (!entradas) FimDePagina();
    } else if (!entradas && !Rep()->SuppressPageEnd) {
        // The exits' heading goes on the current page only if one row fits below it, so it never
        // stands alone at the foot.
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1})) {
            FimDePagina();
        } else if (Rep()->PaginaAberta()) {  // on a new page the page header brings them
            RepPrintSection(8);
            RepPrintSection(14);
        }
    }
    TMapEntradas* m = cds->PegarMapa<TMapEntradas>();
    TMapCFOP* c = CurCFOP()->PegarMapa<TMapCFOP>();
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    TRecTotalICMS grupos[3], geral;
    // The provider's rows of kinds 1 and 4 neither print nor count.
    auto pulada = [m] {
        const int t = m->TipoRegistro->AsInteger();
        return t == 1 || t == 4;
    };
    cds->First();
    while (!cds->Eof() && pulada()) cds->Next();
    while (!cds->Eof()) {
        // Copied before Next moves the dataset, since the group test below compares it with the
        // following row.
        const std::string cfop = m->CodigoCFOP->AsString();
        // A CFOP missing from the register shows no description or account.
        const bool achou = CurCFOP()->FindKey({m->CodigoCFOP->AsInteger()});
        const TRecTotalICMS linha{m->ValorContabil->AsFloat(), m->BaseCalculo->AsFloat(), m->ValorImposto->AsFloat(),
                                  m->ValorIsentas->AsFloat(), m->ValorOutros->AsFloat()};
        ImprimirQuebrando(cfop, achou ? c->DescrCFOP->AsString() : "", linha, 9, achou ? c->ContaCtbLivro->AsString() : "",
                          false);
        // A code that does not start with a digit belongs to no group; its row still counts in the
        // general total.
        const int g = !cfop.empty() && cfop[0] >= '0' && cfop[0] <= '9' ? GrupoCFOP(cfop) : -1;
        if (g >= 0) grupos[g].Somar(linha);
        geral.Somar(linha);
        // The group ends before the next row that prints: a skipped row keeps no total back.
        do cds->Next();
        while (!cds->Eof() && pulada());
        // Rows sharing a first character form a group: 1102 followed by 1102 goes on, 1102
        // followed by 2949 prints the total. The rows must arrive grouped this way, because grupos
        // is not cleared after a total prints.
        if (!cds->Eof() && !cfop.empty() && m->CodigoCFOP->AsString().rfind(cfop.substr(0, 1), 0) == 0) continue;
        if (g >= 0 && grupos[g].TemValor()) ImprimirQuebrando("***", kTotais[g], grupos[g], 9, "", false);
    }
    if (geral.TemValor()) ImprimirQuebrando("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral, 9, "", false);
}

// ---- the quadros of the SP assessment ----

void TfrIcmsLedgerSP::ImprimirQuadroApuracao(int tipo) {
    if (cdsProp->IsEmpty()) return;
    const TnQuadroSP* q = nullptr;
    for (const auto& x : kQuadros)
        if (x.Tipo == tipo) q = &x;
    RepParam("pTexto", "Descrição");
    RepParam("pValor", "Valor");
    // The filter must be off on leaving, or the IsEmpty test of the next call would see only this
    // quadro's lines.
    auto desligar = AoSair([this] { cdsProp->SetFiltered(false); });
    cdsProp->SetFiltered(false);
    cdsProp->SetFilter(Filtro(*q));
    RepParam("pTipoResumo", q->Titulo);
    if (tipo == 2) RepParam("pTipoMovimento", "");
    // Switched off so that a page end caused by the fit check does not bring the previous block's
    // heading. It becomes 5 only once this quadro's own heading is out.
    FTipoCabecalho = 0;
    TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), std::vector<int>{10, 1, 11, 2, 12, 1}, TnFimPagina::Depois);
    RepPrintSection(10);
    RepPrintSection(11);
    RepPrintSection(12);
    FTipoCabecalho = 5;
    cdsProp->SetFiltered(true);
    TMapProp* m = cdsProp->PegarMapa<TMapProp>();
    for (cdsProp->First(); !cdsProp->Eof(); cdsProp->Next()) {
        RepParam("pTexto", m->Descricao->AsString());
        RepParam("pValor", Valor(m->Valor->AsFloat()));
        RepPrintSection(11);
    }
}

// ---- tax substitution and DIFAL/FCP ----

void TfrIcmsLedgerSP::ImprimirNomeQuadro(const std::string& titulo) {
    // Cleared first, so that a page break at the title does not repeat the heading of the last
    // assessment quadro.
    FTipoCabecalho = 0;
    TnLivroApuracaoICMS2::ImprimirNomeQuadro(titulo);
}

void TfrIcmsLedgerSP::ImprimirLinhaQuadro(const std::string& texto, double valor, int) {
    RepParam("pTexto", texto);
    RepParam("pValor", Valor(valor));
    RepPrintSection(11);
}

// The spaced titles of the first generation.
std::string TfrIcmsLedgerSP::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    return TnLivroApuracaoICMS::GetNomeQuadroSTOuDIFAL(uf, tipo);
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerSP)
