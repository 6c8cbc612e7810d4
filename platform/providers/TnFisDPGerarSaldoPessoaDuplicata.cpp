// Stand-in of the host's provider of the trade bills of each person
// (TnFisDPGerarSaldoPessoaDuplicata) as the ledger of trade bills by person
// reads it: per person the opening balance at the start of a sub-period and
// the sub-period's sums, and the rows of its instalments, payments and
// discounts in files of its own folder, one file per range of persons.
//
// Parameters (text):
//   pCodigoEmpresa            the company
//   pCodigoEstab              one establishment; empty: every one of the company
//   pDataInicial, pDataFinal  the sub-period (dd/mm/yyyy or ISO)
//   pTipoMovimento            2 receivable (DUPLICATASAI*), 1 payable
//                             (DUPLICATAENT*), 0 both sides together
//   pCodigoPessoa             a list or interval of persons; empty: all
//   pTituloCredito            a credit title (INDTITULO); empty: all
//   pTipoAgruparData "2", pDetalharParcela "1", pListarMovimento "1",
//   pListarSaldoAnterior "1", pRelacionarEstab "0", pTotalizarEstab "0" or
//   "1", pListarProvisao "0", pListarSomenteParcelasPendente "0",
//   pListarParcelaPorTipo "1", pLevarTotalParcela "1",
//   pListarAcrescimosDescontoParcela "1": the only forms served (the
//   ledger's); any other value is refused, naming the parameter.
//
// Results of each run:
//   nClientDataSetDuplicata  a row per person with an opening balance other
//       than 0 or a movement in the sub-period, by CODIGOPESSOA. SANSALDO:
//       the instalments of the bills posted before pDataInicial less the
//       principal paid and the discounts of the payments dated before it
//       (two separate sums, so that a bill's payments never repeat its
//       instalments). MOVValorTotal the instalments of the bills posted in
//       the sub-period; MOVValorPago, Juros, Multa, Desconto the payments
//       dated in it; MOVValorTarifa 0 (no fee is kept).
//   cdsRangePessoa  CodigoPessoaIni, CodigoPessoaFin, FilePath: a file per
//       block of persons (a person never split), by CodigoPessoaIni.
//   nClientDataSetParcela  the columns of the files, empty: TIPO 1 each
//       instalment of a bill posted in the sub-period (DATALCTOFIS the
//       bill's, DATAPGTO null, VALOR the instalment), 2 each payment dated in
//       it with principal (VALOR what it paid), 3 each one with a discount
//       (VALOR the discount). Order: person, number (as stored,
//       right-aligned), series, side, bill, TIPO, payment date, instalment,
//       SEQ: a bill's instalments together, then its payments by date.
// The files are written only in the provider's temporary folder; they stay
// until it goes, and the folder with them.
// Within one print the rows do not change: a run of the sub-period that
// follows the last one takes the last closing balances as its opening
// balances, and a run of a sub-period already run (the second pass of a
// book) is served from the rows and files it already has.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnDMPowerParam.h"
#include "TnDuplicatasProvedor.h"
#include "TnParamsProvedor.h"
#include "TnPastaDoModulo.h"
#include "TnTabelaProvedor.h"

using provedores::TConsulta;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPGerarSaldoPessoaDuplicata";

// The forms of the ledger's fixed parameters this stand-in serves.
const provedores::TFixos kFixos = {
    {"pTipoAgruparData", {"2"}},       {"pDetalharParcela", {"1"}},
    {"pListarMovimento", {"1"}},       {"pListarSaldoAnterior", {"1"}},
    {"pRelacionarEstab", {"0"}},       {"pTotalizarEstab", {"0", "1"}},
    {"pListarProvisao", {"0"}},        {"pListarSomenteParcelasPendente", {"0"}},
    {"pListarParcelaPorTipo", {"1"}},  {"pLevarTotalParcela", {"1"}},
    {"pListarAcrescimosDescontoParcela", {"1"}},
};
const char* const kParametros[] = {"pCodigoEmpresa", "pCodigoEstab",  "pDataInicial",  "pDataFinal",
                                   "pTipoMovimento", "pCodigoPessoa", "pTituloCredito"};

// A file holds the rows of whole persons, up to about this many.
constexpr std::size_t kLinhasPorFaixa = 20000;

using F = TFieldType;
using TLinhas = std::vector<std::vector<Variant>>;

enum { dPessoa, dNome, dInscr, dSaldo, dTotal, dPago, dTarifa, dJuros, dMulta, dDesconto };
const std::vector<TFieldDef> kPessoa = {
    {"CODIGOPESSOA", F::ftInteger, 0},       {"NOMEPESSOA", F::ftString, 100},   {"INSCRFEDERALPESSOA", F::ftString, 20},
    {"SANSALDO", F::ftCurrency, 0},          {"MOVValorTotal", F::ftFloat, 0},   {"MOVValorPago", F::ftFloat, 0},
    {"MOVValorTarifa", F::ftFloat, 0},       {"MOVValorJuros", F::ftFloat, 0},   {"MOVValorMulta", F::ftFloat, 0},
    {"MOVValorDesconto", F::ftFloat, 0},
};
const std::vector<TFieldDef> kParcela = {
    {"CODIGOPESSOA", F::ftInteger, 0}, {"CODIGOESTAB", F::ftInteger, 0},  {"NUMERODUPLICATA", F::ftString, 25},
    {"SERIEDUPLICATA", F::ftString, 5}, {"TIPO", F::ftInteger, 0},        {"DATAPGTO", F::ftDate, 0},
    {"DATALCTOFIS", F::ftDate, 0},     {"VALOR", F::ftCurrency, 0},       {"NUMEROPARCELA", F::ftInteger, 0},
    {"SEQ", F::ftInteger, 0},
};
const std::vector<TFieldDef> kFaixa = {
    {"CodigoPessoaIni", F::ftInteger, 0}, {"CodigoPessoaFin", F::ftInteger, 0}, {"FilePath", F::ftString, 1024}};
const std::vector<TFieldDef> kSoma = {{"CODIGOPESSOA", F::ftInteger, 0}, {"VALOR", F::ftFloat, 0}};
// An instalment or a payment as the statements give it.
enum { lPessoa, lEstab, lNumero, lSerie, lChave, lParcela, lSeq, lData, lLcto, lValor, lJuros, lMulta, lDesconto };
const std::vector<TFieldDef> kLido = {
    {"P", F::ftInteger, 0}, {"E", F::ftInteger, 0}, {"N", F::ftString, 25}, {"S", F::ftString, 5},
    {"K", F::ftLargeint, 0}, {"I", F::ftInteger, 0}, {"Q", F::ftInteger, 0}, {"D", F::ftDate, 0},
    {"L", F::ftDate, 0},    {"V", F::ftFloat, 0},   {"J", F::ftFloat, 0},   {"M", F::ftFloat, 0},
    {"X", F::ftFloat, 0},
};

double Centavos(double v) {
    const double r = std::round(v * 100) / 100;
    return r == 0 ? 0.0 : r;
}

struct TSelecao : provedores::TFiltroDuplicatas {
    std::vector<const char*> Lados;
    // What the rows depend on but the dates.
    std::string Chave;
};

using provedores::Colunas;
using provedores::Contam;
using provedores::Juncao;
using provedores::NoPeriodo;

struct TPessoa {
    double Saldo = 0, Total = 0, Pago = 0, Juros = 0, Multa = 0, Desconto = 0;
    bool Movimento = false;
    double Final() const { return Centavos(Saldo + Total - Pago - Desconto); }
};

// A row of the files with what orders it.
struct TLinha {
    std::tuple<long long, std::string, std::string, int, long long, int, rtl::TDateTime, long long, long long> Ordem;
    std::vector<Variant> Valores;
};

class TnFisDPGerarSaldoPessoaDuplicata : public TnDMPowerParam {
public:
    explicit TnFisDPGerarSaldoPessoaDuplicata(rtl::TComponent* owner) : TnDMPowerParam(owner), FPasta("nrw-duplicatas") {
        for (const char* p : kParametros) FParams.Param(p);
        for (const auto& [p, valores] : kFixos) FParams.Param(p);
        Publicar({}, {});
    }

    bool ArquivoProprio(const std::string& caminho) const override { return FPasta.Escreveu(caminho); }

    // A failed run leaves no file and no range behind.
    void Executar() override {
        try {
            const TSelecao s = Ler();
            auto it = FFeitas.find({s.Chave, s.De, s.Ate});
            if (it != FFeitas.end() &&
                std::all_of(it->second.Faixas.begin(), it->second.Faixas.end(),
                            [&](const std::vector<Variant>& f) { return FPasta.Escreveu(f[2].AsString()); })) {
                Publicar(it->second.Pessoas, it->second.Faixas);
                FUltima = it->second.Ultima;
                return;
            }
            Gerar(s);
        } catch (...) {
            FPasta.Limpar();
            FFeitas.clear();
            FUltima.reset();
            Publicar({}, {});
            throw;
        }
    }

private:
    struct TUltima {
        std::string Chave;
        rtl::TDateTime De = 0, Ate = 0;
        std::map<long long, double> Finais;
    };

    TSelecao Ler() const {
        const TnpqPowerParam& p = FParams;
        provedores::RecusarNaoServidos(p, kClasse, kFixos);
        TSelecao s;
        static_cast<provedores::TFiltroDuplicatas&>(s) = provedores::LerFiltroDuplicatas(p, kClasse);
        if (!rtl::Trim(p.GetValues("pCodigoEstab")).empty()) {
            const long long e = provedores::InteiroParam(p, kClasse, "pCodigoEstab");
            s.Estabs = {{e, e}};
        }
        switch (provedores::InteiroParam(p, kClasse, "pTipoMovimento")) {
            case 0: s.Lados = {"SAI", "ENT"}; break;
            case 1: s.Lados = {"ENT"}; break;
            case 2: s.Lados = {"SAI"}; break;
            default:
                throw rtl::Exception(std::string(kClasse) + ": pTipoMovimento " +
                                     rtl::CitarValor(rtl::Trim(p.GetValues("pTipoMovimento"))) +
                                     " deve ser 0 (os dois lados), 1 (a pagar) ou 2 (a receber)");
        }
        s.Chave = std::to_string(s.Empresa) + "|" + (s.Estabs.empty() ? "*" : std::to_string(s.Estabs[0].Inicio)) +
                  "|" + s.Lados[0] + std::to_string(s.Lados.size()) + "|" + rtl::Trim(p.GetValues("pCodigoPessoa")) +
                  "|" + s.Titulo;
        return s;
    }

    void Gerar(const TSelecao& s) {
        std::map<long long, TPessoa> pessoas;
        // The sub-period right after the last one opens with its closing balances.
        if (FUltima && FUltima->Chave == s.Chave && s.De == rtl::IncDay(FUltima->Ate, 1))
            for (const auto& [codigo, saldo] : FUltima->Finais) pessoas[codigo].Saldo = saldo;
        else
            Abertura(s, pessoas);
        FUltima.reset();

        std::vector<TLinha> linhas;
        for (const char* lado : s.Lados) Movimento(s, lado, pessoas, linhas);
        std::sort(linhas.begin(), linhas.end(), [](const TLinha& a, const TLinha& b) { return a.Ordem < b.Ordem; });

        TUltima ultima{s.Chave, s.De, s.Ate, {}};
        std::vector<long long> codigos;
        for (auto it = pessoas.begin(); it != pessoas.end();) {
            if (it->second.Saldo == 0 && !it->second.Movimento) {
                it = pessoas.erase(it);
                continue;
            }
            codigos.push_back(it->first);
            if (const double f = it->second.Final(); f != 0) ultima.Finais[it->first] = f;
            ++it;
        }
        TFeita feita{Pessoas(pessoas, codigos), Gravar(linhas), ultima};
        Publicar(feita.Pessoas, feita.Faixas);
        FFeitas[{s.Chave, s.De, s.Ate}] = std::move(feita);
        FUltima = std::move(ultima);
    }

    // Each person's balance at the start of the sub-period.
    static void Abertura(const TSelecao& s, std::map<long long, TPessoa>& pessoas) {
        for (const char* lado : s.Lados) {
            for (const auto& [tabela, soma, data, sinal] :
                 {std::tuple<const char*, const char*, const char*, double>{"PARCELA", "T.VALORPARCELA", "T.DATALCTOFIS", 1},
                  {"PGTO", "coalesce(T.VALORPAGO, 0) + coalesce(T.VALORDESCONTO, 0)", "T.DATAPGTO", -1}}) {
                provedores::TCondicao c = Contam(s, std::string("a") + tabela);
                c.Adicionar(std::string(data) + " < " + c.Marca(Variant::FromDate(s.De)));
                TConsulta q;
                q.Juntar(std::string("select D.CODIGOPESSOA, sum(coalesce(") + soma + ", 0))" + Juncao(lado, tabela) +
                             c.Sql() + " group by D.CODIGOPESSOA",
                         c.Valores());
                for (const auto& l : provedores::Consultar({q}, kSoma))
                    pessoas[l[0].AsInteger()].Saldo += sinal * l[1].AsFloat();
            }
        }
        for (auto& [codigo, p] : pessoas) p.Saldo = Centavos(p.Saldo);
    }

    // The sub-period's instalments and payments of the side: their rows and
    // the persons' sums.
    static void Movimento(const TSelecao& s, const std::string& lado, std::map<long long, TPessoa>& pessoas,
                          std::vector<TLinha>& linhas) {
        provedores::TCondicao c = Contam(s, "m" + lado);
        NoPeriodo(c, "T.DATALCTOFIS", s);
        TConsulta parcelas;
        parcelas.Juntar(Colunas(lado) + "0, null, T.DATALCTOFIS, coalesce(T.VALORPARCELA, 0), 0, 0, 0" +
                            Juncao(lado, "PARCELA") + c.Sql(),
                        c.Valores());
        provedores::TCondicao g = Contam(s, "g" + lado);
        NoPeriodo(g, "T.DATAPGTO", s);
        TConsulta pagamentos;
        pagamentos.Juntar(Colunas(lado) + "T.SEQ, T.DATAPGTO, D.DATALCTOFIS, coalesce(T.VALORPAGO, 0), " +
                              "coalesce(T.VALORJUROS, 0), coalesce(T.VALORMULTA, 0), coalesce(T.VALORDESCONTO, 0)" +
                              Juncao(lado, "PGTO") + g.Sql(),
                          g.Valores());
        const int ladoOrdem = lado == "SAI" ? 0 : 1;
        auto linha = [&](const std::vector<Variant>& l, int tipo, double valor) {
            const Variant data = tipo == 1 ? Variant() : l[lData];
            linhas.push_back({{l[lPessoa].AsInteger(), l[lNumero].AsString(), l[lSerie].AsString(), ladoOrdem,
                               l[lChave].AsInteger(), tipo, data.IsNull() ? 0.0 : data.AsDate(),
                               l[lParcela].AsInteger(), l[lSeq].AsInteger()},
                              {l[lPessoa], l[lEstab], l[lNumero], l[lSerie], Variant(static_cast<long long>(tipo)), data,
                               l[lLcto], Variant(valor), l[lParcela], l[lSeq]}});
        };
        for (const auto& l : provedores::Consultar({parcelas}, kLido)) {
            TPessoa& p = pessoas[l[lPessoa].AsInteger()];
            p.Movimento = true;
            p.Total = Centavos(p.Total + l[lValor].AsFloat());
            linha(l, 1, l[lValor].AsFloat());
        }
        for (const auto& l : provedores::Consultar({pagamentos}, kLido)) {
            TPessoa& p = pessoas[l[lPessoa].AsInteger()];
            p.Movimento = true;
            p.Pago = Centavos(p.Pago + l[lValor].AsFloat());
            p.Juros = Centavos(p.Juros + l[lJuros].AsFloat());
            p.Multa = Centavos(p.Multa + l[lMulta].AsFloat());
            p.Desconto = Centavos(p.Desconto + l[lDesconto].AsFloat());
            if (l[lValor].AsFloat() > 0) linha(l, 2, l[lValor].AsFloat());
            if (l[lDesconto].AsFloat() > 0) linha(l, 3, l[lDesconto].AsFloat());
        }
    }

    // The persons' rows with their names and federal registrations.
    static TLinhas Pessoas(const std::map<long long, TPessoa>& pessoas, const std::vector<long long>& codigos) {
        std::map<long long, std::vector<Variant>> cadastro;
        for (auto& l : provedores::Consultar(
                 provedores::ConsultasPorCodigos("select CODIGOPESSOA, NOMEPESSOA, coalesce(INSCRFEDERAL, '') from PESSOA",
                                                 "CODIGOPESSOA", codigos),
                 {kPessoa.begin(), kPessoa.begin() + 3}))
            cadastro[l[dPessoa].AsInteger()] = std::move(l);
        TLinhas out;
        for (const auto& [codigo, p] : pessoas) {
            auto it = cadastro.find(codigo);
            std::vector<Variant> l = it != cadastro.end() ? std::move(it->second)
                                                          : std::vector<Variant>{Variant(codigo), Variant(std::string()),
                                                                                 Variant(std::string())};
            l.resize(kPessoa.size());
            l[dSaldo] = Variant(p.Saldo);
            l[dTotal] = Variant(p.Total);
            l[dPago] = Variant(p.Pago);
            l[dTarifa] = Variant(0.0);
            l[dJuros] = Variant(p.Juros);
            l[dMulta] = Variant(p.Multa);
            l[dDesconto] = Variant(p.Desconto);
            out.push_back(std::move(l));
        }
        return out;
    }

    // The rows in files of whole persons, each in the dataset's own format;
    // the ranges of the files.
    TLinhas Gravar(const std::vector<TLinha>& linhas) {
        ++FExecucao;
        TLinhas faixas;
        TnClientDataSet arquivo;
        for (std::size_t de = 0; de < linhas.size();) {
            std::size_t ate = std::min(linhas.size(), de + kLinhasPorFaixa);
            while (ate < linhas.size() && std::get<0>(linhas[ate].Ordem) == std::get<0>(linhas[ate - 1].Ordem)) ++ate;
            TLinhas bloco;
            for (std::size_t i = de; i < ate; ++i) bloco.push_back(linhas[i].Valores);
            provedores::TiparLinhas(arquivo, kParcela, bloco);
            arquivo.Carregar(kParcela, std::move(bloco));
            const std::string caminho = FPasta.Arquivo("faixa-" + std::to_string(FExecucao) + "-" +
                                                       std::to_string(faixas.size() + 1) + ".json");
            arquivo.SaveToFile(caminho);
            faixas.push_back({Variant(std::get<0>(linhas[de].Ordem)), Variant(std::get<0>(linhas[ate - 1].Ordem)),
                              Variant(caminho)});
            de = ate;
        }
        return faixas;
    }

    void Publicar(TLinhas pessoas, TLinhas faixas) {
        provedores::RecarregarTabela(*this, "nClientDataSetDuplicata", kPessoa, std::move(pessoas));
        provedores::RecarregarTabela(*this, "cdsRangePessoa", kFaixa, std::move(faixas));
        provedores::RecarregarTabela(*this, "nClientDataSetParcela", kParcela, {});
    }

    // A sub-period's run as it was published.
    struct TFeita {
        TLinhas Pessoas, Faixas;
        TUltima Ultima;
    };

    TnPastaDoModulo FPasta;
    // Each selection's sub-periods run.
    std::map<std::tuple<std::string, rtl::TDateTime, rtl::TDateTime>, TFeita> FFeitas;
    std::optional<TUltima> FUltima;
    long long FExecucao = 0;
};

}  // namespace

NRW_REGISTRAR_MODULO(TnFisDPGerarSaldoPessoaDuplicata)
