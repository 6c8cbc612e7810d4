#pragma once
// Fixtures of the totals by key: postings written straight into the host's
// posting tables, and the printed lines as text.
#include <string>
#include <vector>

#include "NrwTestHost.h"
#include "TnrwReport.h"
#include "TnrwTrace.h"

namespace nrwteste {

// A document (origem 'A' entry, 'B' exit) of company 1.
struct TDoc {
    char Origem;
    int Estab;
    long long Chave;
    std::string Data;  // ISO
    int Numero;
    int Pessoa = 1;
    std::string UF = "SP";
    int Contribuinte = 1;
    int Cancelada = 0;
};

// One tax line of a document.
struct TLinhaImposto {
    int Cfop;
    int Tipo;
    double Aliq, Contabil, Base, Imposto, Isentas = 0, Outras = 0;
    long long Operacao = 0;  // 0: none
    double FcpSt = 0, StDeduzido = 0;
    std::string UFSubst = "";  // state the substitution is due to ("": none)
};

inline void Lancar(TBancoTemporario& b, const TDoc& d, const std::vector<TLinhaImposto>& linhas) {
    const std::string es = d.Origem == 'A' ? "ENT" : "SAI";
    double total = 0;
    for (const auto& l : linhas) total += l.Contabil;
    b.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
              ", CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF, ESPECIENF, SERIENF, CDMODELO, CANCELADA, "
              "CONTRIBUINTE, SIGLAESTADOORIGEM, VALORCONTABIL) VALUES (1, :e, :k, :p, :d, :d, :n, 'NFE', '1', '55', "
              ":c, :t, :uf, :v)",
          {d.Estab, d.Chave, d.Pessoa, d.Data, d.Numero, d.Cancelada, d.Contribuinte, d.UF, total});
    for (const auto& l : linhas)
        b.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
                  ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, "
                  "VALORIMPOSTO, ISENTASIMPOSTO, OUTRASIMPOSTO, CODIGOOPERACAOFIS, VALORFCPST, VALORSTDEDUZIDO, "
                  "SIGLAESTADOSUBST) VALUES (1, :e, :k, :f, :t, :a, :d, :vc, :b, :i, :is, :o, :op, :fcp, :ded, :ufs)",
              {d.Estab, d.Chave, l.Cfop, l.Tipo, l.Aliq, d.Data, l.Contabil, l.Base, l.Imposto, l.Isentas, l.Outras,
               l.Operacao ? rtl::Variant(l.Operacao) : rtl::Variant(), l.FcpSt, l.StDeduzido,
               l.UFSubst.empty() ? rtl::Variant() : rtl::Variant(l.UFSubst)});
}

// The printed lines: "Q:" a group header (empty: a blank line), "D:" a
// detail line (posting key, rate, values), "T:" a total line (caption and
// values), "N:" a line of a day by CFOP (caption, CFOP, values), "--" a page
// end.
inline std::vector<std::string> Linhas(const TResultado& r, const std::vector<std::string>& valores = {
                                                               "RValorContabil", "RBaseImposto", "RValorImposto"}) {
    std::vector<std::string> out;
    for (const auto& i : r.Trace().Itens) {
        if (i.passada != r.Trace().UltimaPassada()) continue;
        if (i.tipo == TnrwTraceItem::Tipo::FimPagina) {
            out.push_back("--");
            continue;
        }
        if (i.tipo != TnrwTraceItem::Tipo::Banda) continue;
        std::string s;
        if (i.banda == 8) s = "Q:" + i.Var("RQuebra");
        else if (i.banda == 9) s = "D:" + i.Var("RChaveLctoFis") + " " + i.Var("RAliqImposto");
        else if (i.banda == 10) s = "T:" + i.Var("RTotal");
        else if (i.banda == 13) s = "N:" + i.Var("RQuebra") + "|" + i.Var("RCodigoCFOP");
        else continue;
        if (i.banda != 8)
            for (const auto& v : valores) s += "|" + i.Var(v);
        out.push_back(s);
    }
    return out;
}

// Where the first text printed as given starts, from the left margin.
inline double Posicao(const TResultado& r, const std::string& texto) {
    for (const auto& p : r.Rep().Documento().paginas)
        for (const auto& i : p.itens)
            if (i.tipo == TnrwItem::Tipo::Texto && i.valor == texto) return i.x - 0.4 * kUnidadesPorPolegada;
    return -1;
}

// Company 1 with establishments 1 (SP) and 2 (RS), the persons, and the
// other states the postings come from.
inline void Cadastro(TBancoTemporario& b) {
    b.Sql("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO, CODIGOESTAD, ESTADOBRASIL) VALUES "
          "('RJ', 'Rio de Janeiro', 33, '1'), ('EX', 'Exterior', 99, '0')");
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz", "SP");
    b.Estab(1, 2, "Filial Sul", "RS");
    b.Sql("UPDATE ESTAB SET APELIDOESTAB = CASE CODIGOESTAB WHEN 1 THEN 'MTZ' ELSE 'SUL' END");
    b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO) VALUES "
          "(1, 'Fornecedor Paulista', 2, '11.111.111/0001-11', 'SP'), (2, 'Cliente Carioca', 2, "
          "'22.222.222/0001-22', 'RJ')");
}

}  // namespace nrwteste
