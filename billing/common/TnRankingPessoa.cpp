/*
 * Prints a ranking of persons by value for each row of the main cursor, followed by a blank line,
 * a total and, at the end of a signature group, the signatures. Iniciar checks the parameters and
 * makes the header and the provider once; each walk then runs the provider, sorts its table and
 * starts the total at zero. FComLinhas and FPassou, set at the start of the walk, decide later
 * whether rows, total and signatures print. What differs between rankings comes from Diferencas.
 */
#include "TnRankingPessoa.h"

#include "Exception.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "TnpqPowerParam.h"
#include "Vexfuncoes_u.h"

using namespace rtl;

namespace {

constexpr int kBandaLinha = 9, kBandaSocio = 10, kBandaContador = 11;

}  // namespace

TnRankingPessoa::TnRankingPessoa(TnrwReport* rep) : TnListagem(rep) {
    Passada().Possuir(FCabecalho);
    Passada().Possuir(FProvedor);
}

TnrwNomesUsados TnRankingPessoa::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pNumMaxPessoa", Diferencas().ParamTipo, "pCodigoEstab",
                    "pAssinCont",   "pAssinSocio", "pCodigoCont", "pIncluirLogo"};
    n.Bandas = {kBandaLinha, kBandaSocio, kBandaContador};
    n.Objetos = {"etiLogotipo", "etiNomeEmpresa", "etiInscrFed"};
    n.Variaveis = {"RNome", "RInscrFederal", "RValor", "RTipoPessoa"};
    return n;
}

void TnRankingPessoa::DoParamChange(TObject*, TnpqParamItem*) {
    TnpqPowerParam* p = GetParams();
    // The accountant's code can be filled in only while his signature is chosen.
    p->EdEnabledField("pCodigoCont", p->EdFindFieldControl("pAssinCont")->GetAsString() == "1");
}

void TnRankingPessoa::Iniciar() {
    TnpqPowerParam* p = GetParams();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FAssContador = ParamInteiro("pAssinCont", 0) == 1;
    FAssSocio = ParamInteiro("pAssinSocio", 0) > 0;
    // One parameter is both switch and code: 7 turns the partner's signature on and names partner
    // 7, while 0 turns it off.
    FCodigoSocio = ParamInteiro("pAssinSocio", 0);
    FCodigoCont = Trim(p->GetValues("pCodigoCont"));
    FNumMax = ParamInteiro("pNumMaxPessoa", 0);
    FCodigoEstab = p->GetValues("pCodigoEstab");
    // The ranking's own checks come first, so their message wins over the two below. Equal dates
    // pass, and so does a negative maximum; only zero is refused.
    ConferirParametros();
    if (FDataInicial > FDataFinal) throw Exception("A data inicial deve ser inferior a data final.");
    if (FNumMax == 0) throw Exception("Informe o número máximo de pessoa.");

    const bool logo = ParamInteiro("pIncluirLogo", 0) == 1;
    if (auto* o = Rep()->ObjectByName("etiLogotipo")) o->Visible = logo;
    // The right edge stays put in both cases: 126 + 420 and 30 + 516 both give 546.
    for (const char* nome : {"etiNomeEmpresa", "etiInscrFed"})
        if (auto* o = Rep()->ObjectByName(nome)) {
            o->Width = logo ? 420 : 516;
            o->Left = logo ? 126 : 30;
        }
    RepParam("RTipoPessoa", Diferencas().TipoPessoa);

    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1});
    FCabecalho->SetCodigoEstab(Trim(FCodigoEstab));
    Ligar(Rep()->AfterSection, &TnRankingPessoa::DoAfterSection);
    FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>(Diferencas().Provedor);
    ParamsDaImpressao(*FProvedor->Params());
}

void TnRankingPessoa::DefinirTotaisDoCursor(TnTotalizador& totais, TnClientDataSet& cursor) {
    const auto& chave = Diferencas().ChaveAssinatura;
    // Only the last key of the list carries the signature hook; with two keys that is the one at i
    // = 1, and an empty list prints no signatures.
    for (std::size_t i = 0; i < chave.size(); ++i)
        totais.Grupo(chave[i], cursor.FieldByName(chave[i]), {},
                     i + 1 == chave.size() ? TnTotalizador::TnGancho([this] { ImprimirAssinaturas(); })
                                           : TnTotalizador::TnGancho{});
}

void TnRankingPessoa::IniciarPassagem() {
    TnClientDataSet* cursor = CursorPrincipal();
    FCodigoEmpresa = cursor->FieldByName("CODIGOEMPRESA")->AsInteger();
    FNomeEmpresa = cursor->FieldByName("NOMEEMPRESA")->AsString();
    FCabecalho->Executar(FCodigoEmpresa);
    // The options of the print were set once in Iniciar; those that depend on the cursor's row
    // must be renewed before each run.
    ParamsDaLinha(*FProvedor->Params());
    FProvedor->Executar();
    FTabela = Nutildb::CDS(FProvedor->FindComponent(Diferencas().Tabela));
    FComLinhas = FTabela && !FTabela->IsEmpty();
    // An empty or absent table still gets its blank line and total when VazioImprime is set.
    FPassou = FComLinhas || Diferencas().VazioImprime;
    // With the largest value first, RecNo in ImprimirLinha is the position in the ranking.
    if (FTabela) {
        // The provider loads its table anew at each run: its order too.
        FTabela->AddIndex("ixIndice", "ValorFat", ixDescending);
        FTabela->SetIndexName("ixIndice");
    }
    FTotal = 0;
}

TnClientDataSet* TnRankingPessoa::Linhas() { return FComLinhas ? FTabela : nullptr; }

void TnRankingPessoa::ImprimirLinha() {
    // The first row always (a negative N counts it alone), then up to N.
    const int posicao = FTabela->RecNo();
    if (posicao > 1 && posicao > FNumMax) return;
    // A person who is not found still uses up a position: if the third of ten is missing, nine
    // lines print.
    if (!EncontrarPessoa(FTabela->FieldByName("CodigoPessoa")->AsInteger())) return;
    const double valor = FTabela->FieldByName("ValorFat")->AsFloat();
    const Variant tipo = CampoPessoa("TIPOINSCR");
    // The register counts the kinds from 1 and the enum from 0, so a stored 1 becomes 0; null
    // becomes -1, which falls outside the range below.
    const int tipoInscr = tipo.IsNull() ? -1 : static_cast<int>(tipo.AsInteger()) - 1;
    const std::string inscr = CampoPessoa("INSCRFEDERAL").AsString();
    RepParam("RNome", CampoPessoa("NOMEPESSOA").AsString());
    // A kind outside the register's known ones prints as it is written.
    RepParam("RInscrFederal",
             tipoInscr >= tifCPF && tipoInscr <= tifCEI
                 ? Vexfuncoes_u::FormatarInscrFederal(static_cast<TnTipoInscrFederal>(tipoInscr), inscr, false)
                 : inscr);
    RepParam("RValor", FormatFloat("#,##0.00", valor));
    RepPrintSection(kBandaLinha);
    // Only printed rows are added, so the total is that of the persons shown, not of the whole
    // table.
    FTotal += valor;
}

void TnRankingPessoa::FimDaPassagem() {
    if (!FPassou) return;
    const TDiferencas& d = Diferencas();
    for (const char* v : {"RNome", "RInscrFederal", "RValor"}) RepParam(v, d.Branco);
    RepPrintSection(kBandaLinha);
    RepParam("RNome", d.Total);
    // Without a text of its own, the registration column keeps the Branco written for the blank
    // line.
    if (d.InscrTotal) RepParam("RInscrFederal", d.InscrTotal);
    RepParam("RValor", FormatFloat("#,##0.00", FTotal));
    RepPrintSection(kBandaLinha);
}

// Just one case is left out of the progress: a walk that printed nothing on a new company.
bool TnRankingPessoa::ContaNoProgresso() const { return FPassou || !EmpresaNova(); }

void TnRankingPessoa::ImprimirAssinaturas() {
    // Tests the rows of the latest walk, not FPassou: a total printed for an empty table brings no
    // signatures.
    if (!FComLinhas || !(FAssContador || FAssSocio)) return;
    // Emptied first, so that no text of the previous company's signatures stays in them.
    for (int i = 1; i <= 12; ++i) RepParam("R" + IntToStr(i), "");
    const std::string msg =
        Nrwutilapp::ImprimeAssinaturas(Rep(), kBandaSocio, kBandaContador, FCodigoSocio, FCodigoEmpresa, FAssContador,
                                       DateToStr(FDataFinal), true, FCodigoCont, false, false);
    if (!msg.empty())
        Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", FCodigoEmpresa) + " " + FNomeEmpresa + " - " + msg);
}

void TnRankingPessoa::Liberar() { Desligar(Rep()->AfterSection); }

void TnRankingPessoa::DoAfterSection(TObject* Sender, int Section) {
    if (Section == TnrwReport::PageHeaderBand && FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
}
