/*
 * Prints the DF register as a fixed run of blocks, each fed by its own dataset. PegarDataSets has
 * to run before ImprimirBlocos, since the block methods use the dataset pointers without a check.
 * The movement, state total and quadro blocks load each row into report parameters with RepParam
 * and then print its band; the state debits hand a description of their columns to the block
 * printer, which walks the rows itself. All of them share the page position, so the order of the
 * calls decides where titles and spacers fall.
 */
#include "frIcmsStatementDF.h"

#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementDF)

namespace {

// Campos pairs each field name with the address of the pointer to fill, so the print loop reads
// members instead of searching by name. The pointers are null until the dataset binds the map, and
// a new field needs both a member and a pair.
class TMapTotUF : public TnMapa {
public:
    TField *TipoReg = nullptr, *Origem = nullptr, *UF = nullptr, *ValorContabil = nullptr, *BaseCalculo = nullptr,
           *ValorImposto = nullptr, *ValorSubTribut = nullptr, *ValorCompl = nullptr, *ValorIsentas = nullptr,
           *ValorOutras = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoReg", &TipoReg},         {"Origem", &Origem},           {"UF", &UF},
                {"ValorContabil", &ValorContabil}, {"BaseCalculo", &BaseCalculo}, {"ValorImposto", &ValorImposto},
                {"ValorSubTribut", &ValorSubTribut}, {"ValorCompl", &ValorCompl}, {"ValorIsentas", &ValorIsentas},
                {"ValorOutras", &ValorOutras}};
    }
};

// Joined with a caption for the movements and the state totals. The quadros and the state debits
// spell the same words out in their own literals, so a change of wording has to reach those too.
const char* const kTitulo = "Registro de Apuração - ";

}  // namespace

void TfrIcmsStatementDF::DoParamEnter(TObject*, TnpqParamItem*) {
    TnFraControle* omitir = GetParams()->EdFindFieldControl("pOmitirValorZerado");
    // Replaces an empty value alone, so a choice already made is kept; 0 prints the zero lines as
    // well.
    if (omitir->GetAsString().empty()) omitir->SetAsInteger(0);
}

void TfrIcmsStatementDF::PegarDataSets() {
    Buscar("cdsEntrada", cdsEntrada);
    Buscar("cdsSaida", cdsSaida);
    Buscar("cdsTotalUF", cdsTotalUF);
    Buscar("cdsCredito", cdsCredito);
    Buscar("cdsDebito", cdsDebito);
    Buscar("cdsSubTribut", cdsSubTribut);
    Buscar("cdsApuracao", cdsIApuracao);
    Buscar("cdsObrigacao", cdsObrigacao);
    Buscar("cdsDebitoEst", cdsDebitoEst);
}

void TfrIcmsStatementDF::ImprimirBlocos() {
    Movimento(cdsEntrada, "Etradas");
    Espaco();
    Movimento(cdsSaida, "Saídas");
    // No spacer is printed between the exits and this call, because each group in TotaisUF brings
    // its own before its title.
    TotaisUF();
    DescricaoValor(cdsCredito, "Registro de Apuração - Créditos do Imposto");
    DescricaoValor(cdsDebito, "Registro de Apuração - Débitos do Imposto");
    DescricaoValor(cdsSubTribut, "Registro de Apuração - Substituição Tributária");
    DescricaoValor(cdsIApuracao, "Registro de Apuração - ICMS do Período");
    DescricaoValor(cdsObrigacao, "Registro de Apuração - Obrigações a Recolher");
    DebitosEstaduais();
}

// Title and column header print before any row is tested, so a block whose rows are all left out
// still shows them.
void TfrIcmsStatementDF::Movimento(TnClientDataSet* ds, const std::string& legenda) {
    if (ds->IsEmpty()) return;
    // Pairs of band and count: title, spacer, column header and one line are asked for together,
    // so that the title does not stand at a page's foot without a line.
    Blocos().IniciarNaPagina({16, 1, 17, 1, 10, 1, 11, 1});
    Blocos().DefinirDetalheTitulo(0);
    Titulo(kTitulo + legenda);
    Espaco();
    Blocos().ImprimirColunas(10);
    TField* fMovimento = ds->FieldByName("Movimento");
    TField* fContabil = ds->FieldByName("ValorContabil");
    TField* fBase = ds->FieldByName("BaseCalculo");
    TField* fImposto = ds->FieldByName("ValorImposto");
    TField* fIsentas = ds->FieldByName("Isentas");
    TField* fOutras = ds->FieldByName("Outras");
    TField* fTipo = ds->FieldByName("TipoReg");
    for (ds->First(); !ds->Eof(); ds->Next()) {
        // All five values count: a row of 10,00 with no tax still prints.
        if (Blocos().Omitir(
                {fContabil->AsFloat(), fImposto->AsFloat(), fIsentas->AsFloat(), fOutras->AsFloat(), fBase->AsFloat()}))
            continue;
        RepParam("pMovimento", fMovimento->AsString());
        RepParam("pVlrContabil", TnImpressorBlocos::Valor(fContabil->AsFloat()));
        RepParam("pVlrBsCalculo", TnImpressorBlocos::Valor(fBase->AsFloat()));
        RepParam("pValorImposto", TnImpressorBlocos::Valor(fImposto->AsFloat()));
        RepParam("pIsentas", TnImpressorBlocos::Valor(fIsentas->AsFloat()));
        RepParam("pOutras", TnImpressorBlocos::Valor(fOutras->AsFloat()));
        // Set for every printed row, true or false, so the row after one of type 2 does not keep
        // its style.
        EstiloBanda(11, fTipo->AsInteger() == 2);
        RepPrintSection(11);
    }
}

void TfrIcmsStatementDF::TotaisUF() {
    if (cdsTotalUF->IsEmpty()) return;
    Blocos().DefinirDetalheTitulo(0);
    const TMapTotUF& m = *cdsTotalUF->PegarMapa<TMapTotUF>();
    for (cdsTotalUF->First(); !cdsTotalUF->Eof(); cdsTotalUF->Next()) {
        // A type 2 row opens a group: its UF field holds the caption and its values are not
        // printed. The rows (2, Entradas) and (1, SP, 100) give the title "Totalização por UF
        // (Entradas)", the column header and one line for SP. The test comes before the zero
        // omission, so a group row without values still opens its group, and the dataset must
        // deliver it ahead of its states.
        if (m.TipoReg->AsInteger() == 2) {
            // Two spacers are counted, one on each side of the title.
            Blocos().IniciarNaPagina({16, 1, 17, 2, 20, 1, 21, 1});
            Espaco();
            Titulo(std::string(kTitulo) + "Totalização por UF (" + m.UF->AsString() + ")");
            Espaco();
            Blocos().ImprimirColunas(20);
            continue;
        }
        if (Blocos().Omitir({m.ValorContabil->AsFloat(), m.BaseCalculo->AsFloat(), m.ValorImposto->AsFloat(),
                             m.ValorSubTribut->AsFloat(), m.ValorCompl->AsFloat(), m.ValorIsentas->AsFloat(),
                             m.ValorOutras->AsFloat()}))
            continue;
        RepParam("pUF", m.UF->AsString());
        RepParam("pVlrContabil", TnImpressorBlocos::Valor(m.ValorContabil->AsFloat()));
        RepParam("pVlrBsCalculo", TnImpressorBlocos::Valor(m.BaseCalculo->AsFloat()));
        RepParam("pValorImposto", TnImpressorBlocos::Valor(m.ValorImposto->AsFloat()));
        RepParam("pValorST", TnImpressorBlocos::Valor(m.ValorSubTribut->AsFloat()));
        RepParam("pValorCompl", TnImpressorBlocos::Valor(m.ValorCompl->AsFloat()));
        RepParam("pIsentas", TnImpressorBlocos::Valor(m.ValorIsentas->AsFloat()));
        RepParam("pOutras", TnImpressorBlocos::Valor(m.ValorOutras->AsFloat()));
        RepPrintSection(21);
    }
    Espaco();
}

void TfrIcmsStatementDF::DescricaoValor(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    Blocos().DefinirDetalheTitulo(0);
    TField* fDescricao = ds->FieldByName("Descricao");
    TField* fValor = ds->FieldByName("Valor");
    // The opening waits for the first row that passes the omission, and Garantir runs it once. A
    // quadro whose rows are all left out therefore prints no title, just the spacer after the
    // loop.
    TnTituloAdiado abertura([&] {
        Blocos().IniciarNaPagina({16, 1, 13, 1, 14, 2});
        Titulo(titulo);
        Espaco();
        Blocos().IniciarNaPagina({13, 1, 14, 2});
        Blocos().ImprimirColunas(13);
    });
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (Blocos().Omitir({fValor->AsFloat()})) continue;
        abertura.Garantir();
        RepParam("pTexto1", fDescricao->AsString());
        // A null value prints as empty text, which keeps it distinct from a real 0,00.
        RepParam("pValor1", fValor->IsNull() ? std::string() : TnImpressorBlocos::Valor(fValor->AsFloat()));
        RepPrintSection(14);
    }
    Espaco();
}

// No row is tested for zero here, so a debit of 0,00 prints too. As the last block it adds no
// spacer after its lines.
void TfrIcmsStatementDF::DebitosEstaduais() {
    using F = TnFormatoColuna;
    TnBloco b;
    b.Dados = cdsDebitoEst;
    b.Ajuste.Abertura = {16, 1, 17, 1, 18, 1, 19, 1};
    b.Abertura = [this] {
        Titulo("Registro de Apuração - Débitos Estaduais");
        Espaco();
        Blocos().ImprimirColunas(18);
    };
    b.RepetirColunas = true;
    // A debit without its assessed period prints the period empty.
    b.Colunas = {{"pDataInicialDebEst", "DataInicial", F::DataOuVazia},
                 {"pDataFinalDebEst", "DataFinal", F::DataOuVazia},
                 {"pDataVencDebEst", "DataVencimento", F::DataOuVazia},
                 {"pCodImpostoDebEst", "CodigoImposto"},
                 {"pValorDebitoEst", "ValorDebito", F::Valor}};
    b.BandaLinha = 19;
    Blocos().Imprimir(b);
}
