// The totals of one tax by person (supplier, customer or rural producer): the
// family's run with the person as key and the person's registrations in the
// captions, besides a grouping by the person's federal registration (CPF or
// CNPJ), whose walks follow the persons table in the order of the
// registrations and take each person's totals rows by range.
#include <memory>
#include <string>

#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnRelTotalChave.h"
#include "TnpqObjetos.h"
#include "TnpqPowerParam.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

class TfrTaxByParty : public TnRelTotalChave {
public:
    explicit TfrTaxByParty(TnrwReport* _ARep) : TnRelTotalChave(_ARep) {
        DaEmpresa().Emprestar(cdsPessoa);
        DaEmpresa().Possuir(cdsPessoaCodigo);
    }
    std::string Versao() override { return "[versao: 1.1.22.0]"; }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* AParam) override;

protected:
    std::string TipoTotal() const override { return "5"; }
    void IniciarParametrosProprios() override;
    int AjustarQuebra(int quebra) const override;
    void ParametrosProprios(TnpqPowerParam& p) override;
    std::string ValorChave() override { return Tot(ixTOT_CODIGOPESSOA)->AsString(); }
    std::string DescricaoChave() override { return FDescPessoa + ValorChave(); }
    std::string PegarIndiceTotal() override;
    std::string PegarIndiceImposto() override { return IndiceImpostoComAliquota(); }
    void CarregarIndicesProprios() override;
    void PrepararDados() override;
    void Imprimir() override;
    void AjustarColunasProprias() override { Rep()->LabelByName("etiPessoa")->Visible = false; }
    void ImprimirSintetico() override;
    void ImprimirCabecalhoMovimento() override;
    void DescreverQuebra(const std::string& codigo) override;
    void DescreverSubQuebra(const std::string& codigo) override;
    void ImprimirSubQuebra() override;
    void ImprimirSubTotal() override;
    std::string FiltroDocumentos() override;
    std::string FiltroImpostos() override { return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true); }
    bool EscreveCodigoPessoa() const override { return false; }

private:
    std::string PegarDescricaoPessoa(int codigo, bool curto);
    bool ListarInfAdicional() const { return RepParam("pListarInfAdicional") == "1"; }
    // A company's listing by registration (either model): its entries, then
    // its exits, and the page end after them where either had rows, so that
    // the next company starts under its own page header.
    void ImprimirPorInscricao(bool (TfrTaxByParty::*listar)(const std::string&, bool));
    // A movement's listing; false when it has no rows (entradas: the
    // entries had some).
    bool ListarMovimentoAnalitico(const std::string& origem, bool entradas);
    bool ListarMovimentoSintetico(const std::string& origem, bool entradas);
    // The page end before the exits when the company had entries; false
    // when the movement has no rows.
    bool IniciarMovimentoInscricao(const std::string& origem, bool entradas);
    // The current person's totals rows of the movement.
    void SelecionarPessoa(const std::string& origem);
    // The movement's totals rows, for those whose person the register lacks.
    void SelecionarSemCadastro(const std::string& origem);
    bool Cadastrada();
    // A totals row's line in the synthetic model.
    void LinhaSintetica();
    // The groups of a movement's walk by registration: the movement, and the
    // person, whose total closes it (and whose header, for a person the
    // register lacks, opens it).
    TnTotalizador& GruposPorInscricao();
    void AbrirInscricao();
    void AbrirPessoaSemCadastro();
    void FinalizarPessoa();
    int CodigoPessoa() const { return Tot(ixTOT_CODIGOPESSOA)->AsInteger(); }
    std::string InscrFederalPessoa() const { return cdsPessoa->Fields(ixPES_INSCRFEDERAL)->AsString(); }

    bool FListarAgropecuario = false;
    bool FSemCadastro = false;  // the synthetic walk is on persons the register lacks
    int ixPES_CODIGOPESSOA = -1, ixPES_NOMEPESSOA = -1, ixPES_INSCRFEDERAL = -1, ixPES_INSCRESTADUAL = -1,
        ixPES_PRODUTOR = -1, ixPES_INSCRPROD = -1, ixPES_TIPOINSCR = -1;
    int ixTOT_CODIGOPESSOA = -1;
    std::string FDescPessoa, FDescrQuebraTotal;
    TnClientDataSet* cdsPessoa = nullptr;
    // A second cursor over the persons, by code: the look-ups of the captions
    // leave the walk over cdsPessoa in registration order where it is.
    TnClientDataSetPtr cdsPessoaCodigo;
};

void TfrTaxByParty::DoParamChange(rtl::TObject*, TnpqParamItem* AParam) {
    if (!AParam || !rtl::SameText(AParam->Name(), "pModelo")) return;
    TnpqPowerParam* p = GetParams();
    // The registrations on a line of their own are the synthetic model's.
    p->EdEnabledField("pListarInfAdicional", p->EdFindFieldControl("pModelo")->GetAsInteger() == 2);
}

void TfrTaxByParty::IniciarParametrosProprios() {
    FListarAgropecuario = ParamInteiro("pListarAgropecuario", 0) == 1;
}

// The grouping by registration stays with one establishment too.
int TfrTaxByParty::AjustarQuebra(int quebra) const {
    if (quebra == 3 || MultiplaSelecaoFilial()) return quebra;
    if (Modelo() == 2) return 2;
    if (Modelo() == 1) return 1;
    return quebra;
}

void TfrTaxByParty::ParametrosProprios(TnpqPowerParam& p) {
    p.Param("pCodigoPessoa")->SetAsString(RepParam("pCodigoPessoa"));
    p.Param("pListarAgropecuario")->SetAsInteger(ParamInteiro("pListarAgropecuario", 0));
    p.Param("pListarDadosPessoa")->SetAsInteger(1);
    p.Param("pCampoAdicional")->SetAsString("3");
}

std::string TfrTaxByParty::PegarIndiceTotal() {
    if (Quebra() == 2) return std::string("Origem;CodigoEstab;") + (Ordenar() == 5 ? "NomePessoa" : "CodigoPessoa");
    // By name, two persons of one name still make a group each.
    return std::string("Origem;") + (Ordenar() == 5 ? "NomePessoa;CodigoPessoa" : "CodigoPessoa") + ";CodigoEstab";
}

void TfrTaxByParty::CarregarIndicesProprios() {
    ixTOT_CODIGOPESSOA = TabelaTotal()->FieldByName("CODIGOPESSOA")->Index();
    ixPES_CODIGOPESSOA = cdsPessoa->FieldByName("CODIGOPESSOA")->Index();
    ixPES_NOMEPESSOA = cdsPessoa->FieldByName("NOMEPESSOA")->Index();
    ixPES_INSCRFEDERAL = cdsPessoa->FieldByName("INSCRFEDERAL")->Index();
    ixPES_INSCRESTADUAL = cdsPessoa->FieldByName("INSCRESTAD")->Index();
    ixPES_INSCRPROD = cdsPessoa->FieldByName("INSCRPROD")->Index();
    ixPES_PRODUTOR = cdsPessoa->FieldByName("PRODUTRURAL")->Index();
    ixPES_TIPOINSCR = cdsPessoa->FieldByName("TIPOINSCR")->Index();
}

void TfrTaxByParty::PrepararDados() {
    cdsPessoa = TabelaProvedor("cdsPessoa");
    cdsPessoa->SetIndexFieldNames("CODIGOPESSOA");
    cdsPessoaCodigo = Nutildb::CloneCDS(cdsPessoa, true);
    cdsPessoaCodigo->SetIndexFieldNames("CODIGOPESSOA");
}

void TfrTaxByParty::Imprimir() {
    if (Modelo() == 1) {
        if (Quebra() == 3) ImprimirPorInscricao(&TfrTaxByParty::ListarMovimentoAnalitico);
        else ImprimirAnalitico();
    } else if (Quebra() == 3) {
        ImprimirPorInscricao(&TfrTaxByParty::ListarMovimentoSintetico);
    } else {
        ImprimirSintetico();
    }
}

// "Name - Inscr. Federal: ... - Inscr. Estadual: ..." (or the producer's
// registration), or the name alone; empty for a person not listed.
std::string TfrTaxByParty::PegarDescricaoPessoa(int codigo, bool curto) {
    TnClientDataSet* p = cdsPessoaCodigo.get();
    if (!p->FindKey({codigo})) return "";
    const std::string nome = p->Fields(ixPES_NOMEPESSOA)->AsString();
    if (curto) return nome;
    const int tipo = p->Fields(ixPES_TIPOINSCR)->AsInteger() - 1;
    const std::string inscr = p->Fields(ixPES_INSCRFEDERAL)->AsString();
    // A kind the formatting does not know keeps the registration as stored.
    const std::string federal = tipo >= tifCPF && tipo <= tifCEI
                                    ? Vexfuncoes_u::FormatarInscrFederal(
                                          static_cast<TnTipoInscrFederal>(tipo), inscr, false)
                                    : rtl::Trim(inscr);
    const std::string estadual =
        p->Fields(ixPES_PRODUTOR)->AsInteger() == 1
            ? "Inscr. Produtor: " + Vexfuncoes_u::FormatarInscricaoEstadual(p->Fields(ixPES_INSCRPROD)->AsString())
            : "Inscr. Estadual: " +
                  Vexfuncoes_u::FormatarInscricaoEstadual(p->Fields(ixPES_INSCRESTADUAL)->AsString());
    return nome + " - " + "Inscr. Federal: " + federal + " - " + estadual;
}

void TfrTaxByParty::ImprimirSintetico() {
    if (TabelaTotal()->IsEmpty()) return;
    PercorrerTotais([this] { LinhaSintetica(); });
}

// The person's caption with its registrations on a line of its own, the
// figures without it.
void TfrTaxByParty::LinhaSintetica() {
    if (ListarInfAdicional()) {
        ImprimirSubQuebra();
        DescrSubQuebra("");
    }
    ImprimirTotal(TabelaTotal(), TValores(), DescrSubQuebra(), 1);
    SomarLinhaSintetica();
}

void TfrTaxByParty::ImprimirCabecalhoMovimento() {
    RepParam("RTipo", Tipo() == "A" ? " - Entrada" : " - Saída");
    const bool juntos = !QuebraPorMovimento() && !TabelaTotal()->Eof();
    std::string pessoa, coluna;
    if (FListarAgropecuario) {
        FDescPessoa = "Produtor: ";
        pessoa = coluna = "Produtor";
    } else if (juntos) {
        FDescPessoa = "Pessoa: ";
        pessoa = coluna = "Pessoa";
    } else if (Tipo() == "A") {
        FDescPessoa = "Fornecedor: ";
        pessoa = "Fornec";
        coluna = "Fornecedor";
    } else {
        FDescPessoa = "Cliente: ";
        pessoa = coluna = "Cliente";
    }
    Rep()->SetDelphiObjCaption("etiPessoa", pessoa);
    if (Modelo() == 2 && Quebra() == 2) Rep()->SetDelphiObjCaption("etiNrLcto", coluna);
    if (!juntos) return;
    RepParam("RTipo", "");
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", Tipo() == "A" ? "- Entradas" : "- Saídas");
    RepPrintSection(8);
    LinhaEmBranco();
}

// The header shows the registrations, the total the name only.
void TfrTaxByParty::DescreverQuebra(const std::string& codigo) {
    if (Quebra() == 2) {
        DescricaoFilial(codigo);
        return;
    }
    const std::string pessoa = FDescPessoa + ValorChave() + "  ";
    FDescrQuebraTotal = pessoa + PegarDescricaoPessoa(CodigoPessoa(), true);
    DescrQuebra(pessoa + PegarDescricaoPessoa(CodigoPessoa(), false));
    DescrTotal("Total " + FDescrQuebraTotal);
}

void TfrTaxByParty::DescreverSubQuebra(const std::string& codigo) {
    if (Quebra() == 2) {
        const bool curto = !(RepParam("pListarInfAdicional") == "1" && RepParam("pModelo") == "2");
        const std::string d = PegarDescricaoPessoa(CodigoPessoa(), curto);
        DescrSubQuebra((ListarInfAdicional() ? FDescPessoa : std::string()) + ValorChave() + "  " + d);
        DescrSubTotal(d);
    } else if (Quebra() == 3 && Modelo() == 2) {
        // A person the register lacks is named by its code.
        DescrSubQuebra(FSemCadastro ? ValorChave() + "  "
                                    : InscrFederalPessoa() + " - " + cdsPessoa->Fields(ixPES_NOMEPESSOA)->AsString());
    } else {
        DescricaoSubFilial(codigo);
    }
}

// In the grouping by registration the person's line of its own prints with
// one establishment too: the figures line under it has no caption.
void TfrTaxByParty::ImprimirSubQuebra() {
    if (!(MultiplaSelecaoFilial() || Quebra() == 2 || Quebra() == 3)) return;
    PosicionarEtiqueta("etiQuebra", 1);
    RepParam("RQuebra", DescrSubQuebra());
    RepPrintSection(8);
}

void TfrTaxByParty::ImprimirSubTotal() {
    ImprimirLinhaSubQuebra("Total " + DescrSubTotal(), 1);
}

std::string TfrTaxByParty::FiltroDocumentos() {
    return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(ixTOT_CODIGOPESSOA), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true);
}

void TfrTaxByParty::ImprimirPorInscricao(bool (TfrTaxByParty::*listar)(const std::string&, bool)) {
    const bool entradas = (this->*listar)("A", false);
    const bool saidas = (this->*listar)("B", entradas);
    if (entradas || saidas) RepEndOfPage(true);
}

bool TfrTaxByParty::IniciarMovimentoInscricao(const std::string& origem, bool entradas) {
    TabelaTotal()->SetRange({origem}, {origem});
    if (TabelaTotal()->IsEmpty()) return false;
    if (entradas && QuebraPorMovimento()) RepEndOfPage(true);
    return true;
}

void TfrTaxByParty::SelecionarPessoa(const std::string& origem) {
    const int codigo = cdsPessoa->Fields(ixPES_CODIGOPESSOA)->AsInteger();
    TabelaTotal()->CancelRange();
    TabelaTotal()->SetRange({origem, codigo}, {origem, codigo});
}

bool TfrTaxByParty::ListarMovimentoAnalitico(const std::string& origem, bool entradas) {
    if (TabelaDocFiscal()->IsEmpty()) return false;
    TabelaTotal()->SetIndexFieldNames("ORIGEM;CodigoPessoa");
    if (!IniciarMovimentoInscricao(origem, entradas)) return false;
    cdsPessoa->SetIndexFieldNames("TIPOINSCR;INSCRFEDERAL");
    cdsPessoa->First();
    struct TIndice {
        TnClientDataSet* t;
        std::string indice;
        ~TIndice() { t->SetIndexFieldNames(indice); }
    } indice{TabelaTotal(), TabelaTotal()->IndexFieldNames()};
    CarregarIndices();
    AbrirMovimento();
    TnTotalizador& grupos = GruposPorInscricao();
    // A registration opens at its first person, also one without a
    // registration; its header prints at its first totals row (the group
    // counts them), so that one whose persons have none prints nothing.
    TnTotalizador inscricoes(cdsPessoa);
    const int inscricao =
        inscricoes.Grupo("inscricao", [this] { return rtl::Variant(InscrFederalPessoa()); }, [this] { AbrirInscricao(); });
    const int linhasInscricao = inscricoes.Coluna("");
    for (; !cdsPessoa->Eof(); cdsPessoa->Next()) {
        inscricoes.Abrir();
        SelecionarPessoa(origem);
        bool teveLinhas = false;
        for (; !TabelaTotal()->Eof(); TabelaTotal()->Next()) {
            teveLinhas = true;
            if (inscricoes.Total(inscricao, linhasInscricao) == 0) RepPrintSection(8);
            inscricoes.Somar(linhasInscricao, 1);
            grupos.Abrir();
            ImprimirDetalhe();
        }
        if (teveLinhas) grupos.Fechar(NivelChave());
    }
    // Then the rows whose person the register lacks, each code a group of
    // its own: none is left out of the listing and its totals.
    FSemCadastro = true;
    for (SelecionarSemCadastro(origem); !TabelaTotal()->Eof(); TabelaTotal()->Next()) {
        if (Cadastrada()) continue;
        grupos.Fechar();
        grupos.Abrir();
        ImprimirDetalhe();
    }
    grupos.Fechar(NivelChave());
    FSemCadastro = false;
    ImprimirTotalPeriodo();
    LinhaEmBranco();
    return true;
}

void TfrTaxByParty::SelecionarSemCadastro(const std::string& origem) {
    TabelaTotal()->CancelRange();
    TabelaTotal()->SetRange({origem}, {origem});
    TabelaTotal()->First();
}

bool TfrTaxByParty::Cadastrada() {
    TField* p = Tot(ixTOT_CODIGOPESSOA);
    return !p->IsNull() && cdsPessoaCodigo->FindKey({p->AsInteger()});
}

TnTotalizador& TfrTaxByParty::GruposPorInscricao() {
    TnTotalizador& grupos = NovosGrupos();
    GrupoMovimento(nullptr, nullptr);
    GrupoChave([this] { AbrirPessoaSemCadastro(); }, [this] { FinalizarPessoa(); });
    return grupos;
}

void TfrTaxByParty::AbrirPessoaSemCadastro() {
    if (!FSemCadastro) return;
    FDescrQuebraTotal = FDescPessoa + ValorChave() + "  ";
    DescrQuebra(FDescrQuebraTotal);
    DescrTotal("Total " + FDescrQuebraTotal);
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", DescrQuebra());
    RepPrintSection(8);
}

// The header of a registration, printed before its first line.
void TfrTaxByParty::AbrirInscricao() {
    FDescrQuebraTotal = FDescPessoa + InscrFederalPessoa() + "  " + cdsPessoa->Fields(ixPES_NOMEPESSOA)->AsString();
    DescrQuebra(FDescrQuebraTotal);
    DescrTotal("Total " + FDescrQuebraTotal);
    PosicionarEtiqueta("etiQuebra", 0);
    RepParam("RQuebra", DescrQuebra());
}

void TfrTaxByParty::FinalizarPessoa() {
    ImprimirTotal(nullptr, TotalChave(), DescrTotal(), 0);
    LinhaEmBranco();
}

bool TfrTaxByParty::ListarMovimentoSintetico(const std::string& origem, bool entradas) {
    TabelaTotal()->SetIndexFieldNames("ORIGEM");
    if (!IniciarMovimentoInscricao(origem, entradas)) return false;
    CarregarIndices();
    AbrirMovimento();
    // Each movement opens its first person's group anew, also when the
    // entries ended with the same person.
    NovosGrupos();
    GrupoMovimento(nullptr, nullptr);
    GrupoChave([this] { AbrirQuebra(); }, nullptr);
    TabelaTotal()->First();
    cdsPessoa->SetIndexFieldNames("TIPOINSCR;INSCRFEDERAL");
    cdsPessoa->First();
    TabelaTotal()->SetIndexFieldNames("ORIGEM;CodigoPessoa");
    for (; !cdsPessoa->Eof(); cdsPessoa->Next()) {
        SelecionarPessoa(origem);
        for (; !TabelaTotal()->Eof(); TabelaTotal()->Next()) {
            VerificarQuebra();
            LinhaSintetica();
        }
    }
    // Then the rows whose person the register lacks.
    FSemCadastro = true;
    for (SelecionarSemCadastro(origem); !TabelaTotal()->Eof(); TabelaTotal()->Next()) {
        if (Cadastrada()) continue;
        VerificarQuebra();
        LinhaSintetica();
    }
    FSemCadastro = false;
    DescrTotal(std::string("Total das ") + (origem == "B" ? "Saídas" : "Entradas") + " do Período de " +
               rtl::DateToStr(DataInicial()) + " a " + rtl::DateToStr(DataFinal()));
    ImprimirTotal(nullptr, TotalPeriodo(), DescrTotal(), 0);
    LinhaEmBranco();
    return true;
}

NRW_REGISTRAR_CLASSE(TfrTaxByParty)
