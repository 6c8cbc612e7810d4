/*
 * Prints a listing by walking datasets and calling hooks around each row and pass. ImprimirInterno
 * drives the run: it makes either a single pass or, when UmaPassagemPorLinha holds, passes for the
 * rows of the main cursor. Passagem walks the rows given by Linhas, with breaks and totals from
 * FTotais, and hands its running state to the next pass through FContinuacao. Scope guards release
 * totals and queries at the end of each pass and of the run, also on early exits.
 */
#include "TnListagem.h"

#include <optional>

#include "AoSair.h"
#include "Exception.h"
#include "Nutildb.h"
#include "TnImpressorBlocos.h"

void TnListagem::ImprimirInterno() {
    FPassada.Encerrar();
    ConferirAntesDoCursor();
    if (LeCursorPrincipal() && CursorPrincipal()->IsEmpty()) return;
    // Set up after the empty-cursor return, so an empty listing leaves without Liberar. From here
    // on, a stop by the user or an exception cleans up too.
    auto fim = rtl::AoSair([this] {
        Liberar();
        FPassada.Encerrar();
        FTotaisDoCursor.reset();
        FConsultasDoRun.clear();
    });
    FProgresso = 0;
    FEmpresaNova = false;
    FContinuacao.clear();
    Iniciar();
    if (UmaPassagemPorLinha()) {
        TnClientDataSet* cursor = CursorPrincipal();
        const bool porEmpresa = UmaPassagemPorEmpresa();
        const TField* empresa =
            PaginaPorEmpresa() || porEmpresa ? cursor->FieldByName("CODIGOEMPRESA") : nullptr;
        const int total = cursor->RecordCount();
        std::optional<int> anterior;
        FTotaisDoCursor = std::make_unique<TnTotalizador>(cursor);
        DefinirTotaisDoCursor(*FTotaisDoCursor, *cursor);
        for (cursor->First(); !cursor->Eof();) {
            if (empresa) {
                // With companies 1, 1, 2 this gives true, false, true: the page turns only before
                // the third row. One pass per company prints at rows one and three, while the
                // cursor totals still open and close on all three. Rows must come grouped by
                // company, or a returning code counts as new.
                FEmpresaNova = !anterior || empresa->AsInteger() != *anterior;
                if (PaginaPorEmpresa() && anterior && FEmpresaNova) NovaPaginaDeEmpresa();
                anterior = empresa->AsInteger();
            }
            FTotaisDoCursor->Abrir();
            if (!porEmpresa || FEmpresaNova) {
                AntesDasPassagens();
                for (int feitas = 0; MaisUmaPassagem(feitas); ++feitas) Passagem();
                DepoisDasPassagens();
            }
            // A stop skips Finalizar; only the guard runs.
            if (ContaNoProgresso() && Progresso(total)) return;
            cursor->Next();
            FTotaisDoCursor->Fechar();
        }
    } else if (!Passagem()) {
        return;
    }
    Finalizar();
}

bool TnListagem::Passagem() {
    // The totals go before the queries, because they were built over a dataset that Consultar may
    // own.
    auto fim = rtl::AoSair([this] {
        FTotais.reset();
        FLinhas = nullptr;
        FConsultasDaPassagem.clear();
        FEmPassagem = false;
    });
    // Set before IniciarPassagem, so queries opened there already belong to the pass.
    FEmPassagem = true;
    IniciarPassagem();
    TnClientDataSet* linhas = Linhas();
    const bool porLinha = UmaPassagemPorLinha();
    // The main cursor is the walk of the walks here: its rows cannot be a
    // walk's rows too.
    if (porLinha && linhas == CursorPrincipal())
        throw rtl::Exception("TnListagem: uma passagem por linha do cursor principal não percorre o próprio cursor");
    FLinhas = linhas;
    FTotais = std::make_unique<TnTotalizador>(linhas);
    TnQuebra& quebra = FTotais->Quebra();
    quebra.OnImprimirCabecalho = {this, [this](const std::string& texto) { ImprimirCabecalho(texto); }};
    quebra.OnImprimirTotal = {this, [this](const std::string& legenda, bool fim, const TnDoubleArray& totais) {
                                  ImprimirTotal(legenda, fim, totais);
                              }};
    if (linhas) {
        DefinirQuebras(quebra, *linhas);
        DefinirTotais(*FTotais, *linhas);
        // Picks up where the previous pass of this run ended; the first one gets the cleared
        // state.
        FTotais->Retomar(FContinuacao);
        const int total = linhas->RecordCount();
        // Walking the cursor itself, a company's rows end its pages.
        const TField* empresa =
            !porLinha && linhas == CursorPrincipal() && PaginaPorEmpresa() ? linhas->FieldByName("CODIGOEMPRESA") : nullptr;
        linhas->First();
        if (!linhas->Eof()) AntesDaPrimeiraLinha();
        while (!linhas->Eof()) {
            AntesDaLinha();
            FTotais->IniciarLinha();
            ImprimirLinha();
            FTotais->FinalizarLinha();
            // Read before Next, since the field follows the current row. Companies 7, 7, 9 turn
            // the page once, after the second row, and not after the last.
            const int anterior = empresa ? empresa->AsInteger() : 0;
            linhas->Next();
            if (empresa && !linhas->Eof() && empresa->AsInteger() != anterior) NovaPaginaDeEmpresa();
            // The dataset has already moved on: this hook finds the next row, or Eof.
            DepoisDaLinha();
            if (!porLinha && ContaNoProgresso() && Progresso(total)) return false;
        }
        FContinuacao = FTotais->Continuacao();
    }
    FimDaPassagem();
    return true;
}

void TnListagem::NovaPaginaDeEmpresa() {
    RepEndOfPage(true);
    // After the page end, which keeps the number of the page it closes.
    if (NumeracaoPorEmpresa()) Rep()->SetPageNo(0);
}

bool TnListagem::Progresso(int total) { return Rep()->CSLShowProgress(++FProgresso, total); }

// The list keeps ownership, so callers must not delete the result. It lives until the pass ends if
// opened during one, otherwise until the run ends.
TnClientDataSet* TnListagem::Consultar(const std::string& sql, const rtl::TVariantArray& valores) {
    auto& consultas = FEmPassagem ? FConsultasDaPassagem : FConsultasDoRun;
    consultas.push_back(Nutildb::ExecutarSQL(sql, valores));
    return consultas.back().get();
}

void TnListagem::LinhaEmBranco(int banda, const std::string& variavel) {
    RepParam(variavel, "");
    TnImpressorBlocos::ImprimirSeCouber(*Rep(), banda);
}

// Visits the rows equal to the key and returns their number. With no match, neither callback runs.
// The range is lifted even when a callback throws.
int TnListagem::PercorrerFaixa(TnClientDataSet& tabela, const rtl::TVariantArray& chave,
                               const std::function<void()>& passo, const std::function<void()>& antes) {
    tabela.SetRange(chave, chave);
    auto fim = rtl::AoSair([&tabela] { tabela.CancelRange(); });
    int linhas = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        if (linhas++ == 0 && antes) antes();
        passo();
    }
    return linhas;
}

// Leaves the range set on return, so the table still shows only this key's rows to whoever reads
// it next.
int TnListagem::PercorrerNaFaixa(TnClientDataSet& tabela, const rtl::TVariantArray& chave,
                                 const std::function<void()>& passo) {
    tabela.SetRange(chave, chave);
    int linhas = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next(), ++linhas) passo();
    return linhas;
}
