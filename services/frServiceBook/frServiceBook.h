#pragma once
// The register of services rendered (book type 3): for each assessed ISS
// period the exit documents with their ISS, the customer's lines on
// request, the ISS withheld at source (exits and services taken), the
// ISSQN assessment and the observations; an RS establishment of
// municipality 148 lists its exits by rate.
#include <memory>
#include <string>

#include "TnLivroServico.h"

class TnTotalizador;

class TfrServiceBook : public TnLivroServico {
public:
    explicit TfrServiceBook(TnrwReport* _ARep);
    std::string Versao() override;
    // The exits are ordered and broken by ISS rate, with the accounting
    // value of each CFOP line.
    bool QuebraAliquota() const;

protected:
    void NomesDoServico(TnrwNomesUsados& n) const override;
    bool ListaDadosPessoa() const override;
    void LerParametros() override;
    void InicioPassada() override;
    void ImprimirConteudoPeriodo() override;
    void ImprimirCabecalhoColunas() override;
    void AntesDaLegenda() override;
    bool ProgressoPorEstabelecimento() const override { return false; }
    bool AposPaginaSemFimDePagina() const override;
    std::string IndiceSaidas() const override;

private:
    void ImprimirSaidas(bool listar);
    void ImprimirEntradasRetidas(bool listar);
    void IniciarObservacao();
    void ImprimirTotalGeral(const TnValoresServico& total);
    void FimDaAliquota(TnTotalizador& t, int nivel);
    void ImprimirRetidos();
    void MontarDadosPessoa();
    void ImprimirDadosPessoa();
    void RotulosNF(bool visivel);

    bool FExibirDadosCliente = false;
    std::unique_ptr<rtl::TStringList> FLista;
};
