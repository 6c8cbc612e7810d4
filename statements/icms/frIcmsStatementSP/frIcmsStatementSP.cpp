#include "frIcmsStatementSP.h"

#include <vector>

#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementSP)

namespace {

class TMapMovimento : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoCFOP = nullptr, *ValorContabil = nullptr, *BaseCalculo = nullptr,
           *ValorImposto = nullptr, *ValorIsentas = nullptr, *ValorOutros = nullptr, *ValorSubstituicao = nullptr,
           *ValorOutrosImpostos = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro},         {"CodigoCFOP", &CodigoCFOP},
                {"ValorContabil", &ValorContabil},       {"BaseCalculo", &BaseCalculo},
                {"ValorImposto", &ValorImposto},         {"ValorIsentas", &ValorIsentas},
                {"ValorOutros", &ValorOutros},           {"ValorSubstituicao", &ValorSubstituicao},
                {"ValorOutrosImpostos", &ValorOutrosImpostos}};
    }
};
class TMapEntradas : public TMapMovimento {};
class TMapSaidas : public TMapMovimento {};

class TMapEntInter : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoCFOP = nullptr, *SiglaEstado = nullptr, *ValorContabil = nullptr,
           *BaseCalculo = nullptr, *Imposto = nullptr, *Outras = nullptr, *PetroleoEnergia = nullptr,
           *OutrosProdutos = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro}, {"CodigoCFOP", &CodigoCFOP},       {"SiglaEstado", &SiglaEstado},
                {"ValorContabil", &ValorContabil}, {"BaseCalculo", &BaseCalculo},   {"Imposto", &Imposto},
                {"Outras", &Outras},             {"PetroleoEnergia", &PetroleoEnergia}, {"OutrosProdutos", &OutrosProdutos}};
    }
};

class TMapSaiInter : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoCFOP = nullptr, *SiglaEstado = nullptr, *ValorContabilContrib = nullptr,
           *BaseCalculoContrib = nullptr, *ValorContabilNContrib = nullptr, *BaseCalculoNContrib = nullptr,
           *Imposto = nullptr, *Outras = nullptr, *Substituicao = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro},
                {"CodigoCFOP", &CodigoCFOP},
                {"SiglaEstado", &SiglaEstado},
                {"ValorContabilContrib", &ValorContabilContrib},
                {"BaseCalculoContrib", &BaseCalculoContrib},
                {"ValorContabilNContrib", &ValorContabilNContrib},
                {"BaseCalculoNContrib", &BaseCalculoNContrib},
                {"Imposto", &Imposto},
                {"Outras", &Outras},
                {"Substituicao", &Substituicao}};
    }
};

class TMapZonaFranca : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoCFOP = nullptr, *DataEmissao = nullptr, *NumeroNF = nullptr,
           *SiglaEstado = nullptr, *CodigoMunic = nullptr, *CodigoRAIS = nullptr, *NomeMunic = nullptr,
           *InscricaoFederal = nullptr, *Valor = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro}, {"CodigoCFOP", &CodigoCFOP},   {"DataEmissao", &DataEmissao},
                {"NumeroNF", &NumeroNF},         {"SiglaEstado", &SiglaEstado}, {"CodigoMunic", &CodigoMunic},
                {"CodigoRAIS", &CodigoRAIS},     {"NomeMunic", &NomeMunic},     {"InscricaoFederal", &InscricaoFederal},
                {"Valor", &Valor}};
    }
};

class TMapDIPAMB : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoOperacao = nullptr, *CODIGOESTAD = nullptr, *CodigoMunic = nullptr,
           *NomeMunic = nullptr, *Classificacao = nullptr, *Valor = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro}, {"CodigoOperacao", &CodigoOperacao}, {"CODIGOESTAD", &CODIGOESTAD},
                {"CodigoMunic", &CodigoMunic},   {"NomeMunic", &NomeMunic},           {"Classificacao", &Classificacao},
                {"Valor", &Valor}};
    }
};
class TMapDIPAMB1 : public TMapDIPAMB {};
class TMapDIPAMB2 : public TMapDIPAMB {};

class TMapDIPAMB3 : public TnMapa {
public:
    TField *CodigoOperacao = nullptr, *Classificacao = nullptr, *Valor = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CodigoOperacao", &CodigoOperacao}, {"Classificacao", &Classificacao}, {"Valor", &Valor}};
    }
};

class TMapOperacoes : public TnMapa {
public:
    TField *TipoRegistro = nullptr, *CodigoOperacao = nullptr, *Classif = nullptr, *Descricao = nullptr, *Valor = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoRegistro", &TipoRegistro}, {"CodigoOperacao", &CodigoOperacao}, {"Classif", &Classif},
                {"Descricao", &Descricao},       {"Valor", &Valor}};
    }
};
class TMapProp : public TMapOperacoes {};
class TMapSubstTribut : public TMapOperacoes {};

class TMapExportacao : public TnMapa {
public:
    TField* NumeroRegistro = nullptr;
    std::vector<TCampo> Campos() override { return {{"NumeroRegistro", &NumeroRegistro}}; }
};

double F(TField* f) { return f->AsFloat(); }

}  // namespace

void TfrIcmsStatementSP::PegarDataSets() {
    Buscar("cdsEntrada", cdsEntrada);
    Buscar("cdsSaida", cdsSaida);
    Buscar("cdsEntInter", cdsEntInter);
    Buscar("cdsSaiInter", cdsSaiInter);
    Buscar("cdsZonaFranca", cdsZonaFranca);
    Buscar("cdsDIPAMB1", cdsDIPAMB1);
    Buscar("cdsDIPAMB2", cdsDIPAMB2);
    Buscar("cdsDIPAMB3", cdsDIPAMB3);
    Buscar("cdsProp", cdsProp);
    Buscar("cdsSubstTribut", cdsSubstTribut);
    Buscar("cdsExportacao", cdsExportacao);
}

// A page end inside a block repeats its title and column header.
void TfrIcmsStatementSP::DepoisCabecalho() {
    if (FDetalheTitulo <= 0) return;
    RepPrintSection(10);
    RepPrintSection(FDetalheTitulo);
}

void TfrIcmsStatementSP::Bloco(TnClientDataSet* ds, const std::string& titulo, int cabecalho, int detalhe,
                               const std::function<bool()>& omitir, const std::function<int()>& linha) {
    if (ds->IsEmpty()) return;
    FDetalheTitulo = 0;
    IniciarBlocoNaPagina({10, 1, cabecalho, 1, detalhe, 1});
    RepParam("pDescricaoCabecalho", titulo);
    RepPrintSection(10);
    ImprimirColunas(cabecalho);
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (omitir && omitir()) continue;
        if (const int banda = linha()) RepPrintSection(banda);
    }
    FDetalheTitulo = 0;
}

void TfrIcmsStatementSP::Movimento(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    const TMapMovimento& m = ds == cdsSaida ? static_cast<TMapMovimento&>(*ds->PegarMapa<TMapSaidas>())
                                            : static_cast<TMapMovimento&>(*ds->PegarMapa<TMapEntradas>());
    Bloco(
        ds, titulo, 11, 12,
        [&] {
            return Omitir({F(m.ValorContabil), F(m.ValorImposto), F(m.ValorIsentas), F(m.ValorOutros),
                           F(m.ValorSubstituicao), F(m.ValorOutrosImpostos)});
        },
        [&] {
            RepParam("pCFOP", m.CodigoCFOP->AsString());
            RepParam("pValorContabil", Valor(F(m.ValorContabil)));
            RepParam("pBaseCalculo", Valor(F(m.BaseCalculo)));
            RepParam("pValorImposto", Valor(F(m.ValorImposto)));
            RepParam("pIsentas", Valor(F(m.ValorIsentas)));
            RepParam("pOutros", Valor(F(m.ValorOutros)));
            RepParam("pSubstituicao", Valor(F(m.ValorSubstituicao)));
            RepParam("pOutrosImpostos", Valor(F(m.ValorOutrosImpostos)));
            const int tipo = m.TipoRegistro->AsInteger();
            return tipo == 3 ? 12 : tipo == 4 ? 13 : 0;
        });
}

void TfrIcmsStatementSP::Dipam(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    const TMapDIPAMB& m = ds == cdsDIPAMB1 ? static_cast<TMapDIPAMB&>(*ds->PegarMapa<TMapDIPAMB1>())
                                           : static_cast<TMapDIPAMB&>(*ds->PegarMapa<TMapDIPAMB2>());
    Bloco(
        ds, titulo, 27, 28, [&] { return Omitir({F(m.Valor)}); },
        [&] {
            RepParam("pNomeMunicipio", m.NomeMunic->AsString());
            RepParam("pClassificacao", m.Classificacao->AsString());
            RepParam("pValorContabil", Valor(F(m.Valor)));
            const int tipo = m.TipoRegistro->AsInteger();
            return tipo == 3 ? 28 : tipo == 4 ? 29 : 0;
        });
}

void TfrIcmsStatementSP::Operacoes(TnClientDataSet* ds, const std::string& titulo) {
    if (ds->IsEmpty()) return;
    const TMapOperacoes& m = ds == cdsProp ? static_cast<TMapOperacoes&>(*ds->PegarMapa<TMapProp>())
                                           : static_cast<TMapOperacoes&>(*ds->PegarMapa<TMapSubstTribut>());
    Bloco(
        ds, titulo, 24, 26, [&] { return Omitir({F(m.Valor)}); },
        [&] {
            // Only the variables of the row's kind are written.
            switch (m.TipoRegistro->AsInteger()) {
                case 1:
                    RepParam("pDescricaoOperacao", m.Descricao->AsString());
                    return 25;
                case 2:
                case 3:
                    RepParam("pClassificacao", m.Classif->AsString());
                    RepParam("pDescricaoOperacao", m.Descricao->AsString());
                    RepParam("pValorContabil", Valor(F(m.Valor)));
                    return 26;
                default:
                    return 0;
            }
        });
}

void TfrIcmsStatementSP::ImprimirBlocos() {
    Movimento(cdsEntrada, "RESUMO POR CFOPs - ENTRADAS");
    if (!cdsSaida->IsEmpty()) cdsSaida->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
    Movimento(cdsSaida, "RESUMO POR CFOPs - SAÍDAS");

    if (!cdsEntInter->IsEmpty()) {
        cdsEntInter->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
        const TMapEntInter& m = *cdsEntInter->PegarMapa<TMapEntInter>();
        Bloco(
            cdsEntInter, "ENTRADAS INTERESTADUAIS", 14, 15,
            [&] { return Omitir({F(m.ValorContabil), F(m.Imposto), F(m.Outras), F(m.PetroleoEnergia), F(m.OutrosProdutos)}); },
            [&] {
                RepParam("pCFOP", m.CodigoCFOP->AsString());
                RepParam("pUF", m.SiglaEstado->AsString());
                RepParam("pValorContabil", Valor(F(m.ValorContabil)));
                RepParam("pBaseCalculo", Valor(F(m.BaseCalculo)));
                RepParam("pValorImposto", Valor(F(m.Imposto)));
                RepParam("pOutros", Valor(F(m.Outras)));
                RepParam("pPetroleoEnergia", Valor(F(m.PetroleoEnergia)));
                RepParam("pOutrosImpostos", Valor(F(m.OutrosProdutos)));
                const int tipo = m.TipoRegistro->AsInteger();
                return tipo == 3 ? 15 : tipo == 4 ? 16 : 0;
            });
    }

    if (!cdsSaiInter->IsEmpty()) {
        cdsSaiInter->SetIndexFieldNames("TipoRegistro;CodigoCFOP");
        const TMapSaiInter& m = *cdsSaiInter->PegarMapa<TMapSaiInter>();
        Bloco(
            cdsSaiInter, "SAÍDAS INTERESTADUAIS", 17, 18,
            [&] {
                return Omitir({F(m.ValorContabilContrib), F(m.ValorContabilNContrib), F(m.Imposto), F(m.Outras),
                               F(m.Substituicao)});
            },
            [&] {
                RepParam("pCFOP", m.CodigoCFOP->AsString());
                RepParam("pUF", m.SiglaEstado->AsString());
                RepParam("pValorContabil", Valor(F(m.ValorContabilContrib)));
                RepParam("pBaseCalculo", Valor(F(m.BaseCalculoContrib)));
                RepParam("pValorContabilNC", Valor(F(m.ValorContabilNContrib)));
                RepParam("pBaseCalculoNC", Valor(F(m.BaseCalculoNContrib)));
                RepParam("pValorImposto", Valor(F(m.Imposto)));
                RepParam("pOutros", Valor(F(m.Outras)));
                RepParam("pSubstituicao", Valor(F(m.Substituicao)));
                const int tipo = m.TipoRegistro->AsInteger();
                return tipo == 3 ? 18 : tipo == 4 ? 19 : 0;
            });
    }

    if (!cdsZonaFranca->IsEmpty()) {
        const TMapZonaFranca& m = *cdsZonaFranca->PegarMapa<TMapZonaFranca>();
        Bloco(
            cdsZonaFranca, "SAÍDAS PARA ZFM/ALC", 20, 22, [&] { return Omitir({F(m.Valor)}); },
            [&] {
                switch (m.TipoRegistro->AsInteger()) {
                    case 1:
                        RepParam("pCFOP", m.CodigoCFOP->AsString());
                        return 21;
                    case 3:
                        RepParam("pDataEmissao", m.DataEmissao->AsString());
                        RepParam("pNumeroNF", m.NumeroNF->AsString());
                        RepParam("pNomeMunicipio", m.NomeMunic->AsString());
                        RepParam("pIncricaoFederal", m.InscricaoFederal->AsString());
                        RepParam("pValorContabil", Valor(F(m.Valor)));
                        return 22;
                    case 4:
                        RepParam("pValorContabil", Valor(F(m.Valor)));
                        return 23;
                    default:
                        return 0;
                }
            });
    }

    Dipam(cdsDIPAMB1, "DIPAM-B - CÓDIGO 1");
    Dipam(cdsDIPAMB2, "DIPAM-B - CÓDIGO 2");
    if (!cdsDIPAMB3->IsEmpty()) {
        const TMapDIPAMB3& m = *cdsDIPAMB3->PegarMapa<TMapDIPAMB3>();
        Bloco(
            cdsDIPAMB3, "DIPAM-B - CÓDIGO 3", 30, 31, [&] { return Omitir({F(m.Valor)}); },
            [&] {
                RepParam("pClassificacao", m.Classificacao->AsString());
                RepParam("pValorContabil", Valor(F(m.Valor)));
                return 31;
            });
    }
    Operacoes(cdsProp, "OPERAÇÕES PRÓPRIAS");
    Operacoes(cdsSubstTribut, "SUBSTITUIÇÃO TRIBUTÁRIA");
    if (!cdsExportacao->IsEmpty()) {
        const TMapExportacao& m = *cdsExportacao->PegarMapa<TMapExportacao>();
        Bloco(cdsExportacao, "REGISTRO DE EXPORTAÇÃO", 32, 33, {}, [&] {
            RepParam("pNumeroRegistro", m.NumeroRegistro->AsString());
            return 33;
        });
    }
}
