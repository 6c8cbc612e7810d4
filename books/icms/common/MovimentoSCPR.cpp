/*
 * Lists a period's entries and exits in the layout a parameter selects, and prints the
 * tax-substitution and DIFAL/FCP quadros state by state. The book hands its list calls to a
 * TnMovimentoICMS, which remembers between the two sides what was found and printed. That memory
 * makes order matter: the flags are reset first, the entries ("A") come before the exits, and
 * notes about a missing side are decided at the exits.
 */
#include "MovimentoSCPR.h"

#include <memory>

#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "TnImpressorBlocos.h"

using namespace rtl;

TnLivroApuracaoICMSSCPR::TnLivroApuracaoICMSSCPR(TnrwReport* _ARep, const std::string& uf) : TnLivroApuracaoICMS(_ARep) {
    PerfilTotaisDoEstado(uf);
}

void TnLivroApuracaoICMSSCPR::NomesDaGeracao(TnrwNomesUsados& n) const {
    NomesICMS(n);
    n.Parametros.push_back("pImprimirMovimento");
    n.Bandas.push_back(23);
    n.Variaveis.push_back("pSemMov");
}

void TnLivroApuracaoICMSSCPR::LerParametrosICMS() { FImpMovimento = ParamInteiro("pImprimirMovimento", 0); }

void TnLivroApuracaoICMSSCPR::AntesDoPeriodo() { FMovimento.IniciarPeriodo(); }

void TnLivroApuracaoICMSSCPR::ImprimirPeriodo() {
    // These flags must be cleared before the base prints the blocks, or the previous period's
    // entries and notes would count for this one.
    FMovimento.IniciarBlocos();
    TnLivroApuracaoICMS::ImprimirPeriodo();
}

void TnLivroApuracaoICMSSCPR::ListarMovimento(const std::string& origem) { FMovimento.Listar(origem, FImpMovimento); }

// ---- the layouts ----

void TnMovimentoICMS::Nota(const std::string& texto) {
    FLivro.RepParam("pSemMov", texto);
    FLivro.RepPrintSection(23);
    FImp = true;
}

void TnMovimentoICMS::Listar(const std::string& origem, int modo) {
    TnLivroApuracaoICMS& l = FLivro;
    const bool entrada = origem == "A";
    const bool combinado = modo == 2;
    TnClientDataSet* detalhe = l.Detalhe();
    l.FiltrarOrigem(detalhe, origem);
    l.DefinirCabecalho(1);
    if (combinado) l.RepParam("pTipoMovimento", "E N T R A D A S / S A Í D A S");
    else if (entrada) l.RepParam("pTipoMovimento", "E N T R A D A S ");
    // Recorded at the entries and read again at the exits, when the data set is already filtered
    // to the other side.
    if (entrada) FImpEnt = !detalhe->IsEmpty();
    if (modo == 1) l.FimDePagina();
    if (detalhe->IsEmpty()) {
        if (combinado && !entrada && FImpEnt) Nota("Saídas Sem Movimento");
        // Combined, a period with neither side prints its page once, at the exits.
        if (!FImp && (!combinado || !entrada)) l.ImprimirPeriodoSemMovimentacao(false);
    } else {
        if (!entrada) FImpSai = true;
        // The callback runs before each row. Entry rows clear FImpLinha, so the first exit row
        // after them finds both flags false and prints the column header; setting FImpLinha again
        // stops the next exit rows from repeating it. Without entries FImpLinha stays true and no
        // second header prints.
        l.ListarCFOPs(entrada ? "Total Geral Entradas" : "Total Geral Saídas", [&] {
            if (!combinado) return;
            if (entrada) {
                FImpLinha = false;
                FImpCab = true;
            } else {
                FImpCab = false;
            }
            // The exits under entries listed above them start with their header.
            if (!FImpLinha && !FImpCab && (FCabecalhoComSupressao || !l.Rep()->SuppressPageEnd)) {
                l.RepPrintSection(9);
                FImpLinha = FImpCab = true;
            }
        });
        l.FecharMovimento();
    }
    // The missing entries are noted after the exits, because only then is it known that the period
    // has exits.
    if (!entrada && combinado && !FImpEnt && FImpSai) Nota("Entradas Sem Movimento");
}

void TnLivroApuracaoICMSSCPR::ListarResumo() { ListarResumoDetalhado(); }

// ---- tax substitution and DIFAL/FCP ----

void TnLivroApuracaoICMSSCPR::CarregarDMSubTributEDifal() {
    for (TnDMPowerParam* dm : {DMSubstTrib(), DMDifalFCP()}) {
        dm->Params()->SetValues("pDataInicial", MapPeriodo()->DataInicial->AsString());
        dm->Params()->SetValues("pDataFinal", MapPeriodo()->DataFinal->AsString());
        dm->Executar();
    }
}

// Each state on a page of its own, under the header its quadro sets.
void TnLivroApuracaoICMSSCPR::ImprimirSubTributEDifalFCP() {
    CarregarDMSubTributEDifal();
    auto lista = [](TnDMPowerParam* dm) { return dynamic_cast<TStringList*>(dm->GetPropertyObject("ListaUF")); };
    // The merged list is a new object owned here, while the two source lists stay with their
    // providers.
    std::unique_ptr<TStringList> ufs(
        Nfissfuncoes_u::AgruparListasString(lista(DMSubstTrib()), lista(DMDifalFCP()), PerfilICMS().EstadoDosQuadros));
    for (int i = 0; i < ufs->Count(); ++i) {
        const std::string uf = ufs->Strings(i);
        TnImpressorBlocos::ImprimirSeCouber(*Rep(), 15);
        FimDePagina();
        ImprimirQuadroST(uf);
        ImprimirApuracaoDIFALFCP(uf);
    }
}

void TnLivroApuracaoICMSSCPR::ImprimirQuadroST(const std::string& uf) {
    TnClientDataSet* st = Nutildb::CDS(DMSubstTrib()->FindComponent("cdsDados"));
    // The range leaves only this state's rows. The header kind changes just when there are some,
    // so a state without tax substitution leaves it as it was.
    st->SetRange({uf}, {uf});
    if (!st->IsEmpty()) DefinirCabecalho(0);
    ImprimirSubstituicaoTributaria(uf);
}
