/*
 * Hands a company and date range to the provider, turns the handles it leaves in its output
 * parameters into tables, and prints one month of the contribution table. Imprimir looks its
 * fields up once, then gives the block printer callbacks that skip a row, print the head or fill
 * the row's variables. Those callbacks share the method's locals by reference, so they hold only
 * while FBlocos.Imprimir runs. FConfig decides which columns, blank lines and signs apply.
 */
#include "TnContribuicaoPatronal.h"

#include <cmath>

#include "Exception.h"
#include "Nutilcontpatronal_u.h"
#include "SysUtils.h"

namespace Nfederal {

TnClientDataSet* TabelaDoHandle(TnDMPowerParam& provedor, const std::string& parametro) {
    const std::int32_t handle = rtl::StrToInt(provedor.Params()->Param(parametro)->GetValue());
    if (handle == 0) return nullptr;
    // The cast also gives nullptr for a live object of another class, so that ends in the
    // exception below and not in a wrong table.
    auto* tabela = dynamic_cast<TnClientDataSet*>(rtl::TObject::FromHandle(handle));
    if (!tabela)
        throw rtl::Exception(provedor.ClassName() + ": " + parametro + " (" + rtl::IntToStr(handle) +
                             ") não identifica uma tabela de resultado");
    return tabela;
}

bool TabelaComLinhas(const TnClientDataSet* tabela) { return tabela && tabela->Active() && !tabela->IsEmpty(); }

void TnContribuicaoPatronal::Executar(TnProvedor& provedor, const TnExecucaoContPatronal& e) {
    provedor.Param("pDetalhar").SetAsInteger(e.Detalhar);
    provedor.Param("pOcultar").SetAsInteger(e.Ocultar);
    provedor.Param("pCompetenciaIni").SetAsDate(e.Inicio);
    provedor.Param("pCompetenciaFim").SetAsDate(e.Fim);
    provedor.Param("pCodigoEmpresa").SetValue(rtl::IntToStr(e.Empresa));
    provedor.Executar();
}

std::string TnContribuicaoPatronal::Coluna(const std::string& base, rtl::TDateTime mes) {
    return Nutilcontpatronal_u::UtilControlePatronal()->NomeFieldMes(base, mes);
}

bool TnContribuicaoPatronal::Imprimir(TnClientDataSet* tabela, rtl::TDateTime mes, int banda) {
    if (!TabelaComLinhas(tabela)) return false;
    TnClientDataSet& ds = *tabela;
    const TnConfigContPatronal& c = FConfig;
    TnpqPowerParam* vars = FRep.GetParams();
    TField* tipo = ds.FieldByName("TIPO");
    TField* descricao = ds.FieldByName("DESCRICAO");
    TField* receita = ds.FieldByName(Coluna("Receita", mes));
    TField* base = ds.FieldByName(Coluna("BASECALCULO", mes));
    TField* imposto = ds.FieldByName(Coluna("ValorImposto", mes));
    TField* outras = c.CampoOutras.empty() || c.VarOutras.empty() ? nullptr : ds.FieldByName(Coluna(c.CampoOutras, mes));
    // The additions are a column of some runs only.
    TField* adicoes = c.VarAdicoes.empty() ? nullptr : ds.FindField(Coluna("Adicao", mes));
    TField* operacao = c.VazioSemOperacao ? ds.FieldByName("CODIGOOPERACAOFIS") : nullptr;
    const auto grupo = [&] { return c.TipoGrupo != 0 && tipo->AsInteger() == c.TipoGrupo; };
    bool primeira = true, impressa = false;
    TnBloco b;
    b.Dados = &ds;
    b.Adiada = c.SemZerados;
    if (c.SemZerados)
        b.Pular = [&] { return receita->AsFloat() == 0 && base->AsFloat() == 0 && imposto->AsFloat() == 0; };
    b.Abertura = [&] {
        // A group that opens the table has its blank line before the head.
        c.Cabecalho(b.Adiada && grupo());
    };
    b.Linha = [&]() -> int {
        // This returns before primeira is cleared, so a group right after a leading blank row
        // still counts as the first.
        if (c.TipoEmBranco != 0 && tipo->AsInteger() == c.TipoEmBranco) {
            c.LinhaEmBranco();
            return 0;
        }
        // With SemZerados the head has already been told of an opening group, and a second blank
        // line here would double it. Without it, an opening group gets its blank line here, after
        // the head.
        if (grupo() && !(primeira && b.Adiada)) c.LinhaEmBranco();
        primeira = false;
        vars->SetValues(c.VarDescricao, descricao->AsString());
        vars->SetValues(c.VarReceita, TnImpressorBlocos::Valor(receita->AsFloat()));
        vars->SetValues(c.VarBase, TnImpressorBlocos::Valor(base->AsFloat()));
        const double valor = imposto->AsFloat();
        vars->SetValues(c.VarImposto, TnImpressorBlocos::Valor(c.ValorAbsoluto ? std::fabs(valor) : valor));
        if (outras) vars->SetValues(c.VarOutras, TnImpressorBlocos::Valor(outras->AsFloat()));
        if (adicoes) vars->SetValues(c.VarAdicoes, TnImpressorBlocos::Valor(adicoes->AsFloat()));
        // Comes after the values are set, since it empties them; the band is still returned, so
        // the row prints as an empty line.
        if (operacao && operacao->AsInteger() == 0 && !grupo()) c.LimparLinha();
        impressa = true;
        return banda;
    };
    FBlocos.Imprimir(b);
    return impressa;
}

}  // namespace Nfederal
