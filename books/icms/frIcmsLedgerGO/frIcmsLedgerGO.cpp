#include "frIcmsLedgerGO.h"

#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;


TfrIcmsLedgerGO::TfrIcmsLedgerGO(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    PerfilICMS2().ClasseApuracao = "TnFisDPGerarICMSGO";
    PerfilICMS().EstadoDosQuadros = "GO";
    PerfilICMS5().CampoCFOP = "CFOP";
    PerfilICMS5().CampoConta.clear();
    PerfilICMS5().CamposValores = {"ValorContabil", "BaseCalculo", "ICMSCreditado", "Isentas", "Outras"};
    PerfilICMS5().ComCadastroCFOP = true;
    // The page header's value is the writer's own in every model.
    Perfil().ValorCabecalho144EmTexto = false;
    // The page without movement closes with its rule in the text model too.
    Perfil().FechamentoEmTodosModelos = true;
    for (auto* t : {&cdsApuracaoGO, &cdsDebitos, &cdsCreditos, &cdsContrib, &cdsRecolhimento}) Passada().Emprestar(*t);
}

void TfrIcmsLedgerGO::NomesProprios(TnrwNomesUsados& n) const {
    for (int b : {16, 20}) n.Bandas.push_back(b);
    n.Parametros.push_back("pEstado");
    n.Variaveis.insert(n.Variaveis.end(), {"pDataInicialImp", "pDataFinalImp", "pDataVencImp", "pCodImposto", "pValorDeb"});
}

void TfrIcmsLedgerGO::InicioPassada5() {
    DefinirCabecalho5(1);
}

void TfrIcmsLedgerGO::ConfigurarProvedor(TnDMPowerParam* dm) {
    TnLivroApuracaoICMS5::ConfigurarProvedor(dm);
    dm->Params()->Param("pRelatorio")->SetAsInteger(1);
}

void TfrIcmsLedgerGO::GetDMs() {
    TnLivroApuracaoICMS5::GetDMs();
    cdsApuracaoGO = Nutildb::CDS(DMApuracao()->FindComponent("cdsApuracao"));
    cdsDebitos = Nutildb::CDS(DMApuracao()->FindComponent("cdsDebitos"));
    cdsCreditos = Nutildb::CDS(DMApuracao()->FindComponent("cdsCreditos"));
    cdsContrib = Nutildb::CDS(DMApuracao()->FindComponent("cdsContrib"));
    cdsRecolhimento = Nutildb::CDS(DMApuracao()->FindComponent("cdsICMSRecolher"));
}

// ---- entries and exits ----

void TfrIcmsLedgerGO::ImprimirEntradasSaidas5() {
    TnClientDataSet* entradas = CdsEntradas();
    TnClientDataSet* saidas = CdsSaidas();
    // Apart, each page names its operations and tax.
    ImprimirEntradasSaidas(entradas->IsEmpty() && saidas->IsEmpty(), [this](const std::string& titulo) {
        if (ImpMovimento() == 1) {
            const bool credito = titulo == "E N T R A D A S";
            RepParam("pTipoOp", credito ? "Créditos" : "Débitos");
            RepParam("pTipoImposto", credito ? "Creditado" : "Debitado");
        }
        ImprimirSemMovimento5(titulo);
    });
    if (!entradas->IsEmpty()) {
        ImprimirQuadro(entradas);
        ImprimirResumo(cdsCreditos, -1);
    }
    if (!saidas->IsEmpty()) {
        saidas->SetFilter("CFOP <> 0");
        saidas->SetFiltered(true);
        ImprimirQuadro(saidas);
        ImprimirResumo(cdsDebitos, 1);
    }
}

// Entry rows of type 1 are the provider's own: neither printed nor summed.
bool TfrIcmsLedgerGO::PularLinhaCFOP(TnClientDataSet* cds) {
    return cds == CdsEntradas() && cds->FieldByName("TipoReg")->AsInteger() == 1;
}

// The CFOP's four digits, whatever dots the provider writes.
std::string TfrIcmsLedgerGO::ChaveCFOP(TnClientDataSet* cds) {
    return Copy(StringReplace(cds->FieldByName(PerfilICMS5().CampoCFOP)->AsString(), ".", ""), 1, 4);
}

std::string TfrIcmsLedgerGO::CodigoImpresso(const std::string& chave) { return Nfissfuncoes_u::FormatarCFOP(chave); }

std::string TfrIcmsLedgerGO::DescricaoCFOP(TnClientDataSet*, const std::string& chave) {
    std::string descricao, conta;
    CadastroCFOP(chave, descricao, conta);
    return descricao;
}

void TfrIcmsLedgerGO::TitulosQuadro(bool entradas) {
    RepParam("pTipoOp", entradas ? "Créditos" : "Débitos");
    RepParam("pTipoImposto", entradas ? "Creditado" : "Debitado");
    if (ImpMovimento() == 1) RepParam("pTipoMovimento", entradas ? "Entradas" : "Saídas");
}

// The entries' column header comes with their first page; the exits begin a
// page of their own, or print their header under the entries.
void TfrIcmsLedgerGO::AbrirQuadro(bool entradas) {
    LimparParametros();
    DefinirCabecalho5(1);
    if (entradas || Rep()->SuppressPageEnd) return;
    if (ImpMovimento() == 1) {
        if (!CdsEntradas()->IsEmpty()) {
            RepPrintSection(12);
            QuebrarPagina();
        }
        return;
    }
    ImprimirCabecalhoNoLugar(EhGrafico() ? std::vector<int>{8, 12} : std::vector<int>{20, 8, 12});
}

void TfrIcmsLedgerGO::ImprimirQuebrando5(const std::string& codigo, const std::string& descricao, const std::string&,
                                         const TRecTotalICMS& t) {
    ImprimirLinhaCFOP(codigo, descricao, t);
}

void TfrIcmsLedgerGO::ValidarBanda5(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t, bool) {
    ImprimirLinhaCFOP(codigo, descricao, t);
}

void TfrIcmsLedgerGO::ImprimirLinhaCFOP(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t) {
    // The closing line of a full page always fits: a line prints only with
    // room for it below. It shows no quadro's text.
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(std::vector<int>{9, 1, 11, 1})) {
        RepParam("pTexto", "");
        RepParam("pValor", "");
        RepPrintSection(11);
        Rep()->SetCSLIsPageEnd(true);
    }
    RepParam("pDescrCFOP", descricao);
    RepParam("pCodigoCFOP", codigo);
    EscreverValores(t);
    RepPrintSection(9);
}

void TfrIcmsLedgerGO::RepetirCabecalho(int tipo) {
    if (tipo == 1) {
        RepPrintSection(8);
        RepPrintSection(12);
    } else if (tipo == 5) {
        RepPrintSection(10);
        RepPrintSection(12);
    } else if (tipo == 6) {
        RepPrintSection(12);
        RepPrintSection(15);
    }
}

// The page opens with its own title: no header of the period before.
void TfrIcmsLedgerGO::AntesSemMovimentacao5() { DefinirCabecalho5(0); }

// ---- the GO assessment ----

void TfrIcmsLedgerGO::ImprimirApuracaoEstado() {
    ImprimirSaldos();
    ImprimirRecolhimento();
}

void TfrIcmsLedgerGO::ImprimirResumo(TnClientDataSet* cds, int tipo) {
    if (cds->IsEmpty()) return;
    TField* fDescricao = cds->FieldByName("Descricao");
    TField* fValor = cds->FieldByName("Valor");
    RepParam("pTipoResumo", tipo == 1 ? "Débito do Imposto" : "Crédito do Imposto");
    RepPrintSection(10);
    RepPrintSection(12);
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pTexto", fDescricao->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
    }
}

void TfrIcmsLedgerGO::ImprimirSaldos() {
    RepParam("pTipoMovimento", "");
    ImprimirQuadroResumo(cdsApuracaoGO, "Apuração dos Saldos");
}

void TfrIcmsLedgerGO::ImprimirQuadroResumo(TnClientDataSet* cds, const std::string& titulo) {
    DefinirCabecalho5(5);
    if (cds->IsEmpty()) return;
    TField* fDescricao = cds->FieldByName("Descricao");
    TField* fValor = cds->FieldByName("Valor");
    RepParam("pTipoResumo", titulo);
    RepParam("pTexto", "Descrição");
    RepParam("pValor", "Valor");
    if (Rep()->DelphiCanPrintSection(15)) {
        // After a page without movement no page is open: the page the title
        // opens shows it once.
        ImprimirCabecalhoNoLugar({10, 12, 11});
    } else {
        // The new page's header brings the title.
        QuebrarPagina();
    }
    for (cds->First(); !cds->Eof(); cds->Next()) {
        RepParam("pTexto", fDescricao->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(10)) FecharPaginaCheia();
        RepPrintSection(11);
    }
    RepPrintSection(12);
}

// The rule under a full page, where it still fits: it never opens a page
// that would hold nothing but the repeated header.
void TfrIcmsLedgerGO::FecharPaginaCheia() {
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), 12);
    QuebrarPagina();
}

void TfrIcmsLedgerGO::ImprimirRecolhimento() {
    RepParam("pTipoMovimento", "");
    DefinirCabecalho5(5);
    if (cdsRecolhimento->IsEmpty()) return;
    const TCamposDebito campos(cdsRecolhimento);
    auto testar = [&] {
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{15, 1, 16, 1})) FecharPaginaCheia();
    };
    testar();
    // A page the list goes on to repeats its columns, not the title of a
    // quadro printed before it (or none).
    DefinirCabecalho5(6);
    ImprimirCabecalhoNoLugar({12, 15});
    for (cdsRecolhimento->First(); !cdsRecolhimento->Eof(); cdsRecolhimento->Next()) {
        EscreverDebito(campos, "pCodImposto", "pValorDeb");
        testar();
        RepPrintSection(16);
    }
    RepPrintSection(12);
}

// ---- tax substitution and DIFAL/FCP: the graphic model's bands in both ----

void TfrIcmsLedgerGO::ImprimirNomeQuadro(const std::string& titulo) {
    RepParam("pTipoResumo", titulo);
    DefinirCabecalho5(5);
    ImprimirCabecalhoNoLugar({10, 12});
}

void TfrIcmsLedgerGO::ImprimirLinhaQuadro(const std::string& texto, double valor, int) {
    RepParam("pTexto", texto);
    RepParam("pValor", Valor(valor));
    RepPrintSection(11);
}

// The home state of the titles is the one asked for (pEstado).
std::string TfrIcmsLedgerGO::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    return TnLivroApuracaoICMS::GetNomeQuadroSTOuDIFAL(uf, tipo);
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerGO)
