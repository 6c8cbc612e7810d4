/*
 * Lists the persons on an establishment's exit documents, its entry documents or both, one block
 * per side. Iniciar turns the parameters into the list of blocks; for each establishment,
 * MaisUmaPassagem picks the block, IniciarPassagem brings out its headings, and Linhas and
 * ImprimirLinha fetch and print its persons. Headings come by two routes, the page header's event
 * or the block's own start, and FCabecalhosDoInicio tells DoAfterSection which one is at work.
 */
#include "frCustomerSupplierMovement.h"

#include <initializer_list>
#include <utility>

#include "Exception.h"
#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrCustomerSupplierMovement)

namespace {

constexpr int kBandaPessoa = 9, kBandaEndereco = 10, kBandaSubTitulo = 11, kBandaCabe = 12, kBandaAposCabecalhos = 13,
              kBandaColunas = 14, kBandaColunaEndereco = 15;
const char* const kLinha[] = {"R1", "R2", "R3", "R4"};

// The persons of the establishment's documents of one side in the period,
// each once; the side's table and alias are the only difference.
std::string SqlPessoas(const std::string& tabela, const std::string& alias) {
    // The distinct compares the whole column list, so adding a column that varies by document
    // would repeat a person. The left join keeps persons whose municipality is not found, and both
    // end dates belong to the period.
    return "select distinct(P.NOMEPESSOA) ,P.TIPOINSCR ,P.INSCRFEDERAL ,P.LOGRADPESSOA ,P.ENDERECOPESSOA "
           ",P.NUMENDERPESSOA ,P.COMPLENDERPESSOA ,P.BAIRROENDERPESSOA ,P.SIGLAESTADO ,M.NOMEMUNIC ,P.CEPENDERPESSOA "
           ",P.DDDFONE ,P.NUMEROFONE ,P.INSCRESTAD ,P.EMAIL from " +
           tabela + " " + alias + " join PESSOA P on P.CODIGOPESSOA = " + alias +
           ".CODIGOPESSOA left join MUNICIPIO M on P.CODIGOMUNIC = M.CODIGOMUNIC and P.SIGLAESTADO = M.SIGLAESTADO "
           "where " +
           alias + ".CODIGOEMPRESA = :pCodigoEmpresa and " + alias + ".CODIGOESTAB = :pCodigoEstab and " + alias +
           ".DATALCTOFIS between :pDataInicial and :pDataFinal order by P.NOMEPESSOA ";
}

// The federal registration in the form of its kind; a kind the register
// does not know (none, or a code past CEI) keeps the text as stored.
std::string InscricaoFederal(const TField* tipo, const std::string& texto, int codigoEmpresa) {
    // The register counts kinds from 1 and the enum from 0, so 2 is cast to 1. Null becomes 0 and,
    // like 4, never reaches the cast: " ABC-123 " prints as "ABC-123".
    const int codigo = tipo->IsNull() ? 0 : tipo->AsInteger();
    if (codigo < 1 || codigo > 3) return Trim(texto);
    TnTipoInscrFederal kind = static_cast<TnTipoInscrFederal>(codigo - 1);
    return Vexfuncoes_u::FormatarInscrFederal(kind, texto, codigoEmpresa, false);
}

}  // namespace

TfrCustomerSupplierMovement::TfrCustomerSupplierMovement(TnrwReport* _ARep) : TnListagem(_ARep) {
    Passada().Possuir(FCabecalho);
    Passada().Emprestar(cdsPessoas);
}

TnrwNomesUsados TfrCustomerSupplierMovement::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pTipoPessoas", "pDetalhar", "pCodigoEstab"};
    n.Bandas = {kBandaPessoa,          kBandaEndereco, kBandaSubTitulo, kBandaCabe, kBandaAposCabecalhos,
                kBandaColunas, kBandaColunaEndereco};
    n.Variaveis = {"C1", "C2", "C3", "C4", "C5", "RSubTitulo", "R1", "R2", "R3", "R4"};
    return n;
}

// ---- the run

void TfrCustomerSupplierMovement::Iniciar() {
    ConferirParametros();
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    // Type 1 gives both blocks, customers first, and 2 or 3 gives one. Any other number, such as
    // 4, leaves the list empty, so no pass starts. An empty or non-numeric parameter counts as 1.
    FTipo = ParamInteiro("pTipoPessoas", 1);
    FDetalhar = ParamInteiro("pDetalhar", 0) == 1;
    FBlocos.clear();
    if (FTipo == 1 || FTipo == 2) FBlocos.push_back(TBloco::Clientes);
    if (FTipo == 1 || FTipo == 3) FBlocos.push_back(TBloco::Fornecedores);
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(
        Rep(), TnOpcoesCabecalho{.Bandas = {8, 8}, .BandaColunas = -1, .Numero2 = 1, .Numero3 = 1,
                                 .Estabelecimentos = Trim(RepParam("pCodigoEstab")), .OpcaoFinal = true});
    Ligar(Rep()->AfterSection, &TfrCustomerSupplierMovement::DoAfterSection);
    RepParam("C1", "Razão Social");
    RepParam("C2", "Inscrição Federal");
    RepParam("C3", "Inscrição Estadual");
    RepParam("C4", "Telefone");
    RepParam("C5", "Endereço");
    CursorPrincipal()->FieldByName("CODIGOEMPRESA");
    CursorPrincipal()->FieldByName("CODIGOESTAB");
}

bool TfrCustomerSupplierMovement::PodeTerminarPagina() const { return Rep()->SuppressPageEnd == 0; }

std::vector<int> TfrCustomerSupplierMovement::BandasDosCabecalhos() const {
    // The order here is the print order, and DoAfterSection takes the first bands of this same
    // list by count, so both routes must go on sharing it.
    std::vector<int> bandas = {kBandaSubTitulo, kBandaColunas};
    if (FDetalhar) bandas.push_back(kBandaColunaEndereco);
    return bandas;
}

void TfrCustomerSupplierMovement::ImprimirCabecalhosDoBloco() {
    for (const int banda : BandasDosCabecalhos()) {
        RepPrintSection(banda);
        // Counted only after the band is placed, so a page turned inside the print call sees just
        // the earlier ones: with 1 placed, the new page repeats the subtitle and this loop goes on
        // with the columns. Called from the page header, the count is -1 and stays there.
        if (FCabecalhosDoInicio >= 0) ++FCabecalhosDoInicio;
    }
    if (Rep()->DelphiCanPrintSection(kBandaAposCabecalhos)) RepPrintSection(kBandaAposCabecalhos);
}

void TfrCustomerSupplierMovement::DoAfterSection(TObject* Sender, int Section) {
    // Only the page header passes, so the headings printed from inside this handler do not set it
    // off again.
    if (Section != TnrwReport::PageHeaderBand || !FCabecalho) return;
    FCabecalho->ImpressaoCabecalho(Sender);
    Rep()->LabelByName("Etiqueta11")->Visible = true;
    Rep()->LabelByName("Etiqueta18")->Visible = false;
    if (FCabecalhosDoInicio < 0) {
        ImprimirCabecalhosDoBloco();
        return;
    }
    // The page turned under the headings a block's start prints: the ones
    // left on the page before come first, the start goes on with the rest.
    const std::vector<int> bandas = BandasDosCabecalhos();
    for (int i = 0; i < FCabecalhosDoInicio; ++i) RepPrintSection(bandas[static_cast<std::size_t>(i)]);
}

void TfrCustomerSupplierMovement::AntesDasPassagens() {
    TnClientDataSet* estab = CursorPrincipal();
    FCodigoEstab = estab->FieldByName("CODIGOESTAB")->AsInteger();
    FCodigoEmpresa = estab->FieldByName("CODIGOEMPRESA")->AsInteger();
    FCabecalho->Executar(FCodigoEmpresa);
}

bool TfrCustomerSupplierMovement::MaisUmaPassagem(int feitas) {
    // The passes done are also the index of the next block: with two blocks, 0 and 1 go on and 2
    // ends the row.
    FBloco = static_cast<std::size_t>(feitas);
    return FBloco < FBlocos.size();
}

void TfrCustomerSupplierMovement::IniciarPassagem() {
    // The suppliers start on a page of their own, even where the writer
    // holds the page ends back.
    if (FBloco > 0) Rep()->SetCSLIsPageEnd(true);
    // Set before the block starts, because the headings printed there, and again on each later
    // page of the block, show this text.
    RepParam("RSubTitulo", FBlocos[FBloco] == TBloco::Clientes ? "CLIENTES" : "FORNECEDORES");
    IniciarBloco();
}

void TfrCustomerSupplierMovement::LimparLinha() {
    for (const char* v : kLinha) RepParam(v, "");
}

void TfrCustomerSupplierMovement::IniciarBloco() {
    LimparLinha();
    // With page ends or header repeats held back, no room test and no page
    // end of the report's own.
    if (!Rep()->SuppressHeaderRepeat && PodeTerminarPagina() && Rep()->PaginaAberta() &&
        !Rep()->DelphiCanPrintSection(kBandaCabe))
        Rep()->SetCSLIsPageEnd(true);
    // A new page's header brings the headings, also over a block without
    // rows; a block that starts on the page in course prints them itself.
    if (!Rep()->PaginaAberta()) {
        // Printing the header raises DoAfterSection, which prints the headings while the count is
        // -1; printing them here as well would double them.
        RepPrintSection(TnrwReport::PageHeaderBand);
        return;
    }
    // The count is 0 or more only during this call. Left at 2, it would make later page turns take
    // the short route and lose the band after the headings.
    FCabecalhosDoInicio = 0;
    ImprimirCabecalhosDoBloco();
    FCabecalhosDoInicio = -1;
}

TnClientDataSet* TfrCustomerSupplierMovement::Linhas() {
    const bool clientes = FBlocos[FBloco] == TBloco::Clientes;
    // Exits give the customers and entries the suppliers. The values follow the order in which the
    // SQL names its parameters: company, establishment, first date, last date.
    cdsPessoas = Consultar(SqlPessoas(clientes ? "LCTOFISSAI" : "LCTOFISENT", clientes ? "LS" : "LE"),
                           {FCodigoEmpresa, FCodigoEstab, Variant::FromDate(FDataInicial),
                            Variant::FromDate(FDataFinal)});
    const TnClientDataSet& p = *cdsPessoas;
    // Column positions are looked up once per query, so that ImprimirLinha reads each row by
    // number; it depends on this having run.
    for (const auto& [ix, campo] : std::initializer_list<std::pair<int*, const char*>>{
             {&ixNOMEPESSOA, "NOMEPESSOA"},
             {&ixTIPOINSCR, "TIPOINSCR"},
             {&ixINSCRFEDERAL, "INSCRFEDERAL"},
             {&ixLOGRADPESSOA, "LOGRADPESSOA"},
             {&ixENDERECOPESSOA, "ENDERECOPESSOA"},
             {&ixNUMENDERPESSOA, "NUMENDERPESSOA"},
             {&ixCOMPLENDERPESSOA, "COMPLENDERPESSOA"},
             {&ixBAIRROENDERPESSOA, "BAIRROENDERPESSOA"},
             {&ixSIGLAESTADO, "SIGLAESTADO"},
             {&ixNOMEMUNIC, "NOMEMUNIC"},
             {&ixCEPENDERPESSOA, "CEPENDERPESSOA"},
             {&ixDDDFONE, "DDDFONE"},
             {&ixNUMEROFONE, "NUMEROFONE"},
             {&ixINSCRESTAD, "INSCRESTAD"},
             {&ixEMAIL, "EMAIL"}})
        *ix = p.FieldByName(campo)->Index();
    return cdsPessoas;
}

void TfrCustomerSupplierMovement::ImprimirLinha() {
    const TnClientDataSet& p = *cdsPessoas;
    const auto texto = [&p](int ix) { return p.Fields(ix)->AsString(); };
    LimparLinha();
    RepParam("R1", texto(ixNOMEPESSOA));
    RepParam("R2", InscricaoFederal(p.Fields(ixTIPOINSCR), texto(ixINSCRFEDERAL), FCodigoEmpresa));
    RepParam("R3", Vexfuncoes_u::FormatarInscricaoEstadual(texto(ixINSCRESTAD)));
    // Area code 11 gives "(11) 3333-4444"; a null one leaves the bare number.
    RepParam("R4", p.Fields(ixDDDFONE)->IsNull() ? texto(ixNUMEROFONE)
                                                  : "(" + texto(ixDDDFONE) + ") " + texto(ixNUMEROFONE));
    RepPrintSection(kBandaPessoa);
    if (!FDetalhar) return;
    // R1 is used again for the address, so the person's band has to be printed before this. The
    // separators are fixed: a person with only a state prints "   , , /SP".
    RepParam("R1", texto(ixLOGRADPESSOA) + " " + texto(ixENDERECOPESSOA) + " " + texto(ixNUMENDERPESSOA) + " " +
                       texto(ixCOMPLENDERPESSOA) + ", " + texto(ixBAIRROENDERPESSOA) + ", " + texto(ixNOMEMUNIC) +
                       "/" + texto(ixSIGLAESTADO));
    RepPrintSection(kBandaEndereco);
}

void TfrCustomerSupplierMovement::DepoisDasPassagens() {
    cdsPessoas = nullptr;
    if (PodeTerminarPagina()) Rep()->SetCSLIsPageEnd(true);
}

// Puts the count back should a run stop while a block's start is printing, so that the next run's
// first page header prints the full headings.
void TfrCustomerSupplierMovement::Liberar() { FCabecalhosDoInicio = -1; }
