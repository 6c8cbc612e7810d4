/*
 * Prints six quadros for each establishment, taking their rows from the provider's datasets and
 * passing each value through report parameters just before the band that shows it. LerOpcoes sets
 * the month and builds a totalizer that serves only to detect a change of establishment.
 * AntesEstabelecimento drives it, printing the opening band or ending the page, and ImprimirBlocos
 * then writes the quadros through the shared helper Quadro. The dataset pointers must have been
 * fetched by PegarDataSets before ImprimirBlocos reads them.
 */
#include "frDeclanIpmStatementRJ.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDeclanIpmStatementRJ)

std::vector<TnReportParams::TParam> TfrDeclanIpmStatementRJ::TParams::Params() {
    // Ties each parameter name to the record field that is to point at it. A field missing from
    // this list would stay null and fail when a quadro writes to it.
    return {{"pTitulo", &pTitulo},       {"pSubTitulo", &pSubTitulo}, {"pDescricao", &pDescricao},
            {"pDataFinal", &pDataFinal}, {"pAnoBase", &pAnoBase},     {"pValor", &pValor},
            {"pUF", &pUF},               {"pMunicipio", &pMunicipio}, {"pMes", &pMes},
            {"pReceitaEstab", &pReceitaEstab}, {"pReceitaEmp", &pReceitaEmp}};
}

// Any day of the month will do as pDataInicial: 15/03/2026 gives a period that ends on 31/03/2026.
void TfrDeclanIpmStatementRJ::LerOpcoes() {
    DefinirMes(ParamData("pDataInicial"));
    // The establishments as groups of the companies: band 9 opens the first
    // page once its header names the establishment; each other establishment
    // (of any company) starts a page.
    FEstabelecimentos = std::make_unique<TnTotalizador>(CdsEstab());
    TnTotalizador& t = *FEstabelecimentos;
    const int impressos = t.Coluna("");
    // The company is the outer group, so establishment 1 of company 2 counts as a new one right
    // after establishment 1 of company 1, though the code is the same.
    t.Grupo("CodigoEmpresa", [this] { return Variant(CodigoEmpresa()); });
    t.Grupo("CodigoEstab", [this] { return Variant(CodigoEstab()); }, [this, &t, impressos] {
        if (t.TotalGeral(impressos) == 0)
            RepPrintSection(9);
        else
            RepEndOfPage(true);
    });
}

// The totalizer's callbacks hold this object and it works on the establishments' dataset, so it is
// let go with the rest of the run's resources.
void TfrDeclanIpmStatementRJ::LiberarProprios() { FEstabelecimentos.reset(); }

void TfrDeclanIpmStatementRJ::DepoisParametros() {
    Params().pDataFinal->SetAsDate(DataFinal());
    // The declaration is of the year before.
    Params().pAnoBase->SetAsString(FormatDateTime("yyyy", IncYear(DataInicial(), -1)));
}

// Closes the groups that changed, opens the new ones, then counts the establishment. The count
// comes last because the opening callback tests it: it reads 0 for the first establishment, which
// gets band 9, and 1 or more for the others, which get a new page.
void TfrDeclanIpmStatementRJ::AntesEstabelecimento(int) {
    TnTotalizador& t = *FEstabelecimentos;
    t.Fechar();
    t.Abrir();
    t.Somar(0, 1);
}

void TfrDeclanIpmStatementRJ::PegarDataSets() {
    Buscar("cdsDeclanQuadroA", cdsDeclanQuadroA);
    Buscar("cdsDeclanQuadroB", cdsDeclanQuadroB);
    Buscar("cdsDeclanQuadroC", cdsDeclanQuadroC);
    Buscar("cdsDeclanQuadroD", cdsDeclanQuadroD);
    Buscar("cdsDeclanQuadroE", cdsDeclanQuadroE);
    Buscar("cdsDeclanQuadroF", cdsDeclanQuadroF);
}

void TfrDeclanIpmStatementRJ::Quadro(TnClientDataSet* ds, const std::string& titulo, bool espacoAntes,
                                     const std::function<int()>& linha) {
    if (espacoAntes) RepPrintSection(10);
    TParams& p = Params();
    // A row sets only the parameters of its own band, so the values left by the quadro before are
    // cleared first. pSubTitulo is not in the list and keeps its last heading.
    for (TnpqParamItem* i : {p.pTitulo, p.pDescricao, p.pValor, p.pUF, p.pMunicipio, p.pMes, p.pReceitaEstab,
                             p.pReceitaEmp})
        i->SetAsString("");
    p.pTitulo->SetAsString(titulo);
    RepPrintSection(11);
    // An empty quadro still shows its title, without the spacer that would precede its rows.
    if (ds->IsEmpty()) return;
    RepPrintSection(10);
    // linha fills the parameters from the current row and returns the band to print, so one loop
    // serves quadros with different layouts.
    for (ds->First(); !ds->Eof(); ds->Next()) RepPrintSection(linha());
}

void TfrDeclanIpmStatementRJ::ImprimirBlocos() {
    TParams& p = Params();
    const auto valor = [](TnClientDataSet* ds, const char* campo) {
        return TnImpressorBlocos::Valor(ds->FieldByName(campo)->AsFloat());
    };
    Quadro(cdsDeclanQuadroA, "Quadro A - Identificação da Declaração", false, [&] {
        p.pDescricao->SetAsString(cdsDeclanQuadroA->FieldByName("Descricao")->AsString());
        // Printed as the text it is: this quadro holds values such as the year 2025, which a money
        // format would turn into 2.025,00.
        p.pValor->SetAsString(cdsDeclanQuadroA->FieldByName("Valor")->AsString());
        return 12;
    });
    // A row of TipoRegistro 0 heads the lines after it.
    const auto resumo = [&](TnClientDataSet* ds) {
        // ds and valor are captured by value because the returned function is called after resumo
        // has ended; a reference to either would no longer be valid.
        return [&p, ds, valor] {
            const std::string descricao = ds->FieldByName("Descricao")->AsString();
            if (ds->FieldByName("TipoRegistro")->AsInteger() == 0) {
                p.pSubTitulo->SetAsString(descricao);
                return 15;
            }
            p.pDescricao->SetAsString(descricao);
            p.pValor->SetAsString(valor(ds, "Valor"));
            return 12;
        };
    };
    Quadro(cdsDeclanQuadroB, "Quadro B - Resumo Geral das Operações e Prestações", true, resumo(cdsDeclanQuadroB));
    Quadro(cdsDeclanQuadroC, "Quadro C - Resumo Específico das Operações com Mercadorias", true,
           resumo(cdsDeclanQuadroC));
    Quadro(cdsDeclanQuadroD, "Quadro D - Ajuste do Valor Adicionado", true, resumo(cdsDeclanQuadroD));
    Quadro(cdsDeclanQuadroE, "Quadro E - Distribuição do Valor Adicionado por Municípios", true, [&] {
        TnClientDataSet* ds = cdsDeclanQuadroE;
        p.pUF->SetAsString(ds->FieldByName("SiglaEstado")->AsString());
        p.pMunicipio->SetAsString(ds->FieldByName("NomeMunic")->AsString());
        p.pValor->SetAsString(valor(ds, "Valor"));
        p.pDescricao->SetAsString(ds->FieldByName("Descricao")->AsString());
        return 13;
    });
    Quadro(cdsDeclanQuadroF, "Quadro F - Receita Bruta Mensal", true, [&] {
        TnClientDataSet* ds = cdsDeclanQuadroF;
        p.pMes->SetAsString(ds->FieldByName("Descricao")->AsString());
        p.pReceitaEstab->SetAsString(valor(ds, "ReceitaBrutaEstab"));
        p.pReceitaEmp->SetAsString(valor(ds, "ReceitaBrutaEmpresa"));
        // The two bands take the same three parameters and differ only in layout; type 0 is not a
        // heading here, as it is in B to D, but a row with values.
        return ds->FieldByName("TipoRegistro")->AsInteger() == 0 ? 16 : 14;
    });
}
