/*
 * Prints a monthly tax statement as a fixed sequence of quadros, most of them drawn from a dataset
 * of their own. LerOpcoes takes the month and the zero option, PegarDataSets ties the datasets to
 * the object's fields and sets their row order, and ImprimirBlocos then prints from those fields,
 * so it has to come last. Most quadros are built as a TnBloco by Quadro, changed where needed and
 * handed to Blocos().Imprimir; the totals of Quadro II PI and the pumps write their sections
 * directly. The label etD3Valor and the report variables are shared between quadros, which makes
 * the printing order matter.
 */
#include "frDac2008.h"

#include <functional>
#include <tuple>
#include <utility>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnpqObjetos.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDac2008)

namespace {

// One row of the table in PegarDataSets: the quadro and component names to look up, and what to do
// with the dataset found.
struct TDataSetDAC {
    const char* Quadro;
    const char* Componente;
    // A pointer to member, not to a dataset: it says which field of the object is meant and gets
    // its object when the table is walked.
    TnClientDataSet* TfrDac2008::*Membro;
    // Field names separated by semicolons, the first being the strongest key.
    const char* Indice;
};

}  // namespace

// The month comes from the initial date alone; no final date is read here.
void TfrDac2008::LerOpcoes() {
    DefinirMes(ParamData("pDataInicial"));
    // Only the value 1 passes true; any other number passes false.
    Blocos().DefinirOmitirZerados(ParamInteiro("pOmitirValorZerado", 1) == 1);
}

// Several components may share a quadro name, as the pumps, nozzles and seals of Quadro XIV PI do,
// so the component name is what tells them apart. A new quadro needs its row here before
// ImprimirBlocos can use its field.
void TfrDac2008::PegarDataSets() {
    // The rows print in the order of these indexes.
    static const TDataSetDAC kDataSets[] = {
        {"Quadro I", "cdsQI", &TfrDac2008::cdsQI, "SEQ"},
        {"Quadro II PI", "cdsQIIPI", &TfrDac2008::cdsQIIPI, "CODIGOCFOP"},
        {"Quadro II PI", "cdsQIIPIReg25", &TfrDac2008::cdsQIIPIReg25, ""},
        {"Quadro II PII", "cdsQIIPII", &TfrDac2008::cdsQIIPII, "CODIGOCFOP"},
        {"Quadro III", "cdsQIII", &TfrDac2008::cdsQIII, "CODIGOMUNICIPIO"},
        {"Quadro IV", "cdsQIV", &TfrDac2008::cdsQIV, "CODIGOMUNICIPIO"},
        {"Quadro V PI", "cdsQVPI", &TfrDac2008::cdsQVPI, "SIGLAESTADO"},
        {"Quadro V PII", "cdsQVPII", &TfrDac2008::cdsQVPII, "SIGLAESTADO"},
        {"Quadro VI PI", "cdsQVIPI", &TfrDac2008::cdsQVIPI, "INDICE"},
        {"Quadro VI PII", "cdsQVIPII", &TfrDac2008::cdsQVIPII, "INDICE"},
        {"Quadro VI PIII", "cdsQVIPIII", &TfrDac2008::cdsQVIPIII, "SEQ"},
        {"Quadro IX PI", "cdsQIXPI", &TfrDac2008::cdsQIXPI, "SEQ"},
        {"Quadro IX PII", "cdsQIXPII", &TfrDac2008::cdsQIXPII, "SEQ"},
        {"Quadro X PI", "cdsQXPI", &TfrDac2008::cdsQXPI, "SEQ"},
        {"Quadro X PII", "cdsQXPII", &TfrDac2008::cdsQXPII, "SEQ"},
        {"Quadro X PIII", "cdsQXPIII", &TfrDac2008::cdsQXPIII, "SEQ"},
        {"Quadro XI", "cdsQXI", &TfrDac2008::cdsQXI, "SEQ"},
        {"Quadro XII PI", "cdsQXIIPI", &TfrDac2008::cdsQXIIPI, "SEQ"},
        {"Quadro XII PII", "cdsQXIIPII", &TfrDac2008::cdsQXIIPII, "SEQ"},
        {"Quadro XIII PI", "cdsQXIIIPI", &TfrDac2008::cdsQXIIIPI, "SEQ"},
        {"Quadro XIII PII", "cdsQXIIIPII", &TfrDac2008::cdsQXIIIPII, "SEQ"},
        {"Quadro XIV PI", "cdsQXIVPIBombas", &TfrDac2008::cdsQXIVPIBombas, "SERIE"},
        {"Quadro XIV PI", "cdsQXIVPIBicos", &TfrDac2008::cdsQXIVPIBicos, "NUMBICO"},
        {"Quadro XIV PI", "cdsQXIVPILacres", &TfrDac2008::cdsQXIVPILacres, "NUMLACRE"},
        {"Quadro XIV PII", "cdsQXIVPII", &TfrDac2008::cdsQXIVPII, "SEQBOMBA;SERIE;NUMBICO"},
        {"Quadro XIV PIII", "cdsQXIVPIII", &TfrDac2008::cdsQXIVPIII, "TANQUE;TIPOCOMBUST"},
    };
    // The table is static and holds nothing of an instance, so it can serve each new object;
    // this->* picks the field of the present one. The index is set at once, before any quadro
    // walks its rows.
    for (const TDataSetDAC& d : kDataSets)
        BuscarQuadro(d.Quadro, d.Componente, this->*d.Membro)->SetIndexFieldNames(d.Indice);
}

// Builds the block without printing it, so that callers can still change its opening, its row or
// its zero test before they hand it to Blocos().
TnBloco TfrDac2008::Quadro(TnClientDataSet* ds, const std::string& nome, const std::string& descricao,
                           TRotuloValor rotulo, int bandaColunas, int bandaLinha,
                           std::vector<TnColunaBloco> colunas) {
    TnBloco b = BlocoQuadro(ds, nome, descricao, bandaColunas, bandaLinha, std::move(colunas));
    // Wraps the opening made by BlocoQuadro instead of replacing it. The old function is moved
    // into the new one before the assignment, so the wrapper calls the former opening and not
    // itself.
    if (rotulo != TRotuloValor::Inalterado)
        b.Abertura = [this, visivel = rotulo == TRotuloValor::Visivel, abrir = std::move(b.Abertura)] {
            // The label is set before the inner opening runs, so that what the opening prints
            // already has the right state. The setting outlives the block: a later quadro with
            // Inalterado takes the label as it was left.
            Rep()->LabelByName("etD3Valor")->Visible = visivel;
            abrir();
        };
    return b;
}

// The order of the calls is the order on paper. In the column lists the first name is the report
// variable and the second the dataset field; a format is given only where the field is not printed
// as it comes.
void TfrDac2008::ImprimirBlocos() {
    using F = TnFormatoColuna;
    ImprimirQuadro(cdsQI, "Informações Iniciais", "Quadro I");
    ImprimirQuadroCFOP(cdsQIIPI,
                       "Entrada de Bens e Mercadorias e/ou Aquisição de Serviços de Transportes e de Comunicação",
                       "Quadro II PI");
    // Has to stand between the two parts of Quadro II: the totals print without a title of their
    // own and would otherwise fall under the exits.
    ImprimirTotaisQuadroIIPI();
    ImprimirQuadroCFOP(cdsQIIPII,
                       "Saídas de Bens e Mercadorias e/ou Aquisição de Serviços de Transportes e de Comunicação",
                       "Quadro II PII");
    const auto V = TRotuloValor::Visivel;
    // Bands come in pairs here and below: the column headers, 27, then the row, 28.
    Blocos().Imprimir(Quadro(cdsQIII, "Quadro III", "Detalhamento das Operações por Município das Operações Internas",
                             V, 27, 28,
                             {{"RCodigoMunicipio", "CodigoMunicipio"},
                              {"RMunicipio", "Municipio"},
                              {"RCodigoProduto", "CodigoProduto"},
                              {"RQuantidade", "Quantidade", F::Quantidade},
                              {"RUnidade", "Unidade"},
                              {"RValor", "ValorTotal", F::Valor}}));
    // Quadro IV: fetched, but nothing of it prints.
    Blocos().Imprimir(Quadro(cdsQVPI, "Quadro V PI", "Operações Realizadas por UF - Entradas", V, 29, 30,
                             {{"RCFOP", "SiglaEstado"},
                              {"RValorContabil", "VlrContabil", F::Valor},
                              {"RBaseCalculo", "BaseCalculo", F::Valor},
                              {"ROutras", "VlrOutras", F::Valor},
                              {"RPetroleo", "VlrPetroleoEnergia", F::Valor},
                              {"ROutros", "VlrOutrosProdutos", F::Valor}}));
    // RCFOP carries the state's abbreviation here, as in the part before, and a registration
    // number in Quadro XIII: the variable names belong to the print layout and do not tell what
    // the field holds.
    Blocos().Imprimir(Quadro(cdsQVPII, "Quadro V PII", "Operações Realizadas por UF - Saídas", V, 31, 32,
                             {{"RCFOP", "SiglaEstado"},
                              {"ROutras", "VlrOutras", F::Valor},
                              {"RSubstTrib", "VlrSubstTributaria", F::Valor},
                              {"RValorContabilNao", "ValorContabil.VCNaoContribuinte", F::Valor},
                              {"RValorContabil", "ValorContabil.VCContribuinte", F::Valor},
                              {"RBaseCalculoNao", "VlrBaseCalculo.BCNaoContribuinte", F::Valor},
                              {"RBaseCalculo", "VlrBaseCalculo.BCContribuinte", F::Valor}}));
    ImprimirQuadro(cdsQVIPI, "Débitos do Imposto", "Quadro VI PI");
    ImprimirQuadro(cdsQVIPII, "Créditos do Imposto", "Quadro VI PII");
    ImprimirQuadro(cdsQVIPIII, "Apuração do Saldo", "Quadro VI PIII");
    // A local copy of the pointer, so that the test below captures the dataset itself and not the
    // whole object.
    TnClientDataSet* ixpi = cdsQIXPI;
    // The limit is <= 0, so a negative amount counts as zeroed along with 0, while 0,01 does not.
    ImprimirQuadroSemZeros(
        Quadro(ixpi, "Quadro IX PI",
               "Obrigações Fiscais Apuradas no Período de Referência (para Posterior Pagamento)", V, 16, 17,
               {{"RData", "Data"}, {"RReceita", "Receita"}, {"RVencimento", "Vencimento"}, {"RValor", "Valor", F::Valor}}),
        [ixpi] { return ixpi->FieldByName("Valor")->AsFloat() <= 0; });
    // Shares the variables of the part before, but RVencimento now holds the date of payment. No
    // zero test is attached to this one.
    Blocos().Imprimir(Quadro(cdsQIXPII, "Quadro IX PII", "Obrigações Fiscais Pagas no Período de Referência", V, 18, 19,
                             {{"RData", "Data"},
                              {"RReceita", "Receita"},
                              {"RVencimento", "Pagamento"},
                              {"RValor", "Valor", F::Valor},
                              {"RAgente", "Agente"},
                              {"RDescrAgente", "DescrAgente"}}));
    // One column list for both balances, copied into each block, so the second pass finds it
    // whole.
    const std::vector<TnColunaBloco> balanco = {{"RSequencia", "Seq"},
                                                {"RDescricao", "Descr"},
                                                {"RValorInicial", "ValorInicial", F::Valor},
                                                {"RValorFinal", "ValorFinal", F::Valor}};
    // The two balances differ in dataset and title alone. The test captures its own copy of the
    // pointer, since the names of the loop belong to one pass.
    for (const auto& [ds, nome, descricao] : {std::tuple{cdsQXPI, "Quadro X PI", "Balanço Estoque"},
                                              std::tuple{cdsQXPII, "Quadro X PII", " Balanço Patrimonial"}})
        ImprimirQuadroSemZeros(Quadro(ds, nome, descricao, V, 20, 21, balanco), [ds = ds] {
            // Both figures must be zero or below: a row that opens at 0 and closes at 150 is not
            // zeroed, one with 0 and 0 is.
            return ds->FieldByName("ValorInicial")->AsFloat() <= 0 && ds->FieldByName("ValorFinal")->AsFloat() <= 0;
        });
    ImprimirQuadro(cdsQXPIII, "Informações Complementares", "Quadro X PIII");
    ImprimirQuadro(cdsQXI, "Outras Despesas no Período", "Quadro XI");
    // The eight columns common to both parts of Quadro XII.
    std::vector<TnColunaBloco> notas = {{"RSequencia", "Seq"}, {"RNumeroAIDF", "NroADIF"},   {"RModelo", "Modelo"},
                                        {"REspecie", "Especie"}, {"RSerie", "Serie"},       {"RSubSerie", "SubSerie"},
                                        {"RNotaInicial", "NotaInicial"}, {"RNotaFinal", "NotaFinal"}};
    // The copy is taken while the list is still whole; below, the list itself is moved into the
    // second block and must not be used after that.
    std::vector<TnColunaBloco> canceladas = notas;
    canceladas.push_back({"RCanceladas", "QuantidadeCanceladas", F::Contagem});
    Blocos().Imprimir(
        Quadro(cdsQXIIPI, "Quadro XII PI", "Relatório de Notas Fiscais", V, 23, 24, std::move(canceladas)));
    Blocos().Imprimir(
        Quadro(cdsQXIIPII, "Quadro XII PII", "Relatório de Notas Fiscais Canceladas", V, 25, 26, std::move(notas)));
    // The headings at the end follow the order of the last three columns, RValorDeducoes,
    // RICMSDeducoes and RRessarcimento; a change to one list needs the same change in the other.
    ImprimirQuadroXIII(cdsQXIIIPI, "Fornecedores Inscritos no CACEAL", "Quadro XIII PI", "Inscrição Estadual",
                       {{"RCFOP", "InscrEstadual"},
                        {"RBaseCalculo", "VlrBaseCalculo", F::Valor},
                        {"RImpCredDeb", "VlrICMS", F::Valor},
                        {"RValorDeducoes", "VlrDevolucoes", F::Valor},
                        {"RICMSDeducoes", "VlrICMSDevolucoes", F::Valor},
                        {"RRessarcimento", "VlrRessarcimentos", F::Valor}},
                       {"Devoluções", "ICMS Devoluções", "Ressarcimentos"});
    // GNER_DAR takes the first of the three free columns, without a value format, and moves the
    // returns and their ICMS one column to the right. RRessarcimento thus holds the ICMS of the
    // returns here, under a heading that says so.
    ImprimirQuadroXIII(cdsQXIIIPII, "Fornecedores Não Inscritos no CACEAL", "Quadro XIII PII", "Inscrição Federal",
                       {{"RCFOP", "IncrFederal"},
                        {"RBaseCalculo", "VlrBaseCalculo", F::Valor},
                        {"RImpCredDeb", "VlrICMS", F::Valor},
                        {"RValorDeducoes", "GNER_DAR"},
                        {"RICMSDeducoes", "VlrDevolucoes", F::Valor},
                        {"RRessarcimento", "VlrICMSDevolucoes", F::Valor}},
                       {"GNRE/DAR", "Devoluções", "ICMS Devoluções"});
    // Prints at once and outside Blocos(), because pumps, nozzles and seals nest in a way that one
    // dataset with one row band cannot show.
    ImprimirBombas();
    const auto I = TRotuloValor::Inalterado;
    Blocos().Imprimir(Quadro(cdsQXIVPII, "Quadro XIV PII",
                             "Informações Mensais dos Estoques de Combustíveis - Movimentação", I, 36, 37,
                             {{"RBomba", "SEQBOMBA"},
                              {"RNumSerial", "SERIE"},
                              {"RBico", "NUMBICO"},
                              {"RCombustivel", "DESCRCOMBUST"},
                              {"RAbertura", "ESTABERTURA", F::Valor},
                              {"RFechamento", "ESTFECHAMENTO", F::Valor},
                              {"RSemInterv", "SEMINTERVENCAO", F::Valor},
                              {"RComInterv", "COMINTERVENCAO", F::Valor},
                              {"RNovoLacre", "NOVOLACRE"},
                              {"RAfericao", "AFERICAO", F::Valor},
                              {"RPerdaGanho", "PERDAGANHO", F::Valor}}));
    Blocos().Imprimir(Quadro(cdsQXIVPIII, "Quadro XIV PIII",
                             "Informações Mensais dos Estoques de Combustíveis - Estoque Físico", I, 38, 39,
                             {{"RTanque", "TANQUE"},
                              {"RCodCombustivel", "TIPOCOMBUST"},
                              {"RCombustivel", "DESCRCOMBUST"},
                              {"REstoqueAbertura", "ESTOQABERTURA", F::Valor},
                              {"REstoqueFechamento", "ESTOQFECHAMENTO", F::Valor},
                              {"RVolumeRecebido", "VOLUMERECEB", F::Valor}}));
}

// Serves the quadros made of sequence, description and value. The value has no format here and
// goes out as the field gives it.
void TfrDac2008::ImprimirQuadro(TnClientDataSet* ds, const std::string& descricao, const std::string& nome) {
    const bool inicial = ds == cdsQI;
    TnBloco b = Quadro(ds, nome, descricao, inicial ? TRotuloValor::Invisivel : TRotuloValor::Visivel, 11,
                       inicial ? 15 : 12, {{"RSequencia", "Seq"}, {"RDescricao", "Descr"}, {"RValor", "Valor"}});
    // An indicator of Quadro I answers "Não" to "0", "Sim" to anything else.
    if (inicial)
        b.Linha = [this, ds] {
            // The word is looked for anywhere in the description, with its capital. A matching row
            // with value "0" prints "Não"; one with "1", or with no value at all, prints "Sim".
            // Other rows keep the RValor that the column list gave them.
            if (ds->FieldByName("Descr")->AsString().find("Indicador") != std::string::npos)
                RepParam("RValor", ds->FieldByName("Valor")->AsString() == "0" ? "Não" : "Sim");
            // Must stay equal to the row band passed to Quadro above for this dataset.
            return 15;
        };
    Blocos().Imprimir(b);
}

// Used for entries and exits alike, with the label left as it was. The variables set here are used
// again by the totals, which therefore have to wait until the last line is out.
void TfrDac2008::ImprimirQuadroCFOP(TnClientDataSet* ds, const std::string& descricao, const std::string& nome) {
    using F = TnFormatoColuna;
    Blocos().Imprimir(Quadro(ds, nome, descricao, TRotuloValor::Inalterado, 13, 14,
                             {{"RCFOP", "CodigoCFOP"},
                              {"RValorContabil", "VlrContabil", F::Valor},
                              {"RBaseCalculo", "OperacaoImposto.BaseCalculo", F::Valor},
                              {"RImpCredDeb", "OperacaoImposto.ValorImposto", F::Valor},
                              {"RNaoCreditado", "OperacaoSemImposto.Isentas", F::Valor},
                              {"ROutras", "OperacaoSemImposto.Outras", F::Valor},
                              {"RSubstTrib", "VlrSubstTrib", F::Valor}}));
}

// The totals of the entries stand under their lines from the row the
// provider leaves current; with lines and no totals row they read as zero,
// and with a totals row and no lines they print alone.
void TfrDac2008::ImprimirTotaisQuadroIIPI() {
    using F = TnFormatoColuna;
    TnClientDataSet* t = cdsQIIPIReg25;
    // Both datasets have to be empty for the totals to be left out.
    if (cdsQIIPI->IsEmpty() && t->IsEmpty()) return;
    // The same six variables as in the CFOP lines, filled from fields with other names, such as
    // CreditoImposto for RImpCredDeb. Formatting goes through the function of the block printer,
    // so that totals and lines look alike.
    for (const auto& [variavel, campo] : {std::pair{"RValorContabil", "ValorContabil"},
                                          std::pair{"RBaseCalculo", "BaseCalculo"},
                                          std::pair{"RImpCredDeb", "CreditoImposto"},
                                          std::pair{"RNaoCreditado", "Isentas"},
                                          std::pair{"ROutras", "Outras"},
                                          std::pair{"RSubstTrib", "SubsTribut"}})
        RepParam(variavel, TnImpressorBlocos::Formatar(t->FieldByName(campo), F::Valor));
    RepPrintSection(22);
}

// The block arrives by value, so the changes stay in this copy. The test takes no row: it reads
// whatever row its dataset stands on, and must be called while the block is on the row in
// question.
void TfrDac2008::ImprimirQuadroSemZeros(TnBloco b, std::function<bool()> zerada) {
    b.Zerada = std::move(zerada);
    b.Adiada = true;
    Blocos().Imprimir(b);
}

// The column band is given as 0 because the headings have variable texts: they are printed as
// section 33 by the opening below, once those texts are set.
void TfrDac2008::ImprimirQuadroXIII(TnClientDataSet* ds, const std::string& descricao, const std::string& nome,
                                    const std::string& inscricao, std::vector<TnColunaBloco> colunas,
                                    const std::vector<std::string>& titulos) {
    TnBloco b = Quadro(ds, nome, descricao, TRotuloValor::Visivel, 0, 34, std::move(colunas));
    // The three last columns of the two parts hold different figures.
    b.Abertura = [this, abrir = std::move(b.Abertura), inscricao, titulos] {
        abrir();
        RepParam("RInscricao", inscricao);
        RepParam("RTitDeducoes", titulos.at(0));
        RepParam("RTitICMSDeducoes", titulos.at(1));
        RepParam("RTitRessarcimento", titulos.at(2));
        RepPrintSection(33);
    };
    Blocos().Imprimir(b);
}

// Pumps, nozzles and seals share section 35. The three variables are set together each time, so a
// seal, which has one text, does not repeat the maker or tank of the line before.
void TfrDac2008::LinhaBomba(const std::string& texto1, const std::string& texto2, const std::string& texto3) {
    RepParam("RDescrBBL1", texto1);
    RepParam("RDescrBBL2", texto2);
    RepParam("RDescrBBL3", texto3);
    RepPrintSection(35);
}

// The filter stays on after the quadro: each pump sets its own before its
// nozzles and seals are read.
void TfrDac2008::FiltrarDaBomba(TnClientDataSet* ds, const std::string& filtro) {
    // The filter is off while its text changes and then goes on again, so the rows are chosen by
    // the new pump from the start.
    ds->SetFiltered(false);
    ds->SetFilter(filtro);
    ds->SetFiltered(true);
}

// Prints each pump followed by its nozzles and then its seals. Without pumps nothing prints, not
// even the title, whatever the other two datasets hold.
void TfrDac2008::ImprimirBombas() {
    TnClientDataSet* bombas = cdsQXIVPIBombas;
    if (bombas->IsEmpty()) return;
    ImprimirTituloQuadro(
        0, "Quadro XIV PI",
        "Informações Mensais dos Estoques de Combustíveis - Bombas, Bicos e Lacres da Bomba");
    // The positions are looked up once, so the loop reaches the three fields by number and does
    // not search for their names at each pump.
    ixBombasSerie = bombas->FieldByName("SERIE")->Index();
    ixBombasFabricante = bombas->FieldByName("FABRICANTE")->Index();
    ixBombasModelo = bombas->FieldByName("MODELO")->Index();
    for (bombas->First(); !bombas->Eof(); bombas->Next()) {
        TField* serie = bombas->Fields(ixBombasSerie);
        TField* fabricante = bombas->Fields(ixBombasFabricante);
        TField* modelo = bombas->Fields(ixBombasModelo);
        LinhaBomba("Bomba: Número de Série: " + serie->AsString(), "Fabricante: " + fabricante->AsString(),
                   "Modelo: " + modelo->AsString());
        // A pump is known by serial number, maker and model together: with the serial alone, two
        // makers that both used number 10 would share their nozzles. The nozzle and seal datasets
        // need these same three fields.
        const std::string filtro = FiltroIgual("SERIE", serie->Value()) + " AND " +
                                   FiltroIgual("FABRICANTE", fabricante->Value()) + " AND " +
                                   FiltroIgual("MODELO", modelo->Value());
        TnClientDataSet* bicos = cdsQXIVPIBicos;
        // Has to come before First(), so that the walk begins at the first nozzle of this pump. A
        // pump without nozzles skips the loop and goes on to its seals.
        FiltrarDaBomba(bicos, filtro);
        for (bicos->First(); !bicos->Eof(); bicos->Next())
            LinhaBomba("     Num Bico: " + bicos->FieldByName("NUMBICO")->AsString(),
                       "Combustível: " + bicos->FieldByName("TIPOCOMBUST")->AsString() + " - " +
                           bicos->FieldByName("DESCRCOMBUST")->AsString(),
                       "Tanque: " + bicos->FieldByName("NUMTANQUE")->AsString());
        TnClientDataSet* lacres = cdsQXIVPILacres;
        // The same filter text serves the seals, which print in the order of NUMLACRE set when the
        // datasets were fetched.
        FiltrarDaBomba(lacres, filtro);
        for (lacres->First(); !lacres->Eof(); lacres->Next())
            LinhaBomba("     Lacre Sefaz: " + lacres->FieldByName("NUMLACRE")->AsString(), "", "");
    }
}
