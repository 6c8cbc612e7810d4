// The Florianópolis ISS book on one establishment worked out by hand:
// January with five invoices (one at two rates, two numbers repeated in
// series 2 with the same CST and with another, one withheld by the taker),
// four adjustments of which one has a well-formed observation, and the
// services taken with ISS withheld; February, from which the ISS option
// counts the withheld ISS by payment date, with an ISS due below zero;
// March without invoices but with an adjustment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NrwTestHost.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

void Preencher(THostTeste& host) {
    auto& b = host.Banco();
    b.Empresa(1, "Empresa Um");
    b.Estab(1, 1, "Matriz", "SC");
    b.Sql(R"SQL(
UPDATE ESTAB SET INSCRMUNIC = '423', CODIGOATIVMUNIC = '1401';
INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC) VALUES
  (1, 'Tomador Alfa Ltda', 2, '11.111.111/0001-11', '', 'SC', 4205407),
  (2, 'Prestador Beta ME', 2, '22.222.222/0001-22', '', 'SC', 4205407);
INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, FINALIDADE, APURAISSQNRET) VALUES
  (1, 1, 5933, 'Prestação de serviço', '3101', 0, 1), (1, 1, 1933, 'Serviço tomado', '4101', 0, 0);
INSERT INTO PERIODOAPURADOFIS (CODIGOEMPRESA, CODIGOESTAB, TIPOIMPOSTO, DATAINICIAL, DATAFINAL) VALUES
  (1, 1, 2, '2025-01-01', '2025-01-31'), (1, 1, 2, '2025-02-01', '2025-02-28'), (1, 1, 2, '2025-03-01', '2025-03-31');
INSERT INTO OPCAOISSQN (CODIGOEMPRESA, CODIGOESTAB, DATAISSQN, CONTROLARECEBIMENTO) VALUES (1, 1, '2025-02-01', 1);
INSERT INTO LCTOFISSAI (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, VALORCONTABIL) VALUES
  (1, 1, 10, 1, '2025-01-10', '2025-01-10', 10, 12, 'NFSE', '1', '99', 1000),
  (1, 1, 11, 1, '2025-01-12', '2025-01-12', 11, 11, 'NFSE', '1', '99', 1000),
  (1, 1, 13, 1, '2025-01-14', '2025-01-14', 13, 13, 'NFSE', '1', '99', 100),
  (1, 1, 14, 1, '2025-01-14', '2025-01-14', 13, 13, 'NFSE', '2', '99', 100),
  (1, 1, 15, 1, '2025-01-15', '2025-01-15', 14, 14, 'NFSE', '1', '99', 100),
  (1, 1, 16, 1, '2025-01-15', '2025-01-15', 14, 14, 'NFSE', '2', '99', 100),
  (1, 1, 17, 1, '2025-01-20', '2025-01-20', 15, 15, 'NFSE', '1', '99', 400),
  (1, 1, 18, 1, '2025-01-21', '2025-01-21', 16, 16, 'NFSE', '1', '98', 900),
  (1, 1, 20, 1, '2025-02-03', '2025-02-03', 20, 20, 'NFSE', '1', '99', 100),
  (1, 1, 21, 1, '2025-02-04', '2025-02-04', 21, 21, 'NFSE', '1', '99', 200);
INSERT INTO LCTOFISSAICFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES
  (1, 1, 10, 5933, 2, 5, '2025-01-10', 1000, 1000, 50),
  (1, 1, 11, 5933, 2, 5, '2025-01-12', 600, 600, 30), (1, 1, 11, 5933, 2, 2, '2025-01-12', 400, 400, 8),
  (1, 1, 13, 5933, 2, 5, '2025-01-14', 100, 100, 5), (1, 1, 14, 5933, 2, 5, '2025-01-14', 100, 100, 5),
  (1, 1, 15, 5933, 2, 5, '2025-01-15', 100, 100, 5), (1, 1, 16, 5933, 2, 5, '2025-01-15', 100, 100, 5),
  (1, 1, 17, 5933, 2, 5, '2025-01-20', 400, 400, 20), (1, 1, 18, 5933, 2, 5, '2025-01-21', 900, 900, 45),
  (1, 1, 20, 5933, 2, 5, '2025-02-03', 100, 100, 5), (1, 1, 21, 5933, 2, 5, '2025-02-04', 200, 200, 10);
INSERT INTO LCTOFISSAIPRODUTO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, SEQ, DATALCTOFIS, CODIGOCFOP, CSTISS) VALUES
  (1, 1, 10, 1, '2025-01-10', 5933, 1), (1, 1, 11, 1, '2025-01-12', 5933, 1), (1, 1, 13, 1, '2025-01-14', 5933, 1),
  (1, 1, 14, 1, '2025-01-14', 5933, 1), (1, 1, 15, 1, '2025-01-15', 5933, 1), (1, 1, 16, 1, '2025-01-15', 5933, 3),
  (1, 1, 17, 1, '2025-01-20', 5933, 2), (1, 1, 20, 1, '2025-02-03', 5933, 1), (1, 1, 21, 1, '2025-02-04', 5933, 2);
-- The January exit's ISS withheld is paid in February, February's in the month.
INSERT INTO LCTOFISSAIRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISSAI, DATALCTOFIS, BASECALCULOISSQN, ALIQISSQN,
  VALORISSQN, DATAPGTOISSQN) VALUES
  (1, 1, 17, '2025-01-20', 400, 5, 20, '2025-02-10'), (1, 1, 21, '2025-02-04', 200, 5, 10, '2025-02-20');
INSERT INTO LCTOFISSAIRETIDOPAGAMENTO (CODIGOEMPRESA, CHAVELCTOFISSAI, TIPOIMPOSTO, SEQ, DATAPAGAMENTO, BASECALCULO, VALOR)
  VALUES (1, 17, 23, 1, '2025-02-10', 400, 20), (1, 21, 23, 1, '2025-02-20', 200, 10);
INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, VALOROUTRAOPERACAOFIS,
  OBSERVOUTRAOPERACAOFIS) VALUES
  (1, 1, 445, '2025-01-31', 1, 30, 'ISS;1;123;1401;01;X;'), (1, 1, 445, '2025-01-31', 2, 7, 'ISS;1;124;1401;01#X;'),
  (1, 1, 445, '2025-01-31', 3, 9, 'ISS;1;125;1401;01;'), (1, 1, 445, '2025-01-31', 4, 11, ''),
  (1, 1, 445, '2025-02-28', 1, 50, 'ISS 1 126 1401 01 X '), (1, 1, 445, '2025-03-31', 1, 40, 'ISS;1;127;1401;01;X;'),
  (1, 1, 446, '2025-01-31', 1, 99, 'ISS;1;128;1401;01;X;');
-- Services taken: a withheld entry twice under one document (the later
-- one holds), one without base, rate or ISS, and the entry of a withheld one.
INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, NUMERONF, ESPECIENF, SERIENF,
  CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, VALORISSQN, CSTISS) VALUES
  (1, 1, 50, '2025-01-08', 500, 'NFSE', 'A', 1933, 2, 100, 100, 5, 5, 2),
  (1, 1, 51, '2025-01-08', 500, 'NFSE', 'A', 1933, 2, 200, 200, 5, 10, 2),
  (1, 1, 52, '2025-01-09', 501, 'NFSE', 'A', 1933, 2, 70, 0, 0, 0, 2),
  (1, 1, 53, '2025-01-11', 502, 'NFSE', 'A', 1933, 2, 300, 300, 5, 15, 2);
INSERT INTO LCTOFISENT (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOPESSOA, DATALCTOFIS, DATAEMISSAO, NUMERONF,
  NUMERONFFINAL, ESPECIENF, SERIENF, CDMODELO, VALORCONTABIL) VALUES
  (1, 1, 60, 2, '2025-01-11', '2025-01-11', 502, 502, 'NFSE', 'A', '99', 300),
  (1, 1, 61, 2, '2025-01-13', '2025-01-13', 503, 503, 'NFSE', 'A', '99', 80);
INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENT, CODIGOCFOP, TIPOIMPOSTO, ALIQIMPOSTO, DATALCTOFIS,
  VALORCONTABILIMPOSTO, BASECALCULOIMPOSTO, VALORIMPOSTO) VALUES
  (1, 1, 60, 1933, 2, 2, '2025-01-11', 300, 300, 6), (1, 1, 61, 1933, 2, 5, '2025-01-13', 80, 80, 4);
)SQL");
}

class IssFlorianopolis : public ::testing::Test {
protected:
    THostTeste host{"frIssBookFlorianopolis"};
    void SetUp() override { Preencher(host); }

    TResultado Rodar(nrwteste::TParams extra = {}) {
        return host.Executar(nrwteste::Mesclar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "31/03/2025"},
                                                {"ReportFor", "1"}},
                                               extra),
                             "1", "1");
    }

    // "variable=value ..." of each print of those bands, period by period
    // ("01/01/2025:" before the first band of each).
    static std::vector<std::string> Bandas(const TResultado& r, const std::vector<int>& bandas,
                                           const std::vector<std::string>& variaveis) {
        std::vector<std::string> out;
        std::string periodo;
        for (const auto* b : r.Bandas()) {
            if (!b->texto.empty()) continue;
            if (b->banda == 1 && b->Var("pDataPeriodoIni") != periodo) {
                periodo = b->Var("pDataPeriodoIni");
                out.push_back(periodo + ":");
            }
            if (std::find(bandas.begin(), bandas.end(), b->banda) == bandas.end()) continue;
            std::string linha = std::to_string(b->banda);
            for (const auto& v : variaveis) linha += " " + b->Var(v);
            out.push_back(linha);
        }
        return out;
    }
};

// The parts of each period, band by band: the lines (12) and their total
// (13), the withheld exits and the adjustments (18), the total of the
// adjustments and the ISS due (19), the page without movement (20).
std::vector<std::string> Partes(const TResultado& r) {
    std::vector<std::string> out;
    std::string periodo;
    for (const auto* b : r.Bandas()) {
        if (!b->texto.empty()) continue;
        const auto v = [&](std::initializer_list<const char*> nomes) {
            std::string t = std::to_string(b->banda);
            for (const char* n : nomes) t += "|" + b->Var(n);
            return t;
        };
        switch (b->banda) {
            case 1:
                if (b->Var("pDataPeriodoIni") != periodo) out.push_back(periodo = b->Var("pDataPeriodoIni"));
                break;
            case 10: out.push_back(b->Var("pSubtitulo")); break;
            case 12: out.push_back(v({"pEsp", "pSerie", "pNumeroNF", "pCfps", "pCST", "pValorContabil", "pBaseCalculo", "pValorISS"})); break;
            case 13: out.push_back(v({"pTotalVlr", "pTotalBS", "pTotalISS"})); break;
            case 18: out.push_back(v({"pEsp", "pSerie", "pNumeroNF", "pCfps", "pCST", "pBs", "pVlrAp", "pValorISS", "pVlrComp"})); break;
            case 19: out.push_back(v({"pTotalAjuste", "pTotalGeralISS", "pTotalGeralComp"})); break;
            case 20:
                if (b->Var("pTexto").find('*') == std::string::npos && !b->Var("pTexto").empty()) out.push_back(b->Var("pTexto"));
                break;
            default: break;
        }
    }
    return out;
}

const char* const kContribuinte = "APURAÇÃO DO ISS - CONTRIBUINTE";
const char* const kSubstituto = "APURAÇÃO DO ISS - SUBSTITUTO TRIBUTÁRIO";
const char* const kSemMovimento = "P E R Í O D O    S E M    M O V I M E N T O";

}  // namespace

// January: invoice 11's two rates are one line, as are the two invoices 13
// (one CST), while the invoices 14 keep their two CSTs apart; model 98 is
// left out; of the adjustments only the one whose observation holds six
// fields prints and counts (not the one with a '#', the one a field short,
// the empty one, nor the other operation). The ISS due is 128 - 20 - 30.
// February counts the withheld ISS by its payment date (January's invoice
// 15 too) and owes less than nothing; March, without invoices, starts from
// zero. Only the withheld entries are services taken, two under one
// document giving the later's figures.
TEST_F(IssFlorianopolis, ContributorAndSubstitutePartsWorkedByHand) {
    auto r = Rodar();
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    EXPECT_EQ(Partes(r), (std::vector<std::string>{
                             "01/01/2025", kContribuinte,
                             "12|NFSE|1|10  a  12|5933|1|1.000,00|1.000,00|50,00",
                             "12|NFSE|1|11|5933|1|1.000,00|1.000,00|38,00",
                             "12|NFSE|1|13|5933|1|200,00|200,00|10,00",
                             "12|NFSE|1|14|5933|1|100,00|100,00|5,00",
                             "12|NFSE|2|14|5933|3|100,00|100,00|5,00",
                             "12|NFSE|1|15|5933|2|400,00|400,00|20,00",
                             "13|2.800,00|2.800,00|128,00",
                             "18|NFSE|1|15|5933|2|400,00|128,00|20,00|",
                             "18|ISS|1|123|1401|01||128,00||30,00",
                             "19|Total dos Ajustes|20,00|30,00",
                             "19|Total do ISS Devido|78,00|",
                             kSubstituto,
                             "12|NFSE|A|500|1933|2|200,00|200,00|10,00",
                             "12|NFSE|A|502|1933|2|300,00|300,00|15,00",
                             "13|500,00|500,00|25,00",
                             "01/02/2025", kContribuinte,
                             "12|NFSE|1|20|5933|1|100,00|100,00|5,00",
                             "12|NFSE|1|21|5933|2|200,00|200,00|10,00",
                             "13|300,00|300,00|15,00",
                             "18|NFSE|1|15|5933|2|400,00|15,00|20,00|",
                             "18|NFSE|1|21|5933|2|200,00|15,00|10,00|",
                             "18|ISS|1|126|1401|01||15,00||50,00",
                             "19|Total dos Ajustes|30,00|50,00",
                             "19|Total do ISS Devido|-65,00|",
                             kSubstituto, kSemMovimento,
                             "01/03/2025", kContribuinte, kSemMovimento,
                             "18|ISS|1|127|1401|01||0,00||40,00",
                             "19|Total dos Ajustes|0,00|40,00",
                             "19|Total do ISS Devido|-40,00|",
                             kSubstituto, kSemMovimento}));
}

// pListarServico 1: the services taken with ISS are listed, the withheld
// entry of one of them giving its figures; a withheld entry without an
// entry is a line of its own, once.
TEST_F(IssFlorianopolis, ServicesTakenInFull) {
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"pListarServico", "1"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto partes = Partes(r);
    partes.erase(partes.begin(), std::find(partes.begin(), partes.end(), std::string(kSubstituto)));
    EXPECT_EQ(partes, (std::vector<std::string>{kSubstituto, "12|NFSE|A|500|1933|2|200,00|200,00|10,00",
                                                "12|NFSE|A|502|1933|0|300,00|300,00|15,00",
                                                "12|NFSE|A|503|1933|0|80,00|80,00|4,00", "13|580,00|580,00|29,00"}));
}

// Counted by payment date, a withheld exit posted before the run still
// shows its CST: the codes are read from the option's start of 2009.
TEST_F(IssFlorianopolis, PaymentDateControlReadsTheCodesOfEarlierPostings) {
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    const auto partes = Partes(r);
    EXPECT_NE(std::find(partes.begin(), partes.end(), "18|NFSE|1|15|5933|2|400,00|15,00|20,00|"), partes.end());
}

// A database whose product lines record no ISS CST: every code prints
// empty, and the invoices 14 of two series are one line.
TEST_F(IssFlorianopolis, WithoutTheCstEveryCodeIsEmpty) {
    host.Banco().Sql("ALTER TABLE LCTOFISSAIPRODUTO DROP COLUMN CSTISS");
    auto r = Rodar({{"pDataFinal", "31/01/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    auto partes = Partes(r);
    partes.resize(std::find(partes.begin(), partes.end(), std::string(kSubstituto)) - partes.begin());
    EXPECT_EQ(partes, (std::vector<std::string>{
                          "01/01/2025", kContribuinte, "12|NFSE|1|10  a  12|5933||1.000,00|1.000,00|50,00",
                          "12|NFSE|1|11|5933||1.000,00|1.000,00|38,00", "12|NFSE|1|13|5933||200,00|200,00|10,00",
                          "12|NFSE|1|14|5933||200,00|200,00|10,00", "12|NFSE|1|15|5933||400,00|400,00|20,00",
                          "13|2.800,00|2.800,00|128,00", "18|NFSE|1|15|5933||400,00|128,00|20,00|",
                          "18|ISS|1|123|1401|01||128,00||30,00", "19|Total dos Ajustes|20,00|30,00",
                          "19|Total do ISS Devido|78,00|"}));
}

// Print model 2 rules the adjustments' totals with band 22.
TEST_F(IssFlorianopolis, Model2RulesTheTotalsOfTheAdjustments) {
    auto r = Rodar({{"pDataFinal", "31/01/2025"}, {"ReportFor", "2"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<int> bandas;
    for (const auto* b : r.Bandas())
        if (b->texto.empty() && (b->banda == 19 || b->banda == 22)) bandas.push_back(b->banda);
    EXPECT_EQ(bandas, (std::vector<int>{22, 19, 19, 22}));
}

// The adjustments of a period by date, those of one date by sequence,
// whatever the order they were written in.
TEST_F(IssFlorianopolis, AdjustmentsPrintByDateAndSequence) {
    host.Banco().Sql("INSERT INTO OUTRAOPERACAOFIS (CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, "
                     "VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS) VALUES "
                     "(1, 1, 445, '2025-02-10', 3, 6, 'ISS;1;130;1401;01;X;'), "
                     "(1, 1, 445, '2025-02-10', 2, 5, 'ISS;1;129;1401;01;X;')");
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> ajustes;
    for (const auto& p : Partes(r))
        if (p.rfind("18|ISS|", 0) == 0) ajustes.push_back(p);
    EXPECT_EQ(ajustes, (std::vector<std::string>{"18|ISS|1|129|1401|01||15,00||5,00", "18|ISS|1|130|1401|01||15,00||6,00",
                                                 "18|ISS|1|126|1401|01||15,00||50,00"}));
}

// Of two withheld entries under one document the later posting gives the
// line its figures, whichever was written first.
TEST_F(IssFlorianopolis, TheLaterOfTwoWithheldEntriesOfADocumentHolds) {
    host.Banco().Sql("INSERT INTO LCTOFISENTRETIDO (CODIGOEMPRESA, CODIGOESTAB, CHAVELCTOFISENTRETIDO, DATALCTOFIS, "
                     "NUMERONF, ESPECIENF, SERIENF, CODIGOCFOP, CODIGOPESSOA, VALORCONTABIL, BASECALCULOISSQN, ALIQISSQN, "
                     "VALORISSQN, CSTISS) VALUES (1, 1, 55, '2025-02-12', 505, 'NFSE', 'A', 1933, 2, 300, 300, 5, 15, 2), "
                     "(1, 1, 54, '2025-02-12', 505, 'NFSE', 'A', 1933, 2, 100, 100, 5, 5, 2)");
    auto r = Rodar({{"pDataInicial", "01/02/2025"}, {"pDataFinal", "28/02/2025"}});
    ASSERT_FALSE(r.Falhou()) << r.Erro();
    std::vector<std::string> linhas;
    for (const auto& p : Partes(r))
        if (p.rfind("12|NFSE|A|", 0) == 0) linhas.push_back(p);
    EXPECT_EQ(linhas, (std::vector<std::string>{"12|NFSE|A|505|1933|2|300,00|300,00|15,00"}));
}
