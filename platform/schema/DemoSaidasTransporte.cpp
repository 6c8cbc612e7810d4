// The transport services of 2025 of the Campinas branch, which hires out
// the company's own fleet: two bills of lading a month (model 57, one of the
// old model 8) to customers in São Paulo and in other states, with the
// freight data naming each one's destination state; one bill of June
// carried by two freight documents, one of December cancelled. Some bills,
// and some invoices of exits of 2025 of the SP and RS establishments, were
// paid in instalments with a financial surcharge. The branch is this
// section's own, so that its postings reach no other report's demo.
#include <string>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

constexpr int kEstab = 27;

struct Tomador {
    int pessoa;
    const char* uf;
    bool industria;
};

// The customers the bills are made out to, by turns.
const Tomador kTomadores[] = {{1, "SP", true},  {3, "RS", true},  {2, "SP", false}, {7, "MG", false},
                              {5, "SC", true},  {8, "BA", false}, {4, "RS", false}};

void InserirDemoSaidasTransporte(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
        "INSCRFEDERAL, INSCRESTAD, INSCRMUNIC, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
        "BAIRROESTAB, CEPESTAB, DDDFONE, NUMEROFONE, DATAINICIOATIV, DATAENCERATIV, TIPOREGIST, NUMEROREGIST, DATAREGIST) "
        "VALUES (1, 27, 'Comercial Andorinha - Filial Campinas', 'Comercial Andorinha Ltda - Filial Campinas', "
        "'FILIAL CAMPINAS', 2, '12.345.678/0027-28', '244.123.456.110', '1027', 'SP', 3509502, 'R', "
        "'Rodovia Anhanguera km 98', 's/n', 'Jardim Santa Lúcia', '13065-900', '19', '3232-2727', '2024-06-01', NULL, "
        "1, '35.2.0271234-5', '2024-06-01');"
        "INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
        "(1, 27, 5352, 'Prestação de serviço de transporte a estabelecimento industrial'), "
        "(1, 27, 5353, 'Prestação de serviço de transporte a estabelecimento comercial'), "
        "(1, 27, 6352, 'Prestação de serviço de transporte a estabelecimento industrial'), "
        "(1, 27, 6353, 'Prestação de serviço de transporte a estabelecimento comercial');");
    int n = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        for (int k = 0; k < 2; ++k, ++n) {
            const Tomador& t = kTomadores[n % 7];
            const bool interno = std::string(t.uf) == "SP";
            const int cfop = (interno ? 5000 : 6000) + (t.industria ? 352 : 353);
            const double aliquota = std::string(t.uf) == "BA" ? 7 : 12;
            const double valor = rtl::RoundTo(640 + 57.35 * mes + 183.2 * k + 21.4 * (n % 5), 2);
            const double icms = rtl::RoundTo(valor * aliquota / 100, 2);
            const int chave = 27000001 + n;
            const int numero = 3101 + n;
            const Variant data = Variant::FromDate(rtl::EncodeDate(2025, mes, 4 + 11 * k + mes % 3));
            // Bills of the first of every fourth month paid in three instalments.
            const double acrescimo = k == 0 && mes % 4 == 2 ? rtl::RoundTo(valor * 0.018, 2) : 0;
            c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                       "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, CANCELADA, EMITENTENF, "
                       "SIGLAESTADOORIGEM, VALORCONTABIL, ACRESCIMOFINANCEIRO) VALUES (1, :s, :c, :p, :d, :d, :n, :n, "
                       "'CTE', '1', :m, :x, 'P', :u, :v, :a)",
                       {kEstab, chave, t.pessoa, data, numero, mes == 3 && k == 1 ? "8" : "57",
                        mes == 12 && k == 1 ? 1 : 0, t.uf, valor, acrescimo});
            c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                       "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES "
                       "(1, :s, :c, :f, 1, :a, :d, :v, :v, :i)",
                       {kEstab, chave, cfop, aliquota, data, valor, icms});
            const int documentos = mes == 6 && k == 0 ? 2 : 1;
            for (int seq = 1; seq <= documentos; ++seq)
                c.Executar("INSERT INTO LCTOFISSAICONFRETE (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, "
                           "DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF, VALORTOTALNF, SIGLAESTADO, SIGLAESTADODEST) "
                           "VALUES (1, :s, :c, :q, :d, :n, 'NFE', '1', :v, 'SP', :u)",
                           {kEstab, chave, seq, data, 81000 + 10 * n + seq, rtl::RoundTo(valor * 9.5 / documentos, 2),
                            t.uf});
        }
    }
    c.ExecutarScript(
        "UPDATE LCTOFISSAI SET ACRESCIMOFINANCEIRO = round(VALORCONTABIL * 0.021, 2) WHERE CODIGOEMPRESA = 1 "
        "AND CODIGOESTAB IN (1, 2) AND ESPECIENF = 'NFE' AND coalesce(CANCELADA, 0) <> 1 "
        "AND CHAVELCTOFISSAI % 23 = 5;");
}

}  // namespace

NRW_SECAO_DEMO(710, InserirDemoSaidasTransporte)
