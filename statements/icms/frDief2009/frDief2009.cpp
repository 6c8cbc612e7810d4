/*
 * Prints the quadros and annexes of the DIEF from tables that are looked up by name in the
 * provider. PegarDataSets fills the dataset members and ImprimirBlocos reads them, so the lookup
 * must come first. Each printing method describes its table as a TnBloco, with bands, columns and
 * a rule for zero rows, and hands it to Blocos().Imprimir. The blocks are built through Quadro,
 * which adds the name from NomeQuadro and ties the column titles to the block's opening. The stock
 * quadros are first folded into a temporary table with one row for each item.
 */
#include "frDief2009.h"

#include <memory>
#include <utility>
#include <vector>

#include "Nutil.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDief2009)

void TfrDief2009::PegarDataSets() {
    // The first argument names the quadro in the error that ends the run when the provider lacks
    // the table. The lookups run from top to bottom, so the first missing table is the one
    // reported.
    BuscarQuadro("Quadro 10", "cdsQ10", cdsQuadro10);
    BuscarQuadro("Quadro 11", "cdsQ11Ent", cdsQuadro11Ent);
    BuscarQuadro("Quadro 11", "cdsQ11Sai", cdsQuadro11Sai);
    BuscarQuadro("Quadro 12", "cdsQ12", cdsQuadro12);
    BuscarQuadro("Quadro 13", "cdsQ13", cdsQuadro13);
    BuscarQuadro("Quadro 14 e 16", "cdsQ14e16", cdsQuadro14e16);
    BuscarQuadro("Quadro 15 e 17", "cdsQ15e17", cdsQuadro15e17);
    BuscarQuadro("Quadro 18", "cdsQ18", cdsQuadro18);
    BuscarQuadro("Quadro 19", "cdsQ19", cdsQuadro19);
    BuscarQuadro("Quadro 20", "cdsQ20", cdsQuadro20);
    BuscarQuadro("Anexo I", "cdsAnexoIEnt", cdsAnexoIEnt);
    BuscarQuadro("Anexo I", "cdsAnexoISai", cdsAnexoISai);
    BuscarQuadro("Anexo III", "cdsAnexoIII", cdsAnexoIII);
    BuscarQuadro("Anexo V", "cdsAnexoV", cdsAnexoV);
}

// The order of the calls is the order on paper. Quadros behind comValor vanish with their title
// when they hold no value. Quadro 11 and the annexes go without that test, so rows of zeros still
// give them a title, while a table without rows prints nothing.
void TfrDief2009::ImprimirBlocos() {
    const auto comValor = [](TnClientDataSet* ds, bool textos = false) { return QuadroTemValor(ds, textos); };
    // The flag is for the texts of quadro 10. Whether the quadro appears still hangs on Valor: a
    // row with a ValorTexto but a null Valor does not bring it out.
    if (comValor(cdsQuadro10, true)) ImprimirQuadro(cdsQuadro10, 10, "Dados do Contribuinte", "");
    ImprimirQuadroCFOP(cdsQuadro11Ent, "Livro de Apuração - Entradas", "Operações com Crédito de Imposto",
                       "Operações sem Crédito de Imposto", "Imposto Creditado");
    ImprimirQuadroCFOP(cdsQuadro11Sai, "Livro de Apuração - Saídas", "Operações com Débito de Imposto",
                       "Operações sem Débito de Imposto", "Imposto Debitado");
    if (comValor(cdsQuadro12)) ImprimirQuadro(cdsQuadro12, 12, "Outras Informações do Mês", "Valor");
    if (comValor(cdsQuadro13)) ImprimirQuadro(cdsQuadro13, 13, "Despesas do Ano Anterior", "Valor");
    if (comValor(cdsQuadro14e16)) ImprimirQuadroAnos(cdsQuadro14e16, 1416, "Estoque Inicial (Ano Anterior e Atual)");
    if (comValor(cdsQuadro15e17)) ImprimirQuadroAnos(cdsQuadro15e17, 1517, "Estoque Final (Ano Anterior e Atual)");
    if (comValor(cdsQuadro18)) ImprimirQuadro(cdsQuadro18, 18, "Apuração do ICMS - Débitos do Imposto", "Valor");
    if (comValor(cdsQuadro19)) ImprimirQuadro(cdsQuadro19, 19, "Apuração do ICMS - Créditos do Imposto", "Valor");
    if (comValor(cdsQuadro20)) ImprimirQuadro(cdsQuadro20, 20, "Apuração do ICMS", "Valor");
    ImprimirAnexoI(cdsAnexoIEnt, "Compras de Produtor Rural - Entradas");
    // No option in force reads as "Outros".
    const Variant opcao = nDMSQLDataSet->PegarValorCampo(
        "OPCAOICMSPA", "ANEXOI",
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(CodigoEmpresa(), TFieldType::ftSmallint) +
            " and CODIGOESTAB = " + Nutil::ValorParaSQL(CodigoEstab(), TFieldType::ftSmallint) +
            " and DATAICMSPA <= " + Nutil::ValorParaSQL(Variant::FromDate(DataInicial()), TFieldType::ftDate) +
            " and APURAICMSPA = '1'");
    // The default 5 is the code of "Outros" in DescricaoAtividadeAnexoI, so the two must change
    // together. The option's date is compared with the first day of the period: for March 2025 an
    // option of 1 March counts and one of 2 March does not.
    ImprimirAnexoI(cdsAnexoISai, DescricaoAtividadeAnexoI(Vexfuncoes_u::VarToIntDef(opcao, 5)) + " - Saídas");
    ImprimirAnexoIII();
    ImprimirAnexoV();
}

std::string TfrDief2009::NomeQuadro(int quadro) {
    switch (quadro) {
        case 1: return "Anexo I";
        case 3: return "Anexo III";
        case 5: return "Anexo V";
        case 1416:
        case 1517: {
            // The four digits are two quadro numbers side by side: "1416" splits into "14" and
            // "16". A joined code therefore needs two digits for each number.
            const std::string c = IntToStr(quadro);
            return "Quadro " + c.substr(0, 2) + " e " + c.substr(2, 2);
        }
        default: return "Quadro " + FormatFloat("00", quadro);
    }
}

std::string TfrDief2009::DescricaoAtividadeAnexoI(int codigo) {
    switch (codigo) {
        case 1: return "Transporte";
        case 2: return "Comunicação";
        case 3: return "Fornecimento Água";
        case 4: return "Fornecimento Energia";
        case 5: return "Outros";
        case 6: return "Extração Minério";
        // An unknown code is no error: code 7 gives an empty text, and the title of the exits
        // becomes " - Saídas".
        default: return "";
    }
}

// Common start of the blocks here. Without titulos the opening stays as BlocoQuadro made it; with
// titulos it is wrapped, the old opening being moved into the new function before b.Abertura is
// assigned.
TnBloco TfrDief2009::Quadro(TnClientDataSet* ds, int quadro, const std::string& descricao,
                            int bandaColunas, int bandaLinha, std::vector<TnColunaBloco> colunas,
                            std::function<void()> titulos) {
    TnBloco b = BlocoQuadro(ds, NomeQuadro(quadro), descricao, bandaColunas, bandaLinha, std::move(colunas));
    // The column titles go with the title, also when it opens a new page.
    if (titulos) b.Abertura = [abrir = std::move(b.Abertura), titulos = std::move(titulos)] {
        // The titles are set before the old opening runs, because that opening prints the band
        // that shows them.
        titulos();
        abrir();
    };
    return b;
}

void TfrDief2009::ImprimirQuadro(TnClientDataSet* ds, int quadro, const std::string& descricao,
                                 const std::string& titValor) {
    using F = TnFormatoColuna;
    // Quadro 10 shows the declaration's text of each value.
    const bool textos = quadro == 10;
    // Band 11 holds the column titles in both cases. Quadro 10 prints its lines in band 15 with
    // the text as it stands, the others in band 12 with a formatted amount.
    TnBloco b = Quadro(ds, quadro, descricao, 11, textos ? 15 : 12,
                       {{"pSequencia", "Seq"},
                       {"pDescricao", "Descr"},
                       textos ? TnColunaBloco{"pValor", "ValorTexto"} : TnColunaBloco{"pValor", "Valor", F::Valor}},
                      [this, titValor] {
                          RepParam("pTitDescricao", "Descrição");
                          // ImprimirQuadroAnos uses bands 11 and 12 too and fills the origin
                          // column. Blanking pTitOrigem and pOrigem keeps "Ano Anterior" of Quadro
                          // 15 e 17 out of Quadro 18.
                          RepParam("pTitOrigem", "");
                          RepParam("pTitValor", titValor);
                          RepParam("pOrigem", "");
                      });
    // This decides which lines count as zero when omission is on. In quadro 10 that is a blank
    // ValorTexto, so " " goes and "0" stays; elsewhere it is a zero Valor.
    if (textos)
        b.Zerada = [ds] { return Trim(ds->FieldByName("ValorTexto")->AsString()).empty(); };
    else
        b.Zeros = {"Valor"};
    Blocos().Imprimir(b);
}

void TfrDief2009::ImprimirQuadroCFOP(TnClientDataSet* ds, const std::string& descricao, const std::string& titCom,
                                     const std::string& titSem, const std::string& titTipoImposto) {
    using F = TnFormatoColuna;
    // The number is fixed at 11 for entries and exits alike; the description and the three titles
    // passed in tell them apart.
    TnBloco b = Quadro(ds, 11, descricao, 13, 14,
                       {{"pCFOP", "CodigoCFOP"},
                       {"pValorContabil", "VlrContabil", F::Valor},
                       {"pBaseCalculo", "OperacaoImposto.BaseCalculo", F::Valor},
                       {"pImpCredDeb", "OperacaoImposto.ValorImposto", F::Valor},
                       {"pNaoCreditado", "OperacaoSemImposto.Isentas", F::Valor},
                       {"pOutras", "OperacaoSemImposto.Outras", F::Valor}},
                      [this, titCom, titSem, titTipoImposto] {
                          RepParam("pTitOperacoesCom", titCom);
                          RepParam("pTitOperacoesSem", titSem);
                          RepParam("pTitTipoImposto", titTipoImposto);
                      });
    // A CFOP counts as zero when all five amounts are zero, so one with just an accounting value
    // still prints.
    b.Zeros = {"VlrContabil", "OperacaoImposto.BaseCalculo", "OperacaoImposto.ValorImposto",
               "OperacaoSemImposto.Isentas", "OperacaoSemImposto.Outras"};
    Blocos().Imprimir(b);
}

// Folds the rows of each Seq into one line with two years. Rows 02/10, 01/100 and 01/150 become 01
// with 100 and 150, then 02 with 10 and no current year.
void TfrDief2009::ImprimirQuadroAnos(TnClientDataSet* ds, int quadro, const std::string& descricao) {
    using F = TnFormatoColuna;
    // One line an item: the first row of its Seq is the previous year's,
    // the next the current year's.
    auto anos = std::make_unique<TnClientDataSet>();
    anos->FieldDefs().Add("Seq", TFieldType::ftString, 2);
    anos->FieldDefs().Add("Descricao", TFieldType::ftString, 150);
    anos->FieldDefs().Add("VlrAnt", TFieldType::ftFMTBcd, 2);
    anos->FieldDefs().Add("VlrAtu", TFieldType::ftFMTBcd, 2);
    anos->CreateDataSet();
    // FindKey searches by this index, so it must be set before the loop. It also sorts the printed
    // lines, as text: "02" comes before "10", but an unpadded "2" would come after it.
    anos->SetIndexFieldNames("Seq");
    TField* fSeq = ds->FieldByName("Seq");
    TField* fDescr = ds->FieldByName("Descr");
    TField* fValor = ds->FieldByName("Valor");
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (fSeq->IsNull()) continue;
        // A hit leaves the cursor on the item's row, which Edit then changes. Each further row of
        // the same Seq overwrites VlrAtu, so the last one wins.
        if (anos->FindKey({fSeq->AsString()})) {
            anos->Edit();
            anos->FieldByName("VlrAtu")->SetValue(fValor->Value());
        } else {
            const std::string d = fDescr->AsString();
            // Cuts the text up to the first hyphen, which holds the year: "2024 - Isentas - B"
            // becomes " Isentas - B", its leading space kept. The description is taken from the
            // item's first row alone.
            const auto hifen = d.find('-');
            anos->Append();
            anos->FieldByName("Seq")->SetAsString(fSeq->AsString());
            anos->FieldByName("Descricao")->SetAsString(hifen == std::string::npos ? d : d.substr(hifen + 1));
            anos->FieldByName("VlrAnt")->SetValue(fValor->Value());
        }
        anos->Post();
    }
    // The block reads from anos, which this method owns, so printing has to finish before the
    // method returns. The previous year goes into the origin column of bands 11 and 12.
    TnBloco b = Quadro(anos.get(), quadro, descricao, 11, 12,
                       {{"pSequencia", "Seq"},
                       {"pDescricao", "Descricao"},
                       {"pOrigem", "VlrAnt", F::Valor},
                       {"pValor", "VlrAtu", F::Valor}},
                      [this] {
                          RepParam("pTitDescricao", "Descrição");
                          RepParam("pTitOrigem", "Ano Anterior");
                          RepParam("pTitValor", "Ano Atual");
                      });
    b.Zeros = {"VlrAnt", "VlrAtu"};
    Blocos().Imprimir(b);
}

void TfrDief2009::ImprimirAnexoI(TnClientDataSet* ds, const std::string& descricao) {
    // No titulos here or in the other two annexes: their column bands need no text from this code.
    TnBloco b = Quadro(ds, 1, descricao, 16, 17,
                       {{"pCodigoMunic", "CodigoMunic"},
                        {"pNomeMunic", "NomeMunic"},
                        {"pValor", "Valor", TnFormatoColuna::Valor}});
    b.Zeros = {"Valor"};
    Blocos().Imprimir(b);
}

void TfrDief2009::ImprimirAnexoIII() {
    using F = TnFormatoColuna;
    TnBloco b = Quadro(cdsAnexoIII, 3, "Impostos Devidos no Mês", 18, 19,
                       {{"pImposto", "CodigoImposto"},
                       {"pDescricao", "DescrImposto"},
                       {"pVlrICMS", "ValorICMS", F::Valor},
                       {"pVlrRessarc", "ValorResComp", F::Valor},
                       {"pVlrTotal", "ValorTotal", F::Valor}});
    b.Zeros = {"ValorICMS", "ValorResComp", "ValorTotal"};
    Blocos().Imprimir(b);
}

void TfrDief2009::ImprimirAnexoV() {
    using F = TnFormatoColuna;
    TnBloco b = Quadro(cdsAnexoV, 5, "Vendas com Cartão de Crédito", 20, 21,
                       {{"pCPFCNPJ", "InscrFederal"},
                       {"pRazaoSocial", "RazaoSocial"},
                       {"pBandeira", "Bandeira"},
                       {"pVlrFatur", "TotalVenda", F::Valor},
                       {"pVlrEstorno", "TotalEstorno", F::Valor}});
    b.Zeros = {"TotalVenda", "TotalEstorno"};
    Blocos().Imprimir(b);
}
