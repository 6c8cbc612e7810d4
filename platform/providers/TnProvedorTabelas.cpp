/*
 * Turns a provider's declaration into parameters and empty datasets, then fills those datasets on
 * each run with one query a table. Executar writes the SELECT from the declared fields and the
 * WHERE from the parameters that restrict the table; names come from the declaration and go into
 * the text, while parameter values are bound through markers. A plain table receives its rows
 * directly. A table of periods is read into a temporary dataset first, which MontarPeriodos turns
 * into one column a month or quarter. The declaration is held by reference, so it must outlive the
 * provider.
 */
#include "TnProvedorTabelas.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "Nfissfuncoes_u.h"
#include "TnParamsProvedor.h"
#include "TnTabelaMeses.h"
#include "Vexfuncoes_u.h"
#include "nDMConexao.h"

TnTabelaProvedor DemonstrativoMensal(std::string tabelaBanco, std::vector<std::string> filtros) {
    TnTabelaProvedor t("cdsDados", std::move(tabelaBanco),
                       {{"SEQ", TFieldType::ftString, 10}, {"DESCRICAO", TFieldType::ftString, 200}, {"TIPO", TFieldType::ftInteger}},
                       "", std::move(filtros));
    // The run looks these two parameters up by name, so a provider that uses this table must have
    // both among its parameters.
    t.Periodos = {TnColunasPeriodo::Meses, "pCompetenciaIni", "pCompetenciaFim", {}};
    return t;
}

TnProvedorTabelas::TnProvedorTabelas(const TnDeclaracaoProvedor& declaracao, rtl::TComponent* owner)
    : TnDMPowerParam(owner), FDecl(declaracao) {
    for (const auto& p : FDecl.Params) FParams.Declare(p.Nome, p.Tipo, p.Nome, p.Padrao);
    // A month parameter that the declaration already has keeps its declared type and default; only
    // the missing ones are added, as text.
    if (FDecl.Meses)
        for (const char* p : {"pCompetenciaIni", "pCompetenciaFim", "pDetalhar"})
            if (!FParams.FindParam(p)) FParams.Declare(p, TnpqTipoParam::Texto, p, "");
    for (const auto& t : FDecl.Tabelas) CriarTabela(t);
}

// The provider owns the dataset and finds it again by the component name. The order matters: the
// field definitions come first, CreateDataSet makes the fields from them, and only then is there a
// field to give a label to.
TnClientDataSet* TnProvedorTabelas::CriarTabela(const TnTabelaProvedor& t) {
    auto* ds = new TnClientDataSet(this);
    ds->SetName(t.Componente);
    for (const auto& c : t.Campos) ds->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
    ds->CreateDataSet();
    for (const auto& c : t.Campos)
        if (!c.Rotulo.empty()) ds->FieldByName(c.Nome)->SetDisplayLabel(c.Rotulo);
    return ds;
}

void TnProvedorTabelas::Executar() {
    // A provider that serves both kinds of run chooses by pCompetenciaIni: blank goes on to the
    // declared tables, filled hands the whole run to the monthly statement. That path returns
    // here, before the required parameters are checked and without AposExecutar.
    if (FDecl.Meses && (FDecl.Tabelas.empty() || !rtl::Trim(FParams.GetValues("pCompetenciaIni")).empty())) {
        provedores::PreencherDemonstrativoMeses(*this, FParams, FDecl.Classe);
        return;
    }
    // Checked before the first table is touched, so a run that lacks a parameter leaves the rows
    // of the last one in place. Blanks alone count as not given.
    for (const auto& p : FDecl.Params)
        if (p.Obrigatorio && rtl::Trim(FParams.GetValues(p.Nome)).empty())
            throw rtl::Exception(FDecl.Classe + ": parâmetro '" + p.Nome + "' não informado");
    // Settled once for the run, one entry for each declared parameter in the same order; the loop
    // below reads it by the parameter's index.
    std::vector<TnFiltroParam> filtros;
    for (const auto& p : FDecl.Params) filtros.push_back(FDecl.FiltroDaExecucao ? FDecl.FiltroDaExecucao(*this, p) : p.Filtro);
    for (const auto& t : FDecl.Tabelas) {
        const TnColunasPeriodo periodos = t.Periodos.Tipo;
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < t.Campos.size(); ++i) {
            const TnCampoProvedor& c = t.Campos[i];
            // The alias is quoted because a field name may have a dot in it.
            sql += (i ? ", " : "") + (c.Coluna.empty() ? c.Nome : c.Coluna + " AS \"" + c.Nome + "\"");
        }
        // Columns that MontarPeriodos reads beyond the declared fields. SUBCOLUNA is asked for
        // only when the table declares sub-columns, so other result tables needn't have it.
        if (periodos == TnColunasPeriodo::Meses)
            sql += std::string(", ORDEM, COMPETENCIA, VALOR") +
                   (t.Periodos.Subcolunas.empty() && t.SubcolunasOpcionais.empty() ? "" : ", SUBCOLUNA");
        else if (periodos == TnColunasPeriodo::Periodos)
            sql += ", ORDEM, COMPETENCIA, PERIODICIDADE, VALOR";
        sql += " FROM " + t.TabelaBanco;
        std::string where;
        rtl::TVariantArray valores;
        // Numbers the markers. Each value is pushed in the order its marker appears in the text,
        // and a new kind of filter must keep that. Numbers may skip: a list never uses the marker
        // reserved for it, so a first filter with two intervals has :f1 to :f4.
        int n = 0;
        for (std::size_t ip = 0; ip < FDecl.Params.size(); ++ip) {
            const TnParamProvedor& declarado = FDecl.Params[ip];
            const TnParamProvedor* proprio = nullptr;
            for (const auto& f : t.FiltrosProprios)
                if (rtl::SameText(f.Nome, declarado.Nome)) proprio = &f;
            // A copy, so that the filter of this run can be put in without touching the shared
            // declaration. A table's own filter replaces the declared one whole, column included,
            // and isn't changed by FiltroDaExecucao.
            TnParamProvedor p = proprio ? *proprio : declarado;
            if (!proprio) p.Filtro = filtros[ip];
            if (p.Filtro == TnFiltroParam::Nenhum || p.Coluna.empty()) continue;
            bool aplica = t.Filtros.empty();
            for (const auto& f : t.Filtros) aplica = aplica || rtl::SameText(f, p.Nome);
            // Without a list of filters, a parameter applies when its column is the name of a
            // declared field. A column that exists only in the database doesn't count, so the
            // parameter is skipped without a word; name it in Filtros to have it restrict the
            // table.
            if (t.Filtros.empty()) {
                aplica = false;
                for (const auto& c : t.Campos) aplica = aplica || rtl::SameText(c.Nome, p.Coluna);
            }
            if (!aplica) continue;
            TnpqParamItem* item = FParams.FindParam(p.Nome);
            std::string texto = item ? rtl::Trim(item->GetValue()) : "";
            // Past this line an empty text is possible only with IgualMesmoVazio, which binds the
            // text itself. The other kinds use item without a test because a text that isn't empty
            // proves the parameter was found.
            if (texto.empty() && p.Filtro != TnFiltroParam::IgualMesmoVazio) continue;
            const std::string marcador = ":f" + std::to_string(n++);
            std::string cond;
            // A value the filter can't read fails naming the provider and the parameter.
            try {
                if (p.Filtro == TnFiltroParam::Lista) {
                    auto lista = Nutilinclusao::LerLista(texto);
                    if (lista.empty()) continue;
                    for (const auto& i : lista) {
                        std::string a = ":f" + std::to_string(n++), b = ":f" + std::to_string(n++);
                        cond += (cond.empty() ? "" : " OR ") + p.Coluna + " BETWEEN " + a + " AND " + b;
                        valores.push_back(static_cast<long long>(i.Inicio));
                        valores.push_back(static_cast<long long>(i.Fim));
                    }
                    // AND binds tighter than OR, so without the brackets the other conditions
                    // would hold for one interval only.
                    cond = "(" + cond + ")";
                } else if (p.Filtro == TnFiltroParam::Mes) {
                    // 15/02/2025 gives 01/02/2025 to 28/02/2025.
                    const rtl::TDateTime d = item->GetAsDate();
                    cond = p.Coluna + " BETWEEN " + marcador + " AND :f" + std::to_string(n++);
                    valores.push_back(rtl::Variant::FromDate(rtl::StartOfTheMonth(d)));
                    valores.push_back(rtl::Variant::FromDate(rtl::LastDayOfMonth(d)));
                } else if (p.Filtro == TnFiltroParam::Ano) {
                    rtl::TDateTime d = 0;
                    // The date is tried rather than converted, so a text that is no date empties
                    // the table instead of raising the error caught below.
                    if (!rtl::TryStrToDate(texto, d)) {
                        cond = "1 = 0";  // no year, no row
                    } else {
                        cond = p.Coluna + " BETWEEN " + marcador + " AND :f" + std::to_string(n++);
                        valores.push_back(rtl::Variant::FromDate(rtl::StartOfTheYear(d)));
                        // EndOfTheYear carries the last time of the day; DateOf cuts it to the
                        // plain date, 31/12.
                        valores.push_back(rtl::Variant::FromDate(rtl::DateOf(rtl::EndOfTheYear(d))));
                    }
                } else if (p.Filtro == TnFiltroParam::Decendio) {
                    // 25/02/2025 gives 21/02 to 28/02: the last period of ten days ends with the
                    // month.
                    const rtl::TDateTime ini = Vexfuncoes_u::PegarDataPeriodoInicial(item->GetAsDate(), tpDecendial);
                    cond = p.Coluna + " BETWEEN " + marcador + " AND :f" + std::to_string(n++);
                    valores.push_back(rtl::Variant::FromDate(ini));
                    valores.push_back(rtl::Variant::FromDate(
                        Vexfuncoes_u::PegarDataPeriodoFinal(ini, rtl::LastDayOfMonth(ini), tpDecendial)));
                } else if (p.Filtro == TnFiltroParam::DozeMesesAntes) {
                    // 15/03/2025 gives 01/03/2024 to 28/02/2025; the month of the value itself is
                    // left out.
                    const rtl::TDateTime d = rtl::StartOfTheMonth(item->GetAsDate());
                    cond = p.Coluna + " BETWEEN " + marcador + " AND :f" + std::to_string(n++);
                    valores.push_back(rtl::Variant::FromDate(rtl::IncMonth(d, -12)));
                    valores.push_back(rtl::Variant::FromDate(rtl::LastDayOfMonth(rtl::IncMonth(d, -1))));
                } else if (p.Filtro == TnFiltroParam::IgualMesmoVazio) {
                    cond = p.Coluna + " = " + marcador;
                    valores.push_back(rtl::Variant(texto));
                } else if (p.Filtro == TnFiltroParam::DesdeOMes || p.Filtro == TnFiltroParam::AteOMes ||
                           p.Filtro == TnFiltroParam::DesdeOTrimestre || p.Filtro == TnFiltroParam::AteOTrimestre) {
                    // For 10/05/2025 the quarter starts on 01/04. DesdeOTrimestre takes that day;
                    // AteOTrimestre goes two months on, to 01/06, and takes the last day of that
                    // month, 30/06.
                    const rtl::TDateTime d = item->GetAsDate();
                    const bool desde = p.Filtro == TnFiltroParam::DesdeOMes || p.Filtro == TnFiltroParam::DesdeOTrimestre;
                    cond = p.Coluna + (desde ? " >= " : " <= ") + marcador;
                    valores.push_back(rtl::Variant::FromDate(
                        p.Filtro == TnFiltroParam::AteOMes     ? rtl::LastDayOfMonth(d)
                        : p.Filtro == TnFiltroParam::DesdeOMes ? rtl::StartOfTheMonth(d)
                        : desde                                ? provedores::InicioDoTrimestre(d)
                                                               : rtl::LastDayOfMonth(rtl::IncMonth(provedores::InicioDoTrimestre(d), 2))));
                } else {
                    // Igual, APartirDe and Ate end here. A new kind of filter needs its own branch
                    // above, or it would be taken for "<=".
                    const char* op = p.Filtro == TnFiltroParam::Igual ? " = " : p.Filtro == TnFiltroParam::APartirDe ? " >= " : " <= ";
                    cond = p.Coluna + op + marcador;
                    valores.push_back(item->GetAsVariant());
                }
            } catch (const rtl::EConvertError& e) {
                throw rtl::Exception(FDecl.Classe + ": parâmetro '" + p.Nome + "': " + e.Message());
            }
            where += (where.empty() ? " WHERE " : " AND ") + cond;
        }
        // Several tables may share one result table; this keeps the rows marked with this
        // component's name, whatever the parameters.
        if (!t.ColunaComponente.empty()) {
            where += (where.empty() ? " WHERE " : " AND ") + t.ColunaComponente + " = :f" + std::to_string(n++);
            valores.push_back(rtl::Variant(t.Componente));
        }
        sql += where;
        if (!t.Ordem.empty()) sql += " ORDER BY " + t.Ordem;
        else if (periodos != TnColunasPeriodo::Nenhuma) sql += " ORDER BY ORDEM, COMPETENCIA";
        // FindComponent answers null for a freed dataset, which lets the next line make it again.
        // Without RefazTabelasLiberadas the lookup goes through Tabela, where a missing table
        // fails the run.
        auto* ds = FDecl.RefazTabelasLiberadas ? dynamic_cast<TnClientDataSet*>(rtl::TComponent::FindComponent(t.Componente))
                                               : Tabela(t.Componente);
        if (!ds) ds = CriarTabela(t);
        // Each run hands its tables whole: no range or filter a report set on
        // the last run's rows holds (their edits go with the rows).
        if (ds->Active()) {
            ds->CancelRange();
            ds->SetFiltered(false);
        }
        if (periodos == TnColunasPeriodo::Nenhuma) {
            ConexaoPadrao().Consultar(sql, valores, *ds);
        } else {
            TnClientDataSet fonte;
            ConexaoPadrao().Consultar(sql, valores, fonte);
            MontarPeriodos(t, fonte, *ds);
        }
        // Set once the rows are in; the cursor then goes to the first row in the order of the
        // index.
        if (!t.Indice.empty()) ds->SetIndexFieldNames(t.Indice);
        // The declared types hold, whatever the result table declares.
        ds->First();
    }
    if (FDecl.AposExecutar) FDecl.AposExecutar(*this);
}

void TnProvedorTabelas::MontarPeriodos(const TnTabelaProvedor& t, TnClientDataSet& fonte, TnClientDataSet& destino) {
    const rtl::TDateTime ini = provedores::DataParam(FParams, FDecl.Classe, t.Periodos.Inicio);
    const rtl::TDateTime fim = provedores::DataParam(FParams, FDecl.Classe, t.Periodos.Fim);
    std::vector<TFieldDef> linha;
    std::vector<TField*> campos;
    // The field pointers are looked up once and follow the cursor of fonte, so the lambda below
    // gives the declared values of whichever row is current when it is called.
    for (const auto& c : t.Campos) {
        linha.push_back({c.Nome, c.Tipo, c.Tamanho});
        campos.push_back(fonte.FieldByName(c.Nome));
    }
    auto valores = [&campos]() {
        std::vector<rtl::Variant> v;
        for (TField* f : campos) v.push_back(f->Value());
        return v;
    };
    const std::vector<rtl::TDateTime> meses = provedores::MesesDoIntervalo(ini, fim);
    if (t.Periodos.Tipo == TnColunasPeriodo::Meses) {
        std::vector<std::string> subcolunas = t.Periodos.Subcolunas;
        if (!t.SubcolunasOpcionais.empty()) {
            TField* fSub = fonte.FieldByName("SUBCOLUNA");
            // Each optional sub-column is looked for over the rows until one has it, ignoring case
            // and outer blanks. Those found go after the fixed ones, in declared order.
            for (const std::string& o : t.SubcolunasOpcionais) {
                bool tem = false;
                for (fonte.First(); !fonte.Eof() && !tem; fonte.Next())
                    tem = rtl::SameText(rtl::Trim(fSub->AsString()), o);
                if (tem) subcolunas.push_back(o);
            }
        }
        provedores::MontarTabelaMeses(fonte, "ORDEM", linha, valores, meses, Nfissfuncoes_u::NomeFieldMesAno, destino,
                                      {subcolunas, true});
        return;
    }
    // A monthly row goes under its month, a quarterly one under its
    // quarter; a row of neither of the range's is not the table's.
    std::vector<std::string> nomesMeses, nomesTrimestres;
    for (rtl::TDateTime m : meses) {
        nomesMeses.push_back(Nfissfuncoes_u::NomeFieldMesAno(m));
        const std::string q = Nfissfuncoes_u::NomeFieldTrimestreAno(m);
        // The months come in order, so comparing with the last name is enough to list each quarter
        // once: February to April 2025 gives 1T2025 and 2T2025.
        if (nomesTrimestres.empty() || nomesTrimestres.back() != q) nomesTrimestres.push_back(q);
    }
    TField* fMes = fonte.FieldByName("COMPETENCIA");
    TField* fPeriodicidade = fonte.FieldByName("PERIODICIDADE");
    // Gives the current row's place among the months or the quarters, or -1 outside the range, and
    // tells through trimestral which list it is. Quarters match by name, not by day: with a range
    // from February, a quarterly row dated in January still falls in 1T2025. A PERIODICIDADE other
    // than 2 is read as monthly.
    auto posicao = [&](bool& trimestral) -> int {
        trimestral = fPeriodicidade->AsInteger() == 2;
        const auto& nomes = trimestral ? nomesTrimestres : nomesMeses;
        const std::string nome = trimestral ? Nfissfuncoes_u::NomeFieldTrimestreAno(fMes->AsDateTime())
                                            : Nfissfuncoes_u::NomeFieldMesAno(fMes->AsDateTime());
        for (std::size_t i = 0; i < nomes.size(); ++i)
            if (nomes[i] == nome) return static_cast<int>(i);
        return -1;
    };
    bool mensal = false, trimestral = false;
    // A first pass over the rows finds which periodicities occur in the range, as the columns must
    // be known before the table is made.
    for (fonte.First(); !fonte.Eof(); fonte.Next()) {
        bool q = false;
        if (posicao(q) >= 0) (q ? trimestral : mensal) = true;
    }
    std::vector<std::string> colunas;
    if (mensal) colunas = nomesMeses;
    if (trimestral) colunas.insert(colunas.end(), nomesTrimestres.begin(), nomesTrimestres.end());
    // Quarter columns stand after the month ones when both exist. For January to June the months
    // take 0 to 5, so a quarterly row of May, second in its list, goes to 6 + 1 = 7; with quarters
    // alone it goes to 1.
    const int deslocamento = mensal ? static_cast<int>(nomesMeses.size()) : 0;
    provedores::MontarTabelaColunas(
        fonte, "ORDEM", linha, valores, colunas,
        [&]() {
            bool q = false;
            const int i = posicao(q);
            return i < 0 ? -1 : q ? deslocamento + i : i;
        },
        true, destino);
}
