/*
 * Turns rows that each hold one field of one line into ordinary datasets, one for each declared
 * block. Both providers create their blocks empty at construction, so the datasets can be found
 * before the first run. On Executar one fills its declared tables and the other runs its own
 * SELECTs, and then both hand over to PreencherBlocos. That step replaces the block datasets, so a
 * pointer to one taken before a run is invalid after it.
 */
#include "TnBlocosProvedor.h"

#include <map>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnLinhasCampo.h"
#include "nDMConexao.h"

using rtl::Variant;

TnClientDataSet* CriarBloco(rtl::TComponent* dono, const TnBlocoProvedor& b) {
    auto* d = new TnClientDataSet(dono);
    d->SetName(b.Componente);
    // A block declares no text sizes, so each text field gets 300.
    for (const auto& c : b.Campos) d->FieldDefs().Add(c.Nome, c.Tipo, c.Tipo == TFieldType::ftString ? 300 : 0);
    d->CreateDataSet();
    // Labels wait until CreateDataSet has made the fields that FieldByName looks up.
    for (const auto& c : b.Campos)
        if (!c.Rotulo.empty()) d->FieldByName(c.Nome)->SetDisplayLabel(c.Rotulo);
    return d;
}

void PreencherBlocos(rtl::TComponent* dono, const std::string& classe, const std::string& tabela,
                     const std::vector<TnBlocoProvedor>& blocos, const Variant& e, const Variant& s, const Variant& i,
                     const Variant& f) {
    std::map<std::string, TnClientDataSet*> ds;
    for (const auto& b : blocos) {
        // The old dataset goes first, since the new one takes the same name under the same owner.
        // On a missing component the delete does nothing.
        delete dono->FindComponent(b.Componente);
        // Keys are in upper case, so block names must differ by more than case.
        ds[rtl::UpperCase(b.Componente)] = CriarBloco(dono, b);
    }
    TnClientDataSet linhas;
    // The ordering brings the fields of one line together.
    ConexaoPadrao().Consultar("select DATASET, LINHA, CAMPO, VALOR from " + tabela +
                                  " where CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f "
                                  "order by DATASET, LINHA",
                              {e, s, i, f}, linhas);
    nrwprovedores::PreencherLinhasCampo(classe, linhas, ds);
}

// FBlocos is a reference: the caller's list must outlive the provider.
TnProvedorTabelasBlocos::TnProvedorTabelasBlocos(const TnDeclaracaoProvedor& declaracao, std::string tabela,
                                                 const std::vector<TnBlocoProvedor>& blocos, rtl::TComponent* owner)
    : TnProvedorTabelas(declaracao, owner), FTabela(std::move(tabela)), FBlocos(blocos) {
    for (const auto& b : FBlocos) CriarBloco(this, b);
}

void TnProvedorTabelasBlocos::Executar() {
    TnProvedorTabelas::Executar();
    // Only the month counts: 17/03/2025 selects 1 to 31 March.
    const rtl::TDateTime ini = FParams.Param("pDataInicial")->GetAsDate();
    PreencherBlocos(this, Declaracao().Classe, FTabela, FBlocos, FParams.Param("pCodigoEmpresa")->GetAsVariant(),
                    FParams.Param("pCodigoEstab")->GetAsVariant(), Variant::FromDate(rtl::StartOfTheMonth(ini)),
                    Variant::FromDate(rtl::EndOfTheMonth(ini)));
}

TnProvedorBlocos::TnProvedorBlocos(rtl::TComponent* owner, std::string classe, std::string tabela,
                                   const std::vector<TnBlocoProvedor>& blocos, std::vector<TnConsultaBloco> consultas)
    : TnDMPowerParam(owner), FClasse(std::move(classe)), FTabela(std::move(tabela)), FBlocos(blocos),
      FConsultas(std::move(consultas)) {
    for (const char* p : {"pCodigoEmpresa", "pCodigoEstab", "pDataInicial"}) FParams.Param(p);
    for (const auto& c : FConsultas) (new TnClientDataSet(this))->SetName(c.Componente);
    for (const auto& b : FBlocos) CriarBloco(this, b);
}

// All parameters are checked before any dataset is touched, so a bad one throws and leaves the
// last run's results in place.
void TnProvedorBlocos::Executar() {
    const Variant e = Inteiro("pCodigoEmpresa"), s = Inteiro("pCodigoEstab");
    const rtl::TDateTime ini = Data();
    const Variant i = Variant::FromDate(rtl::StartOfTheMonth(ini)), f = Variant::FromDate(rtl::EndOfTheMonth(ini));
    TnConexao& c = ConexaoPadrao();
    // These datasets are refilled in place, unlike the blocks. Values are passed by position, so
    // each SELECT must use its markers in this order.
    for (const auto& q : FConsultas) c.Consultar(q.Sql, {e, s, i, f}, *Tabela(q.Componente));
    PreencherBlocos(this, FClasse, FTabela, FBlocos, e, s, i, f);
}

// Blank text or "12a" throws instead of passing as company 0.
int TnProvedorBlocos::Inteiro(const char* nome) {
    const std::string t = rtl::Trim(FParams.GetValues(nome));
    int v = 0;
    if (!rtl::TryStrToInt(t, v)) throw rtl::Exception(FClasse + ": " + nome + " inválido: " + Nutil::CitarValor(t));
    return v;
}

rtl::TDateTime TnProvedorBlocos::Data() {
    const std::string t = rtl::Trim(FParams.GetValues("pDataInicial"));
    rtl::TDateTime d;
    // The local date format is tried first, then ISO.
    if (rtl::TryStrToDateTime(t, d) || rtl::TryISOToDateTime(t, d)) return d;
    throw rtl::Exception(FClasse + ": pDataInicial inválido: " + Nutil::CitarValor(t));
}
