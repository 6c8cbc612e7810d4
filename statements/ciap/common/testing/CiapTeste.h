#pragma once
// Rows of the CIAP tables for the tests of the CIAP reports: assets and
// their credit rows of company 1, and the establishment's CIAP option.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DeclaracaoTeste.h"
#include "testing/BancoTemporario.h"

namespace nrwteste {

// An asset of company 1 as the tests need it; the rest of its row is empty.
struct TBemCiap {
    int Estab = 1;
    std::int64_t Chave = 1;
    std::string Descr = "Bem";
    int NumeroNF = 100;
    std::string Entrada = "2025-01-10";  // DATALCTOFIS
    double Credito = 4800;                // VALORCREDITOICMS
    double CreditoInd = 0;                // VALORCREDITOICMSIND
    int Regra = 2;
    std::string Limite = "2028-12-31";    // DATALIMITECALCULO
    int TipoVenda = 0;                    // 0: not sold nor lost
    std::string Venda = "";               // DATAVENDA ("" none)
    int NumeroNFVenda = 0;
    int Identificacao = 1;
    std::string SerieVenda = "";          // SERIENFVENDA, SUBSERIENFVENDA, ESPECIENFVENDA, OBSERVVENDA
    std::string SubSerieVenda = "";
    std::string EspecieVenda = "";
    std::string ObservVenda = "";
};

inline void Bem(TBancoTemporario& b, const TBemCiap& bem) {
    auto ouNulo = [](const std::string& s) { return s.empty() ? rtl::Variant() : rtl::Variant(s); };
    b.Sql("INSERT INTO LCTOBEM (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, DESCRBEM, NUMERONF, DATALCTOFIS, "
          "VALORCREDITOICMS, VALORCREDITOICMSIND, REGRACALCULO, DATALIMITECALCULO, TIPOVENDA, DATAVENDA, NUMERONFVENDA, "
          "IDENTIFICACAOMERCADORIA, SERIENFVENDA, SUBSERIENFVENDA, ESPECIENFVENDA, OBSERVVENDA) "
          "VALUES (1, :e, :k, :d, :nf, :dl, :c, :ci, :r, :lim, :tv, :dv, :nfv, :id, :sv, :ssv, :ev, :ov)",
          {bem.Estab, static_cast<long long>(bem.Chave), bem.Descr, bem.NumeroNF, bem.Entrada, bem.Credito,
           bem.CreditoInd, bem.Regra, ouNulo(bem.Limite), bem.TipoVenda ? rtl::Variant(bem.TipoVenda) : rtl::Variant(),
           ouNulo(bem.Venda), bem.NumeroNFVenda ? rtl::Variant(bem.NumeroNFVenda) : rtl::Variant(), bem.Identificacao,
           ouNulo(bem.SerieVenda), ouNulo(bem.SubSerieVenda), ouNulo(bem.EspecieVenda), ouNulo(bem.ObservVenda)});
}

// A credit row of an asset of company 1 (monthly apportionment).
inline void Credito(TBancoTemporario& b, int estab, std::int64_t chave, int seq, const std::string& data,
                    double vendas, double isentas, double fator, double valor) {
    b.Sql("INSERT INTO LCTOBEMCREDITO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOBEM, SEQ, PERIODOAPURACAO, DATAAPURACAO, "
          "VALORTOTALVENDAS, VALORTOTALISENTAS, FATORCALCULO, VALORCREDITO) VALUES (1, :e, :k, :s, 3, :d, :v, :i, :f, :c)",
          {estab, static_cast<long long>(chave), seq, data, vendas, isentas, fator, valor});
}

// Company 1 with establishments 1 to 3, short names "LOJA 1" to "LOJA 3".
inline void EmpresaCiap(TBancoTemporario& b) {
    b.Empresa(1, "Empresa Um");
    for (int e : {1, 2, 3}) {
        b.Estab(1, e, "Estab " + std::to_string(e));
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = :a WHERE CODIGOESTAB = :e", {"LOJA " + std::to_string(e), e});
    }
}

// The establishment's CIAP option from 2020 on.
inline void OpcaoCiap(TBancoTemporario& b, int estab, bool controla, bool componentes) {
    b.Sql("INSERT INTO OPCAOCIAP (CODIGOEMPRESA, CODIGOESTAB, DATAOPCAO, CONTROLACIAP, GERACREDCIAPCOMP) "
          "VALUES (1, :e, '2020-01-01', :c, :g)",
          {estab, controla ? 1 : 0, componentes ? 1 : 0});
}

// The values of the variables on each print of one band.
inline std::vector<std::string> BandasDe(const TResultado& r, int banda, const std::vector<std::string>& vars) {
    std::vector<std::string> out;
    const std::string prefixo = std::to_string(banda) + ":";
    for (const auto& s : BandasImpressas(r, vars))
        if (s.rfind(prefixo, 0) == 0) out.push_back(s.substr(prefixo.size()));
    return out;
}

// (page, band) of each band printed, in order.
inline std::vector<std::pair<int, int>> Sequencia(const TResultado& r) {
    std::vector<std::pair<int, int>> out;
    for (const auto* b : r.Bandas()) out.emplace_back(b->pagina, b->banda);
    return out;
}

// The fixture of a check of the CIAP provider's credit: company 1 with its
// establishments, establishment 1 keeping the CIAP control with components
// left without credit, and the plug-in run over the period's parameters.
class TConferenciaCiap : public ::testing::Test {
protected:
    TConferenciaCiap(const std::string& plugin, TParams periodo) : host(plugin), FPeriodo(std::move(periodo)) {
        EmpresaCiap(host.Banco());
        OpcaoCiap(host.Banco(), 1, true, false);
    }
    THostTeste host;

    void Bem(const TBemCiap& bem) { nrwteste::Bem(host.Banco(), bem); }
    // A credit row of a month of 100.000,00 sales, 20.000,00 of them exempt.
    void Credito(long long chave, int seq, const std::string& data, double valor, int estab = 1) {
        nrwteste::Credito(host.Banco(), estab, chave, seq, data, 100000, 20000, 0.8, valor);
    }
    TResultado Rodar(const TParams& extra = {}, const std::string& estabs = "1") {
        return host.Executar(Mesclar(FPeriodo, extra), "1", estabs);
    }

private:
    TParams FPeriodo;
};

}  // namespace nrwteste
