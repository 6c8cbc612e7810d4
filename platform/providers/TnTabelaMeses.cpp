/*
 * Turns rows ordered by line and month into a table with one row a line and one column a month,
 * and fills the ICMS statement from it. The month form names the columns and maps each row's date
 * to a column number, and the general form walks the rows once and places the values. The
 * statement filler queries its rows, pivots them into cdsDados, then makes that table again with
 * line totals and hidden sub-period columns. The pivot notices a new line by its key changing, so
 * the source's order is a precondition.
 */
#include "TnTabelaMeses.h"

#include "TnParamsProvedor.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::TDateTime;
using rtl::Variant;

namespace provedores {

// Both ends are cut to the first of their month, so 15/02/2025 to 30/04/2025 gives February, March
// and April. A fim in an earlier month than inicio gives an empty list.
std::vector<TDateTime> MesesDoIntervalo(TDateTime inicio, TDateTime fim) {
    std::vector<TDateTime> meses;
    for (TDateTime m = rtl::StartOfTheMonth(inicio); m <= rtl::StartOfTheMonth(fim); m = rtl::IncMonth(m, 1))
        meses.push_back(m);
    return meses;
}

TDateTime InicioDoTrimestre(TDateTime d) {
    // The integer division drops the place within the quarter: for August, (8 - 1) / 3 * 3 + 1 is
    // 7, so the quarter starts on 1 July.
    return rtl::EncodeDate(rtl::YearOf(d), (rtl::MonthOf(d) - 1) / 3 * 3 + 1, 1);
}

// Each name becomes a plain float field, so here a number from coluna() is simply the position in
// colunas.
void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<Variant>()>& valores, const std::vector<std::string>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino) {
    std::vector<TFieldDef> defs;
    for (const auto& c : colunas) defs.push_back({c, TFieldType::ftFloat});
    MontarTabelaColunas(fonte, chave, linha, valores, defs, coluna, nulo, destino);
}

// One pass over fonte, with one output line open at a time. Both callbacks take no row argument:
// they must read fonte's fields at its current row.
void MontarTabelaColunas(TnClientDataSet& fonte, const std::string& chave, const std::vector<TFieldDef>& linha,
                         const std::function<std::vector<Variant>()>& valores, const std::vector<TFieldDef>& colunas,
                         const std::function<int()>& coluna, bool nulo, TnClientDataSet& destino) {
    std::vector<TFieldDef> defs = linha;
    defs.insert(defs.end(), colunas.begin(), colunas.end());
    std::size_t valoresLinha = 0;  // a group holds a value a column of it
    // A plain column counts one value and a group one for each child, so this is the number of
    // value cells a line has, not the number of fields.
    for (const auto& c : colunas) valoresLinha += c.Filhos.empty() ? 1 : c.Filhos.size();
    TField* fChave = fonte.FieldByName(chave);
    TField* fValor = fonte.FieldByName("VALOR");
    const Variant vazio = nulo ? Variant() : Variant(0.0);
    std::vector<std::vector<Variant>> linhas;
    std::string atual;
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        const int i = coluna();
        // Skipped before the key is looked at, so a row refused by coluna() neither opens a line
        // nor makes valores() run.
        if (i < 0) continue;
        // Only neighbouring rows are compared: a key that came back after another would open a
        // second line. The test for no lines yet is needed because a first key of empty text would
        // equal the initial atual.
        if (linhas.empty() || fChave->AsString() != atual) {
            atual = fChave->AsString();
            // Runs once a line, at its first accepted row, which lets a caller number the lines
            // from inside it.
            std::vector<Variant> l = valores();
            // The resize gives each line its full width, the value cells starting as vazio; months
            // without a row simply keep that.
            l.resize(linha.size() + valoresLinha, vazio);
            linhas.push_back(std::move(l));
        }
        // A number past the last cell leaves the line standing without a value. Two rows of a line
        // for the same cell are not added up: the later one replaces the earlier.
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
    // Cells a month takes: one when plain, otherwise one for each sub-column.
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
    // SUBCOLUNA is looked up only when sub-columns were asked for, so a plain source need not have
    // the field.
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
                // An unknown name stops the run, since its number would otherwise fall into the
                // next month's cells.
                if (sub == subs.size())
                    throw rtl::Exception("Subcoluna desconhecida na tabela de meses " + destino.Name() + ": '" + nomeSub + "'");
            }
            // The row may hold any day of its month; cut to the first day it can equal an entry of
            // meses, which must be first days too.
            const TDateTime mes = rtl::StartOfTheMonth(fMes->AsDateTime());
            // Cells run month by month: with two sub-columns, the second month (i = 1) and its
            // second sub-column (sub = 1) give 1 * 2 + 1 = 3.
            for (std::size_t i = 0; i < meses.size(); ++i)
                if (meses[i] == mes) return static_cast<int>(i * largura + sub);
            return static_cast<int>(valoresLinha);  // no column: the line only
        },
        opcoes.NuloSemValor, destino);
    // Labels are set after the load because the definitions carry names only. Fields() counts a
    // group as one field while Coluna() counts the columns inside: after four line fields and with
    // two sub-columns, the second month is field 5 and its columns are 6 and 7.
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
    // The name is what FindComponent goes by, so a later call with it gets this same table.
    ds->SetName(nome);
    return *ds;
}

namespace {

// An assessed ICMS sub-period that splits its month: its first day, its
// column's name and label.
struct TSubPeriodoICMS {
    // Also half of the key by which the sub-period's value is found, so it is kept without a time
    // of day.
    TDateTime Inicio;
    std::string Nome, Rotulo;
};

// The query's order matters twice: the month check looks only at the last entry made, and the
// caller takes the first and last entries as the limits of its own query.
std::vector<TSubPeriodoICMS> SubPeriodosICMS(int empresa, int estab, TDateTime ini, TDateTime fim) {
    auto ds = std::make_unique<TnClientDataSet>();
    ConexaoPadrao().Consultar(
        "select DATAINICIAL, DATAFINAL from PERIODOAPURADOFIS where CODIGOEMPRESA = :e and CODIGOESTAB = :s and "
        "TIPOIMPOSTO = 1 and DATAINICIAL between :i and :f order by DATAINICIAL",
        {empresa, estab, Variant::FromDate(ini), Variant::FromDate(fim)}, *ds);
    // A month split gives all its sub-periods, assessed or not yet.
    std::vector<TSubPeriodoICMS> out;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const TDateTime i = rtl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime());
        const TDateTime f = ds->FieldByName("DATAFINAL")->AsDateTime();
        // The first row that splits a month already gave all its parts: with March assessed as
        // 1-15 and 16-31, the second row is skipped. A row that yields no part leaves out
        // unchanged, so a later row of that month is still tried.
        if (!out.empty() && rtl::StartOfTheMonth(out.back().Inicio) == rtl::StartOfTheMonth(i)) continue;
        for (const auto& [si, sf] : Nfissfuncoes_u::SubPeriodosDoMes(i, f))
            out.push_back({si, Nfissfuncoes_u::NomeFieldSubPeriodo(si, sf), Nfissfuncoes_u::NomeFieldPeriodo(si, sf)});
    }
    return out;
}

// The month table made again with each line's value over the range in VALOR
// and, hidden after the months, a column a sub-period with the line's value
// of DP_FISDPGERARICMS_PERIODO by its code (0 without a row).
void AcrescentarSubPeriodos(TnClientDataSet& dados, const std::string& classe, int empresa, int estab, TDateTime ini,
                            TDateTime fim, int primeiroMes) {
    const std::vector<TSubPeriodoICMS> subs = SubPeriodosICMS(empresa, estab, ini, fim);
    std::map<std::pair<std::int64_t, TDateTime>, double> valores;
    // Without sub-periods there is nothing to look up, and front() and back() need a non-empty
    // list.
    if (!subs.empty()) {
        auto ds = std::make_unique<TnClientDataSet>();
        ConexaoPadrao().Consultar(
            "select CODIGOOPERACAO, DATAINICIAL, VALOR from DP_FISDPGERARICMS_PERIODO where CLASSE = :c and "
            "CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAINICIAL between :i and :f",
            {classe, empresa, estab, Variant::FromDate(subs.front().Inicio), Variant::FromDate(subs.back().Inicio)},
            *ds);
        for (ds->First(); !ds->Eof(); ds->Next())
            valores[{ds->FieldByName("CODIGOOPERACAO")->AsInteger(), rtl::DateOf(ds->FieldByName("DATAINICIAL")->AsDateTime())}] =
                ds->FieldByName("VALOR")->AsFloat();
    }
    std::vector<TFieldDef> defs;
    std::vector<std::string> rotulos;
    // The load below replaces the columns, so their definitions and labels are copied first. At
    // this point the table ends with the months, which is what lets the total run from primeiroMes
    // to the last column.
    for (int c = 0; c < dados.FieldCount(); ++c) {
        const TField* f = dados.Fields(c);
        defs.push_back({f->FieldName(), f->DataType(), f->Size()});
        rotulos.push_back(f->DisplayLabel());
    }
    for (const auto& s : subs) defs.push_back({s.Nome, TFieldType::ftFloat});
    const int codigo = dados.FieldByName("CODIGO")->Index(), valor = dados.FieldByName("VALOR")->Index();
    std::vector<std::vector<Variant>> linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        std::vector<Variant> l;
        double total = 0;
        for (int c = 0; c < dados.FieldCount(); ++c) {
            l.push_back(dados.Fields(c)->Value());
            if (c >= primeiroMes) total += dados.Fields(c)->AsFloat();
        }
        // VALOR held only a placeholder until now. The months 20, 30 and 0 give 50; rounding to
        // cents removes the residue of adding floats.
        l[static_cast<std::size_t>(valor)] = Variant(rtl::RoundTo(total, 2));
        for (const auto& s : subs) {
            // The key is operation code and first day, without the text, so lines that share a
            // code show the same sub-period value.
            const auto v = valores.find({dados.Fields(codigo)->AsInteger(), s.Inicio});
            l.push_back(Variant(v == valores.end() ? 0.0 : v->second));
        }
        linhas.push_back(std::move(l));
    }
    // Loaded only once the loop is over, as the loop still reads the old rows from this same
    // table.
    dados.Carregar(defs, std::move(linhas));
    for (std::size_t c = 0; c < rotulos.size(); ++c) dados.Fields(static_cast<int>(c))->SetDisplayLabel(rotulos[c]);
    for (const auto& s : subs) {
        TField* f = dados.FieldByName(s.Nome);
        f->SetDisplayLabel(s.Rotulo);
        // The statement prints the months alone.
        f->SetVisible(false);
    }
    dados.First();
}

}  // namespace

void PreencherDemonstrativoMeses(rtl::TComponent& provedor, TnpqPowerParam& params, const std::string& classe) {
    const TDateTime ini = DataParam(params, classe, "pCompetenciaIni");
    const TDateTime fim = DataParam(params, classe, "pCompetenciaFim");
    const int empresa = InteiroParam(params, classe, "pCodigoEmpresa");
    const int estab = InteiroParam(params, classe, "pCodigoEstab");
    // Whole months are read even when the parameters fall mid-month: 15/02/2025 reads from 1
    // February.
    const TDateTime primeiro = rtl::StartOfTheMonth(ini), ultimo = rtl::EndOfTheMonth(fim);
    // A line is its operation and text: a month that lacks one of the lines
    // leaves its place 0, and the lines keep the order they first come in.
    const std::string filtro =
        "CLASSE = :c and CODIGOEMPRESA = :e and CODIGOESTAB = :s and DATAPERIODO between :i and :f";
    auto fonte = std::make_unique<TnClientDataSet>();
    // A line's place is its lowest SEQ in the range. Places can tie: a line at 3 in February and
    // another at 4 in February but 3 in March both get 3. LINHA in the order then keeps each one's
    // rows together, as the pivot needs.
    ConexaoPadrao().Consultar(
        "select l.ORDEM, l.OPERACAO as CODIGOOPERACAO, l.TEXTO as DESCRICAO, a.DATAPERIODO as COMPETENCIA, "
        "coalesce(a.VALOR, 0) as VALOR, l.ORDEM || '|' || l.OPERACAO || '|' || l.TEXTO as LINHA from DP_FISDPGERARICMS a "
        "join (select coalesce(CODIGOOPERACAO, 0) as OPERACAO, coalesce(DESCRICAO, '') as TEXTO, min(SEQ) as ORDEM "
        "from DP_FISDPGERARICMS where " + filtro +
            " group by coalesce(CODIGOOPERACAO, 0), coalesce(DESCRICAO, '')) l on l.OPERACAO = coalesce(a.CODIGOOPERACAO, 0) "
            "and l.TEXTO = coalesce(a.DESCRICAO, '') where " + filtro + " order by l.ORDEM, LINHA, a.DATAPERIODO",
        {classe, empresa, estab, Variant::FromDate(primeiro), Variant::FromDate(ultimo)}, *fonte);
    // A line's number counts the lines that are not headings, in the order
    // of the assessment.
    int numero = 0;
    TField* fOperacao = fonte->FieldByName("CODIGOOPERACAO");
    TField* fDescricao = fonte->FieldByName("DESCRICAO");
    // CODIGO and VALOR are found again by these names when the sub-periods are added.
    const std::vector<TFieldDef> linha = {{"Seq", TFieldType::ftString, 10},
                                          {"Descricao", TFieldType::ftString, 200},
                                          {"CODIGO", TFieldType::ftInteger},
                                          {"VALOR", TFieldType::ftFloat}};
    TnClientDataSet& dados = TabelaDoProvedor(provedor, "cdsDados");
    MontarTabelaMeses(
        *fonte, "LINHA", linha,
        [&]() -> std::vector<Variant> {
            // A missing operation code was read as 0, so it counts as a heading too: Seq stays
            // Null and the counter does not move.
            const Variant seq = fOperacao->AsInteger() == 0 ? Variant() : Variant(rtl::IntToStr(++numero));
            return {seq, Variant(fDescricao->AsString()), Variant(fOperacao->AsInteger()), Variant(0.0)};
        },
        MesesDoIntervalo(ini, fim), [](TDateTime m) { return "Valor" + rtl::FormatDateTime("yyyymm", m); }, dados);
    // Needed even when no month is split, because this step also fills VALOR. The size of linha,
    // 4, is the index of the first month column.
    AcrescentarSubPeriodos(dados, classe, empresa, estab, primeiro, ultimo, static_cast<int>(linha.size()));
}

}  // namespace provedores
