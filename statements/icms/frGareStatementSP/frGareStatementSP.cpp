#include "frGareStatementSP.h"

#include "Exception.h"
#include "Ndialogs.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TCalculadoraGareSP.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrGareStatementSP)

namespace {
constexpr int kBandaGare = 8;
constexpr int kBandaSeparador = 9;
constexpr int kInformacao = 2;
}  // namespace

void TfrGareStatementSP::DoParamChange(TObject* Sender, TnpqParamItem* _AParam) {
    if (!_AParam || !SameText(_AParam->Name(), "pCalcularMultaJuros")) return;
    TnpqPowerParam* p = GetParams();
    const bool calcular = p->EdFindFieldControl("pCalcularMultaJuros")->GetAsString() == "1";
    p->EdEnabledField("pDataPagamento", calcular);
    p->EdRequiredField("pDataPagamento", calcular);
}

TnrwNomesUsados TfrGareStatementSP::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCalcularMultaJuros", "pQtdeVia", "pDataPagamento"};
    n.Bandas = {kBandaGare, kBandaSeparador};
    n.Variaveis = {"pValorJuros", "pValorMulta", "pImpostoCompleto"};
    return n;
}

void TfrGareStatementSP::DoAfterPage(TObject*) { FImprime = true; }

void TfrGareStatementSP::ValidarDado() {
    FCalcularJurosMulta = ParamLigado("pCalcularMultaJuros");
    FQtdeRegistro = ParamInteiro("pQtdeVia", 0);
    // A negative count would print no form at all and report nothing.
    if (FQtdeRegistro <= 0) throw Exception("A quantidade de Vias Informada deverá ser maior que zero");
}

// Interest and fine of the current debit: the calculator's for the payment
// date while it can compute them; once it cannot, the debit's own for this
// and every later debit.
void TfrGareStatementSP::CalcularJurosMulta(TnClientDataSet& debito, TDateTime pagamento) {
    double juros = 0, multa = 0;
    if (FCalcularJurosMulta) {
        try {
            const TValoresGareSP v = TCalculadoraGareSP::Calcular(
                debito.FieldByName("ValorDebito")->AsFloat(), debito.FieldByName("DataVencimento")->AsDateTime(),
                pagamento);
            juros = v.Juros;
            multa = v.Multa;
        } catch (const Exception& e) {
            Ndialogs::nMessageDlg(e.Message() + "\r\n" + "Juros e Multas serão carregados do lançamento de débito.",
                                  kInformacao, {"Ok"});
            FCalcularJurosMulta = false;
        }
    }
    if (!FCalcularJurosMulta) {
        juros = debito.FieldByName("Prevvalorjuros")->AsFloat();
        multa = debito.FieldByName("Prevvalormulta")->AsFloat();
    }
    RepParam("pValorJuros", FormatFloat("0.00", juros));
    RepParam("pValorMulta", FormatFloat("0.00", multa));
}

// Two copies to a page, the separator between them; the debit's last copy
// ends its page.
void TfrGareStatementSP::ImprimirVias(TnClientDataSet& debito) {
    for (int via = 1; via <= FQtdeRegistro; ++via) {
        std::string codigo = debito.FieldByName("CodigoImposto")->AsString();
        if (Length(codigo) > 3) codigo = Copy(codigo, 1, Length(codigo) - 3);
        RepParam("pImpostoCompleto", Nutil::PreencherEsquerda(codigo, 3, '0') + " - " +
                                         debito.FieldByName("VariacaoImposto")->AsString());
        RepPrintSection(kBandaGare);
        if (via < FQtdeRegistro && FImprime) {
            RepPrintSection(kBandaSeparador);
            FImprime = false;
        } else {
            RepEndOfPage(true);
        }
    }
}

void TfrGareStatementSP::Imprimir() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    TnClientDataSet* debitos = CdsEstab();  // the main dataset
    if (debitos->IsEmpty()) return;
    ValidarDado();
    auto evento = LigarNoEscopo(Rep()->AfterPage, &TfrGareStatementSP::DoAfterPage);
    const TDateTime pagamento = FCalcularJurosMulta ? ParamData("pDataPagamento") : 0;
    for (debitos->First(); !debitos->Eof(); debitos->Next()) {
        CalcularJurosMulta(*debitos, pagamento);
        ImprimirVias(*debitos);
    }
}
