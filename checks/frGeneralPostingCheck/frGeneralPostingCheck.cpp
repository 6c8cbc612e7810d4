/*
 * Sets the establishment's parameters, runs the provider and prints each line's managerial shares
 * with their origin, their entry key and one text shared between them.
 */
#include "frGeneralPostingCheck.h"

#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrGeneralPostingCheck)

TnrwNomesUsados TfrGeneralPostingCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal", "pConferencia", "pContabilizar", "pOrdenacao", "pCodigoEstab"};
    n.Bandas = {8, 10, 11, 12, 13, 14};
    n.Variaveis = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11"};
    return n;
}

// Run directly: a failure of the integration ends the run.
void TfrGeneralPostingCheck::Executar(TnDMPowerParam& provedor, int) {
    ParametrosDoEstabelecimento(*provedor.Params());
    provedor.Executar();
}

void TfrGeneralPostingCheck::ImprimirLinha() {
    const std::string chave = Chave();
    const std::string origem = ChaveOrigem(chave, false);
    // Worked out once, before the shares, so the function passed below returns the same text at
    // each call. It holds r9 by reference and must not outlive this method.
    const std::string r9 = InformadoOuTabela();
    ImprimirGerenciais(origem, EhMovimento(chave) ? "" : ChaveLcto(chave, origem, Conferencia()), [&r9] { return r9; });
}
