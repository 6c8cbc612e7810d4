/*
 * Prints a declaration in four numbered sections for each selected company. One entry method
 * checks the period, fixes the title and walks the establishment cursor; a second one, called once
 * per company, fills the header parameters, runs the provider, binds its tables to the member
 * pointers and prints the sections in order. Text reaches the layout through shared report
 * parameters, so a helper fills them first and prints its band afterwards. The boxes of
 * establishments and of periods are detail tables linked to two masters, and moving a master's
 * cursor decides which rows the printing helpers see. Those links are made after the provider runs
 * and are cut when the company ends.
 */
#include "frDasn2008.h"

#include "AoSair.h"
#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDasn2008)

namespace {

// NomesDaDefinicao declares these numbers through the constants, but the test's Linhas spells them
// out, so a change here has to be repeated there.
constexpr int kBandaTexto = 9;
constexpr int kBandaCampo = 10;
constexpr int kBandaQuadro = 11;
constexpr int kBandaMunicipio = 12;
constexpr int kBandaResumo = 13;
constexpr int kBandaSeparador = 14;
// The comma and the point are placeholders of the format; the printed marks come from the regional
// settings, so 84250.5 prints as 84.250,50.
const char* const kValor = "#,##0.00";

// A box's value by the type of its field.
std::string FormatarValor(const TField* f) {
    // Fractional types get two decimals even when whole, so 0 prints as 0,00; integers get none,
    // and whatever is left, text and dates included, prints as the field itself writes it.
    switch (f->DataType()) {
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: return FormatFloat(kValor, f->AsFloat());
        case TFieldType::ftSmallint:
        case TFieldType::ftInteger: return FormatFloat("#,##0", static_cast<double>(f->AsInteger()));
        default: return f->AsString();
    }
}

}  // namespace

TfrDasn2008::TfrDasn2008(TnrwReport* _ARep) : TnRelatorio(_ARep) {
    Passada().Possuir(FProvedor);
    Passada().Possuir(nDsQIIIGI);
    Passada().Possuir(nDsQIVGI);
    // The tables belong to the provider. The list holds the addresses of the members, so that
    // Emprestar receives each member itself and not a copy; they are all still null here and
    // CarregarQuadros fills them.
    for (TnClientDataSet** t : {&cdsQI, &cdsQIIGI, &cdsQIIGII, &cdsQIIGIII, &cdsQIIIGI, &cdsQIIIGII, &cdsQIIIGIII,
                                &cdsQIIIGIV, &cdsQIIIGV, &cdsQIIIGVI, &cdsQIIIGVII, &cdsQIVGI, &cdsQIVGII})
        Passada().Emprestar(*t);
}

// pListarCodigoAcessoCpf is not among these names, as Imprimir accepts a form without it.
TnrwNomesUsados TfrDasn2008::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal"};
    n.Bandas = {1, 8, kBandaTexto, kBandaCampo, kBandaQuadro, kBandaMunicipio, kBandaResumo, kBandaSeparador};
    n.Variaveis = {"pLabelCodigoAcesso", "pCodigoAcesso", "pCPFCNPJValor", "pInscrEstadual", "rTitulo", "rIdCampo",
                   "rDsCampo", "rVlCampo", "rVlCampo1", "rVlCampo2", "rVlCampo3"};
    return n;
}

// With no establishment the method leaves before reading a date, so an empty selection neither
// prints nor complains about the period.
void TfrDasn2008::Imprimir() {
    if (CdsEstab()->IsEmpty()) return;
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    RepParam("pLabelCodigoAcesso", "Código de Acesso:");
    // Not every form has it: looked up, never asked for.
    FListarCodigoAcesso = GetParams()->Exists("pListarCodigoAcessoCpf");
    if (FDataInicial > FDataFinal) throw Exception("A data inicial deve ser inferior a data final.");

    // One provider serves the whole run: the dates are set once below, and ImprimirEmpresa changes
    // only the company before each execution.
    FProvedor = std::make_unique<Nfederal::TnProvedor>("TnFisDPGerarDASN");
    CriarCabecalho({.Opcao1 = false,
                    .Opcao2 = false,
                    .Individual = false,
                    .Opcao4 = false,
                    .Opcao5 = false,
                    .Bandas = {8, 8},
                    .BandaColunas = -1,
                    .Numero2 = 1,
                    .Numero3 = 1,
                    .Estabelecimentos = "1",
                    .Texto = "",
                    .OpcaoFinal = false});
    FProvedor->Param("pDataInicial").SetAsDate(FDataInicial);
    FProvedor->Param("pDataFinal").SetAsDate(FDataFinal);
    // Only the final date decides: a period from 2011 into 2012 is a DEFIS. DateOf drops the time
    // of day, so an end at any hour of 31/12/2011 still gives the DASN.
    RepParam("rTitulo", DateOf(FDataFinal) <= EncodeDate(2011, 12, 31)
                            ? "Declaração Anual do Simples Nacional - DASN"
                            : "Declaração De Informações Socioeconômicas e Fiscais - DEFIS");
    // A row of the cursor an establishment: each company once.
    PercorrerEstabelecimentos([this] {
        if (PrimeiroDaEmpresa()) ImprimirEmpresa();
    });
}

// The registration and the partner's number are set for every company, to an empty text when the
// query finds no row; otherwise the parameter would keep the value of the company before.
void TfrDasn2008::ImprimirEmpresa() {
    const int empresa = CodigoEmpresa();
    // Each company's declaration under its own page header: the one before
    // leaves the page.
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    Cabecalho().Executar(empresa);
    {
        // The company's registration is its first establishment's, the one
        // the list of establishments opens with.
        auto estab = Nutildb::ExecutarSQL(
            "select INSCRESTAD from ESTAB where CODIGOEMPRESA = :pCodigoEmpresa order by CODIGOESTAB", {empresa});
        RepParam("pInscrEstadual", estab->IsEmpty() ? std::string() : estab->FieldByName("INSCRESTAD")->AsString());
    }
    FProvedor->Param("pCodigoEmpresa").SetAsString(IntToStr(static_cast<std::int64_t>(empresa)));
    FProvedor->Executar();
    CarregarQuadros();
    // Tied to this scope, so that the links are cut before the provider runs for the next company.
    auto desligar = AoSair([this] { DesligarQuadros(); });
    {
        auto socio = Nfederal::ConsultarSocioResponsavel(empresa);
        RepParam("pCPFCNPJValor", socio->IsEmpty() ? std::string() : socio->FieldByName("INSCRFEDERAL")->AsString());
    }
    RepParam("pCodigoAcesso", "");
    // FListarCodigoAcesso is tested first, so the parameter is read only where the form has it.
    // StrToIntDef falls back to 0, so an empty or non-numeric value hides the label just as "0"
    // does, while "1" keeps it.
    if (FListarCodigoAcesso && StrToIntDef(Trim(RepParam("pListarCodigoAcessoCpf")), 0) == 0)
        RepParam("pLabelCodigoAcesso", "");

    ImprimirTitulo("1. Identificação do Contribuinte", false, false, true);
    // Read by position from the current row: 1 is the name, 2 the CNPJ, 3 the opening date and 4
    // the period. A change in the column order of the provider's table would swap the values
    // without an error.
    ImprimirCampo("CNPJ Matriz:", cdsQI->Fields(2)->AsString());
    ImprimirCampo("Nome Empresarial:", cdsQI->Fields(1)->AsString());
    ImprimirCampo("Data Abertura da Matriz:", cdsQI->Fields(3)->AsString(), true);
    ImprimirCampo("Período de Opção:", cdsQI->Fields(4)->AsString());

    ImprimirTitulo("1.1 CNPJ das Filiais Presentes nesta Declaração", false, true, true);
    // This walk leaves the master at its end; ImprimirEstabelecimentos goes back with First before
    // it uses the linked boxes.
    for (cdsQIIIGI->First(); !cdsQIIIGI->Eof(); cdsQIIIGI->Next())
        ImprimirCampo("Estabelecimento:", cdsQIIIGI->Fields(2)->AsString());

    ImprimirTitulo("2. Informações Econômico-Fiscais da Pessoa Jurídica", true, false, true);
    ImprimirQuadro(cdsQIIGI, 1, 2);
    ImprimirTitulo("2.1 Receita proveniente de exportação por meio de comercial exportadora", false, true, true);
    ImprimirQuadro(cdsQIIGII, 0, 1);
    ImprimirTitulo("2.2 Identificação e Rendimento dos Socios", false, true, true);
    ImprimirSocios();

    ImprimirTitulo("3. Informações Econômicas e Fiscais dos Estabelecimentos", true, false, true);
    ImprimirEstabelecimentos();

    ImprimirTitulo("4. Resumo da Declaração", true, false, true);
    ImprimirResumo();
}

void TfrDasn2008::CarregarQuadros() {
    // Tabela is a reference to the member pointer, so the assignment in the loop below sets the
    // member itself.
    const struct {
        TnClientDataSet*& Tabela;
        const char* Nome;
        const char* Indice;
    } quadros[] = {
        {cdsQI, "cdsIdentificacao", "CodigoEmpresa"},
        {cdsQIIGI, "cdsQuadro02", "CodigoOperacaoFis"},
        {cdsQIIGII, "cdsQuadro0201", "InscrFederal"},
        {cdsQIIGIII, "cdsQuadro0202", "CodigoSoc"},
        {cdsQIIIGI, "cdsEstabs", "CodigoEstab"},
        {cdsQIIIGII, "cdsQuadro03", "CodigoEstab; CodigoOperacao"},
        {cdsQIIIGIII, "cdsQuadro0301", "CodigoEstab; SiglaEstado"},
        {cdsQIIIGIV, "cdsQuadro0302", "CodigoEstab; SiglaEstado"},
        {cdsQIIIGV, "cdsQuadro0303", "CodigoEstab; SiglaEstado; CodigoMunicipio"},
        {cdsQIIIGVI, "cdsQuadro0304", "CodigoEstab; SiglaEstado; CodigoMunicipio"},
        {cdsQIIIGVII, "cdsQuadro0305", "CodigoEstab; SiglaEstado; CodigoMunicipio"},
        {cdsQIVGI, "cdsQuadro04", "Competencia"},
        {cdsQIVGII, "cdsQuadro0401", "Competencia; SiglaEstado; CodigoMunicipio"},
    };
    // The order is more than presentation. A client dataset finds linked rows through its index,
    // so each detail's order begins with its link field, CodigoEstab or Competencia. In
    // cdsQuadro0202, CodigoSoc keeps a partner's rows together, without which ImprimirSocios would
    // repeat his heading.
    for (const auto& q : quadros) {
        q.Tabela = &FProvedor->Tabela(q.Nome);
        q.Tabela->SetIndexFieldNames(q.Indice);
    }
    nDsQIIIGI = std::make_unique<TDataSource>();
    nDsQIIIGI->SetDataSet(cdsQIIIGI);
    nDsQIVGI = std::make_unique<TDataSource>();
    nDsQIVGI->SetDataSet(cdsQIVGI);
    for (TnClientDataSet* t : {cdsQIIIGII, cdsQIIIGIII, cdsQIIIGIV, cdsQIIIGV, cdsQIIIGVI, cdsQIIIGVII}) {
        // From here on these six boxes show only the rows of the establishment on which cdsQIIIGI
        // stands.
        t->SetMasterSource(nDsQIIIGI.get());
        t->SetMasterFields("CodigoEstab");
    }
    cdsQIVGII->SetMasterSource(nDsQIVGI.get());
    cdsQIVGII->SetMasterFields("Competencia");
}

// The provider's tables outlive the company's masters: the links go first.
void TfrDasn2008::DesligarQuadros() {
    // The pointers are null until the first load, hence the test. The list has to match the tables
    // linked in CarregarQuadros: one left out would still be linked when its data source is
    // destroyed.
    for (TnClientDataSet* t : {cdsQIIIGII, cdsQIIIGIII, cdsQIIIGIV, cdsQIIIGV, cdsQIIIGVI, cdsQIIIGVII, cdsQIVGII})
        if (t) t->SetMasterSource(nullptr);
    nDsQIIIGI.reset();
    nDsQIVGI.reset();
}

// Overwrites rIdCampo, so callers print the blank line first and set their own text afterwards.
void TfrDasn2008::ImprimirLinhaEmBranco() {
    RepParam("rIdCampo", "");
    RepPrintSection(kBandaTexto);
}

void TfrDasn2008::ImprimirTitulo(const std::string& texto, bool separador, bool brancoAntes, bool brancoDepois) {
    if (separador) RepPrintSection(kBandaSeparador);
    if (brancoAntes) ImprimirLinhaEmBranco();
    RepParam("rIdCampo", texto);
    RepPrintSection(kBandaTexto);
    if (brancoDepois) ImprimirLinhaEmBranco();
}

void TfrDasn2008::ImprimirCampo(const std::string& rotulo, const std::string& valor, bool brancoAntes) {
    if (brancoAntes) ImprimirLinhaEmBranco();
    RepParam("rIdCampo", rotulo);
    RepParam("rVlCampo", valor);
    RepPrintSection(kBandaCampo);
}

// The field objects are fetched once and follow the cursor. When a title column is given, a row
// with a null id is a heading: it prints the title and clears rVlCampo, which would otherwise
// still show the amount of the row before. A null id without a title column prints as an ordinary
// row.
void TfrDasn2008::ImprimirQuadro(TnClientDataSet* tabela, int campoId, int campoValor, int campoTitulo) {
    const TField* id = tabela->Fields(campoId);
    const TField* valor = tabela->Fields(campoValor);
    const TField* titulo = campoTitulo < 0 ? nullptr : tabela->Fields(campoTitulo);
    for (tabela->First(); !tabela->Eof(); tabela->Next()) {
        if (titulo && id->IsNull()) {
            RepParam("rIdCampo", titulo->AsString());
            RepParam("rVlCampo", "");
        } else {
            RepParam("rIdCampo", id->AsString());
            RepParam("rVlCampo", FormatarValor(valor));
        }
        RepPrintSection(kBandaQuadro);
    }
}

void TfrDasn2008::ImprimirQuadroMunicipio(TnClientDataSet* tabela) {
    // Found by name, so the three municipal boxes must all have these columns. The amount gets two
    // decimals whatever its field type.
    const TField* estado = tabela->FieldByName("SiglaEstado");
    const TField* municipio = tabela->FieldByName("NomeMunicipio");
    const TField* valor = tabela->FieldByName("Valor");
    for (tabela->First(); !tabela->Eof(); tabela->Next()) {
        RepParam("rIdCampo", estado->AsString());
        RepParam("rDsCampo", municipio->AsString());
        RepParam("rVlCampo", FormatFloat(kValor, valor->AsFloat()));
        RepPrintSection(kBandaMunicipio);
    }
}

void TfrDasn2008::ImprimirLinha3(const std::string& v1, const std::string& v2, const std::string& v3,
                                 const std::string& id) {
    RepParam("rVlCampo1", v1);
    RepParam("rVlCampo2", v2);
    RepParam("rVlCampo3", v3);
    RepParam("rIdCampo", id);
    RepPrintSection(kBandaResumo);
}

void TfrDasn2008::ImprimirSocios() {
    TnClientDataSet* socios = cdsQIIGIII;
    const TField* cpf = socios->Fields(1);
    const TField* nome = socios->Fields(2);
    const TField* rendimento = socios->Fields(4);
    const TField* valor = socios->Fields(5);
    // The partner's CPF and name before his rows, a blank line between partners.
    bool primeiro = true;
    TnTotalizador quebra(socios);
    // Runs at the first row of each partner. The first one asks for no blank line, because the
    // section title has just printed one.
    quebra.Grupo("CodigoSoc", socios->Fields(0), [&] {
        ImprimirCampo("CPF do sócio:", cpf->AsString(), !primeiro);
        ImprimirCampo("Nome:", nome->AsString());
        primeiro = false;
    });
    for (socios->First(); !socios->Eof(); socios->Next()) {
        // Must come before the row's parameters are set: the partner's heading writes to the same
        // rIdCampo and rVlCampo.
        quebra.IniciarLinha();
        RepParam("rIdCampo", rendimento->AsString());
        RepParam("rVlCampo", FormatFloat(kValor, valor->AsFloat()));
        RepPrintSection(kBandaQuadro);
        quebra.FinalizarLinha();
    }
}

void TfrDasn2008::ImprimirEstabelecimentos() {
    // Built on every call, since the member pointers are assigned again for each company; a static
    // table would keep those of the first call.
    const struct {
        TnClientDataSet* Quadro;
        const char* Titulo;
    } municipios[] = {
        {cdsQIIIGV, "Valor de ISS retido na fonte no ano-calendario, por Município"},
        {cdsQIIIGVI, "Prestação de serviços de transporte de cargas interestadual e/ou intermunicipal com e sem "
                     "substituição tributária"},
        {cdsQIIIGVII, "Aquisição de mercadorias de produtores rurais não equiparados a comerciantes ou a industrias"},
    };
    const struct {
        TnClientDataSet* Quadro;
        const char* Rotulo;
    } interestaduais[] = {{cdsQIIIGIII, "Total de entradas interestaduais por UF"},
                          {cdsQIIIGIV, "Total de saídas interestaduais por UF"}};
    bool primeiro = true;
    // Each step of this cursor changes the rows of all the linked boxes, which is why the calls
    // below pass no establishment code.
    for (cdsQIIIGI->First(); !cdsQIIIGI->Eof(); cdsQIIIGI->Next()) {
        if (!primeiro) RepPrintSection(kBandaSeparador);
        primeiro = false;
        ImprimirCampo("Estabelecimento:", cdsQIIIGI->Fields(2)->AsString());
        ImprimirLinhaEmBranco();
        ImprimirQuadro(cdsQIIIGII, 2, 3);
        for (const auto& i : interestaduais) {
            // IsEmpty sees only the current establishment's rows. Without rows there is no label,
            // and ImprimirQuadro then prints nothing.
            if (!i.Quadro->IsEmpty()) ImprimirCampo(i.Rotulo, "", true);
            ImprimirQuadro(i.Quadro, 1, 2);
        }
        for (const auto& m : municipios) {
            if (m.Quadro->IsEmpty()) continue;
            ImprimirTitulo(m.Titulo, false, true, true);
            ImprimirQuadroMunicipio(m.Quadro);
        }
    }
}

void TfrDasn2008::ImprimirResumo() {
    bool primeiro = true;
    for (cdsQIVGI->First(); !cdsQIVGI->Eof(); cdsQIVGI->Next()) {
        if (!primeiro) ImprimirLinhaEmBranco();
        primeiro = false;
        // As text the period is a full date, and the label drops its day: "01/01/2025" from
        // position 3 gives "01/2025". The length test gives an empty label for a blank period,
        // where substr would throw.
        const std::string competencia = cdsQIVGI->Fields(0)->AsString();
        ImprimirLinha3("Receita Bruta Auferida", "Valor Devido do Principal", "Total de DAS Pagos",
                       "PA - " + (competencia.size() > 3 ? competencia.substr(3, 7) : std::string()));
        // Same band as the headings above, so the amounts fall under them; the empty id keeps the
        // period from printing twice.
        ImprimirLinha3(FormatFloat(kValor, cdsQIVGI->Fields(1)->AsFloat()),
                       FormatFloat(kValor, cdsQIVGI->Fields(2)->AsFloat()),
                       FormatFloat(kValor, cdsQIVGI->Fields(3)->AsFloat()), "");
        // Column 5 is the description, 6 the amount and 3 the municipality, printed as a heading
        // where the description is null. The link limits the rows to the current period.
        ImprimirQuadro(cdsQIVGII, 5, 6, 3);
    }
}
