/*
 * Prints the interstate entries and exits by state from the totals of one file generator. The
 * generator is created before the establishments, then run again for each with its company,
 * establishment and dates. Its four datasets go to the base class, which lists the entries; the
 * exits are listed here.
 */
#include "frGiaStatementPE.h"

#include "Nutildb.h"
#include "Nutilform.h"
#include "nrwBaseDllReg.h"

NRW_REGISTRAR_CLASSE(TfrGiaStatementPE)

void TfrGiaStatementPE::AntesEstabelecimentos() {
    FGerador = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnArqDPGerarArqICMSGIAPE");
}

void TfrGiaStatementPE::CarregarTotais() {
    TnpqPowerParam* p = FGerador->Params();
    p->Param("pCodigoEmpresa")->SetAsInteger(CodigoEmpresa());
    p->Param("pCodigoEstab")->SetAsInteger(CodigoEstab());
    p->Param("pDataInicial")->SetAsDate(DataInicial());
    p->Param("pDataFinal")->SetAsDate(DataFinal());
    FGerador->Executar();
    // The generator's datasets, its own until the clean-up.
    DefinirTotais(Nutildb::CDS(FGerador->FindComponent("cdsTotaisEntradas")),
                  Nutildb::CDS(FGerador->FindComponent("cdsTotaisSTEntradas")),
                  Nutildb::CDS(FGerador->FindComponent("cdsTotaisSaidas")),
                  Nutildb::CDS(FGerador->FindComponent("cdsTotaisSTSaidas")));
}

void TfrGiaStatementPE::ListarSaida() {
    IniciarSaidas();
    const auto [origem, lado] = OrigemLista(LctoSai());
    // Without exits not even the heading band 11 prints.
    if (origem->IsEmpty()) return;
    RepPrintSection(11);
    TField* sigla = origem->FieldByName("SIGLAESTADO");
    const TMapLcto& l = LctoFisSai();
    for (origem->First(); !origem->Eof(); origem->Next()) {
        const std::string uf = sigla->AsString();
        // Both calls must name this line's state before its values are read below, or the line
        // would mix states.
        PosicionarCursor(lado, uf);
        BuscarValoresSTSaida(uf);
        ImprimirLinhaSaida(Texto(Estado().NOMEESTADO),
                           {Ler(l.VALORCONTABIL), Ler(l.BASECALCULO), Ler(l.ValorContabilNContrib),
                            Ler(l.BaseCalculoNContribuinte), Ler(l.OUTRAS), ValorSTOutrosProd()});
    }
    RepPrintSection(13);
}
