/*
 * Prints the ES statement from twenty datasets, in a fixed order of blocks. PegarDataSets binds
 * the dataset pointers by name, and ImprimirBlocos then walks them; the printing methods use the
 * pointers unchecked, so the binding has to come first. Most blocks share one pattern: stop if
 * there are no rows, print title, spacer and column headers, then set the report variables for
 * each row and print its band. The variables and the bold style belong to the report and not to a
 * row, so each method sets or blanks what its band shows. Quadro F and the assessment block print
 * their titles even without rows.
 */
#include "frIcmsStatementES.h"

#include <utility>
#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementES)

namespace {

// Three decimals with thousands grouping: 1234.5678 comes out as "1.234,568" with a comma as
// decimal separator, against the two decimals of the money columns.
std::string Volume(double v) { return FormatFloat("#,##0.000", v); }

// "Seq Descricao" of the numbered lines.
std::string ComSeq(TnClientDataSet* ds) {
    return ds->FieldByName("Seq")->AsString() + " " + ds->FieldByName("Descricao")->AsString();
}

// Decides whether column headers or a title shared by several datasets are needed: one dataset
// with rows is enough, and the search stops there.
bool TemLinhas(std::initializer_list<TnClientDataSet*> dss) {
    for (TnClientDataSet* ds : dss)
        if (!ds->IsEmpty()) return true;
    return false;
}

// Compares text, so a row with a blank TipoRegistro counts as an ordinary line and not as a
// heading.
bool Cabecalho0(TField* tipo) { return tipo->AsString() == "0"; }

}  // namespace

// Hands the zero-omission choice to the provider as "1" or "0". The printing below never tests a
// value for zero, so a zero row that still arrives is printed as "0,00".
void TfrIcmsStatementES::MaisParametros() {
    DM()->Params()->Param("pOcultarZerados")->SetValue(Blocos().OmitirZerados() ? "1" : "0");
}

// A new block needs its line here as well as its member in the class: the members start as nullptr
// and the printing methods call IsEmpty on them straight away.
void TfrIcmsStatementES::PegarDataSets() {
    Buscar("cdsDadosIniciais", cdsDadosIniciais);
    Buscar("cdsEstoque", cdsEstoque);
    Buscar("cdsCustoseDespesas", cdsCustoseDespesas);
    Buscar("cdsQuadroFEntradas", cdsQuadroFEntradas);
    Buscar("cdsQuadroFSaidas", cdsQuadroFSaidas);
    Buscar("cdsQuadroFTotais", cdsQuadroFTotais);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsRecolhimento", cdsRecolhimento);
    Buscar("cdsOutrosDebitos", cdsOutrosDebitos);
    Buscar("cdsOutrosCreditos", cdsOutrosCreditos);
    Buscar("cdsCreditosAcumulados", cdsCreditosAcumulados);
    Buscar("cdsCombustivelTotais", cdsCombustivelTotais);
    Buscar("cdsCombustivelEstoque", cdsCombustivelEstoque);
    Buscar("cdsServEnEletrica", cdsServEnEletrica);
    Buscar("cdsServTransportes", cdsServTransportes);
    Buscar("cdsServComunicacao", cdsServComunicacao);
    Buscar("cdsGIEntradas", cdsGIEntradas);
    Buscar("cdsGISaidas", cdsGISaidas);
    Buscar("cdsSubsTribut", cdsSubsTribut);
    Buscar("cdsICMSRecolher", cdsICMSRecolher);
}

// The order of these calls is the order on paper. The fuel and service sub-blocks are not listed
// because ApuracaoRecolhimento prints them at its end.
void TfrIcmsStatementES::ImprimirBlocos() {
    // The false leaves the value as the text the dataset holds, since these rows are not all
    // money: "1234.5" stays "1234.5", while 1500 under costs becomes "1.500,00".
    Simples(cdsDadosIniciais, "Dados Iniciais", [](TnClientDataSet* ds) { return ds->FieldByName("Descricao")->AsString(); },
            false);
    Simples(cdsEstoque, "Estoque", [](TnClientDataSet* ds) { return ds->FieldByName("Descricao")->AsString(); }, true);
    Simples(cdsCustoseDespesas, "Custos e Despesas", ComSeq, true);
    QuadroF();
    ApuracaoRecolhimento();
    GI();
    Simples(cdsSubsTribut, "ICMS Substituição Tributária",
            [](TnClientDataSet* ds) { return ds->FieldByName("Descricao")->AsString(); }, true);
    ICMSRecolher();
}

// The bold style is set on the band itself and taken off right after printing, because the same
// band goes on to print the plain rows. The value variables are blanked so that an amount from an
// earlier row cannot show beside the caption.
void TfrIcmsStatementES::Legenda(int banda, const char* variavel, const std::string& legenda,
                                 std::initializer_list<const char*> valores) {
    EstiloBanda(banda, true);
    RepParam(variavel, legenda);
    for (const char* v : valores) RepParam(v, "");
    RepPrintSection(banda);
    EstiloBanda(banda, false);
}

// Leaves before the title when there are no rows, so an empty block takes no space at all. The
// description comes through a plain function pointer: a lambda passed here must capture nothing.
void TfrIcmsStatementES::Simples(TnClientDataSet* ds, const std::string& titulo,
                                 std::string (*descricao)(TnClientDataSet*), bool formatado) {
    if (ds->IsEmpty()) return;
    Titulo(titulo);
    Espaco();
    Blocos().ImprimirColunas(12);
    // The field is looked up once and follows the dataset's current row, so reading it inside the
    // loop gives each row's own value.
    TField* fValor = ds->FieldByName("Valor");
    for (ds->First(); !ds->Eof(); ds->Next()) {
        RepParam("pDescricao", descricao(ds));
        RepParam("pValor", formatado ? TnImpressorBlocos::Valor(fValor->AsFloat()) : fValor->AsString());
        RepPrintSection(13);
    }
    Espaco();
}

// The callback only fills the report variables; style, printing and moving to the next row stay
// here. Types 0, 1, 0, 1 give heading, line, spacer, heading, line, spacer.
template <class F>
void TfrIcmsStatementES::Grupos(TnClientDataSet* ds, int banda, F linha) {
    TField* fTipo = ds->FieldByName("TipoRegistro");
    for (ds->First(); !ds->Eof();) {
        // Kept in a local because the type field will describe the following row once Next has
        // run.
        const bool cabecalho = Cabecalho0(fTipo);
        linha(cabecalho);
        EstiloBanda(banda, cabecalho);
        RepPrintSection(banda);
        // Takes the bold off at once, so that a heading in the last row does not leave the band
        // bold for later blocks; band 13 is also used by Simples and ComLegenda.
        if (cabecalho) EstiloBanda(banda, false);
        // Moving on before the spacer test is what lets that test look at the following row.
        ds->Next();
        // A spacer line before each later group and after the last line.
        if (ds->Eof() || Cabecalho0(fTipo)) Espaco();
    }
}

void TfrIcmsStatementES::QuadroF() {
    // Asks for room for one title, one spacer, one header row and one line together, so that the
    // title does not end up alone at the foot of a page.
    Blocos().IniciarNaPagina({10, 1, 11, 1, 14, 1, 15, 1});
    Titulo("Quadro F");
    Espaco();
    // One header row serves all three datasets. If all are empty, the block is just its title and
    // spacer.
    if (TemLinhas({cdsQuadroFEntradas, cdsQuadroFSaidas, cdsQuadroFTotais})) Blocos().ImprimirColunas(14);
    for (TnClientDataSet* ds : {cdsQuadroFEntradas, cdsQuadroFSaidas, cdsQuadroFTotais}) {
        if (ds->IsEmpty()) continue;
        TField* fDescricao = ds->FieldByName("Descricao");
        // Pairs each report variable with its field. The list is rebuilt for each dataset because
        // the fields belong to that dataset.
        const std::pair<const char*, TField*> valores[] = {{"pValorContabil", ds->FieldByName("ValorContabil")},
                                                           {"pBaseCalculo", ds->FieldByName("BaseCalculo")},
                                                           {"pValorImposto", ds->FieldByName("ValorImposto")},
                                                           {"pIsentas", ds->FieldByName("Isentas")},
                                                           {"pOutros", ds->FieldByName("Outros")}};
        // Headings get empty amounts, while an ordinary line with a zero amount still shows
        // "0,00".
        Grupos(ds, 15, [&](bool cabecalho) {
            RepParam("pDescricao", fDescricao->AsString());
            for (const auto& [variavel, campo] : valores)
                RepParam(variavel, cabecalho ? std::string() : TnImpressorBlocos::Valor(campo->AsFloat()));
        });
    }
}

// Prints no column headers of its own; the caller must have printed band 12 first. With municipio
// the row is named by its Municipio field, otherwise by number and description, as in "7 Estorno".
void TfrIcmsStatementES::ComLegenda(TnClientDataSet* ds, const std::string& legenda, bool municipio) {
    if (ds->IsEmpty()) return;
    Legenda(13, "pDescricao", legenda, {"pValor"});
    TField* fValor = ds->FieldByName("Valor");
    for (ds->First(); !ds->Eof(); ds->Next()) {
        RepParam("pDescricao", municipio ? ds->FieldByName("Municipio")->AsString() : ComSeq(ds));
        RepParam("pValor", TnImpressorBlocos::Valor(fValor->AsFloat()));
        RepPrintSection(13);
    }
    Espaco();
}

void TfrIcmsStatementES::ApuracaoRecolhimento() {
    Blocos().IniciarNaPagina({10, 1, 11, 1, 12, 1, 13, 1});
    Titulo("Apuração e Recolhimento");
    Espaco();
    if (TemLinhas({cdsApuracao, cdsRecolhimento, cdsOutrosDebitos, cdsOutrosCreditos, cdsCreditosAcumulados,
                   cdsCombustivelTotais, cdsCombustivelEstoque, cdsServEnEletrica, cdsServTransportes,
                   cdsServComunicacao}))
        Blocos().ImprimirColunas(12);
    ComLegenda(cdsApuracao, "Apuração", false);
    ComLegenda(cdsRecolhimento, "Recolhimento", false);
    ComLegenda(cdsOutrosDebitos, "Outros Débitos", false);
    ComLegenda(cdsOutrosCreditos, "Outros Créditos", false);
    // This sub-block has no caption row, as its group headings come from the data: a single row of
    // type 1 prints as "1 Saldo" with its amount and nothing above it.
    if (!cdsCreditosAcumulados->IsEmpty()) {
        TField* fValor = cdsCreditosAcumulados->FieldByName("Valor");
        Grupos(cdsCreditosAcumulados, 13, [&](bool cabecalho) {
            RepParam("pDescricao", ComSeq(cdsCreditosAcumulados));
            RepParam("pValor", cabecalho ? std::string() : TnImpressorBlocos::Valor(fValor->AsFloat()));
        });
    }
    Combustivel();
    Servicos();
}

void TfrIcmsStatementES::Combustivel() {
    // Under a new page header the sub-block's caption stands for its columns.
    if (!cdsCombustivelTotais->IsEmpty()) {
        Legenda(13, "pDescricao", "Combustível - Totais", {"pValor"});
        // When the rows run on to another page, band 13 is repeated there and band 16 is not. The
        // loop below sets neither pDescricao nor pValor, so both still hold the caption and the
        // blank.
        Blocos().DefinirDetalheTitulo(13);
        RepPrintSection(16);
        TnClientDataSet* ds = cdsCombustivelTotais;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            RepParam("pTipoCombustivel", ds->FieldByName("TipoCombustivel")->AsString());
            RepParam("pUF", ds->FieldByName("UF")->AsString());
            RepParam("pMovimento", ds->FieldByName("Movimento")->AsString());
            RepParam("pVolume", Volume(ds->FieldByName("Volume")->AsFloat()));
            RepParam("pUnidade", ds->FieldByName("Unidade")->AsString());
            RepPrintSection(17);
        }
        Espaco();
    }
    // Independent of the totals above: either fuel sub-block can print without the other, each
    // with its own caption and column band.
    if (!cdsCombustivelEstoque->IsEmpty()) {
        Legenda(13, "pDescricao", "Combustível - Estoque", {"pValor"});
        Blocos().DefinirDetalheTitulo(13);
        RepPrintSection(18);
        TnClientDataSet* ds = cdsCombustivelEstoque;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            RepParam("pTipoCombustivel", ds->FieldByName("TipoCombustivel")->AsString());
            RepParam("pUnidade", ds->FieldByName("Unidade")->AsString());
            RepParam("pVolumeInicial", Volume(ds->FieldByName("VolumeInicial")->AsFloat()));
            RepParam("pVolumeFinal", Volume(ds->FieldByName("VolumeFinal")->AsFloat()));
            RepPrintSection(19);
        }
        Espaco();
    }
}

void TfrIcmsStatementES::Servicos() {
    // Must come before the page test and the title, which would otherwise print for an
    // establishment without services.
    if (!TemLinhas({cdsServEnEletrica, cdsServTransportes, cdsServComunicacao})) return;
    Blocos().IniciarNaPagina({10, 1, 11, 1, 12, 1, 13, 1});
    Titulo("Serviços");
    Espaco();
    Blocos().ImprimirColunas(12);
    ComLegenda(cdsServEnEletrica, "Energia Elétrica", true);
    ComLegenda(cdsServTransportes, "Transportes", true);
    ComLegenda(cdsServComunicacao, "Comunicação", true);
}

void TfrIcmsStatementES::GI() {
    if (!TemLinhas({cdsGIEntradas, cdsGISaidas})) return;
    Blocos().IniciarNaPagina({10, 1, 11, 1, 20, 1, 21, 1});
    Titulo("GI / ICMS");
    Espaco();
    using TColunas = std::vector<std::pair<const char*, const char*>>;
    // Prints one side, entries or exits, with its own column headers because the two have
    // different columns. An empty side prints neither headers nor caption.
    auto parte = [&](TnClientDataSet* ds, int colunas, int banda, const char* legenda, const TColunas& valores) {
        if (ds->IsEmpty()) return;
        Blocos().ImprimirColunas(colunas);
        EstiloBanda(banda, true);
        // The caption goes into the state column, so "Saídas" stands above the rows "RJ" and so on
        // in the same band.
        RepParam("pUF", legenda);
        for (const auto& [variavel, _] : valores) RepParam(variavel, "");
        RepPrintSection(banda);
        EstiloBanda(banda, false);
        TField* fUF = ds->FieldByName("UF");
        for (ds->First(); !ds->Eof(); ds->Next()) {
            RepParam("pUF", fUF->AsString());
            // The second name of each pair is the dataset column, which may differ from the
            // variable: pOutros is read from Outras.
            for (const auto& [variavel, campo] : valores)
                RepParam(variavel, TnImpressorBlocos::Valor(ds->FieldByName(campo)->AsFloat()));
            RepPrintSection(banda);
        }
        Espaco();
    };
    parte(cdsGIEntradas, 20, 21, "Entradas",
          {{"pValorContabil", "ValorContabil"},
           {"pBaseCalculo", "BaseCalculo"},
           {"pOutros", "Outras"},
           {"pPetroleo", "ValorPetroleo"},
           {"pOutrosProdutos", "ValorOutrosProdutos"}});
    // Exits fill seven amounts where entries fill five, hence the separate bands 24 and 25.
    parte(cdsGISaidas, 24, 25, "Saídas",
          {{"pValorContabil", "ValorContabil"},
           {"pValorContabilNaoContr", "ValorContabilNaoContrib"},
           {"pBaseCalculo", "BaseCalculo"},
           {"pBaseCalculoNaoContr", "BaseCalculoNaoContrib"},
           {"pOutros", "Outras"},
           {"pOutrosNaoContr", "ValorOutrasNaoContrib"},
           {"pICMSST", "ValorST"}});
}

// Due date and codes are printed as the fields' own text; only the amount is formatted.
void TfrIcmsStatementES::ICMSRecolher() {
    TnClientDataSet* ds = cdsICMSRecolher;
    if (ds->IsEmpty()) return;
    Titulo("ICMS a Recolher");
    Espaco();
    Blocos().ImprimirColunas(22);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        RepParam("pImposto", ds->FieldByName("CodigoImposto")->AsString());
        RepParam("pVariacao", ds->FieldByName("VariacaoImposto")->AsString());
        RepParam("pDescricao", ds->FieldByName("Descricao")->AsString());
        RepParam("pVencimento", ds->FieldByName("DataVencimento")->AsString());
        RepParam("pValor", TnImpressorBlocos::Valor(ds->FieldByName("Valor")->AsFloat()));
        RepPrintSection(23);
    }
    Espaco();
}
