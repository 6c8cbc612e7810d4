// The export exits of the first quarter of 2025 of the São Paulo head office
// (1) and the Porto Alegre branch (2), for their check: the sales abroad
// that the postings already hold take the natures of a direct export, the
// bill-of-lading types by turns, a second declaration on every fourth and,
// on every third, the entry documents received for export that carried the
// goods; some domestic sales to a trading company (person 2 in SP, 4 in
// RS) get an indirect export with its memorandum. Exits and entries of
// export get their electronic invoice keys. The Brazilian states name
// their country; the state of the buyers abroad names none.
#include <iterator>
#include <memory>
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nDMConexao.h"

namespace {

using rtl::Variant;

const int kTiposConhecimento[] = {1, 10, 12, 2, 11, 99, 13, 5, 3, 16};

// An access key of 44 digits: state, year and month, issuer's registration,
// model, series, number, emission type, a code and the check digit (mod 11).
std::string ChaveNFe(int codigoEstado, rtl::TDateTime data, const std::string& inscricao, int serie, int numero) {
    std::string cnpj;
    for (char ch : inscricao)
        if (ch >= '0' && ch <= '9') cnpj += ch;
    const std::string base = rtl::FormatFloat("00", codigoEstado) + rtl::FormatDateTime("yymm", data) +
                             rtl::FormatFloat("00000000000000", rtl::StrToFloatDef(cnpj, 0)) + "55" +
                             rtl::FormatFloat("000", serie) + rtl::FormatFloat("000000000", numero) + "1" +
                             rtl::FormatFloat("00000000", (numero * 7919 + serie * 31) % 100000000);
    int soma = 0, peso = 2;
    for (auto i = base.rbegin(); i != base.rend(); ++i) {
        soma += (*i - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return base + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::unique_ptr<TnClientDataSet> Ler(TnConexaoSQLite& c, const std::string& sql, const rtl::TVariantArray& v = {}) {
    auto ds = std::make_unique<TnClientDataSet>();
    c.Consultar(sql, v, *ds);
    return ds;
}

// The key of a posting of that table: its establishment's state (or its
// person's, for an entry), date, issuer, series and number.
void GravarChave(TnConexaoSQLite& c, bool saida, int chave) {
    const std::string t = saida ? "SAI" : "ENT";
    // An exit is issued by the establishment; an entry by its supplier.
    auto d = Ler(c,
                 saida ? "select L.DATALCTOFIS, L.SERIENF, L.NUMERONF, E.INSCRFEDERAL, U.CODIGOESTAD from LCTOFISSAI L "
                         "join ESTAB E on E.CODIGOEMPRESA = L.CODIGOEMPRESA and E.CODIGOESTAB = L.CODIGOESTAB "
                         "join ESTADO U on U.SIGLAESTADO = E.SIGLAESTADO "
                         "where L.CODIGOEMPRESA = 1 and L.CHAVELCTOFISSAI = :k"
                       : "select L.DATALCTOFIS, L.SERIENF, L.NUMERONF, P.INSCRFEDERAL, U.CODIGOESTAD from LCTOFISENT L "
                         "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA "
                         "join ESTADO U on U.SIGLAESTADO = P.SIGLAESTADO "
                         "where L.CODIGOEMPRESA = 1 and L.CHAVELCTOFISENT = :k",
                 {chave});
    if (d->IsEmpty()) return;
    const std::string valor =
        ChaveNFe(d->FieldByName("CODIGOESTAD")->AsInteger(), d->FieldByName("DATALCTOFIS")->AsDateTime(),
                 d->FieldByName("INSCRFEDERAL")->AsString(), rtl::StrToIntDef(d->FieldByName("SERIENF")->AsString(), 1),
                 d->FieldByName("NUMERONF")->AsInteger());
    c.Executar("UPDATE LCTOFIS" + t + " SET CHAVENFE" + t + " = :v WHERE CODIGOEMPRESA = 1 AND CHAVELCTOFIS" + t +
                   " = :k",
               {valor, chave});
}

void Declarar(TnConexaoSQLite& c, int estab, int chave, int seq, int natureza, rtl::TDateTime data, int tipo,
              bool averbada, const Variant& memorando) {
    c.Executar("INSERT INTO LCTOFISSAIEXPORT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQEXPORT, NATUREZAEXPORT, "
               "NUMERODECLAEXPORT, DATADECLAEXPORT, NUMEROMEMORANDO, DATAREGEXPORT, NUMEROCONHECEMBARQUE, "
               "DATACONHECEMBARQUE, DATAAVERBACAOEXPORT, TIPOCONHECEMBARQUE) VALUES (1, :e, :k, :s, :n, :d, :dd, :m, "
               ":dr, :c, :dc, :da, :t)",
               {estab, chave, seq, natureza, "25" + std::to_string(2000000 + chave * 10 + seq), Variant::FromDate(data),
                memorando, Variant::FromDate(rtl::IncDay(data, 1)), "CE" + std::to_string(88000 + chave * 10 + seq),
                Variant::FromDate(rtl::IncDay(data, 3)),
                averbada ? Variant::FromDate(rtl::IncDay(data, 12)) : Variant(), tipo});
}

void InserirDemoExportacao(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO PAIS (CODIGOPAIS, NOMEPAIS) VALUES (1058, 'Brasil'), (2496, 'Estados Unidos'), "
        "(63, 'Argentina'), (1600, 'China'), (5860, 'Paraguai'), (8451, 'Uruguai');"
        "UPDATE ESTADO SET CODIGOPAIS = 1058 WHERE ESTADOBRASIL = '1';");
    // The sales abroad of the quarter, with their first product line.
    auto exp = Ler(c,
                   "select X.CODIGOESTAB, X.CHAVELCTOFISSAI, L.DATALCTOFIS, P.QUANTIDADE from LCTOFISSAIEXPORT X "
                   "join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI "
                   "join LCTOFISSAIPRODUTO P on P.CODIGOEMPRESA = L.CODIGOEMPRESA "
                   "and P.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI and P.SEQ = 1 "
                   "where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB in (1, 2) and X.SEQEXPORT = 1 "
                   "and L.DATALCTOFIS between '2025-01-01' and '2025-03-31' order by X.CHAVELCTOFISSAI");
    int i = 0;
    for (exp->First(); !exp->Eof(); exp->Next(), ++i) {
        const int estab = exp->FieldByName("CODIGOESTAB")->AsInteger();
        const int chave = exp->FieldByName("CHAVELCTOFISSAI")->AsInteger();
        const rtl::TDateTime data = exp->FieldByName("DATALCTOFIS")->AsDateTime();
        const double qtd = exp->FieldByName("QUANTIDADE")->AsFloat();
        c.Executar("UPDATE LCTOFISSAIEXPORT SET NATUREZAEXPORT = :n, TIPOCONHECEMBARQUE = :t WHERE CODIGOEMPRESA = 1 "
                   "AND CHAVELCTOFISSAI = :k AND SEQEXPORT = 1",
                   {i % 4 == 3 ? 3 : 1, kTiposConhecimento[i % std::size(kTiposConhecimento)], chave});
        GravarChave(c, true, chave);
        const int declaracoes = i % 4 == 1 ? 2 : 1;
        if (declaracoes == 2) Declarar(c, estab, chave, 2, 1, rtl::IncDay(data, 1), 10, false, Variant());
        if (i % 3 != 0) continue;
        // The goods came in on the last entries of the establishment before
        // the sale, one a declaration (the first split in two parts).
        auto ent = Ler(c,
                       "select CHAVELCTOFISENT from LCTOFISENT where CODIGOEMPRESA = 1 and CODIGOESTAB = :e "
                       "and CDMODELO = '55' and DATALCTOFIS < :d order by DATALCTOFIS desc, CHAVELCTOFISENT desc "
                       "limit 3",
                       {estab, Variant::FromDate(data)});
        if (ent->RecordCount() < 3) continue;
        const double primeira = i == 0 ? 0.5 : rtl::RoundTo(qtd * 0.6, 0);
        const struct {
            int seq;
            double qtd;
        } partes[] = {{1, primeira}, {1, qtd - primeira}, {2, qtd}};
        ent->First();
        for (const auto& p : partes) {
            if (p.seq <= declaracoes) {
                const int entrada = ent->FieldByName("CHAVELCTOFISENT")->AsInteger();
                c.Executar("INSERT INTO LCTOFISSAIEXPENT (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQEXPORT, CHAVELCTOFISENT, "
                           "SEQSAI, QUANTIDADE) VALUES (1, :k, :s, :e, 1, :q)",
                           {chave, p.seq, entrada, p.qtd});
                GravarChave(c, false, entrada);
            }
            ent->Next();
        }
    }
    // Indirect exports: every fourth sale of the quarter to the trading
    // company, under its memorandum; their goods are their product lines.
    auto ind = Ler(c,
                   "select CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS from LCTOFISSAI where CODIGOEMPRESA = 1 "
                   "and ((CODIGOESTAB = 1 and CODIGOPESSOA = 2) or (CODIGOESTAB = 2 and CODIGOPESSOA = 4)) "
                   "and CDMODELO = '55' and coalesce(CANCELADA, 0) = 0 "
                   "and DATALCTOFIS between '2025-01-01' and '2025-03-31' order by CHAVELCTOFISSAI");
    int j = 0;
    for (ind->First(); !ind->Eof(); ind->Next(), ++j) {
        if (j % 4 != 0) continue;
        const int chave = ind->FieldByName("CHAVELCTOFISSAI")->AsInteger();
        Declarar(c, ind->FieldByName("CODIGOESTAB")->AsInteger(), chave, 1, j % 8 == 0 ? 2 : 4,
                 rtl::IncDay(ind->FieldByName("DATALCTOFIS")->AsDateTime(), 5),
                 kTiposConhecimento[(j / 4) % std::size(kTiposConhecimento)], j % 3 != 2,
                 "ME" + std::to_string(41000 + chave));
        GravarChave(c, true, chave);
    }
}

}  // namespace

NRW_SECAO_DEMO(1340, InserirDemoExportacao)
