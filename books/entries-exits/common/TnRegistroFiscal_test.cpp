// The registers' second pass plays back what the first printed of each
// period: it prints what running the period again prints, where the terms,
// the sheet limit, the month break, the blank back pages, a period without
// movement and two establishments meet.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "LancamentosSaida.h"
#include "NrwTestHost.h"
#include "Nutildb.h"
#include "TnrwDocumento.h"

using nrwteste::THostTeste;
using nrwteste::TResultado;

namespace {

class RegistroDuasPassadas : public ::testing::TestWithParam<const char*> {
protected:
    bool Saidas() const { return std::string(GetParam()) == "frExitBook"; }
    // The register of entries and exits lists both, under a type of its own.
    bool Ambos() const { return std::string(GetParam()) == "frEntryExitBook"; }
    int TipoLivro() const { return Ambos() ? 10 : Saidas() ? 2 : 1; }
    // The set-up of both establishments and of each of their periods, and
    // each period's content, played back. The register of entries and exits
    // asks the pass as it formats its summaries: its second pass runs every
    // part again.
    int PartesReproduzidas() const { return Ambos() ? 0 : 18; }

    void Preparar(THostTeste& host) {
        auto& b = host.Banco();
        b.Empresa(1, "Empresa Um");
        b.Estab(1, 1, "Matriz", "SP");
        b.Estab(1, 2, "Filial", "SP");
        b.Sql(
            "INSERT INTO PESSOA (CODIGOPESSOA, NOMEPESSOA, TIPOINSCR, INSCRFEDERAL, INSCRESTAD, SIGLAESTADO) VALUES "
            "(7, 'Parceiro Paulista Ltda', 2, '11.111.111/0001-11', '111.111.111.111', 'SP'),"
            "(8, 'Parceiro Carioca Ltda', 2, '22.222.222/0001-22', '222.222.222.222', 'RJ');"
            "INSERT INTO CONTROLELIVROOBS (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAOBS, SEQ, TEXTO) VALUES "
            "(1, 1, 1, '2025-02-01', 1, 'Observação de fevereiro'), (1, 1, 2, '2025-02-01', 1, 'Observação de fevereiro'),"
            "(1, 1, 10, '2025-02-01', 1, 'Observação de fevereiro');"
            "INSERT INTO CFGEMPRESAORN (CODIGOEMPRESA, DESCRFOLHALIVRO, LIMITEFOLHALIVRO) VALUES (1, 'FOLHAS', '3')");
        for (int estab : {1, 2}) {
            b.Sql("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, DESCRCFOP, CONTACTBLIVRO, APURAIPI) VALUES "
                  "(1, :e, 1102, 'Compra', '1150', 1), (1, :e, 2102, 'Compra de outro estado', '1150', 1), "
                  "(1, :e, 5102, 'Venda', '3110', 1), (1, :e, 6102, 'Venda para outro estado', '3110', 1)",
                  {estab});
            // April starts a new book; the sheet limit closes books inside January.
            b.Sql("INSERT INTO CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, INCLIVROMES, "
                  "FRENTEVERSO, TIPOIMPNUMERACAO) VALUES (1, :e, :t, 2, 1, '4', 1, 1)",
                  {estab, TipoLivro()});
        }
        // January fills pages; February a few documents; March without
        // movement; April one document. The branch has only February.
        int chave = 100;
        auto documento = [&](int estab, const std::string& data, bool outroEstado) {
            ++chave;
            const bool saida = Ambos() ? chave % 2 == 0 : Saidas();
            const int cfop = (saida ? 5102 : 1102) + (outroEstado ? 1000 : 0);
            if (saida) {
                nrwteste::TNotaSaida n(chave, data, chave, 1000, outroEstado ? 8 : 7);
                n.uf = outroEstado ? "RJ" : "SP";
                nrwteste::LancarNotaSaida(b, n);
                nrwteste::LancarImpostoSaida(b, {chave, data, cfop, 1, 12, 1000, 800, 96, 150, 50, {}});
            } else {
                nrwteste::LancarNotaEntrada(b, {chave, data, chave, 1000, outroEstado ? 8 : 7});
                nrwteste::LancarImpostoEntrada(b, {chave, data, cfop, 1, 12, 1000, 800, 96, 150, 50, {}});
            }
            const std::string es = saida ? "SAI" : "ENT";
            for (const std::string& t : {"LCTOFIS" + es, "LCTOFIS" + es + "CFOP"})
                b.Sql("UPDATE " + t + " SET CODIGOESTAB = :e WHERE CHAVELCTOFIS" + es + " = :c", {estab, chave});
        };
        for (int i = 0; i < 70; ++i) documento(1, "2025-01-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1), i % 3 == 0);
        for (int i = 0; i < 4; ++i) documento(1, "2025-02-1" + std::to_string(i), i == 1);
        documento(1, "2025-04-02", false);
        for (int i = 0; i < 3; ++i) documento(2, "2025-02-2" + std::to_string(i), i == 2);
    }

    TResultado Rodar(THostTeste& host, const std::string& modelo, bool reaproveitar) {
        host.Preparar = [reaproveitar](TnrwReport& rep) { rep.ReaproveitarPassada = reaproveitar; };
        host.Respostas = {0};
        return host.Executar({{"pDataInicial", "01/01/2025"}, {"pDataFinal", "30/04/2025"}, {"ReportFor", modelo},
                              {"pImprimirTermos", "1"}, {"pAtualizarControleLivro", "1"}, {"pTotaisEstado", "1"},
                              {"pTotaisNatureza", "1"}},
                             "1", "1;2");
    }

    static std::string Gravado(THostTeste& host) {
        std::unique_ptr<TnClientDataSet> ds(Nutildb::ExecutarSQL(
            "select CODIGOESTAB, TIPOLIVRO, DATAPERIODO, NUMLIVROINICIAL, NUMLIVROFINAL, NUMPAGINAINICIAL, "
            "NUMPAGINAFINAL from CONTROLELIVROPERIODO order by CODIGOESTAB, DATAPERIODO, NUMLIVROINICIAL",
            {}, true, true, -1, "", &host.Banco().Conexao()));
        std::string out;
        for (ds->First(); !ds->Eof(); ds->Next()) {
            for (int i = 0; i < ds->FieldCount(); ++i) out += ds->Fields(i)->AsString() + "|";
            out += "\n";
        }
        return out;
    }

    // Each page's items as placed: kind, place, size and text.
    static std::string Itens(const TnrwDocumento& doc) {
        std::string out;
        char linha[128];
        for (const auto& p : doc.paginas) {
            out += "página " + std::to_string(p.numero) + "\n";
            for (const auto& it : p.itens) {
                std::snprintf(linha, sizeof linha, "%d %.17g %.17g %.17g %.17g ", static_cast<int>(it.tipo), it.x, it.y,
                              it.w, it.h);
                out += linha + it.texto + "\n";
            }
        }
        return out;
    }
};

}  // namespace

TEST_P(RegistroDuasPassadas, TheSecondPassPrintsWhatRunningThePeriodsAgainPrints) {
    for (const char* modelo : {"1", "2"}) {
        SCOPED_TRACE(modelo);
        THostTeste denovo{GetParam()}, reaproveitado{GetParam()};
        Preparar(denovo);
        Preparar(reaproveitado);
        auto a = Rodar(denovo, modelo, false);
        auto b = Rodar(reaproveitado, modelo, true);
        ASSERT_FALSE(a.Falhou()) << a.Erro();
        ASSERT_FALSE(b.Falhou()) << b.Erro();
        EXPECT_EQ(a.Rep().PartesReproduzidas(), 0);
        EXPECT_EQ(b.Rep().PartesReproduzidas(), PartesReproduzidas());
        EXPECT_EQ(a.Trace().ToJson(), b.Trace().ToJson());
        EXPECT_EQ(TnrwRender::Texto(a.Rep().Documento()), TnrwRender::Texto(b.Rep().Documento()));
        EXPECT_EQ(Itens(a.Rep().Documento()), Itens(b.Rep().Documento()));
        ASSERT_EQ(a.Mensagens().size(), b.Mensagens().size());
        for (std::size_t i = 0; i < a.Mensagens().size(); ++i) EXPECT_EQ(a.Mensagens()[i].Texto, b.Mensagens()[i].Texto);
        const std::string gravado = Gravado(denovo);
        EXPECT_NE(gravado.find('\n'), gravado.rfind('\n')) << gravado;  // books closed at the limit and in April
        EXPECT_EQ(gravado, Gravado(reaproveitado));
    }
}

INSTANTIATE_TEST_SUITE_P(Registros, RegistroDuasPassadas,
                         ::testing::Values("frEntryBook", "frEntryBookModelP1", "frExitBook", "frEntryExitBook"));
