// The tax options of the demo companies. Company 1 (real profit, LALUR of
// the closing map's section, EFD, ECF, employer contribution): the ICMS
// option of each establishment in its state's table (the rows other
// sections made are given the common columns they lack), the ISSQN of the
// SP head office and the IPI of the factory. Two companies of their own,
// one SP establishment each: 3 under the federal Simples from March 2025,
// 4 under the presumed profit in 2025.
#include "Schema.h"
#include "nDMConexao.h"

namespace {

struct TIcms {
    int estab;
    const char* estado;  // the table's: OUTROS for the states without one
    int porte, tipo, regime;
};

// Sizes and regimes by each state's codes; the ICMS to pay is 1 (and 46 the
// tax substitution) in every state. The AL establishment (4) keeps the other
// states' option it has.
const TIcms kIcms[] = {
    {5, "PR", 4, 2, 2},  {7, "MA", 0, 2, 1},      {9, "RJ", 0, 2, 1},  {10, "ES", 0, 2, 1},
    {11, "SE", 0, 2, 1}, {12, "MG", 0, 2, 1}, {13, "OUTROS", 4, 2, 2}, {15, "GO", 4, 2, 2}, {16, "BA", 0, 2, 1},
    {17, "MS", 0, 2, 1}, {18, "RO", 0, 2, 1}, {21, "OUTROS", 4, 2, 2}, {22, "RN", 0, 2, 0}, {23, "CE", 0, 2, 1},
    {24, "RS", 4, 2, 2}, {25, "PE", 0, 2, 0}, {26, "SP", 3, 2, 1},      {27, "SP", 3, 2, 1}, {29, "SP", 3, 2, 1},
    {30, "SP", 3, 2, 1},
};

void Estab(TnConexaoSQLite& c, int empresa, const char* nome, const char* cnpj, const char* ie, const char* inicio) {
    c.Executar("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:e, :n)", {empresa, nome});
    c.Executar("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, APELIDOESTAB, TIPOINSCR, "
               "INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, ENDERECOESTAB, NUMENDERESTAB, "
               "BAIRROESTAB, CEPESTAB, DATAINICIOATIV, TIPOREGIST) "
               "VALUES (:e, 1, :n, :n, 'MATRIZ SP', 2, :cnpj, :ie, 'SP', 3550308, 'R', 'Rua Augusta', :num, "
               "'Consolação', '01305-000', :inicio, 1)",
               {empresa, nome, cnpj, ie, std::to_string(1000 + empresa * 100), inicio});
}

void InserirDemoOpcoesImposto(TnConexaoSQLite& c) {
    c.ExecutarScript(
        // Real profit, non-cumulative PIS/COFINS on billing, since 2020.
        "INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, REGIMEAPUPISCOFINS, APURAPISFAT, "
        "CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, APURACOFINSFAT, CODIGOIMPOSTOCOFINSFAT, VARIACAOIMPOSTOCOFINSFAT) "
        "VALUES (1, '2020-01-01', 1, 1, 1, 6912, 1, 1, 5856, 1);"
        "INSERT INTO OPCAOEFD (CODIGOEMPRESA, DATAEFD, APURAEFD, INCIDENCIATRIBUTARIA, CODIGOIMPOSTOPISNCUM, "
        "VARIACAOIMPOSTOPISNCUM, CODIGOIMPOSTOCOFINSNCUM, VARIACAOIMPOSTOCOFINSNCUM) "
        "VALUES (1, '2020-01-01', 1, 1, 6912, 1, 5856, 1);"
        "INSERT INTO OPCAOECF (CODIGOEMPRESA, DATAECF, APURAECF, FORMATRIBUTLUCRO, PERIODOAPURACAO, CODIGOIMPOSTOIRPJLR, "
        "VARIACAOIMPOSTOIRPJLR, CODIGOIMPOSTOIRPJANUALLR, VARIACAOIMPOSTOIRPJANUALLR, CODIGOIMPOSTOCSLLLR, "
        "VARIACAOIMPOSTOCSLLLR, CODIGOIMPOSTOCSLLANUALLR, VARIACAOIMPOSTOCSLLANUALLR) "
        "VALUES (1, '2020-01-01', 1, 1, 2, 220, 1, 2430, 1, 6012, 1, 2456, 1);"
        "INSERT INTO OPCAOCONTPATRONAL (CODIGOEMPRESA, DATACONTPATRONAL, APURACONTPATRONAL, CODIGOIMPOSTOTIC, "
        "VARIACAOIMPOSTOTIC, CODIGOIMPOSTOOUTROS, VARIACAOIMPOSTOOUTROS, OBSERVACAO) "
        "VALUES (1, '2024-01-01', 1, 2985, 1, 2991, 1, 'Contribuição sobre a receita bruta');"
        "INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, APURAISSQN, PERIODOAPUISSQN, REGIMEESTIMAFIXA, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 1, '2015-03-02', 1, 3, 0, 3001, 1);"
        "INSERT INTO OPCAOIPI (CODIGOEMPRESA, CODIGOESTAB, DATAIPI, APURAIPI, TIPOAPURACAO, TIPOESTABELECIMENTO, "
        "PERIODOAPUIPI, CODIGOIMPOSTO, VARIACAOIMPOSTO) VALUES (1, 30, '2024-01-02', 1, 0, 1, 3, 1010, 0);"
        // The rows of the states' own sections: their date and the codes.
        "UPDATE OPCAOICMSSP SET DATAICMSSP = DATAOPCAO, APURAICMSSP = '1', PORTEEMPRESA = 3, TIPOESTABELECIMENTO = 2, "
        "REGIMEAPURACAO = 1, CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSPE SET DATAICMSPE = DATAOPCAO, APURAICMSPE = '1', TIPOESTABELECIMENTO = 2, "
        "CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSMT SET DATAICMSMT = DATAOPCAO, PORTEEMPRESA = 4, TIPOESTABELECIMENTO = 2, REGIMEAPURACAO = 2, "
        "CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSDF SET DATAICMSDF = DATAOPCAO, APURAICMSDF = '1', TIPOESTABELECIMENTO = 2, "
        "CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSRS SET CODIGOIMPOSTOICMS = CODIGOIMPOSTO, VARIACAOIMPOSTOICMS = VARIACAOIMPOSTO "
        "WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSSC SET TIPOESTABELECIMENTO = 2, CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 "
        "WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSPA SET TIPOESTABELECIMENTO = 2, CODIGOIMPOSTOICMS = 1, VARIACAOIMPOSTOICMS = 1 "
        "WHERE CODIGOEMPRESA = 1;");
    for (const TIcms& o : kIcms) {
        const std::string uf = o.estado;
        // The SP and PE books' own option date, in their key.
        const bool datada = uf == "SP" || uf == "PE";
        c.Executar("INSERT INTO OPCAOICMS" + uf + " (CODIGOEMPRESA, CODIGOESTAB, DATAICMS" + uf + ", APURAICMS" + uf +
                       ", PORTEEMPRESA, TIPOESTABELECIMENTO, REGIMEAPURACAO, CODIGOIMPOSTOICMS, VARIACAOIMPOSTOICMS, "
                       "CODIGOIMPOSTOSUBTRIBUT, VARIACAOIMPOSTOSUBTRIBUT" +
                       (datada ? ", DATAOPCAO" : "") + ") VALUES (1, :e, '2024-01-02', '1', :p, :t, :r, 1, 1, 46, 1" +
                       (datada ? ", '2024-01-02'" : "") + ")",
                   {o.estab, o.porte ? rtl::Variant(o.porte) : rtl::Variant(), o.tipo,
                    o.regime ? rtl::Variant(o.regime) : rtl::Variant()});
    }
    // The state funds of BA and RJ, the centralised books of MG.
    c.ExecutarScript(
        "UPDATE OPCAOICMSBA SET CODIGOIMPOSTOFUNDOPOB = 1901, VARIACAOIMPOSTOFUNDOPOB = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSRJ SET CODIGOIMPOSTOFECP = 1902, VARIACAOIMPOSTOFECP = 1 WHERE CODIGOEMPRESA = 1;"
        "UPDATE OPCAOICMSMG SET ESCRITCENTRALIZADA = 1 WHERE CODIGOEMPRESA = 1;");

    Estab(c, 3, "Papelaria Beija-Flor Ltda", "23.456.789/0001-01", "111.222.333.444", "2025-03-03");
    c.ExecutarScript(
        "INSERT INTO OPCAOSIMPLESFEDERAL (CODIGOEMPRESA, DATASIMPLESFEDERAL, APURASIMPLESFEDERAL, TIPOEMPRESA, "
        "CONTRIBIPI, CONTRIBISS, CONTRIBALIQDIFERENCIADA) VALUES (3, '2025-03-01', 1, 1, 0, 1, 0);");
    Estab(c, 4, "Distribuidora Sabiá Ltda", "34.567.890/0001-12", "112.233.344.455", "2018-05-07");
    // Back to the real profit in 2026.
    c.ExecutarScript(
        "INSERT INTO OPCAOLUCROPRESUMIDO (CODIGOEMPRESA, DATALUCROPRESUMIDO, APURALUCROPRESUMIDO, TIPOEMPRESA, "
        "PERIODOAPUIRPJCSLL, CODIGOIMPOSTOPISFAT, VARIACAOIMPOSTOPISFAT, CODIGOIMPOSTOCOFINSFAT, "
        "VARIACAOIMPOSTOCOFINSFAT, CODIGOIMPOSTOCSLL, VARIACAOIMPOSTOCSLL, CODIGOIMPOSTOIRPJ, VARIACAOIMPOSTOIRPJ) "
        "VALUES (4, '2025-01-01', 1, 2, 2, 8109, 1, 2172, 1, 2372, 1, 2089, 1), "
        "(4, '2026-01-01', 0, 2, 2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO OPCAOLUCROREAL (CODIGOEMPRESA, DATALUCROREAL, APURALUCROREAL, REGIMEAPUPISCOFINS) "
        "VALUES (4, '2026-01-01', 1, 1);");
}

}  // namespace

NRW_SECAO_DEMO(750, InserirDemoOpcoesImposto)
