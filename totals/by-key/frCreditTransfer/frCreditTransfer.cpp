// The credit that may be transferred on exits, per company: the exit totals
// of one tax by customer and establishment, each with the rate the user
// gives and the credit on its accounting value. The family's run with the
// person as key; the total lines carry the rate and the credit.
#include <string>

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnRelTotalChave.h"
#include "TnpqPowerParam.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

// Fills in the hooks of the base run with the customer as key. PrepararDados must fetch the person
// table before CarregarIndicesProprios looks up its columns, and ImprimirCabecalhoMovimento must
// set the "Cliente: " prefix before a caption is built from it. The captions describe the current
// totals row, and ImprimirTotal turns that row or an accumulated total into a line with rate and
// credit.
class TfrCreditTransfer : public TnRelTotalChave {
public:
    using TnRelTotalChave::TnRelTotalChave;
    std::string Versao() override { return "[versao: 1.1.22.0]"; }

protected:
    std::string TipoTotal() const override { return "5"; }
    void IniciarParametrosProprios() override;
    void ParametrosProprios(TnpqPowerParam& p) override;
    std::string ValorChave() override { return Tot(ixTOT_CODIGOPESSOA)->AsString(); }
    std::string DescricaoChave() override { return FDescPessoa + ValorChave(); }
    // The sort has to follow the break: rows of one group must lie next to each other, or its
    // header and total would print more than once. With the customer first, one customer's
    // establishments come together.
    std::string PegarIndiceTotal() override {
        return Quebra() == 2 ? "Origem;CodigoEstab;CodigoPessoa" : "Origem;CodigoPessoa;CodigoEstab";
    }
    std::string PegarIndiceImposto() override { return Ordenar() == 1 ? "DATALCTOFIS" : "CHAVELCTOFIS"; }
    void CarregarIndicesProprios() override;
    void PrepararDados() override;
    void ImprimirCabecalhoMovimento() override;
    void DescreverQuebra(const std::string& codigo) override;
    void DescreverSubQuebra(const std::string& codigo) override;
    void ImprimirSubTotal() override {
        ImprimirLinhaSubQuebra("Total " + DescrSubTotal(), 1);
    }
    // The documents are those of the current totals row: same movement, customer and
    // establishment. The tax rows below are filtered by movement alone.
    std::string FiltroDocumentos() override {
        return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
               Nutil::ValorParaFiltro(Tot(ixTOT_CODIGOPESSOA), "=", true) + " and " +
               Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true);
    }
    std::string FiltroImpostos() override { return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true); }
    bool EscreveCodigoPessoa() const override { return false; }
    void ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) override;

private:
    std::string PessoaDescricao(bool comInscricoes);

    TnClientDataSet* cdsPessoa = nullptr;
    int ixTOT_CODIGOPESSOA = -1, ixPES_NOMEPESSOA = -1, ixPES_INSCRFEDERAL = -1, ixPES_INSCRESTADUAL = -1,
        ixPES_TIPOINSCR = -1;
    std::string FDescPessoa, FDescrQuebraTotal;
};

NRW_REGISTRAR_CLASSE(TfrCreditTransfer)

void TfrCreditTransfer::IniciarParametrosProprios() {
    // RepParam with one argument reads, with two it writes. One mark gets the X and the other a
    // space; a value other than "1" marks the second.
    const bool primeira = RepParam("pOpcao") == "1";
    RepParam("RDiferimento1", primeira ? "X" : " ");
    RepParam("RDiferimento2", primeira ? " " : "X");
}

void TfrCreditTransfer::ParametrosProprios(TnpqPowerParam& p) {
    // Exits only.
    p.Param("pSaida")->SetAsInteger(1);
    p.Param("pEntrada")->SetAsInteger(0);
    p.Param("pCodigoPessoa")->SetAsString(RepParam("pCodigoPessoa"));
    p.Param("pListarAgropecuario")->SetAsInteger(ParamInteiro("pListarAgropecuario", 0));
    p.Param("pListarDadosPessoa")->SetAsInteger(1);
}

void TfrCreditTransfer::CarregarIndicesProprios() {
    ixTOT_CODIGOPESSOA = TabelaTotal()->FieldByName("CODIGOPESSOA")->Index();
    ixPES_NOMEPESSOA = cdsPessoa->FieldByName("NOMEPESSOA")->Index();
    ixPES_INSCRFEDERAL = cdsPessoa->FieldByName("INSCRFEDERAL")->Index();
    ixPES_INSCRESTADUAL = cdsPessoa->FieldByName("INSCRESTAD")->Index();
    ixPES_TIPOINSCR = cdsPessoa->FieldByName("TIPOINSCR")->Index();
}

void TfrCreditTransfer::PrepararDados() {
    cdsPessoa = TabelaProvedor("cdsPessoa");
    // FindKey in PessoaDescricao searches by the fields of this index, so it must stay on the
    // person's code.
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
}

void TfrCreditTransfer::ImprimirCabecalhoMovimento() {
    FDescPessoa = "Cliente: ";
}

// The person's name, and in the analytic model its registrations.
std::string TfrCreditTransfer::PessoaDescricao(bool comInscricoes) {
    // A customer not in the table gives an empty name, and the caption is left with the code. The
    // fields may not be read then, as the cursor is not on that person.
    if (!cdsPessoa->FindKey({Tot(ixTOT_CODIGOPESSOA)->Value()})) return "";
    const std::string nome = cdsPessoa->Fields(ixPES_NOMEPESSOA)->AsString();
    if (!comInscricoes) return nome;
    // The stored kind is one above the enum's value: the 2 of the test's persons becomes 1.
    const int tipo = cdsPessoa->Fields(ixPES_TIPOINSCR)->AsInteger() - 1;
    const std::string inscr = cdsPessoa->Fields(ixPES_INSCRFEDERAL)->AsString();
    // A kind the formatting does not know keeps the registration as stored.
    const std::string federal =
        tipo >= tifCPF && tipo <= tifCEI
            ? Vexfuncoes_u::FormatarInscrFederal(static_cast<TnTipoInscrFederal>(tipo), inscr, false)
            : rtl::Trim(inscr);
    return nome + " - " + "Inscr. Federal: " + federal + " - " + "Inscr. Estadual: " +
           Vexfuncoes_u::FormatarInscricaoEstadual(cdsPessoa->Fields(ixPES_INSCRESTADUAL)->AsString());
}

void TfrCreditTransfer::DescreverQuebra(const std::string& codigo) {
    if (Quebra() == 2) {
        DescricaoFilial(codigo);
        return;
    }
    // In the analytic model the header carries the registrations, while the total keeps the short
    // form, as in "Total Cliente: 1  Fornecedor Paulista".
    const std::string pessoa = FDescPessoa + ValorChave() + "  ";
    FDescrQuebraTotal = pessoa + PessoaDescricao(false);
    DescrQuebra(pessoa + PessoaDescricao(Modelo() == 1));
    DescrTotal("Total " + FDescrQuebraTotal);
}

void TfrCreditTransfer::DescreverSubQuebra(const std::string& codigo) {
    // With the establishment first, the customer is the inner level: its line reads "2  Cliente
    // Carioca", while its subtotal takes the name without the code.
    if (Quebra() == 2) {
        const std::string nome = PessoaDescricao(false);
        DescrSubQuebra(ValorChave() + "  " + nome);
        DescrSubTotal(nome);
    } else {
        DescricaoSubFilial(codigo);
    }
}

// A data set given means the figure of its current row; null means the accumulated t. The credit
// is worked out from the line's own accounting value and not added up from the lines above: for
// 550,00 at 12,5 it is 550 * 12,5 / 100 = 68,75.
void TfrCreditTransfer::ImprimirTotal(TnClientDataSet* ds, TValores t, const std::string& descricao, int nivel) {
    const double contabil = ds ? ds->Fields(Ix().TOT_VALORCONTABIL)->AsFloat() : t.ValorContabil;
    // The rate as the user wrote it, in the pt-BR form; a text that is not
    // a number stops the run here.
    const double aliquota = rtl::StrToFloat(rtl::Trim(RepParam("pAliquota")));
    PosicionarEtiqueta("etiTotal", nivel);
    RepParam("RTotal", descricao);
    RepParam("RValorContabil", Valor(contabil));
    RepParam("RAliquota", Valor(aliquota));
    RepParam("RTotalCalculado", Valor(contabil * aliquota / 100));
    RepPrintSection(10);
}
