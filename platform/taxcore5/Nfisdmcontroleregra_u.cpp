/*
 * Loads the totals of one CFOP line of a fiscal document and evaluates formulas over them. The two
 * public loaders differ only in the table suffix they hand to Carregar, which reads the whole
 * document and then sums the rows of the CFOP asked for into FValores. ExecutarFormula reads that
 * map, so a load must come first, and each load replaces the values of the one before.
 */
#include "Nfisdmcontroleregra_u.h"

#include "Exception.h"
#include "nDMConexao.h"
#include "SysUtils.h"
#include "TnAvaliadorRegra.h"

void TnFisDMControleRegra::CarregarLctoBDEntradaCompleto(int empresa, std::int64_t chave, int, int cfop,
                                                         double aliquota, bool) {
    Carregar("ENT", empresa, chave, cfop, aliquota);
}

void TnFisDMControleRegra::CarregarLctoBDSaidaCompleto(int empresa, std::int64_t chave, int, int cfop,
                                                       double aliquota, bool) {
    Carregar("SAI", empresa, chave, cfop, aliquota);
}

void TnFisDMControleRegra::Carregar(const std::string& sufixo, int empresa, std::int64_t chave, int cfop,
                                    double aliquota) {
    // The document's tax rows (LINHA 1) and products (LINHA 2) in one
    // statement, the line's CFOP (and rate) taken from them in their order.
    // The suffix is one of two fixed texts; every value is bound.
    std::tuple<std::string, int, std::int64_t> documento{sufixo, empresa, chave};
    // Rows are reused only while a TGuardarDocumento is alive and side, company and key all match;
    // the side counts because an entry and an exit may have the same key.
    if (!FGuardar || FChaveDocumento != documento) {
        const std::string sql =
            "select 1 as LINHA, CODIGOCFOP, ALIQIMPOSTO, TIPOIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
            "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, VALOREXVALORADICIONAL, cast(0 as double precision) as "
            "VALORIPI, cast(0 as double precision) as VALORSUBTRIBUT from LCTOFIS" + sufixo + "CFOP where "
            "CODIGOEMPRESA = :e and CHAVELCTOFIS" + sufixo + " = :c union all select 2, CODIGOCFOP, 0, 0, 0, 0, 0, 0, 0, "
            "0, VALORIPI, VALORSUBTRIBUT from LCTOFIS" + sufixo + "PRODUTO where CODIGOEMPRESA = :e and CHAVELCTOFIS" +
            sufixo + " = :c";
        std::vector<TFieldDef> defs;
        FDocumento.clear();
        // The key is dropped before the query and set again only after it succeeds, so a failed
        // read can't leave rows that pass for a kept document.
        FChaveDocumento.reset();
        ConexaoPadrao().ConsultarLinhas(sql, {empresa, rtl::Variant(static_cast<long long>(chave))}, defs, FDocumento);
        if (FGuardar) FChaveDocumento = std::move(documento);
    }
    FValores.clear();
    // Every name starts at zero, so a formula over a CFOP the document lacks gives a value instead
    // of an unknown name. The references below stay valid because std::map doesn't move its
    // elements.
    for (const char* n : {"VLRCONTABIL", "VLRBASECALCULO", "VLRICMS", "VLRISENTAS", "VLROUTRAS", "VLRIPI",
                          "VLRSUBTRIBUT", "VLREXVALORADICIONAL"})
        FValores[n] = 0;
    double& vContabil = FValores["VLRCONTABIL"];
    double& vBase = FValores["VLRBASECALCULO"];
    double& vIcms = FValores["VLRICMS"];
    double& vIsentas = FValores["VLRISENTAS"];
    double& vOutras = FValores["VLROUTRAS"];
    double& vExcluido = FValores["VLREXVALORADICIONAL"];
    double& vIpi = FValores["VLRIPI"];
    double& vSubTribut = FValores["VLRSUBTRIBUT"];
    for (const auto& l : FDocumento) {
        if (l[1].AsInteger() != cfop) continue;
        // The IPI and the substitution of the line are those of its products.
        if (l[0].AsInteger() == 2) {
            vIpi += l[10].AsFloat();
            vSubTribut += l[11].AsFloat();
            continue;
        }
        // A negative rate takes all the rows. Products were handled above, since their rows carry
        // no rate: with rate 10, a line's ICMS row at 18 is left out but its products' IPI still
        // counts.
        if (aliquota >= 0 && l[2].AsFloat() != aliquota) continue;
        vExcluido += l[9].AsFloat();
        // The excluded value is summed over the rows of every tax, the others over type 1 alone;
        // an ICMS and an IPI row of 100 each give a vlrContabil of 100, not 200.
        if (l[3].AsInteger() == 1) {
            vContabil += l[4].AsFloat();
            vBase += l[5].AsFloat();
            vIcms += l[6].AsFloat();
            vIsentas += l[7].AsFloat();
            vOutras += l[8].AsFloat();
        }
    }
    FCarregado = true;
}

double TnFisDMControleRegra::ExecutarFormula(const std::string& formula) const {
    if (!FCarregado) throw rtl::Exception("Nenhum lançamento carregado para a regra '" + formula + "'.");
    Nregras::TResolvedor r;
    // The map's keys are upper case, so the formula's name is raised to match; nullopt tells the
    // evaluator that the name is unknown.
    r.Variavel = [this](const std::string& nome) -> std::optional<double> {
        auto it = FValores.find(rtl::UpperCase(nome));
        if (it == FValores.end()) return std::nullopt;
        return it->second;
    };
    return Nregras::Avaliar(formula, r);
}

namespace Nfisdmcontroleregra_u {
TnFisDMControleRegra* ControleRegra() {
    // Made on the first call and shared by all callers, the loaded line included: run the formulas
    // before anyone loads another line.
    static TnFisDMControleRegra instancia;
    return &instancia;
}
}  // namespace Nfisdmcontroleregra_u
