/*
 * Gives the federal reports their month names, the checked range of competences, the holder of a
 * data provider and the lookups of the responsible partner and the retention natures. TnProvedor
 * makes its provider on the first Obter, and the later calls for parameters, runs and tables go to
 * that same object. How it is released depends on the constructor used: an unnamed provider is
 * owned here, a named one goes back through DestruirDM.
 */
#include "Nfederal.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutilform.h"
#include "SysUtils.h"

namespace Nfederal {

namespace {
struct TMes {
    const char* Abreviatura;
    const char* Nome;
};
constexpr TMes kMeses[12] = {{"Jan", "Janeiro"}, {"Fev", "Fevereiro"}, {"Mar", "Março"},    {"Abr", "Abril"},
                             {"Mai", "Maio"},    {"Jun", "Junho"},     {"Jul", "Julho"},    {"Ago", "Agosto"},
                             {"Set", "Setembro"}, {"Out", "Outubro"},  {"Nov", "Novembro"}, {"Dez", "Dezembro"}};

// The check keeps the index inside the table: month 3 reads entry 2, "Março".
const TMes& Mes(int mes) {
    if (mes < 1 || mes > 12) throw rtl::Exception("Mês inválido: " + rtl::IntToStr(mes));
    return kMeses[mes - 1];
}

}  // namespace

std::string AbreviaturaMes(int mes) { return Mes(mes).Abreviatura; }
std::string NomeMes(int mes) { return Mes(mes).Nome; }

// The providers name their columns so: one name of a month for every report.
std::string NomeColunaMes(rtl::TDateTime d) { return Nfissfuncoes_u::NomeFieldMesAno(d); }

std::string DescrPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim) { return Nfissfuncoes_u::NomeFieldPeriodo(inicio, fim); }

TnCompetencias CompetenciasDoAno(rtl::TDateTime inicial, rtl::TDateTime final_) {
    // Tested before the widening, which would turn 0 into an ordinary date in December 1899.
    if (inicial == 0 || final_ == 0) throw rtl::Exception("Competência Inválida!");
    // Widened before the comparison, so days reversed within one month pass: 20/03 to 05/03
    // becomes 01/03 to the end of 31/03.
    const TnCompetencias c{rtl::StartOfTheMonth(inicial), rtl::EndOfTheMonth(final_)};
    if (c.Inicio > c.Fim) throw rtl::Exception("Competência Inválida!");
    if (rtl::YearOf(c.Inicio) != rtl::YearOf(c.Fim))
        throw rtl::Exception("A Competência Inicial e Final devem estar no mesmo Ano!");
    return c;
}

TnProvedor::~TnProvedor() {
    // FModulo is set only for a named instance that passed the cast; the unique_ptr frees the
    // other kind.
    if (FModulo) Nutilform::DestruirDM(FClasse, FInstancia);
}

TnDMPowerParam& TnProvedor::Obter() {
    if (!FNomeado) {
        if (!FProvedor) FProvedor = Nutilform::CriarDMNovoComo<TnDMPowerParam>(FClasse);
        return *FProvedor;
    }
    if (!FModulo) {
        rtl::TComponent* c = Nutilform::CriarDM(FClasse, nullptr, FInstancia);
        FModulo = dynamic_cast<TnDMPowerParam*>(c);
        if (!FModulo) {
            // The name is copied first because DestruirDM releases the component. FModulo stays
            // null, so the destructor would not release it, and a later call tries again.
            const std::string classe = c->ClassName();
            Nutilform::DestruirDM(FClasse, FInstancia);
            throw rtl::Exception("O módulo '" + FClasse + "' (" + classe + ") não é um provedor de dados");
        }
    }
    return *FModulo;
}

// Creates the provider if need be; a component of that name that is no TnClientDataSet also gives
// nullptr.
TnClientDataSet* TnProvedor::ProcurarTabela(const std::string& nome) {
    // The component's own lookup: the provider's raises on a missing name.
    return dynamic_cast<TnClientDataSet*>(Obter().rtl::TComponent::FindComponent(nome));
}

namespace {
// The inner join leaves no row when SOCIORESPCNPJ is null or the company has no configuration. The
// text ends inside the where clause so that a condition can be appended.
const char* const kSqlSocioResponsavel =
    "select s.NOMESOCIO, s.DESCRCARGO, s.INSCRFEDERAL, s.TIPOINSCR, c.USALINHAASSINATURA "
    "from SOCIO s join CFGEMPRESAORN c on c.CODIGOEMPRESA = s.CODIGOEMPRESA and c.SOCIORESPCNPJ = s.CODIGOSOCIO "
    "where s.CODIGOEMPRESA = :pCodigoEmpresa";
}  // namespace

TnClientDataSetPtr ConsultarSocioResponsavel(int codigoEmpresa, rtl::TDateTime data) {
    // An open end falls back to pData itself and so always covers it. DateOf drops the time, so
    // 18:00 on the last day still counts.
    return Nutildb::ExecutarSQL(
        std::string(kSqlSocioResponsavel) + " and :pData between s.DATAINICIOSOCIO and coalesce(s.DATAFIMSOCIO, :pData)",
        {codigoEmpresa, rtl::Variant::FromDate(rtl::DateOf(data))});
}

TnClientDataSetPtr ConsultarSocioResponsavel(int codigoEmpresa) {
    return Nutildb::ExecutarSQL(kSqlSocioResponsavel, {codigoEmpresa});
}

std::map<std::string, std::string> NaturezasRetencao(const TnClientDataSet& retidos) {
    std::map<std::string, std::string> naturezas;
    const auto& valores = Nutil::PegarDefinicao(retidos.FieldByName("IndNatRet")).Valores;
    for (int i = 0; i < valores.Count(); ++i) {
        const std::string& linha = valores.Strings(i);
        const std::size_t igual = linha.find('=');
        // Split at the first "=": a line "A=1" gives naturezas["1"] = "A". Lines without "=" are
        // skipped, and a repeated code keeps its last description.
        if (igual != std::string::npos) naturezas[linha.substr(igual + 1)] = linha.substr(0, igual);
    }
    return naturezas;
}

}  // namespace Nfederal
