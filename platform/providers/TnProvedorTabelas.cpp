#include "TnProvedorTabelas.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnTabelaMeses.h"
#include "nDMConexao.h"

TnProvedorTabelas::TnProvedorTabelas(const TnDeclaracaoProvedor& declaracao, rtl::TComponent* owner)
    : TnDMPowerParam(owner), FDecl(declaracao) {
    for (const auto& p : FDecl.Params) FParams.Declare(p.Nome, p.Tipo, p.Nome, "");
    if (FDecl.Meses)
        for (const char* p : {"pCompetenciaIni", "pCompetenciaFim", "pDetalhar"})
            if (!FParams.FindParam(p)) FParams.Declare(p, TnpqTipoParam::Texto, p, "");
    for (const auto& t : FDecl.Tabelas) {
        auto* ds = new TnClientDataSet(this);
        ds->SetName(t.Componente);
        for (const auto& c : t.Campos) ds->FieldDefs().Add(c.Nome, c.Tipo, c.Tamanho);
        ds->CreateDataSet();
        for (const auto& c : t.Campos)
            if (!c.Rotulo.empty()) ds->FieldByName(c.Nome)->SetDisplayLabel(c.Rotulo);
    }
}

void TnProvedorTabelas::Executar() {
    if (FDecl.Meses && (FDecl.Tabelas.empty() || !rtl::Trim(FParams.GetValues("pCompetenciaIni")).empty())) {
        provedores::PreencherDemonstrativoMeses(*this, FParams, FDecl.Classe);
        return;
    }
    for (const auto& p : FDecl.Params)
        if (p.Obrigatorio && rtl::Trim(FParams.GetValues(p.Nome)).empty())
            throw rtl::Exception(FDecl.Classe + ": parâmetro '" + p.Nome + "' não informado");
    for (const auto& t : FDecl.Tabelas) {
        std::string sql = "SELECT ";
        for (std::size_t i = 0; i < t.Campos.size(); ++i) {
            const TnCampoProvedor& c = t.Campos[i];
            sql += (i ? ", " : "") + (c.Coluna.empty() ? c.Nome : c.Coluna + " AS \"" + c.Nome + "\"");
        }
        sql += " FROM " + t.TabelaBanco;
        std::string where;
        rtl::TVariantArray valores;
        int n = 0;
        for (const auto& p : FDecl.Params) {
            if (p.Filtro == TnFiltroParam::Nenhum || p.Coluna.empty()) continue;
            bool aplica = t.Filtros.empty();
            for (const auto& f : t.Filtros) aplica = aplica || rtl::SameText(f, p.Nome);
            if (t.Filtros.empty()) {
                aplica = false;
                for (const auto& c : t.Campos) aplica = aplica || rtl::SameText(c.Nome, p.Coluna);
            }
            if (!aplica) continue;
            TnpqParamItem* item = FParams.FindParam(p.Nome);
            std::string texto = item ? rtl::Trim(item->GetValue()) : "";
            if (texto.empty()) continue;
            std::string cond;
            if (p.Filtro == TnFiltroParam::Lista) {
                auto lista = Nutilinclusao::LerLista(texto);
                if (lista.empty()) continue;
                for (const auto& i : lista) {
                    std::string a = ":f" + std::to_string(n++), b = ":f" + std::to_string(n++);
                    cond += (cond.empty() ? "" : " OR ") + p.Coluna + " BETWEEN " + a + " AND " + b;
                    valores.push_back(static_cast<long long>(i.Inicio));
                    valores.push_back(static_cast<long long>(i.Fim));
                }
                cond = "(" + cond + ")";
            } else if (p.Filtro == TnFiltroParam::Mes) {
                const rtl::TDateTime d = item->GetAsDate();
                cond = p.Coluna + " BETWEEN :f" + std::to_string(n) + " AND :f" + std::to_string(n + 1);
                n += 2;
                valores.push_back(rtl::Variant::FromDate(rtl::StartOfTheMonth(d)));
                valores.push_back(rtl::Variant::FromDate(rtl::LastDayOfMonth(d)));
            } else {
                const char* op = p.Filtro == TnFiltroParam::Igual ? " = " : p.Filtro == TnFiltroParam::APartirDe ? " >= " : " <= ";
                cond = p.Coluna + op + ":f" + std::to_string(n++);
                valores.push_back(item->GetAsVariant());
            }
            where += (where.empty() ? " WHERE " : " AND ") + cond;
        }
        sql += where;
        if (!t.Ordem.empty()) sql += " ORDER BY " + t.Ordem;
        auto* ds = Tabela(t.Componente);
        // Each run hands its tables whole: no range or filter a report set on
        // the last run's rows holds (their edits go with the rows).
        if (ds->Active()) {
            ds->CancelRange();
            ds->SetFiltered(false);
        }
        ConexaoPadrao().Consultar(sql, valores, *ds);
        // The declared types hold, whatever the result table declares.
        ds->First();
    }
}
