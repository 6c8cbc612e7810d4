#pragma once
// Fixtures of the state ICMS statements: the lines that the RS and RJ
// provider stand-ins serve, and the printed bands in a comparable form.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "testing/BancoTemporario.h"
#include "NrwTestHost.h"
#include "Nutilform.h"
#include "TnClientDataSet.h"
#include "TnDMPowerParam.h"

namespace nrwteste {

using TCamposBloco = std::initializer_list<std::pair<const char*, rtl::Variant>>;

// One line of a provider dataset for company 1, the establishment and the
// month starting at periodo ("YYYY-MM-01").
inline void LinhaBloco(TBancoTemporario& b, const std::string& tabela, int estab, const std::string& periodo,
                       const std::string& dataset, int linha, TCamposBloco campos) {
    for (const auto& [campo, valor] : campos)
        b.Sql("INSERT INTO " + tabela +
                  " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, CAMPO, VALOR) VALUES (1, :s, :p, :d, :l, :c, :v)",
              {estab, periodo, dataset, linha, campo, valor});
}

// "band:text|text..." of each printed band but the page header's, the
// texts of the given variables.
inline std::vector<std::string> BandasImpressas(const TResultado& r, const std::vector<std::string>& variaveis,
                                                bool comPagina = false) {
    std::vector<std::string> out;
    const auto bandas = r.Bandas();
    for (const auto* b : bandas) {
        if (b->banda == 1 || b->passada != bandas.back()->passada) continue;
        std::string s = (comPagina ? std::to_string(b->pagina) + "/" : "") + std::to_string(b->banda);
        std::string t;
        bool algum = false;
        for (const auto& v : variaveis)
            for (const auto& [nome, valor] : b->variaveis)
                if (nome == v) {
                    t += (algum ? "|" : "") + valor;
                    algum = true;
                }
        out.push_back(algum ? s + ":" + t : s);
    }
    return out;
}

// Whether a text was drawn bold, each time it shows.
inline std::vector<bool> NegritoCadaVez(const TResultado& r, const std::string& texto) {
    std::vector<bool> out;
    for (const auto& pagina : r.Rep().Documento().paginas)
        for (const auto& it : pagina.itens)
            if (it.texto == texto) out.push_back(it.fonte.Bold);
    return out;
}

// Whether a text was drawn bold (the first time it shows); a text never
// drawn fails the test.
inline bool ImpressoNegrito(const TResultado& r, const std::string& texto) {
    const std::vector<bool> vezes = NegritoCadaVez(r, texto);
    if (vezes.empty()) ADD_FAILURE() << "não impresso: " << texto;
    return !vezes.empty() && vezes.front();
}

// Puts a stand-in factory in place of the provider's for as long as it
// lives: it counts the providers made and takes one dataset away from them.
class TTrocaProvedor {
public:
    TTrocaProvedor(std::string classe, std::string semComponente = "")
        : FClasse(std::move(classe)), FOriginal(Nutilform::FabricaRegistrada(FClasse)) {
        Nutilform::RegistrarClasse(FClasse, [this, sem = std::move(semComponente)](rtl::TComponent* o) {
            rtl::TComponent* dm = FOriginal(o);
            ++Criados;
            if (!sem.empty()) delete dm->FindComponent(sem);
            return dm;
        });
    }
    ~TTrocaProvedor() { Nutilform::RegistrarClasse(FClasse, FOriginal); }
    TTrocaProvedor(const TTrocaProvedor&) = delete;
    TTrocaProvedor& operator=(const TTrocaProvedor&) = delete;
    int Criados = 0;

private:
    std::string FClasse;
    Nutilform::TFabrica FOriginal;
};

// Puts in place of a provider, for as long as it lives, one that computes
// nothing and hands only the datasets named (empty), with the output
// parameters given: a provider that lacks a dataset its report reads.
class TProvedorIncompleto {
public:
    TProvedorIncompleto(std::string classe, std::vector<std::string> componentes,
                        std::vector<std::pair<std::string, std::string>> saidas = {})
        : FClasse(std::move(classe)), FOriginal(Nutilform::FabricaRegistrada(FClasse)) {
        Nutilform::RegistrarClasse(FClasse, [c = FClasse, componentes = std::move(componentes),
                                             saidas = std::move(saidas)](rtl::TComponent* o) -> rtl::TComponent* {
            auto* dm = new TModulo(o, c);
            for (const auto& n : componentes) (new TnClientDataSet(dm))->SetName(n);
            for (const auto& [nome, valor] : saidas) dm->Params()->SetValues(nome, valor);
            return dm;
        });
    }
    ~TProvedorIncompleto() { Nutilform::RegistrarClasse(FClasse, FOriginal); }
    TProvedorIncompleto(const TProvedorIncompleto&) = delete;
    TProvedorIncompleto& operator=(const TProvedorIncompleto&) = delete;

private:
    class TModulo : public TnDMPowerParam {
    public:
        TModulo(rtl::TComponent* o, std::string classe) : TnDMPowerParam(o), FClasse(std::move(classe)) {}
        std::string ClassName() const override { return FClasse; }
        void Executar() override {}

    private:
        std::string FClasse;
    };
    std::string FClasse;
    Nutilform::TFabrica FOriginal;
};

// One row of a provider's result table for March 2025, in the provider's
// order seq.
inline void LinhaMarco(TBancoTemporario& b, const std::string& tabela, int seq, TCamposBloco campos, int empresa = 1,
                       int estab = 1) {
    std::string colunas, marcadores;
    rtl::TVariantArray valores{empresa, estab, seq};
    for (const auto& [campo, valor] : campos) {
        colunas += std::string(", ") + campo;
        marcadores += ", :v" + std::to_string(valores.size());
        valores.push_back(valor);
    }
    b.Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, SEQ" + colunas +
              ") VALUES (:e, :s, '2025-03-01', :q" + marcadores + ")",
          valores);
}


// The fixture of a statement printed by quadro or block for March 2025:
// company 1 "Empresa Um" with establishments 1 to 3 ("Estab n", nicknamed
// apelido + " n"), the provider's lines in its table of one row a field, and
// the bands printed under the given title variables (the page header's
// column band left out).
class TDeclaracaoEstabsMarco : public ::testing::Test {
protected:
    TDeclaracaoEstabsMarco(const std::string& plugin, std::string tabela, const std::string& apelido,
                     std::vector<std::string> titulo)
        : host(plugin), FTabela(std::move(tabela)), FTitulo(std::move(titulo)) {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        for (int e : {1, 2, 3}) {
            b.Estab(1, e, "Estab " + std::to_string(e));
            b.Sql("UPDATE ESTAB SET APELIDOESTAB = :a WHERE CODIGOESTAB = :e", {apelido + " " + std::to_string(e), e});
        }
    }
    THostTeste host;
    // The establishment has a state assessment in March (its row in tabela).
    void Apurado(const std::string& tabela, int estab) {
        host.Banco().Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO) VALUES (1, :s, '2025-03-01')",
                         {estab});
    }
    void Linha(const char* dataset, int linha, TCamposBloco campos, int estab = 1) {
        LinhaBloco(host.Banco(), FTabela, estab, "2025-03-01", dataset, linha, campos);
    }
    TResultado Rodar(const std::string& estab = "1", const char* omitir = "0", const char* quebra = "0") {
        return host.Executar({{"pDataInicial", "01/03/2025"}, {"pOmitirValorZerado", omitir}, {"pQuebra", quebra}},
                             "1", estab);
    }
    std::vector<std::string> Bandas(const TResultado& r, std::vector<std::string> vars) const {
        vars.insert(vars.begin(), FTitulo.begin(), FTitulo.end());
        auto b = BandasImpressas(r, vars);
        std::erase(b, "9");
        return b;
    }

private:
    std::string FTabela;
    std::vector<std::string> FTitulo;
};

// Band and page of each band printed ("8@2"), and "fim" at each page end.
inline std::vector<std::string> SequenciaDePaginas(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& i : r.Trace().Itens) {
        if (i.tipo == TnrwTraceItem::Tipo::Banda) out.push_back(std::to_string(i.banda) + "@" + std::to_string(i.pagina));
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) out.push_back("fim");
    }
    return out;
}

// Two companies with establishments in SP (1 and 2 of the first, 1 of the
// second) and one outside it (3 of the first, in RS): the forms of SP.
inline void EmpresasSP(TBancoTemporario& b) {
    b.Empresa(1, "Empresa Um");
    b.Empresa(2, "Empresa Dois");
    b.Estab(1, 1, "Matriz SP");
    b.Estab(1, 2, "Filial Campinas");
    b.Estab(1, 3, "Filial RS", "RS");
    b.Estab(2, 1, "Outra SP");
}

// Two companies: company 1 with establishments 1 and 2 (nicknames E1, E2),
// company 2 with establishment 1 (O1).
inline void DuasEmpresas(TBancoTemporario& b) {
    b.Empresa(1, "Empresa Um");
    b.Empresa(2, "Empresa Dois");
    for (int e : {1, 2}) {
        b.Estab(1, e, "Estab " + std::to_string(e));
        b.Sql("UPDATE ESTAB SET APELIDOESTAB = :a WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :e",
              {"E" + std::to_string(e), e});
    }
    b.Estab(2, 1, "Outra");
    b.Sql("UPDATE ESTAB SET APELIDOESTAB = 'O1' WHERE CODIGOEMPRESA = 2");
}

}  // namespace nrwteste
