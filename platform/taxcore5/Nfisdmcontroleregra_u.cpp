#include "Nfisdmcontroleregra_u.h"

#include "Exception.h"
#include "Nutildb.h"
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
    // The line's tax rows (LINHA 1) and its products (LINHA 2) in one
    // statement: a report loads a line for each row it lists. The suffix is
    // one of two fixed texts; every value is bound.
    const std::string aliq = aliquota >= 0 ? " and ALIQIMPOSTO = :a" : "";
    const std::string sql =
        "select 1 as LINHA, TIPOIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
        "OUTRASIMPOSTO, VALOREXVALORADICIONAL, cast(0 as double precision) as VALORIPI, "
        "cast(0 as double precision) as VALORSUBTRIBUT from LCTOFIS" + sufixo + "CFOP where CODIGOEMPRESA = :e and "
        "CHAVELCTOFIS" + sufixo + " = :c and CODIGOCFOP = :f" + aliq +
        " union all select 2, 0, 0, 0, 0, 0, 0, 0, VALORIPI, VALORSUBTRIBUT from LCTOFIS" + sufixo +
        "PRODUTO where CODIGOEMPRESA = :e and CHAVELCTOFIS" + sufixo + " = :c and CODIGOCFOP = :f";
    rtl::TVariantArray valores{empresa, rtl::Variant(static_cast<long long>(chave)), cfop};
    if (aliquota >= 0) valores.push_back(aliquota);
    auto ds = Nutildb::ExecutarSQL(sql, valores);
    FValores.clear();
    for (const char* n : {"VLRCONTABIL", "VLRBASECALCULO", "VLRICMS", "VLRISENTAS", "VLROUTRAS", "VLRIPI",
                          "VLRSUBTRIBUT", "VLREXVALORADICIONAL"})
        FValores[n] = 0;
    TField* linha = ds->FieldByName("LINHA");
    TField* tipo = ds->FieldByName("TIPOIMPOSTO");
    TField* contabil = ds->FieldByName("VALORCONTABILIMPOSTO");
    TField* base = ds->FieldByName("BASECALCULOIMPOSTO");
    TField* imposto = ds->FieldByName("VALORIMPOSTO");
    TField* isentas = ds->FieldByName("ISENTASIMPOSTO");
    TField* outras = ds->FieldByName("OUTRASIMPOSTO");
    TField* excluido = ds->FieldByName("VALOREXVALORADICIONAL");
    TField* ipi = ds->FieldByName("VALORIPI");
    TField* subTribut = ds->FieldByName("VALORSUBTRIBUT");
    double& vContabil = FValores["VLRCONTABIL"];
    double& vBase = FValores["VLRBASECALCULO"];
    double& vIcms = FValores["VLRICMS"];
    double& vIsentas = FValores["VLRISENTAS"];
    double& vOutras = FValores["VLROUTRAS"];
    double& vExcluido = FValores["VLREXVALORADICIONAL"];
    double& vIpi = FValores["VLRIPI"];
    double& vSubTribut = FValores["VLRSUBTRIBUT"];
    // The IPI and the substitution of the line are those of its products.
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (linha->AsInteger() == 2) {
            vIpi += ipi->AsFloat();
            vSubTribut += subTribut->AsFloat();
            continue;
        }
        vExcluido += excluido->AsFloat();
        if (tipo->AsInteger() == 1) {
            vContabil += contabil->AsFloat();
            vBase += base->AsFloat();
            vIcms += imposto->AsFloat();
            vIsentas += isentas->AsFloat();
            vOutras += outras->AsFloat();
        }
    }
    FCarregado = true;
}

double TnFisDMControleRegra::ExecutarFormula(const std::string& formula) const {
    if (!FCarregado) throw rtl::Exception("Nenhum lançamento carregado para a regra '" + formula + "'.");
    Nregras::TResolvedor r;
    r.Variavel = [this](const std::string& nome) -> std::optional<double> {
        auto it = FValores.find(rtl::UpperCase(nome));
        if (it == FValores.end()) return std::nullopt;
        return it->second;
    };
    return Nregras::Avaliar(formula, r);
}

namespace Nfisdmcontroleregra_u {
TnFisDMControleRegra* ControleRegra() {
    static TnFisDMControleRegra instancia;
    return &instancia;
}
}  // namespace Nfisdmcontroleregra_u
