/*
 * Prints one establishment's ICMS book period by period from datasets that a state provider fills.
 * CarregarPeriodo sets the provider's parameters and runs it, then ImprimirPeriodo fetches the
 * datasets and prints the CFOP blocks, the state's quadros and the tax-substitution quadros, in
 * that order. Printing goes through shared report variables: RepParam sets them and
 * RepPrintSection prints a band with whatever they hold at that moment, so values left from one
 * line show on the next unless cleared. Most band numbers come in pairs chosen by Banda, graphic
 * first and text second.
 */
#include "TnLivroApuracaoICMS5.h"

#include "AoSair.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"

using namespace rtl;


TnLivroApuracaoICMS5::TnLivroApuracaoICMS5(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    Perfil().TermoDoEstabelecimento = true;
    Perfil().ValorCabecalho144EmTexto = true;
    Perfil().BandaTexto = 17;
    Perfil().BandaFechamento = 12;
    Perfil().BandaTesteFim = 12;
    Perfil().FechamentoEmTodosModelos = false;
    Perfil().Diagonal.Passo = 3;
    Perfil().Diagonal.Deslocamento = 15;
    PerfilICMS().AvisoAntesDoPrimeiro = true;
    PerfilICMS().QuadrosFechamentoSeCouber = true;
    PerfilICMS().BandaFechamentoQuadro = 12;
    PerfilICMS().EtiquetaDescrCFOP = "etiDescrCFOP";
    PerfilICMS().LimiteDescricaoCFOP = 38;
    PerfilICMS2().ComRecolhimento = false;
    PerfilICMS2().TabelaApuracao.clear();
    // The register belongs to this object's smart pointer, while the two datasets are plain
    // pointers to components of the provider's data module; hence the two kinds of registration.
    Passada().Possuir(curCadastroCFOP);
    Passada().Emprestar(cdsEntradas);
    Passada().Emprestar(cdsSaidas);
}

TnLivroApuracaoICMS5::~TnLivroApuracaoICMS5() = default;

void TnLivroApuracaoICMS5::NomesDaGeracao(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pImprimirMovimento");
    for (int b : {8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 24}) n.Bandas.push_back(b);
    n.Objetos.insert(n.Objetos.end(), {"etiDescrCFOP", "etiTexto"});
    n.Variaveis.insert(n.Variaveis.end(),
                       {"pTipoMovimento", "pTipoOp", "pTipoImposto", "pCodigoCFOP", "pDescrCFOP", "pValorContabil",
                        "pBaseCalculo", "pValorImposto", "pIsentas", "pOutras", "pContaCtb", "pTipoResumo", "pValor",
                        "pTexto", "pNomeEstab", "pInscrFed", "pInscrEstad", "pDataPeriodoIni", "pDataPeriodoFim"});
}

void TnLivroApuracaoICMS5::InicioPassada2() {
    // Reset before the hook runs, so a header type that a state's book sets in InicioPassada5
    // survives.
    FTipoCabecalho5 = 0;
    InicioPassada5();
}

int TnLivroApuracaoICMS5::BandaSemMovimento() const { return SemMovimentoGrafico() ? Perfil().BandaTexto : 24; }

TnDiagonal TnLivroApuracaoICMS5::DiagonalSemMovimento() const {
    // Works on a copy, so the text model's rows never reach the profile.
    TnDiagonal d = Perfil().Diagonal;
    if (!SemMovimentoGrafico()) {
        d.Linhas = d.LinhasDepois = 20;
        d.PrimeiraLinha = 1;
    }
    return d;
}

// The movement comes from the state's provider: no cursors of movement.
void TnLivroApuracaoICMS5::AbrirCursoresEstabelecimento() {
    if (!FPerfilICMS5.ComCadastroCFOP) return;
    // The values carry no names and follow the order of the SQL's parameters, so an override of
    // SQLCFOP should keep company first and establishment second.
    Nutildb::ExecutarOuAtualizar(curCadastroCFOP, SQLCFOP(), {CodigoEmpresa(), CodigoEstab()});
    // CadastroCFOP searches with FindKey, which needs this index on CODIGOCFOP.
    curCadastroCFOP->SetIndexFieldNames("CODIGOCFOP");
    Nfissfuncoes_u::AjustarCFOPcom7para4(curCadastroCFOP.get());
}

std::string TnLivroApuracaoICMS5::SQLCFOP() const {
    return "select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   "
           "= :pCodigoEstab";
}

// The search moves the register's cursor even though the method is const. A key that is not a
// plain integer is looked up as 0: "5102" finds 5102, but "5.102" searches for 0. If the register
// was never opened the answer is false.
bool TnLivroApuracaoICMS5::CadastroCFOP(const std::string& chave, std::string& descricao, std::string& conta) const {
    descricao.clear();
    conta.clear();
    if (!curCadastroCFOP || !curCadastroCFOP->FindKey({StrToIntDef(chave, 0)})) return false;
    descricao = curCadastroCFOP->FieldByName("DESCRCFOP")->AsString();
    conta = curCadastroCFOP->FieldByName("ContaCtbLivro")->AsString();
    return true;
}

std::string TnLivroApuracaoICMS5::ChaveCFOP(TnClientDataSet* cds) { return cds->FieldByName(FPerfilICMS5.CampoCFOP)->AsString(); }

std::string TnLivroApuracaoICMS5::DescricaoCFOP(TnClientDataSet* cds, const std::string&) {
    return cds->FieldByName(CampoDescricao())->AsString();
}

// Account 0 means no account and prints as blank. An empty CampoConta turns the column off, so the
// dataset then needs no such field.
std::string TnLivroApuracaoICMS5::ContaCFOP(TnClientDataSet* cds, const std::string&) {
    if (FPerfilICMS5.CampoConta.empty()) return "";
    const int conta = cds->FieldByName(FPerfilICMS5.CampoConta)->AsInteger();
    return conta == 0 ? "" : IntToStr(conta);
}

void TnLivroApuracaoICMS5::CarregarPeriodo() {
    CursorPeriodo()->Locate("DATAINICIAL", {Variant::FromDate(PeriodoDaLista().Inicial)});
    GetParams()->SetValues("pDataPeriodoIni", DateToStr(PeriodoInicial()));
    GetParams()->SetValues("pDataPeriodoFim", DateToStr(PeriodoFinal()));
    // Drops the previous period's datasets before the provider runs again. In this class they stay
    // null until GetDMs, so code in between must not use them.
    cdsEntradas = cdsSaidas = nullptr;
    ExecutarProvedores();
}

void TnLivroApuracaoICMS5::ConfigurarProvedor(TnDMPowerParam* dm) {
    dm->Params()->Param("pDataInicial")->SetAsDate(PeriodoDaLista().Inicial);
    dm->Params()->SetValues("pCodigoEmpresa", IntToStr(CodigoEmpresa()));
    dm->Params()->SetValues("pCodigoEstab", IntToStr(CodigoEstab()));
}

void TnLivroApuracaoICMS5::ExecutarProvedores() {
    ConfigurarProvedor(DMApuracao());
    DMApuracao()->Executar();
}

// Just the text "0" counts as not assessed; any other value, even an empty one, lets the period
// print.
bool TnLivroApuracaoICMS5::ExisteApuracao() const {
    return !FPerfilICMS5.ComExistenciaApuracao || DMApuracao()->Params()->GetValues("pExisteApuracao") != "0";
}

void TnLivroApuracaoICMS5::GetDMs() {
    cdsEntradas = Nutildb::CDS(DMApuracao()->FindComponent("cdsEntradas"));
    cdsSaidas = Nutildb::CDS(DMApuracao()->FindComponent("cdsSaidas"));
}

void TnLivroApuracaoICMS5::ImprimirPeriodo() {
    // Tested before GetDMs, so a period that only warns leaves both dataset pointers null.
    if (!ExisteApuracao()) {
        // The warning names the period the provider found without assessment.
        AvisoPeriodoNaoApurado(PeriodoInicial(), PeriodoFinal());
        return;
    }
    GetDMs();
    ImprimirMovimento();
    ImprimirApuracaoEstado();
    // VerifNumeracaoLivro passes on to the base class only while this flag is set, so calls
    // arriving at other moments do nothing and just this one takes effect.
    FVerificarNumeracao = true;
    VerifNumeracaoLivro();
    FVerificarNumeracao = false;
    // The period's page ends once the period list has moved on, so that a
    // last page on the sheet limit closes the book as the establishment's end.
    if (ComQuadrosSTEDifal()) ImprimirSubTributEDifalFCP();
}

// Once per printed period, not once per establishment.
void TnLivroApuracaoICMS5::VerifNumeracaoLivro() {
    if (FVerificarNumeracao) TnLivroApuracaoICMS2::VerifNumeracaoLivro();
}

void TnLivroApuracaoICMS5::QuebrarPagina() {
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
}

void TnLivroApuracaoICMS5::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho5 != 0 && !FCabecalhoNoLugar) RepetirCabecalho(FTipoCabecalho5);
}

void TnLivroApuracaoICMS5::ImprimirCabecalhoNoLugar(const std::vector<int>& bandas) {
    TSinalizador noLugar(FCabecalhoNoLugar);
    for (int b : bandas) RepPrintSection(b);
}

// ---- entries and exits by CFOP ----

void TnLivroApuracaoICMS5::ImprimirEntradasSaidas5() {
    const bool semEntradas = cdsEntradas->IsEmpty(), semSaidas = cdsSaidas->IsEmpty();
    if (!semEntradas) {
        ImprimirQuadro(cdsEntradas);
        // With ImpMovimento() equal to 1 entries and exits get separate pages; otherwise the exits
        // follow on the same page while there is room.
        if (ImpMovimento() == 1) QuebrarPagina();
    }
    if (!semSaidas) {
        ImprimirQuadro(cdsSaidas);
        QuebrarPagina();
    }
    // The page without movement needs both sides empty. When just one is empty, its block is
    // simply left out.
    if (!semEntradas || !semSaidas) return;
    ImprimirSemEntradasSaidas([this](const std::string& titulo) { ImprimirSemMovimento5(titulo); });
}

void TnLivroApuracaoICMS5::TitulosQuadro(bool entradas) {
    if (entradas) {
        RepParam("pTipoMovimento", ImpMovimento() == 2 ? kEntradasSaidas : "E N T R A D A S ");
        RepParam("pTipoOp", "Crédito");
        RepParam("pTipoImposto", "Creditado");
    } else {
        RepParam("pTipoMovimento", ImpMovimento() == 2 ? kEntradasSaidas : "S A Í D A S");
        RepParam("pTipoOp", "Débito");
        RepParam("pTipoImposto", "Debitado");
    }
}

// Merges neighbouring rows of one key into a line, with a subtotal at each change of first digit.
// For rows 1102 = 100, 1102 = 50, 1403 = 30 and 2102 = 10 it prints 150 and 30, a subtotal of 180,
// then 10, its subtotal 10, and a grand total of 190. The dataset must arrive ordered by key: a
// key that came back later would print a second line, and a returning group would print its
// running subtotal again.
void TnLivroApuracaoICMS5::ImprimirQuadro(TnClientDataSet* cds) {
    const bool entradas = cds == cdsEntradas;
    TitulosQuadro(entradas);
    std::array<std::string, 5> campos = FPerfilICMS5.CamposValores;
    // Position 2 of the five value fields is the tax amount, the one column that may differ for
    // exits.
    if (!entradas && !CampoImpostoSaidas().empty()) campos[2] = CampoImpostoSaidas();
    TField* fValores[5];
    for (std::size_t k = 0; k < 5; ++k) fValores[k] = cds->FieldByName(campos[k]);
    static const char* const kTotais[3] = {"Total No Estado", "Total Outro Estado", "Total Exterior"};
    TRecTotalICMS grupos[3], geral, detalhe;
    AbrirQuadro(entradas);
    auto pular = [&] {
        while (!cds->Eof() && PularLinhaCFOP(cds)) cds->Next();
    };
    cds->First();
    pular();
    while (!cds->Eof()) {
        // Key, description and account are read before Next moves the cursor. They are read on
        // each row, so a merged line shows those of its last row.
        const std::string cfop = ChaveCFOP(cds);
        const std::string descricao = DescricaoCFOP(cds, cfop);
        const std::string conta = ContaCFOP(cds, cfop);
        detalhe.Somar({fValores[0]->AsFloat(), fValores[1]->AsFloat(), fValores[2]->AsFloat(), fValores[3]->AsFloat(),
                       fValores[4]->AsFloat()});
        cds->Next();
        pular();
        const bool fim = cds->Eof();
        const std::string proximo = fim ? "" : ChaveCFOP(cds);
        if (fim || proximo != cfop) {
            // Clears the amounts of the previous line, which would otherwise show on the first
            // bands of a wrapped description.
            LimparParametros();
            ImprimirQuebrando5(CodigoImpresso(cfop), descricao, conta, detalhe);
            const int g = GrupoCFOP(cfop);
            // A key with a negative group gets no subtotal but still counts in the grand total.
            if (g >= 0) grupos[g].Somar(detalhe);
            geral.Somar(detalhe);
            detalhe = TRecTotalICMS{};
        }
        // From 5102 to 5405 the first digit stays 5 and the loop goes on; from 5405 to 6102 it
        // changes and the subtotal is due. The end of the data always closes the group.
        if (!fim && Copy(Nutil::LimparStrToInteger(proximo, "0"), 1, 1) == Copy(cfop, 1, 1)) continue;
        const int g = GrupoCFOP(cfop);
        if (g >= 0 && grupos[g].TemValor()) ValidarBanda5("***", kTotais[g], grupos[g], PularLinhaSubtotal());
    }
    if (geral.TemValor()) ValidarBanda5("***", entradas ? "Total Geral Entradas" : "Total Geral Saídas", geral, false);
    FecharQuadro(entradas);
}

void TnLivroApuracaoICMS5::AbrirQuadro(bool) {
    RepPrintSection(Banda(8, 9));
    RepPrintSection(Banda(12, 15));
}

void TnLivroApuracaoICMS5::FecharQuadro(bool entradas) {
    RepPrintSection(12);
    LimparParametros();
    // Band 8 serves as the measure of room for another block. If it does not fit the page ends; if
    // it does, band 13 separates the entries from the exits that share the page.
    if (!Rep()->DelphiCanPrintSection(8))
        Rep()->SetCSLIsPageEnd(true);
    else if (entradas && ImpMovimento() == 2 && EhGrafico())
        RepPrintSection(13);
}

void TnLivroApuracaoICMS5::ImprimirQuebrando5(const std::string& codigo, const std::string& descricao,
                                              const std::string& conta, const TRecTotalICMS& t) {
    TStringList* lista = StrLista();
    lista->Clear();
    lista->SetText(descricao);
    // Counted with the line break, as the list holds it.
    if (QuebrarDescricao() && Length(lista->Text()) > PerfilICMS().LimiteDescricaoCFOP) Rep()->WrapText(lista, EtqDescrCFOP(), true, true);
    // An empty description gives no lines, and without this one the loop would print nothing and
    // lose the amounts.
    if (lista->Count() == 0) lista->Add("");
    RepParam("pCodigoCFOP", codigo);
    RepParam("pContaCtb", conta);
    const int n = lista->Count();
    for (int i = 0; i < n; ++i) {
        RepParam("pDescrCFOP", lista->Strings(i));
        if (i == n - 1) EscreverValores(t);
        VerificarBanda();
        RepPrintSection(Banda(9, 10));
        // Continuation bands must not repeat the code and the account.
        if (i == 0) {
            RepParam("pContaCtb", "");
            RepParam("pCodigoCFOP", "");
        }
    }
}

void TnLivroApuracaoICMS5::ValidarBanda5(const std::string& codigo, const std::string& descricao, const TRecTotalICMS& t,
                                         bool pularLinha) {
    VerificarBanda();
    RepParam("pDescrCFOP", descricao);
    RepParam("pCodigoCFOP", codigo);
    RepParam("pContaCtb", "");
    EscreverValores(t);
    RepPrintSection(Banda(9, 10));
    if (!pularLinha) return;
    // The empty band is the ordinary line band printed with cleared variables.
    LimparParametros();
    RepPrintSection(Banda(9, 10));
}

// Band 18 is only measured here, not printed. When it does not fit, band 12 closes the block on
// the old page before the page end is set, and bands 8 and 12 then open it again on the new one.
void TnLivroApuracaoICMS5::VerificarBanda() {
    if (!EhGrafico() || Rep()->SuppressPageEnd || Rep()->DelphiCanPrintSection(18)) return;
    RepPrintSection(12);
    Rep()->SetCSLIsPageEnd(true);
    RepPrintSection(8);
    RepPrintSection(12);
}

// ---- the page without movement ----

void TnLivroApuracaoICMS5::ImprimirSemMovimento5(const std::string& titulo) {
    FTituloSemMovimento = titulo;
    ImprimirPeriodoSemMovimentacao(false);
}

void TnLivroApuracaoICMS5::ImprimirPeriodoSemMovimentacao(bool branco) {
    AntesSemMovimentacao5();
    QuebrarPagina();
    RepParam("pTexto", "");
    RepParam("pTipoMovimento", branco ? "" : FTituloSemMovimento);
    RepPrintSection(8);
    RepPrintSection(12);
    RepPrintSection(17);
    // Cleared before the diagonal, so a page opened from here on repeats no column header of an
    // earlier block.
    FTipoCabecalho5 = 0;
    ImprimirDiagonal(branco);
    if (QuebraAposSemMovimento()) QuebrarPagina();
}

// ---- the quadros ----

void TnLivroApuracaoICMS5::ImprimirNomeQuadro(const std::string& titulo) {
    RepParam("pTipoResumo", titulo);
    RepPrintSection(Banda(10, 13));
    if (EhGrafico()) RepPrintSection(12);
}

void TnLivroApuracaoICMS5::ImprimirLinhaQuadro(const std::string& texto, double valor, int) {
    RepParam("pTexto", texto);
    RepParam("pValor", Valor(valor));
    RepPrintSection(Banda(11, 14));
}

// The spaced titles of the first generation, by the book's own state.
std::string TnLivroApuracaoICMS5::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    // Type 13 gives the tax-substitution title and any other type the DIFAL/FCP one. A UF without
    // a known name keeps the title without a suffix.
    const std::string quadro = tipo == 13 ? "S U B S T I T U I Ç Ã O   T R I B U T Á R I A" : "D I F A L / F C P";
    if (uf == UFNoEstado()) return "I C M S  -  " + quadro + "   N O   E S T A D O";
    std::string titulo = "I C M S  -   " + quadro + "   O U T R O S   E S T A D O S";
    const std::string nome = NomeEstado(uf);
    if (!nome.empty()) titulo += "  -  " + nome;
    return titulo;
}

// Looks the columns up once. The fields follow the dataset's current row, so one object serves a
// whole loop, as long as the dataset outlives it.
TnLivroApuracaoICMS5::TCamposDebito::TCamposDebito(TnClientDataSet* ds)
    : Inicial(ds->FieldByName("DataInicial")),
      Final(ds->FieldByName("DataFinal")),
      Vencimento(ds->FieldByName("DataVencimento")),
      Codigo(ds->FieldByName("CodigoImposto")),
      Valor(ds->FieldByName("ValorDebito")) {}

// Only fills the variables; the caller prints the band.
void TnLivroApuracaoICMS5::EscreverDebito(const TCamposDebito& c, const char* variavelCodigo, const char* variavelValor) {
    RepParam("pDataInicialImp", c.Inicial->AsString());
    RepParam("pDataFinalImp", c.Final->AsString());
    RepParam("pDataVencImp", c.Vencimento->AsString());
    RepParam(variavelCodigo, c.Codigo->AsString());
    RepParam(variavelValor, Valor(c.Valor->AsFloat()));
}
