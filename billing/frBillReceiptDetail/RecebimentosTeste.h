#pragma once
// What the receipts detail reads of an exit posting beside its trade bills:
// the product lines with their CFOP, IPI, tax substitution and discount, their
// PIS/COFINS rows, the CFOPs of the establishment and the kinds of credit
// title.
#include <string>

#include "Variant.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

class TRecebimentosTeste {
public:
    explicit TRecebimentosTeste(TBancoTemporario& banco, int empresa = 1) : FBanco(banco), FEmpresa(empresa) {}

    TRecebimentosTeste& Titulo(const std::string& ind, const std::string& descricao) {
        FBanco.Sql("INSERT INTO DUPLICATAINDTITULO (INDTITULO, DESCRICAO) VALUES (:i, :d)", {ind, descricao});
        return *this;
    }
    TRecebimentosTeste& Cfop(int estab, int cfop, const std::string& descricao) {
        FBanco.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES (:m, :e, :c, :d)",
                   {FEmpresa, estab, cfop, descricao});
        return *this;
    }
    // A product line of the posting (its key the bill's, as the fixtures of
    // the bills make it) with its PIS/COFINS row of the same sequence; a
    // situation below 0 is none.
    TRecebimentosTeste& Produto(int estab, long long chave, int seq, const std::string& dia, int cfop, double ipi,
                                double st, double desconto, int cstPis, int cstCofins, double base) {
        FBanco.Sql("INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, "
                   "CODIGOCFOP, VALORIPI, VALORSUBTRIBUT, VALORDESCONTO) VALUES (:m, :e, :k, :s, :d, :c, :i, :t, :x)",
                   {FEmpresa, estab, chave, seq, dia, cfop, ipi, st, desconto});
        auto cst = [](int c) { return c < 0 ? rtl::Variant() : rtl::Variant(c); };
        FBanco.Sql("INSERT INTO LCTOFISSAIPISCOFINS (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, CODIGOCFOP, "
                   "CDSITUATRIBUTPIS, CDSITUATRIBUTCOFINS, BASECALCULOPISCOFINS) VALUES (:m, :e, :k, :s, :c, :p, :f, :b)",
                   {FEmpresa, estab, chave, seq, cfop, cst(cstPis), cst(cstCofins), base});
        return *this;
    }

private:
    TBancoTemporario& FBanco;
    int FEmpresa;
};

}  // namespace nrwteste
