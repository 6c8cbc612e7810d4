// The closing blocks of a LALUR section: the request for recognition with
// its place and date, and the signatures of the responsible partner and of
// the accountant.
#include "DateUtils.h"
#include "Nfederal.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnCabecalhoRelatorio.h"
#include "frLalurPartA.h"

using namespace rtl;

namespace {
// Prints the closing blocks of a section for the company in FCodigoEmpresa. ImprimirRequerimento
// writes the recognition text with the place and date, and ImprimirAssinaturas fills the signature
// variables from the partner and accountant records before printing their band. Both look at
// ATipoReconhecimento: when it is empty, the request shrinks to at most one band and the
// signatures are preceded by band 10. The demonstration calls them in this order, the request
// first.
std::string Prefixo(int tipoInscr) { return tipoInscr == 1 ? "CPF:" : tipoInscr == 2 ? "CNPJ:" : ""; }
}  // namespace

std::string TfrLalurPartA::DataPorExtenso() const {
    static const char* const kMeses[] = {" de janeiro de ", " de fevereiro de ", " de março de ",   " de abril de ",
                                         " de maio de ",    " de junho de ",     " de julho de ",   " de agosto de ",
                                         " de setembro de ", " de outubro de ",  " de novembro de ", " de dezembro de "};
    // Months count from 1 and the table from 0, hence the subtraction. 31/03/2010 gives " 31 de
    // março de 2010"; the leading space separates it from the comma that ImprimirRequerimento puts
    // before it.
    return " " + IntToStr(DayOf(FPeriodoFinal)) + kMeses[MonthOf(FPeriodoFinal) - 1] + IntToStr(YearOf(FPeriodoFinal));
}

void TfrLalurPartA::ImprimirRequerimento() {
    // The town is matched by code and state together, and is that of establishment 1, under which
    // the book is kept.
    TnClientDataSetPtr municipio = Nutildb::ExecutarSQL(
        "select M.NOMEMUNIC, M.SIGLAESTADO from MUNICIPIO M join VESTABHISTORICOATUAL E on E.CODIGOMUNIC = "
        "M.CODIGOMUNIC and E.SIGLAESTADO = M.SIGLAESTADO where E.CODIGOEMPRESA = :pCodigoEmp and E.CODIGOESTAB = 1",
        {FCodigoEmpresa});
    TnOpcoesCabecalho opcoes;
    opcoes.OpcaoFinal = true;
    TnCabecalhoRelatorio cabecalho(Rep(), opcoes);
    cabecalho.SetCodigoEstab("1");
    if (ATipoReconhecimento.empty()) {
        // Without a recognition text Parte A alone prints band 27, and otherwise band 28 goes out
        // only while FParteImp is 2; in the remaining case nothing is printed.
        if (FParte == 1)
            RepPrintSection(27);
        else if (FParteImp == 2)
            RepPrintSection(28);
        return;
    }
    // The recognition receives the date typed as pDataFinal, while the place line below is dated
    // by the end of the current period.
    cabecalho.ImprimeReconhecimento(ATipoReconhecimento, 26, 24, 26, ParamData("pDataFinal"), true, false, 0, "MemoRec",
                                    "DataRec");
    // Must be set before band 25 prints. Curitiba in PR with a period ending on 31/03/2010 gives
    // "Curitiba(PR), 31 de março de 2010".
    GetParams()->SetValues("pDataFim", municipio->FieldByName("NOMEMUNIC")->AsString() + "(" +
                                           municipio->FieldByName("SIGLAESTADO")->AsString() + ")," + DataPorExtenso());
    RepPrintSection(25);
}

void TfrLalurPartA::ImprimirAssinaturas() {
    // An empty or non-numeric code becomes 0, which below means the accountant set in the
    // company's configuration.
    const int contador = StrToIntDef(Trim(RepParam("pCodigoCont")), 0);
    TnpqPowerParam* p = GetParams();
    // The current partner has no end of partnership.
    std::unique_ptr<TnClientDataSet> socio = Nfederal::ConsultarSocioResponsavel(FCodigoEmpresa, FDataFinal);
    const std::string nome = socio->FieldByName("NOMESOCIO")->AsString();
    const std::string cargo = socio->FieldByName("DESCRCARGO")->AsString();
    // Without a partner the text stays empty, so that no prefix is looked up for a missing record.
    const std::string inscr =
        socio->IsEmpty() ? "" : Prefixo(socio->FieldByName("TIPOINSCR")->AsInteger()) + socio->FieldByName("INSCRFEDERAL")->AsString();
    // The partner is written to both sets of variables, and the set that the chosen layout does
    // not use is emptied before printing.
    for (const char* v : {"RSocio", "RSocio2"}) p->SetValues(v, nome);
    for (const char* v : {"RNome", "RNome2"}) p->SetValues(v, cargo);
    for (const char* v : {"RCnpj", "RCnpj2"}) p->SetValues(v, inscr);

    const bool comContador = FImprimeCont == 1;
    // Emptied first, because the variables keep their values between calls and definir skips empty
    // fields: an accountant without a registration would otherwise show the previous one's.
    for (const char* v : {"RNome1", "RCnpj1", "RContador"}) p->SetValues(v, "");
    if (comContador) {
        const std::string onde =
            contador != 0 ? "CODIGOCONT = " + Nutil::ValorParaSQL(Variant(contador))
                          : "CODIGOCONT = (select CONTADORRESPCNPJ from CFGEMPRESAORN where CODIGOEMPRESA = " +
                                Nutil::ValorParaSQL(Variant(FCodigoEmpresa)) + ")";
        TnClientDataSetPtr c = Nutildb::ExecutarSQL(
            "select NOMECONT, CODIGOCONT, NUMEROREG, TITULOPROFIS, TIPOINSCR, INSCRFEDERAL from CONTADOR where " + onde, {});
        if (!c->IsEmpty()) {
            auto definir = [&](const char* v, const std::string& valor) {
                if (!valor.empty()) p->SetValues(v, valor);
            };
            definir("RContador", c->FieldByName("NOMECONT")->AsString());
            definir("RSocio1", c->FieldByName("NOMECONT")->AsString());
            const std::string ic = c->FieldByName("INSCRFEDERAL")->AsString();
            // The prefix is added only to a number that exists, so a bare "CPF:" or "CNPJ:" is not
            // printed.
            if (!ic.empty()) p->SetValues("RCnpj1", Prefixo(c->FieldByName("TIPOINSCR")->AsInteger()) + ic);
            if (!c->FieldByName("CODIGOCONT")->IsNull()) definir("RNome1", "CRC: " + c->FieldByName("NUMEROREG")->AsString());
        }
    }
    const std::string linha = socio->FieldByName("USALINHAASSINATURA")->AsString() == "1" ? "________________________________" : "";
    p->SetValues("RLinha", linha);
    p->SetValues("RLinha1", linha);
    p->SetValues("RLinha2", "");
    if (ATipoReconhecimento.empty()) RepPrintSection(10);
    // With an accountant the partner stays in the first set, beside the accountant, and the set
    // ending in 2 is emptied. Without one, only the set ending in 2 keeps the partner, and the
    // variables of the first partner and of the accountant are emptied.
    const std::vector<const char*> limpar =
        comContador ? std::vector<const char*>{"RLinha2", "RSocio2", "RNome2", "RCnpj2"}
                    : std::vector<const char*>{"RLinha1", "RSocio1", "RNome1", "RCnpj1", "RLinha", "RSocio", "RNome", "RCnpj"};
    // This must come after all the assignments above and before band 21, which would otherwise get
    // the partner twice.
    for (const char* v : limpar) p->SetValues(v, "");
    RepPrintSection(21);
}
