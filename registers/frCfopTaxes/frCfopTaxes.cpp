/*
 * Supplies the TnListagemCfop listing with its query, row order, group key, heading and line texts
 * for the tax configuration of CFOPs. IniciarListagem has to run first: it fixes the grouping
 * (FQuebra), the regime (FRegime) and the line band (FBandaDados), which the other methods only
 * read. Consulta then picks the table and columns of that regime, and Indice, ChaveDoGrupo and
 * TextoDoGrupo follow the same grouping. FLinha has to be bound to the rows before a key, heading
 * or line is built, because those methods dereference it directly.
 */
#include "frCfopTaxes.h"

#include <map>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrCfopTaxes)

std::vector<TnMapa::TCampo> TMapImposto::Campos() {
    // The names match the column aliases in Consulta's selects. A new column needs the select, the
    // field and its pair here; which columns come back depends on the regime, so a field is read
    // only under a regime that selects it.
    return {{"CODIGOCFOP", &CODIGOCFOP},
            {"DESCRCFOP", &DESCRCFOP},
            {"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS},
            {"DESCROPERACAOFIS", &DESCROPERACAOFIS},
            {"REGRABASECALCULO", &REGRABASECALCULO},
            {"REGRARECEITA", &REGRARECEITA},
            {"DESCRIMPOSTO", &DESCRIMPOSTO},
            {"CODIGOIMPOSTO", &CODIGOIMPOSTO},
            {"TIPO", &TIPO},
            {"VARIACAOIMPOSTO", &VARIACAOIMPOSTO},
            {"OPERACAO", &OPERACAO}};
}

namespace {

// The text of a code; one the table does not list gives outro (empty where
// the regime has no text for other codes, never the line before's).
using TTextos = std::map<int, std::string>;
std::string TextoDoCodigo(const TTextos& textos, const TField& campo, const std::string& outro = "") {
    // The lookup is by number, so a real profit line of kind 7 finds nothing in a table holding 1
    // and 4 and takes outro, "Base de Cálculo".
    const auto it = textos.find(campo.AsInteger());
    return it == textos.end() ? outro : it->second;
}

const TTextos kTipoLucroReal = {{1, "Receita"}, {4, "Automático"}};
const TTextos kTipoSuperSimples = {{1, "Receita"}};
const TTextos kTipoLalur = {
    {1, "Total"}, {2, "Parcela não Dedutível"}, {3, "Atividades em Geral"}, {4, "Atividade Rural"}, {5, "Valor 1"}};
const TTextos kOperacaoLalur = {{0, "Diminuir"}, {1, "Somar"}};
const TTextos kTipoReceita = {{1, "Receita Tributada"}, {2, "Outras Atividades"}};

}  // namespace

TnrwNomesUsados TfrCfopTaxes::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    // The list does not vary with the regime: pTipoReceita is in it although Consulta reads it for
    // the employer contribution alone.
    n.Parametros = {"pQuebra", "pCodigoOperacaoFis", "pCodigoCFOP", "pDescricao", "pTipoReceita", "pCodigoEstab"};
    n.Bandas = {kBandaGrupo, kBandaSeparador};
    n.Variaveis = {"RTexto"};
    return n;
}

// The real profit's kind of line is RTipo, which the Super Simples' layout
// shows too: that one is told by RSSimples.
TfrCfopTaxes::TRegime TfrCfopTaxes::RegimeDoLeiaute() const {
    TnpqPowerParam& p = *GetParams();
    const bool tipo = p.ParamUnCheck("RTipo"), simples = p.ParamUnCheck("RSimples"),
               superSimples = p.ParamUnCheck("RSSimples"), lalur = p.ParamUnCheck("RLalur"),
               contribPatronal = p.ParamUnCheck("RContribPatronal");
    if (tipo && !superSimples) return TRegime::LucroReal;
    if (superSimples) return TRegime::SuperSimples;
    if (lalur) return TRegime::Lalur;
    if (contribPatronal) return TRegime::ContribPatronal;
    // RSimples decides only when no earlier test matched, and a layout showing none of the five
    // variables ends as the presumed profit.
    return simples ? TRegime::Simples : TRegime::LucroPresumido;
}

void TfrCfopTaxes::IniciarListagem() {
    // Empty or non-numeric text gives 1, but a number outside 1 to 3 is kept: 4 passes both checks
    // below, and Agrupa then makes ImprimirLinha print nothing.
    FQuebra = rtl::StrToIntDef(rtl::Trim(RepParam("pQuebra")), 1);
    if (FQuebra == 1) RepParam("pTipoOpev1", "Naturezas");
    if (FQuebra == 3) RepParam("pTipoOpev1", "Operações");
    FRegime = RegimeDoLeiaute();
    // The LALUR's query returns no tax; only it returns the adjustment's
    // kind and operation.
    if (FQuebra == 2 && FRegime == TRegime::Lalur)
        throw rtl::Exception("O agrupamento por imposto não se aplica ao leiaute do LALUR.");
    if (FQuebra == 3 && FRegime != TRegime::Lalur)
        throw rtl::Exception("O agrupamento por operação só se aplica ao leiaute do LALUR.");
    // The line band also selects the column heading through BandaColunas: 10 goes with 8, and 13
    // with 12. Changing one without the other would put lines under the wrong columns.
    FBandaDados = FRegime == TRegime::Simples || FRegime == TRegime::LucroPresumido ? kBandaDadosSimples : kBandaDados;
}

void TfrCfopTaxes::OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const {
    const int banda = BandaColunas();
    opcoes.Bandas = {banda, banda};
}

std::string TfrCfopTaxes::Consulta(rtl::TVariantArray& valores) {
    std::string sql, descricao = "C.DESCRCFOP";
    if (FRegime == TRegime::Lalur) {
        // CODIGOOPERACAOFIS is the fiscal operation, while OPERACAO is the adjustment's direction,
        // 0 or 1, which EscreverTipo turns into text.
        sql = "select cast(CI.CODIGOCFOP as varchar(7)) CODIGOCFOP, OP.DESCRCFOP, CI.CODIGOOPERACAOFIS, "
              "OPF.DESCROPERACAOFIS, CI.TIPO, CI.OPERACAO, CI.REGRABASECALCULO from CFOPIMPOSTOLA CI join CFOP OP on "
              "OP.CODIGOEMPRESA = CI.CODIGOEMPRESA and OP.CODIGOESTAB = CI.CODIGOESTAB and OP.CODIGOCFOP = "
              "CI.CODIGOCFOP join OPERACAOFIS OPF on OPF.CODIGOOPERACAOFIS = CI.CODIGOOPERACAOFIS where "
              "CI.CODIGOEMPRESA = :pCodigoEmpresa and CI.CODIGOESTAB = :pCodigoEstab ";
        // The description filter searches the text that heads the groups: "junto" finds operation
        // 501 when grouping by operation, but nothing by CFOP unless a CFOP's own description
        // holds it.
        descricao = FQuebra == 1 ? "OP.DESCRCFOP" : "OPF.DESCROPERACAOFIS";
    } else {
        const char* tabela = "CFOPIMPOSTO";
        const char* colunas = "CI.REGRARECEITA";
        if (FRegime == TRegime::LucroReal || FRegime == TRegime::SuperSimples) {
            tabela = FRegime == TRegime::LucroReal ? "CFOPIMPOSTOLR" : "CFOPIMPOSTOSSIMPLES";
            colunas = "CI.TIPO";
        } else if (FRegime == TRegime::ContribPatronal) {
            tabela = "CFOPIMPOSTOCONTPATRONAL";
            colunas = "CI.REGRARECEITA, CI.TIPO";
            if (FQuebra != 1) descricao = "O.DESCROPERACAOFIS";
        }
        // These are inner joins, so a configuration row lacking its tax, operation or CFOP record
        // is left out. The CFOP joins on the establishment too, as its description may differ
        // between establishments.
        sql = std::string("select cast(CI.CODIGOCFOP as varchar(7)) CODIGOCFOP, CI.CODIGOIMPOSTO, CI.VARIACAOIMPOSTO, "
                          "CI.CODIGOOPERACAOFIS, CI.REGRABASECALCULO, ") +
              colunas + ", I.DESCRIMPOSTO, O.DESCROPERACAOFIS, C.DESCRCFOP from " + tabela +
              " CI join IMPOSTO I on I.CODIGOIMPOSTO = CI.CODIGOIMPOSTO and I.VARIACAOIMPOSTO = CI.VARIACAOIMPOSTO "
              "join OPERACAOFIS O on O.CODIGOOPERACAOFIS = CI.CODIGOOPERACAOFIS join CFOP C on C.CODIGOEMPRESA = "
              "CI.CODIGOEMPRESA and C.CODIGOESTAB = CI.CODIGOESTAB and C.CODIGOCFOP = CI.CODIGOCFOP where "
              "CI.CODIGOEMPRESA = :CodigoEmpresa and CI.CODIGOESTAB = :CodigoEstab ";
        // The Simples and the presumed profit share CFOPIMPOSTO; tax 6106 divides it, so no row
        // appears under both.
        if (FRegime == TRegime::Simples) sql += " and CI.CODIGOIMPOSTO = 6106 ";
        if (FRegime == TRegime::LucroPresumido) sql += " and CI.CODIGOIMPOSTO <> 6106 ";
    }
    sql += Filtros("CI.CODIGOOPERACAOFIS", "CI.CODIGOCFOP", descricao, valores);
    // Only here is the kind of revenue filtered; the other regimes ignore a filled pTipoReceita.
    if (FRegime == TRegime::ContribPatronal)
        sql += Nutilinclusao::FilterIntervalMarcado("CI.TIPO", rtl::Trim(RepParam("pTipoReceita")), "pTipoReceita",
                                                    valores, true);
    return sql;
}

std::string TfrCfopTaxes::Indice() const {
    // The employer contribution by tax goes in the taxes' order, as the
    // other regimes do: in its operations' order a tax's heading would come
    // again for each run of its lines.
    if (FRegime == TRegime::Lalur || (FRegime == TRegime::ContribPatronal && FQuebra == 1))
        return FQuebra == 1 ? "CODIGOCFOP;CODIGOOPERACAOFIS" : "CODIGOOPERACAOFIS;CODIGOCFOP";
    // The leading columns have to be those of ChaveDoGrupo, so that a group's rows stay together.
    // By tax, 8109/1 lists operation 501 with CFOP 6102 before operation 507 with CFOP 5102.
    return FQuebra == 1 ? "CODIGOCFOP;CODIGOIMPOSTO;VARIACAOIMPOSTO;CODIGOOPERACAOFIS"
                        : "CODIGOIMPOSTO;VARIACAOIMPOSTO;CODIGOOPERACAOFIS;CODIGOCFOP";
}

std::string TfrCfopTaxes::Cfop() const {
    // CFOP 5102 comes out as "5.102  Venda de mercadoria".
    return Nfissfuncoes_u::FormatarCFOP(FLinha->CODIGOCFOP->AsString()) + "  " + FLinha->DESCRCFOP->AsString();
}

std::string TfrCfopTaxes::Imposto() const {
    return FLinha->CODIGOIMPOSTO->AsString() + "/" + FLinha->VARIACAOIMPOSTO->AsString() + "  " +
           FLinha->DESCRIMPOSTO->AsString();
}

std::string TfrCfopTaxes::Operacao() const {
    return FLinha->CODIGOOPERACAOFIS->AsString() + "  " + FLinha->DESCROPERACAOFIS->AsString();
}

rtl::Variant TfrCfopTaxes::ChaveDoGrupo() const {
    // The variation is part of the key, so 2089/1 and 2089/2 would be separate groups, just as
    // Imposto shows them in the heading.
    if (FQuebra == 2)
        return rtl::Variant(FLinha->CODIGOIMPOSTO->AsString() + ";" + FLinha->VARIACAOIMPOSTO->AsString());
    return rtl::Variant((FQuebra == 1 ? FLinha->CODIGOCFOP : FLinha->CODIGOOPERACAOFIS)->AsInteger());
}

std::string TfrCfopTaxes::TextoDoGrupo() const {
    if (FQuebra == 2) return Imposto();
    return FQuebra == 1 ? Cfop() : Operacao();
}

void TfrCfopTaxes::EscreverTipo() {
    switch (FRegime) {
        case TRegime::LucroReal:
            // Any code other than 1 or 4 reads as the calculation base here, and any other than 1
            // as a deduction in the Super Simples.
            RepParam("RTipo", TextoDoCodigo(kTipoLucroReal, *FLinha->TIPO, "Base de Cálculo"));
            break;
        case TRegime::SuperSimples: RepParam("RTipo", TextoDoCodigo(kTipoSuperSimples, *FLinha->TIPO, "Dedução")); break;
        case TRegime::Lalur:
            RepParam("pTipo", TextoDoCodigo(kTipoLalur, *FLinha->TIPO));
            RepParam("pOperacao", TextoDoCodigo(kOperacaoLalur, *FLinha->OPERACAO));
            break;
        case TRegime::ContribPatronal: RepParam("RTipoReceita", TextoDoCodigo(kTipoReceita, *FLinha->TIPO)); break;
        case TRegime::Simples:
        case TRegime::LucroPresumido: break;
    }
}

// By CFOP the line names the tax (the LALUR: the operation); by tax or by
// operation, the CFOP in that column.
void TfrCfopTaxes::ImprimirLinha() {
    // This precedes any write, so an unknown grouping leaves the line variables untouched.
    if (!Agrupa()) return;
    if (FRegime == TRegime::Lalur) {
        // One variable serves both texts, since the heading already shows the other: by CFOP it
        // holds "501  Federal - Junto", by operation "5.102  Venda de mercadoria".
        RepParam("pImpostoouOperacao", FQuebra == 1 ? Operacao() : Cfop());
    } else {
        RepParam("RImposto", FQuebra == 1 ? Imposto() : Cfop());
        RepParam("ROperacao", Operacao());
    }
    RepParam("RRegra", FLinha->REGRABASECALCULO->AsString());
    // The real profit, Super Simples and LALUR queries do not select REGRARECEITA, so reading it
    // there would use an unbound field. The Simples does select it but leaves it unprinted.
    if (FRegime == TRegime::LucroPresumido || FRegime == TRegime::ContribPatronal)
        RepParam("RRegraReceita", FLinha->REGRARECEITA->AsString());
    EscreverTipo();
    // The section goes last because it shows the variables written above; printed earlier, it
    // would carry the previous line's texts.
    RepPrintSection(FBandaDados);
}
