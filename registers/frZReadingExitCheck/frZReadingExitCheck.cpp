// The check of the Z readings: each reading with its ICMS and ISSQN parts,
// its ICMS and ISS lines by rate, the totals of each day or printer.
#include "TnConferenciaLeituras.h"
#include "nrwBaseDllReg.h"

class TfrZReadingExitCheck : public TnConferenciaLeituras {
public:
    explicit TfrZReadingExitCheck(TnrwReport* _ARep)
        : TnConferenciaLeituras(
              _ARep, {.Origem = TnOrigemLeitura::ReducaoZ,
                      .Totais = {"TOTALBRUTO", "VALORCANCELADOICMS", "VALORCANCELADOISSQN", "VALORDESCONTOICMS",
                                 "VALORDESCONTOISSQN", "VALORISENTOICMS", "VALORISENTOISSQN", "VALORSUBTRIBUTICMS",
                                 "VALORSUBTRIBUTISSQN", "VALORNAOINCIDENCIAICMS", "VALORNAOINCIDENCIAISSQN",
                                 "VALORACRESCIMOICMS", "VALORACRESCIMOISSQN", "VENDALIQUIDA"},
                      .BandaTeste = 18,
                      .TesteAntesDaDescricao = false,
                      .TesteNaLinha = true,
                      .BandasLinha = {9, 19, 20, 17},
                      .BandasAposTotais = {12, 21, 22},
                      .BandasAposCabecalho = {16, 14}}) {}
};

NRW_REGISTRAR_CLASSE(TfrZReadingExitCheck)
