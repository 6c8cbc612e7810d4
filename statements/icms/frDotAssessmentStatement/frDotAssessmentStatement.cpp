/*
 * Prints a yearly statement of ICMS operations for an establishment, with optional detail by
 * municipality. The options fix the period and two switches, then a provider is created and run
 * for the establishment, and its tables are read through typed records of field pointers. The
 * operations come first under their lettered headings, and the detail follows in groups by
 * operation code, each with a total. The tables and records belong to the provider, so they are
 * good only while that provider lives.
 */
#include "frDotAssessmentStatement.h"

#include <vector>

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDotAssessmentStatement)

class TMapApuracaoDOT : public TnMapa {
public:
    TField *CODIGOEMPRESA = nullptr, *CODIGOESTAB = nullptr, *DATATOTAL = nullptr, *SEQ = nullptr,
           *CODIGOOPERACAOFIS = nullptr, *CODIGOMUNIC = nullptr, *SIGLAESTADO = nullptr, *VALORTOTAL = nullptr,
           *DESCROPERACAOFIS = nullptr;
    // Pairs each column name with the address of the member that holds its field, so a column
    // added to the record needs both a member and an entry here.
    std::vector<TCampo> Campos() override {
        return {{"CODIGOEMPRESA", &CODIGOEMPRESA},         {"CODIGOESTAB", &CODIGOESTAB}, {"DATATOTAL", &DATATOTAL},
                {"SEQ", &SEQ},                             {"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS},
                {"CODIGOMUNIC", &CODIGOMUNIC},             {"SIGLAESTADO", &SIGLAESTADO},
                {"VALORTOTAL", &VALORTOTAL},               {"DESCROPERACAOFIS", &DESCROPERACAOFIS}};
    }
};

class TMapDetalhe : public TnMapa {
public:
    TField *CODIGOOPERACAOFIS = nullptr, *CODIGOMUNIC = nullptr, *SIGLAESTADO = nullptr, *NOMEMUNIC = nullptr,
           *VALORTOTAL = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS}, {"CODIGOMUNIC", &CODIGOMUNIC}, {"SIGLAESTADO", &SIGLAESTADO},
                {"NOMEMUNIC", &NOMEMUNIC},                 {"VALORTOTAL", &VALORTOTAL}};
    }
};

namespace {

// The heading of a detailed code; empty for the others.
std::string LegendaDetalhe(int codigo) {
    // 47605 and 47610 lie in the code range of heading A of the operations, and 47640 to 47665 in
    // that of heading B.
    switch (codigo) {
        case 47605: return "Detalhamento Produção Rural Própria";
        case 47610: return "Detalhamento Pessoa Física";
        case 47640: return "Detalhamento Energia Elétrica";
        case 47645: return "Detalhamento Outras";
        case 47650: return "Detalhamento Água";
        case 47655: return "Detalhamento Extração Petróleo";
        case 47660: return "Detalhamento Comunicação";
        case 47665: return "Detalhamento Transporte";
        default: return "";
    }
}

}  // namespace

TfrDotAssessmentStatement::TfrDotAssessmentStatement(TnrwReport* _ARep) : TnDeclaracaoRoteiroProprio(_ARep) {
    // The provider goes last: the tables and records borrowed from it first.
    Passada().Possuir(FListarDadosICMSESDOT);
    Passada().Emprestar(cdsOperacoesDot);
    Passada().Emprestar(cdsDetalheDot);
    Passada().Emprestar(FMapApuracaoDOT);
    Passada().Emprestar(FMapDetalhe);
}

void TfrDotAssessmentStatement::LerOpcoes() {
    // Only the year of the date counts: 15/03/2025 gives a period from 1 January to the end of 31
    // December 2025.
    const TDateTime competencia = ParamData("pCompetencia");
    DefinirPeriodo(StartOfTheYear(competencia), EndOfTheYear(competencia));
    FOmitirValorZerado = ParamInteiro("pValorZerado", 0) == 1;
    FListarDetalhamento = ParamInteiro("pDetalhamento", 0) == 1;
}

void TfrDotAssessmentStatement::AntesEstabelecimento(int) {
    // PegarDataSets reads the company and establishment codes through these fields, so they must
    // be looked up before it runs.
    TnClientDataSet* estab = CdsEstab();
    Fld_CodigoEmpresa = estab->FieldByName("CodigoEmpresa");
    Fld_CodigoEstab = estab->FieldByName("CodigoEstab");
    Fld_InscrFederal = estab->FieldByName("InscrFederal");
}

// The establishment's own provider in place of the last one; its tables
// and their records are the new provider's.
void TfrDotAssessmentStatement::PegarDataSets() {
    // The assignment destroys the previous provider, so the table and record pointers taken from
    // it must not be used until they are set again below.
    FListarDadosICMSESDOT = std::make_unique<TnFisDPListarDadosICMSESDOT>();
    TnFisDPListarDadosICMSESDOT& dp = *FListarDadosICMSESDOT;
    dp.CodigoEmpresa = Fld_CodigoEmpresa->AsInteger();
    dp.CodigoEstab = Fld_CodigoEstab->AsInteger();
    dp.DataInicial = DataInicial();
    dp.DataFinal = DataFinal();
    dp.ListarDetalhamento = FListarDetalhamento;
    dp.Executar();
    cdsOperacoesDot = dp.Operacoes();
    FMapApuracaoDOT = cdsOperacoesDot->PegarMapa<TMapApuracaoDOT>();
    // Without the detail option these two pointers are not set here; ImprimirBlocos tests the same
    // option before it uses them.
    if (FListarDetalhamento) {
        cdsDetalheDot = dp.Detalhe();
        FMapDetalhe = cdsDetalheDot->PegarMapa<TMapDetalhe>();
    }
}

void TfrDotAssessmentStatement::ImprimirOperacoes() {
    // Headings A and B are due again at each call, and each prints at most once in it.
    FPodeImprimirA = true;
    FPodeImprimirB = true;
    const TMapApuracaoDOT& m = *FMapApuracaoDOT;
    for (cdsOperacoesDot->First(); !cdsOperacoesDot->Eof(); cdsOperacoesDot->Next()) {
        const double valor = m.VALORTOTAL->AsFloat();
        // Skipped before the heading is chosen, so a zero first row does not use up the heading:
        // it goes to the first row of its range that prints.
        if (FOmitirValorZerado && valor == 0) continue;
        const int c = m.CODIGOOPERACAOFIS->AsInteger();
        std::string titulo;
        // With rows 47605, 47610 and 47640, the first prints heading A, the second none and the
        // third heading B.
        if (c >= 47600 && c <= 47635 && FPodeImprimirA) {
            titulo = "A). Entradas e Saídas de Mercadorias";
            FPodeImprimirA = false;
        } else if (c >= 47640 && c <= 47665 && FPodeImprimirB) {
            titulo = "B). Valores a serem detalhados não inclusos no Quadro A";
            FPodeImprimirB = false;
        } else if (c == 47670) {
            titulo = "C). Outros";
        }
        // Set even when empty, so that a row without a heading does not keep the title of an
        // earlier one.
        RepParam("pTitulo", titulo);
        if (!titulo.empty()) {
            RepPrintSection(9);
            RepPrintSection(13);
        }
        RepParam("pDescricao", m.DESCROPERACAOFIS->AsString());
        RepParam("pValor", TnImpressorBlocos::Valor(valor));
        RepPrintSection(10);
    }
}

void TfrDotAssessmentStatement::ImprimirDetalhe() {
    // Grouping needs the rows of a code to be adjacent; within a code they go by municipality
    // code.
    cdsDetalheDot->SetIndexFieldNames("CODIGOOPERACAOFIS;CODIGOMUNIC");
    const TMapDetalhe& m = *FMapDetalhe;
    // A group a detailed code, of its printed rows: it opens with its
    // heading and closes, before the next printed row of another code and
    // after the last one, with its total when that is not zero.
    TnTotalizador t(cdsDetalheDot);
    const int valor = t.Coluna("", m.VALORTOTAL);
    // The code comes from the group's key and not from the current row, because when a group
    // closes the cursor is already on a row of another code or at the end.
    const auto legenda = [&t] { return LegendaDetalhe(static_cast<int>(t.Chave(0).AsFloat())); };
    t.Grupo(
        "CODIGOOPERACAOFIS", [&m] { return Variant(m.CODIGOOPERACAOFIS->AsFloat()); },
        [this, legenda] {
            const std::string descricao = legenda();
            // A code without a heading, such as 47615, still prints its rows.
            if (Trim(descricao).empty()) return;
            RepParam("pDescricaoDetalhe", descricao);
            RepPrintSection(11);
        },
        [this, &t, valor, legenda] {
            // Amounts that cancel out, such as 5,00 and -5,00, also leave the group without a
            // total.
            if (t.Total(0, valor) == 0) return;
            RepParam("pDescrTotal", " Total " + legenda());
            RepParam("pValorTotal", TnImpressorBlocos::Valor(t.Total(0, valor)));
            RepPrintSection(13);
            RepPrintSection(14);
            RepPrintSection(13);
            Rep()->SetCSLIsPageEnd(true);
        });
    for (cdsDetalheDot->First(); !cdsDetalheDot->Eof(); cdsDetalheDot->Next()) {
        // Skipped before the group calls, so a code with nothing but zero rows opens no group and
        // prints no heading.
        if (FOmitirValorZerado && m.VALORTOTAL->AsFloat() == 0) continue;
        // The old group must close before the new one opens, and the row is added only after that.
        // Rows of 100 and 50 for 47605 and 30 for 47610 give a total of 150 before the second
        // heading, and 30 after the loop.
        t.Fechar();
        t.Abrir();
        RepParam("pMunicipio", m.NOMEMUNIC->AsString());
        RepParam("pValor", TnImpressorBlocos::Valor(m.VALORTOTAL->AsFloat()));
        t.Somar();
        RepPrintSection(12);
    }
    // No further row comes to close the last group, so its total is printed here.
    t.Fechar();
}

void TfrDotAssessmentStatement::ImprimirBlocos() {
    ImprimirOperacoes();
    if (FListarDetalhamento) ImprimirDetalhe();
}
