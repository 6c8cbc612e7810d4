/*
 * Prints letters that list the irregularities of a fiscal document, one letter for each company
 * and document key in the main cursor. Iniciar caches the cursor's fields, which the grouping and
 * the printing then read at the current row. DefinirTotais ties a letter's start to AbrirCarta,
 * which prints the heading bands, and its end to FecharCarta; ImprimirLinha adds one band per row
 * between them. Entradas() selects which key column and which set of report variables serve the
 * run.
 */
#include "frPostingRectification.h"

#include <exception>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrPostingRectification)

namespace {

constexpr int kBandaAbertura = 8, kBandaTexto = 9, kBandaDocumento = 10, kBandaEmitente = 11, kBandaBranco = 12,
              kBandaColunas = 13, kBandaIrregularidade = 14, kBandaFecho = 15;

// Both arrays keep the same order, number, series, date, species, because AbrirCarta fills
// whichever it picks by index 0 to 3.
const char* const kVariaveisEntrada[] = {"pNumeroNotaent", "pserienf", "pdataemissao", "pEspecieNF"};
const char* const kVariaveisSaida[] = {"pNumeroNotasai", "pserienfsai", "pdatalctofis", "pEspecieNFsai"};

// The closing part of a letter whose irregularity failed to print: it runs
// only while that failure unwinds, and a second failure gives way to the
// first.
class TFechoNaFalha {
public:
    explicit TFechoNaFalha(TnrwReport& rep) : FRep(rep) {}
    ~TFechoNaFalha() {
        // Compares with the count taken at construction, not with zero, so an object created
        // during an earlier unwinding stays quiet on a normal exit. Built at 0, a throw makes it 1
        // and the closing band prints; without one, 0 <= 0 returns.
        if (std::uncaught_exceptions() <= FFalhas) return;
        // Destructors are noexcept by default, so an exception escaping here would end the program
        // through std::terminate.
        try {
            FRep.RepPrintSection(kBandaFecho);
        } catch (...) {
        }
    }
    TFechoNaFalha(const TFechoNaFalha&) = delete;
    TFechoNaFalha& operator=(const TFechoNaFalha&) = delete;

private:
    TnrwReport& FRep;
    const int FFalhas = std::uncaught_exceptions();
};

}  // namespace

TnrwNomesUsados TfrPostingRectification::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pOrigem"};
    n.Bandas = {kBandaAbertura, kBandaTexto, kBandaDocumento, kBandaEmitente, kBandaBranco,
                kBandaColunas,  kBandaIrregularidade, kBandaFecho};
    // The variables of both sides are declared whatever the origin, since Iniciar writes to all
    // eight.
    n.Variaveis = {"pXNossa", "pXVossa", "pInscrFederal", "pCodigoIrregularidade", "pIrregularidade", "RTexto"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisEntrada), std::end(kVariaveisEntrada));
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisSaida), std::end(kVariaveisSaida));
    return n;
}

void TfrPostingRectification::VerificaEntradaouSaida() {
    FOrigem = RepParam("pOrigem");
    RepParam("pXNossa", Entradas() ? "[     ]" : "[ X ]");
    RepParam("pXVossa", Entradas() ? "[ X ]" : "[     ]");
}

void TfrPostingRectification::linhaBranco() { LinhaEmBranco(kBandaBranco, "RTexto"); }

void TfrPostingRectification::Iniciar() {
    VerificaEntradaouSaida();
    TnClientDataSet& c = *CursorPrincipal();
    FCodigoIrregularidade = c.FieldByName("CODIGOIRREGULARIDADE");
    FIrregularidade = c.FieldByName("IRREGULARIDADE");
    FNumeroNF = c.FieldByName("NUMERONF");
    FSerieNF = c.FieldByName("SERIENF");
    FDataLcto = c.FieldByName("DATALCTO");
    FEspecieNF = c.FieldByName("ESPECIENF");
    FCodigoEmpresa = c.FieldByName("CODIGOEMPRESA");
    FInscrFederal = c.FieldByName("INSCRFEDERALEMP");
    FTipoInscr = c.FieldByName("TIPOINSCR");
    FChave = c.FieldByName(Entradas() ? "CHAVELCTOFISENT" : "CHAVELCTOFISSAI");
    // AbrirCarta fills one side's four variables only; blanking both sets leaves the other side's
    // empty.
    for (const char* v : kVariaveisEntrada) RepParam(v, "");
    for (const char* v : kVariaveisSaida) RepParam(v, "");
    Rep()->MsgConfigurar({"Mensagem"});
}

// A letter: the rows of one key of one company, both read as text.
void TfrPostingRectification::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // The separator keeps the two parts distinct: company 1 with key 23 gives "1|23" and company
    // 12 with key 3 gives "12|3", where plain joining would make both "123".
    totais.Grupo(
        "carta", [this] { return Variant(FCodigoEmpresa->AsString() + "|" + FChave->AsString()); },
        [this] { AbrirCarta(); }, [this] { FecharCarta(); });
}

void TfrPostingRectification::ConferirCadastro() {
    TnClientDataSet& c = *CursorPrincipal();
    const std::string pessoa = c.FieldByName("NomePessoa")->AsString();
    // Both gaps go out as a single message, and a name of spaces alone counts as blank.
    std::string texto;
    if (Trim(c.FieldByName("NomeMunic")->AsString()).empty())
        texto += "Cadastro da pessoa " + pessoa + " incompleto, Município em branco, verificar. ";
    if (Trim(c.FieldByName("SiglaEstado")->AsString()).empty())
        texto += "Cadastro da pessoa " + pessoa + " incompleto, Sigla do Estado em branco, verificar. ";
    if (!texto.empty()) Rep()->MsgMensagem(1, texto);
}

void TfrPostingRectification::AbrirCarta() {
    ConferirCadastro();
    // Type 2 is labelled CNPJ; every other value falls to CPF.
    RepParam("pInscrFederal", (FTipoInscr->AsInteger() == 2 ? "CNPJ: " : "CPF: ") + FInscrFederal->AsString());
    const auto& v = Entradas() ? kVariaveisEntrada : kVariaveisSaida;
    RepParam(v[0], static_cast<std::int64_t>(FNumeroNF->AsLargeInt()));
    RepParam(v[1], FSerieNF->AsString());
    RepParam(v[2], FDataLcto->AsString());
    RepParam(v[3], FEspecieNF->AsString());
    RepPrintSection(kBandaAbertura);
    RepPrintSection(kBandaTexto);
    linhaBranco();
    RepPrintSection(kBandaDocumento);
    RepPrintSection(kBandaEmitente);
    RepPrintSection(kBandaColunas);
}

void TfrPostingRectification::ImprimirLinha() {
    // Declared first so that a failure while reading the fields also prints the closing band. On
    // success it prints nothing: a letter of three rows gets band 14 three times and band 15 once,
    // from FecharCarta.
    TFechoNaFalha fecho(*Rep());
    RepParam("pCodigoIrregularidade", static_cast<std::int64_t>(FCodigoIrregularidade->AsLargeInt()));
    RepParam("pIrregularidade", FIrregularidade->AsString());
    RepPrintSection(kBandaIrregularidade);
}

void TfrPostingRectification::FecharCarta() {
    RepPrintSection(kBandaFecho);
    Rep()->SetCSLIsPageEnd(true);
}
