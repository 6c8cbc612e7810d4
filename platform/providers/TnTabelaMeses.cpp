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

TDateTime InicioDoTrimestre(TDateTime d) {
    return rtl::EncodeDate(rtl::YearOf(d), (rtl::MonthOf(d) - 1) / 3 * 3 + 1, 1);
}

void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<Variant>()>& valores, const std::vector<std::string>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino) {
    std::vector<TFieldDef> defs;
    for (const auto& c : colunas) defs.push_back({c, TFieldType::ftFloat});
    MontarTabelaColunas(fonte, chave, linha, valores, defs, coluna, nulo, destino);
}

void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<Variant>()>& valores, const std::vector<TFieldDef>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino) {
    std::vector<TFieldDef> defs = linha;
    defs.insert(defs.end(), colunas.begin(), colunas.end());
    std::size_t valoresLinha = 0;  // a group holds a value a column of it
    for (const auto& c : colunas) valoresLinha += c.Filhos.empty() ? 1 : c.Filhos.size();
    TField* fChave = fonte.FieldByName(chave);
    TField* fValor = fonte.FieldByName("VALOR");
    const Variant vazio = nulo ? Variant() : Variant(0.0);
    std::vector<std::vector<Variant>> linhas;
    std::string atual;
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        const int i = coluna();
        if (i < 0) continue;
        if (linhas.empty() || fChave->AsString() != atual) {
            atual = fChave->AsString();
            std::vector<Variant> l = valores();
            l.resize(linha.size() + valoresLinha, vazio);
            linhas.push_back(std::move(l));
        }
        if (static_cast<std::size_t>(i) < valoresLinha)
            linhas.back()[linha.size() + static_cast<std::size_t>(i)] =
                nulo && fValor->IsNull() ? Variant() : Variant(fValor->AsFloat());
    }
    destino.Carregar(defs, std::move(linhas));
    destino.First();
}

void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<Variant>()>& valores, const std::vector<TDateTime>& meses,
                       const std::function<std::string(TDateTime)>& nome, TnClientDataSet& destino,
                       const TnOpcoesMeses& opcoes) {
    const std::vector<std::string>& subs = opcoes.Subcolunas;
    const std::size_t largura = subs.empty() ? 1 : subs.size();
    // A month with sub-columns is a group of them: one field, the month's
    // name, and its columns "Mar2025.Base" ...
    std::vector<TFieldDef> sub;
    for (const auto& s : subs) sub.push_back({s, TFieldType::ftFloat});
    std::vector<TFieldDef> colunas;
    for (TDateTime m : meses)
        colunas.push_back(subs.empty() ? TFieldDef{nome(m), TFieldType::ftFloat} : TFieldDef::Grupo(nome(m), sub));
    const std::size_t valoresLinha = meses.size() * largura;
    TField* fMes = fonte.FieldByName("COMPETENCIA");
    TField* fSub = subs.empty() ? nullptr : fonte.FieldByName("SUBCOLUNA");
    // A month outside the range still makes its line, as the month tables
    // always did.
    MontarTabelaColunas(
        fonte, chave, linha, valores, colunas,
        [&]() -> int {
            std::size_t sub = 0;
            if (fSub) {
                const std::string nomeSub = rtl::Trim(fSub->AsString());
                while (sub < subs.size() && !rtl::SameText(subs[sub], nomeSub)) ++sub;
                if (sub == subs.size())
                    throw rtl::Exception("Subcoluna desconhecida na tabela de meses " + destino.Name() + ": '" + nomeSub + "'");
            }
            const TDateTime mes = rtl::StartOfTheMonth(fMes->AsDateTime());
            for (std::size_t i = 0; i < meses.size(); ++i)
                if (meses[i] == mes) return static_cast<int>(i * largura + sub);
            return static_cast<int>(valoresLinha);  // no column: the line only
        },
        opcoes.NuloSemValor, destino);
    for (std::size_t i = 0; i < meses.size(); ++i) {
        const std::string rotulo = rtl::FormatDateTime("mm/yyyy", meses[i]);
        destino.Fields(static_cast<int>(linha.size() + i))->SetDisplayLabel(rotulo);
        for (std::size_t s = 0; s < subs.size(); ++s)
            destino.Coluna(static_cast<int>(linha.size() + i * largura + s))->SetDisplayLabel(rotulo + " " + subs[s]);
    }
}

void MontarTabelaMeses(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                       const std::function<std::vector<Variant>()>& valores, const std::vector<TDateTime>& meses,
                       const std::function<std::string(TDateTime)>& nome, TnClientDataSet& destino) {
    MontarTabelaMeses(fonte, chave, linha, valores, meses, nome, destino, TnOpcoesMeses{});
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
