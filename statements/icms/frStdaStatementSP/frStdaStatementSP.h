#pragma once
// The STDA worksheet of an SP establishment of the Simples Nacional for the
// year of the competence: three tables with a column a month, from the
// report's own queries (the entries' complementary values by the supplier's
// state, the tax paid to SP on interstate entries, the substitution debit of
// internal exits). The parameter form's "Preencher Planilha" button opens
// the STDA file generator with the values on the form; printing never runs it.
#include <string>

#include "TnClientDataSet.h"
#include "TnDeclaracaoICMS.h"

class TAction;

class TfrStdaStatementSP : public TnDeclaracaoRoteiroProprio {
public:
    using TnDeclaracaoRoteiroProprio::TnDeclaracaoRoteiroProprio;
    ~TfrStdaStatementSP() override;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DepoisConfigurar(rtl::TWinControl* _AParent) override;
    TnrwNomesUsados NomesDaDefinicao() const override;

    void ConfiguracaoClick(rtl::TObject* Sender);

protected:
    std::string ClasseProvedor() const override { return ""; }
    void LerOpcoes() override;
    void ImprimirBlocos() override;

private:
    // The month table of a block: UF (the first block's, its index) and a
    // float column a month.
    static TnClientDataSetPtr CriarTabela(bool comUF);
    TnClientDataSetPtr Consultar(const std::string& sql) const;
    void ImprimirEntradasPorUF();
    // A block of one line: the statement's rows by COMPETENCIA, the month's
    // field of campo set, or added with somar.
    void ImprimirLinhaMeses(const std::string& sql, const char* campo, bool somar, const std::string& titulo);
    // R1 to R12: the months of the table's current row, or the values given.
    void EscreverMeses(TnClientDataSet& tabela);
    void EscreverMeses(const double* valores);

    rtl::TDateTime FCompetencia = 0;
    TAction* FAction = nullptr;
};
