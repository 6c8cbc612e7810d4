/*
 * Runs the integration's provider for an establishment and prints each posting it yields, unless
 * an equal one was already printed. ImprimirLinha first puts the origin key, posting key and table
 * code into fields, because LancamentoRepetido compares them along with the current row. The
 * memory table behind that comparison is created in PrepararProvedor and emptied in
 * NovoEstabelecimento, so equal postings of two establishments both print.
 */
#include "frAccountingPostingCheck.h"

#include "AoSair.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAccountingPostingCheck)

TfrAccountingPostingCheck::TfrAccountingPostingCheck(TnrwReport* _ARep) : TnConferenciaLancamentos(_ARep) {
    Passada().Possuir(curVerifExiste);
}

TnrwNomesUsados TfrAccountingPostingCheck::NomesDaDefinicao() const {
    return NomesDaFamilia({"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10"});
}

void TfrAccountingPostingCheck::PrepararProvedor(TnpqPowerParam& p) {
    PrepararContabilizacao(p);
    CriarVerifExiste();
}

void TfrAccountingPostingCheck::CriarVerifExiste() {
    curVerifExiste = std::make_unique<TnClientDataSet>();
    using F = TFieldType;
    curVerifExiste->Carregar({{"ChaveOrigem", F::ftString, 20},
                              {"ChaveLcto", F::ftString, 30},
                              {"DataLcto", F::ftDate, 0},
                              {"CtaDebito", F::ftFloat, 0},
                              {"CtaCredito", F::ftFloat, 0},
                              {"Valor", F::ftBCD, 2},
                              {"CodHist", F::ftSmallint, 0},
                              {"ComplHist", F::ftString, 300},
                              {"Contabil", F::ftString, 3}},
                             {});
    // FindKey matches by position: the index, the field list above and the key array in
    // LancamentoRepetido must keep the same nine columns in the same order.
    curVerifExiste->SetIndexFieldNames("ChaveOrigem;ChaveLcto;DataLcto;CtaDebito;CtaCredito;Valor;CodHist;ComplHist;Contabil");
}

void TfrAccountingPostingCheck::NovoEstabelecimento() { curVerifExiste->EmptyDataSet(); }

void TfrAccountingPostingCheck::Executar(TnDMPowerParam& provedor, int) {
    ParametrosDoEstabelecimento(*provedor.Params());
    // The integration runs in a read-write transaction of its own: a
    // failure is undone and ends the run; the connection goes back to
    // reading in either case.
    auto leitura = AoSair([] { nDMConexao->StartTransactionRO(1); });
    // Declared after leitura and so destroyed before it: an unconfirmed transaction has ended by
    // the time the read transaction starts again.
    TnTransacao transacao(ConexaoPadrao());
    provedor.Executar();
    transacao.Confirmar();
}

bool TfrAccountingPostingCheck::LancamentoRepetido() {
    // An account that is empty or not a number becomes 0, so two postings without a debit account
    // still compare as equal.
    auto conta = [this](const char* nome) { return Variant(StrToFloatDef(Campo(nome).AsString(), 0)); };
    const TVariantArray chave{FChaveOrigem,
                              FChaveLcto,
                              Campo("DATALCTOCTB").Value(),
                              conta("CONTACTBDEB"),
                              conta("CONTACTBCRED"),
                              Nutil::RoundValor(Campo("VALORLCTOCTB").AsFloat(), 2),
                              Campo("CODIGOHISTCTB").AsInteger(),
                              Campo("COMPLHIST").AsString(),
                              FCodTabCtb.substr(0, 3)};
    if (curVerifExiste->FindKey(chave)) return true;
    curVerifExiste->InsertRecord(chave);
    return false;
}

void TfrAccountingPostingCheck::ImprimirLinha() {
    const std::string chave = Chave();
    FChaveOrigem = ChaveOrigem(chave, Informar());
    FCodTabCtb = CodTabCtb(chave);
    FChaveLcto = ChaveLcto(chave, FChaveOrigem, Conferencia());
    if (LancamentoRepetido()) return;
    // A movement's key prints without the posting key, though FChaveLcto has already taken part in
    // the comparison above.
    ImprimirLancamento(FChaveOrigem, EhMovimento(chave) ? "" : FChaveLcto, InformadoOuTabela());
}
