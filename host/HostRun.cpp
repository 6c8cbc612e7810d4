#include "HostRun.h"

#include "DateUtils.h"
#include "AoSair.h"
#include "Exception.h"
#include "Ndialogs.h"
#include "Nutil.h"
#include "Providers.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "Schema.h"
#include "SqlMarcadores.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnFrmVisual.h"
#include "nDMConexao.h"

namespace {

std::unique_ptr<TnClientDataSet> CursorEstab(TnConexao& conexao, const TnrwOpcoesExecucao& o) {
    auto empresas = Nutilinclusao::LerLista(o.Empresa);
    auto lista = Nutilinclusao::LerLista(o.Estab);
    auto ds = std::make_unique<TnClientDataSet>();
    conexao.Consultar(Schema::SqlCursorEstab(), {}, *ds);
    ds->First();
    while (!ds->Eof()) {
        if (Nutilinclusao::EstaNaLista(ds->FieldByName("CODIGOEMPRESA")->AsInteger(), empresas) &&
            Nutilinclusao::EstaNaLista(ds->FieldByName("CODIGOESTAB")->AsInteger(), lista)) {
            ds->Next();
        } else {
            // The next row becomes current; after the last one, the new last
            // row, already kept, is looked at once more.
            ds->Delete();
        }
    }
    if (o.ExigirEstabelecimento && ds->IsEmpty())
        throw rtl::Exception("Nenhum estabelecimento encontrado para empresa " + Nutil::CitarValor(o.Empresa) +
                             (rtl::Trim(o.Estab).empty() ? "" : " e estabelecimento " + Nutil::CitarValor(o.Estab)) +
                             ".");
    ds->SetName("cdsEstab");
    ds->First();
    return ds;
}

bool InicioDeNome(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool LetraDeNome(char c) { return InicioDeNome(c) || (c >= '0' && c <= '9'); }

// The main cursor's restrictions to a parameter's list or interval (the run's
// companies and establishments): "{pCodigoEstab D.CODIGOESTAB}" becomes
// " and <condition> " on the column, or nothing when the parameter takes
// every code. The condition holds only the numbers the list syntax accepts;
// anything else in the parameter raises. Quoted texts stay as they are.
std::string ExpandirFiltros(const TnrwReport& rep) {
    const std::string& sql = rep.Definicao().Sql;
    std::string out;
    bool aspas = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        if (c == '\'') aspas = !aspas;
        if (aspas || c != '{') {
            out += c;
            continue;
        }
        std::size_t j = i + 1, k;
        for (k = j; k < sql.size() && LetraDeNome(sql[k]); ++k) {}
        const std::string param = sql.substr(j, k - j);
        std::size_t c0 = k;
        while (c0 < sql.size() && sql[c0] == ' ') ++c0;
        std::size_t c1 = c0;
        while (c1 < sql.size() && (LetraDeNome(sql[c1]) || sql[c1] == '.')) ++c1;
        if (param.empty() || !InicioDeNome(param[0]) || c0 == k || c1 == c0 || !InicioDeNome(sql[c0]) ||
            c1 >= sql.size() || sql[c1] != '}')
            throw rtl::Exception(rep.Definicao().Report + ": filtro mal formado no cursor principal, em '" +
                                 sql.substr(i, 40) + "' (use {parâmetro COLUNA})");
        const TnpqParamItem* p = rep.GetParams()->FindParam(param);
        if (!p) throw rtl::Exception(rep.Definicao().Report + ": o cursor principal filtra pelo parâmetro " + param +
                                     ", que a definição não declara");
        out += Nutilinclusao::FilterInterval(sql.substr(c0, c1 - c0), p->GetValue(), Nutilinclusao::tiNumero, true);
        i = c1;
    }
    return out;
}

// The listing's main cursor: its markers take the parameters of the same
// name, its filters the lists of theirs.
std::unique_ptr<TnClientDataSet> CursorPrincipal(TnConexao& conexao, const TnrwReport& rep) {
    const std::string sql = ExpandirFiltros(rep);
    TSqlMarcadores m = PrepararMarcadores(sql);
    rtl::TVariantArray valores;
    for (const auto& nome : m.Nomes) {
        TnpqParamItem* p = rep.GetParams()->FindParam(nome);
        if (!p) throw rtl::Exception(rep.Definicao().Report + ": o cursor principal usa o parâmetro :" + nome +
                                     ", que a definição não declara");
        valores.push_back(p->GetAsVariant());
    }
    auto ds = std::make_unique<TnClientDataSet>();
    conexao.Consultar(sql, valores, *ds);
    ds->SetName("cdsPrincipal");
    return ds;
}

}  // namespace

TnrwValores ConferirParametros(const TnrwPlugin& plugin, const TnpqPowerParam& params, const TnrwValores& valores,
                               bool conferirTipos) {
    TnrwValores aceitos = valores;
    for (auto& [nome, valor] : aceitos) {
        const TnpqParamItem* p = params.FindParam(nome);
        if (!p || !p->Declared()) {
            if (!rtl::SameText(nome, "pCodigoEmpresa") && !rtl::SameText(nome, "pCodigoEstab"))
                throw rtl::Exception("O relatório " + plugin.Nome() + " não tem o parâmetro " +
                                     Nutil::CitarValor(nome));
        } else if (conferirTipos) {
            // The value against its declaration (kind, bounds), with the
            // run-time's own conversions: the reports read it with them.
            const TnrwParamDef* def = nullptr;
            for (const auto& d : plugin.Definicao().Params)
                if (rtl::SameText(d.Name, nome)) def = &d;
            if (!def) continue;
            // The form gives an integer field left empty its default; without
            // one, the report's own conversion decides.
            if (valor.empty() && p->Kind() == TnpqTipoParam::Inteiro) {
                valor = def->Default;
                if (valor.empty()) continue;
            }
            const std::string recusa = def->Recusa(valor);
            // Named as the form shows it, by its caption, and by its name.
            if (!recusa.empty())
                throw rtl::Exception("Parâmetro " + (def->Caption.empty() ? "" : "\"" + def->Caption + "\" (") +
                                     p->Name() + (def->Caption.empty() ? "" : ")") + ": " + Nutil::CitarValor(valor) +
                                     " " + recusa);
        }
    }
    return aceitos;
}

TnrwFormulario::TnrwFormulario(const TnrwPlugin& plugin, TnrwReport& rep, const TnrwValores& valores, bool visual)
    : FRep(rep) {
    if (visual) FForm = std::make_unique<TnFrmVisual>();
    else FForm = std::make_unique<TCustomForm>();
    FForm->SetName("frmParametros");
    // The report's controls sit in a panel of the form.
    auto* painel = new rtl::TWinControl(FForm.get());
    painel->SetName("pnlParametros");
    painel->SetParent(FForm.get());
    rep.SetControleFormulario(painel);
    // The form works on an instance of its own, as the host's does. The
    // loader has made sure there is a class.
    FInstancia.reset(plugin.ClassDll()->Create(&rep));
    FInstancia->DepoisConfigurar(painel);
    for (const auto& [nome, valor] : valores) {
        TnpqParamItem* item = rep.GetParams()->Param(nome);
        FInstancia->DoParamEnter(nullptr, item);
        item->SetValue(valor);
        rep.GetParams()->ValorDigitado(nome);
        FInstancia->DoParamChange(nullptr, item);
        FInstancia->DoParamExit(nullptr, item);
    }
}

TnrwFormulario::~TnrwFormulario() {
    FRep.SetControleFormulario(nullptr);
    FInstancia.reset();
    FForm.reset();
}

void TnrwFormulario::SoltarEventos() {
    const void* form = FInstancia.get();
    auto soltar = [form](auto& evento) {
        if (evento.Data() == form) evento = nullptr;
    };
    soltar(FRep.BeforeReport);
    soltar(FRep.AfterPage);
    soltar(FRep.LayoutSetup);
    soltar(FRep.BeforeSection);
    soltar(FRep.AfterSection);
}

std::vector<TnrwFerramenta> TnrwFormulario::Ferramentas() const {
    std::vector<TnrwFerramenta> out;
    for (int i = 0; i < FForm->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TnToolButton*>(FForm->Components(i)); b && b->Action)
            out.push_back({b->Name(), b->Action->Caption, b->Action->ShortCut, b->Action->Enabled});
    return out;
}

void TnrwFormulario::Pressionar(const std::string& nome) {
    TnToolButton* botao = nullptr;
    std::string nomes;
    for (int i = 0; i < FForm->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TnToolButton*>(FForm->Components(i)); b && b->Action) {
            nomes += (nomes.empty() ? "" : ", ") + b->Name();
            if (rtl::AnsiSameText(b->Name(), nome)) botao = b;
        }
    if (!botao)
        throw rtl::Exception("O formulário do relatório não tem o botão " + Nutil::CitarValor(nome) +
                             (nomes.empty() ? " (não há botões)." : " (botões: " + nomes + ")."));
    if (!botao->Action->Execute())
        throw rtl::Exception("O botão '" + botao->Action->Caption + "' (" + botao->Action->ShortCut +
                             ") está desabilitado.");
}

TnrwExecucao ExecutarRelatorio(const TnrwPlugin& plugin, TnConexao& conexao, const TnrwOpcoesExecucao& o) {
    TnrwExecucao r;
    r.Rep = std::make_unique<TnrwReport>(plugin.Definicao());
    TnrwReport& rep = *r.Rep;
    rep.Strict = o.Strict;
    rep.OnProgress = o.OnProgress;
    rep.OnEtapa = o.OnEtapa;
    TnpqPowerParam* params = rep.GetParams();
    if (rtl::Trim(o.Empresa).empty() || o.Empresa == "0") throw rtl::Exception("Informe a empresa.");
    params->SetValues("pCodigoEmpresa", o.Empresa);
    params->SetValues("pCodigoEstab", o.Estab);
    const TnrwValores valores = ConferirParametros(plugin, *params, o.Params, o.ConferirParametros);

    Providers::Carregar();
    // The host's dialogs and settings, for this run only.
    Ndialogs::DefinirServico(
        [&r, &o](const std::string& texto, const std::vector<std::string>& botoes) {
            r.Perguntas.push_back(texto);
            const int resposta = o.Responder ? o.Responder(texto, botoes) : -1;
            r.Rep->RegistrarDialogo(texto, botoes, resposta);
            return resposta;
        },
        [&r, &o](const std::string& texto) {
            r.Avisos.push_back(texto);
            r.Rep->RegistrarDialogo(texto, {}, -1);
            if (o.Mostrar) o.Mostrar(texto);
        });
    Nutil::DefinirCloud(o.Cloud);
    TnDMPowerParamTab::DefinirPastaArquivos(o.PastaArquivos);
    auto restaura = rtl::AoSair([] {
        Ndialogs::LimparServico();
        Nutil::DefinirCloud(false);
        TnDMPowerParamTab::DefinirPastaArquivos("");
    });

    std::unique_ptr<TnrwFormulario> form;
    try {
        form = std::make_unique<TnrwFormulario>(plugin, rep, valores, o.FormularioVisual);
        r.Ferramentas = form->Ferramentas();
        form->SoltarEventos();
        // A listing's rows come from its own cursor; its companies and
        // establishments still have to name some establishment.
        if (!rep.Definicao().Sql.empty() && o.ExigirEstabelecimento) CursorEstab(conexao, o);
        r.Cursor = rep.Definicao().Sql.empty() ? CursorEstab(conexao, o) : CursorPrincipal(conexao, rep);
        rep.SetCursor(r.Cursor.get());
        if (o.Preparar) o.Preparar(rep);
        plugin.Imprimir(rep.Handle());
        rep.SetCursor(nullptr);
        // The form stays open after the print; its buttons act on what it
        // holds. A button that fails leaves the print as it is.
        try {
            for (const auto& acao : o.Acoes) form->Pressionar(acao);
        } catch (const std::exception& e) {
            r.ErroAcao = e.what();
        }
        r.FerramentasAoFim = form->Ferramentas();
    } catch (const rtl::Exception& e) {
        rep.SetCursor(nullptr);
        r.Falhou = true;
        r.Erro = e.Message();
        r.ClasseErro = e.ClassName();
        r.Abortada = dynamic_cast<const rtl::EAbort*>(&e) != nullptr;
    } catch (const std::exception& e) {
        rep.SetCursor(nullptr);
        r.Falhou = true;
        r.Erro = e.what();
        r.ClasseErro = "std::exception";
    }
    return r;
}
