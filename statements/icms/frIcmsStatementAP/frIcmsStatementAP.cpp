#include "frIcmsStatementAP.h"

#include <initializer_list>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementAP)

namespace {

// The layout variables of the bands 10 to 36, cleared once per run.
const char* const kVariaveisBlocos[] = {
    "pQuadro", "pDescrQuadro", "pTituloTipEstoq", "pDescricaoEstoq", "pValTribNormal", "pValIsentNTrib", "pValOutras",
    "pCodigoCFOP", "pSiglaEstado", "pValorContabilImposto", "pBaseCalculoImposto", "pValorImposto", "pIsentasImposto",
    "pOutrasImposto", "pValorIPI", "pValorSubtribut", "pDescrApuracaoTit", "pDescrApuracao", "pValApuracao",
    "pCodigoOutrosCred", "pDescrOutrosCred", "pValOutrosCred", "pDescrRecol", "pValNormalRecol", "pValDifAliquotaImob",
    "pValDifAliqMat", "pValSubsTrib", "pValorImportacaoRecol", "pCodigoAnexo", "pDescrAnexo", "pNomeMunic",
    "pValorAnexo", "pCodigoIsenRed", "pDescrIsenRed", "pValIsenRed", "pSiglaEstGIICMSEnt", "pValContabImpGIICMSEnt",
    "pBaseCalcImpGIICMSEnt", "pOutrImpGIICMSEnt", "pDemaisValGIICMSEnt", "pPetroleoGIICMSEnt", "pOutrosProdGIICMSEnt",
    "pSiglaEstGIICMSSai", "pValContabImpGIICMSSai", "pValContNaoGIICMSSai", "pBaseCalcImpGIICMSSai",
    "pBaseCalcNaoGIICMSSai", "pOutrImpGIICMSSai", "pDemaisValGIICMSSai", "pValorSubTribGIICMSSai", "pDescrST",
    "pValSTEstado", "pValRetEntrada", "pValRetFonte", "pNumeroDI", "pDataLCTOFIS", "pTipoMoeda", "pVlrOriMoeda",
    "pConvMoeda", "pDescrDIAP", "pValorDIAP", "pDescrDI", "pValFOB", "pValCIF"};
static_assert(std::size(kVariaveisBlocos) == 64);

const char* const kGrupos[] = {"Anexo I/AnexoII, Isenções/Redução e GI/ICMS - ", "Dados DIAP", "Estoque",
                               "Entradas/Saídas e Apuracão - ", "Recolhimento", "Operações/Substituição Tributária",
                               "Importação - "};

// The band every block title and every detail line measure.
constexpr int kBandaTitulo = 22, kBandaLinha = 38;
constexpr int kFinalEstoque = 12535;

}  // namespace

void TfrIcmsStatementAP::LerParametros() {
    for (const char* v : kVariaveisBlocos) GetParams()->SetValues(v, "");
    TnDeclaracaoICMS::LerParametros();
}

void TfrIcmsStatementAP::EscreverDataFinal() {
    TnDeclaracaoICMS::EscreverDataFinal();
    Rep()->MsgConfigurar({"Mensagem"});
}

bool TfrIcmsStatementAP::ImprimeEstabelecimento() {
    if (DM()->Params()->Param("pExisteApuracao")->GetAsString() != "0") return true;
    TnClientDataSet* estab = CdsEstab();
    Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", CodigoEmpresa()) + " " +
                              estab->FieldByName("NOMEEMPRESA")->AsString() + " - " +
                              estab->FieldByName("APELIDOESTAB")->AsString() +
                              "  -  Não possui apuração no período informado!");
    return false;
}

void TfrIcmsStatementAP::PegarDataSets() {
    Buscar("cdsDadosDIAP", cdsDadosDIAP);
    Buscar("cdsEstoque", cdsEstoque);
    Buscar("cdsEntradas", cdsEntradas);
    Buscar("cdsSaidas", cdsSaidas);
    Buscar("cdsApuracao", cdsApuracao);
    Buscar("cdsOutrosCred", cdsOutrosCred);
    Buscar("cdsAnexo1", cdsAnexoI);
    Buscar("cdsAnexo2", cdsAnexoII);
    Buscar("cdsIsenRed", cdsIsenRed);
    Buscar("cdsGIICMSEnt", cdsGIICMSEnt);
    Buscar("cdsGIICMSSai", cdsGIICMSSai);
    Buscar("cdsOperacSubs", cdsOperacSubs);
    Buscar("cdsDetalhaDI", cdsDetalhaDI);
    Buscar("cdsTotaisDI", cdsTotaisDI);
    Buscar("cdsRecolhimento", cdsRecolhimento);
}

void TfrIcmsStatementAP::Titulo(const TBloco& b) {
    const std::string grupo = kGrupos[b.Grupo - 1];
    RepParam("pQuadro", grupo != b.Titulo ? grupo : "");
    RepParam("pDescrQuadro", b.Titulo);
    if (!Rep()->DelphiCanPrintSection(kBandaTitulo)) Rep()->SetCSLIsPageEnd(true);
    RepPrintSection(10);
    RepPrintSection(b.Colunas);
}

void TfrIcmsStatementAP::Bloco(TnClientDataSet* d, const TBloco& b, const std::function<bool()>& zerada,
                               const std::function<bool()>& linha, const std::function<void()>& inicio) {
    if (d->IsEmpty()) return;
    Titulo(b);
    for (d->First(); !d->Eof(); d->Next()) {
        if (inicio) inicio();
        if (OmitirVlrZerado() && zerada()) continue;
        const bool imprime = linha();
        // The first row never ends a page of its own: the title's test did.
        if (d->RecNo() > 1 && !Rep()->DelphiCanPrintSection(kBandaLinha)) {
            Rep()->SetCSLIsPageEnd(true);
            Titulo(b);
        }
        if (imprime) RepPrintSection(b.Linha);
    }
}

void TfrIcmsStatementAP::ImprimirBlocos() {
    auto campo = [](TnClientDataSet* d, const char* nome) { return d->FieldByName(nome); };
    auto zeros = [&campo](TnClientDataSet* d, std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (campo(d, n)->AsFloat() != 0) return false;
        return true;
    };
    // Variables from fields: text as given, amounts formatted.
    auto texto = [this, &campo](TnClientDataSet* d, const char* var, const char* nome) {
        RepParam(var, campo(d, nome)->AsString());
    };
    auto valor = [this, &campo](TnClientDataSet* d, const char* var, const char* nome) {
        RepParam(var, Valor(campo(d, nome)->AsFloat()));
    };

    {
        TnClientDataSet* d = cdsDadosDIAP;
        Bloco(d, {2, 33, 34, "Dados DIAP"}, [&] { return campo(d, "Valor")->AsString().empty(); },
              [&] {
                  texto(d, "pDescrDIAP", "Descr");
                  const std::string v = campo(d, "Valor")->AsString(), u = UpperCase(v);
                  RepParam("pValorDIAP", u == "S" ? "SIM" : u == "N" ? "NÃO" : v);
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsEstoque;
        RepParam("pTituloTipEstoq", "Estoque Inventariado Inicial");
        Bloco(d, {3, 11, 12, "Estoque"}, [&] { return zeros(d, {"ValTribNormal", "ValIsentNTrib", "ValOutras"}); },
              [&] {
                  if (campo(d, "OpeFisTribNormal")->AsInteger() == kFinalEstoque) {
                      RepParam("pTituloTipEstoq", "Estoque Inventariado Final");
                      RepPrintSection(11);
                  }
                  texto(d, "pDescricaoEstoq", "Descr");
                  for (const char* n : {"ValTribNormal", "ValIsentNTrib", "ValOutras"})
                      valor(d, (std::string("p") + n).c_str(), n);
                  return true;
              });
    }
    for (auto [d, titulo, comBase] :
         {std::tuple{cdsEntradas, "Entradas de Mercadorias, Produtos e Serviços de Transporte e Comunicação", false},
          std::tuple{cdsSaidas, "Saídas de Mercadorias, Produtos e Serviços de Transporte e Comunicação", true}}) {
        TnClientDataSet* ds = d;
        const bool base = comBase;
        Bloco(ds, {4, 13, 14, titulo},
              [&] {
                  return zeros(ds, {"ValorContabilImposto", "ValorImposto", "IsentasImposto", "OutrasImposto",
                                    "ValorIPI", "ValorSubtribut"}) &&
                         (!base || campo(ds, "BaseCalculoImposto")->AsFloat() == 0);
              },
              [&] {
                  texto(ds, "pCodigoCFOP", "CodigoCFOP");
                  texto(ds, "pSiglaEstado", "SiglaEstado");
                  for (const char* n : {"ValorContabilImposto", "BaseCalculoImposto", "ValorImposto", "IsentasImposto",
                                        "OutrasImposto", "ValorIPI", "ValorSubtribut"})
                      valor(ds, (std::string("p") + n).c_str(), n);
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsApuracao;
        d->SetIndexFieldNames("Ordem");
        Bloco(d, {4, 37, 16, "Apuração Normal/Estimativa"}, [&] { return zeros(d, {"Valor"}); },
              [&] {
                  if (campo(d, "Tipo")->AsInteger() == 1) return false;
                  texto(d, "pDescrApuracao", "Descr");
                  valor(d, "pValApuracao", "Valor");
                  return true;
              },
              [&] {
                  if (campo(d, "Tipo")->AsInteger() != 1) return;
                  texto(d, "pDescrApuracaoTit", "Descr");
                  RepPrintSection(15);
              });
    }
    {
        TnClientDataSet* d = cdsOutrosCred;
        Bloco(d, {4, 17, 18, "Outros Créditos"}, [&] { return zeros(d, {"Valor"}); },
              [&] {
                  texto(d, "pCodigoOutrosCred", "Codigo");
                  texto(d, "pDescrOutrosCred", "Descricao");
                  valor(d, "pValOutrosCred", "Valor");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsRecolhimento;
        Bloco(d, {5, 19, 20, "Recolhimento"},
              [&] { return zeros(d, {"ValNormal", "ValDifAliqImob", "ValImportacao", "ValDifAliqMat", "ValSubsTrib"}); },
              [&] {
                  texto(d, "pDescrRecol", "Descr");
                  valor(d, "pValNormalRecol", "ValNormal");
                  valor(d, "pValDifAliquotaImob", "ValDifAliqImob");
                  valor(d, "pValDifAliqMat", "ValDifAliqMat");
                  valor(d, "pValSubsTrib", "ValSubsTrib");
                  valor(d, "pValorImportacaoRecol", "ValImportacao");
                  return true;
              });
    }
    for (auto [d, titulo] :
         {std::pair{cdsAnexoI, "ANEXO I - Compra ou Venda de Mercadorias e/ou Aquisição ou Prestação de Serviços"},
          std::pair{cdsAnexoII,
                    "ANEXO II - Devoluções de Compras /Venda de Mercadorias /Anulações de Valores de Serviços"}}) {
        TnClientDataSet* ds = d;
        Bloco(ds, {1, 21, 22, titulo}, [&] { return zeros(ds, {"Valor"}); },
              [&] {
                  texto(ds, "pCodigoAnexo", "Codigo");
                  texto(ds, "pDescrAnexo", "Descr");
                  texto(ds, "pNomeMunic", "Municipio");
                  valor(ds, "pValorAnexo", "Valor");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsIsenRed;
        Bloco(d,
              {1, 23, 24,
               "Isenções e Reduções da Base de Cálc - Det. Valor Reduz. na Base de Cálc. nas Saídas de Mercad."},
              [&] { return zeros(d, {"Valor"}); },
              [&] {
                  texto(d, "pCodigoIsenRed", "Codigo");
                  texto(d, "pDescrIsenRed", "Descr");
                  valor(d, "pValIsenRed", "Valor");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsGIICMSEnt;
        Bloco(d, {1, 25, 26, "Entradas/UF - Guia de Informação das Operações e Prestações Interrestaduais"},
              [&] {
                  return zeros(d, {"ValorContabilImposto", "BaseCalculoImposto", "OutrasImposto", "DemaisValores",
                                   "OutrosProd"});
              },
              [&] {
                  texto(d, "pSiglaEstGIICMSEnt", "SiglaEstado");
                  valor(d, "pValContabImpGIICMSEnt", "ValorContabilImposto");
                  valor(d, "pBaseCalcImpGIICMSEnt", "BaseCalculoImposto");
                  valor(d, "pOutrImpGIICMSEnt", "OutrasImposto");
                  valor(d, "pDemaisValGIICMSEnt", "DemaisValores");
                  valor(d, "pPetroleoGIICMSEnt", "Petroleo");
                  valor(d, "pOutrosProdGIICMSEnt", "OutrosProd");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsGIICMSSai;
        Bloco(d, {1, 27, 28, "Saídas/UF - Guia de Informação das Operações e Prestações Interrestaduais"},
              [&] {
                  return zeros(d, {"ValorContabilImposto", "ValorContNao", "BaseCalculoImposto", "BaseCalculoNao",
                                   "OutrasImposto", "DemaisValores", "ValorSubTribut"});
              },
              [&] {
                  texto(d, "pSiglaEstGIICMSSai", "SiglaEstado");
                  valor(d, "pValContabImpGIICMSSai", "ValorContabilImposto");
                  valor(d, "pValContNaoGIICMSSai", "ValorContNao");
                  valor(d, "pBaseCalcImpGIICMSSai", "BaseCalculoImposto");
                  valor(d, "pBaseCalcNaoGIICMSSai", "BaseCalculoNao");
                  valor(d, "pOutrImpGIICMSSai", "OutrasImposto");
                  valor(d, "pDemaisValGIICMSSai", "DemaisValores");
                  valor(d, "pValorSubTribGIICMSSai", "ValorSubTribut");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsOperacSubs;
        Bloco(d, {6, 29, 30, "Operações/Substituição Tributária"},
              [&] { return zeros(d, {"ValSTEstado", "ValRetEntrada", "ValRetFonte"}); },
              [&] {
                  texto(d, "pDescrST", "Descr");
                  for (const char* n : {"ValSTEstado", "ValRetEntrada", "ValRetFonte"})
                      valor(d, (std::string("p") + n).c_str(), n);
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsDetalhaDI;
        Bloco(d, {7, 31, 32, "Detalhamento D.I"}, [&] { return zeros(d, {"VlrOriMoeda", "VlrConvMoeda"}); },
              [&] {
                  texto(d, "pNumeroDI", "NumeroDI");
                  RepParam("pDataLCTOFIS", Data(campo(d, "DataLCTOFIS")->AsDateTime()));
                  // A currency other than these two shows empty, never the
                  // previous line's.
                  const int moeda = campo(d, "TipoMoeda")->AsInteger();
                  RepParam("pTipoMoeda", moeda == 1 ? "Dólar" : moeda == 2 ? "Euro" : "");
                  valor(d, "pVlrOriMoeda", "VlrOriMoeda");
                  valor(d, "pConvMoeda", "VlrConvMoeda");
                  return true;
              });
    }
    {
        TnClientDataSet* d = cdsTotaisDI;
        Bloco(d, {7, 35, 36, "Totais D.I"}, [&] { return zeros(d, {"ValFOB", "ValCIF"}); },
              [&] {
                  texto(d, "pDescrDI", "Descr");
                  valor(d, "pValFOB", "ValFOB");
                  valor(d, "pValCIF", "ValCIF");
                  return true;
              });
    }
}
