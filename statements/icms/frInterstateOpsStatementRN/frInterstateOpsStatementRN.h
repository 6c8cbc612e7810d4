#pragma once
// The statement of interstate operations of RN: for each establishment the
// entries from other states (also those for use and consumption and for fixed
// assets) and the exits to other states, split into contributors and
// non-contributors, each list closed by its totals line. The figures come
// from the fiscal postings with the statement's own SELECT statements.
#include <string>

#include "TnDemonstrativoInterestadual.h"

class TfrInterstateOpsStatementRN : public TnDemonstrativoInterestadual {
public:
    explicit TfrInterstateOpsStatementRN(TnrwReport* _ARep);

protected:
    void CarregarTotais() override;
    void AbrirEntradas() override { InicializarRecord(FRecTotal); }
    void CompletarLinhaEntrada() override;
    void FecharEntradas() override;
    void ListarSaida() override;
    void DepoisEstabelecimento(int passo, int total) override { Rep()->CSLShowProgress(passo, total); }

private:
    struct TRecTotal {
        double VALORCONTABIL = 0, BASECALCULO = 0, OUTRAS = 0, VALORCONTABILNCONT = 0, BASECALCULONCONT = 0,
               VLRUSOCONSUMO = 0, VLRATIVOIMOB = 0, PETROLEOENERG = 0, OUTROSPRODUTOS = 0;
    };
    static void InicializarRecord(TRecTotal& r) { r = TRecTotal{}; }
    // Entries (entrada) or exits by state of the person; the substitution
    // amounts by state and operation code.
    static std::string GetSql(bool entrada);
    static std::string GetSqlST(bool entrada);
    rtl::TVariantArray Valores(bool entrada, bool st) const;
    void CarregarTotaisEntrada();
    void CarregarTotaisSaida();
    void CarregarTotaisSTEntrada();
    void CarregarTotaisSTSaida();

    TnClientDataSetPtr FLctoEnt, FLctoSai, FLctoEntST, FLctoSaiST;
    TRecTotal FRecTotal;
};
