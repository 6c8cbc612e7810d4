#include "frIssuedFiscalDocs.h"

#include <algorithm>

#include "AoSair.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIssuedFiscalDocs)

namespace {

constexpr int kBandaEspaco = 9, kBandaGrupo = 10, kBandaFaltantes = 11, kBandaBranco = 12;
// Past this many numbers in a row a hole is one item: a far jump of the
// numbering would otherwise list millions of numbers.
constexpr long long kMaiorSequencia = 999;

const char* const kSelecao = "select L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.NUMERONF, L.NUMERONFFINAL";
const char* const kFiltro =
    " where L.CODIGOEMPRESA = :CodigoEmpresa and L.CODIGOESTAB = :CodigoEstab and L.DATALCTOFIS between :DataInicial "
    "and :DataFinal";

// A line of missing numbers: whole numbers, at most kLinha characters (the
// 18 six-digit numbers of the host's lines).
constexpr std::size_t kLinha = 126;

std::vector<std::string> LinhasDeFaltantes(const std::vector<std::string>& itens) {
    std::vector<std::string> linhas(1);
    for (const std::string& item : itens) {
        if (!linhas.back().empty() && linhas.back().size() + item.size() > kLinha) linhas.emplace_back();
        linhas.back() += item;
    }
    return linhas;
}

std::string Numero6(long long n) { return FormatFloat("000000", static_cast<double>(n)); }

}  // namespace

TnrwNomesUsados TfrIssuedFiscalDocs::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pNumeroDocIni", "pNumeroDocFim", "pDataFinal",
                    "pEspecie",     "pSerie",        "pSubserie",     "pCodigoEstab"};
    n.Bandas = {kBandaEspaco, kBandaGrupo, kBandaFaltantes, kBandaBranco};
    n.Variaveis = {"REspecie", "RSerie", "RSubSerie", "RNotaIniFin", "RNotas", "R1", "RTexto"};
    return n;
}

void TfrIssuedFiscalDocs::IniciarListagem() {
    FNumeroDocIni = ParamInteiro("pNumeroDocIni", 0);
    FNumeroDocFim = ParamInteiro("pNumeroDocFim", 0);
    FComNumeroDocIni = !Trim(RepParam("pNumeroDocIni")).empty();
    FComNumeroDocFim = !Trim(RepParam("pNumeroDocFim")).empty();
    FEspecie = Trim(RepParam("pEspecie"));
    FSerie = Trim(RepParam("pSerie"));
    FSubserie = Trim(RepParam("pSubserie"));
}

// The exits, the cancelled CF-e ranges of the exits and the entries the
// establishment issued, each under the same optional conditions (bound).
std::string TfrIssuedFiscalDocs::Consulta(TVariantArray& valores) {
    std::string c;
    const auto condicao = [&c, &valores](const std::string& texto, const std::string& marcador, Variant valor) {
        c += texto + marcador + "\r\n";
        valores.push_back(valor);
    };
    if (!FEspecie.empty()) condicao(" and L.ESPECIENF = ", ":pEspecie", FEspecie);
    if (!FSerie.empty()) condicao(" and L.SERIENF = ", ":pSerie", FSerie);
    if (!FSubserie.empty()) condicao(" and L.SUBSERIENF = ", ":pSubserie", FSubserie);
    // A number typed is a bound, 0 included (a text that is no number reads 0).
    if (FComNumeroDocIni) condicao(" and L.NUMERONF >= ", ":pNumeroDocIni", FNumeroDocIni);
    if (FComNumeroDocFim) condicao(" and L.NUMERONF <= ", ":pNumeroDocFim", FNumeroDocFim);
    return std::string(kSelecao) + " from LCTOFISSAI L" + kFiltro + c + " union all " + kSelecao +
           " from (select LS.CODIGOEMPRESA, LS.CODIGOESTAB, LS.DATALCTOFIS, LS.ESPECIENF, LS.SERIENF, LS.SUBSERIENF, "
           "LC.NUMERONF, LC.NUMERONFFINAL from LCTOFISSAI LS join LCTOFISSAICFECANC LC on LC.CODIGOEMPRESA = "
           "LS.CODIGOEMPRESA and LC.CHAVELCTOFISSAI = LS.CHAVELCTOFISSAI) L" +
           kFiltro + c +
           " union all select L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.NUMERONF, L.NUMERONF as NUMERONFFINAL from "
           "LCTOFISENT L" +
           kFiltro + " and L.EMITENTENF = 'P' " + c + " order by 1, 2, 3, 4 ";
}

void TfrIssuedFiscalDocs::IniciarPassagem() {
    Cabecalho().Executar(CodigoEmpresa());
    FGrupoImpresso = false;
}

void TfrIssuedFiscalDocs::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    FEspecieNF = linhas.FieldByName("ESPECIENF");
    FSerieNF = linhas.FieldByName("SERIENF");
    FSubSerieNF = linhas.FieldByName("SUBSERIENF");
    FNumeroNF = linhas.FieldByName("NUMERONF");
    FNumeroNFFinal = linhas.FieldByName("NUMERONFFINAL");
    totais.Grupo(
        "grupo", [this] { return Variant(Grupo()); }, [this] { AbrirGrupo(); }, [this] { FecharGrupo(); });
}

long long TfrIssuedFiscalDocs::Numero() const { return FNumeroNF->AsLargeInt(); }

long long TfrIssuedFiscalDocs::NumeroFinal() const {
    const long long numero = Numero();
    if (FNumeroNFFinal->IsNull()) return numero;
    return std::max(numero, static_cast<long long>(FNumeroNFFinal->AsLargeInt()));
}

// The three texts trimmed: a series with a trailing blank is the plain one.
std::string TfrIssuedFiscalDocs::Grupo() const {
    return Trim(FEspecieNF->AsString()) + '\x1f' + Trim(FSerieNF->AsString()) + '\x1f' +
           Trim(FSubSerieNF->AsString());
}

void TfrIssuedFiscalDocs::AbrirGrupo() {
    FPrimeiro = Numero();
    FUltimo = NumeroFinal();
    FFaltantes.clear();
}

// The range covered goes as far as the largest final number so far: a row
// inside another leaves none of the outer row's numbers missing.
void TfrIssuedFiscalDocs::ImprimirLinha() {
    const long long numero = Numero();
    if (FUltimo < numero) Acrescentar(FFaltantes, FUltimo + 1, numero - 1);
    FUltimo = std::max(FUltimo, NumeroFinal());
}

void TfrIssuedFiscalDocs::Acrescentar(std::vector<std::string>& itens, long long de, long long ate) {
    if (ate - de + 1 > kMaiorSequencia) {
        itens.push_back(Numero6(de) + " até " + Numero6(ate) + " ");
        return;
    }
    for (long long n = de; n <= ate; ++n) itens.push_back(Numero6(n) + " ");
}

void TfrIssuedFiscalDocs::FecharGrupo() {
    if (FFaltantes.empty()) return;
    long long primeiro = FPrimeiro, ultimo = FUltimo;
    if (FNumeroDocIni > 0 && FNumeroDocIni < primeiro) {
        std::vector<std::string> antes;
        Acrescentar(antes, FNumeroDocIni, primeiro - 1);
        FFaltantes.insert(FFaltantes.begin(), antes.begin(), antes.end());
        primeiro = FNumeroDocIni;
    }
    if (FNumeroDocFim > 0 && FNumeroDocFim > ultimo) {
        Acrescentar(FFaltantes, ultimo + 1, FNumeroDocFim);
        ultimo = FNumeroDocFim;
    }
    RepParam("R1", "");
    RepParam("REspecie", Trim(FEspecieNF->AsString()));
    RepParam("RSerie", Trim(FSerieNF->AsString()));
    RepParam("RSubSerie", Trim(FSubSerieNF->AsString()));
    RepParam("RNotaIniFin", primeiro == ultimo ? Numero6(primeiro) : Numero6(primeiro) + " até " + Numero6(ultimo));
    TnrwReport* rep = Rep();
    if (FGrupoImpresso && !rep->SuppressPageEnd && !rep->DelphiCanPrintSection(kBandaEspaco))
        RepEndOfPage(true);
    else if (FGrupoImpresso || rep->PaginaAberta())
        // Also the first group on a page an establishment before left open
        // (no page ends between them).
        ImprimirCabecalhoDoGrupo();
    for (const std::string& linha : LinhasDeFaltantes(FFaltantes)) {
        if (!rep->DelphiCanPrintSection(kBandaFaltantes) && !rep->SuppressPageEnd) RepParam("R1", "Continuação...");
        RepParam("RNotas", linha);
        RepPrintSection(kBandaFaltantes);
    }
    LinhaEmBranco(kBandaBranco, "RTexto");
    FFaltantes.clear();
    FGrupoImpresso = true;
}

// A heading with no room left opens the writer's next page, whose header
// would print it too: that page shows it once, under its header.
void TfrIssuedFiscalDocs::ImprimirCabecalhoDoGrupo() {
    FCabecalhoDoGrupo = true;
    auto fim = AoSair([this] { FCabecalhoDoGrupo = false; });
    RepPrintSection(kBandaGrupo);
}

void TfrIssuedFiscalDocs::AposCabecalho() {
    if (!FCabecalhoDoGrupo) RepPrintSection(kBandaGrupo);
}

// Under SuppressPageEnd the companies share the pages too.
bool TfrIssuedFiscalDocs::PaginaPorEmpresa() const { return !Rep()->SuppressPageEnd; }

void TfrIssuedFiscalDocs::FimDaPassagem() {
    if (!LinhasDaPassagem()->IsEmpty() && !Rep()->SuppressPageEnd) RepEndOfPage(true);
}
