/*
 * Fills a test database with company 1 and its service documents, and flattens the bands of a
 * finished report into strings that a test can compare. The constructor writes the base rows,
 * Estab adds an establishment with its CFOPs, and the other methods add or change rows for it. One
 * counter numbers both the postings of Saida and the withheld entries. The key Saida returns is
 * what Cancelar, Faixa and SaidaRetida work on. The free functions at the end only read a
 * TResultado and keep its order.
 */
#include "ServicoTeste.h"

#include <cmath>
#include <memory>

#include "Nutildb.h"
#include "DateUtils.h"
#include "SysUtils.h"

using rtl::Variant;

namespace nrwteste {

// The database is held by reference, so it must outlive this object. The keys are fixed, so a
// second fixture on the same database would insert the same rows again.
TServicos::TServicos(TBancoTemporario& banco) : FBanco(banco) {
    FBanco.Empresa(1, "Empresa Um");
    // Persons 1 and 2 are the default parties of Saida and EntradaRetida. Person 1 is in
    // municipality 200 and person 2 in 100, the default of Estab, so by default the customer is
    // from outside the establishment's town and the provider from inside it.
    FBanco.Sql(
        "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'Folha', 500);"
        "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 100, 'São Paulo'), "
        "('SP', 200, 'Campinas'), ('RS', 148, 'Caxias do Sul');"
        "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) "
        "VALUES (1, 'Cliente Um Ltda', 2, '11.111.111/0001-11', '111', 'SP', 200), "
        "(2, 'Prestador Dois ME', 2, '22.222.222/0001-22', '222', 'SP', 100);"
        "INSERT INTO OPERACAOFIS (CODIGOOPERACAOFIS, DESCROPERACAOFIS, CODIGOGRUOPERACAOFIS) VALUES "
        "(440, 'Por saídas de serviços', 8), (441, 'Outros débitos', 8), (445, 'Por entradas com crédito', 8), "
        "(446, 'Outros créditos', 8), (448, 'Saldo devedor', 8), (458, 'Saldo credor', 8), (420, 'IPI', 7);");
}

void TServicos::Estab(int estab, const std::string& nome, const std::string& uf, int municipio,
                      const std::string& inicioAtividade) {
    // The row has to exist before the update below, which finds it by company and establishment.
    // The state and the municipality are not checked against each other: for an establishment in
    // RS pass 148 too, since the default 100 is listed under SP.
    FBanco.Estab(1, estab, nome, uf);
    FBanco.Sql("UPDATE ESTAB SET CODIGOMUNIC = :m, INSCRMUNIC = :i, CODIGOATIVMUNIC = '7.01', DATAINICIOATIV = :d "
               "WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = :e",
               {municipio, "IM-" + std::to_string(estab), inicioAtividade, estab});
    // Saida writes its lines under 5933 or 1933, so the CFOPs are registered for each
    // establishment here. Only 1933 gets the description of a service taken.
    for (int cfop : {5933, 6933, 1933})
        FBanco.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, FINALIDADE) "
                   "VALUES (1, :e, :c, :d, '3.1.1', 0)",
                   {estab, cfop, cfop == 1933 ? "Serviço tomado" : "Prestação de serviço"});
}

void TServicos::Periodos(int estab, const std::vector<std::string>& meses, int tipo) {
    for (const auto& m : meses) {
        // The month is cut by position, so it must be written as year, dash and two-digit month:
        // "2025-02" becomes "01/02/2025", and the period runs to 28/02/2025.
        const rtl::TDateTime ini = rtl::StrToDate("01/" + m.substr(5, 2) + "/" + m.substr(0, 4));
        FBanco.Sql("INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) "
                   "VALUES (1, :e, :t, :i, :f)",
                   {estab, tipo, Variant::FromDate(ini), Variant::FromDate(rtl::LastDayOfMonth(ini))});
    }
}

// Writes the document's header row and then one tax row for each rate, on the entry or the exit
// tables as Tomados stands at the moment of the call.
int TServicos::Saida(int estab, const std::string& data, int numero, const std::vector<double>& aliquotas,
                     const std::vector<double>& valores, const std::string& complemento, const std::string& modelo,
                     int pessoa) {
    // Incremented before use, so the first key is 1. Entries and exits of all establishments draw
    // on the same counter, and no key repeats within a fixture.
    const int chave = ++FChave;
    double total = 0;
    for (double v : valores) total += v;
    // The same document as an entry or an exit: the tables' names differ by their side.
    const std::string lado = Tomados ? "ENT" : "SAI";
    // The first and the last number start equal, so the document covers a single number until
    // Faixa widens it. An empty complement is stored as Null, not as an empty text.
    FBanco.Sql(
        "INSERT INTO LCTOFIS" + lado + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado + ", CODIGOPESSOA, DATALCTOFIS, "
        "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, VALORCONTABIL, COMPLHIST, "
        "SIGLAESTADOORIGEM) VALUES (1, :e, :c, :p, :d, :d2, :n, :n2, 'NFSE', '1', :m, :v, :h, 'SP')",
        {estab, chave, pessoa, data, data, numero, numero, modelo, total,
         complemento.empty() ? Variant() : Variant(complemento)});
    // The loop goes by the rates, so there must be at least as many amounts. The tax is rounded to
    // cents, halves away from zero: 250.50 at 5 gives 1252.5, rounded to 1253, stored as 12.53.
    for (std::size_t i = 0; i < aliquotas.size(); ++i)
        FBanco.Sql("INSERT INTO LCTOFIS" + lado + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + lado +
                       ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                       "VALORIMPOSTO) VALUES (1, :e, :c, :cfop, 2, :a, :d, :v, :b, :i)",
                   {estab, chave, Tomados ? 1933 : 5933, aliquotas[i], data, valores[i], valores[i],
                    std::round(valores[i] * aliquotas[i]) / 100});
    return chave;
}

void TServicos::SaidasDoMes(int estab, const std::string& mes, int n, int primeiroNumero) {
    for (int k = 0; k < n; ++k) {
        // The day returns to 01 after 28, so the date exists in every month, February included: k
        // = 8 gives "09", k = 27 gives "28" and k = 28 gives "01" again.
        const std::string dia = (k % 28 + 1 < 10 ? "0" : "") + std::to_string(k % 28 + 1);
        // Amounts differ by 1.00 so that each row can be told apart: k = 3 is 103.00 with ISS of
        // 5.15. As it goes through Saida, it writes entries when Tomados is on.
        Saida(estab, mes + "-" + dia, primeiroNumero + k, {5}, {100.0 + k});
    }
}

void TServicos::Cancelar(int chave) {
    // The key alone is enough to find the row, since the counter never gives it twice. Only the
    // exit table is touched: a key that Saida returned with Tomados on matches nothing here.
    FBanco.Sql("UPDATE LCTOFISSAI SET CANCELADA = 1 WHERE CHAVELCTOFISSAI = :c", {chave});
}

// Moves only the last number: an exit numbered 10 with a final of 12 stands for 10, 11 and 12.
void TServicos::Faixa(int chave, int final) {
    FBanco.Sql("UPDATE LCTOFISSAI SET NUMERONFFINAL = :f WHERE CHAVELCTOFISSAI = :c", {final, chave});
}

void TServicos::SaidaRetida(int chave, double base, double valor) {
    // Company, establishment and date are copied from the exit, so the exit must be written first;
    // with an unknown key the select is empty and no row is inserted. The rate is stored as 5
    // whatever base and value are given.
    FBanco.Sql("INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
               "BASECALCULOISSQN, ALIQISSQN, VALORISSQN) SELECT CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, "
               "DATALCTOFIS, :b, 5, :v FROM LCTOFISSAI WHERE CHAVELCTOFISSAI = :c",
               {base, valor, chave});
}

// Stands on its own, with no row in the entry table. The base also serves as the document's total,
// and the rate is stored as 5 without being checked against the value.
void TServicos::EntradaRetida(int estab, const std::string& data, int numero, double base, double valor, int pessoa) {
    FBanco.Sql("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
               "NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, "
               "VALORISSQN) VALUES (1, :e, :c, :d, :n, 'NFSE', 'A', 1933, :p, :b, :b2, 5, :v)",
               {estab, ++FChave, data, numero, pessoa, base, base, valor});
}

void TServicos::Controle(int estab, const std::string& meses, int frenteVerso, int limite) {
    // TipoLivro is read at the time of the call, so set it beforehand. An empty month list and a
    // limit of zero or less are stored as Null, which leaves them unset rather than blank or zero.
    FBanco.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
               "FRENTEVERSO, TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (1, :e, :t, 1, 1, :m, :f, 1, :l)",
               {estab, TipoLivro, meses.empty() ? Variant() : Variant(meses), frenteVerso, limite > 0 ? Variant(limite) : Variant()});
}

void TServicos::Observacao(int estab, const std::string& data, const std::string& texto) {
    // The sequence counts the whole table, not one establishment or book: the third observation
    // gets 3 even if it is the first of its establishment.
    FBanco.Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
               "(1, :e, :l, :d, (SELECT count(*) + 1 FROM CONTROLELIVROOBS), :t)",
               {estab, TipoLivro, data, texto});
}

int TServicos::Registrados(const std::string& condicao) {
    // The condition is pasted into the SQL as it comes, so it must be a complete boolean
    // expression. The query runs on the fixture's own connection, where the test's rows are.
    std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL("select count(*) N from CONTROLELIVROPERIODO where " + condicao,
                                                             {}, true, true, -1, "", &FBanco.Conexao()));
    return ds->FieldByName("N")->AsInteger();
}

std::vector<std::string> LinhasServico(const TResultado& r) {
    std::vector<std::string> out;
    // Rows of band 10 whose texto is filled are left out, so the result holds only those that
    // carry the service variables.
    for (const auto* b : r.Bandas())
        if (b->banda == 10 && b->texto.empty())
            out.push_back(b->Var("pData") + "|" + b->Var("pTexto") + "|" + b->Var("pValorContabil") + "|" +
                          b->Var("pBaseCalculo") + "|" + b->Var("pValorImposto") + "|" + b->Var("R1"));
    return out;
}

std::vector<std::string> TextosDaBanda(const TResultado& r, int banda) {
    std::vector<std::string> out;
    for (const auto* b : r.Bandas()) {
        const std::string t = b->Var("pTexto");
        // The comparison with "**" ignores surrounding blanks, but a text that is kept goes out
        // untrimmed, so the expected value must include its blanks.
        if (b->banda == banda && b->texto.empty() && !t.empty() && rtl::Trim(t) != "**") out.push_back(t);
    }
    return out;
}

std::vector<std::string> BlocoApuracao(const TResultado& r, bool fechos) {
    std::vector<std::string> bloco;
    for (const auto* b : r.Bandas()) {
        if (b->banda == 13) bloco.push_back(b->Var("pTipoResumo"));
        if (b->banda == 14) bloco.push_back(b->Var("pTexto") + "=" + b->Var("pValor"));
        // Band 15 may also occur before the block, and there it is not counted: the bands 15, 13,
        // 14, 15 with fechos give the heading, the "text=value" and one "15".
        if (fechos && b->banda == 15 && !bloco.empty()) bloco.push_back("15");
    }
    return bloco;
}

std::vector<std::string> Mensagens(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& m : r.Mensagens()) out.push_back(m.Texto);
    return out;
}

}  // namespace nrwteste
