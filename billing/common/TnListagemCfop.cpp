/*
 * Builds the filters and group headings that the CFOP listings share, and the query and lines of
 * those that list operations by CFOP. The page header is made for the company as a walk begins;
 * then the rows are sorted and their group registered, and each line fills its variables before
 * its band prints. The column positions found in DefinirTotais serve the group key, the heading
 * and the lines, so they must be set before any of these runs.
 */
#include "TnListagemCfop.h"

#include "Nfissfuncoes_u.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"

// A blank parameter adds no condition, so three blank ones return an empty text. The description
// alone adds to valores, for its :pDescricao marker; the caller must therefore pass on the SQL and
// valores together.
std::string TnListagemCfop::Filtros(const std::string& colunaOperacao, const std::string& colunaCfop,
                                    const std::string& colunaDescricao, rtl::TVariantArray& valores) const {
    std::string sql;
    if (const std::string t = rtl::Trim(RepParam("pCodigoOperacaoFis")); !t.empty())
        sql += Nutilinclusao::FilterInterval(colunaOperacao, t, Nutilinclusao::tiNumero, true, 1);
    if (const std::string t = rtl::Trim(RepParam("pCodigoCFOP")); !t.empty())
        sql += Nutilinclusao::FilterInterval(colunaCfop, t, Nutilinclusao::tiNumero, true, 1);
    if (const std::string t = rtl::Trim(RepParam("pDescricao")); !t.empty()) {
        sql += " and upper(" + colunaDescricao + ") like upper(:pDescricao)\r\n";
        valores.push_back(rtl::Variant("%" + t + "%"));
    }
    return sql;
}

void TnListagemCfop::IniciarPassagem() { Cabecalho().Executar(CodigoEmpresa()); }

void TnListagemCfop::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    // Rows of one group must lie together, since a heading is printed when the key changes.
    linhas.SetIndexFieldNames(Indice());
    if (!Agrupa()) return;
    totais.Grupo("", [this] { return ChaveDoGrupo(); }, [this, &linhas] {
        // RecNo is 1 on the first row, so the first heading has no separator above it.
        if (linhas.RecNo() > 1 && Rep()->DelphiCanPrintSection(kBandaSeparador)) RepPrintSection(kBandaSeparador);
        RepParam("RTexto", TextoDoGrupo());
        RepPrintSection(kBandaGrupo);
    });
}

void TnListagemCfop::FimDaPassagem() {
    if (Agrupa() && LinhasDaPassagem() && !LinhasDaPassagem()->IsEmpty() && Rep()->SuppressPageEnd == 0)
        Rep()->SetCSLIsPageEnd(true);
}

TnrwNomesUsados TnListagemOperacoesCfop::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pCodigoOperacaoFis", "pCodigoCFOP", "pDescricao", "pCodigoEstab"};
    n.Bandas = {kBandaGrupo, kBandaLinha, kBandaSeparador};
    n.Variaveis = {"RTexto", "RCodigoOperacao", "RDescrOperacao", Tabela().Variavel};
    return n;
}

// The CFOP register is joined by company, establishment and code, as one code may exist in several
// establishments. The joins are inner: a row whose operation or CFOP is not registered is left
// out.
std::string TnListagemOperacoesCfop::Consulta(rtl::TVariantArray& valores) {
    const TTabela t = Tabela();
    const std::string a = t.Alias;
    return "select cast(" + a + ".CODIGOCFOP as varchar(7)) CODIGOCFOP, " + a + ".CODIGOOPERACAOFIS, " + a + "." +
           t.Coluna + ", O.DESCROPERACAOFIS, C.DESCRCFOP from " + t.Nome + " " + a +
           " join OPERACAOFIS O on O.CODIGOOPERACAOFIS = " + a + ".CODIGOOPERACAOFIS join CFOP C on C.CODIGOEMPRESA = " +
           a + ".CODIGOEMPRESA and C.CODIGOESTAB = " + a + ".CODIGOESTAB and C.CODIGOCFOP = " + a +
           ".CODIGOCFOP where " + a + ".CODIGOEMPRESA = :CodigoEmpresa and " + a + ".CODIGOESTAB = :CodigoEstab " +
           Filtros(a + ".CODIGOOPERACAOFIS", a + ".CODIGOCFOP", "C.DESCRCFOP", valores);
}

void TnListagemOperacoesCfop::DefinirTotais(TnTotalizador& totais, TnClientDataSet& d) {
    ixCodigoCFOP = d.FieldByName("CODIGOCFOP")->Index();
    ixDescrCFOP = d.FieldByName("DESCRCFOP")->Index();
    ixCodigoOperacaoFis = d.FieldByName("CODIGOOPERACAOFIS")->Index();
    ixDescrOperacaoFis = d.FieldByName("DESCROPERACAOFIS")->Index();
    ixColuna = d.FieldByName(Tabela().Coluna)->Index();
    // Called last, because the group it registers reads ixCodigoCFOP, still -1 until the lines
    // above have run.
    TnListagemCfop::DefinirTotais(totais, d);
}

rtl::Variant TnListagemOperacoesCfop::ChaveDoGrupo() const {
    return rtl::Variant(LinhasDaPassagem()->Fields(ixCodigoCFOP)->AsInteger());
}

std::string TnListagemOperacoesCfop::TextoDoGrupo() const {
    const TnClientDataSet& d = *LinhasDaPassagem();
    return Nfissfuncoes_u::FormatarCFOP(d.Fields(ixCodigoCFOP)->AsString()) + "  " + d.Fields(ixDescrCFOP)->AsString();
}

void TnListagemOperacoesCfop::ImprimirLinha() {
    const TnClientDataSet& d = *LinhasDaPassagem();
    RepParam("RCodigoOperacao", d.Fields(ixCodigoOperacaoFis)->AsString());
    RepParam("RDescrOperacao", d.Fields(ixDescrOperacaoFis)->AsString());
    EscreverColuna(*d.Fields(ixColuna));
    RepPrintSection(kBandaLinha);
}
