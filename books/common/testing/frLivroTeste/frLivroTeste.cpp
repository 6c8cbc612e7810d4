// A small book on the shared protocol, for its tests: monthly periods, each
// with as many lines as pLinhas gives it (";" list, one count a month).
#include <memory>

#include "Nutil.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnLivro.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

class TfrLivroTeste : public TnLivro {
public:
    explicit TfrLivroTeste(TnrwReport* rep) : TnLivro(rep) {
        Perfil().TipoLivro = 1;
        Perfil().BandaTexto = 12;
        Perfil().BandaFechamento = 15;
        Perfil().BandaTesteFim = 17;
        EscolherPerfil();
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
    // The profile's choices come from parameters (read at the construction,
    // for the definition's names, and again at each pass, for the run's):
    // pSemCodigoCont, pDiagonalAoDesenhar, and pInicioCorte, the cursor
    // column of the start-only activity cut.
    void EscolherPerfil() {
        Perfil().EnviarCodigoCont = RepParam("pSemCodigoCont") != "1";
        Perfil().DiagonalSoAoDesenhar = RepParam("pDiagonalAoDesenhar") == "1";
        const std::string corte = RepParam("pInicioCorte");
        Perfil().LimiteAtividade = corte.empty() ? TnLimiteAtividade::InicioEFim : TnLimiteAtividade::SoInicio;
        if (!corte.empty()) Perfil().CampoInicioAtividade = corte;
    }
    void LerParametros() override { EscolherPerfil(); }
    // pTituloDoLivro: the title the terms print.
    std::string TituloDoLivro() const override { return RepParam("pTituloDoLivro"); }
    // pTipoEmBranco: the book type's text is blank (the number stays 1).
    std::string TextoTipoLivro() const override {
        return RepParam("pTipoEmBranco") == "1" ? std::string() : TnLivro::TextoTipoLivro();
    }
    // pNomeColuna: the page header's establishment, its name from that
    // column, the kind of registration pOutroTipo for an unknown TipoInscr.
    void AntesEstabelecimento() override {
        if (RepParam("pNomeColuna").empty()) return;
        EscreverDadosEstabelecimento(TipoInscrDoCursor(ParamInteiro("pOutroTipo", 1)), RepParam("pNomeColuna"));
    }
    // pComposto: printed inside another book, which checks and records.
    bool ValidaEConfirma() const override { return RepParam("pComposto") != "1"; }
    bool GravaControleLivro() const override { return RepParam("pComposto") != "1"; }
    // pEmitentes: a list after the last period, on the book's last pages.
    void DepoisUltimoPeriodo() override {
        if (RepParam("pEmitentes") != "1") return;
        for (int i = 1; i <= 12; ++i) {
            RepParam("pLinha", "emitente " + IntToStr(i));
            RepPrintSection(8);
        }
    }
    // The month-break rule comes from pQuebraMes.
    bool CandidatoQuebraMes(TDateTime proximoFinal) const override {
        return CandidatoPorRegra(static_cast<TnQuebraMes>(ParamInteiro("pQuebraMes", 0)), proximoFinal);
    }
    std::vector<TnPeriodoLivro> Periodos() override { return PeriodosDoTipo(3); }
    void ImprimirPeriodo() override {
        auto contagens = Nutil::StrToStrArray(RepParam("pLinhas"), ";");
        int n = IndicePeriodo() < contagens.size() ? StrToIntDef(contagens[IndicePeriodo()], 0) : 1;
        if (n < 0) throw Exception("Falha na impressão do período " + DateToStr(PeriodoFinal()));
        if (n == 0) {
            ImprimirPeriodoSemMovimentacao(false);
            return;
        }
        // pValores: lines of values in cents (";" list), as the book's columns show them.
        if (!RepParam("pValores").empty()) {
            for (const auto& v : Nutil::StrToStrArray(RepParam("pValores"), ";")) {
                RepParam("pLinha", FormatarValorLivro(StrToInt64(v) / 100.0, RepParam("pMostrarZero") == "1"));
                RepPrintSection(8);
            }
            return;
        }
        // pLinhaComInicio: the line shows the period's start too.
        const std::string periodo = (RepParam("pLinhaComInicio") == "1" ? DateToStr(PeriodoInicial()) + " a " : "") +
                                    DateToStr(PeriodoFinal());
        for (int i = 1; i <= n; ++i) {
            RepParam("pLinha", periodo + " linha " + IntToStr(i));
            RepPrintSection(8);
        }
        // pEscreverDatas: the period's dates in the variables named as the
        // range's parameters, as a book's heading may have them.
        if (RepParam("pEscreverDatas") == "1") {
            RepParam("pDataInicial", DateToStr(PeriodoInicial()));
            RepParam("pDataFinal", DateToStr(PeriodoFinal()));
        }
        // pFimDePagina: the period ends its own page, as some books do.
        if (RepParam("pFimDePagina") == "1") Rep()->SetCSLIsPageEnd(true);
    }
};

NRW_REGISTRAR_CLASSE(TfrLivroTeste)
