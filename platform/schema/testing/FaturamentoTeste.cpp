/*
 * Supplies the figures behind revenue statements: month totals by operation code, EFD documents by
 * revenue-form text, currencies with quotations, and the signers. The constructor makes the
 * company and the operation codes, after which the chainable methods add rows directly to the
 * database. Operation codes and the accountant are not tied to a company and are inserted only if
 * missing, so several builders can share one database.
 */
#include "FaturamentoTeste.h"

#include "CadastroTeste.h"
#include "DateUtils.h"
#include "TnClientDataSet.h"

namespace nrwteste {

using rtl::Variant;

// The configuration row points to partner 1 and accountant 1, the codes used in the inserts below.
// The configuration and the partner belong to the company and are inserted without a lookup, so
// call this once per company.
void AssinantesDaEmpresa(TBancoTemporario& banco, int empresa) {
    banco.Sql("INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, SOCIORESPCNPJ, CONTADORRESPCNPJ) VALUES (:m, 1, 1)", {empresa});
    banco.Sql("INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, DESCRCARGO, TIPOINSCR, INSCRFEDERAL, "
              "DATAINICIOSOCIO) VALUES (:m, 1, 'Ana Sócia', 'Sócia administradora', 1, '12345678909', '2020-01-01')",
              {empresa});
    // CONTADOR has no company column: a second company finds the accountant already there and
    // reuses him.
    if (!Existe(banco, "SELECT COUNT(*) FROM CONTADOR WHERE CODIGOCONT = 1", {}))
        banco.Sql("INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, NUMEROREG, TIPOINSCR, INSCRFEDERAL) VALUES "
                  "(1, 'Carlos Contador', 'CRC 1SP000001', 1, '98765432100')");
}

TFaturamentoTeste::TFaturamentoTeste(TBancoTemporario& banco, int empresa) : FBanco(banco), FEmpresa(empresa) {
    FBanco.Empresa(empresa, "Comércio " + std::to_string(empresa));
    // Operacao leaves existing codes alone, so a description already in the database wins over the
    // one given here.
    Operacao(501, "Federal - Junto").Operacao(502, "Estadual").Operacao(503, "Serviços");
    Operacao(504, "Compras de mercadorias").Operacao(505, "Compras de produtos").Operacao(507, "Federal - Separado");
}

TFaturamentoTeste& TFaturamentoTeste::Estab(int estab, const std::string& nome, const std::string& uf) {
    Estado(FBanco, uf);
    FBanco.Estab(FEmpresa, estab, nome, uf);
    return *this;
}

TFaturamentoTeste& TFaturamentoTeste::Operacao(int codigo, const std::string& descricao) {
    if (!Existe(FBanco, "SELECT COUNT(*) FROM OPERACAOFIS WHERE CODIGOOPERACAOFIS = :c", {codigo}))
        FBanco.Sql("INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS) VALUES (:c, :d)", {codigo, descricao});
    return *this;
}

// The period is the whole calendar month, its end worked out from the first day: year 2024, month
// 2 gives 2024-02-01 to 2024-02-29.
TFaturamentoTeste& TFaturamentoTeste::TotalCfop(int estab, int ano, int mes, int operacao, double valor) {
    const rtl::TDateTime ini = rtl::EncodeDate(ano, mes, 1);
    FBanco.Sql("INSERT INTO TOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, DATAFINAL, CODIGOCFOP, TIPOIMPOSTO, "
               "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (:m, :e, :i, :f, 0, 1, :o, :v)",
               {FEmpresa, estab, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini)), operacao, valor});
    return *this;
}

// Unlike TotalCfop, this row identifies its month by the first day alone and has no end date.
TFaturamentoTeste& TFaturamentoTeste::TotalPorForma(int estab, int ano, int mes, int forma, int operacao,
                                                    double valor) {
    FBanco.Sql("INSERT INTO DP_FISDPGERARTOTALCFOP (CODIGOEMPRESA, CODIGOESTAB, DATAINICIAL, INDPAGTO, "
               "CODIGOOPERACAOFIS, VALORTOTAL) VALUES (:m, :e, :i, :p, :o, :v)",
               {FEmpresa, estab, Variant::FromDate(rtl::EncodeDate(ano, mes, 1)), forma, operacao, valor});
    return *this;
}

// Shared by DemaisDocumentos and IncorporacaoRet, which differ just in table and value column.
// Both names are pasted into the SQL, so pass only fixed identifiers, never test data.
void TFaturamentoTeste::Documento(const std::string& tabela, const std::string& coluna, int estab,
                                  const std::string& dia, const std::string& forma, double valor) {
    // The table and its value column are this class's own names.
    TnClientDataSet ds;
    // The next SEQ is counted per table, company and establishment: the first row gets 1, and a
    // second establishment starts at 1 again.
    FBanco.Conexao().Consultar("SELECT coalesce(max(SEQ), 0) + 1 FROM " + tabela +
                                   " WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e",
                               {FEmpresa, estab}, ds);
    FBanco.Sql("INSERT INTO " + tabela + " (CODIGOEMPRESA, CODIGOESTAB, SEQ, DATALCTOFIS, FORMAFATURAMENTO, " + coluna +
                   ") VALUES (:m, :e, :s, :d, :f, :v)",
               {FEmpresa, estab, ds.Fields(0)->AsInteger(), dia, forma, valor});
}

TFaturamentoTeste& TFaturamentoTeste::DemaisDocumentos(int estab, const std::string& dia, const std::string& forma,
                                                       double valor) {
    Documento("EFDF100DEMAISDOC", "VALOROPER", estab, dia, forma, valor);
    return *this;
}

TFaturamentoTeste& TFaturamentoTeste::IncorporacaoRet(int estab, const std::string& dia, const std::string& forma,
                                                      double valor) {
    Documento("EFDINCORPIMOBRET", "RECRECEBRET", estab, dia, forma, valor);
    return *this;
}

// Has no SEQ, so it does not go through Documento; the caller's unit number tells the rows apart,
// and the day goes to COMPRECEB.
TFaturamentoTeste& TFaturamentoTeste::UnidadeVendida(int estab, int unidade, const std::string& dia,
                                                     const std::string& forma, double valor) {
    FBanco.Sql("INSERT INTO EFDUNIDIMOBVENDIDA (CODIGOEMPRESA, CODIGOESTAB, NUMCADIMOB, COMPRECEB, VLTOTREC, "
               "FORMAFATURAMENTO) VALUES (:m, :e, :u, :d, :v, :f)",
               {FEmpresa, estab, unidade, dia, valor, forma});
    return *this;
}

// An empty descricao falls back to nome, so both columns are filled from a single name.
TFaturamentoTeste& TFaturamentoTeste::Moeda(int codigo, const std::string& nome, const std::string& descricao) {
    FBanco.Sql("INSERT INTO MOEDA (CODIGOMOEDA, DESCRMOEDA, NOMEMOEDA) VALUES (:c, :d, :n)",
               {codigo, descricao.empty() ? nome : descricao, nome});
    return *this;
}

TFaturamentoTeste& TFaturamentoTeste::Cotacao(int moeda, const std::string& dia, double valor) {
    FBanco.Sql("INSERT INTO COTACAO (CODIGOMOEDA, DATACOTACAO, VALORCOTACAO) VALUES (:m, :d, :v)", {moeda, dia, valor});
    return *this;
}

}  // namespace nrwteste
