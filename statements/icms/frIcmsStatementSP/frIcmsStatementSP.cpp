/*
 * Prints the statement as a run of titled blocks, one table after another, on numbered bands of
 * the layout. PegarDataSets first fills the table pointers and FQuadros; ImprimirBlocos then
 * describes the tables one by one as a TnBloco, or a TnFormaQuadro for the operations, and hands
 * it to Blocos(), which walks the rows. A block's Linha function, when set, picks the band from
 * the current row, and 0 leaves the row unprinted. DepoisCabecalho depends on the same Blocos()
 * object to know whether a new page interrupts an open block.
 */
#include "frIcmsStatementSP.h"

#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementSP)

namespace {

// Gives the free-zone block direct field pointers, so its row function reads the current record
// without looking columns up by name for each row.
class TMapZonaFranca : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoCFOP = nullptr, *DataEmissao = nullptr, *NumeroNF = nullptr,
           *SiglaEstado = nullptr, *CodigoMunic = nullptr, *CodigoRAIS = nullptr, *NomeMunic = nullptr,
           *InscricaoFederal = nullptr, *Valor = nullptr;
    // Pairs a column name with the address of the pointer it fills; a new field needs both the
    // member above and its entry here, or the pointer stays null.
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro}, {"CodigoCFOP", &CodigoCFOP},   {"DataEmissao", &DataEmissao},
                {"NumeroNF", &NumeroNF},         {"SiglaEstado", &SiglaEstado}, {"CodigoMunic", &CodigoMunic},
                {"CodigoRAIS", &CodigoRAIS},     {"NomeMunic", &NomeMunic},     {"InscricaoFederal", &InscricaoFederal},
                {"Valor", &Valor}};
    }
};

}  // namespace

// Must run before ImprimirBlocos: the pointers start as null and the printing code dereferences
// them without a check.
void TfrIcmsStatementSP::PegarDataSets() {
    Buscar("cdsEntrada", cdsEntrada);
    Buscar("cdsSaida", cdsSaida);
    Buscar("cdsEntInter", cdsEntInter);
    Buscar("cdsSaiInter", cdsSaiInter);
    Buscar("cdsZonaFranca", cdsZonaFranca);
    Buscar("cdsDIPAMB1", cdsDIPAMB1);
    Buscar("cdsDIPAMB2", cdsDIPAMB2);
    Buscar("cdsDIPAMB3", cdsDIPAMB3);
    // The operations tables live in FQuadros rather than in members of their own, so the lookup is
    // passed in as a callback that uses this statement's Buscar.
    TnQuadrosICMSSP::Buscar(FQuadros, [this](const char* c, TnClientDataSet*& m) { Buscar(c, m); });
    Buscar("cdsExportacao", cdsExportacao);
}

// A page end inside a block repeats its title and column header.
void TfrIcmsStatementSP::DepoisCabecalho() {
    // Zero or less means no block is open, as when a page starts between blocks. With the entries
    // open, DetalheTitulo() gives 11, so a new page gets 10 and 11 before the next line on 12.
    if (Blocos().DetalheTitulo() <= 0) return;
    RepPrintSection(10);
    RepPrintSection(Blocos().DetalheTitulo());
}

// Holds what the blocks share, with band 10 for the title. Callers with several kinds of row set
// Linha afterwards; without it the rows go to the detalhe band.
TnBloco TfrIcmsStatementSP::Bloco(TnClientDataSet* ds, const std::string& titulo, int cabecalho,
                                  int detalhe, std::vector<TnColunaBloco> colunas,
                                  std::vector<std::string> zeros) {
    TnBloco b;
    b.Dados = ds;
    b.VarTitulo = "pDescricaoCabecalho";
    b.Titulo = titulo;
    b.BandasTitulo = {10};
    b.BandaColunas = cabecalho;
    b.RepetirColunas = true;
    // Band and number pairs for what opens a block: title, column header and one line. The entries
    // give 10, 1, 11, 1, 12, 1.
    b.Ajuste.Abertura = {10, 1, cabecalho, 1, detalhe, 1};
    b.BandaLinha = detalhe;
    b.Colunas = std::move(colunas);
    // Names the columns that decide whether a row counts as zero when pOmitirValorZerado is on. An
    // empty list keeps the rows whatever the option.
    b.Zeros = std::move(zeros);
    return b;
}

// The band of a row of kind 3 (a line) or 4 (a total); none for the others.
std::function<int()> TfrIcmsStatementSP::PorTipo(TnClientDataSet* ds, int linha, int total) {
    // The captures are copies, so the function outlives this call, but ds must still exist when it
    // runs. The kind is read at call time, from the row the table then stands on.
    return [ds, linha, total] {
        const int tipo = ds->FieldByName("TipoRegistro")->AsInteger();
        return tipo == 3 ? linha : tipo == 4 ? total : 0;
    };
}

// BaseCalculo is printed but is not among the zero columns: with zero rows omitted, a row with a
// base of 50 and nothing in the other amounts is left out.
void TfrIcmsStatementSP::Movimento(TnClientDataSet* ds, const std::string& titulo) {
    using F = TnFormatoColuna;
    TnBloco b = Bloco(ds, titulo, 11, 12,
                      {{"pCFOP", "CodigoCFOP"},
                      {"pValorContabil", "ValorContabil", F::Valor},
                      {"pBaseCalculo", "BaseCalculo", F::Valor},
                      {"pValorImposto", "ValorImposto", F::Valor},
                      {"pIsentas", "ValorIsentas", F::Valor},
                      {"pOutros", "ValorOutros", F::Valor},
                      {"pSubstituicao", "ValorSubstituicao", F::Valor},
                      {"pOutrosImpostos", "ValorOutrosImpostos", F::Valor}},
                     {"ValorContabil", "ValorImposto", "ValorIsentas", "ValorOutros", "ValorSubstituicao",
                      "ValorOutrosImpostos"});
    // Lines go to band 12 and totals to 13; a heading row of kind 1 yields 0 and does not print.
    b.Linha = PorTipo(ds, 12, 13);
    Blocos().Imprimir(b);
}

// Serves codes 1 and 2, whose tables carry a municipality and total rows. Code 3 has neither in
// its layout and is set up directly in ImprimirBlocos.
void TfrIcmsStatementSP::Dipam(TnClientDataSet* ds, const std::string& titulo) {
    TnBloco b = Bloco(ds, titulo, 27, 28,
                      {{"pNomeMunicipio", "NomeMunic"},
                      {"pClassificacao", "Classificacao"},
                      {"pValorContabil", "Valor", TnFormatoColuna::Valor}},
                     {"Valor"});
    b.Linha = PorTipo(ds, 28, 29);
    Blocos().Imprimir(b);
}

void TfrIcmsStatementSP::Operacoes(TnQuadrosICMSSP::TQuadro q, const std::string& titulo) {
    using Q = TnQuadrosICMSSP;
    TnFormaQuadro<Q::TOperacao> f;
    // No table and no columns are given here: ImprimirOperacoes gets the quadro q and FQuadros,
    // and the row function below writes the variables itself.
    f.Bloco = Bloco(nullptr, titulo, 24, 26, {});
    // Takes the place of the list of zero columns, which stays empty for these blocks.
    f.Zerada = Q::Zerada;
    f.Linha = [this](const Q::TOperacao& r) {
        // Only the variables of the row's kind are written.
        switch (r.TipoRegistro->AsInteger()) {
            // Kind 1 carries only a description, on band 25; kinds 2 and 3 share band 26 with
            // classification and value.
            case 1:
                RepParam("pDescricaoOperacao", r.Descricao->AsString());
                return 25;
            case 2:
            case 3:
                RepParam("pClassificacao", r.Classif->AsString());
                RepParam("pDescricaoOperacao", r.Descricao->AsString());
                RepParam("pValorContabil", TnImpressorBlocos::Valor(r.Valor->AsFloat()));
                return 26;
            default:
                return 0;
        }
    };
    Q(Blocos(), FQuadros).ImprimirOperacoes(q, std::move(f));
}

void TfrIcmsStatementSP::ImprimirBlocos() {
    using F = TnFormatoColuna;
    // The entries are not sorted, so a total that the provider places between two lines prints
    // between them.
    Movimento(cdsEntrada, "RESUMO POR CFOPs - ENTRADAS");
    // Sorting by kind first puts the lines (3) ahead of the totals (4): total, 6102, 5102 becomes
    // 5102, 6102, total.
    if (!cdsSaida->IsEmpty()) cdsSaida->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
    Movimento(cdsSaida, "RESUMO POR CFOPs - SAÍDAS");

    if (!cdsEntInter->IsEmpty()) {
        cdsEntInter->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
        // The tax and other amounts have other column names here (Imposto, Outras) than in
        // Movimento, so that method cannot serve this table.
        TnBloco b = Bloco(cdsEntInter, "ENTRADAS INTERESTADUAIS", 14, 15,
                          {{"pCFOP", "CodigoCFOP"},
                          {"pUF", "SiglaEstado"},
                          {"pValorContabil", "ValorContabil", F::Valor},
                          {"pBaseCalculo", "BaseCalculo", F::Valor},
                          {"pValorImposto", "Imposto", F::Valor},
                          {"pOutros", "Outras", F::Valor},
                          {"pPetroleoEnergia", "PetroleoEnergia", F::Valor},
                          {"pOutrosImpostos", "OutrosProdutos", F::Valor}},
                         {"ValorContabil", "Imposto", "Outras", "PetroleoEnergia", "OutrosProdutos"});
        b.Linha = PorTipo(cdsEntInter, 15, 16);
        Blocos().Imprimir(b);
    }

    if (!cdsSaiInter->IsEmpty()) {
        cdsSaiInter->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
        // Two pairs of value and base share a line: the Contrib columns fill the plain variables,
        // the NContrib columns those ending in NC.
        TnBloco b = Bloco(cdsSaiInter, "SAÍDAS INTERESTADUAIS", 17, 18,
                          {{"pCFOP", "CodigoCFOP"},
                          {"pUF", "SiglaEstado"},
                          {"pValorContabil", "ValorContabilContrib", F::Valor},
                          {"pBaseCalculo", "BaseCalculoContrib", F::Valor},
                          {"pValorContabilNC", "ValorContabilNContrib", F::Valor},
                          {"pBaseCalculoNC", "BaseCalculoNContrib", F::Valor},
                          {"pValorImposto", "Imposto", F::Valor},
                          {"pOutros", "Outras", F::Valor},
                          {"pSubstituicao", "Substituicao", F::Valor}},
                         {"ValorContabilContrib", "ValorContabilNContrib", "Imposto", "Outras", "Substituicao"});
        b.Linha = PorTipo(cdsSaiInter, 18, 19);
        Blocos().Imprimir(b);
    }

    if (!cdsZonaFranca->IsEmpty()) {
        const TMapZonaFranca& m = *cdsZonaFranca->PegarMapa<TMapZonaFranca>();
        // Columns stay empty because the kinds write different variables. The zero test on Valor
        // covers headings too: a kind 1 row with value 0 disappears under the option while its
        // lines still print.
        TnBloco b = Bloco(cdsZonaFranca, "SAÍDAS PARA ZFM/ALC", 20, 22, {}, {"Valor"});
        // The map is captured by reference, which holds because Imprimir runs the function within
        // this scope. Kind 1 prints the CFOP on 21, kind 3 a document on 22, kind 4 the total on
        // 23.
        b.Linha = [this, &m] {
            switch (m.TipoRegistro->AsInteger()) {
                case 1:
                    RepParam("pCFOP", m.CodigoCFOP->AsString());
                    return 21;
                case 3:
                    RepParam("pDataEmissao", m.DataEmissao->AsString());
                    RepParam("pNumeroNF", m.NumeroNF->AsString());
                    RepParam("pNomeMunicipio", m.NomeMunic->AsString());
                    RepParam("pIncricaoFederal", m.InscricaoFederal->AsString());
                    RepParam("pValorContabil", TnImpressorBlocos::Valor(m.Valor->AsFloat()));
                    return 22;
                case 4:
                    RepParam("pValorContabil", TnImpressorBlocos::Valor(m.Valor->AsFloat()));
                    return 23;
                default:
                    return 0;
            }
        };
        Blocos().Imprimir(b);
    }

    Dipam(cdsDIPAMB1, "DIPAM-B - CÓDIGO 1");
    Dipam(cdsDIPAMB2, "DIPAM-B - CÓDIGO 2");
    // No Linha is set, so the rows print on band 31 whatever their kind.
    Blocos().Imprimir(Bloco(cdsDIPAMB3, "DIPAM-B - CÓDIGO 3", 30, 31,
                        {{"pClassificacao", "Classificacao"}, {"pValorContabil", "Valor", F::Valor}}, {"Valor"}));
    Operacoes(TnQuadrosICMSSP::TQuadro::Proprias, "OPERAÇÕES PRÓPRIAS");
    Operacoes(TnQuadrosICMSSP::TQuadro::SubstTribut, "SUBSTITUIÇÃO TRIBUTÁRIA");
    // Without zero columns the registrations print even when zero rows are omitted, since they
    // have no amount to test.
    Blocos().Imprimir(Bloco(cdsExportacao, "REGISTRO DE EXPORTAÇÃO", 32, 33, {{"pNumeroRegistro", "NumeroRegistro"}}));
}
