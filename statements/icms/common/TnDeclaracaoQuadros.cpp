// The quadro printers of the frame, and the statements that warn of an
// establishment without a state assessment.
#include <string>
#include <utility>
#include <vector>

#include "Exception.h"
#include "SysUtils.h"
#include "TnDeclaracaoICMS.h"

using namespace rtl;

// An unknown name and a component of another class both make the cast null, so either one ends in
// this message before Buscar is called.
TnClientDataSet* TnDeclaracaoICMS::BuscarQuadro(const std::string& quadro, const std::string& componente,
                                                TnClientDataSet*& membro) {
    if (!dynamic_cast<TnClientDataSet*>(FDM->TComponent::FindComponent(componente)))
        throw Exception(quadro + ": o provedor " + FDM->ClassName() + " não entregou a tabela '" + componente + "'.");
    return Buscar(componente, membro);
}

void TnDeclaracaoICMS::ImprimirTituloQuadro(int bandaColunas, const std::string& nome, const std::string& descricao) {
    const TTituloQuadro t = TituloQuadro();
    RepParam(t.VarNome, nome);
    RepParam(t.VarDescricao, descricao);
    // The room test comes before band 10 so that a page end falls above the title, not after it. A
    // BandaAjuste of 0 skips the test.
    if (t.BandaAjuste) TnImpressorBlocos::CaberOuTerminarPagina(*Rep(), {t.BandaAjuste}, TnFimPagina::Depois, false);
    RepPrintSection(10);
    if (bandaColunas) RepPrintSection(bandaColunas);
}

// Returns at the first row that counts and leaves the cursor there, so a caller that prints next
// must go back to the first row. The sum is tested after each addition: with 5 and -5 it is
// already 5 at the first row, so amounts that cancel out still count.
bool TnDeclaracaoICMS::QuadroTemValor(TnClientDataSet* ds, bool textos) {
    TField* valor = ds->FieldByName("Valor");
    double soma = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (textos) {
            // The text is compared as it stands: "0,00" counts as a value, while null, empty and
            // "0" do not.
            if (!valor->IsNull() && valor->AsString() != "0" && !valor->AsString().empty()) return true;
        } else if ((soma += valor->AsFloat()) != 0) {
            return true;
        }
    }
    return false;
}

TnBloco TnDeclaracaoICMS::BlocoQuadro(TnClientDataSet* ds, const std::string& nome,
                                      const std::string& descricao, int bandaColunas, int bandaLinha,
                                      std::vector<TnColunaBloco> colunas) {
    TnBloco b;
    b.Dados = ds;
    // The texts are captured by copy because the block outlives this call; the declaration is
    // captured by pointer and must outlive the block.
    b.Abertura = [this, bandaColunas, nome, descricao] { ImprimirTituloQuadro(bandaColunas, nome, descricao); };
    b.Ajuste.Linha = TituloQuadro().BandaAjuste;
    b.Ajuste.DesdeSegunda = true;
    b.BandaLinha = bandaLinha;
    b.Colunas = std::move(colunas);
    return b;
}

void TnDeclaracaoComApuracao::DepoisParametros() { Rep()->MsgConfigurar({"Mensagem"}); }

bool TnDeclaracaoComApuracao::ImprimeEstabelecimento() {
    // Only the exact text "0" leads to the warning; any other text, an empty one included, lets
    // the establishment print.
    if (DM()->Params()->Param("pExisteApuracao")->GetAsString() != "0") return true;
    TnClientDataSet* estab = CdsEstab();
    Rep()->MsgMensagem(1, "Empresa: " + FormatFloat("0000", CodigoEmpresa()) + " " +
                              estab->FieldByName("NOMEEMPRESA")->AsString() + " - " +
                              estab->FieldByName("APELIDOESTAB")->AsString() +
                              "  -  Não possui apuração no período informado!");
    return false;
}
