#pragma once
// The fixture of the rankings by person: companies, persons of the register
// and documents of either side with their ICMS row.
#include <string>
#include <tuple>
#include <vector>

#include "FaturamentoTeste.h"
#include "NrwTestHost.h"

namespace nrwteste {

// A person of the register: TIPOINSCR 1 a CPF, 2 a CNPJ.
inline void PessoaDoRanking(TBancoTemporario& b, int codigo, const std::string& nome, int tipo, const std::string& inscr) {
    b.Sql("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL) VALUES (:c, :n, :t, :i)",
          {codigo, nome, tipo, inscr});
}

// Company 1 ("Empresa Um", establishments 1 and 2) signed by its partner and
// accountant; company 2 ("Empresa Dois", one establishment) with neither;
// company 3 ("Empresa Três") without documents; the persons Alfa (1, a
// CNPJ), Bia (2) and Caio (3, CPFs).
inline void EmpresasDoRanking(TBancoTemporario& b) {
    b.Empresa(1, "Empresa Um");
    b.Empresa(2, "Empresa Dois");
    b.Empresa(3, "Empresa Três");
    for (const auto& [empresa, estab, nome, uf] : {std::tuple{1, 1, "Matriz", "SP"}, std::tuple{1, 2, "Filial", "RS"},
                                                    std::tuple{2, 1, "Sede", "SC"}, std::tuple{3, 1, "Sede", "SP"}})
        b.Estab(empresa, estab, nome, uf);
    AssinantesDaEmpresa(b);
    PessoaDoRanking(b, 1, "Alfa", 2, "12345678000195");
    PessoaDoRanking(b, 2, "Bia", 1, "12345678909");
    PessoaDoRanking(b, 3, "Caio", 1, "98765432100");
}

// A document of the side ("SAI" or "ENT") with its ICMS row.
inline void DocumentoDoRanking(TBancoTemporario& b, const std::string& es, int empresa, int estab, int chave, int pessoa,
                               const char* data, double valor) {
    b.Sql("INSERT INTO LCTOFIS" + es + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
              ", CODIGOPESSOA, DATALCTOFIS, CANCELADA, VALORCONTABIL) VALUES (:e, :s, :c, :p, :d, 0, :v)",
          {empresa, estab, chave, pessoa, data, valor});
    b.Sql("INSERT INTO LCTOFIS" + es + "CFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFIS" + es +
              ", CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO) "
              "VALUES (:e, :s, :c, 5102, 1, 0, :d, :v)",
          {empresa, estab, chave, data, valor});
}

// The ranking lines "9 name|registration|value", the signatures "10
// partner" and "11 accountant", the messages "> text".
inline std::vector<std::string> LinhasDoRanking(const TResultado& r) {
    std::vector<std::string> out;
    for (const auto& it : r.Trace().Itens) {
        if (it.tipo == TnrwTraceItem::Tipo::Mensagem) out.push_back("> " + it.texto);
        if (it.tipo != TnrwTraceItem::Tipo::Banda) continue;
        if (it.banda == 9)
            out.push_back("9 " + it.Var("RNome") + "|" + it.Var("RInscrFederal") + "|" + it.Var("RValor"));
        if (it.banda == 10) out.push_back("10 " + it.Texto("EtiAssNomeSocio"));
        if (it.banda == 11) out.push_back("11 " + it.Texto("EtiAssNomeContador"));
    }
    return out;
}

}  // namespace nrwteste
