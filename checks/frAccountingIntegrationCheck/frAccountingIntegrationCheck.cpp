#include "frAccountingIntegrationCheck.h"

#include <cmath>

#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnHistoricoCtb.h"
#include "TnTotalizador.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAccountingIntegrationCheck)

namespace {

constexpr int kBandaLinha = 8, kBandaTexto = 10, kBandaTituloResumo = 11, kBandaResumo = 12, kBandaFimBloco = 13;
const char* const kMoeda = "#,##0.00";
const char* const kVariaveisLinha[] = {"R1", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "RTexto"};
const char* const kVariaveisResumo[] = {"RConta", "RClassif", "RDescr", "RValorDeb", "RValorCred", "RDif"};
enum { kDebito, kCredito };

// Where the postings of an origin come from: the fiscal postings' table and
// key, the letters of the origin key and whether the posting's document is
// the CFOP line's accounting table.
struct TOrigem {
    const char* Titulo;
    const char* Tabela;
    const char* Chave;
    const char* Letras;
    bool Documento;
};
const TOrigem kOrigens[] = {{"Entradas", "LCTOFISENTCFOP", "CHAVELCTOFISENT", "ME", true},
                            {"Entradas Retidas", "LCTOFISENTRETIDO", "CHAVELCTOFISENTRETIDO", "RE", false},
                            {"Saídas", "LCTOFISSAICFOP", "CHAVELCTOFISSAI", "MS", true}};

std::string Valor(double v) { return FormatFloat(kMoeda, v); }
// A value of a summary line: empty when 0.
std::string ValorOuVazio(double v) { return v == 0 ? "" : Valor(v); }

}  // namespace

std::vector<TnMapa::TCampo> TnMapIntegracao::Campos() {
    return {{"CFOP", &CFOP},
            {"ORIGEM", &ORIGEM},
            {"DATALCTO", &DATALCTO},
            {"CODIGOCTBDEB", &CODIGOCTBDEB},
            {"DESCRCONTADEB", &DESCRCONTADEB},
            {"CLASSIFCONTADEB", &CLASSIFCONTADEB},
            {"CODIGOCTBCRED", &CODIGOCTBCRED},
            {"DESCRCONTACRED", &DESCRCONTACRED},
            {"CLASSIFCONTACRED", &CLASSIFCONTACRED},
            {"VALORLCTOCTB", &VALORLCTOCTB},
            {"CODIGOHISTORICO", &CODIGOHISTORICO},
            {"COMPLEMENTOHISTORICO", &COMPLEMENTOHISTORICO},
            {"CODIGOTABCTBFIS", &CODIGOTABCTBFIS}};
}

TfrAccountingIntegrationCheck::TfrAccountingIntegrationCheck(TnrwReport* _ARep) : TnListagemPorEstab(_ARep) {
    Passada().Possuir(FCurHistorico);
    Passada().Possuir(FCdsTotalCFOP);
    Passada().Possuir(FCdsTotalGeralCFOP);
    Passada().Restaurar(FLendo);
}

TnrwNomesUsados TfrAccountingIntegrationCheck::NomesDaDefinicao() const {
    TnrwNomesUsados n;
    n.Parametros = {"pDataInicial", "pDataFinal",  "pCodigoEstab",    "pImpressaoIndividual",
                    "pOrigem",      "pCodigoCFOP", "pCodigoTabCtbFis"};
    n.Bandas = {kBandaLinha, kBandaTexto, kBandaTituloResumo, kBandaResumo, kBandaFimBloco};
    n.Variaveis = {"pTituloRel"};
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisLinha), std::end(kVariaveisLinha));
    n.Variaveis.insert(n.Variaveis.end(), std::begin(kVariaveisResumo), std::end(kVariaveisResumo));
    return n;
}

// ---- the run

void TfrAccountingIntegrationCheck::IniciarListagem() {
    FImpIndividual = ParamInteiro("pImpressaoIndividual", 1) == 1;
    FOrigem = ParamInteiro("pOrigem", 1);
    // Any other origin has no postings table: refused before anything is read.
    if (FOrigem < 1 || FOrigem > 3)
        throw Exception("Origem " + IntToStr(FOrigem) +
                        " inválida: informe 1 (entradas), 2 (entradas retidas) ou 3 (saídas).");
    GetParams()->SetValues("pTituloRel", kOrigens[FOrigem - 1].Titulo);
    FCdsTotalCFOP = std::make_unique<TnTotaisPorChave>(2);
    FCdsTotalGeralCFOP = std::make_unique<TnTotaisPorChave>(2);
}

void TfrAccountingIntegrationCheck::OpcoesCabecalho(TnOpcoesCabecalho& opcoes) const {
    opcoes.Individual = FImpIndividual;
    opcoes.Opcao5 = true;
    opcoes.Bandas = {14, 14};
}

std::string TfrAccountingIntegrationCheck::Consulta(TVariantArray&) {
    std::string condicoes;
    // Each list reaches the statement only as the numbers it parses into.
    const std::pair<const char*, const char*> filtros[] = {{"pCodigoCFOP", "CODIGOCFOP"},
                                                           {"pCodigoTabCtbFis", "CODIGOTABCTBFIS"}};
    for (const auto& [parametro, coluna] : filtros) {
        const std::string texto = Trim(RepParam(parametro));
        if (!texto.empty()) condicoes += Nutilinclusao::FilterInterval(coluna, texto, Nutilinclusao::tiNumero, true, 1);
    }
    return MontarSQL(FOrigem, condicoes);
}

std::string TfrAccountingIntegrationCheck::MontarSQL(int origem, const std::string& condicoes) {
    const TOrigem& o = kOrigens[origem - 1];
    const std::string chave = std::string("S.") + o.Chave;
    // The origin key: the letters and the fiscal key as ten digits (the key
    // plus 10^10 written out, its leading 1 dropped). Both sides are the
    // company's through its marker: an equality of their companies besides
    // would have the planner walk the period's postings for each fiscal line
    // rather than find each line's postings by their key.
    return "SELECT DISTINCT B.CODIGOCFOP as CFOP, B." + std::string(o.Chave) +
        " as ORIGEM, A.DATALCTOCTB as DATALCTO, A.CONTACTBDEB as CODIGOCTBDEB, D.DESCRCONTA as DESCRCONTADEB, "
        "D.CLASSIFCONTA as CLASSIFCONTADEB, A.CONTACTBCRED as CODIGOCTBCRED, C.DESCRCONTA as DESCRCONTACRED, "
        "C.CLASSIFCONTA as CLASSIFCONTACRED, A.VALORLCTOCTB as VALORLCTOCTB, A.CODIGOHISTCTB as CODIGOHISTORICO, "
        "A.COMPLHIST as COMPLEMENTOHISTORICO, B.CODIGOTABCTBFIS as CODIGOTABCTBFIS "
        "from LCTOCTB A join (select S.CODIGOEMPRESA, S.CODIGOCFOP, S.CODIGOTABCTBFIS, " + chave + ", cast('" +
        o.Letras + "'||trim(substr(cast((" + chave +
        " + 10000000000) as varchar(11)), 2, 11)) as varchar(25)) as CHAVE" +
        (o.Documento ? ", cast('T'||cast(S.CODIGOTABCTBFIS as varchar(6)) as varchar(10)) as DOC" : "") + " from " +
        o.Tabela +
        " S where S.CODIGOEMPRESA = :CODIGOEMPRESA and S.CODIGOESTAB = :CODIGOESTAB and S.DATALCTOFIS between "
        ":DATAINCIAL and :DATAFINAL) B on B.CHAVE = A.CHAVEORIGEM" +
        (o.Documento ? " and B.DOC = A.NUMERODCTO" : "") +
        " LEFT JOIN PLANOESPEC C on C.CODIGOEMPRESA = A.CODIGOEMPRESA and A.CONTACTBCRED = C.CONTACTB"
        " LEFT JOIN PLANOESPEC D on D.CODIGOEMPRESA = A.CODIGOEMPRESA and A.CONTACTBDEB = D.CONTACTB"
        " where A.CODIGOEMPRESA = :CODIGOEMPRESA and A.CODIGOESTAB = :CODIGOESTAB and A.DATALCTOCTB between "
        ":DATAINCIAL and :DATAFINAL" +
        condicoes + " order by CFOP, D.CLASSIFCONTA, C.CLASSIFCONTA";
}

void TfrAccountingIntegrationCheck::IniciarPassagem() {
    Cabecalho().Executar(CodigoEmpresa());
    // The establishment's postings are read in a read transaction of their
    // own, committed after its last posting (or when the run fails).
    nDMConexao->StartTransactionRO(1);
    FLendo = true;
}

void TfrAccountingIntegrationCheck::Commit() {
    if (!FLendo) return;
    FLendo = false;
    nDMConexao->CommitRO(1);
}

void TfrAccountingIntegrationCheck::DefinirTotais(TnTotalizador& totais, TnClientDataSet& linhas) {
    FieldMapper().MapearFields(&linhas, &FMap);
    totais.Grupo("CFOP", FMap.CFOP, [this] { AbrirCFOP(); }, [this] { QuebraCFOP(*FCdsTotalCFOP, true); });
}

void TfrAccountingIntegrationCheck::LimparVariaveis() {
    for (const char* v : kVariaveisLinha) RepParam(v, "");
}

void TfrAccountingIntegrationCheck::ImprimirTexto(const std::string& texto) {
    RepParam("RTexto", texto);
    RepPrintSection(kBandaTexto);
}

void TfrAccountingIntegrationCheck::AbrirCFOP() {
    const int cfop = FMap.CFOP->AsInteger();
    Cabecalho().Executar(CodigoEmpresa());
    const TnClientDataSetPtr descricao = Nutildb::PegarRegistroSQL(
        "select DESCRCFOP from CFOP where CODIGOEMPRESA = :CODIGOEMPRESA and CODIGOESTAB = :CODIGOESTAB and "
        "CODIGOCFOP = :CODIGOCFOP",
        {CodigoEmpresa(), CodigoEstab(), cfop});
    std::string texto = "Natureza: " + Nfissfuncoes_u::FormatarCFOP(IntToStr(cfop));
    // A CFOP the establishment's table lacks shows its code alone.
    if (descricao && !descricao->IsEmpty()) texto += " - " + descricao->Fields(0)->AsString();
    ImprimirTexto(texto);
}

void TfrAccountingIntegrationCheck::FimSeNaoCouber() {
    if (Rep()->DelphiCanPrintSection(kBandaLinha)) return;
    LimparVariaveis();
    if (!Rep()->SuppressPageEnd) Rep()->SetCSLIsPageEnd(true);
    RepPrintSection(kBandaLinha);
}

void TfrAccountingIntegrationCheck::ImprimirLinha() {
    TnClientDataSet& linhas = *LinhasDaPassagem();
    // The first posting is checked after the heading of its CFOP; each later
    // one after the posting before it, before the break of its CFOP.
    if (linhas.RecNo() == 1) FimSeNaoCouber();
    const TnMapIntegracao& m = FMap;
    RepParam("R1", m.ORIGEM->AsString());
    RepParam("R3", m.DATALCTO->AsString());
    RepParam("R4", m.CODIGOCTBDEB->AsString());
    RepParam("R5", m.CODIGOCTBCRED->AsString());
    RepParam("R6", Valor(m.VALORLCTOCTB->AsFloat()));
    RepParam("R7", TnHistoricoCtb::Texto(FCurHistorico, *m.CODIGOHISTORICO, *m.COMPLEMENTOHISTORICO));
    RepParam("R8", m.CODIGOTABCTBFIS->AsString());
    RepParam("R9", m.DESCRCONTADEB->AsString());
    RepParam("R10", m.DESCRCONTACRED->AsString());
    AcumularTotais();
    RepPrintSection(kBandaLinha);
    if (linhas.RecNo() < linhas.RecordCount()) FimSeNaoCouber();
}

void TfrAccountingIntegrationCheck::FimDaPassagem() {
    Commit();
    const bool houveBloco = LinhasDaPassagem() && !LinhasDaPassagem()->IsEmpty();
    // Without postings the break before the first one found none to head.
    if (!houveBloco) LinhaEmBranco(kBandaTexto, "RTexto");
    // The last CFOP's summary is followed by no heading.
    LinhaEmBranco(kBandaTexto, "RTexto");
    QuebraCFOP(*FCdsTotalGeralCFOP, houveBloco);
    LinhaEmBranco(kBandaTexto, "RTexto");
}

void TfrAccountingIntegrationCheck::LiberarListagem() { Commit(); }

// ---- the summaries by account

void TfrAccountingIntegrationCheck::QuebraCFOP(TnTotaisPorChave& totais, bool blocoAberto) {
    LimparVariaveis();
    if (blocoAberto) RepPrintSection(kBandaFimBloco);
    TnTotaisPorChave::TImpressao como;
    como.Titulo = [this] { RepPrintSection(kBandaTituloResumo); };
    como.Linha = [this](const TnTotaisPorChave::TLinha& l) {
        const double debito = l.Valores[kDebito], credito = l.Valores[kCredito];
        RepParam("RConta", FormatFloat("##,###,##0", l.Chave[1].AsFloat()));
        RepParam("RClassif", l.Chave[0].AsString());
        RepParam("RDescr", l.Descricao);
        RepParam("RValorDeb", ValorOuVazio(debito));
        RepParam("RValorCred", ValorOuVazio(credito));
        RepParam("RDif", debito != 0 && credito != 0 ? Valor(std::fabs(debito - credito)) : "");
        RepPrintSection(kBandaResumo);
    };
    como.Total = [this](const TnDoubleArray& s) {
        RepParam("RConta", "*** Total");
        RepParam("RClassif", "");
        RepParam("RDescr", "");
        RepParam("RValorDeb", Valor(std::fabs(s[kDebito])));
        RepParam("RValorCred", Valor(std::fabs(s[kCredito])));
        RepParam("RDif", Valor(std::fabs(s[kDebito] - s[kCredito])));
        RepPrintSection(kBandaResumo);
        ImprimirTexto(std::string(240, '_'));
    };
    totais.Imprimir({}, como);
    totais.Limpar();
}

void TfrAccountingIntegrationCheck::AcumularTotais() {
    for (TnTotaisPorChave* t : {FCdsTotalCFOP.get(), FCdsTotalGeralCFOP.get()}) {
        AcumularConta(*t, *FMap.CODIGOCTBDEB, *FMap.CLASSIFCONTADEB, *FMap.DESCRCONTADEB, true);
        AcumularConta(*t, *FMap.CODIGOCTBCRED, *FMap.CLASSIFCONTACRED, *FMap.DESCRCONTACRED, false);
    }
}

void TfrAccountingIntegrationCheck::AcumularConta(TnTotaisPorChave& totais, const TField& conta, const TField& classif,
                                                  const TField& descr, bool debito) {
    const double codigo = conta.AsFloat();
    if (codigo == 0) return;
    const double valor = FMap.VALORLCTOCTB->AsFloat();
    // Printed in the order of the classification (as long as the table's
    // column holds), each account on its line.
    totais.Somar({Variant(Copy(classif.AsString(), 1, 30)), Variant(codigo)},
                 [&descr] { return Copy(descr.AsString(), 1, 50); }, debito ? TnDoubleArray{valor, 0} : TnDoubleArray{0, valor});
}
