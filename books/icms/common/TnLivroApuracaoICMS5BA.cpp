/*
 * Adapts the provider-driven book to another layout and builds the SQL it reads. The constructor
 * replaces bands and labels of the parent class, and several printing methods go past the parent
 * to older base classes. The CFOP register is opened per establishment and the other operations
 * after a period; the SQL builders are static and depend only on their arguments.
 */
#include "TnLivroApuracaoICMS5BA.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using namespace rtl;

// The parent constructor has already run, so these lines replace its values, such as text band 17
// by 13 and closing band 12 by 21. What is not set here stays, for example the description limit
// of 38.
TnLivroApuracaoICMS5BA::TnLivroApuracaoICMS5BA(TnrwReport* _ARep) : TnLivroApuracaoICMS5(_ARep) {
    Perfil().ValorCabecalho144EmTexto = false;
    Perfil().BandaTexto = 13;
    Perfil().BandaFechamento = 21;
    Perfil().BandaTesteFim = 21;
    Perfil().FechamentoEmTodosModelos = true;
    PerfilICMS().AvisoAntesDoPrimeiro = false;
    PerfilICMS().BandaFechamentoQuadro = 21;
    PerfilICMS().EtiquetaDescrCFOP = "pDescrCFOP";
}

TnLivroApuracaoICMS5BA::~TnLivroApuracaoICMS5BA() = default;

void TnLivroApuracaoICMS5BA::NomesDaGeracao(TnrwNomesUsados& n) const {
    NomesICMS2(n);
    n.Variaveis.push_back("pValorInf");
}

TnDiagonal TnLivroApuracaoICMS5BA::DiagonalSemMovimento() const {
    TnDiagonal d = Perfil().Diagonal;
    // The same count goes before and after the caption in both print models; the first row remains
    // the profile's.
    d.Linhas = d.LinhasDepois = LinhasSemMovimento();
    return d;
}

// The register (and the movement cursors of a book that reads the totals by
// CFOP) once per establishment.
void TnLivroApuracaoICMS5BA::AbrirCursoresEstabelecimento() { AbrirCFOPEMovimento(); }

void TnLivroApuracaoICMS5BA::DepoisDoPeriodo() { CriarCurOutraOperacao(); }

// Kinds 1 and 3 use LENGTH, the others STRLEN. Kind 3 also casts the code to text first, giving
// LENGTH(cast(CODIGOCFOP as varchar(10))) = 4. Code 1102 passes, 1102001 does not.
std::string TnLivroApuracaoICMS5BA::SQLCFOPDaConexao(int tipo) {
    return std::string("select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where ") +
           (tipo == 1 || tipo == 3 ? "LENGTH" : "STRLEN") +
           (tipo == 3 ? "(cast(CODIGOCFOP as varchar(10))) = 4 " : "(CODIGOCFOP) = 4 ") +
           "and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab order by CODIGOCFOP";
}

// Longer codes are folded into their first four digits, so 1102001 adds to 1102. The dates stay in
// the grouping, which keeps periods apart when the range covers several. The text in digitos goes
// in as it stands, so it must already be a valid list for IN.
std::string TnLivroApuracaoICMS5BA::SQLMovimentoDaConexao(int tipo, const std::string& digitos) {
    const std::string x = tipo == 3 ? "cast(T.CODIGOCFOP as varchar(10))" : "T.CODIGOCFOP";
    return "select DATAINICIAL, DATAFINAL, CAST(SUBSTR(" + x + ", 1, 4) as Integer) CODIGOCFOP, T.CODIGOOPERACAOFIS, "
           "cast(sum(T.VALORTOTAL)as numeric(18,2)) VALORTOTAL from TOTALCFOP T where T.CODIGOEMPRESA = :pCodigoEmpresa "
           "and T.CODIGOESTAB   = :pCodigoEstab and T.DATAINICIAL >= :pDataInicial and T.DATAFINAL <= :pDataFinal and "
           "T.TIPOIMPOSTO in (" + Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) + "," +
           Nutil::ValorParaSQL(Variant(3), TFieldType::ftInteger) + ")  AND SUBSTR(" + x + ", 1, 1) IN (" + digitos +
           ") group by DATAINICIAL, DATAFINAL, SUBSTR(" + x + ", 1, 4), T.CODIGOOPERACAOFIS order by CAST(SUBSTR(" + x +
           ", 1, 4) as Integer)";
}

std::string TnLivroApuracaoICMS5BA::SQLCFOP() const { return SQLCFOPDaConexao(Ndmconexao_u::PegarTipoCon()); }

std::string TnLivroApuracaoICMS5BA::SQLOutraOperacao(const TnOutraOperacaoICMS5& o) {
    auto codigo = [](double v) { return Nutil::ValorParaSQL(Variant(v), TFieldType::ftFloat); };
    std::string sql = "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM " + o.Tabela +
                      " WHERE CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN "
                      ":DATAINICIAL AND :DATAFINAL AND (";
    // Two ranges, 1 to 2 and 5 to 9, give ((... 1 and 2) OR (... 5 and 9)). The separator brings
    // its own opening bracket, and the last range closes the outer one, so Faixas needs at least
    // one range.
    for (std::size_t i = 0; i < o.Faixas.size(); ++i) {
        sql += (i == 0 ? "(" : o.Ou) + std::string("CODIGOOPERACAOFIS BETWEEN ") + codigo(o.Faixas[i].first) + " and " +
               codigo(o.Faixas[i].second) + (i + 1 == o.Faixas.size() ? "))" : ") ");
    }
    return sql + "AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS";
}

void TnLivroApuracaoICMS5BA::CriarCurOutraOperacao() { AbrirOutraOperacao(SQLOutraOperacao(DefinicaoOutraOperacao())); }

void TnLivroApuracaoICMS5BA::ImprimirPeriodoSemMovimentacao(bool branco) {
    // The qualified call passes over the parent's version, with its bands 8, 12 and 17.
    TnLivroApuracaoICMS2::ImprimirPeriodoSemMovimentacao(branco);
}

void TnLivroApuracaoICMS5BA::ImprimirLinhaQuadro(const std::string& texto, double valor, int tipo) {
    TnLivroApuracaoICMS2::ImprimirLinhaQuadro(texto, valor, tipo);
}

std::string TnLivroApuracaoICMS5BA::GetNomeQuadroSTOuDIFAL(const std::string& uf, int tipo) {
    return TnLivroApuracaoICMS2::GetNomeQuadroSTOuDIFAL(uf, tipo);
}

// Goes back to TnLivroApuracaoICMS itself, so the parent's graphic and text band pairs play no
// part.
void TnLivroApuracaoICMS5BA::ImprimirNomeQuadro(const std::string& titulo) { TnLivroApuracaoICMS::ImprimirNomeQuadro(titulo); }

void TnLivroApuracaoICMS5BA::ImprimirICMSRecolher(TnClientDataSet* cds) {
    // The three columns are looked up by name, so the provider's table must have them all; the
    // function passed along turns a field into its plain text.
    ImprimirRecolherFixo(cds, cds->FieldByName("CodigoImposto"), cds->FieldByName("DataVencimento"),
                         cds->FieldByName("ValorDebito"), [](TField* f) { return f->AsString(); }, false);
}
