// The health services of the Palmas branch (31) of company 1 in the first
// quarter of 2025, which the company details for the DMED: consultations and
// exams invoiced to the holders of the families (people, by CPF), each exit
// with its ISS line of CFOP 5933 and its DMED rows, one a beneficiary (the
// holder and the dependants, with their birth dates). Maria Aparecida pays
// for her whole family; some exits do not add up (a beneficiary left out),
// some have no DMED row at all, some name the holder only by the exit's
// person (blank name, number without its mask). Some days have two exits.
#include <iterator>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Schema.h"
#include "SysUtils.h"
#include "nDMConexao.h"

namespace {

using rtl::Variant;

struct TBeneficiario {
    const char* Nome;
    const char* Cpf;
    int Ano, Mes, Dia;
};

// A family: its holder (the exit's person, the payer) first.
struct TFamilia {
    int Pessoa;
    std::vector<TBeneficiario> Membros;
};

const TFamilia kFamilias[] = {
    {13501,
     {{"Maria Aparecida Tavares", "512.334.871-20", 1968, 4, 12},
      {"José Roberto Tavares", "498.120.377-05", 1965, 9, 30},
      {"Lucas Tavares", "702.881.954-33", 1996, 1, 8},
      {"Beatriz Tavares", "733.450.128-91", 2001, 11, 22},
      {"Helena Tavares Souza", "155.907.236-48", 1941, 6, 3}}},
    {13502, {{"Antônio Carlos Lima", "287.615.903-44", 1959, 2, 17}, {"Rosa Maria Lima", "301.772.456-10", 1962, 7, 25}}},
    {13503, {{"Fernanda Ribeiro Costa", "640.218.735-62", 1985, 3, 14}, {"Pedro Costa Ribeiro", "810.334.205-17", 2012, 5, 2}}},
    {13504, {{"Raimundo Nonato Silva", "093.457.128-86", 1950, 12, 1}}},
    {13505,
     {{"Juliana Martins Rocha", "377.902.614-55", 1979, 8, 19},
      {"Gabriel Martins Rocha", "845.661.203-09", 2008, 10, 11},
      {"Sofia Martins Rocha", "912.045.778-30", 2014, 4, 27}}},
    {13506, {{"Francisco das Chagas Moura", "224.508.991-73", 1971, 1, 29}}},
    {13507, {{"Luciana Pereira Araújo", "468.133.702-28", 1990, 6, 6}, {"Davi Araújo", "990.214.386-41", 2019, 9, 15}}},
    {13508, {{"Sebastião Alves Ferreira", "176.340.852-97", 1948, 3, 21}, {"Tereza Alves Ferreira", "189.556.013-60", 1951, 11, 9}}},
};

constexpr int kSaidasPorMes = 26;
constexpr int kPrimeiraChave = 83950000;

void InserirDemoDmed(TnConexaoSQLite& c) {
    c.ExecutarScript(
        "INSERT OR IGNORE INTO CFGEMPRESAFIS (CODIGOEMPRESA) VALUES (1);"
        "UPDATE CFGEMPRESAFIS SET DMED = 1 WHERE CODIGOEMPRESA = 1;"
        "INSERT OR IGNORE INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP) VALUES "
        "(1, 31, 5933, 'Prestação de serviço tributado pelo ISSQN');"
        "UPDATE CFOP SET DETALHARDMED = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 31 AND CODIGOCFOP = 5933;");
    for (const TFamilia& f : kFamilias) {
        const TBeneficiario& titular = f.Membros.front();
        c.Executar("INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, SIGLAESTADO) VALUES "
                   "(:p, :n, 1, :i, 'TO')",
                   {f.Pessoa, titular.Nome, titular.Cpf});
    }
    const int nFamilias = static_cast<int>(std::size(kFamilias));
    for (int mes = 1; mes <= 3; ++mes)
        for (int i = 0; i < kSaidasPorMes; ++i) {
            const int n = mes * 100 + i;
            const int chave = kPrimeiraChave + n;
            // The big family comes back every fourth exit.
            const TFamilia& f = i % 4 == 0 ? kFamilias[0] : kFamilias[1 + (i + mes) % (nFamilias - 1)];
            const rtl::TDateTime data = rtl::EncodeDate(2025, mes, 2 + (i * 7 + mes) % 20);
            const long long centavos = 18000 + (n * 7919) % 95000;
            const double valor = centavos / 100.0;
            const char* especie = i % 9 == 5 ? "RPS" : "NFS";
            c.Executar("INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, "
                       "DATAEMISSAO, NUMERONF, NUMERONFFINAL, ESPECIENF, SERIENF, SIGLAESTADOORIGEM, VALORCONTABIL) "
                       "VALUES (1, 31, :k, :p, :d, :d, :nf, :nf, :e, 'U', 'TO', :v)",
                       {chave, f.Pessoa, Variant::FromDate(data), 7000 + n, especie, valor});
            c.Executar("INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, "
                       "ALIQIMPOSTO, DATALCTOFIS, VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES "
                       "(1, 31, :k, 5933, 2, 2, :d, :v, :v, :iss)",
                       {chave, Variant::FromDate(data), valor, rtl::RoundTo(valor * 0.02, 2)});
            if (i % 11 == 7) continue;  // no DMED detail
            // The exit's value split among the family members it served (the
            // holder always); every seventh leaves one member's share out.
            const int membros = 1 + (i + mes) % static_cast<int>(f.Membros.size());
            const bool falta = i % 7 == 3 && membros > 1;
            const bool semNome = i % 13 == 10;
            long long resto = centavos;
            for (int m = 0; m < membros; ++m) {
                const TBeneficiario& b = f.Membros[static_cast<std::size_t>(m)];
                const long long parte = m + 1 == membros ? resto : centavos / membros;
                resto -= parte;
                if (falta && m + 1 == membros) break;
                const TBeneficiario& titular = f.Membros.front();
                std::string cpf = titular.Cpf;
                if (semNome) cpf = rtl::StringReplace(rtl::StringReplace(cpf, ".", ""), "-", "");
                c.Executar("INSERT INTO LCTOFISSAIDMED (CODIGOEMPRESA, CHAVELCTOFISSAI, SEQ, TOMADOR, INSCRFEDTOMAD, "
                           "BENEFICIARIO, INSCRFEDBENEF, DATANASCBENEF, VALORDMED) VALUES (1, :k, :s, :t, :it, :b, :ib, "
                           ":nasc, :v)",
                           {chave, m + 1, semNome ? "" : titular.Nome, cpf, b.Nome, b.Cpf,
                            Variant::FromDate(rtl::EncodeDate(b.Ano, b.Mes, b.Dia)), parte / 100.0});
            }
        }
}

}  // namespace

NRW_SECAO_DEMO(1350, InserirDemoDmed)
