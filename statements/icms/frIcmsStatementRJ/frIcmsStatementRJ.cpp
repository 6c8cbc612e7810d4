#include "frIcmsStatementRJ.h"

#include "DateUtils.h"
#include "Nfissfuncoes_u.h"
#include "SysUtils.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRJ)

namespace {

const char* const kInternas = "OPERAÇÕES INTERNAS";
const char* const kST = "SUBSTITUIÇÃO TRIBUTÁRIA INTERNAS";
const char* const kInterestaduais = "OPERAÇÕES INTERESTADUAIS";
const char* const kSaldoCredor = "SALDO CREDOR EXPORTAÇÃO";
const char* const kResumo = "RESUMO";

bool AlgumComLinhas(std::initializer_list<TnClientDataSet*> ds) {
    for (TnClientDataSet* d : ds)
        if (!d->IsEmpty()) return true;
    return false;
}

std::string Texto(TnClientDataSet* ds, const char* campo) { return ds->FieldByName(campo)->AsString(); }
std::string Montante(TnClientDataSet* ds, const char* campo) {
    return FormatFloat("#,##0.00", ds->FieldByName(campo)->AsFloat());
}
std::string CFOP(TnClientDataSet* ds) { return Nfissfuncoes_u::FormatarCFOP(Texto(ds, "CodigoCFOP")); }

}  // namespace

void TfrIcmsStatementRJ::LerParametros() {
    FDataInicial = StrToDateDef(RepParam("pDataInicial"), 0);
    FDataFinal = EndOfTheMonth(FDataInicial);
    FQuebra = StrToIntDef(RepParam("pQuebra"), 0);
}

void TfrIcmsStatementRJ::EscreverDataFinal() {
    RepParam("pTitulo", "");
    GetParams()->Param("pDataFinal")->SetAsDate(FDataFinal);
}

TnDeclaracaoICMS::TArgsCabecalho TfrIcmsStatementRJ::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.b5 = false;
    a.bandaColunas = -1;
    a.i2 = a.i3 = 1;
    a.flag = FQuebra == 1;
    return a;
}

void TfrIcmsStatementRJ::AntesEstabelecimento(int anterior) {
    if (CodigoEstab() != anterior) RepEndOfPage(true);
}

void TfrIcmsStatementRJ::PegarDataSets() {
    Buscar("cdsZonaFranca", cdsZonaFranca);
    Buscar("cdsCompensacaoProprio", cdsCompensacaoProprio);
    Buscar("cdsOperacoesProprias", cdsOperacoesProprias);
    Buscar("cdsICMRecolher", cdsICMRecolher);
    Buscar("cdsOperInternaEntrada", cdsOperInternaEntrada);
    Buscar("cdsOperInternaSaida", cdsOperInternaSaida);
    Buscar("cdsSTEntrada", cdsSTEntrada);
    Buscar("cdsSTSaida", cdsSTSaida);
    Buscar("cdsOperInternaOutrosCreditos", cdsOperInternaOutrosCreditos);
    Buscar("cdsOperInternaOutrosDebitos", cdsOperInternaOutrosDebitos);
    Buscar("cdsOperInternaEstornoCreditos", cdsOperInternaEstornoCreditos);
    Buscar("cdsOperInternaEstornoDebitos", cdsOperInternaEstornoDebitos);
    Buscar("cdsOperInternaDeducoes", cdsOperInternaDeducoes);
    Buscar("cdsOperInternaPrazosEspeciais", cdsOperInternaPrazosEspeciais);
    Buscar("cdsSTOutrosCreditos", cdsSTOutrosCreditos);
    Buscar("cdsSTOutrosDebitos", cdsSTOutrosDebitos);
    Buscar("cdsSTEstornoCreditos", cdsSTEstornoCreditos);
    Buscar("cdsSTEstornoDebitos", cdsSTEstornoDebitos);
    Buscar("cdsSTDeducao", cdsSTDeducao);
    Buscar("cdsSTPrazosEspeciais", cdsSTPrazosEspeciais);
    Buscar("cdsOutrosICMSDevidos", cdsOutrosICMSDevidos);
    Buscar("cdsOperInterEstaduaisEntrada", cdsOperInterEstaduaisEntrada);
    Buscar("cdsOperInterEstaduaisSaida", cdsOperInterEstaduaisSaida);
    Buscar("cdsOperacoesST", cdsOperacoesST);
    Buscar("cdsCompensacaoEstab", cdsCompensacaoEstab);
    Buscar("cdsCreditosRecebidos", cdsCreditosRecebidos);
    Buscar("cdsApuracaoSaldos", cdsApuracaoSaldos);
}

void TfrIcmsStatementRJ::Espaco() {
    RepParam("pTitulo", "");
    ImprimirSeCouber(10);
}

void TfrIcmsStatementRJ::Secao(const std::string& texto) {
    Espaco();
    RepParam("pTitulo", texto);
    RepPrintSection(9);
    RepPrintSection(15);
}

void TfrIcmsStatementRJ::Titulo(const std::string& texto) {
    RepParam("pTitulo", texto);
    RepPrintSection(10);
}

void TfrIcmsStatementRJ::Limpar() {
    for (int i = 1; i <= 9; ++i) RepParam("pValor" + std::to_string(i), "");
}

void TfrIcmsStatementRJ::Valores(std::initializer_list<std::string> valores) {
    int i = 0;
    for (const std::string& v : valores) RepParam("pValor" + std::to_string(++i), v);
}

void TfrIcmsStatementRJ::Bloco(TnClientDataSet* ds, const TPasso& abertura, int bandaLinha, const TPasso& repetir,
                               const std::function<void(TnClientDataSet*)>& linha, const TPasso& depois) {
    if (ds->IsEmpty()) return;
    abertura();
    Limpar();
    for (ds->First(); !ds->Eof();) {
        linha(ds);
        ds->Next();
        ImprimirLinha(bandaLinha, 2, repetir);
    }
    if (depois) depois();
    Espaco();
}

void TfrIcmsStatementRJ::BlocoSecao(TnClientDataSet* ds, const std::string& secao, bool temSecao,
                                    const std::string& titulo, int bandaLinha,
                                    const std::function<void(TnClientDataSet*)>& linha, const TPasso& depois) {
    const TPasso abertura = [this, titulo, bandaLinha] {
        Titulo(titulo);
        RepPrintSection(bandaLinha - 1);
    };
    const TPasso repetir = [this, secao, temSecao, abertura] {
        if (temSecao) Secao(secao);
        abertura();
    };
    Bloco(ds, abertura, bandaLinha, repetir, linha, depois);
}

void TfrIcmsStatementRJ::Descricoes(TnClientDataSet* ds, const std::string& secao, const std::string& titulo) {
    BlocoSecao(ds, secao, true, titulo, 14, [this](TnClientDataSet* d) {
        Valores({Texto(d, "Descricao"), Texto(d, "Dado1"), Texto(d, "Dado2"), Montante(d, "Valor"),
                 Texto(d, "DescrComplementar")});
    });
}

void TfrIcmsStatementRJ::Movimento(TnClientDataSet* ds, const std::string& titulo) {
    static const char* const campos[5] = {"ValorContabil", "BaseCalculo", "ValorImposto", "Isentas", "Outras"};
    auto total = std::make_shared<TTotais>(5);
    BlocoSecao(
        ds, kInternas, true, titulo, 12,
        [this, total](TnClientDataSet* d) {
            RepParam("pValor1", CFOP(d));
            for (int i = 0; i < 5; ++i) {
                RepParam("pValor" + std::to_string(i + 2), Montante(d, campos[i]));
                total->Somar(i, d->FieldByName(campos[i])->AsFloat());
            }
        },
        [this, total, titulo] {
            RepParam("pValor1", "TOTAL");
            for (int i = 0; i < 5; ++i) RepParam("pValor" + std::to_string(i + 2), Valor(total->Soma[i]));
            static const std::initializer_list<const char*> kTotal = {"Etiqueta14", "Etiqueta15", "Etiqueta16",
                                                                      "Etiqueta17", "Etiqueta18", "Etiqueta19"};
            EstiloLabels(kTotal, true);
            ImprimirLinha(12, 2, [this, titulo] {
                Secao(kInternas);
                Titulo(titulo);
                RepPrintSection(11);
            });
            EstiloLabels(kTotal, false);
        });
}

void TfrIcmsStatementRJ::ImprimirBlocos() {
    // 1. Internal operations.
    if (AlgumComLinhas({cdsOperInternaEntrada, cdsOperInternaSaida, cdsOperInternaOutrosCreditos,
                        cdsOperInternaOutrosDebitos, cdsOperInternaEstornoCreditos, cdsOperInternaEstornoDebitos,
                        cdsOperInternaDeducoes, cdsOperInternaPrazosEspeciais})) {
        Secao(kInternas);
        Movimento(cdsOperInternaEntrada, "Entradas");
        Movimento(cdsOperInternaSaida, "Saídas");
        Descricoes(cdsOperInternaOutrosCreditos, kInternas, "Outros Créditos");
        Descricoes(cdsOperInternaOutrosDebitos, kInternas, "Outros Débitos");
        Descricoes(cdsOperInternaEstornoCreditos, kInternas, "Estornos Créditos");
        Descricoes(cdsOperInternaEstornoDebitos, kInternas, "Estornos Débitos");
        Descricoes(cdsOperInternaDeducoes, kInternas, "Deduções");
        Descricoes(cdsOperInternaPrazosEspeciais, kInternas, "Prazos Especiais");
    }

    // 2. Internal tax substitution.
    if (AlgumComLinhas({cdsSTEntrada, cdsSTSaida, cdsSTOutrosCreditos, cdsSTOutrosDebitos, cdsSTEstornoCreditos,
                        cdsSTEstornoDebitos, cdsSTDeducao, cdsSTPrazosEspeciais})) {
        Secao(kST);
        auto st = [this](TnClientDataSet* d) {
            Valores({CFOP(d), Montante(d, "ValorContabil"), Montante(d, "BaseCalculo"), Montante(d, "ValorImposto"),
                     Montante(d, "Isentas"), Montante(d, "Outras"), Montante(d, "BaseCalculoST"), Montante(d, "Retido")});
        };
        BlocoSecao(cdsSTEntrada, kST, true, "Entradas", 17, st);
        BlocoSecao(cdsSTSaida, kST, true, "Saídas", 17, st);
        Descricoes(cdsSTOutrosCreditos, kST, "Outros Créditos");
        Descricoes(cdsSTOutrosDebitos, kST, "Outros Débitos");
        Descricoes(cdsSTEstornoCreditos, kST, "Estorno Créditos");
        Descricoes(cdsSTEstornoDebitos, kST, "Estorno Débitos");
        Descricoes(cdsSTDeducao, kST, "Deduções");
        Descricoes(cdsSTPrazosEspeciais, kST, "Prazos Especiais");
    }

    // A section of one block: its heading block opens it and repeats after a page end.
    auto cabecalhoProprio = [this](const char* texto, int banda) {
        return [this, texto, banda] {
            Espaco();
            RepParam("pTitulo", texto);
            RepPrintSection(9);
            RepPrintSection(15);
            Espaco();
            RepPrintSection(banda);
        };
    };

    // 3. Other ICMS due.
    {
        const TPasso abertura = cabecalhoProprio("OUTROS ICMS DEVIDOS", 18);
        Bloco(cdsOutrosICMSDevidos, abertura, 19, abertura, [this](TnClientDataSet* d) {
            Valores({Texto(d, "Descricao"), Texto(d, "Dado1"), Texto(d, "Dado2"), Texto(d, "Dado3"), Montante(d, "Valor"),
                     Texto(d, "DescrComplementar")});
        });
    }

    // 4. Interstate operations.
    const bool interestaduais = AlgumComLinhas({cdsOperInterEstaduaisEntrada, cdsOperInterEstaduaisSaida});
    if (interestaduais) Secao(kInterestaduais);
    BlocoSecao(cdsOperInterEstaduaisEntrada, kInterestaduais, interestaduais, "Entradas", 21, [this](TnClientDataSet* d) {
        Valores({Texto(d, "SiglaEstado"), Montante(d, "ValorContabil"), Montante(d, "BaseCalculo"),
                 Montante(d, "ValorImposto"), Montante(d, "Isentas"), Montante(d, "Outras"), Montante(d, "PetroleEnergia"),
                 Montante(d, "OutrosProdutos")});
    });
    BlocoSecao(cdsOperInterEstaduaisSaida, kInterestaduais, interestaduais, "Saída", 23, [this](TnClientDataSet* d) {
        Valores({Texto(d, "SiglaEstado"), Montante(d, "ValorContabilNaoContrib"), Montante(d, "ValorContabil"),
                 Montante(d, "BaseCalculoNaoContrib"), Montante(d, "BaseCalculo"), Montante(d, "Isentas"),
                 Montante(d, "Outras"), Montante(d, "ImpostoST")});
    });

    // 5. Free-trade zone: only its lines of kind 1.
    if (!cdsZonaFranca->IsEmpty()) {
        const TPasso abertura = cabecalhoProprio("ZONA FRANCA E ALC", 24);
        abertura();
        Limpar();
        auto filtro = Filtrar(cdsZonaFranca, FiltroIgual("TipoRegistro", Variant(1LL)));
        for (cdsZonaFranca->First(); !cdsZonaFranca->Eof();) {
            TnClientDataSet* d = cdsZonaFranca;
            Valores({CFOP(d), Texto(d, "NomeMunicipio"), Texto(d, "NrSuframaDestino"), Texto(d, "InscrFederal"),
                     Texto(d, "DataEmissao"), Texto(d, "NumeroNF"), Texto(d, "Serie") + "/" + Texto(d, "SubSerie"),
                     Montante(d, "ValorICMSAbatido"), Montante(d, "Valor")});
            d->Next();
            ImprimirLinha(25, 2, abertura);
        }
        Espaco();
    }

    // 6. Export credit balance.
    const bool saldo =
        AlgumComLinhas({cdsCompensacaoProprio, cdsCompensacaoEstab, cdsCreditosRecebidos, cdsApuracaoSaldos});
    if (saldo) Secao(kSaldoCredor);
    BlocoSecao(cdsCompensacaoProprio, kSaldoCredor, saldo, "Compensação do Próprio", 27, [this](TnClientDataSet* d) {
        Valores({Texto(d, "Descricao"), Montante(d, "Valor"), Texto(d, "DadoComplementar")});
    });
    auto nota = [](TnClientDataSet* d) {
        return std::vector<std::string>{Texto(d, "Descricao"), Texto(d, "SerieNF") + "/" + Texto(d, "SubSerieNF"),
                                        Texto(d, "NumeroNF"), Texto(d, "IscrFederalDest"), Montante(d, "Valor")};
    };
    BlocoSecao(cdsCompensacaoEstab, kSaldoCredor, saldo, "Compensação Entre Estabelecimentos", 29,
               [this, nota](TnClientDataSet* d) {
                   const auto v = nota(d);
                   Valores({v[0], v[1], v[2], v[3], v[4], Texto(d, "DadoComplementar")});
               });
    BlocoSecao(cdsCreditosRecebidos, kSaldoCredor, saldo, "Créditos Recebidos", 31, [this, nota](TnClientDataSet* d) {
        const auto v = nota(d);
        Valores({v[0], v[1], v[2], v[3], v[4], Texto(d, "Processo"), Texto(d, "DadoComplementar")});
    });
    BlocoSecao(cdsApuracaoSaldos, kSaldoCredor, saldo, "Apuração dos Saldos", 33,
               [this](TnClientDataSet* d) { Valores({Texto(d, "Descricao"), Texto(d, "Valor")}); });

    // 7. Summary.
    const bool resumo = AlgumComLinhas({cdsOperacoesProprias, cdsOperacoesST});
    if (resumo) Secao(kResumo);
    for (auto [ds, titulo] : {std::pair{cdsOperacoesProprias, "Operações Próprias"},
                              std::pair{cdsOperacoesST, "Substituição Tributária Interna"}}) {
        if (ds->IsEmpty()) continue;
        Limpar();
        BlocoSecao(ds, kResumo, resumo, titulo, 33,
                   [this](TnClientDataSet* d) { Valores({Texto(d, "Descricao"), Montante(d, "valor")}); });
    }

    // 8. ICMS to pay.
    Bloco(
        cdsICMRecolher, cabecalhoProprio("ICMS A RECOLHER", 34), 35, [this] { RepPrintSection(34); },
        [this](TnClientDataSet* d) {
            Valores({Texto(d, "CodigoImposto") + "/" + Texto(d, "VariacaoImposto"), Texto(d, "Descricao"),
                     Data(d->FieldByName("DataVencimento")->AsDateTime()), Montante(d, "Valor")});
        });
}
