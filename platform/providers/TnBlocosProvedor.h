#pragma once
// Result datasets of a provider stand-in served from a host result table of
// one row a field of a line (DATASET, LINHA, CAMPO, VALOR), for a company,
// an establishment and the month that starts at DATAPERIODO; and the
// provider that serves only such datasets.
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnProvedorTabelas.h"
#include "TnDMPowerParam.h"
#include "Variant.h"

struct TnCampoBloco {
    TnCampoBloco(std::string nome, TFieldType tipo, std::string rotulo = "")
        : Nome(std::move(nome)), Tipo(tipo), Rotulo(std::move(rotulo)) {}
    std::string Nome;
    TFieldType Tipo;
    std::string Rotulo;  // display label; empty: the name
};

struct TnBlocoProvedor {
    std::string Componente;
    std::vector<TnCampoBloco> Campos;
};

// The empty dataset of a block, owned by dono.
TnClientDataSet* CriarBloco(rtl::TComponent* dono, const TnBlocoProvedor& b);

// Each run hands its datasets anew (no filter or index of the last run
// holds): every block's dataset of dono is created again and filled from
// tabela for company e, establishment s and DATAPERIODO between i and f.
void PreencherBlocos(rtl::TComponent* dono, const std::string& classe, const std::string& tabela,
                     const std::vector<TnBlocoProvedor>& blocos, const rtl::Variant& e, const rtl::Variant& s,
                     const rtl::Variant& i, const rtl::Variant& f);

// A declared provider that also serves blocks: each run fills its declared
// tables, then its blocks of the month of pDataInicial from tabela.
class TnProvedorTabelasBlocos : public TnProvedorTabelas {
public:
    TnProvedorTabelasBlocos(const TnDeclaracaoProvedor& declaracao, std::string tabela,
                            const std::vector<TnBlocoProvedor>& blocos, rtl::TComponent* owner);
    void Executar() override;

private:
    std::string FTabela;
    const std::vector<TnBlocoProvedor>& FBlocos;
};

// A dataset a provider fills with its own SELECT; markers: company,
// establishment, first and last day of the month.
struct TnConsultaBloco {
    std::string Componente, Sql;
};

// A provider stand-in that serves its blocks (and its own SELECTs) for
// pCodigoEmpresa, pCodigoEstab and the month of pDataInicial.
class TnProvedorBlocos : public TnDMPowerParam {
public:
    TnProvedorBlocos(rtl::TComponent* owner, std::string classe, std::string tabela,
                     const std::vector<TnBlocoProvedor>& blocos, std::vector<TnConsultaBloco> consultas = {});
    std::string ClassName() const override { return FClasse; }
    void Executar() override;

private:
    int Inteiro(const char* nome);
    rtl::TDateTime Data();

    std::string FClasse, FTabela;
    const std::vector<TnBlocoProvedor>& FBlocos;
    std::vector<TnConsultaBloco> FConsultas;
};
