// A small listing on the shared base, for its tests. The main cursor (the
// definition's SQL) holds the establishments with their exits of the period.
// pFonte 0 lists that cursor by company and, with pAgrupar 1, by state.
// pFonte 1 lists, for each row of the cursor, the establishment's exit items
// from a query of its own, by nature (pAgrupar 1) and product (2), with
// closing tables by nature and by product (pTotalizar 1, 2) after the
// establishment's total. pQuebraPagina ticks the breaks that end the page (0
// the first one); pFalharNaLinha makes that row of a walk fail; pRastrear
// writes a message at each step of the base that the listing takes; with
// pEscopo 1 the run gives the base's scope a guard it owns and a table it
// borrows, and the guard tells when it goes whether the table still is held.
// pPaginaEmpresa 1 starts each company on a page of its own, 2 also numbers
// its pages from 1.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnListagem.h"
#include "TnTotaisPorChave.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// No ORDER BY here: DefinirQuebras sorts the rows by index, since the order depends on the groups
// chosen. The LEFT JOINs keep an item whose nature or product has no record; only its description
// comes back null. Natures are matched by company and establishment, products by company alone.
const char* const kItens =
    "SELECT P.CODIGOESTAB, P.CODIGOCFOP, C.DESCRCFOP, P.CODIGOPRODUTO, R.DESCRPRODUTO, L.NUMERONF, P.SEQ, "
    "P.QUANTIDADE, P.VALORTOTAL "
    "FROM LCTOFISSAI L "
    "JOIN LCTOFISSAIPRODUTO P ON P.CODIGOEMPRESA = L.CODIGOEMPRESA AND P.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
    "LEFT JOIN CFOP C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOESTAB = P.CODIGOESTAB "
    "AND C.CODIGOCFOP = P.CODIGOCFOP "
    "LEFT JOIN PRODUTO R ON R.CODIGOEMPRESA = P.CODIGOEMPRESA AND R.CODIGOPRODUTO = P.CODIGOPRODUTO "
    "WHERE L.CODIGOEMPRESA = :pCodigoEmpresa AND L.CODIGOESTAB = :pCodigoEstab "
    "AND L.DATALCTOFIS BETWEEN :pDataInicial AND :pDataFinal";

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

}  // namespace

// Iniciar turns the parameters into fields and the other overrides choose by them, above all by
// FItens. For a walk, Linhas gives the rows, DefinirQuebras declares groups and totals over them,
// and the Imprimir methods fill parameters before printing their band. FLinha and FTabela carry
// state from row to row, so the first restarts with each walk and the second is emptied after each
// establishment's tables.
class TfrListagemTeste : public TnListagem {
public:
    // Both members still are null here. The scope is given the members themselves before Iniciar
    // fills them, which happens with pEscopo 1 alone.
    explicit TfrListagemTeste(TnrwReport* _ARep) : TnListagem(_ARep) {
        Passada().Possuir(FGuarda);
        Passada().Emprestar(FEmprestada);
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    void Iniciar() override {
        ConferirParametros();
        FItens = RepParam("pFonte") == "1";
        FAgrupar = Nutil::StrToStrArray(RepParam("pAgrupar"), ";");
        FQuebraPagina = Nutil::StrToStrArray(RepParam("pQuebraPagina"), ";");
        FTotalizar = Nutil::StrToStrArray(RepParam("pTotalizar"), ";");
        // Rows count from 1, so the default 0 matches no row.
        FFalhar = ParamInteiro("pFalharNaLinha", 0);
        FRastrear = RepParam("pRastrear") == "1";
        if (ParamInteiro("pEscopo", 0) == 1) {
            FEmprestada = CursorPrincipal();
            // The function reads FEmprestada through this when the guard goes, not when it is
            // made, so the message shows the pointer's state at that moment.
            FGuarda = std::make_unique<TGuarda>([this] {
                Rep()->MsgMensagem(0, std::string("Guarda liberada, tabela ") + (FEmprestada ? "presa" : "solta"));
            });
        }
        Marcar("Iniciar");
    }
    // Checked whatever the cursor holds.
    void ConferirAntesDoCursor() override {
        // Reads the parameter, not FItens, so the check does not depend on Iniciar. 0 and 1 pass,
        // 2 throws.
        if (ParamInteiro("pFonte", 0) > 1) throw Exception("Fonte inválida: " + RepParam("pFonte"));
    }
    bool UmaPassagemPorLinha() const override { return FItens; }
    bool PaginaPorEmpresa() const override { return ParamInteiro("pPaginaEmpresa", 0) != 0; }
    // 1 gives a new page with running numbers, 2 gives both; this must stay a subset of
    // PaginaPorEmpresa.
    bool NumeracaoPorEmpresa() const override { return ParamInteiro("pPaginaEmpresa", 0) == 2; }
    void IniciarPassagem() override {
        // Restarting here makes pFalharNaLinha count within each walk and lets ContaNoProgresso
        // tell whether this walk had rows.
        FLinha = 0;
        const std::string estab = FItens ? " " + CursorPrincipal()->FieldByName("NOMEESTAB")->AsString() : "";
        Marcar("IniciarPassagem" + estab);
    }
    void AntesDaPrimeiraLinha() override { Marcar("AntesDaPrimeiraLinha " + Linha()); }
    void AntesDaLinha() override { Marcar("AntesDaLinha " + Linha()); }
    void DepoisDaLinha() override { Marcar("DepoisDaLinha " + Linha() + (LinhasDaPassagem()->Eof() ? " (fim)" : "")); }
    void FimDaPassagem() override { Marcar("FimDaPassagem"); }
    void DepoisDasPassagens() override {
        Marcar("DepoisDasPassagens " + CursorPrincipal()->FieldByName("NOMEESTAB")->AsString());
    }
    void Finalizar() override { Marcar("Finalizar"); }
    void Liberar() override { Marcar("Liberar"); }
    // With pFonte 1 the query depends on the cursor's current row, so the cursor must stand on the
    // establishment being listed. The values follow the order of the markers in kItens.
    TnClientDataSet* Linhas() override {
        if (!FItens) return CursorPrincipal();
        TnClientDataSet* estab = CursorPrincipal();
        return Consultar(kItens, {estab->FieldByName("CODIGOEMPRESA")->AsInteger(),
                                  estab->FieldByName("CODIGOESTAB")->AsInteger(), Variant::FromDate(ParamData("pDataInicial")),
                                  Variant::FromDate(ParamData("pDataFinal"))});
    }
    // Breaks are added from the outermost inwards, and the position of each in FCampos is its
    // number in pQuebraPagina. With pFonte 1 and pAgrupar "1;2", the breaks are 0 establishment, 1
    // nature, 2 product; with "2" alone, product becomes 1.
    void DefinirQuebras(TnQuebra& q, TnClientDataSet& linhas) override {
        // Fields of an earlier walk would otherwise keep the first positions and shift the numbers
        // of this walk's breaks.
        FCampos.clear();
        auto quebra = [&](const char* legenda, const char* campo, TnDescricaoQuebra descricao) {
            q.AddQuebra(legenda, linhas.FieldByName(campo), std::move(descricao));
            FCampos.push_back(linhas.FieldByName(campo));
        };
        // Reads the row current when the description is asked for. The functions hold a reference
        // to the dataset, so they are good only while it lives.
        auto texto = [&linhas](const char* campo) { return linhas.FieldByName(campo)->AsString(); };
        if (!FItens) {
            // The order fixes the indexes used when printing: 0 is the count or quantity, 1 the
            // value. Both sources must keep it.
            q.AddTotalizador(linhas.FieldByName("NOTAS"));
            q.AddTotalizador(linhas.FieldByName("VALORCONTABIL"));
            quebra("Total da Empresa", "CODIGOEMPRESA", [&linhas] {
                return "Empresa " + FormatFloat("0000", linhas.FieldByName("CODIGOEMPRESA")->AsFloat());
            });
            if (Marcado(FAgrupar, "1"))
                quebra("Total do Estado", "SIGLAESTADO", [texto] { return "Estado: " + texto("SIGLAESTADO"); });
        } else {
            q.AddTotalizador(linhas.FieldByName("QUANTIDADE"));
            q.AddTotalizador(linhas.FieldByName("VALORTOTAL"));
            std::string indice = "CODIGOESTAB";
            quebra("Total do Estabelecimento", "CODIGOESTAB", nullptr);
            if (Marcado(FAgrupar, "1")) {
                indice += ";CODIGOCFOP";
                quebra("Total da Natureza", "CODIGOCFOP",
                       [texto] { return "Natureza: " + texto("CODIGOCFOP") + " - " + texto("DESCRCFOP"); });
            }
            if (Marcado(FAgrupar, "2")) {
                indice += ";CODIGOPRODUTO";
                quebra("Total do Produto", "CODIGOPRODUTO",
                       [texto] { return "Produto: " + texto("CODIGOPRODUTO") + " - " + texto("DESCRPRODUTO"); });
            }
            // The sort starts with the break fields in their own order, so that rows of one group
            // come together; document and item order the rows inside it. For pAgrupar "2" it is
            // CODIGOESTAB;CODIGOPRODUTO;NUMERONF;SEQ.
            linhas.SetIndexFieldNames(indice + ";NUMERONF;SEQ");
        }
        for (std::size_t i = 0; i < FCampos.size(); ++i)
            if (Marcado(FQuebraPagina, IntToStr(static_cast<std::int64_t>(i)))) q.SetFieldQuebraPagina(FCampos[i]);
    }
    void ImprimirCabecalho(const std::string& texto) override {
        // One space of indent per level: the outermost break, level 0, has none, and level 2 has
        // two.
        RepParam("RQuebra", std::string(static_cast<std::size_t>(Quebra()->Nivel()), ' ') + texto);
        RepPrintSection(8);
    }
    void ImprimirLinha() override {
        // Thrown before the row prints or enters the tables: with 2, the first row is out and the
        // second leaves nothing.
        if (++FLinha == FFalhar) throw Exception("Falha na linha " + IntToStr(FLinha));
        TnClientDataSet* l = LinhasDaPassagem();
        auto num = [l](const char* campo) { return l->FieldByName(campo)->AsFloat(); };
        if (FItens) {
            RepParam("RDescricao", Linha());
            RepParam("RQtd", Valor(num("QUANTIDADE")));
            RepParam("RValor", Valor(num("VALORTOTAL")));
            const TnDoubleArray valores{num("QUANTIDADE"), num("VALORTOTAL")};
            // One table holds both series, told apart by the first part of the key. Each item is
            // summed once under 1 and once under 2, whatever pTotalizar asks; the choice is made
            // when printing.
            FTabela.Somar({1, l->FieldByName("CODIGOCFOP")->AsInteger()},
                          l->FieldByName("CODIGOCFOP")->AsString() + " - " + l->FieldByName("DESCRCFOP")->AsString(),
                          valores);
            FTabela.Somar({2, l->FieldByName("CODIGOPRODUTO")->AsInteger()}, l->FieldByName("DESCRPRODUTO")->AsString(),
                          valores);
        } else {
            RepParam("RDescricao", "");
            RepParam("RQtd", FormatFloat("0", num("NOTAS")));
            RepParam("RValor", Valor(num("VALORCONTABIL")));
        }
        // The running sum of the innermost group, this row included.
        RepParam("RAcumulado", Valor(Quebra()->Totais(Quebra()->QuantidadeQuebras() - 1)[1]));
        RepPrintSection(9);
    }
    void ImprimirTotal(const std::string& legenda, bool fimDePagina, const TnDoubleArray& totais) override {
        RepParam("RTotal", legenda);
        RepParam("RTotalQtd", FItens ? Valor(totais[0]) : FormatFloat("0", totais[0]));
        RepParam("RTotalValor", Valor(totais[1]));
        RepPrintSection(10);
        // Level 0 is the establishment. Its tables print before the page end below, so they stay
        // ahead of that break.
        if (FItens && Quebra()->Nivel() == 0) ImprimirTabelas();
        if (fimDePagina) RepEndOfPage(true);
    }
    // Walks with items count; the empty ones do not.
    bool ContaNoProgresso() const override { return !FItens || FLinha > 0; }

private:
    // Calls its function on destruction, so a copy would call it again; it is held by a
    // unique_ptr.
    struct TGuarda {
        explicit TGuarda(std::function<void()> f) : AoLiberar(std::move(f)) {}
        ~TGuarda() { AoLiberar(); }
        std::function<void()> AoLiberar;
    };

    // Compares whole codes after trimming: "1; 2" holds "2", but "10" does not hold "1". An empty
    // list holds none.
    static bool Marcado(const TnStringArray& lista, const std::string& codigo) {
        return std::any_of(lista.begin(), lista.end(), [&](const std::string& s) { return Trim(s) == codigo; });
    }
    // The row in hand: its document and item, or its establishment.
    std::string Linha() const {
        TnClientDataSet* l = LinhasDaPassagem();
        if (!FItens) return l->FieldByName("NOMEESTAB")->AsString();
        return "NF " + l->FieldByName("NUMERONF")->AsString() + "/" + l->FieldByName("SEQ")->AsString();
    }
    // Callers build the text even with tracing off, so the fields they read must exist in either
    // case.
    void Marcar(const std::string& passo) {
        if (FRastrear) Rep()->MsgMensagem(0, passo);
    }
    void ImprimirTabelas() {
        const TnTotaisPorChave::TImpressao como{
            nullptr,
            [this](const TnTotaisPorChave::TLinha& l) {
                RepParam("RChave", l.Descricao);
                RepParam("RTabQtd", Valor(l.Valores[0]));
                RepParam("RTabValor", Valor(l.Valores[1]));
                RepPrintSection(12);
            },
            [this](const TnDoubleArray& soma) {
                RepParam("RTabQtd", Valor(soma[0]));
                RepParam("RTabValor", Valor(soma[1]));
                RepPrintSection(13);
            }};
        const char* titulos[] = {"", "Totais por Natureza", "Totais por Produto"};
        for (int tipo : {1, 2}) {
            if (!Marcado(FTotalizar, IntToStr(tipo))) continue;
            // A copy for each table, since only the title differs; the row and sum functions are
            // shared.
            TnTotaisPorChave::TImpressao deste = como;
            deste.Titulo = [this, &titulos, tipo] {
                RepParam("RTabela", titulos[tipo]);
                RepPrintSection(11);
            };
            FTabela.Imprimir({tipo}, deste);
        }
        // Runs even when no table was asked for, because ImprimirLinha sums regardless; without it
        // the next establishment would include these items.
        FTabela.Limpar();
    }

    bool FItens = false;
    TnStringArray FAgrupar, FQuebraPagina, FTotalizar;
    int FFalhar = 0;
    bool FRastrear = false;
    int FLinha = 0;
    std::vector<TField*> FCampos;
    TnTotaisPorChave FTabela{2};
    std::unique_ptr<TGuarda> FGuarda;
    // Borrowed from CursorPrincipal, not deleted here.
    TnClientDataSet* FEmprestada = nullptr;
};

NRW_REGISTRAR_CLASSE(TfrListagemTeste)
