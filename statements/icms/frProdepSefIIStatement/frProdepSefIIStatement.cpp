/*
 * Prints the entries and exits of each period line by line, grouped by movement and
 * sub-assessment, and closes with a totalisation band per sub-assessment. ImprimirPeriodo runs a
 * new provider and keeps its table as curDados; ImprimirMovimentacao filters and prints the rows
 * while Totalizar folds each printed one into cdsTotalGerarSubApuracao, which ImprimirTotal then
 * reads. Two sums run side by side: the totaliser's for the Total bands, and that dataset for the
 * closing bands. LerParametros has to come first, since bands, filter and formulas depend on the
 * incentive type and codes it stores.
 */
#include "frProdepSefIIStatement.h"

#include <cmath>

#include "Exception.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "Nutilicmspe.h"
#include "SysUtils.h"
#include "TnImpressorBlocos.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrProdepSefIIStatement)

namespace {

// Typed access to the provider's columns: Campos pairs each column name with the pointer that
// receives its field. ImprimirMovimentacao and Totalizar both get the map from curDados and read
// the current row through it, so the values change as the cursor moves. A new column needs its
// pointer here and its entry in Campos, or the pointer stays null.
class TMapLctos : public TnMapa {
public:
    TField *DATALCTOFIS = nullptr, *PERCENTUAL = nullptr, *SUBAPURACAOBENEFICIO = nullptr, *TipoMov = nullptr,
           *CODIGOPESSOA = nullptr, *NUMERONF = nullptr, *CodigoCFOP = nullptr, *EntradasNaoIncentivadas = nullptr,
           *EntradasIncentivadas = nullptr, *SaidasNaoIncentivadas = nullptr, *SaidasIncentivadas = nullptr,
           *SaldoDevedorICMS = nullptr, *CreditoPresumidosEntradas = nullptr, *CreditoPresumidoSaidas = nullptr,
           *TotalIncentivadoProdep = nullptr, *ALIQICMS = nullptr, *SaldoICMS = nullptr,
           *EntradasNaoIncentivadasAliqICMS = nullptr, *EntradasIncentivadasAliqICMS = nullptr,
           *SaidasNaoIncentivadasAliqICMS = nullptr, *SaidasIncentivadasAliqICMS = nullptr,
           *EntradasNaoIncentivadasICMS = nullptr, *EntradasCreditoIncentivado = nullptr,
           *EntradasIncentivadasICMS = nullptr, *SaidasNaoIncentivadasICMS = nullptr, *SaidasIncentivadasICMS = nullptr,
           *SaidasIncentivadasForaNordeste = nullptr, *CreditoPresumidoForaNordeste = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"DATALCTOFIS", &DATALCTOFIS},
                {"PERCENTUAL", &PERCENTUAL},
                {"SUBAPURACAOBENEFICIO", &SUBAPURACAOBENEFICIO},
                {"TipoMov", &TipoMov},
                {"CODIGOPESSOA", &CODIGOPESSOA},
                {"NUMERONF", &NUMERONF},
                {"CodigoCFOP", &CodigoCFOP},
                {"EntradasNaoIncentivadas", &EntradasNaoIncentivadas},
                {"EntradasIncentivadas", &EntradasIncentivadas},
                {"SaidasNaoIncentivadas", &SaidasNaoIncentivadas},
                {"SaidasIncentivadas", &SaidasIncentivadas},
                {"SaldoDevedorICMS", &SaldoDevedorICMS},
                {"CreditoPresumidosEntradas", &CreditoPresumidosEntradas},
                {"CreditoPresumidoSaidas", &CreditoPresumidoSaidas},
                {"TotalIncentivadoProdep", &TotalIncentivadoProdep},
                {"ALIQICMS", &ALIQICMS},
                {"SaldoICMS", &SaldoICMS},
                {"EntradasNaoIncentivadasAliqICMS", &EntradasNaoIncentivadasAliqICMS},
                {"EntradasIncentivadasAliqICMS", &EntradasIncentivadasAliqICMS},
                {"SaidasNaoIncentivadasAliqICMS", &SaidasNaoIncentivadasAliqICMS},
                {"SaidasIncentivadasAliqICMS", &SaidasIncentivadasAliqICMS},
                {"EntradasNaoIncentivadasICMS", &EntradasNaoIncentivadasICMS},
                {"EntradasCreditoIncentivado", &EntradasCreditoIncentivado},
                {"EntradasIncentivadasICMS", &EntradasIncentivadasICMS},
                {"SaidasNaoIncentivadasICMS", &SaidasNaoIncentivadasICMS},
                {"SaidasIncentivadasICMS", &SaidasIncentivadasICMS},
                {"SaidasIncentivadasForaNordeste", &SaidasIncentivadasForaNordeste},
                {"CreditoPresumidoForaNordeste", &CreditoPresumidoForaNordeste}};
    }
};

// The line and total variables cleared before each line.
const char* const kVariaveisLinha[] = {
    "pNumeroNF", "pData", "pPercentual", "pCFOP", "pEntradasInc", "pEntradasNaoInc", "pCredPresEnt",
    "pSaidasNaoInc", "pSaidasInc", "pCredPresSai", "pTotalEntIncentivados", "pTotalEntNaoIncentivados",
    "pTotalSaiNaoIncentivados", "pTotalSaiIncentivados", "pTotalSaldoDevedorICMS", "pTotalCreditoPresumidoEnt",
    "pTotalCreditoPresumidoSai", "pTotalIncentivadoProdep", "pTotalSaldoICMS", "pEntradasIncAliqICMS",
    "pEntradasNaoIncAliqICMS", "pSaidasIncAliqICMS", "pSaidasNaoIncAliqICMS", "pEntradasIncICMS",
    "pEntradasNaoIncICMS", "pSaidasIncICMS", "pSaidasNaoIncICMS"};
// Stops the build when a name is added to or dropped from the list without the count being changed
// as well.
static_assert(std::size(kVariaveisLinha) == 27);

// The values the totalisation adds up by sub-assessment.
const char* const kSomados[] = {"EntradasIncentivadas",       "EntradasNaoIncentivadas",  "EntradasIncentivadasICMS",
                                "EntradasCreditoIncentivado", "EntradasNaoIncentivadasICMS", "SaidasNaoIncentivadas",
                                "SaidasIncentivadas",         "SaidasNaoIncentivadasICMS", "SaidasIncentivadasICMS",
                                "CreditoPresumidosEntradas",  "CreditoPresumidoSaidas",   "SaidasIncentivadasForaNordeste",
                                "CreditoPresumidoForaNordeste"};

std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }

// The amount cut (not rounded) to cents, toward zero, as a decimal: 0,29
// stays 0,29 although 0.29 * 100 is 28.999... as a double.
double TruncarCentavos(double v) {
    // Rounding at the sixth decimal first removes the binary error, then the cut is made: 0.29
    // becomes 290000, then 29 cents; 12.349 becomes 1234.9 and is cut to 12.34, and -12.349 to
    // -12.34. A value within half a millionth of the next cent therefore goes up to it.
    const double centavos = std::round(v * 1e6) / 1e4;
    return std::trunc(centavos) / 100;
}

}  // namespace

void TfrProdepSefIIStatement::LerParametros() {
    DefinirPeriodo(ParamData("pDataInicial"), ParamData("pDataFinal"));
    FMovimento = Trim(RepParam("pMovimento"));
    // The sub-assessments asked for, whole codes; "1" first asks for the
    // products without incentive too.
    FSubApuracoes.clear();
    std::string codigo;
    // The semicolon added at the end flushes the last code, which would otherwise be lost. Runs of
    // separators yield no empty codes: "1; 2,3" gives "1", "2" and "3".
    for (char c : Trim(RepParam("pSubApuracao")) + ";") {
        if (c == ';' || c == ',' || c == ' ') {
            if (!codigo.empty()) FSubApuracoes.push_back(codigo);
            codigo.clear();
        } else {
            codigo += c;
        }
    }
    // Position counts here: "1;3" turns the flag on, while "3;1" does not, although code 1 is
    // selected in both.
    FNaoIncentivado = !FSubApuracoes.empty() && FSubApuracoes.front() == "1";
    FTipoIncentivo = RepParam("pTipoIncentivo");
    // The text is kept for the provider and the number for the choices made here; an unreadable
    // text counts as 0 and follows the paths of the types other than 1 and 4.
    FIncentivo = StrToIntDef(Trim(FTipoIncentivo), 0);
    const bool um = FIncentivo == 1;
    // Incentive type 1 has its own set of bands, 14 to 19, and the other types share 8 to 13. The
    // two sets run parallel, six apart, so a band added to one needs its counterpart in the other.
    FBandaCabEntradas = um ? 14 : 8;
    FBandaDetEntradas = um ? 15 : 9;
    FBandaCabSaidas = um ? 16 : 10;
    FBandaDetSaidas = um ? 17 : 11;
    FBandaTotal = um ? 19 : 13;
    FBandaTotalizacao = um ? 18 : 12;
}

void TfrProdepSefIIStatement::AntesEstabelecimento() {
    // Each establishment of the run must assess under SEF II.
    TnUtilICMSPE* opcao = Nutilicmspe::ControleICMSPE();
    // The old key is cleared and the new one set in full before the type is read. The date asked
    // is the end of the whole run, so the option in force on that day decides for all its months.
    opcao->LimparChave();
    opcao->SetCodigoEmpresa(CodigoEmpresa());
    opcao->SetCodigoEstab(CodigoEstab());
    opcao->SetDataOpcao(DataFinal());
    if (opcao->GetTipoApuracao() == 1)
        throw Exception("Opção ICMS/PE SEFII não cadastrada. Efetuar a mesma antes de continuar!");
}

// Compares whole codes, so "1" does not let "10" through. An empty code never matches; the rows
// without a sub-assessment are admitted by the caller's own test of FNaoIncentivado.
bool TfrProdepSefIIStatement::VerificarOpcao(const std::string& codigo) const {
    if (codigo.empty()) return false;
    for (const auto& c : FSubApuracoes)
        if (c == codigo) return true;
    return false;
}

void TfrProdepSefIIStatement::ImprimirPeriodo() {
    // The month's provider, in place of the last month's.
    cdsTotalGerarSubApuracao.reset();
    // curDados points to a table obtained from FDM, so it is cleared before FDM is replaced and
    // can't be left on the old provider if creating or running the new one throws.
    curDados = nullptr;
    FDM = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarICMSPEProdepSEFII");
    TnpqPowerParam* p = FDM->Params();
    p->Param("pDataInicial")->SetAsDate(PeriodoInicial());
    p->Param("pDataFinal")->SetAsDate(PeriodoFinal());
    p->Param("pCodigoEmpresa")->SetValue(IntToStr(CodigoEmpresa()));
    p->Param("pCodigoEstab")->SetValue(IntToStr(CodigoEstab()));
    p->Param("pTipoIncentivo")->SetValue(FTipoIncentivo);
    p->Param("pMovimento")->SetValue(FMovimento);
    // The provider runs on the parameters set above, and its table is asked for only afterwards.
    FDM->Executar();
    curDados = FDM->Tabela("curSaldoMovimento");
    ImprimirMovimentacao();
}

void TfrProdepSefIIStatement::ImprimirMovimentacao() {
    cdsTotalGerarSubApuracao = std::make_unique<TnClientDataSet>();
    // The totals take the same field definitions as the provider's table, which lets Totalizar
    // copy and add values under one name in both datasets.
    cdsTotalGerarSubApuracao->FieldDefs().Assign(curDados->FieldDefs());
    cdsTotalGerarSubApuracao->CreateDataSet();
    // Totalizar's FindKey searches on this index, and it also brings the blank sub-assessment
    // first in ImprimirTotal, where its amounts must be met before the coded ones.
    cdsTotalGerarSubApuracao->SetIndexFieldNames("SUBAPURACAOBENEFICIO");
    const TMapLctos& m = *curDados->PegarMapa<TMapLctos>();
    // Rows of a group must lie together for its header and total to come once. Movement 1, the
    // entries, sorts ahead of the exits.
    curDados->SetIndexFieldNames("TipoMov;SUBAPURACAOBENEFICIO");
    const auto entrada = [&m] { return m.TipoMov->AsInteger() == 1; };
    // The movements (entries, exits) and their sub-assessments, of the rows
    // printed; a total closes each, with the values of its movement summed.
    TnTotalizador t(curDados);
    // Builds the reader of a column that takes the entries' field or the exits' field according to
    // the current row, so one total band serves both movements. It refers to entrada, which is
    // declared before the totaliser and so outlives it.
    const auto valor = [&entrada](TField* e, TField* s) { return [&entrada, e, s] { return (entrada() ? e : s)->AsFloat(); }; };
    t.Coluna("pTotalNaoIncentivado", valor(m.EntradasNaoIncentivadas, m.SaidasNaoIncentivadas));
    t.Coluna("pTotalNaoIncentivadoICMS", valor(m.EntradasNaoIncentivadasICMS, m.SaidasNaoIncentivadasICMS));
    t.Coluna("pTotalIncentivado", valor(m.EntradasIncentivadas, m.SaidasIncentivadas));
    t.Coluna("pTotalIncentivadoICMS", valor(m.EntradasIncentivadasICMS, m.SaidasIncentivadasICMS));
    t.Coluna("pTotalCredito", valor(m.CreditoPresumidosEntradas, m.CreditoPresumidoSaidas));
    const auto total = [this, &t](const std::string& texto) {
        RepParam("pTotal", texto);
        // Puts in the report's parameters the sums of the level being closed, so the same band
        // serves the sub-assessment and the whole movement.
        t.Mostrar(*Rep()->GetParams(), t.Nivel());
        RepPrintSection(FBandaTotal);
    };
    // Each movement's header once, before its first line.
    const auto cabecalho = [this, &entrada] { RepPrintSection(entrada() ? FBandaCabEntradas : FBandaCabSaidas); };
    t.Grupo("TipoMov", [&m] { return Variant(m.TipoMov->AsInteger()); }, cabecalho, [total] { total("Total"); });
    t.Grupo("SUBAPURACAOBENEFICIO", [&m] { return Variant(m.SUBAPURACAOBENEFICIO->AsString()); }, {}, [&t, total] {
        // The code comes from the totaliser's key, not from the map: by the time a total prints,
        // the cursor has already moved on to the row that ended the group.
        const std::string sub = t.Chave(1).AsString();
        total(sub.empty() ? "Total:  Produto Não Incentivado " : "Total:  Sub - Apuração" + sub);
    });
    bool impresso = false;
    for (curDados->First(); !curDados->Eof(); curDados->Next()) {
        const std::string sub = m.SUBAPURACAOBENEFICIO->AsString();
        // A blank sub-assessment passes when FNaoIncentivado is on; anything else must be among
        // the codes asked for. With "1;3" the blank rows and codes 1 and 3 print and code 2 is
        // skipped; with "3" the blank rows are skipped too. Skipped rows reach neither of the two
        // sums.
        if (!sub.empty() || !FNaoIncentivado ? !VerificarOpcao(sub) : false) continue;
        impresso = true;
        // The groups that ended are closed before this row's values are written and added, so
        // their totals don't take in the new row. Abrir then starts the new groups, with their
        // header, and Somar adds the row once it is printed.
        t.Fechar();
        for (const char* v : kVariaveisLinha) RepParam(v, "");
        RepParam("pNumeroNF", m.NUMERONF->AsString());
        RepParam("pData", m.DATALCTOFIS->AsString());
        RepParam("pCFOP", m.CodigoCFOP->AsString());
        RepParam("pPercentual", Dinheiro(m.PERCENTUAL->AsFloat()));
        t.Abrir();
        if (entrada()) {
            RepParam("pEntradasInc", Dinheiro(m.EntradasIncentivadas->AsFloat()));
            RepParam("pEntradasNaoInc", Dinheiro(m.EntradasNaoIncentivadas->AsFloat()));
            RepParam("pEntradasIncAliqICMS", Dinheiro(m.EntradasIncentivadasAliqICMS->AsFloat()));
            RepParam("pEntradasNaoIncAliqICMS", Dinheiro(m.EntradasNaoIncentivadasAliqICMS->AsFloat()));
            RepParam("pEntradasIncICMS", Dinheiro(m.EntradasIncentivadasICMS->AsFloat()));
            RepParam("pEntradasNaoIncICMS", Dinheiro(m.EntradasNaoIncentivadasICMS->AsFloat()));
            RepParam("pCredPresEnt", Dinheiro(m.CreditoPresumidosEntradas->AsFloat()));
            // The header and the line, each once, or both open the next page.
            if (!TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {FBandaCabEntradas, 1, FBandaDetEntradas, 1},
                                                          TnFimPagina::Depois, false))
                RepPrintSection(FBandaCabEntradas);
            RepPrintSection(FBandaDetEntradas);
        } else {
            RepParam("pSaidasInc", Dinheiro(m.SaidasIncentivadas->AsFloat()));
            RepParam("pSaidasNaoInc", Dinheiro(m.SaidasNaoIncentivadas->AsFloat()));
            RepParam("pSaidasIncAliqICMS", Dinheiro(m.SaidasIncentivadasAliqICMS->AsFloat()));
            RepParam("pSaidasNaoIncAliqICMS", Dinheiro(m.SaidasNaoIncentivadasAliqICMS->AsFloat()));
            RepParam("pSaidasIncICMS", Dinheiro(m.SaidasIncentivadasICMS->AsFloat()));
            RepParam("pSaidasNaoIncICMS", Dinheiro(m.SaidasNaoIncentivadasICMS->AsFloat()));
            RepParam("pCredPresSai", Dinheiro(m.CreditoPresumidoSaidas->AsFloat()));
            if (!TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {FBandaCabSaidas, 1, FBandaDetSaidas, 1},
                                                          TnFimPagina::Depois, false))
                RepPrintSection(FBandaCabSaidas);
            RepPrintSection(FBandaDetSaidas);
        }
        Totalizar();
        t.Somar();
    }
    // Closes the groups of the last row, which no following row would close.
    t.Fechar();
    // With no row printed there is nothing to total, and the closing bands are left out.
    if (impresso) ImprimirTotal();
}

// Folds the current row of curDados into the one totals row of its sub-assessment, creating that
// row at the first occurrence. Entries and exits of a code meet in the same row, which is what
// allows the balance between them; blank codes gather in a row of their own.
void TfrProdepSefIIStatement::Totalizar() {
    const TMapLctos& m = *curDados->PegarMapa<TMapLctos>();
    TnClientDataSet& t = *cdsTotalGerarSubApuracao;
    const std::string chave = m.SUBAPURACAOBENEFICIO->AsString();
    if (t.FindKey({chave})) {
        t.Edit();
    } else {
        t.Append();
    }
    // Overwritten, not added: the row keeps the percentage of the last line folded into it.
    t.FieldByName("PERCENTUAL")->SetAsFloat(m.PERCENTUAL->AsFloat());
    t.FieldByName("SUBAPURACAOBENEFICIO")->SetAsString(chave);
    // The balance, the incentive and the final ICMS are not in this list because they are worked
    // out below; adding them here as well would count them twice.
    for (const char* c : kSomados)
        t.FieldByName(c)->SetAsFloat(t.FieldByName(c)->AsFloat() + curDados->FieldByName(c)->AsFloat());
    TField* saldoDevedor = t.FieldByName("SaldoDevedorICMS");
    TField* incentivado = t.FieldByName("TotalIncentivadoProdep");
    if (FIncentivo == 1) {
        // For type 1 the balance is exits' ICMS less entries' ICMS, and each line brings its share
        // at its own percentage. An exit of 1.000 and an entry of 400 at 75% leave a balance of
        // 600, an incentive of 750 - 300 = 450 and an ICMS of 150.
        const double d = m.SaidasIncentivadasICMS->AsFloat() - m.EntradasIncentivadasICMS->AsFloat();
        saldoDevedor->SetAsFloat(saldoDevedor->AsFloat() + m.SaidasIncentivadasICMS->AsFloat() -
                                 m.EntradasIncentivadasICMS->AsFloat());
        incentivado->SetAsFloat(incentivado->AsFloat() + d * m.PERCENTUAL->AsFloat() / 100);
    } else {
        // For the other types the incentive is set anew from the credits already accumulated, so
        // this must come after the summing loop. The provider's balance is taken from the exit
        // rows (movement 2) alone.
        incentivado->SetAsFloat(t.FieldByName("CreditoPresumidosEntradas")->AsFloat() +
                                t.FieldByName("CreditoPresumidoSaidas")->AsFloat());
        if (m.TipoMov->AsInteger() == 2) saldoDevedor->SetAsFloat(saldoDevedor->AsFloat() + m.SaldoDevedorICMS->AsFloat());
    }
    t.FieldByName("SaldoICMS")->SetAsFloat(saldoDevedor->AsFloat() - incentivado->AsFloat());
    t.Post();
}

// Writes one closing band for each coded sub-assessment, with the layout of type 4 or of the
// remaining types. When the totals hold nothing but blank codes no band comes out.
void TfrProdepSefIIStatement::ImprimirTotal() {
    double saidaNaoInc = 0, entradaNaoInc = 0;
    TnClientDataSet& t = *cdsTotalGerarSubApuracao;
    const auto v = [&t](const char* c) { return t.FieldByName(c)->AsFloat(); };
    for (t.First(); !t.Eof(); t.Next()) {
        // The running amounts include the row's own: 200 of a blank row followed by 50 in the
        // first coded row print as 250 there, and the next band starts again from zero.
        saidaNaoInc += v("SaidasNaoIncentivadas");
        entradaNaoInc += v("EntradasNaoIncentivadas");
        // The products without incentive carry into the next band.
        if (Trim(t.FieldByName("SUBAPURACAOBENEFICIO")->AsString()).empty()) continue;
        // The ICMS on incentivised exits less the credit of the entries, before the incentive.
        // Like the balance beside it, it can be negative, hence the tests for zero below.
        const double a = v("SaidasIncentivadasICMS") - v("EntradasCreditoIncentivado");
        const double s = v("SaldoDevedorICMS");
        RepParam("pSubApuracao", t.FieldByName("SUBAPURACAOBENEFICIO")->AsString());
        if (FIncentivo == 4) {
            RepParam("pTotalEntIncentivados", Dinheiro(v("EntradasIncentivadas")));
            RepParam("pTotalEntNaoIncentivados", Dinheiro(entradaNaoInc));
            RepParam("pTotalEntIncentivadosICMS", Dinheiro(v("EntradasIncentivadasICMS")));
            RepParam("pTotalEntNaoIncentivadosICMS", Dinheiro(v("EntradasNaoIncentivadasICMS")));
            RepParam("pTotalEntradaCreditoIncent", Dinheiro(v("EntradasCreditoIncentivado")));
            RepParam("pTotalSaiNaoIncentivados", Dinheiro(saidaNaoInc));
            RepParam("pTotalSaiIncentivados", Dinheiro(v("SaidasIncentivadas")));
            RepParam("pTotalSaiNaoIncentivadosICMS", Dinheiro(v("SaidasNaoIncentivadasICMS")));
            RepParam("pTotalSaiIncentivadosICMS", Dinheiro(v("SaidasIncentivadasICMS")));
            RepParam("pTotalSaldoDevedorICMS", Dinheiro(s > 0 ? s : 0));
            RepParam("pTotalCreditoPresumidoEnt", Dinheiro(a > 0 ? v("CreditoPresumidosEntradas") : 0));
            RepParam("pTotalCreditoPresumidoSai", Dinheiro(a > 0 ? v("CreditoPresumidoSaidas") : 0));
            RepParam("pTotalIncentivadoProdep", Dinheiro(s > 0 && a > 0 ? v("TotalIncentivadoProdep") : 0));
            RepParam("pTotalICMSAntesProd", Dinheiro(a > 0 ? a : 0));
            // Something is due only when both the balance and the ICMS before the incentive are
            // positive. With exits of 1.000, a credit of 300 and an incentive of 200, 700 - 200 =
            // 500 is to be paid.
            RepParam("pTotalIcmsPagar", Dinheiro(s > 0 && a > 0 ? a - v("TotalIncentivadoProdep") : 0));
        } else {
            const double s0 = s < 0 ? 0 : s;
            // The credit for exits outside the Nordeste is cut to cents first and leaves the
            // balance before the percentage is applied. A balance of 700 with a credit of 100,009
            // at 75% gives 100,00, then 600 x 75% = 450 and an incentive of 550.
            const double f = TruncarCentavos(v("CreditoPresumidoForaNordeste"));
            const double p = (s0 - f) * (v("PERCENTUAL") / 100);
            RepParam("pTotalEntIncentivados", Dinheiro(v("EntradasIncentivadas")));
            RepParam("pTotalEntNaoIncentivados", Dinheiro(entradaNaoInc));
            RepParam("pTotalSaiIncentivados", Dinheiro(v("SaidasIncentivadas")));
            RepParam("pTotalSaiNaoIncentivados", Dinheiro(saidaNaoInc));
            RepParam("pTotalSaiIncentivadosForaNordeste", Dinheiro(v("SaidasIncentivadasForaNordeste")));
            RepParam("pTotalSaldoDevedorICMS", Dinheiro(s0));
            RepParam("pTotalCredPresumidoForaNordeste", Dinheiro(f));
            RepParam("pTotalSaldoDevedorAntesProdep", Dinheiro(s0 - f));
            RepParam("pTotalCreditoPresumidoProdep", Dinheiro(p));
            RepParam("pTotalIncentivoProdep", Dinheiro(p + f));
            // The whole incentive is rounded to cents before the subtraction, not after it; in the
            // example above 700 - 550 leaves 150 to pay.
            RepParam("pTotalSaldoICMSPAgar", Dinheiro(s0 - Nutil::RoundValor(p + f, 2)));
        }
        RepPrintSection(FBandaTotalizacao);
        // The report's parameters keep their values after the band is printed, so these are
        // emptied to keep one sub-assessment's totals from showing in a later section.
        for (const char* n : {"pTotalEntIncentivados", "pTotalEntNaoIncentivados", "pTotalEntIncentivadosICMS",
                              "pTotalEntNaoIncentivadosICMS", "pTotalSaiNaoIncentivados", "pTotalSaiIncentivadosICMS",
                              "pTotalSaiNaoIncentivadosICMS", "pTotalSaiIncentivados", "pTotalSaldoDevedorICMS",
                              "pTotalCreditoPresumidoEnt", "pTotalCreditoPresumidoSai", "pTotalIncentivadoProdep",
                              "pTotalIcmsPagar", "pTotalICMSAntesProd", "pTotalEntradaCreditoIncent"})
            RepParam(n, "");
        saidaNaoInc = entradaNaoInc = 0;
    }
}
