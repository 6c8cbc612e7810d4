/*
 * Prints the DF quadros with the adjustments of each line beneath it. For a period,
 * AntesProvedores reads the regime and opens or refreshes one adjustment query, indexed by
 * totalizing code; DadosEstado takes the provider's datasets; ImprimirQuadrosEstado walks them,
 * and ImprimirAjustes narrows the query to the code of the current line. The regime has to be
 * known before the query is prepared, because it chooses the statement.
 */
#include "frIcmsLedgerDF.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilicmsdf.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

std::string Literal(int n) { return Nutil::ValorParaSQL(Variant(n)); }

struct Faixa {
    int de, ate, totalizadora;
};
// The adjustment codes that each quadro line totals, tested in this order.
const Faixa kFaixas[] = {{38320, 38330, 38485}, {38080, 38150, 38410}, {38300, 38315, 38435}, {38185, 38295, 38430},
                         {38155, 38180, 38430}, {38333, 38340, 38430}, {38005, 38075, 38405}};

}  // namespace

TfrIcmsLedgerDF::TfrIcmsLedgerDF(TnrwReport* _ARep) : TnLivroApuracaoICMSFisco(_ARep) {
    PerfilICMS().EstadoDosQuadros = "DF";
    PerfilICMS2().LimiteLinhaQuadro = 95;
    // The datasets and the map are lent to this book and are registered as such; the query is its
    // own.
    for (auto* t : {&cdsDebito, &cdsCredito, &cdsApuracao, &cdsObrigacao, &cdsDebitoEst}) Passada().Emprestar(*t);
    Passada().Emprestar(FMapAjuste);
    Passada().Possuir(curAjuste);
}

// Builds the CASE that turns an operation code into the code of its quadro line. It has no ELSE: a
// code outside the ranges, such as 38400, gives null and so appears under no line. The blank after
// END keeps it apart from the column alias that follows.
std::string TfrIcmsLedgerDF::SQLOpeTotalizadora() {
    std::string s;
    for (const Faixa& f : kFaixas)
        s += std::string(s.empty() ? " CASE" : "") + " WHEN L.CODIGOOPERACAOFIS BETWEEN " + Literal(f.de) + " and " +
             Literal(f.ate) + " THEN " + Literal(f.totalizadora);
    return s + " WHEN L.CODIGOOPERACAOFIS = " + Literal(38520) + " THEN " + Literal(38405) + " END ";
}

// Joins the same SELECT over three or four tables, each under the alias L that the CASE refers to.
// UNION ALL keeps equal rows of different tables, which a plain UNION would fold into one. The
// inner join drops a posting whose operation has no adjustment of kind 99 valid on its date.
std::string TfrIcmsLedgerDF::SQLAjuste(bool comTotaisDF) {
    const std::string total = SQLOpeTotalizadora();
    auto parte = [&total](const std::string& tabela, const std::string& valor, const std::string& descricao,
                          const std::string& data, const std::string& extra) {
        // A blank after the literal: the condition must not run into WHERE.
        return "SELECT " + total + "OPETOTALIZADORA, O.CODIGOOPERACAOFIS, " + descricao +
               " DESCROPERACAOFIS, O.CLASSIFOPERACAOFIS,  A.CODIGOAJUSTE, SUM(L." + valor + ") VALORPERACAOFIS FROM " +
               tabela + " L JOIN OPERACAOFIS O ON O.CODIGOOPERACAOFIS = L.CODIGOOPERACAOFIS JOIN OPERACAOFISAJUSTE A ON "
               "A.CODIGOOPERACAOFIS = L.CODIGOOPERACAOFIS AND A.DATAINICIAL <= L." + data + " and A.DATAFINAL >= L." +
               data + " AND A.TIPOAJUSTE = " + Literal(99) + " WHERE L.CODIGOEMPRESA = :pCodigoEmpresa AND "
               "L.CODIGOESTAB = :pCodigoEstab AND L." + data + " BETWEEN :pDataInicial AND :pDataFinal " + extra +
               " GROUP BY " + total + ", O.CODIGOOPERACAOFIS, " + descricao + ", O.CLASSIFOPERACAOFIS,  A.CODIGOAJUSTE ";
    };
    // A null observation is read as 'vazio', so null and that very word both give way to the
    // operation's description. The description is also grouped by: 10 and 20 with the same
    // observation become one row of 30, a different observation its own row.
    std::string s =
        parte("OUTRAOPERACAOICMSDF", "VALOROUTRAOPERACAOFIS",
              "CASE WHEN COALESCE(L.OBSERVOUTRAOPERACAOFIS, 'vazio') <> 'vazio' THEN L.OBSERVOUTRAOPERACAOFIS ELSE "
              "O.DESCROPERACAOFIS END",
              "DATALCTOFIS", "") +
        " UNION ALL " + parte("OUTRAAPURACAOICMSDF", "VALOROUTRA", "O.DESCROPERACAOFIS", "DATALCTOFIS", "") +
        " UNION ALL " + parte("LCTOFISENTCOMPL", "VALORCOMPL", "O.DESCROPERACAOFIS", "DATALCTOFIS", "");
    if (comTotaisDF) s += " UNION ALL " + parte("TOTALICMSDF", "VALORTOTAL", "O.DESCROPERACAOFIS", "DATATOTAL", "AND L.SEQ = 1");
    return s;
}

// Company, establishment and date are set before the regime is asked for. The date is the end of
// the period, and FRegime then serves both the query and the descriptions.
void TfrIcmsLedgerDF::AntesProvedores() {
    TnUtilICMSDF* df = Nutilicmsdf::ControleICMSDF();
    df->SetCodigoEmpresa(CodigoEmpresa());
    df->SetCodigoEstab(CodigoEstab());
    df->SetDataOpcao(PeriodoFinal());
    FRegime = df->GetRegimeApuracao();
    CriarCurAjuste();
}

// Each period lists the DF totals by its own regime.
void TfrIcmsLedgerDF::CriarCurAjuste() {
    const bool comTotais = FRegime == 2 || FRegime == 3;
    // Four values for the whole statement, in the order in which its parameters first appear,
    // though each part of the union repeats them.
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                             Variant::FromDate(PeriodoFinal())};
    // The same statement is just run again with the new dates. Going from regime 1 to 2 needs
    // another statement, going from 2 to 3 does not.
    if (curAjuste && comTotais == FAjusteComTotais) {
        Nutildb::RefreshSQL(curAjuste, v, true);
    } else {
        // The statement of the other regime opens once this one is gone.
        curAjuste.reset();
        curAjuste = Nutildb::ExecutarSQL(SQLAjuste(comTotais), v);
        FAjusteComTotais = comTotais;
    }
    // The range in ImprimirAjustes is set on the first field of this index; the second orders the
    // adjustments within a line.
    curAjuste->SetIndexFieldNames("OPETOTALIZADORA;CODIGOOPERACAOFIS");
    // Taken anew each time, since the map belongs to the query, which may have just been replaced.
    FMapAjuste = curAjuste->PegarMapa<TMapAjuste>();
}

void TfrIcmsLedgerDF::DadosEstado() {
    TnDMPowerParam* dm = DMEstado();
    cdsDebito = Nutildb::CDS(dm->FindComponent("cdsDebito"));
    cdsCredito = Nutildb::CDS(dm->FindComponent("cdsCredito"));
    cdsApuracao = Nutildb::CDS(dm->FindComponent("cdsApuracao"));
    cdsObrigacao = Nutildb::CDS(dm->FindComponent("cdsObrigacao"));
    cdsDebitoEst = Nutildb::CDS(dm->FindComponent("cdsDebitoEst"));
}

void TfrIcmsLedgerDF::ImprimirQuadrosEstado() {
    ImprimirQuadro(cdsDebito, "Débitos do Imposto");
    ImprimirQuadro(cdsCredito, "Créditos dos Imposto");
    ImprimirQuadro(cdsApuracao, "Apuração dos Saldos");
    ImprimirQuadro(cdsObrigacao, "Obrigações a Recolher");
}

// The title brings its own caption line. The closing band is printed inside the loop, after the
// last row, so an empty quadro has its title and nothing more.
void TfrIcmsLedgerDF::ImprimirQuadro(TnClientDataSet* cds, const std::string& titulo) {
    RepParam("pTipoMovimento", "");
    DefinirTipoCabecalho(0);
    ImprimirTituloApuracao(titulo);
    DefinirTipoCabecalho(8);
    TField* fCodigo = cds->FieldByName("CodigoOperacaoFis");
    TField* fDescricao = cds->FieldByName("Descricao");
    TField* fValor = cds->FieldByName("VALOR");
    cds->First();
    while (!cds->Eof()) {
        RepParam("pTexto", fDescricao->AsString());
        RepParam("pValor", Valor(fValor->AsFloat()));
        RepParam("pAuxiliar", "");
        RepPrintSection(11);
        ImprimirAjustes(fCodigo->AsFloat());
        cds->Next();
        if (cds->Eof()) RepPrintSection(12);
    }
}

void TfrIcmsLedgerDF::ImprimirAjustes(double codigo) {
    curAjuste->CancelRange();
    curAjuste->SetRange({codigo}, {codigo});
    for (curAjuste->First(); !curAjuste->Eof(); curAjuste->Next()) {
        RepParam("pTexto", "    " + FMapAjuste->CODIGOAJUSTE->AsString() + "  " + FMapAjuste->CLASSIFOPERACAOFIS->AsString() +
                               " - " + DescricaoAjuste());
        RepParam("pValor", "");
        RepParam("pAuxiliar", Valor(FMapAjuste->VALORPERACAOFIS->AsFloat()));
        RepPrintSection(11);
    }
}

// Under regime 3 the text of the norm goes before the description, even before a posting's
// observation; an operation without a norm keeps its description.
std::string TfrIcmsLedgerDF::DescricaoAjuste() {
    if (FRegime == 3) {
        const std::string norma =
            Nutilicmsdf::ControleICMSDF()->GetDescricaoNormaOpeFis(FMapAjuste->CODIGOOPERACAOFIS->AsInteger());
        if (!norma.empty()) return norma;
    }
    return FMapAjuste->DESCROPERACAOFIS->AsString();
}

void TfrIcmsLedgerDF::ImprimirInfoComplEstado() { ImprimirDebitos(cdsDebitoEst, "ValorDebito"); }

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerDF)
