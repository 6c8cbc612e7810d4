/*
 * Runs a pass of the report under a cleanup that also holds when Imprimir throws, hands each
 * printed band to the report's hooks and walks the establishments. The header and the AfterSection
 * event last one pass, so Imprimir makes or hooks them again each time. The walk leaves its codes
 * in members that the step and the company end read.
 */
#include "TnRelatorio.h"

#include "AoSair.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"

TnRelatorio::TnRelatorio(TnrwReport* _ARep) : TnrwBaseDll(_ARep) {}

TnRelatorio::~TnRelatorio() = default;

void TnRelatorio::ImprimirInterno() {
    // Encerrar keeps its list of slots, so those given once in the constructor are reset here and
    // again after the run.
    FPassada.Encerrar();
    auto fim = rtl::AoSair([this] {
        Desligar(Rep()->AfterSection);
        FCabecalho.reset();
        FPassada.Encerrar();
    });
    Imprimir();
}

TnCabecalhoRelatorio& TnRelatorio::CriarCabecalho(const TnOpcoesCabecalho& opcoes) {
    FCabecalho = std::make_unique<TnCabecalhoRelatorio>(Rep(), opcoes);
    // Without the hook neither AposCabecalho nor AposSecao runs, unless the report calls
    // LigarPaginas itself.
    if (CabecalhoNasPaginas()) LigarPaginas();
    return *FCabecalho;
}

void TnRelatorio::LigarPaginas() { Ligar(Rep()->AfterSection, &TnRelatorio::DoAfterSection); }

TnCabecalhoRelatorio& TnRelatorio::Cabecalho() const {
    if (!FCabecalho) throw rtl::Exception(Rep()->Definicao().Report + ": o cabeçalho da página não foi criado");
    return *FCabecalho;
}

void TnRelatorio::DoAfterSection(rtl::TObject* Sender, int Section) {
    if (Section != TnrwReport::PageHeaderBand) return AposSecao(Section);
    // The header is null when only LigarPaginas was called; AposCabecalho still follows.
    if (FCabecalho) FCabecalho->ImpressaoCabecalho(Sender);
    AposCabecalho();
}

bool TnRelatorio::PercorrerEstabelecimentos(const TnPercurso& percurso) {
    TnClientDataSet* estab = CdsEstab();
    const TField* empresa = estab->IsEmpty() ? nullptr : estab->FieldByName("CODIGOEMPRESA");
    const TField* codigo = estab->IsEmpty() ? nullptr : estab->FieldByName("CODIGOESTAB");
    bool primeiro = true;
    // A company ends where the next establishment is of another one: told
    // before that one's step, and after the walk for the last company.
    const bool inteiro = TnrwBaseDll::PercorrerEstabelecimentos(
        [&] {
            const int atual = static_cast<int>(empresa->AsInteger());
            FPrimeiroDaEmpresa = primeiro || atual != FCodigoEmpresa;
            // Must run before the codes change: with 1/1, 1/2, 2/5 the cursor already stands on
            // 2/5 here, but CodigoEmpresa() still answers 1, the company that ended.
            if (!primeiro && FPrimeiroDaEmpresa && percurso.FimEmpresa) percurso.FimEmpresa(false);
            primeiro = false;
            FCodigoEmpresa = atual;
            FCodigoEstab = static_cast<int>(codigo->AsInteger());
            percurso.Estabelecimento();
        },
        percurso.Progresso);
    if (inteiro && !primeiro && percurso.FimEmpresa) percurso.FimEmpresa(true);
    return inteiro;
}
