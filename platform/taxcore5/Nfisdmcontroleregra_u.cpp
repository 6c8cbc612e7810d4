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
    // The suffix is one of two fixed texts; every value is bound.
    std::string sql =
        "select TIPOIMPOSTO, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO, ISENTASIMPOSTO, "
        "OUTRASIMPOSTO, VALOREXVALORADICIONAL from LCTOFIS" + sufixo + "CFOP where CODIGOEMPRESA = :e and "
        "CHAVELCTOFIS" + sufixo + " = :c and CODIGOCFOP = :f";
    rtl::TVariantArray valores{empresa, rtl::Variant(static_cast<long long>(chave)), cfop};
    if (aliquota >= 0) {
        sql += " and ALIQIMPOSTO = :a";
        valores.push_back(aliquota);
    }
    auto ds = Nutildb::ExecutarSQL(sql, valores);
    FValores.clear();
    for (const char* n : {"VLRCONTABIL", "VLRBASECALCULO", "VLRICMS", "VLRISENTAS", "VLROUTRAS", "VLRIPI",
                          "VLRSUBTRIBUT", "VLREXVALORADICIONAL"})
        FValores[n] = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const int tipo = ds->FieldByName("TIPOIMPOSTO")->AsInteger();
        const double imposto = ds->FieldByName("VALORIMPOSTO")->AsFloat();
        FValores["VLREXVALORADICIONAL"] += ds->FieldByName("VALOREXVALORADICIONAL")->AsFloat();
        if (tipo == 1) {
            FValores["VLRCONTABIL"] += ds->FieldByName("VALORCONTABILIMPOSTO")->AsFloat();
            FValores["VLRBASECALCULO"] += ds->FieldByName("BASECALCULOIMPOSTO")->AsFloat();
            FValores["VLRICMS"] += imposto;
            FValores["VLRISENTAS"] += ds->FieldByName("ISENTASIMPOSTO")->AsFloat();
            FValores["VLROUTRAS"] += ds->FieldByName("OUTRASIMPOSTO")->AsFloat();
        }
    }
    // The IPI and the substitution of the line are those of its products.
    auto produtos = Nutildb::ExecutarSQL("select VALORIPI, VALORSUBTRIBUT from LCTOFIS" + sufixo +
                                             "PRODUTO where CODIGOEMPRESA = :e and CHAVELCTOFIS" + sufixo +
                                             " = :c and CODIGOCFOP = :f",
                                         {empresa, rtl::Variant(static_cast<long long>(chave)), cfop});
    for (produtos->First(); !produtos->Eof(); produtos->Next()) {
        FValores["VLRIPI"] += produtos->FieldByName("VALORIPI")->AsFloat();
        FValores["VLRSUBTRIBUT"] += produtos->FieldByName("VALORSUBTRIBUT")->AsFloat();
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
