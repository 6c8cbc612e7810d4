/*
 * Prints the book of fiscal printer readings, establishment by establishment, handling its own
 * page breaks. PrepararPeriodo decides which of the two tables to load and fills FLeituras;
 * ImprimirPeriodo depends on that and sends the rows through ImprimirLeituras, either month by
 * month or as one run. Each reading goes out with its rate lines from FLinhas, while a
 * TnTotalizador sums the values that ImprimirTotal prints. The observations come last.
 * FUltimaImpressora and FUltimaData carry the last printed reading over to the caption of its
 * total.
 */
#include "TnLivroECF.h"

#include <algorithm>

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilspedfiscal_u.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {
const char* const kValor = "#,##0.00";
// Slot of each origin in FLeituras. ImprimirPeriodo also writes the slots as plain 0 and 1, so the
// two must agree.
int Indice(TnOrigemLeitura o) { return o == TnOrigemLeitura::ECF ? 0 : 1; }
}  // namespace

TnLivroECF::TnLivroECF(TnrwReport* _ARep) : TnLivro(_ARep) {
    Perfil().TipoLivro = 7;
    Perfil().ValorCabecalho144 = false;
    Perfil().TermoDoEstabelecimento = true;
    // Only the start is the establishment's: the readings, the months and
    // the sheets' date keep the requested end.
    Perfil().LimiteAtividade = TnLimiteAtividade::SoInicio;
    // ImprimirTotal writes its caption with this same band and variable, so a change here belongs
    // there too.
    Perfil().BandaTexto = 13;
    Perfil().EtiquetaTexto = "pDescrTotal";
    Perfil().VariavelTexto = "pDescrTotal";
    // Band 14 is also what this class prints before it ends a page, and after the observations.
    Perfil().BandaFechamento = 14;
    Perfil().BandaTesteFim = 14;
    // The observations provider serves both passes.
    Modulos().Possuir(FDMObs);
}

TnLivroECF::~TnLivroECF() = default;

void TnLivroECF::NomesDoLivro(TnrwNomesUsados& n) const {
    for (const char* v : {"pNomeEstab", "pInscrFed", "pInscrEstad", "pCodigoimpressorafiscal", "pContadorreducaoz",
                          "pContadorreiniciooperacao", "pTotalbruto", "pValorcancelado", "pValordesconto",
                          "pTotalgeral", "pValorisento", "pValorsubtribut", "pValornaoincidencia", "pBaseiss",
                          "pAliqiss", "pValoriss", "pBasecalculoicms", "pAliqicms", "pValoricms", "T1", "T2", "T3",
                          "T4", "T5", "T6", "pTipoResumo", "pTexto"})
        n.Variaveis.push_back(v);
    n.Parametros.push_back("oStep_1");
    for (int b : {8, 9, 10, 12, 13, 14, 16, 17}) n.Bandas.push_back(b);
    if (TestaQuebra()) n.Bandas.push_back(18);
    n.Objetos.push_back("pTexto");
}

// LegendaTotal compares this with 1 to caption totals by date; the default 0, like other values,
// captions them by printer.
void TnLivroECF::LerParametros() { FOrdem = ParamInteiro("oStep_1", 0); }

// A provider that already exists is kept along with its parameters, so calling this again is
// harmless. The "7" matches the TipoLivro set in the constructor, and the two should change
// together.
void TnLivroECF::InicioPassada() {
    if (FDMObs) return;
    FDMObs = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnOrnDPListarControleLivroObs");
    FDMObs->Params()->SetValues("pTipoLivro", "7");
}

void TnLivroECF::AntesEstabelecimento() {
    // A kind of registration the book does not know keeps the one before.
    FTipoInscr = static_cast<TnTipoInscrFederal>(TipoInscrDoCursor(FTipoInscr));
    EscreverDadosEstabelecimento(FTipoInscr);
}

void TnLivroECF::PrepararPeriodo() {
    TnClientDataSet* estab = CdsEstab();
    const int empresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    const int codigo = estab->FieldByName("CODIGOESTAB")->AsInteger();
    // By sub-period both tables are loaded, because each month picks its own source later.
    // Otherwise exactly one of the two flags ends up true.
    bool ecf = true, z = true;
    if (!PorSubperiodo()) {
        // One table: the Z readings where the establishment keeps the
        // digital fiscal bookkeeping.
        TnUtilSPEDFiscal* sped = Nutilspedfiscal_u::ControleSPEDFis();
        // Company and establishment are set before the question is asked, since the answer is
        // wanted for this establishment and not the one before.
        sped->SetCodigoEmpresa(empresa);
        sped->SetCodigoEstab(codigo);
        z = sped->GetEhOpetanteSPED();
        ecf = !z;
    }
    FTemLeituras = false;
    for (TnOrigemLeitura o : {TnOrigemLeitura::ECF, TnOrigemLeitura::ReducaoZ}) {
        TnClientDataSetPtr& l = FLeituras[Indice(o)];
        if (!(o == TnOrigemLeitura::ECF ? ecf : z)) {
            // ImprimirPeriodo recognises the source by whether slot 0 holds a dataset. If one
            // establishment used the ECF table and the next uses the Z readings, a dataset left
            // here would make the second print the first one's rows.
            Nutildb::DestruirSQL(l);
            continue;
        }
        TnLeiturasECF::Carregar(l, o, empresa, codigo, PeriodoInicial(), PeriodoFinal());
        FTemLeituras = FTemLeituras || !l->IsEmpty();
    }
}

void TnLivroECF::ImprimirPeriodo() {
    // Without readings nothing is printed for the establishment, observations included.
    if (!FTemLeituras) return;
    TnpqPowerParam* p = GetParams();
    int feitos = 0;
    if (PorSubperiodo()) {
        TnClientDataSetPtr meses = Vexfuncoes_u::GerarDataPeriodo(PeriodoInicial(), PeriodoFinal(), 3);
        meses->SetIndexFieldNames("Seq");
        const int total = meses->RecordCount();
        for (meses->First(); !meses->Eof(); meses->Next()) {
            const TDateTime ini = meses->FieldByName("DataInicial")->AsDateTime();
            const TDateTime fim = meses->FieldByName("DataFinal")->AsDateTime();
            p->SetValues("pDataInicial", DateToStr(ini));
            p->SetValues("pDataFinal", DateToStr(fim));
            TnOrigemLeitura origem = TnOrigemLeitura::ReducaoZ;
            // The Z readings win for the whole month, and the ECF exits are tried when there are
            // none. A January with both prints the Z rows alone; a February with ECF rows only
            // prints those; a month with neither is skipped. The sources are never mixed within a
            // month.
            if (!TnLeiturasECF::Filtrar(FLeituras[1].get(), ini, fim)) {
                origem = TnOrigemLeitura::ECF;
                if (!TnLeiturasECF::Filtrar(FLeituras[0].get(), ini, fim)) continue;
            }
            // No callback is passed because progress counts months here; the other branch counts
            // readings.
            ImprimirLeituras(FLeituras[Indice(origem)].get(), origem, {});
            VerificarQuebraPagina();
            Progresso(++feitos, total);
        }
    } else {
        // The heading shows the establishment's range.
        p->SetValues("pDataInicial", DateToStr(PeriodoInicial()));
        p->SetValues("pDataFinal", DateToStr(PeriodoFinal()));
        const TnOrigemLeitura origem = FLeituras[0] ? TnOrigemLeitura::ECF : TnOrigemLeitura::ReducaoZ;
        TnClientDataSet* l = FLeituras[Indice(origem)].get();
        const int total = l->RecordCount();
        ImprimirLeituras(l, origem, [&] { Progresso(++feitos, total); });
    }
    DepoisLeituras();

    ImprimirObservacoes(ListarObservacoes(*FDMObs));
}

// Runs the totals engine around each row in a fixed order: Abrir, print, Somar, advance, Fechar.
// The group on the printer is declared for sub-periods, so there its total comes out from inside
// the engine.
void TnLivroECF::ImprimirLeituras(TnClientDataSet* leituras, TnOrigemLeitura origem,
                                  const std::function<void()>& aposLeitura) {
    TnTotalizador totais(leituras);
    // Month by month each printer's readings end in its total; the text
    // model totals the establishment's after the last.
    if (PorSubperiodo())
        totais.Grupo("Impressora", leituras->FieldByName("CODIGOIMPRESSORAFISCAL"), {},
                     [&] { ImprimirTotal(totais, 0); });
    TnLeiturasECF::DeclararTotais(totais, leituras);
    TField* impressora = leituras->FieldByName("CODIGOIMPRESSORAFISCAL");
    TField* data = leituras->FieldByName("DATALCTOFIS");
    for (leituras->First(); !leituras->Eof();) {
        totais.Abrir();
        ImprimirLeitura(leituras, origem);
        totais.Somar();
        GetParams()->SetValues("pDescrTotal", "");
        VerificarQuebraPagina();
        // Saved before Next because Fechar runs when the cursor is already on the following row.
        // With printers 1, 1, 7, the total of printer 1 prints while the dataset stands on 7, and
        // its caption must still say 1.
        FUltimaImpressora = impressora->AsString();
        FUltimaData = data->AsString();
        leituras->Next();
        // Called after Next so that the engine can compare the printer just summed with the one
        // that follows.
        totais.Fechar();
        if (aposLeitura) aposLeitura();
    }
    // The negative level asks ImprimirTotal for the general total, as no group was declared in
    // this mode.
    if (!PorSubperiodo()) ImprimirTotal(totais, -1);
}

void TnLivroECF::ImprimirLeitura(TnClientDataSet* l, TnOrigemLeitura origem) {
    TnpqPowerParam* p = GetParams();
    // Columns 2 to 11 are read by position, which works for both origins because their statements
    // list the same columns. Columns 0 and 1, key and date, go to FLinhas below.
    p->SetValues("pCodigoimpressorafiscal", Nutil::PreencherEsquerda(l->Fields(2)->AsString(), 4));
    p->SetValues("pContadorreducaoz", Nutil::PreencherEsquerda(l->Fields(3)->AsString(), 6));
    p->SetValues("pContadorreiniciooperacao", ContadorReinicio(l->Fields(4)->AsString()));
    p->SetValues("pTotalbruto", FormatFloat(kValor, l->Fields(5)->AsFloat()));
    p->SetValues("pTotalgeral", FormatFloat(kValor, l->Fields(6)->AsFloat()));
    p->SetValues("pValorcancelado", FormatFloat(kValor, l->Fields(7)->AsFloat()));
    p->SetValues("pValordesconto", FormatFloat(kValor, l->Fields(8)->AsFloat()));
    p->SetValues("pValorisento", FormatFloat(kValor, l->Fields(9)->AsFloat()));
    p->SetValues("pValorsubtribut", FormatFloat(kValor, l->Fields(10)->AsFloat()));
    p->SetValues("pValornaoincidencia", FormatFloat(kValor, l->Fields(11)->AsFloat()));
    // Measured with band 10, the band of the rate lines that follow, instead of the band 18 that
    // VerificarQuebraPagina uses. When it does not fit, the page is closed before the reading's
    // own band 9.
    if (TestaQuebra() && !Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(10)) {
        RepPrintSection(14);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepPrintSection(9);
    TnClientDataSet* estab = CdsEstab();
    FLinhas.Carregar(origem, estab->FieldByName("CODIGOEMPRESA")->AsInteger(),
                     estab->FieldByName("CODIGOESTAB")->AsInteger(), l->Fields(0)->AsLargeInt(),
                     l->Fields(1)->AsDateTime());
    // The variables are already filled when this runs, so the page can break between two rate
    // lines of one reading.
    FLinhas.Imprimir(*p, Zeros(), [this] {
        VerificarQuebraPagina();
        RepPrintSection(10);
    });
}

// Level 0 is the printer group and a negative level the general total. The caption band goes
// first, then T1 to T6 are written into the variables before band 12 prints them.
void TnLivroECF::ImprimirTotal(TnTotalizador& totais, int nivel) {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pDescrTotal", LegendaTotal(FUltimaImpressora, FUltimaData));
    VerificarQuebraPagina();
    RepPrintSection(13);
    if (nivel >= 0) totais.Mostrar(*p, nivel);
    else totais.MostrarGeral(*p);
    VerificarQuebraPagina();
    RepPrintSection(12);
    FLinhas.ImprimirTotais(*p, "Totais:", [this] {
        VerificarQuebraPagina();
        RepPrintSection(10);
    });
    // Cleared last, once the rate totals are printed; otherwise the next printer's totals by rate
    // would still include this one's.
    FLinhas.LimparTotais();
}

std::string TnLivroECF::LegendaTotal(const std::string& impressora, const std::string& data) const {
    if (FOrdem == 1) return "Total em " + data;
    // The code is shown with at least three digits: "7" becomes 007 and "1234" stays 1234. A text
    // that is not a number falls back to 000.
    return "Total da Impressora Fiscal: " + FormatFloat("000", StrToIntDef(impressora, 0));
}

std::string TnLivroECF::ContadorReinicio(const std::string& contador) const {
    return Nutil::PreencherEsquerda(contador, 6);
}

void TnLivroECF::DepoisLeituras() {
    TnClientDataSet* estab = CdsEstab();
    // True on the last row of the establishments, so of three establishments the third alone
    // prints the closing band here.
    if (estab->RecNo() == estab->RecordCount()) RepPrintSection(14);
}

void TnLivroECF::ImprimirObservacoes(TnClientDataSet* obs) {
    if (obs->IsEmpty()) return;
    GetParams()->SetValues("pTipoResumo", "O B S E R V A Ç Õ E S");
    // Room is checked before the heading bands, so that they start on a new page if this one is
    // full.
    VerificarQuebraPagina();
    RepPrintSection(18);
    RepPrintSection(16);
    TField* texto = obs->FieldByName("Texto");
    for (obs->First(); !obs->Eof(); obs->Next())
        ImprimirObservacaoQuebrada(texto->AsString(), "pTexto", {17, 18, 14, 17, "pTexto"});
    RepPrintSection(14);
}

void TnLivroECF::VerificarQuebraPagina() {
    // While the host suppresses page ends the book ends none itself.
    if (!TestaQuebra() || Rep()->SuppressPageEnd) return;
    // Band 18 serves as the measure of the room left and is not printed here. While it fits, the
    // page goes on.
    if (Rep()->DelphiCanPrintSection(18)) return;
    // The closing band is printed before the page end is signalled, so that it falls on the page
    // it closes.
    RepPrintSection(14);
    Rep()->SetCSLIsPageEnd(true);
}

void TnLivroECF::Progresso(int feitos, int total) { Rep()->CSLShowProgress(feitos, total); }
