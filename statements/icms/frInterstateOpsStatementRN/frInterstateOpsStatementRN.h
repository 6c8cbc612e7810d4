#pragma once
// The statement of interstate operations of RN: for each establishment the
// entries from other states (also those for use and consumption and for fixed
// assets) and the exits to other states, split into contributors and
// non-contributors, each list closed by its totals line. The figures come
// from the fiscal postings with the statement's own SELECT statements.
#include <memory>
#include <string>

#include "TnDemonstrativoInterestadual.h"

class TnTotalizador;

class TfrInterstateOpsStatementRN : public TnDemonstrativoInterestadual {
public:
    explicit TfrInterstateOpsStatementRN(TnrwReport* _ARep);
    ~TfrInterstateOpsStatementRN() override;

protected:
    void CarregarTotais() override;
    void AbrirEntradas() override;
    void CompletarLinhaEntrada() override;
    void FecharEntradas() override;
    void ListarSaida() override;
    void DepoisEstabelecimento(int passo, int total) override { Rep()->CSLShowProgress(passo, total); }

private:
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
    // The entries list's totals line.
    std::unique_ptr<TnTotalizador> FEntradas;
};
