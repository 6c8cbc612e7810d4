/*
 * Prints the quadros of the DIME statement, driven by the table kQuadros, which gives each one its
 * number, dataset member, way of printing, title and whether it needs a value to appear.
 * PegarDataSets walks the table to fill the members, and ImprimirBlocos walks it again to print
 * them, so the first must have run before the second. Plain quadros and quadro 12 go through the
 * TnQuadrosDIME helper that Quadros builds, other column layouts go straight to Blocos(), and
 * quadro 15 is printed by hand, field by field.
 */
#include "frDime2006.h"

#include <vector>

#include "Nrwutilapp.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDime2006)

using T = TfrDime2006;

// The quadros in the order they print.
const T::TQuadro T::kQuadros[] = {
    {0, &T::cdsQuadro0, TImpressor::Quadro, "Informações Iniciais", true},
    {1, &T::cdsQuadro1, TImpressor::CFOP, "Valores Fiscais - Entradas", false},
    {2, &T::cdsQuadro2, TImpressor::CFOP, "Valores Fiscais - Saídas", false},
    {3, &T::cdsQuadro3, TImpressor::Quadro, "Resumo dos Valores Fiscais", true},
    {4, &T::cdsQuadro4, TImpressor::Quadro, "Resumo da Apuração dos Débitos", true},
    {5, &T::cdsQuadro5, TImpressor::Quadro, "Resumo da Apuração dos Créditos", true},
    {6, &T::cdsQuadro6, TImpressor::Quadro, "Apuração para Empresas no Regime Simples", true},
    {7, &T::cdsQuadro7, TImpressor::Quadro, "Apuração Especial para Bares, Restaurantes e Similares", true},
    {8, &T::cdsQuadro8, TImpressor::Quadro, "Apuração do Regime Especial de Estimativa Fixa", true},
    {9, &T::cdsQuadro9, TImpressor::Quadro, "Cálculo do Imposto a Pagar ou Saldo Credor", true},
    {10, &T::cdsQuadro10, TImpressor::Quadro, "Débitos Específicos (compensáveis ou não após o recolhimento)", true},
    {11, &T::cdsQuadro11, TImpressor::Quadro, "Informações sobre Substituição Tributária", true},
    {12, &T::cdsQuadro12, TImpressor::Quadro12, "Discriminação dos Pagamentos do Imposto e dos Débitos Específicos", true},
    {13, &T::cdsQuadro13, TImpressor::Quadro, "Diferença de Alíquota de Operação Interestadual", true},
    {14, &T::cdsQuadro14, TImpressor::Quadro,
     "Apuração do Imposto Devido pela Apropriação de Crédito Presumido em Substituição aos Créditos pelas Entradas "
     "- DAICP",
     true},
    {15, &T::cdsQuadro15, TImpressor::Quadro15,
     "Demonstrativo dos Valores Devidos Aos Fundos Como Contrapartida Pela Utilização de Benefício Fiscal", false},
    {16, &T::cdsQuadro16, TImpressor::Quadro, "Demonstrativo da Apuração de Valores Devidos ou Saldo Credor de Fundos", true},
    {41, &T::cdsQuadro41, TImpressor::Quadro, "Demonstrativo de Créditos Acumulados", true},
    {42, &T::cdsQuadro42, TImpressor::Quadro, "Débitos por Transferência de Créditos Acumulados", true},
    {43, &T::cdsQuadro43, TImpressor::Quadro, "Créditos Recebidos por Transferência", true},
    {44, &T::cdsQuadro44, TImpressor::Quadro, "Créditos Presumidos", true},
    {45, &T::cdsQuadro45, TImpressor::Quadro, "Créditos por Incentivos Fiscais", true},
    {46, &T::cdsQuadro46, TImpressor::Quadro, "Créditos por Regimes e Autorizações Especiais", true},
    {47, &T::cdsQuadro47, TImpressor::Municipio, "Entrada de Extratores, Produtores Agropecuários e Pescadores", true},
    {48, &T::cdsQuadro48, TImpressor::Municipio, "Receita de Prestação de Serviços e Fornecimento de Energia Elétrica", true},
    {49, &T::cdsQuadro49, TImpressor::Quadro49, "Entradas de Mercadorias, Bens e/ou Aquisição de Serviços", false},
    {50, &T::cdsQuadro50, TImpressor::Quadro50, "Saídas de Mercadorias, Bens e/ou Aquisição de Serviço", false},
    {51, &T::cdsQuadro51, TImpressor::Quadro, "Créditos por Incentivos Fiscais", true},
    {80, &T::cdsQuadro80, TImpressor::Quadro, "Resumo do Livro Registro de Inventário e Receita Bruta", true},
    {81, &T::cdsQuadro81, TImpressor::Quadro, "Ativo", true},
    {82, &T::cdsQuadro82, TImpressor::Quadro, "Passivo", true},
    {83, &T::cdsQuadro83, TImpressor::Quadro, "Demonstração de Resultado", true},
    {84, &T::cdsQuadro84, TImpressor::Quadro, "Detalhamento das Despesas", true},
    {90, &T::cdsQuadro90, TImpressor::Quadro, "Resumo do Livro Registro de Inventário e Receita Bruta", true},
    {91, &T::cdsQuadro91, TImpressor::Quadro, "Ativo", true},
    {92, &T::cdsQuadro92, TImpressor::Quadro, "Passivo", true},
    {93, &T::cdsQuadro93, TImpressor::Quadro, "Demonstração de Resultado", true},
    {94, &T::cdsQuadro94, TImpressor::Quadro, "Detalhamento das Despesas", true},
};

// Both options are off when their parameter is absent, and zero values are omitted for the value 1
// alone.
void TfrDime2006::LerOpcoes() {
    DefinirMes(ParamData("pDataInicial"));
    DefinirQuebra(ParamInteiro("pQuebra", 0));
    FOmitirValorZerado = ParamInteiro("pOmitirValorZerado", 0) == 1;
}

TnDeclaracaoICMS::TArgsCabecalho TfrDime2006::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Opcao5 = false;
    a.Numero2 = a.Numero3 = 1;
    return a;
}

// The field is looked up once and kept. A dataset field gives the value of the current record, so
// each call reads the establishment at hand; this holds as long as CdsEstab() stays the same
// dataset.
void TfrDime2006::AntesEstabelecimento(int) {
    if (!FInscrFederal) FInscrFederal = CdsEstab()->FieldByName("InscrFederal");
    RepParam("pInscrFederal", Nrwutilapp::FormatarInscrFed(2, FInscrFederal->AsString(), true));
}

void TfrDime2006::PegarDataSets() {
    // Tabela is a pointer to member, so the loop fills the dataset member that belongs to each
    // row. A new quadro needs its row in kQuadros and a component name in TnQuadrosDIME, but no
    // change here.
    for (const TQuadro& q : kQuadros)
        BuscarQuadro(NomeQuadro(q.Numero), TnQuadrosDIME::Componente(q.Numero), this->*q.Tabela);
    // The indexes can be set only now, since the members get their datasets in the loop above.
    // They fix the printed order: quadro 0 by sequence, 1 and 2 by CFOP, 47 and 48 by municipality
    // code.
    cdsQuadro0->SetIndexFieldNames("Seq");
    cdsQuadro1->SetIndexFieldNames("CODIGOCFOP");
    cdsQuadro2->SetIndexFieldNames("CODIGOCFOP");
    cdsQuadro47->SetIndexFieldNames("CODIGOMUNIC");
    cdsQuadro48->SetIndexFieldNames("CODIGOMUNIC");
}

// The page end is asked for after each period, and just when the break option is 1.
void TfrDime2006::DepoisPeriodo() {
    if (Quebra() == 1) Rep()->SetCSLIsPageEnd(true);
}

// Builds the helper anew at each call, with a function that finds a quadro's dataset by number. A
// number that is not in kQuadros gives nullptr. The function holds this, so the helper must not
// outlive the statement.
TnQuadrosDIME TfrDime2006::Quadros() {
    return {Blocos(), [this](int numero) -> TnClientDataSet* {
                for (const TQuadro& q : kQuadros)
                    if (q.Numero == numero) return this->*q.Tabela;
                return nullptr;
            }};
}

std::string TfrDime2006::NomeQuadro(int quadro) { return "Quadro " + FormatFloat("00", quadro); }

// Walks kQuadros in print order. A table without rows is skipped in any case; one with rows but no
// value is skipped just where Testado is set. So rows of zeros still print quadro 1, but not
// quadro 3.
void TfrDime2006::ImprimirBlocos() {
    using I = TImpressor;
    for (const TQuadro& q : kQuadros) {
        TnClientDataSet* ds = this->*q.Tabela;
        // The second argument is true for quadro 0 alone, whose values are texts. IsEmpty comes
        // first, so the value test is not run on an empty table.
        if (ds->IsEmpty() || (q.Testado && !QuadroTemValor(ds, q.Numero == 0))) continue;
        switch (q.Impressor) {
            case I::Quadro: ImprimirQuadro(ds, q.Numero, q.Descricao); break;
            case I::CFOP: ImprimirQuadroCFOP(ds, q.Numero, q.Descricao); break;
            // Takes no dataset, as ImprimirQuadro15 reads cdsQuadro15 itself.
            case I::Quadro15: ImprimirQuadro15(q.Descricao); break;
            // Takes in Municipio, Quadro12, Quadro49 and Quadro50. A new kind of TImpressor
            // without its own case would land here too, and ImprimirColunas would print it with
            // the layout of quadro 50.
            default: ImprimirColunas(q, ds); break;
        }
    }
}

// Looks the fields up once for each quadro, so the line functions need no search by name. Origem
// is looked up for quadro 46 alone, and ImprimirQuadro prints an empty origin where it is not set.
TfrDime2006::TCampos TfrDime2006::LocalizarCampos(TnClientDataSet* ds, int quadro) {
    TCampos c;
    c.Seq = ds->FieldByName("Seq");
    c.Descr = ds->FieldByName("Descr");
    // Quadro 0 shows the declaration's text of each value.
    c.Valor = ds->FieldByName(quadro == 0 ? "ValorTexto" : "Valor");
    if (quadro == 46) c.Origem = ds->FieldByName("Origem");
    return c;
}

// Prints a quadro of sequence, description and value through two functions: AntesLinha fills the
// parameters from the current row, and Linha then picks the band, where 0 means no line.
void TfrDime2006::ImprimirQuadro(TnClientDataSet* ds, int quadro, const std::string& descricao) {
    const TCampos c = LocalizarCampos(ds, quadro);
    RepParam("pTitDescricao", quadro == 46 ? "Identificação do Regime ou da Autorização Especial" : "Descrição");
    RepParam("pTitOrigem", quadro == 46 ? "Origem" : "");
    // Set on each call and in both directions: the label hidden for quadro 0 has to come back for
    // the quadros after it.
    Rep()->LabelByName("etD3Valor")->Visible = quadro != 0;
    TnFormaQuadro<TnQuadrosDIME::TLinha> f;
    // b is a reference into f, so what is set on it below travels with f when it is moved into the
    // helper at the end.
    TnBloco& b = f.Bloco;
    // The line band is given as 0 because b.Linha chooses it row by row.
    b = BlocoQuadro(ds, NomeQuadro(quadro), descricao, 11, 0);
    // c is captured as a copy of the field pointers, which give the values of whatever row ds
    // stands on when the function runs.
    b.AntesLinha = [this, c, quadro] {
        RepParam("pSequencia", c.Seq->AsString());
        RepParam("pDescricao", c.Descr->AsString());
        // A null amount prints as blank, unlike a zero, which goes through the number format.
        // Quadro 0 prints its text untouched.
        RepParam("pValor", c.Valor->IsNull() ? ""
                           : quadro == 0     ? c.Valor->AsString()
                                             : TnImpressorBlocos::Valor(c.Valor->AsFloat()));
        RepParam("pOrigem", c.Origem ? c.Origem->AsString() : "");
    };
    // Quadro 0 keeps every line. With omission, a line of zero or no value
    // is left out, after its room test (which may repeat the title); a
    // negative amount is a figure of the declaration and prints.
    b.Linha = [this, c, quadro] {
        // This has to come before the amount test: in quadro 0 Valor is a text field, and reading
        // a text such as "Não" as a number would fail.
        if (quadro == 0) return 22;
        return FOmitirValorZerado && (c.Valor->IsNull() || c.Valor->AsFloat() == 0) ? 0 : 12;
    };
    Quadros().ImprimirQuadro(quadro, std::move(f));
}

// Serves quadros 1 and 2: number 1 gets the titles for entries, and any other number those for
// exits.
void TfrDime2006::ImprimirQuadroCFOP(TnClientDataSet* ds, int quadro, const std::string& descricao) {
    using F = TnFormatoColuna;
    const bool entradas = quadro == 1;
    // The titles are set before the block is printed, because its opening prints band 13, which
    // shows them.
    RepParam("pTitOperacoesCom", entradas ? "Operações com Crédito de Imposto" : "Operações com Débito de Imposto");
    RepParam("pTitOperacoesSem", entradas ? "Operações sem Crédito de Imposto" : "Operações sem Débito de Imposto");
    RepParam("pTitTipoImposto", entradas ? "Imposto Creditado" : "Imposto Debitado");
    Blocos().Imprimir(BlocoQuadro(ds, NomeQuadro(quadro), descricao, 13, 14,
                                  {{"pCFOP", "CodigoCFOP"},
                                   {"pValorContabil", "VlrContabil", F::Valor},
                                   {"pBaseCalculo", "OperacaoImposto.BaseCalculo", F::Valor},
                                   {"pImpCredDeb", "OperacaoImposto.ValorImposto", F::Valor},
                                   {"pNaoCreditado", "OperacaoSemImposto.Isentas", F::Valor},
                                   {"pOutras", "OperacaoSemImposto.Outras", F::Valor}}));
}

// Prints the quadros that differ only in bands and columns. Each layout is a static table, built
// on first use and then read by later calls.
void TfrDime2006::ImprimirColunas(const TQuadro& q, TnClientDataSet* ds) {
    using F = TnFormatoColuna;
    using I = TImpressor;
    struct TLinhas {
        int BandaColunas, BandaLinha;
        std::vector<TnColunaBloco> Colunas;
    };
    // One layout for both quadros by municipality, 47 and 48.
    static const TLinhas kMunicipio{15, 16,
                                    {{"pCodigoMunic", "CodigoMunic"},
                                     {"pNomeMunic", "NomeMunic"},
                                     {"pValor", "Valor", F::Valor}}};
    static const TLinhas kQuadro12{23, 24,
                                   {{"pOrigem", "Origem"},
                                    {"pCodigoReceita", "CodigoReceita"},
                                    {"pClasseVencimento", "ClasseVencimento"},
                                    {"pDataVencimento", "DataVencimento"},
                                    {"pValor", "Valor", F::Valor},
                                    {"pNumeroAcordo", "NumeroAcordo"}}};
    // A name with a dot reaches a field inside an object field: Outros within ICMSRetido is not
    // the same as the plain Outras of the row.
    static const TLinhas kQuadro49{17, 18,
                                   {{"pUnidadeFed", "SiglaEstado"},
                                    {"pValorContabil", "VlrContabil", F::Valor},
                                    {"pBaseCalculo", "BaseCalculo", F::Valor},
                                    {"pOutras", "Outras", F::Valor},
                                    {"pPetroleo", "ICMSRetido.PetroleoEnergia", F::Valor},
                                    {"pOutroProd", "ICMSRetido.Outros", F::Valor}}};
    static const TLinhas kQuadro50{19, 20,
                                   {{"pUnidadeFed", "SiglaEstado"},
                                    {"pNaoContribuinte", "VlrContabil.VlrContabilNaoContrib", F::Valor},
                                    {"pContribuinte", "VlrContabil.VlrContabilContrib", F::Valor},
                                    {"R1", "BaseCalculo.BaseCalculoNaoContrib", F::Valor},
                                    {"R2", "BaseCalculo.BaseCalculoContrib", F::Valor},
                                    {"pOutras", "Outras", F::Valor},
                                    {"pICMSRetido", "ICMSRetidoSubst", F::Valor}}};
    // The last branch has no test of its own, so it stands for quadro 50 and for any kind not
    // named above.
    const TLinhas& l = q.Impressor == I::Municipio ? kMunicipio
                       : q.Impressor == I::Quadro12 ? kQuadro12
                       : q.Impressor == I::Quadro49 ? kQuadro49
                                                    : kQuadro50;
    TnBloco b = BlocoQuadro(ds, NomeQuadro(q.Numero), q.Descricao, l.BandaColunas, l.BandaLinha, l.Colunas);
    // Quadro 12 goes through the helper, which takes the block wrapped in a form for payments; the
    // others need nothing more than the block.
    if (q.Impressor == I::Quadro12)
        Quadros().ImprimirQuadro12(TnFormaQuadro<TnQuadrosDIME::TPagamento>(std::move(b)));
    else
        Blocos().Imprimir(b);
}

// Prints each row as a vertical list of label and content, one line for each field. This depends
// on the order of the fields in the table: one inserted in the middle would shift the positions
// that the two tests below rely on.
void TfrDime2006::ImprimirQuadro15(const std::string& descricao) {
    TnClientDataSet* ds = cdsQuadro15;
    TField* sequencia = ds->FieldByName("Sequencia");
    const std::string nome = NomeQuadro(15);
    ImprimirTituloQuadro(25, nome, descricao);
    // A row is a list, a line for each column after Sequencia: by position,
    // a text, an amount, or from position 14 on the column's label alone.
    const auto texto = [](int i) { return i <= 3 || i == 6 || i == 8; };
    // Together with texto this covers positions 1 to 13 without overlap: texts at 1, 2, 3, 6 and
    // 8, amounts at 4, 5, 7 and 9 to 13. Position 5 thus fills pValor and leaves pDados blank, and
    // position 14 leaves both blank.
    const auto valor = [](int i) { return i == 4 || i == 5 || i == 7 || (i >= 9 && i <= 13); };
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const std::string seq = sequencia->AsString();
        // Starts at 1 because position 0 is Sequencia, which is printed beside the first line
        // instead of getting a line of its own.
        for (int i = 1; i < ds->FieldCount(); ++i) {
            TField* f = ds->Fields(i);
            // Blank from the second line on, so the number marks where each row's list begins.
            RepParam("pSequencia", i == 1 ? seq : "");
            RepParam("pNomeCampo", f->DisplayLabel());
            RepParam("pDados", texto(i) ? f->AsString() : "");
            RepParam("pValor", valor(i) ? TnImpressorBlocos::Valor(f->AsFloat()) : "");
            // From the third line of a row on, a lack of room prints the title again before the
            // line. The first two lines go out without this test.
            if (i >= 3 && !Rep()->DelphiCanPrintSection(21)) ImprimirTituloQuadro(25, nome, descricao);
            RepPrintSection(26);
        }
    }
}
