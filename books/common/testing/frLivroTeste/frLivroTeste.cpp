// A small book on the shared protocol, for its tests: monthly periods, each
// with as many lines as pLinhas gives it (";" list, one count a month).
#include <memory>

#include "Nutil.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TnLivro.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

class TfrLivroTeste : public TnLivro {
public:
    explicit TfrLivroTeste(TnrwReport* rep) : TnLivro(rep) {
        Perfil().TipoLivro = 1;
        Perfil().BandaTexto = 12;
        Perfil().BandaFechamento = 15;
        Perfil().BandaTesteFim = 17;
    }
    std::string Versao() override { return "[versao: 1.0.0.0]"; }

protected:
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
    std::vector<TnPeriodoLivro> Periodos() override {
        TnClientDataSetPtr ds = Vexfuncoes_u::GerarDataPeriodo(DataInicial(), DataFinal(), 3);
        std::vector<TnPeriodoLivro> out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out.push_back({ds->FieldByName("DataInicial")->AsDateTime(), ds->FieldByName("DataFinal")->AsDateTime()});
        return out;
    }
    void ImprimirPeriodo() override {
        auto contagens = Nutil::StrToStrArray(RepParam("pLinhas"), ";");
        int n = IndicePeriodo() < contagens.size() ? StrToIntDef(contagens[IndicePeriodo()], 0) : 1;
        if (n < 0) throw Exception("Falha na impressão do período " + DateToStr(PeriodoFinal()));
        if (n == 0) {
            ImprimirPeriodoSemMovimentacao(false);
            return;
        }
        for (int i = 1; i <= n; ++i) {
            RepParam("pLinha", DateToStr(PeriodoFinal()) + " linha " + IntToStr(i));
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
