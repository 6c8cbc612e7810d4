/*
 * Prints a check of fiscal-printer readings, one row of the main cursor at a time, through the
 * hooks of the base listing and two section events connected in Iniciar. For each row the company
 * heading and, if the profile asks, the posting's surcharge are prepared first; then the rate
 * lines are loaded into FLinhas and printed. FLinhas also holds the totals by rate, which the
 * group's block prints and then clears. The page header band runs a second path: company data go
 * into report parameters before it, and the heading and its bands print after it.
 */
#include "TnConferenciaLeituras.h"

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {

const char* const kValor = "#,##0.00";

// The join is an inner one: an establishment 1 whose street type has no row in TIPOLOGRADOURO
// yields no row, just as a company without that establishment does.
const char* const kDadosEmpresa =
    " select TIPOINSCR ,INSCRFEDERAL ,INSCRESTAD ,TL.DESCRTIPOLOGRAD ,ENDERECOESTAB ,NUMENDERESTAB ,COMPLENDERESTAB "
    "from ESTAB  join TIPOLOGRADOURO  TL    on TL.CODIGOTIPOLOGRAD = ESTAB.CODIGOTIPOLOGRAD where CODIGOEMPRESA = "
    ":pCodigoEmpresa and CODIGOESTAB = 1 ";

const char* const kVariaveisLinha[] = {"pBaseiss",  "pAliqiss",         "pValoriss",  "pBasecalculoicms",
                                       "pAliqicms", "pValoricms",       "pDescrTotal"};

}  // namespace

TnConferenciaLeituras::TnConferenciaLeituras(TnrwReport* _ARep, TnPerfilConferencia perfil)
    : TnListagem(_ARep), FPerfil(std::move(perfil)) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FLinhas);
    Passada().Possuir(curDadosEmpresa);
    // DoBeforeSection skips its query on these two values. A pass starting with both still set for
    // the same company would not write the registration and address again.
    Passada().Restaurar(FEmpresaDoCabecalho);
    Passada().Restaurar(FCabecalhoLido);
}

TnConferenciaLeituras::~TnConferenciaLeituras() = default;

TnrwNomesUsados TnConferenciaLeituras::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"oStep_1", "pCodigoEstab", "pDataInicial", "pDataFinal"};
    n.Variaveis = {"pCNPJ", "pInscricao", "pEndereco"};
    for (const char* v : kVariaveisLinha) n.Variaveis.push_back(v);
    if (FPerfil.Acrescimos) {
        n.Variaveis.push_back("pAcrescimofinanceiro");
        n.Variaveis.push_back("pOutrasIpi");
    }
    // Must agree with the numbering in DefinirTotais: a profile with three columns and Acrescimos
    // declares T1 to T5.
    const std::size_t totais = FPerfil.Totais.size() + (FPerfil.Acrescimos ? 2 : 0);
    for (std::size_t i = 1; i <= totais; ++i) n.Variaveis.push_back("T" + std::to_string(i));
    n.Bandas = {9, 10, 12, 13, 14, 16, 17, FPerfil.BandaTeste};
    for (const auto& lista : {FPerfil.BandasLinha, FPerfil.BandasAposTotais, FPerfil.BandasAposCabecalho})
        n.Bandas.insert(n.Bandas.end(), lista.begin(), lista.end());
    return n;
}

void TnConferenciaLeituras::Iniciar() {
    // No default: a value that is no whole number ends the run here.
    FOrdem = StrToInt(GetParams()->GetValues("oStep_1"));
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab"))});
    FLinhas = std::make_unique<TnLinhasAliquota>();
    // Connected after FCabecalho exists, since DoAfterSection uses it without a test.
    Ligar(Rep()->BeforeSection, &TnConferenciaLeituras::DoBeforeSection);
    Ligar(Rep()->AfterSection, &TnConferenciaLeituras::DoAfterSection);
}

void TnConferenciaLeituras::Liberar() {
    Desligar(Rep()->BeforeSection);
    Desligar(Rep()->AfterSection);
}

int TnConferenciaLeituras::Inteiro(const char* campo) const {
    return CursorPrincipal()->FieldByName(campo)->AsInteger();
}

// One group a company, establishment and posting date or printer; its block
// prints with its last reading still current.
void TnConferenciaLeituras::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    TField* empresa = linhas.FieldByName("CODIGOEMPRESA");
    TField* estab = linhas.FieldByName("CODIGOESTAB");
    TField* grupo = linhas.FieldByName(FOrdem == 1 ? "DATALCTOFIS" : "CODIGOIMPRESSORAFISCAL");
    totais.Grupo(
        "leituras",
        [empresa, estab, grupo] {
            // The fields are read at each call, so the key is that of the row then current. The
            // separator keeps company 1 with establishment 23 apart from company 12 with
            // establishment 3.
            return Variant(empresa->AsString() + "|" + estab->AsString() + "|" + grupo->AsString());
        },
        {}, [this] { ImprimirGrupo(); });
    int i = 0;
    for (const char* c : FPerfil.Totais) totais.Coluna("T" + IntToStr(++i), linhas.FieldByName(c), kValor);
    // The counter runs on from the profile's columns: after three of them the surcharge is T4 and
    // the other IPI T5. Both are read from members that AntesDaLinha sets for the current row.
    if (FPerfil.Acrescimos) {
        totais.Coluna("T" + IntToStr(++i), [this] { return FAcrescimo; }, kValor);
        totais.Coluna("T" + IntToStr(++i), [this] { return FOutras; }, kValor);
    }
}

void TnConferenciaLeituras::AntesDaLinha() {
    FCabecalho->Executar(Inteiro("CODIGOEMPRESA"));
    if (!FPerfil.Acrescimos) return;
    // Cleared before the lookup, or a reading without a posting would show and sum the amounts of
    // the row before.
    RepParam("pAcrescimofinanceiro", "");
    RepParam("pOutrasIpi", "");
    FAcrescimo = FOutras = 0;
    const TVariantArray v = nDMSQLDataSet->PegarValorCampo(
        "LCTOFISSAI", "ACRESCIMOFINANCEIRO, OUTRASIPI",
        "CODIGOEMPRESA = :pCodigoEmpresa AND CHAVELCTOFISSAI = :pChave AND CODIGOESTAB = :pCodigoEstab",
        {Inteiro("CODIGOEMPRESA"), CursorPrincipal()->FieldByName("CHAVELCTOFISSAI")->AsLargeInt(),
         Inteiro("CODIGOESTAB")});
    // No posting leaves both parameters blank, while a posting with null amounts shows formatted
    // zeros.
    if (v.empty()) return;
    FAcrescimo = v[0].IsNull() ? 0 : v[0].AsFloat();
    FOutras = v[1].IsNull() ? 0 : v[1].AsFloat();
    RepParam("pAcrescimofinanceiro", FormatFloat(kValor, FAcrescimo));
    RepParam("pOutrasIpi", FormatFloat(kValor, FOutras));
}

void TnConferenciaLeituras::ImprimirLinha() {
    TnClientDataSet* c = CursorPrincipal();
    // The profile's origin also chooses the key column, so the key and the kind of lines loaded
    // stay matched.
    FLinhas->Carregar(FPerfil.Origem, Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOESTAB"),
                      c->FieldByName(TnLeiturasECF::ColunaChave(FPerfil.Origem))->AsLargeInt(),
                      c->FieldByName("DATALCTOFIS")->AsDateTime());
    if (FPerfil.TesteNaLinha) TestarEspaco();
    Imprimir(FPerfil.BandasLinha);
    // Every amount of the lines prints, zeros too.
    FLinhas->Imprimir(*GetParams(), {false, false}, [this] { RepPrintSection(10); });
}

void TnConferenciaLeituras::TestarEspaco() {
    const int b = FPerfil.BandaTeste;
    // Asks whether three bands of the test height fit; if not, it only marks the page as ended and
    // prints nothing itself.
    if (!Rep()->DelphiCanPrintSection({b, b, b})) Rep()->SetCSLIsPageEnd(true);
}

void TnConferenciaLeituras::Imprimir(const std::vector<int>& bandas) {
    for (int b : bandas) RepPrintSection(b);
}

void TnConferenciaLeituras::ImprimirGrupo() {
    if (FPerfil.TesteAntesDaDescricao) TestarEspaco();
    TnClientDataSet* c = CursorPrincipal();
    // Printer code "7" is titled 007; an empty or non-numeric code becomes 000 instead of raising
    // an error.
    RepParam("pDescrTotal", FOrdem == 1 ? "Total em " + DateToStr(c->FieldByName("DATALCTOFIS")->AsDateTime())
                                        : "Total da Impressora Fiscal: " +
                                              FormatFloat("000", StrToIntDef(c->FieldByName("CODIGOIMPRESSORAFISCAL")->AsString(), 0)) +
                                              " " + c->FieldByName("DESCRIMPRESSORAFISCAL")->AsString());
    if (!FPerfil.TesteAntesDaDescricao) TestarEspaco();
    Imprimir({14, 13, 16});
    // Written after the title bands and before BandasAposTotais, so that those bands find this
    // group's T values.
    Totais()->Mostrar(*GetParams(), 0);
    Imprimir(FPerfil.BandasAposTotais);
    if (FLinhas->TemTotais()) RepPrintSection(17);
    FLinhas->ImprimirTotais(*GetParams(), "", [this] { RepPrintSection(10); });
    RepPrintSection(14);
    // Without this the next group's totals by rate would include this group's.
    FLinhas->LimparTotais();
}

// The company's registrations and address, on its first page.
void TnConferenciaLeituras::DoBeforeSection(TObject*, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    const int empresa = Inteiro("CODIGOEMPRESA");
    // The flag is needed beside the number: FEmpresaDoCabecalho starts at 0, and a company 0 would
    // otherwise pass as already read.
    if (FCabecalhoLido && empresa == FEmpresaDoCabecalho) return;
    FCabecalhoLido = true;
    FEmpresaDoCabecalho = empresa;
    Nutildb::ExecutarOuAtualizar(curDadosEmpresa, kDadosEmpresa, {empresa});
    TnClientDataSet* d = curDadosEmpresa.get();
    d->First();
    // A company without establishment 1 shows its registration empty.
    const auto texto = [d](const char* campo) { return d->Eof() ? std::string() : d->FieldByName(campo)->AsString(); };
    for (const char* v : {"pCNPJ", "pInscricao", "pEndereco"}) RepParam(v, "");
    const int tipo = d->Eof() ? 0 : d->FieldByName("TIPOINSCR")->AsInteger();
    // Type 1 is formatted as CPF and 3 as CEI; any other value, including the 0 used when there is
    // no row, as CNPJ.
    const TnTipoInscrFederal kind = tipo == 1 ? tifCPF : tipo == 3 ? tifCEI : tifCNPJ;
    RepParam("pCNPJ", Vexfuncoes_u::FormatarInscrFederal(kind, texto("INSCRFEDERAL"), empresa, true));
    const std::string ie = texto("INSCRESTAD");
    // A registration of nine zeros, plain or dotted, leaves the blank written above.
    if (ie != "000000000" && ie != "000.000.000") RepParam("pInscricao", ie);
    RepParam("pEndereco", texto("DESCRTIPOLOGRAD") + " " + texto("ENDERECOESTAB") + " " + texto("NUMENDERESTAB") +
                              " - " + texto("COMPLENDERESTAB"));
}

void TnConferenciaLeituras::DoAfterSection(TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    Imprimir(FPerfil.BandasAposCabecalho);
}
