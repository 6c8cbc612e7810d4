/*
 * Fills the fixture database with fiscal printer readings for one company, in either of two table
 * families: the ECF exits or the Z readings. Estab comes first and brings printer 1 with it;
 * Leitura then writes a reading and returns its key, which ICMS and ISS need to attach their lines
 * by rate. The z flag picks the family and has to be the same for a reading and its lines. The key
 * counter also numbers the observations.
 */
#include "LeiturasTeste.h"

#include <cstdio>

namespace nrwteste {

TLeiturasTeste::TLeiturasTeste(TBancoTemporario& banco, int empresa) : FBanco(banco), FEmpresa(empresa) {
    FBanco.Empresa(empresa, "Comércio " + std::to_string(empresa));
}

// Creates the establishment, then overwrites both activity dates, since FBanco.Estab is not given
// them here. Printer 1 is registered on the way out, so a test calls Impressora only for further
// codes.
TLeiturasTeste& TLeiturasTeste::Estab(int estab, const std::string& nome, const std::string& inicioAtiv,
                                      const std::string& encerAtiv) {
    FBanco.Estab(FEmpresa, estab, nome);
    // An empty text becomes a null date, which stands for an activity with no start or end
    // recorded.
    const auto data = [](const std::string& d) { return d.empty() ? rtl::Variant() : rtl::Variant(d); };
    FBanco.Sql("UPDATE ESTAB SET DATAINICIOATIV = :i, DATAENCERATIV = :f WHERE CODIGOEMPRESA = :m AND CODIGOESTAB = :e",
               {data(inicioAtiv), data(encerAtiv), FEmpresa, estab});
    return Impressora(estab, 1);
}

TLeiturasTeste& TLeiturasTeste::Impressora(int estab, int codigo) {
    FBanco.Sql("INSERT INTO IMPRESSORAFISCAL (CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPRESSORAFISCAL, "
               "DESCRIMPRESSORAFISCAL) VALUES (:m, :e, :c, 'Caixa')",
               {FEmpresa, estab, codigo});
    return *this;
}

// Returns the key instead of the object, so it ends a chain. A key passed in leaves FChave
// untouched: after an explicit 1, the first automatic key is 1 as well, so tests mixing both
// should choose keys outside the automatic run. The counter behaves the same way, and runs across
// printers and establishments.
long long TLeiturasTeste::Leitura(int estab, int impressora, const std::string& dia, double bruto, bool z,
                                  int contador, long long chave) {
    if (chave == 0) chave = ++FChave;
    if (contador == 0) contador = ++FContador;
    // The fixed amounts differ from column to column so that a mixed-up column shows in a test. A
    // Z reading splits them by tax: cancelled 1 + 0.5, discount 2 + 0.25, exempt 3 + 1,
    // substitution 4 + 2, not levied 5 + 0.75. The ECF row has one column for each, with 1 to 5.
    // In both, the grand total is ten times the gross.
    if (z)
        FBanco.Sql("INSERT INTO LCTOFISSAIREDUCAOZ (CODIGOEMPRESA, CODIGOREDUCAOZ, CODIGOESTAB, DATALCTOFIS, "
                   "CODIGOIMPRESSORAFISCAL, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, TOTALBRUTO, TOTALGERAL, "
                   "VALORCANCELADOICMS, VALORCANCELADOISSQN, VALORDESCONTOICMS, VALORDESCONTOISSQN, VALORISENTOICMS, "
                   "VALORISENTOISSQN, VALORSUBTRIBUTICMS, VALORSUBTRIBUTISSQN, VALORNAOINCIDENCIAICMS, "
                   "VALORNAOINCIDENCIAISSQN) VALUES (:m, :k, :e, :d, :i, :c, 2, :b, :g, 1, 0.5, 2, 0.25, 3, 1, 4, 2, 5, "
                   "0.75)",
                   {FEmpresa, chave, estab, dia, impressora, contador, bruto, bruto * 10});
    else
        FBanco.Sql("INSERT INTO LCTOFISSAIECF (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, "
                   "CODIGOIMPRESSORAFISCAL, CONTADORREDUCAOZ, CONTADORREINICIOOPERACAO, TOTALBRUTO, TOTALGERAL, "
                   "VALORCANCELADO, VALORDESCONTO, VALORISENTO, VALORSUBTRIBUT, VALORNAOINCIDENCIA) VALUES (:m, :e, "
                   ":k, :d, :i, :c, 2, :b, :g, 1, 2, 3, 4, 5)",
                   {FEmpresa, estab, chave, dia, impressora, contador, bruto, bruto * 10});
    return chave;
}

// The tax name becomes part of the table and column names, so it must be exactly a suffix of the
// schema; ICMS and ISS pass "ICMS" and "ISSQN". A Z line is tied to its reading by company and key
// alone, and estab is then ignored.
TLeiturasTeste& TLeiturasTeste::Linha(const std::string& imposto, int estab, long long chave, double aliq, double base,
                                      double valor, bool z) {
    const std::string colunas = "ALIQ" + imposto + ", BASECALCULO" + imposto + ", VALOR" + imposto;
    if (z)
        FBanco.Sql("INSERT INTO LCTOFISSAIREDUCAOZ" + imposto + " (CODIGOEMPRESA, CODIGOREDUCAOZ, " + colunas +
                       ") VALUES (:m, :k, :a, :b, :v)",
                   {FEmpresa, chave, aliq, base, valor});
    else
        FBanco.Sql("INSERT INTO LCTOFISSAIECF" + imposto + " (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, " + colunas +
                       ") VALUES (:m, :e, :k, :a, :b, :v)",
                   {FEmpresa, estab, chave, aliq, base, valor});
    return *this;
}

// The ICMS base equals the reading's gross, at 18%: i = 0 gives 100.00 with tax 18.00, i = 1 gives
// 101.00 with 18.18. With n above 28 a day receives more than one reading.
TLeiturasTeste& TLeiturasTeste::Leituras(int estab, int n, const std::string& mes) {
    for (int i = 0; i < n; ++i) {
        char dia[16];
        std::snprintf(dia, sizeof dia, "%s-%02d", mes.c_str(), i % 28 + 1);
        const long long k = Leitura(estab, 1, dia, 100.0 + i);
        ICMS(estab, k, 18, 100.0 + i, (100.0 + i) * 0.18);
    }
    return *this;
}

// A limit of 0 is stored as null, meaning no limit.
TLeiturasTeste& TLeiturasTeste::Numeracao(int estab, int limite, bool frenteVerso) {
    FBanco.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, FRENTEVERSO, "
               "TIPOIMPNUMERACAO, LIMITEFOLHALIVRO) VALUES (:m, :e, 7, 1, 1, :f, 1, :l)",
               {FEmpresa, estab, frenteVerso ? 1 : 0, limite ? rtl::Variant(limite) : rtl::Variant()});
    return *this;
}

// Takes its SEQ from the readings' key counter, so an observation between two readings makes the
// second key skip a number.
TLeiturasTeste& TLeiturasTeste::Observacao(int estab, const std::string& dia, const std::string& texto) {
    FBanco.Sql("INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
               "(:m, :e, 7, :d, :s, :t)",
               {FEmpresa, estab, dia, static_cast<int>(++FChave), texto});
    return *this;
}

// Without this call the builder leaves the establishment with no OPCAOSPEDFISCAL row at all.
TLeiturasTeste& TLeiturasTeste::Sped(int estab) {
    FBanco.Sql("INSERT INTO OPCAOSPEDFISCAL (CODIGOEMPRESA, CODIGOESTAB, OPTANTESPED) VALUES (:m, :e, 1)",
               {FEmpresa, estab});
    return *this;
}

}  // namespace nrwteste
