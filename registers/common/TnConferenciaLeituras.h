#pragma once
// The checks of the exit postings from fiscal printers, over the host's main
// cursor (one row a reading, of the ECF exits or the Z readings): each
// reading with its ICMS and ISS lines by rate side by side, grouped by
// company, establishment and posting date or printer; each group's title,
// totals and totals by rate; every company on pages of its own numbered from
// 1, under the registrations and address of its establishment 1. The two
// checks differ by their profile.
#include <memory>
#include <string>
#include <vector>

#include "TnCabecalhoRelatorio.h"
#include "TnClientDataSet.h"
#include "TnLeiturasECF.h"
#include "TnListagem.h"

struct TnPerfilConferencia {
    TnOrigemLeitura Origem = TnOrigemLeitura::ECF;
    // The cursor's columns summed into T1, T2, ...; with Acrescimos, the
    // posting's financial surcharge and other IPI follow them.
    std::vector<const char*> Totais;
    bool Acrescimos = false;
    // The fit test (b, b, b) of a group's block, asked before its title is
    // written (false: after), and before each reading's bands.
    int BandaTeste = 11;
    bool TesteAntesDaDescricao = true;
    bool TesteNaLinha = false;
    std::vector<int> BandasLinha{9};
    std::vector<int> BandasAposTotais{12, 14};
    std::vector<int> BandasAposCabecalho{16, 17, 14};
};

class TnConferenciaLeituras : public TnListagem {
public:
    TnConferenciaLeituras(TnrwReport* _ARep, TnPerfilConferencia perfil);
    ~TnConferenciaLeituras() override;

    std::string Versao() override { return "[versao: 1.1.23.0]"; }
    TnrwNomesUsados NomesDaDefinicao() const override;

    void DoBeforeSection(rtl::TObject* Sender, int Section);
    void DoAfterSection(rtl::TObject* Sender, int Section);

protected:
    void Iniciar() override;
    bool PaginaPorEmpresa() const override { return true; }
    bool NumeracaoPorEmpresa() const override { return true; }
    void DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) override;
    void AntesDaLinha() override;
    void ImprimirLinha() override;
    void Liberar() override;

private:
    // A group's title, totals and totals by rate.
    void ImprimirGrupo();
    void Imprimir(const std::vector<int>& bandas);
    void TestarEspaco();
    int Inteiro(const char* campo) const;

    TnPerfilConferencia FPerfil;
    // 1: grouped by posting date; any other: by printer.
    int FOrdem = 1;
    std::unique_ptr<TnCabecalhoRelatorio> FCabecalho;
    std::unique_ptr<TnLinhasAliquota> FLinhas;
    // Establishment 1 of the company of the page header.
    TnClientDataSetPtr curDadosEmpresa;
    int FEmpresaDoCabecalho = 0;
    bool FCabecalhoLido = false;
    // The current posting's surcharge and other IPI (ECF).
    double FAcrescimo = 0, FOutras = 0;
};
