#include "Nutilcontpatronal_u.h"

#include <cctype>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "Variant.h"

namespace {

// Only plain column names go into the SQL texts.
void ConferirColuna(const std::string& coluna) {
    bool ok = !coluna.empty();
    for (char c : coluna)
        ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.');
    if (!ok) throw rtl::Exception("Coluna inválida para o filtro de classificação fiscal: '" + coluna + "'");
}

rtl::Variant Data(rtl::TDateTime d) { return rtl::Variant::FromDate(d); }

}  // namespace

void TnContPatronalNCM::SetDataInicial(rtl::TDateTime data) {
    FData = data;
    FOperacoes.clear();
    FNCMs.clear();
}

const TnContPatronalNCM::TAtividade& TnContPatronalNCM::Operacao(double operacao) {
    const auto codigo = static_cast<long long>(operacao);
    auto it = FOperacoes.find(codigo);
    if (it != FOperacoes.end()) return it->second;
    auto ds = Nutildb::ExecutarSQL(
        "select CODIGOATIVIDADE, ALIQUOTA from CFGOPERACAOCONTRIBUICAOPREV where CODIGOOPERACAOFIS = :o "
        "and DATAINICIAL <= :d and DATAFINAL >= :d order by DATAINICIAL desc",
        {rtl::Variant(codigo), Data(FData)});
    TAtividade a;
    if (!ds->IsEmpty()) a = {ds->FieldByName("CODIGOATIVIDADE")->AsString(), ds->FieldByName("ALIQUOTA")->AsFloat()};
    return FOperacoes.emplace(codigo, a).first->second;
}

const TnContPatronalNCM::TAtividade& TnContPatronalNCM::NCM(const std::string& ncm) {
    const std::string codigo = rtl::Trim(ncm);
    auto it = FNCMs.find(codigo);
    if (it != FNCMs.end()) return it->second;
    auto ds = Nutildb::ExecutarSQL(
        "select CODIGOATIVIDADE, ALIQUOTA from CONTPATRONALNCM where CODIGONCM = :n "
        "and DATAINICIAL <= :d and DATAFINAL >= :d order by DATAINICIAL desc",
        {codigo, Data(FData)});
    TAtividade a;
    if (!ds->IsEmpty()) a = {ds->FieldByName("CODIGOATIVIDADE")->AsString(), ds->FieldByName("ALIQUOTA")->AsFloat()};
    return FNCMs.emplace(codigo, a).first->second;
}

std::string TnContPatronalNCM::GetCodAtividadePrestServico(double operacao) { return Operacao(operacao).Codigo; }
std::string TnContPatronalNCM::GetCodAtividadeFabrica(const std::string& ncm) { return NCM(ncm).Codigo; }
double TnContPatronalNCM::GetAliquotaOperacao(double operacao) { return Operacao(operacao).Aliquota; }
double TnContPatronalNCM::GetAliquotaNCM(const std::string& ncm) { return NCM(ncm).Aliquota; }

std::string TnContPatronalNCM::GetFiltoSQLNCM(const std::string& coluna) {
    ConferirColuna(coluna);
    auto ds = Nutildb::ExecutarSQL(
        "select distinct CODIGONCM from CONTPATRONALNCM where DATAINICIAL <= :d and DATAFINAL >= :d order by 1",
        {Data(FData)});
    if (ds->IsEmpty()) return "1 = 0";
    std::string lista;
    for (ds->First(); !ds->Eof(); ds->Next())
        lista += (lista.empty() ? "" : ", ") + Nutil::ValorParaSQL(ds->FieldByName("CODIGONCM")->AsString());
    return coluna + " in (" + lista + ")";
}

void TnUtilContPatronal::SetCodigoEmpresa(int empresa) {
    FEmpresa = empresa;
    FCarregado = false;
}

void TnUtilContPatronal::SetDataFinal(rtl::TDateTime data) {
    FData = data;
    FCarregado = false;
}

void TnUtilContPatronal::Carregar() {
    if (FCarregado) return;
    FValores.clear();
    auto ds = Nutildb::ExecutarSQL(
        "select ATIVIDADEPRINCIPAL, CODIGOIMPOSTOTIC, VARIACAOIMPOSTOTIC, CODIGOIMPOSTOOUTROS, VARIACAOIMPOSTOOUTROS, "
        "CODIGOIMPOSTOCOMERCIO, VARIACAOIMPOSTOCOMERCIO, APURAEFDREINF from CFGCONTPATRONAL where CODIGOEMPRESA = :e "
        "and DATAINICIAL <= :d and DATAFINAL >= :d order by DATAINICIAL desc",
        {FEmpresa, Data(FData)});
    if (!ds->IsEmpty())
        for (int i = 0; i < ds->FieldCount(); ++i) FValores[ds->Fields(i)->FieldName()] = ds->Fields(i)->AsFloat();
    FCarregado = true;
}

int TnUtilContPatronal::Inteiro(const char* coluna) {
    Carregar();
    auto it = FValores.find(coluna);
    return it == FValores.end() ? 0 : static_cast<int>(it->second);
}

double TnUtilContPatronal::AtividadePrincipal() { return Inteiro("ATIVIDADEPRINCIPAL"); }
int TnUtilContPatronal::GetCodigoImpostoTIC() { return Inteiro("CODIGOIMPOSTOTIC"); }
int TnUtilContPatronal::GetVariacaoImpostoTIC() { return Inteiro("VARIACAOIMPOSTOTIC"); }
int TnUtilContPatronal::GetCodigoImpostoOUTROS() { return Inteiro("CODIGOIMPOSTOOUTROS"); }
int TnUtilContPatronal::GetVariacaoImpostoOUTROS() { return Inteiro("VARIACAOIMPOSTOOUTROS"); }
int TnUtilContPatronal::GetCodigoImpostoComercio() { return Inteiro("CODIGOIMPOSTOCOMERCIO"); }
int TnUtilContPatronal::GetVariacaoImpostoComercio() { return Inteiro("VARIACAOIMPOSTOCOMERCIO"); }
bool TnUtilContPatronal::GetApuraEFDReinf() { return Inteiro("APURAEFDREINF") != 0; }

std::string TnUtilContPatronal::NomeFieldMes(const std::string& base, rtl::TDateTime data) const {
    return Nfissfuncoes_u::NomeFieldMesAno(data) + "." + base;
}

namespace Nutilcontpatronal_u {
TnUtilContPatronal* UtilControlePatronal() {
    static TnUtilContPatronal instancia;
    return &instancia;
}
}  // namespace Nutilcontpatronal_u
