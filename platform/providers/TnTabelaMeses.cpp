#include "TnTabelaMeses.h"

#include "TnParamsProvedor.h"

#include <memory>

#include "Exception.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::TDateTime;
using rtl::Variant;

namespace provedores {

std::vector<TDateTime> MesesDoIntervalo(TDateTime inicio, TDateTime fim) {
    std::vector<TDateTime> meses;
    for (TDateTime m = rtl::StartOfTheMonth(inicio); m <= rtl::StartOfTheMonth(fim); m = rtl::IncMonth(m, 1))
        meses.push_back(m);
    return meses;
}

void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<Variant>()>& valores, const std::vector<TDateTime>& meses,
                       const std::function<std::string(TDateTime)>& nome, TnClientDataSet& destino) {
    std::vector<TFieldDef> defs = linha;
    for (TDateTime m : meses) defs.push_back({nome(m), TFieldType::ftFloat});
    TField* fChave = fonte.FieldByName(chave);
    TField* fMes = fonte.FieldByName("COMPETENCIA");
    TField* fValor = fonte.FieldByName("VALOR");
    std::vector<std::vector<Variant>> linhas;
    std::string atual;
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        if (linhas.empty() || fChave->AsString() != atual) {
            atual = fChave->AsString();
            std::vector<Variant> l = valores();
            l.resize(defs.size(), Variant(0.0));
            linhas.push_back(std::move(l));
        }
        const TDateTime mes = rtl::StartOfTheMonth(fMes->AsDateTime());
        for (std::size_t i = 0; i < meses.size(); ++i)
            if (meses[i] == mes) linhas.back()[linha.size() + i] = Variant(fValor->AsFloat());
    }
    destino.Carregar(defs, std::move(linhas));
    for (std::size_t i = 0; i < meses.size(); ++i)
        destino.Fields(static_cast<int>(linha.size() + i))->SetDisplayLabel(rtl::FormatDateTime("mm/yyyy", meses[i]));
    destino.First();
}

TnClientDataSet& TabelaDoProvedor(rtl::TComponent& provedor, const std::string& nome) {
    if (auto* ds = dynamic_cast<TnClientDataSet*>(provedor.FindComponent(nome))) return *ds;
    auto* ds = new TnClientDataSet(&provedor);
    ds->SetName(nome);
    return *ds;
}

void PreencherDemonstrativoMeses(rtl::TComponent& provedor, TnpqPowerParam& params, const std::string& classe) {
    const TDateTime ini = DataParam(params, classe, "pCompetenciaIni");
    const TDateTime fim = DataParam(params, classe, "pCompetenciaFim");
    // A line is its operation and text: a month that lacks one of the lines
    // leaves its place 0, and the lines keep the order they first come in.
    const std::string filtro =
        "CLASSE = :c and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f";
    auto fonte = std::make_unique<TnClientDataSet>();
    ConexaoPadrao().Consultar(
        "select l.ORDEM, l.OPERACAO as CODIGOOPERACAO, l.TEXTO as DESCRICAO, a.DATAPERIODO as COMPETENCIA, "
        "coalesce(a.VALOR, 0) as VALOR, l.ORDEM || '|' || l.OPERACAO || '|' || l.TEXTO as LINHA from DP_FISDPGERARICMS a "
        "join (select coalesce(CODIGOOPERACAO, 0) as OPERACAO, coalesce(DESCRICAO, '') as TEXTO, min(SEQ) as ORDEM "
        "from DP_FISDPGERARICMS where " + filtro +
            " group by coalesce(CODIGOOPERACAO, 0), coalesce(DESCRICAO, '')) l on l.OPERACAO = coalesce(a.CODIGOOPERACAO, 0) "
            "and l.TEXTO = coalesce(a.DESCRICAO, '') where " + filtro + " order by l.ORDEM, LINHA, a.DATAPERIODO",
        {classe, InteiroParam(params, classe, "pCodigoEmpresa"), InteiroParam(params, classe, "pCodigoEstab"), Variant::FromDate(rtl::StartOfTheMonth(ini)),
         Variant::FromDate(rtl::EndOfTheMonth(fim))},
        *fonte);
    // A line's number counts the lines that are not headings, in the order
    // of the assessment.
    int numero = 0;
    TField* fOperacao = fonte->FieldByName("CODIGOOPERACAO");
    TField* fDescricao = fonte->FieldByName("DESCRICAO");
    MontarTabelaMeses(
        *fonte, "LINHA", {{"Seq", TFieldType::ftString, 10}, {"Descricao", TFieldType::ftString, 200}},
        [&]() -> std::vector<Variant> {
            const Variant seq = fOperacao->AsInteger() == 0 ? Variant() : Variant(rtl::IntToStr(++numero));
            return {seq, Variant(fDescricao->AsString())};
        },
        MesesDoIntervalo(ini, fim), [](TDateTime m) { return "Valor" + rtl::FormatDateTime("yyyymm", m); },
        TabelaDoProvedor(provedor, "cdsDados"));
}

}  // namespace provedores
