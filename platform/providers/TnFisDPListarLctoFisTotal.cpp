// The totals provider: every table comes from SQL over the posting tables
// (the tax lines of LCTOFIS*CFOP, the complements of LCTOFIS*COMPL as tax
// type 12); the lines of a movement are read once, and the totals, the
// documents and the tax lines are made from them.
// It adds up what the tables hold and computes no tax of its own
// (VALOREXVALORADICIONAL is the posted value, whatever
// pCalcularVlrAdicional says).
//
// Cancelled documents (CANCELADA = 1) are left out of the totals and of
// every list: a cancelled document has no tax to total. A run without
// totals (pTipoTotal 0) lists them too, with their lines, for the books
// that print the cancelled numbers.
#include "TnFisDPListarLctoFisTotal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_map>
#include <optional>
#include <set>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnCondicaoSql.h"
#include "TnConsultaProvedor.h"
#include "TnFDTableSQLite.h"
#include "TnParamsProvedor.h"
#include "TnTabelaProvedor.h"
#include "nDMConexao.h"

using provedores::TCondicao;
using rtl::Variant;

namespace {

const char* const kClasse = "TnFisDPListarLctoFisTotal";

const char* const kParametros[] = {
    "pDataInicial", "pDataFinal", "pCodigoEmpresa", "pCodigoEstab", "pTipoTotal", "pListarICMS", "pListarISS",
    "pListarIPI", "pListarFunRural", "pListarComplementar", "pListarSubTribut", "pListarPISCOFINS",
    "pListarHistorico", "pEntrada", "pSaida", "pCodigoCFOP", "pCodigoPessoa", "pCodigoMunic", "pAliquota",
    "pSiglaEstado", "pControleDados", "pListarAgropecuario", "pListarDadosPessoa", "pCampoAdicional",
    "pDetalharOrigem", "pUsaEstadoOrigemSaida", "pSomenteFrete", "pCalcularVlrAdicional", "pApurarIPIDetProd",
    "pEhTotalIPISP", "pOperacaoFisST", "pEspecie", "pHoraInicial", "pHoraFinal", "pCodigoUsuario", "pTipoPeriodo",
    "pNaoUsaFinalidadeNormal",
};

using TLinha = std::vector<Variant>;
using TLinhas = std::vector<TLinha>;
using F = TFieldType;

const std::vector<TFieldDef> kTotal = {
    {"ORIGEM", F::ftString, 1},         {"CODIGOESTAB", F::ftInteger, 0},     {"SIGLAESTADOORIGEM", F::ftString, 2},
    {"CODIGOMUNICORIGEM", F::ftInteger, 0}, {"ALIQIMPOSTO", F::ftFloat, 0},   {"CODIGOCFOP", F::ftInteger, 0},
    {"CODIGOPESSOA", F::ftInteger, 0},  {"NOMEPESSOA", F::ftString, 100},     {"CODIGOHISTFIS", F::ftInteger, 0},
    {"DATALCTOFIS", F::ftDate, 0},      {"TIPOIMPOSTO", F::ftInteger, 0},     {"CODIGOOPERACAOFIS", F::ftInteger, 0},
    {"TIPOREGISTRO", F::ftInteger, 0},  {"VALORCONTABIL", F::ftFloat, 0},     {"BASEIMPOSTO", F::ftFloat, 0},
    {"VALORIMPOSTO", F::ftFloat, 0},    {"ISENTASIMPOSTO", F::ftFloat, 0},    {"OUTRASIMPOSTO", F::ftFloat, 0},
    {"VALORFCPST", F::ftFloat, 0},      {"VALORSTDEDUZIDO", F::ftFloat, 0},   {"VALOREXVALORADICIONAL", F::ftFloat, 0},
};

const std::vector<TFieldDef> kDocFiscal = {
    {"CHAVELCTOFIS", F::ftLargeint, 0}, {"ORIGEM", F::ftString, 1},         {"CODIGOESTAB", F::ftInteger, 0},
    {"DATALCTOFIS", F::ftDate, 0},      {"DATAHORALCTOFIS", F::ftDateTime, 0}, {"DATAEMISSAO", F::ftDate, 0},
    {"NUMERONF", F::ftInteger, 0},      {"NUMERONFFINAL", F::ftInteger, 0}, {"ESPECIENF", F::ftString, 20},
    {"SERIENF", F::ftString, 4},        {"SUBSERIENF", F::ftString, 20},    {"CODIGOPESSOA", F::ftInteger, 0},
    {"SIGLAESTADOORIGEM", F::ftString, 2}, {"CODIGOMUNICORIGEM", F::ftInteger, 0}, {"CODIGOHISTFIS", F::ftInteger, 0},
    {"VALORCONTABIL", F::ftFloat, 0},   {"CDMODELO", F::ftString, 4},       {"CANCELADA", F::ftInteger, 0},
    {"COMPLHIST", F::ftString, 1000},   {"CODIGOTIPODCTOSINTEGRA", F::ftInteger, 0},
};

const std::vector<TFieldDef> kImposto = {
    {"CHAVELCTOFIS", F::ftLargeint, 0}, {"ORIGEM", F::ftString, 1},         {"CODIGOCFOP", F::ftInteger, 0},
    {"ALIQIMPOSTO", F::ftFloat, 0},     {"DATALCTOFIS", F::ftDate, 0},      {"NUMERONF", F::ftInteger, 0},
    {"NOMEPESSOA", F::ftString, 100},   {"TIPOIMPOSTO", F::ftInteger, 0},   {"CODIGOOPERACAOFIS", F::ftInteger, 0},
    {"SIGLAESTADOSUBST", F::ftString, 2}, {"VALORCONTABIL", F::ftFloat, 0}, {"BASEIMPOSTO", F::ftFloat, 0},
    {"VALORIMPOSTO", F::ftFloat, 0},    {"ISENTASIMPOSTO", F::ftFloat, 0},  {"OUTRASIMPOSTO", F::ftFloat, 0},
    {"VALORFCPST", F::ftFloat, 0},      {"VALORSTDEDUZIDO", F::ftFloat, 0}, {"VALOREXVALORADICIONAL", F::ftFloat, 0},
    // The document's state, so that the lines of one state are found
    // without reading the others.
    {"SIGLAESTADOORIGEM", F::ftString, 2},
};

const std::vector<TFieldDef> kPisCofins = {
    {"ORIGEM", F::ftString, 1},        {"CHAVELCTOFIS", F::ftLargeint, 0}, {"SEQ", F::ftInteger, 0},
    {"CODIGOPRODUTO", F::ftInteger, 0}, {"CODIGOCFOP", F::ftInteger, 0},  {"VALORCONTABIL", F::ftFloat, 0},
    {"BASEPISCOFINS", F::ftFloat, 0},  {"ALIQPIS", F::ftFloat, 0},         {"VALORPIS", F::ftFloat, 0},
    {"ALIQCOFINS", F::ftFloat, 0},     {"VALORCOFINS", F::ftFloat, 0},
};

// The establishments with the columns of their address that the protocol
// prints, under the names it reads them by.
const std::vector<TFieldDef> kFilial = {
    {"CODIGOESTAB", F::ftInteger, 0},    {"APELIDOESTAB", F::ftString, 30},   {"NOMEESTAB", F::ftString, 100},
    {"NOMEESTABCOMPLETO", F::ftString, 150}, {"TIPOINSCR", F::ftInteger, 0},  {"INSCRFEDERAL", F::ftString, 20},
    {"INSCRESTAD", F::ftString, 20},     {"SIGLAESTADO", F::ftString, 2},     {"CODIGOMUNIC", F::ftInteger, 0},
    {"LOGRADESTAB", F::ftString, 10},    {"ENDERECOESTAB", F::ftString, 100}, {"NUMENDERESTAB", F::ftString, 10},
    {"COMPLENDERESTAB", F::ftString, 40}, {"BAIRROENDERESTAB", F::ftString, 60}, {"CEPENDERESTAB", F::ftString, 9},
    {"DDDFONE", F::ftString, 4},         {"NUMEROFONE", F::ftString, 15},
};

const std::vector<TFieldDef> kPessoa = {
    {"CODIGOPESSOA", F::ftInteger, 0}, {"NOMEPESSOA", F::ftString, 100}, {"INSCRFEDERAL", F::ftString, 20},
    {"TIPOINSCR", F::ftInteger, 0},    {"INSCRESTAD", F::ftString, 20},  {"PRODUTRURAL", F::ftInteger, 0},
    {"INSCRPROD", F::ftString, 20},    {"SIGLAESTADO", F::ftString, 2},  {"CODIGOMUNIC", F::ftInteger, 0},
};

const std::vector<TFieldDef> kCFOP = {
    {"CODIGOCFOP", F::ftInteger, 0}, {"CODIGOESTAB", F::ftInteger, 0}, {"DESCRCFOP", F::ftString, 200},
    {"APURAIPI", F::ftInteger, 0},   {"FINALIDADE", F::ftInteger, 0},
};

const std::vector<TFieldDef> kOperacaoFis = {{"CODIGOOPERACAOFIS", F::ftInteger, 0},
                                             {"DESCROPERACAOFIS", F::ftString, 200}};

const std::vector<TFieldDef> kEstado = {{"SIGLAESTADO", F::ftString, 2}, {"NOMEESTADO", F::ftString, 40}};

const std::vector<TFieldDef> kMunicipio = {
    {"CODIGOMUNIC", F::ftInteger, 0},    {"NOMEMUNIC", F::ftString, 60},  {"SIGLAESTADO", F::ftString, 2},
    {"CODIGOFEDERAL", F::ftString, 10},  {"CODIGOESTAD", F::ftString, 10}, {"CODIGORAIS", F::ftString, 10},
    {"CODIGOSECUND", F::ftString, 10},
};

const std::vector<TFieldDef> kHistoricoFis = {{"CODIGOHISTFIS", F::ftInteger, 0}, {"DESCRHISTFIS", F::ftString, 200}};

// The document's columns a tax line also keeps in the provider's file, so
// that a report reading the lines of some documents reads only theirs.
const std::vector<TFieldDef> kDocumentoNaLinha = {
    {"CODIGOESTAB", F::ftInteger, 0}, {"CODIGOMUNICORIGEM", F::ftInteger, 0}, {"CODIGOPESSOA", F::ftInteger, 0},
    {"CODIGOHISTFIS", F::ftInteger, 0}};

// The named tables the provider publishes, the three member tables first.
struct TTabela {
    const char* Componente;
    const std::vector<TFieldDef>* Campos;
};
enum { tDocFiscal, tImposto, tPisCofins, tTotal, tFilial, tPessoa, tCFOP, tOperacaoFis, tEstado, tMunicipio, tHistorico };
const TTabela kTabelas[] = {
    {"cdsDocFiscal", &kDocFiscal}, {"cdsImposto", &kImposto},     {"cdsPisCofins", &kPisCofins},
    {"cdsTotal", &kTotal},         {"cdsFilial", &kFilial},       {"cdsPessoa", &kPessoa},
    {"cdsCFOP", &kCFOP},           {"cdsOperacaoFis", &kOperacaoFis}, {"cdsEstado", &kEstado},
    {"cdsMunicipio", &kMunicipio}, {"cdsHistoricoFis", &kHistoricoFis},
};
// The tables of the SQLite file, by member table.
const char* const kTabelasSQLite[] = {"DOCFISCAL", "IMPOSTO", "PISCOFINS"};

using provedores::TConsulta;

bool g_UsarSQLite = false;

std::string Es(char origem) { return origem == 'A' ? "ENT" : "SAI"; }

}  // namespace

namespace {

// The run's parameters, read and checked.
struct TParametros {
    rtl::TDateTime DataInicial = 0, DataFinal = 0;
    std::int64_t Empresa = 0;
    int TipoTotal = 0;
    std::vector<int> Impostos;  // of the CFOP rows
    bool Complemento = false, PisCofins = false, Historico = false, Entrada = false, Saida = false;
    bool Listar = true, LinhasImposto = true, Agropecuario = false, DadosPessoa = false, PorContribuinte = false, NomePessoa = false;
    bool EstadoOrigemSaida = false, SomenteFrete = false;
    std::vector<Nutilinclusao::TIntervalo> Estabs, CFOPs, Pessoas, Municipios, OperacoesST;
    std::optional<double> Aliquota;
    std::string SiglaEstado;
    bool PorHora = false;
    rtl::TDateTime Inicio = 0, Fim = 0;  // with hours
};

}  // namespace

struct TnFisDPListarLctoFisTotal::TDados {
    TParametros P;
    // The SQLite file of the lines the memory tables list ("" until the
    // first run that needs it), and a file of its own for each SQLite member
    // table, so that they are written at once; deleted with the provider.
    std::string Arquivo;
    std::string ArquivoTabela[3];
    const std::string& ArquivoDe(int indice) {
        std::string& a = ArquivoTabela[indice];
        if (a.empty()) a = Nutildb::CriarArquivoTemporario("totais");
        return a;
    }
};

TnFisDPListarLctoFisTotal::TnFisDPListarLctoFisTotal(rtl::TComponent* owner)
    : TnDMPowerParam(owner), UsarFDTableSQLite(g_UsarSQLite), FDados(std::make_unique<TDados>()) {
    for (const char* p : kParametros) FParams.Param(p);
}

TnFisDPListarLctoFisTotal::~TnFisDPListarLctoFisTotal() {
    // The tables go first: none keeps a file, and the files go even when a
    // run failed.
    for (int i : {tDocFiscal, tImposto, tPisCofins}) delete TComponent::FindComponent(kTabelas[i].Componente);
    std::error_code ec;
    for (const std::string* a : {&FDados->Arquivo, &FDados->ArquivoTabela[0], &FDados->ArquivoTabela[1],
                                 &FDados->ArquivoTabela[2]})
        if (!a->empty()) std::filesystem::remove(*a, ec);
}

void TnFisDPListarLctoFisTotal::DefinirUsarSQLite(bool usar) { g_UsarSQLite = usar; }
bool TnFisDPListarLctoFisTotal::UsarSQLite() { return g_UsarSQLite; }

void TnFisDPListarLctoFisTotal::AtualizarIndice(TnClientDataSet* tabela, const std::string& campos) {
    if (!tabela) throw rtl::Exception(std::string(kClasse) + ".AtualizarIndice: tabela inexistente");
    tabela->SetIndexFieldNames(campos);
}

TnClientDataSetPtr TnFisDPListarLctoFisTotal::ClonarTabela(TnClientDataSet* tabela, const std::string& sufixo,
                                                           bool vazia) {
    if (!tabela) throw rtl::Exception(std::string(kClasse) + ".ClonarTabela: tabela inexistente");
    std::vector<TFieldDef> defs;
    for (int i = 0; i < tabela->FieldDefs().Count(); ++i) defs.push_back(tabela->FieldDefs().Items(i));
    auto* arquivo = dynamic_cast<TnFDTableSQLite*>(tabela);
    if (!arquivo) {
        if (!vazia) return Nutildb::CloneCDS(tabela);
        auto copia = std::make_unique<TnClientDataSet>();
        copia->Carregar(defs, {});
        copia->SetIndexFieldNames(tabela->IndexFieldNames());
        return copia;
    }
    auto copia = std::make_unique<TnFDTableSQLite>();
    copia->SetDatabase(Nutildb::CriarArquivoTemporario("totais_" + sufixo));
    copia->ApagarArquivoAoLiberar(true);
    copia->SetTableName(arquivo->TableName());
    copia->SetIndexFieldNames(arquivo->IndexFieldNames());
    if (vazia) {
        copia->Criar(defs, {});
        return copia;
    }
    arquivo->Gravar();
    std::filesystem::copy_file(arquivo->Database(), copia->Database(), std::filesystem::copy_options::overwrite_existing);
    copia->Open();
    return copia;
}

namespace {

bool Opcao(const TnpqPowerParam& p, const char* nome) { return provedores::OpcaoParam(p, nome); }

int Inteiro(const TnpqPowerParam& p, const char* nome, int padrao) {
    return provedores::InteiroParam(p, kClasse, nome, padrao);
}

std::optional<double> Decimal(const TnpqPowerParam& p, const char* nome) {
    return provedores::DecimalParam(p, kClasse, nome);
}

std::vector<Nutilinclusao::TIntervalo> Lista(const TnpqPowerParam& p, const char* nome) {
    return provedores::ListaParam(p, kClasse, nome);
}

// A time of day given in minutes (pHoraInicial, pHoraFinal).
double Minutos(const TnpqPowerParam& p, const char* nome) {
    auto v = Decimal(p, nome);
    return v ? *v : 0;
}

}  // namespace

void TnFisDPListarLctoFisTotal::Preparar() {}

namespace {

// The SQL of one run: the conditions and the tax lines of a movement.
class TSql {
public:
    explicit TSql(const TParametros& d) : D(d) {}

    // Company, establishments, period, and what the parameters ask of the
    // document L of the movement (P its person).
    void CondicaoDocumento(TCondicao& c, char origem) const {
        c.Adicionar("L.CODIGOEMPRESA = " + c.Marca(static_cast<long long>(D.Empresa)));
        c.Lista("L.CODIGOESTAB", D.Estabs);
        // Markers in the order they stand in the text.
        const std::string de = c.Marca(Variant::FromDate(D.DataInicial));
        c.Adicionar("L.DATALCTOFIS between " + de + " and " + c.Marca(Variant::FromDate(D.DataFinal)));
        if (D.PorHora) {
            const std::string inicio = c.Marca(Variant::FromDate(D.Inicio));
            c.Adicionar("L.DATAHORALCTOFIS between " + inicio + " and " + c.Marca(Variant::FromDate(D.Fim)));
        }
        if (D.TipoTotal != 0) c.Adicionar("coalesce(L.CANCELADA, 0) <> 1");
        c.Lista("L.CODIGOPESSOA", D.Pessoas);
        c.Lista("L.CODIGOMUNICORIGEM", D.Municipios);
        const std::string frete = "exists (select 1 from LCTOFISSAICONFRETE F where F.CODIGOEMPRESA = L.CODIGOEMPRESA "
                                  "and F.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI";
        if (!D.SiglaEstado.empty()) {
            // Freight by the state the carriage starts in.
            if (D.EstadoOrigemSaida && origem == 'B')
                c.Adicionar(frete + " and F.SIGLAESTADO = " + c.Marca(D.SiglaEstado) + ")");
            else
                c.Adicionar("L.SIGLAESTADOORIGEM = " + c.Marca(D.SiglaEstado));
        }
        if (D.SomenteFrete) c.Adicionar(origem == 'B' ? frete + ")" : "1 = 0");
        if (D.Agropecuario) c.Adicionar("P.PRODUTRURAL = 1");
    }

    // The listed tax lines of the movement: its CFOP rows of the taxes
    // asked and, when asked, its complements (tax type 12). Columns:
    // document's, then line's.
    // Which of the movement's lines a statement reads: the CFOP rows and the
    // complements together, or one kind alone.
    enum TParte { pTodas, pCFOP, pComplementos };

    TConsulta Linhas(char origem, const std::string& prefixo, bool comDocumento = false, TParte parte = pTodas) const {
        const std::string es = Es(origem);
        // The document's own columns, for a list of documents made from the
        // lines (after the line's).
        const std::string doc = comDocumento ? ", L.DATAHORALCTOFIS as DATAHORALCTOFIS, L.DATAEMISSAO as DATAEMISSAO, "
                                               "L.NUMERONFFINAL as NUMERONFFINAL, L.ESPECIENF as ESPECIENF, "
                                               "L.SERIENF as SERIENF, L.SUBSERIENF as SUBSERIENF, "
                                               "L.VALORCONTABIL as VALORCONTABILDOC, L.CDMODELO as CDMODELO, "
                                               "L.CANCELADA as CANCELADA, L.COMPLHIST as COMPLHIST, "
                                               "L.CODIGOTIPODCTOSINTEGRA as CODIGOTIPODCTOSINTEGRA "
                                             : "";
        const std::string o = std::string("cast('") + origem + "' as varchar(1)) as ORIGEM, ";
        // The person's name only where a key, an order or a filter needs it.
        const bool comPessoa = D.NomePessoa || D.Agropecuario;
        const std::string pessoa = comPessoa ? " left join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA" : "";
        const std::string documento =
            o + "L.CODIGOESTAB as CODIGOESTAB, L.CHAVELCTOFIS" + es +
            " as CHAVELCTOFIS, L.SIGLAESTADOORIGEM as SIGLAESTADOORIGEM, L.CODIGOMUNICORIGEM as CODIGOMUNICORIGEM, "
            "L.CODIGOPESSOA as CODIGOPESSOA, " + std::string(comPessoa ? "P.NOMEPESSOA" : "cast(null as varchar(100))") +
            " as NOMEPESSOA, L.CODIGOHISTFIS as CODIGOHISTFIS, "
            "L.DATALCTOFIS as DATALCTOFIS, L.NUMERONF as NUMERONF, L.CONTRIBUINTE as CONTRIBUINTE, ";
        TConsulta q;
        if (!D.Impostos.empty() && parte != pComplementos) {
            TCondicao c(prefixo + "c");
            std::string tipos;
            for (int t : D.Impostos) tipos += (tipos.empty() ? "" : ", ") + std::to_string(t);
            // The totals alone of one establishment: its tax rows of the
            // taxes asked lead, on their index by tax and date, each finding
            // its document by key, so that a run of one tax reads its own
            // rows rather than every document of the period. A tax row's
            // date is its document's; the document's conditions still hold.
            const bool linhasAFrente = !D.LinhasImposto && D.Estabs.size() == 1 && D.Estabs[0].Inicio == D.Estabs[0].Fim;
            if (linhasAFrente) {
                c.Adicionar("C.CODIGOEMPRESA = " + c.Marca(static_cast<long long>(D.Empresa)));
                c.Adicionar("C.CODIGOESTAB = " + c.Marca(static_cast<long long>(D.Estabs[0].Inicio)));
                c.Adicionar("C.TIPOIMPOSTO in (" + tipos + ")");
                const std::string de = c.Marca(Variant::FromDate(D.DataInicial));
                c.Adicionar("C.DATALCTOFIS between " + de + " and " + c.Marca(Variant::FromDate(D.DataFinal)));
                c.Adicionar("L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFIS" + es + " = C.CHAVELCTOFIS" + es +
                            " and L.CODIGOESTAB = C.CODIGOESTAB");
            }
            CondicaoDocumento(c, origem);
            if (!linhasAFrente) c.Adicionar("C.TIPOIMPOSTO in (" + tipos + ")");
            c.Lista("C.CODIGOCFOP", D.CFOPs);
            if (D.Aliquota) c.Adicionar("abs(C.ALIQIMPOSTO - " + c.Marca(*D.Aliquota) + ") < 0.00001");
            if (!D.OperacoesST.empty())
                c.Adicionar("(C.TIPOIMPOSTO <> 13 or " + c.Trecho("C.CODIGOOPERACAOFIS", D.OperacoesST) + ")");
            q.Juntar("select " + documento +
                         "C.CODIGOCFOP as CODIGOCFOP, C.ALIQIMPOSTO as ALIQIMPOSTO, C.TIPOIMPOSTO as TIPOIMPOSTO, "
                         "C.CODIGOOPERACAOFIS as CODIGOOPERACAOFIS, C.SIGLAESTADOSUBST as SIGLAESTADOSUBST, "
                         "C.VALORCONTABILIMPOSTO as VALORCONTABIL, C.BASECALCULOIMPOSTO as BASEIMPOSTO, "
                         "C.VALORIMPOSTO as VALORIMPOSTO, C.ISENTASIMPOSTO as ISENTASIMPOSTO, "
                         "C.OUTRASIMPOSTO as OUTRASIMPOSTO, C.VALORFCPST as VALORFCPST, "
                         "C.VALORSTDEDUZIDO as VALORSTDEDUZIDO, C.VALOREXVALORADICIONAL as VALOREXVALORADICIONAL" +
                         doc +
                         (linhasAFrente ? " from LCTOFIS" + es + "CFOP C cross join LCTOFIS" + es + " L"
                                        : " from LCTOFIS" + es + " L join LCTOFIS" + es +
                                              "CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CODIGOESTAB = "
                                              "L.CODIGOESTAB and C.CHAVELCTOFIS" + es + " = L.CHAVELCTOFIS" + es) +
                         pessoa + c.Sql(),
                     c.Valores());
        }
        if (D.Complemento && parte != pCFOP) {
            TCondicao c(prefixo + "k");
            // Driven from the company's complements, few beside its
            // documents: each finds its document by key. Alone, they are
            // read in the table's own order, so that their documents are
            // found one after the other rather than all over the table
            // (their company's index would walk them by date); the index's
            // order comes back from the two columns they add.
            const bool soComplementos = parte == pComplementos;
            const std::string empresa = soComplementos ? "K.CODIGOEMPRESA + 0" : "K.CODIGOEMPRESA";
            c.Adicionar(empresa + " = " + c.Marca(static_cast<long long>(D.Empresa)));
            c.Adicionar("L.CODIGOEMPRESA = " + empresa + " and K.CHAVELCTOFIS" + es + " = L.CHAVELCTOFIS" + es);
            CondicaoDocumento(c, origem);
            c.Lista("K.CODIGOCFOP", D.CFOPs);
            if (D.Aliquota) c.Adicionar("abs(K.ALIQCOMPL - " + c.Marca(*D.Aliquota) + ") < 0.00001");
            const std::string zero = "cast(0 as double precision)";
            q.Juntar(std::string(q.Sql.empty() ? "" : " union all ") + "select " + documento +
                         "K.CODIGOCFOP as CODIGOCFOP, K.ALIQCOMPL as ALIQIMPOSTO, 12 as TIPOIMPOSTO, "
                         "K.CODIGOOPERACAOFIS as CODIGOOPERACAOFIS, cast(null as char(2)) as SIGLAESTADOSUBST, " +
                         zero + " as VALORCONTABIL, K.BASECALCULOCOMPL as BASEIMPOSTO, K.VALORCOMPL as VALORIMPOSTO, " +
                         zero + " as ISENTASIMPOSTO, " + zero + " as OUTRASIMPOSTO, " + zero + " as VALORFCPST, " +
                         zero + " as VALORSTDEDUZIDO, " + zero + " as VALOREXVALORADICIONAL" + doc +
                         (soComplementos ? ", K.CODIGOESTAB as ESTABCOMPL, K.DATALCTOFIS as DATACOMPL" : "") +
                         " from LCTOFIS" + es + "COMPL K cross join LCTOFIS" + es + " L" + pessoa + c.Sql(),
                     c.Valores());
        }
        return q;
    }

    TConsulta LinhasComDocumento(char origem, TParte parte) const { return Linhas(origem, "l", true, parte); }
    TConsulta LinhasSemDocumento(char origem, TParte parte) const { return Linhas(origem, "l", false, parte); }

    TConsulta PisCofins(char origem) const {
        const std::string es = Es(origem);
        TCondicao c("p");
        CondicaoDocumento(c, origem);
        c.Lista("Q.CODIGOCFOP", D.CFOPs);
        TConsulta q;
        q.Juntar(std::string("select cast('") + origem + "' as varchar(1)) as ORIGEM, Q.CHAVELCTOFIS" + es +
                     " as CHAVELCTOFIS, Q.SEQ, Q.CODIGOPRODUTO, Q.CODIGOCFOP, LP.VALORTOTAL as VALORCONTABIL, "
                     "Q.BASECALCULOPISCOFINS as BASEPISCOFINS, Q.ALIQPIS, Q.VALORPIS, Q.ALIQCOFINS, Q.VALORCOFINS "
                     "from LCTOFIS" + es + " L join LCTOFIS" + es +
                     "PISCOFINS Q on Q.CODIGOEMPRESA = L.CODIGOEMPRESA and Q.CHAVELCTOFIS" + es + " = L.CHAVELCTOFIS" +
                     es + " left join LCTOFIS" + es + "PRODUTO LP on LP.CODIGOEMPRESA = Q.CODIGOEMPRESA and "
                     "LP.CHAVELCTOFIS" + es + " = Q.CHAVELCTOFIS" + es + " and LP.SEQ = Q.SEQ "
                     "left join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA" + c.Sql() +
                     " order by Q.CHAVELCTOFIS" + es + ", Q.SEQ",
                 c.Valores());
        return q;
    }

    // The persons the listed documents of both movements name.
    TConsulta Pessoas() const {
        TConsulta q;
        std::string codigos;
        rtl::TVariantArray valores;
        for (char origem : {'A', 'B'}) {
            if (!(origem == 'A' ? D.Entrada : D.Saida)) continue;
            TConsulta l = Linhas(origem, std::string("s") + origem);
            if (l.Sql.empty()) continue;
            codigos += (codigos.empty() ? "" : " union ") + std::string("select T.CODIGOPESSOA from (") + l.Sql + ") T";
            valores.insert(valores.end(), l.Valores.begin(), l.Valores.end());
        }
        if (codigos.empty()) return q;
        q.Juntar("select P.CODIGOPESSOA, P.NOMEPESSOA, P.INSCRFEDERAL, P.TIPOINSCR, P.INSCRESTAD, P.PRODUTRURAL, "
                 "P.INSCRPROD, P.SIGLAESTADO, P.CODIGOMUNIC from PESSOA P where P.CODIGOPESSOA in (" +
                     codigos + ") order by P.CODIGOPESSOA",
                 valores);
        return q;
    }

    // The persons of the given codes (ascending), a stretch of them per
    // statement, in code order.
    static std::vector<TConsulta> Pessoas(const std::vector<long long>& codigos) {
        return provedores::ConsultasPorCodigos("select P.CODIGOPESSOA, P.NOMEPESSOA, P.INSCRFEDERAL, P.TIPOINSCR, "
                                               "P.INSCRESTAD, P.PRODUTRURAL, P.INSCRPROD, P.SIGLAESTADO, "
                                               "P.CODIGOMUNIC from PESSOA P",
                                               "P.CODIGOPESSOA", codigos, " order by P.CODIGOPESSOA");
    }

    TConsulta Registro(const std::string& colunas, const std::string& tabela, bool porEstab,
                       const std::string& ordem) const {
        TCondicao c("r");
        if (porEstab) {
            c.Adicionar("CODIGOEMPRESA = " + c.Marca(static_cast<long long>(D.Empresa)));
            c.Lista("CODIGOESTAB", D.Estabs);
        }
        TConsulta q;
        q.Juntar("select " + colunas + " from " + tabela + c.Sql() + " order by " + ordem, c.Valores());
        return q;
    }

private:
    const TParametros& D;
};

}  // namespace

namespace {

// The keys already seen, in one flat table (a run sees a document per line
// or so, and a node per key would cost more than the key).
class TChavesVistas {
public:
    // True when the key is new.
    bool Inserir(long long chave) {
        if ((FTotal + 1) * 2 > FTabela.size()) Crescer();
        std::size_t i = Posicao(chave);
        while (FUsada[i]) {
            if (FTabela[i] == chave) return false;
            i = (i + 1) & (FTabela.size() - 1);
        }
        FUsada[i] = true;
        FTabela[i] = chave;
        ++FTotal;
        return true;
    }

private:
    std::size_t Posicao(long long chave) const {
        std::uint64_t h = static_cast<std::uint64_t>(chave) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> 20) & (FTabela.size() - 1);
    }
    void Crescer() {
        std::vector<long long> velha = std::move(FTabela);
        std::vector<bool> usada = std::move(FUsada);
        const std::size_t n = velha.empty() ? 1024 : velha.size() * 2;
        FTabela.assign(n, 0);
        FUsada.assign(n, false);
        FTotal = 0;
        for (std::size_t i = 0; i < velha.size(); ++i)
            if (usada[i]) Inserir(velha[i]);
    }
    std::vector<long long> FTabela;
    std::vector<bool> FUsada;
    std::size_t FTotal = 0;
};

// The columns of a line of TSql::Linhas, by position.
enum {
    lOrigem, lCodigoEstab, lChave, lSigla, lMunic, lPessoa, lNomePessoa, lHistFis, lData, lNumeroNF, lContribuinte,
    lCFOP, lAliq, lTipo, lOperacao, lSiglaSubst, lValorContabil, lBase, lImposto, lIsentas, lOutras, lFcpSt,
    lStDeduzido, lExValorAdicional, lDataHora, lEmissao, lNumeroNFFinal, lEspecie, lSerie, lSubSerie, lValorDoc,
    lCDModelo, lCancelada, lComplHist, lTipoSintegra, lColunas
};

// cdsTotal from the lines: per movement, establishment, key and tax type the main row, the
// operation rows (keys by state, CFOP and fiscal history) and the
// contributor rows (exits, pDetalharOrigem 3); the sums rounded to cents.
class TTotais {
public:
    explicit TTotais(const TParametros& d) : D(d) {
        const int k = d.TipoTotal;
        const std::pair<int, bool> chaves[] = {{lSigla, k == 1 || k == 9}, {lMunic, k == 2},
                                               {lAliq, k == 3 || k == 9},  {lCFOP, k == 4 || k == 9},
                                               {lPessoa, k == 5},          {lNomePessoa, k == 5},
                                               {lHistFis, k == 6},         {lData, k == 7}};
        for (const auto& [coluna, usada] : chaves)
            if (usada) FChaves.push_back(coluna);
        FOperacoes = k == 1 || k == 4 || k == 6 || k == 9;
    }

    void Somar(const TLinha& l) {
        if (D.TipoTotal == 0) return;
        Grupo(l, Variant(), 0, 0).Somar(l);
        if (FOperacoes && !l[lOperacao].IsNull()) Grupo(l, l[lOperacao], 0, 1).Somar(l);
        if (D.PorContribuinte && l[lOrigem].AsString() == "B")
            Grupo(l, Variant(), l[lContribuinte].AsInteger() == 1 ? 1 : 2, 2).Somar(l);
    }

    // The rows in cdsTotal's columns, in the statement's order.
    TLinhas Linhas() {
        std::vector<TGrupo*> ordem;
        for (auto& [k, g] : FGrupos) ordem.push_back(&g);
        std::sort(ordem.begin(), ordem.end(), [](const TGrupo* a, const TGrupo* b) {
            for (std::size_t i = 0; i < a->Ordem.size(); ++i) {
                const int c = Variant::Compare(a->Ordem[i], b->Ordem[i]);
                if (c) return c < 0;
            }
            return false;
        });
        TLinhas out;
        out.reserve(ordem.size());
        for (TGrupo* g : ordem) {
            for (double v : g->Valores) g->Linha.push_back(rtl::RoundTo(v, 2));
            out.push_back(std::move(g->Linha));
        }
        FGrupos.clear();
        return out;
    }

private:
    struct TGrupo {
        TLinha Linha;  // the key's columns in cdsTotal's order, the values to come
        TLinha Ordem;  // what the rows are ordered by
        std::array<double, 8> Valores{};
        void Somar(const TLinha& l) {
            const int cols[] = {lValorContabil, lBase, lImposto, lIsentas, lOutras, lFcpSt, lStDeduzido, lExValorAdicional};
            for (int i = 0; i < 8; ++i) Valores[static_cast<std::size_t>(i)] += l[static_cast<std::size_t>(cols[i])].AsFloat();
        }
    };

    TGrupo& Grupo(const TLinha& l, const Variant& operacao, int registro, int ramo) {
        FChave.clear();
        provedores::AcrescentarChave(FChave, l[lOrigem]);
        provedores::AcrescentarChave(FChave, l[lCodigoEstab]);
        for (int c : FChaves) provedores::AcrescentarChave(FChave, l[static_cast<std::size_t>(c)]);
        provedores::AcrescentarChave(FChave, l[lTipo]);
        provedores::AcrescentarChave(FChave, operacao);
        FChave += static_cast<char>('0' + registro);
        auto [it, novo] = FGrupos.try_emplace(FChave);
        TGrupo& g = it->second;
        if (novo) {
            auto coluna = [&](int c) {
                return std::find(FChaves.begin(), FChaves.end(), c) != FChaves.end() ? l[static_cast<std::size_t>(c)] : Variant();
            };
            g.Linha = {l[lOrigem],      l[lCodigoEstab],   coluna(lSigla), coluna(lMunic), coluna(lAliq),
                       coluna(lCFOP),   coluna(lPessoa),   coluna(lNomePessoa), coluna(lHistFis), coluna(lData),
                       l[lTipo],        operacao,          Variant(static_cast<long long>(registro))};
            // By movement, establishment, key, tax type, then the main row
            // before its operation and contributor rows.
            g.Ordem = {l[lOrigem], g.Linha[1], g.Linha[2], g.Linha[3], g.Linha[4], g.Linha[5], g.Linha[6], g.Linha[8],
                       g.Linha[9], g.Linha[10], Variant(static_cast<long long>(ramo)), g.Linha[12], operacao};
        }
        return g;
    }

    const TParametros& D;
    std::vector<int> FChaves;
    bool FOperacoes = false;
    std::string FChave;
    std::unordered_map<std::string, TGrupo> FGrupos;
};

using provedores::Consultar;

}  // namespace

void TnFisDPListarLctoFisTotal::Executar() {
    TParametros& d = FDados->P;
    const TnpqPowerParam& p = FParams;
    d.DataInicial = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataInicial"));
    d.DataFinal = rtl::DateOf(provedores::DataParam(p, kClasse, "pDataFinal"));
    d.Empresa = provedores::InteiroParam(p, kClasse, "pCodigoEmpresa");
    d.TipoTotal = Inteiro(p, "pTipoTotal", 0);
    d.Impostos.clear();
    const std::pair<const char*, int> impostos[] = {
        {"pListarICMS", 1}, {"pListarISS", 2}, {"pListarIPI", 10}, {"pListarFunRural", 11}, {"pListarSubTribut", 13}};
    for (const auto& [nome, tipo] : impostos)
        if (Opcao(p, nome)) d.Impostos.push_back(tipo);
    d.Complemento = Opcao(p, "pListarComplementar");
    d.PisCofins = Opcao(p, "pListarPISCOFINS");
    d.Historico = Opcao(p, "pListarHistorico");
    d.Entrada = Opcao(p, "pEntrada");
    d.Saida = Opcao(p, "pSaida");
    // Not given: the documents are listed, as "0" asks.
    const std::string controle = rtl::Trim(p.GetValues("pControleDados"));
    d.Listar = controle.empty() || controle == "0";
    // The tax lines and their documents also when the substitution is
    // listed: its duplicate pairs are found on the lines in every model, and
    // their establishment on the documents.
    d.LinhasImposto = d.Listar || std::find(d.Impostos.begin(), d.Impostos.end(), 13) != d.Impostos.end();
    d.Agropecuario = Inteiro(p, "pListarAgropecuario", 0) == 1;
    d.DadosPessoa = Opcao(p, "pListarDadosPessoa");
    d.NomePessoa = d.TipoTotal == 5 || Inteiro(p, "pCampoAdicional", 0) == 2;
    d.PorContribuinte = Inteiro(p, "pDetalharOrigem", 0) == 3;
    d.EstadoOrigemSaida = Opcao(p, "pUsaEstadoOrigemSaida");
    d.SomenteFrete = Opcao(p, "pSomenteFrete");
    d.Estabs = Lista(p, "pCodigoEstab");
    d.CFOPs = Lista(p, "pCodigoCFOP");
    d.Pessoas = Lista(p, "pCodigoPessoa");
    d.Municipios = Lista(p, "pCodigoMunic");
    d.OperacoesST = Lista(p, "pOperacaoFisST");
    d.Aliquota = Decimal(p, "pAliquota");
    d.SiglaEstado = provedores::SiglaEstadoParam(p, kClasse, "pSiglaEstado");
    // A range of date and time of posting (pTipoPeriodo other than 1).
    d.PorHora = Inteiro(p, "pTipoPeriodo", 1) != 1;
    d.Inicio = d.DataInicial + Minutos(p, "pHoraInicial") / 1440.0;
    d.Fim = d.DataFinal + Minutos(p, "pHoraFinal") / 1440.0;

    const TSql sql(d);
    auto movimentos = [&](auto consulta) {
        std::vector<TConsulta> q;
        if (d.Entrada) q.push_back((sql.*consulta)('A'));
        if (d.Saida) q.push_back((sql.*consulta)('B'));
        return q;
    };
    // The lines are read once (with their documents' columns when these are
    // listed), and the totals, the documents and the tax lines are made from
    // them.
    TLinhas docs, imps;
    std::optional<TnLinhasSQLite> docsArquivo, impsArquivo;
    // Whether every value went in its column's type (checked while the line
    // is at hand): the tables then take them without another pass.
    bool docsTipados = true, impsTipados = true;
    // The persons the lines name, when the lines are read.
    std::set<long long> pessoas;
    const bool leLinhas = d.Listar || d.TipoTotal != 0;
    if (leLinhas) {
        TTotais totais(d);
        TChavesVistas vistos[2];  // the documents listed, by movement
        long long ultimo[2] = {0, 0};
        bool temUltimo[2] = {false, false};
        // The columns of a document and of a tax line in the lines' order.
        static const int kDoc[] = {lChave,    lOrigem,   lCodigoEstab, lData,     lDataHora,  lEmissao,    lNumeroNF,
                                   lNumeroNFFinal, lEspecie, lSerie, lSubSerie, lPessoa, lSigla, lMunic, lHistFis,
                                   lValorDoc, lCDModelo, lCancelada,   lComplHist, lTipoSintegra};
        static const int kImp[] = {lChave,      lOrigem,   lCFOP,     lAliq,   lData,   lNumeroNF, lNomePessoa,
                                   lTipo,       lOperacao, lSiglaSubst, lValorContabil, lBase, lImposto, lIsentas,
                                   lOutras,     lFcpSt,    lStDeduzido, lExValorAdicional, lSigla};
        static const int kDocNaLinha[] = {lCodigoEstab, lMunic, lPessoa, lHistFis};  // kDocumentoNaLinha's
        // Which columns a tax line holds, told once.
        static const std::array<bool, lColunas> kNaLinhaDeImposto = [] {
            std::array<bool, lColunas> a{};
            for (int c : kImp) a[static_cast<std::size_t>(c)] = true;
            return a;
        }();
        static const std::array<bool, lColunas> kNaLinhaDoArquivo = [] {
            std::array<bool, lColunas> a{};
            for (int c : kDocNaLinha) a[static_cast<std::size_t>(c)] = true;
            return a;
        }();
        auto naLinhaDeImposto = [](int c) { return kNaLinhaDeImposto[static_cast<std::size_t>(c)]; };
        // Past LinhasEmMemoria rows the documents and tax lines go to the
        // provider's file, those read so far first, then each as it is read;
        // the tables give back what each report's filter asks for. Until
        // then a line keeps its document's columns too (kDocumentoNaLinha),
        // which the file's table narrows by.
        const bool podeIrAoArquivo = d.LinhasImposto && !UsarFDTableSQLite;
        auto irAoArquivo = [&] {
            if (FDados->Arquivo.empty()) FDados->Arquivo = Nutildb::CriarArquivoTemporario("totais");
            // The last run's tables let go of the file's tables first.
            for (int i : {tDocFiscal, tImposto}) Preencher(i, {});
            docsArquivo.emplace(FDados->Arquivo, "DOCFISCAL", kDocFiscal);
            impsArquivo.emplace(*docsArquivo, "IMPOSTO", kImposto, kDocumentoNaLinha);
            for (auto& doc : docs) docsArquivo->Acrescentar(std::move(doc));
            for (auto& imp : imps) impsArquivo->Acrescentar(std::move(imp));
            docs = TLinhas{};
            imps = TLinhas{};
        };
        if (podeIrAoArquivo && LinhasEmMemoria == 0) irAoArquivo();
        auto linha = [&](TLinha& l) {
            l.resize(lColunas);
            totais.Somar(l);
            if (d.DadosPessoa && !l[lPessoa].IsNull()) pessoas.insert(l[lPessoa].AsInteger());
            if (!d.LinhasImposto) return;
            // A document's lines come together: only a new key is looked up.
            const int mov = l[lOrigem].Texto() == "A" ? 0 : 1;
            const long long chave = l[lChave].AsInteger();
            if ((chave != ultimo[mov] || !temUltimo[mov]) && vistos[mov].Inserir(chave)) {
                ultimo[mov] = chave;
                temUltimo[mov] = true;
                TLinha doc;
                doc.reserve(std::size(kDoc));
                // What only the document holds moves; what its tax line
                // holds too is copied.
                for (int c : kDoc) {
                    doc.push_back(naLinhaDeImposto(c) || (podeIrAoArquivo && kNaLinhaDoArquivo[static_cast<std::size_t>(c)])
                                      ? l[static_cast<std::size_t>(c)]
                                      : std::move(l[static_cast<std::size_t>(c)]));
                    docsTipados = docsTipados && provedores::NoTipo(kDocFiscal[doc.size() - 1], doc.back());
                }
                if (docsArquivo)
                    docsArquivo->Acrescentar(std::move(doc));
                else
                    docs.push_back(std::move(doc));
            }
            // The line's values move on (the state last, as the document
            // above may share it).
            TLinha imp;
            imp.reserve(std::size(kImp));
            for (int c : kImp) {
                imp.push_back(c == lSigla ? l[lSigla] : std::move(l[static_cast<std::size_t>(c)]));
                impsTipados = impsTipados && provedores::NoTipo(kImposto[imp.size() - 1], imp.back());
            }
            if (podeIrAoArquivo)
                for (int c : kDocNaLinha) imp.push_back(l[static_cast<std::size_t>(c)]);
            if (impsArquivo) {
                impsArquivo->Acrescentar(std::move(imp));
                return;
            }
            imps.push_back(std::move(imp));
            if (podeIrAoArquivo && docs.size() + imps.size() > LinhasEmMemoria) irAoArquivo();
        };
        // A stretch of lines at a time: the lines as read are never all held.
        // Per movement its CFOP rows, then its complements, in the index's
        // order of the complements (by establishment and date, then as the
        // table holds them).
        const auto ler = d.LinhasImposto ? &TSql::LinhasComDocumento : &TSql::LinhasSemDocumento;
        for (char origem : {'A', 'B'}) {
            if (!(origem == 'A' ? d.Entrada : d.Saida)) continue;
            const TConsulta q = (sql.*ler)(origem, TSql::pCFOP);
            std::vector<TFieldDef> colunas;
            if (!q.Sql.empty())
                ConexaoPadrao().ConsultarPorLotes(q.Sql, q.Valores, colunas, [&](TLinhas& lote) {
                    for (auto& l : lote) linha(l);
                });
            const TConsulta k = (sql.*ler)(origem, TSql::pComplementos);
            if (k.Sql.empty()) continue;
            TLinhas complementos;
            ConexaoPadrao().ConsultarPorLotes(k.Sql, k.Valores, colunas, [&](TLinhas& lote) {
                for (auto& l : lote) complementos.push_back(std::move(l));
            });
            // The rows stay where they are: their positions are ordered, by
            // the two columns side by side with them.
            struct TPosicao {
                const Variant* Chave;
                std::size_t Linha;
            };
            std::vector<TPosicao> ordem;
            ordem.reserve(complementos.size());
            for (std::size_t i = 0; i < complementos.size(); ++i)
                ordem.push_back({&complementos[i][complementos[i].size() - 2], i});
            std::stable_sort(ordem.begin(), ordem.end(), [](const TPosicao& a, const TPosicao& b) {
                const int c = Variant::Compare(a.Chave[0], b.Chave[0]);
                return c != 0 ? c < 0 : Variant::Compare(a.Chave[1], b.Chave[1]) < 0;
            });
            for (const TPosicao& p : ordem) linha(complementos[p.Linha]);
        }
        Preencher(tTotal, totais.Linhas());
    } else {
        Preencher(tTotal, {});
    }
    Preencher(tFilial, Consultar({sql.Registro("CODIGOESTAB, APELIDOESTAB, NOMEESTAB, NOMEESTABCOMPLETO, TIPOINSCR, "
                                               "INSCRFEDERAL, INSCRESTAD, SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGRAD, "
                                               "ENDERECOESTAB, NUMENDERESTAB, COMPLENDERESTAB, BAIRROESTAB, CEPESTAB, "
                                               "DDDFONE, NUMEROFONE",
                                               "ESTAB", true, "CODIGOESTAB")},
                                 kFilial));
    Preencher(tPessoa, !d.DadosPessoa ? TLinhas{}
                       : leLinhas ? Consultar(TSql::Pessoas(std::vector<long long>(pessoas.begin(), pessoas.end())), kPessoa)
                                  : Consultar({sql.Pessoas()}, kPessoa));
    Preencher(tCFOP, Consultar({sql.Registro("CODIGOCFOP, CODIGOESTAB, DESCRCFOP, APURAIPI, FINALIDADE", "CFOP", true,
                                             "CODIGOESTAB, CODIGOCFOP")},
                               kCFOP));
    Preencher(tOperacaoFis, Consultar({sql.Registro("CODIGOOPERACAOFIS, DESCROPERACAOFIS", "OPERACAOFIS", false,
                                                    "CODIGOOPERACAOFIS")},
                                      kOperacaoFis));
    Preencher(tEstado, Consultar({sql.Registro("SIGLAESTADO, NOMEESTADO", "ESTADO", false, "SIGLAESTADO")}, kEstado));
    Preencher(tMunicipio, Consultar({sql.Registro("CODIGOMUNIC, NOMEMUNIC, SIGLAESTADO, CODIGOFEDERAL, CODIGOESTAD, "
                                                  "CODIGORAIS, CODIGOSECUND",
                                                  "MUNICIPIO", false, "SIGLAESTADO, CODIGOMUNIC")},
                                      kMunicipio));
    Preencher(tHistorico, d.Historico ? Consultar({sql.Registro("CODIGOHISTFIS, DESCRHISTFIS", "HISTFIS", false,
                                                                "CODIGOHISTFIS")},
                                                  kHistoricoFis)
                                      : TLinhas{});
    if (docsArquivo) {
        TabelaDocFiscal = PreencherDoArquivo(tDocFiscal, *docsArquivo);
        TabelaImposto = PreencherDoArquivo(tImposto, *impsArquivo);
    } else if (UsarFDTableSQLite) {
        // The documents and the lines are written to their files while the
        // report reads them.
        TnFDTableSQLite* tDocs = PrepararNoArquivo(tDocFiscal, docs, docsTipados);
        TnFDTableSQLite* tImps = PrepararNoArquivo(tImposto, imps, impsTipados);
        tDocs->CriarAoFundo(kDocFiscal, std::move(docs));
        tImps->CriarAoFundo(kImposto, std::move(imps));
        TabelaDocFiscal = tDocs;
        TabelaImposto = tImps;
    } else {
        // Kept in memory: the lines let go of their documents' columns.
        if (d.LinhasImposto)
            for (auto& imp : imps) imp.resize(kImposto.size());
        TabelaDocFiscal = Preencher(tDocFiscal, std::move(docs), docsTipados);
        TabelaImposto = Preencher(tImposto, std::move(imps), impsTipados);
    }
    TabelaPisCofins = Preencher(tPisCofins, d.Listar && d.PisCofins ? Consultar(movimentos(&TSql::PisCofins), kPisCofins)
                                                                   : TLinhas{});
}

// Fresh rows in the declared structure, with no filter, range or index left
// from the reports; a table a report freed is made anew. The member tables
// are SQLite tables on the provider's own file when UsarFDTableSQLite is set.
TnClientDataSet* TnFisDPListarLctoFisTotal::Preencher(int indice, std::vector<std::vector<Variant>> linhas, bool tipadas) {
    if (UsarFDTableSQLite && indice <= tPisCofins) {
        TnFDTableSQLite* tabela = PrepararNoArquivo(indice, linhas, tipadas);
        tabela->Criar(*kTabelas[indice].Campos, std::move(linhas));
        return tabela;
    }
    TnClientDataSet* ds = Preparar(indice, false, linhas, tipadas);
    ds->Carregar(*kTabelas[indice].Campos, std::move(linhas));
    return ds;
}

// The table of that index made empty, no filter, range or master left, the
// rows in its columns' types; of the kind asked (an SQLite table or a
// memory one), made anew when it is of the other.
TnClientDataSet* TnFisDPListarLctoFisTotal::Preparar(int indice, bool sqlite, std::vector<std::vector<Variant>>& linhas,
                                                    bool tipadas) {
    const TTabela& t = kTabelas[indice];
    auto* ds = dynamic_cast<TnClientDataSet*>(TComponent::FindComponent(t.Componente));
    if (ds && sqlite != (dynamic_cast<TnFDTableSQLite*>(ds) != nullptr)) {
        delete ds;
        ds = nullptr;
    }
    if (!ds) {
        ds = sqlite ? new TnFDTableSQLite(this) : new TnClientDataSet(this);
        ds->SetName(t.Componente);
    }
    ds->PreencherAoUsar(nullptr);
    provedores::LimparTabela(*ds);
    ds->SetMasterSource(nullptr);
    provedores::TiparLinhas(*ds, *t.Campos, linhas, tipadas);
    return ds;
}

// An SQLite member table on its own file, its rows ready to be written.
TnFDTableSQLite* TnFisDPListarLctoFisTotal::PrepararNoArquivo(int indice, std::vector<std::vector<Variant>>& linhas,
                                                             bool tipadas) {
    auto* tabela = static_cast<TnFDTableSQLite*>(Preparar(indice, true, linhas, tipadas));
    tabela->SetDatabase(FDados->ArquivoDe(indice));
    tabela->SetTableName(kTabelasSQLite[indice]);
    return tabela;
}

// A memory table of its own over the rows the file's table keeps: it holds
// what the filter of the moment reads.
TnClientDataSet* TnFisDPListarLctoFisTotal::PreencherDoArquivo(int indice, TnLinhasSQLite& linhas) {
    TnClientDataSet* ds = Preencher(indice, {});
    ds->ListarPorConsulta(linhas.Listador(), linhas.Contador());
    // The tax lines are walked forward, a lot at a time; the documents are
    // searched.
    if (indice == tImposto) ds->LerAdiante(linhas.Leitura());
    return ds;
}

NRW_REGISTRAR_MODULO(TnFisDPListarLctoFisTotal)
