/*
 * Prints an annual municipal declaration for each chosen establishment, covering the calendar year
 * before the one given. For each establishment Imprimir loads the header, runs the tax totals and
 * accounting balances, queries the expense lines, builds the quadro titles and then prints the
 * bands. The data modules are made once and run again with new codes, and the tables read from
 * them are borrowed, so they must not outlive their modules. Building the titles already runs two
 * further providers, for the number of employees and the gross revenue. Values reach the page
 * through layout variables set just before each band.
 */
#include "frDefam.h"

#include "AoSair.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "Vexfuncoes_u.h"
#include "nDMConexao.h"
#include "nDMDBXDataModel.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrDefam)

namespace {

// The range of expense codes the query reads, both ends included: up to 16 lines, of which the
// last prints the running total.
constexpr int kPrimeiraDespesa = 1264, kTotalDespesas = 1279;
// The expense line the balances of the closing postings value.
constexpr int kDespesaZeramento = 1202;

// The expense lines in the order they print, so that the total line closes
// them: each with its rule for the establishment (none: an empty rule).
const char* const kSqlRegras =
    "select O.CODIGOOPERACAOFIS, O.DESCROPERACAOFIS, R.REGRAOPERACAOFIS from OPERACAOFIS O "
    "left join DIMESCREGRA R on R.CODIGOOPERACAOFIS = O.CODIGOOPERACAOFIS and R.CODIGOEMPRESA = :empresa "
    "and R.CODIGOESTAB = :estab where O.CODIGOOPERACAOFIS between :inicio and :fim order by O.CODIGOOPERACAOFIS";

// The company's accountant and responsible partner.
const char* const kSqlResponsaveis =
    "select CT.NOMECONT, TL.DESCRTIPOLOGRAD as LOGRADCONT, CT.ENDERECOCONT, CT.NUMENDERCONT, CT.COMPLENDERCONT, "
    "CT.INSCRFEDERAL, CT.DDDFONE, CT.NUMEROFONE, CT.NUMEROREG, M.CODIGOMUNIC, M.NOMEMUNIC, S.NOMESOCIO, "
    "S.DDDFONE as DDDFONESOCIO, S.NUMEROFONE as NUMEROFONESOCIO, S.INSCRFEDERAL as INSCRFEDERALSOCIO "
    "from CFGEMPRESAORN C join CONTADOR CT on CT.CODIGOCONT = C.CONTADORRESPCNPJ "
    "join SOCIO S on S.CODIGOEMPRESA = C.CODIGOEMPRESA and S.CODIGOSOCIO = C.SOCIORESPCNPJ "
    "join MUNICIPIO M on M.CODIGOMUNIC = CT.CODIGOMUNIC and M.SIGLAESTADO = CT.SIGLAESTADO "
    "left join TIPOLOGRAD TL on TL.CODIGOTIPOLOGRAD = CT.CODIGOTIPOLOGRAD "
    "where C.CODIGOEMPRESA = ";

// The filter variables are global to the data layer and not this report's own, so CarregarFontes
// empties every one of them when it ends.
const char* const kGlobais[] = {"gFiltroLctoCtbDataInicial", "gFiltroLctoCtbDataFinal", "gFiltroLctoCtb"};

// Takes 1 to 12 only: the index is not checked, and the printing loop calls it for no row past
// December. Each name ends in a blank.
std::string NomeMes(int mes) {
    static const char* const nomes[] = {"Janeiro ", "Fevereiro ", "Março ",    "Abril ",    "Maio ",     "Junho ",
                                        "Julho ",   "Agosto ",    "Setembro ", "Outubro ", "Novembro ", "Dezembro "};
    return nomes[mes - 1];
}

std::string Valor(double v) { return FormatFloat("#,##0.00", v); }

// Gives a clear message in place of a null dereference when no connection has been set up.
TnDMConexao& Conexao() {
    if (!nDMConexao) throw Exception("Não há conexão com o banco de dados.");
    return *nDMConexao;
}

}  // namespace

// Registers every resource with the pass, which tells the ones this report owns (data modules,
// evaluators, the rules query) from the tables it only borrows from them. A new member of either
// kind needs its registration here.
TfrDefam::TfrDefam(TnrwReport* _ARep) : TnRelatorio(_ARep), cdsFunc(std::make_unique<TnClientDataSet>()) {
    // The providers are made on the pass's first establishment and serve the
    // others; the rule evaluators read the balances' tables.
    for (auto* dm : {&FDMFunc, &FDMFat, &FDMFis, &FDMSaldo, &FDMSaldoZera}) Passada().Possuir(*dm);
    Passada().Possuir(FDMRegraZera);
    Passada().Possuir(FDMRegra);
    for (auto* ds : {&cdsDadosFat, &cdsSaldo, &cdsSaldoZera}) Passada().Emprestar(*ds);
    Passada().Emprestar(cdsTotal);
    Passada().Possuir(CmdRegras);
    // This table is the report's own: the employee provider writes its result into it. It must
    // have its fields and be created before its handle is handed over in NumeroEmpregados.
    auto& d = cdsFunc->FieldDefs();
    d.Add("CodigoEmpresa", TFieldType::ftInteger, 0);
    d.Add("CodigoEstab", TFieldType::ftInteger, 0);
    d.Add("CodigoOperacaoFis", TFieldType::ftFloat, 0);
    d.Add("DataTotal", TFieldType::ftDateTime, 0);
    d.Add("ValorTotal", TFieldType::ftFloat, 0);
    cdsFunc->CreateDataSet();
}

void TfrDefam::Imprimir() {
    TnClientDataSet* estab = CdsEstab();
    if (estab->IsEmpty()) return;
    FSubstitutiva = ParamInteiro("pSubstitutiva", 0);
    FTrabalhadores = ParamInteiro("pTrabalhadores", 0) == 1;
    // Only the year of the parameter counts. Any day of 2025 gives a base period from 01/01/2024
    // to 31/12/2024.
    const int exercicio = YearOf(ParamData("pExercicio"));
    FDataInicial = EncodeDate(exercicio - 1, 1, 1);
    FDataFinal = EncodeDate(exercicio - 1, 12, 31);
    RepParam("pDataInicial", DateToStr(FDataInicial));
    RepParam("pDataFinal", DateToStr(FDataFinal));

    std::vector<std::string> titulos;
    TField* fEmpresa = estab->FieldByName("CODIGOEMPRESA");
    TField* fEstab = estab->FieldByName("CODIGOESTAB");
    TField* fInscrMunic = estab->FieldByName("INSCRMUNIC");
    TnCabecalhoRelatorio& cabecalho = CriarCabecalho({.Bandas = {11, 11}, .BandaColunas = 12, .Numero2 = 1, .Numero3 = 1});
    // Done before the first establishment, so an invalid list of types ends the report before any
    // band is printed.
    MarcarTiposEmpresa();

    // Four progress steps per establishment, one for each call below: three establishments give
    // 12.
    const int total = 4 * estab->RecordCount();
    int contador = 0;
    for (estab->First(); !estab->Eof(); estab->Next()) {
        FCodigoEmpresa = fEmpresa->AsInteger();
        FCodigoEstab = fEstab->AsString();
        // The header names the establishment it loads: set before it loads.
        cabecalho.SetCodigoEstab(FCodigoEstab);
        cabecalho.Executar(FCodigoEmpresa);
        Rep()->CSLShowProgress(++contador, total);
        // The order matters: the printing step reads the totals, the balances and the rules query
        // that these calls leave in the members.
        CarregarFontes();
        ConsultarRegras();
        Rep()->CSLShowProgress(++contador, total);
        PreencherTitulos(titulos, fInscrMunic->AsString());
        Rep()->CSLShowProgress(++contador, total);
        ImprimirEstabelecimento(titulos);
        Rep()->CSLShowProgress(++contador, total);
        titulos.clear();
    }
}

// Clears the six marks, checks the whole list and only then sets an X for each type named. An item
// that is wrong therefore stops the report before any mark is set. For example "1; 3;;6" marks
// types 1, 3 and 6: blanks are trimmed and empty items skipped.
void TfrDefam::MarcarTiposEmpresa() {
    for (int n = 1; n <= 6; ++n) RepParam("pT" + IntToStr(n), "");
    // Only the six types make a mark: an item names a layout variable.
    std::vector<int> tipos;
    const std::string lista = RepParam("pTipoEmpresa");
    std::size_t ini = 0;
    for (;;) {
        const std::size_t fimItem = lista.find(';', ini);
        // The last item has no separator after it, so it takes the rest of the text.
        const std::string item = Trim(lista.substr(ini, fimItem == std::string::npos ? std::string::npos : fimItem - ini));
        if (!item.empty()) {
            int tipo = 0;
            // Only digits are let through, so a sign as in "+2" is refused; the conversion then
            // catches a number too large for an integer, and the range check refuses 0 and 7.
            if (item.find_first_not_of("0123456789") != std::string::npos || !TryStrToInt(item, tipo) || tipo < 1 ||
                tipo > 6)
                throw Exception("Tipo de empresa inválido: " + Nutil::CitarValor(item) +
                                ". Informe os tipos de 1 a 6, separados por ponto e vírgula.");
            tipos.push_back(tipo);
        }
        if (fimItem == std::string::npos) break;
        ini = fimItem + 1;
    }
    for (int tipo : tipos) RepParam("pT" + IntToStr(tipo), "X");
}

// Brings all the sources up to date for the current establishment. What is the same for the whole
// run is set only when a module is created; the company and establishment codes are set on every
// call.
void TfrDefam::CarregarFontes() {
    if (!FDMFis) {
        FDMFis = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPListarLctoFisTotal");
        TnpqPowerParam* p = FDMFis->Params();
        p->Param("pDataInicial")->SetAsDate(FDataInicial);
        p->Param("pDataFinal")->SetAsDate(FDataFinal);
        p->Param("pTipoTotal")->SetValue("7");
        p->Param("pListarISS")->SetValue("1");
        p->Param("pListarSubTribut")->SetValue(IntToStr(FSubstitutiva));
        p->Param("pSaida")->SetAsInteger(1);
        p->Param("pEntrada")->SetAsInteger(0);
        p->Param("pCodigoCFOP")->SetValue("");
        p->Param("pCampoAdicional")->SetAsInteger(0);
    }
    // The balances leave out the closing postings of the base year.
    TStringList& globais = nDMDBXDataModel->ValoresGlobais();
    // Runs however the method is left, also by an exception, so the filter cannot reach whatever
    // reads these variables afterwards. It is set up before the first value is assigned, so a
    // failure halfway is covered too.
    auto limpar = AoSair([&globais] {
        for (const char* g : kGlobais) globais.SetValue(g, "");
    });
    globais.SetValue("gFiltroLctoCtbDataInicial", DateToStr(FDataInicial));
    globais.SetValue("gFiltroLctoCtbDataFinal", DateToStr(FDataFinal));
    globais.SetValue("gFiltroLctoCtb", "ZZ");
    // Two modules of the same class are kept under different names, because the two sets of
    // balances differ in their filter and both must be at hand while the expenses are valued.
    if (!FDMSaldo) FDMSaldo = Nutilform::CriarDMComo<TnDMPowerParam>("TnCtbDPGerarSaldoCtbIndividual", "DIMECtb");
    if (!FDMSaldoZera)
        FDMSaldoZera = Nutilform::CriarDMComo<TnDMPowerParam>("TnCtbDPGerarSaldoCtbIndividual", "DIMEZera");

    FDMFis->Params()->Param("pCodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    FDMFis->Params()->Param("pCodigoEstab")->SetValue(FCodigoEstab);
    FDMFis->Executar();

    FDMSaldo->Preparar();
    TnpqPowerParam* s = FDMSaldo->Params();
    s->Param("pCodigoEmpresa")->SetValue(IntToStr(FCodigoEmpresa));
    s->Param("pDataInicial")->SetValue(DateToStr(FDataInicial));
    s->Param("pDataFinal")->SetValue(DateToStr(FDataFinal));
    s->Param("pConsiderarFiltroLctoCtb")->SetValue("1");
    s->Param("pCodigoEstab")->SetValue(FCodigoEstab);
    FDMSaldoZera->Preparar();
    TnpqPowerParam* z = FDMSaldoZera->Params();
    // Copies the company, establishment and period from the first module, so it must come after
    // those are filled in. The origin filter is then added to this copy alone.
    z->AssignValues(*s);
    z->Param("pConsiderarFiltroLctoCtb")->SetValue("1");
    z->Param("pFiltroOrigemLcto")->SetValue("ZZ");
    // Both run inside this method, while the global filter is still set: it is emptied on return.
    FDMSaldo->Executar();
    FDMSaldoZera->Executar();

    if (!FDMRegra) {
        FDMRegra = std::make_unique<TnDMRegraBaseCalculo>(nullptr);
        FDMRegra->RegistrarCTB();
    }
    if (!FDMRegraZera) {
        FDMRegraZera = std::make_unique<TnDMRegraBaseCalculo>(nullptr);
        FDMRegraZera->RegistrarCTB();
    }
    // Fetched again after every run, before the rules are evaluated, so that the evaluators are
    // given the tables of the establishment just computed.
    cdsSaldo = Nutildb::CDS(FDMSaldo->FindComponent("nClientDataSet"));
    cdsSaldoZera = Nutildb::CDS(FDMSaldoZera->FindComponent("nClientDataSet"));
    // Both tables are ordered by account before they are handed to the evaluators.
    cdsSaldo->SetIndexFieldNames("ContaCtb");
    cdsSaldoZera->SetIndexFieldNames("ContaCtb");
    FDMRegra->SetcdsPlano(cdsSaldo);
    FDMRegraZera->SetcdsPlano(cdsSaldoZera);
}

// Replaces the previous establishment's rules. The values follow the order in which the query
// names its parameters: company, establishment, first and last code. The establishment is kept as
// text for the providers and turned into a number here.
void TfrDefam::ConsultarRegras() {
    CmdRegras = Conexao().ExecuteQuery(kSqlRegras, {FCodigoEmpresa, StrToInt(FCodigoEstab), kPrimeiraDespesa, kTotalDespesas});
}

// The position of each title is fixed: ImprimirEstabelecimento picks them by index, so adding or
// moving one means changing the calls there. The year is worked back from the period: 31/12/2024
// gives exercise 2025 and base year 2024.
void TfrDefam::PreencherTitulos(std::vector<std::string>& titulos, const std::string& inscrMunic) {
    const int exercicio = YearOf(FDataFinal) + 1;
    titulos = {"QUADRO B",
               "QUADRO C - Inscrição Municipal nr.: " + inscrMunic,
               // Any value but 0 lists the substitution too, as the totals read it.
               std::string("QUADRO D - Substitutiva: ") + (FSubstitutiva != 0 ? "Sim" : "Não"),
               "QUADRO E - Nr. Empregados: " + NumeroEmpregados(),
               "QUADRO F - Exercicio: " + IntToStr(exercicio),
               "QUADRO G - Ano-Base: " + IntToStr(exercicio - 1),
               "QUADRO H - Receita Bruta Total: " + ReceitaBruta(),
               "QUADRO I - Prestação de Serviços",
               "QUADRO J - Detalhamento das Despesas",
               "QUADRO K - Declaramos, sob as penas da lei, que as informações são verdadeiras",
               "QUADRO L - Observações:",
               "QUADRO M - Para uso do Orgão Receptor"};
}

// Counts for the last month of the base year only, so a year ending on 31/12/2024 is asked for
// from 01/12 to 31/12/2024. The provider fills cdsFunc, and the result is the sum of its rows.
std::string TfrDefam::NumeroEmpregados() {
    // The table is shared by all establishments. Emptied first, it cannot carry rows of the one
    // before into the sum.
    Vexfuncoes_u::EmptyDataSetCDS(cdsFunc.get());
    if (!FDMFunc) {
        FDMFunc = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPApurarNumeroFuncionario");
        TnpqPowerParam* p = FDMFunc->Params();
        p->Param("pDataInicial")->SetAsDate(StartOfTheMonth(FDataFinal));
        p->Param("pDataFinal")->SetAsDate(EndOfTheMonth(FDataFinal));
        // The option drops the second term of the rule. The module is made once, which suffices
        // because the option is read once for the whole run.
        p->Param("pRegra")->SetValue(FTrabalhadores ? "FpaQtdFunAtu" : "FpaQtdFunAtu+FpaQtdDirAtu");
        p->Param("pCodigoOperacaoFis")->SetAsFloat(1);
        // The table goes by the run-time's handle: its address may not fit.
        p->Param("pCdsTotalRef")->SetAsInteger(cdsFunc->Handle());
    }
    FDMFunc->Params()->Param("pCodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    FDMFunc->Params()->Param("pCodigoEstab")->SetValue(FCodigoEstab);
    FDMFunc->Executar();
    double soma = 0;
    TField* valor = cdsFunc->FieldByName("ValorTotal");
    for (cdsFunc->First(); !cdsFunc->Eof(); cdsFunc->Next()) soma += valor->AsFloat();
    return FloatToStr(soma);
}

// Runs the billing provider for the base period and adds up the billed total of all its rows; with
// no rows it gives 0,00.
std::string TfrDefam::ReceitaBruta() {
    if (!FDMFat) {
        FDMFat = Nutilform::CriarDMNovoComo<TnDMPowerParam>("TnFisDPGerarFaturamento");
        TnpqPowerParam* p = FDMFat->Params();
        p->Param("pDataInicial")->SetAsDate(FDataInicial);
        p->Param("pDataFinal")->SetAsDate(FDataFinal);
        p->Param("pCodigoMoeda")->SetAsInteger(0);
        p->Param("pIndexarMoeda")->SetAsInteger(0);
        p->Param("pTipoFaturamento")->SetValue("501");
    }
    FDMFat->Params()->Param("pCodigoEmpresa")->SetAsInteger(FCodigoEmpresa);
    FDMFat->Params()->Param("pCodigoEstab")->SetValue(FCodigoEstab);
    FDMFat->Executar();
    // Taken after the run, so that the sum reads the result for the current establishment.
    cdsDadosFat = Nutildb::CDS(FDMFat->FindComponent("cdsFaturamento"));
    double soma = 0;
    TField* faturado = cdsDadosFat->FieldByName("TOTALFATURADO");
    for (cdsDadosFat->First(); !cdsDadosFat->Eof(); cdsDadosFat->Next()) soma += faturado->AsFloat();
    return Valor(soma);
}

// Fixes the order of the quadros on the page. The first title has no spacer above it, and band 13
// follows it; titles 1 to 6 carry their whole content in the title itself, so nothing is printed
// between them.
void TfrDefam::ImprimirEstabelecimento(const std::vector<std::string>& titulos) {
    ImprimirTituloQuadro(titulos[0], false);
    RepPrintSection(13);
    for (int i = 1; i <= 6; ++i) ImprimirTituloQuadro(titulos[static_cast<std::size_t>(i)], true);
    ImprimirTituloQuadro(titulos[7], true, titulos[8]);
    ImprimirQuadrosIeJ();
    ImprimirTituloQuadro(titulos[9], true);
    ImprimirQuadroK();
    ImprimirTituloQuadro(titulos[10], true);
    ImprimirTituloQuadro(titulos[11], true);
    ImprimirQuadroM();
}

void TfrDefam::ImprimirTituloQuadro(const std::string& texto, bool espaco, const std::string& texto2) {
    if (espaco) RepPrintSection(9);
    // Both columns are written for every title, because a layout variable keeps its value: the
    // title of J would otherwise show again beside the next one.
    RepParam("RQuadros", texto);
    RepParam("RQuadroCol2", texto2);
    RepPrintSection(10);
}

// One line of up to three columns, used by quadros K and M alike. All three variables are set each
// time, so no column repeats the text of the line above.
void TfrDefam::ImprimirLinhaColunas(const std::string& col1, const std::string& col2, const std::string& col3) {
    RepParam("pQuadroKcol1", col1);
    RepParam("pQuadroKcol2", col2);
    RepParam("pQuadroKcol3", col3);
    RepPrintSection(14);
}

// Prints two independent lists in the same rows: the twelve months with their tax totals on the
// left and the expense lines on the right. Neither depends on the length of the other.
void TfrDefam::ImprimirQuadrosIeJ() {
    cdsTotal = Nutildb::CDSM(FDMFis->FindComponent("cdsTotal"));
    // The month loop below reads the table once from top to bottom, so the rows must come in date
    // order; one out of order would hold back all that follow it.
    cdsTotal->SetIndexFieldNames("DataLctoFis;CodigoEstab");
    // The column headings go through the same band as the rows, with the expense columns left
    // blank.
    RepParam("pMes", "Mês");
    RepParam("pValorContabil", "Valor Contábil");
    RepParam("pBaseCalculo", "Base Cálculo");
    RepParam("pValorImposto", "Valor Imposto");
    RepParam("pQJcol1", "");
    RepParam("pQJcol2", "");
    RepPrintSection(15);

    TField* fData = cdsTotal->FieldByName("DataLctoFis");
    TField* fContabil = cdsTotal->FieldByName("ValorContabil");
    TField* fBase = cdsTotal->FieldByName("BaseImposto");
    TField* fImposto = cdsTotal->FieldByName("ValorImposto");
    TField* fCodigo = CmdRegras->FieldByName("CODIGOOPERACAOFIS");
    TField* fDescr = CmdRegras->FieldByName("DESCROPERACAOFIS");
    TField* fRegra = CmdRegras->FieldByName("REGRAOPERACAOFIS");
    double total = 0;
    cdsTotal->First();
    CmdRegras->First();
    // Runs for the twelve months or until the expenses end, whichever is longer. With 16 expense
    // lines, rows 13 to 16 have no month; with 10, November and December print beside blank
    // expense columns.
    for (int mes = 1; mes <= 12 || !CmdRegras->Eof(); ++mes) {
        for (const char* v : {"pMes", "pValorContabil", "pBaseCalculo", "pValorImposto"}) RepParam(v, "");
        double contabil = 0, base = 0, imposto = 0;
        // Adds up the rows of this month and stops at the first of another. If the table goes from
        // January to March, the cursor waits on the March row while February prints zeros.
        // Comparing the month alone is enough because the period is a single year.
        for (; !cdsTotal->Eof() && MonthOf(fData->AsDateTime()) == mes; cdsTotal->Next()) {
            contabil += fContabil->AsFloat();
            base += fBase->AsFloat();
            imposto += fImposto->AsFloat();
        }
        if (mes <= 12) {
            RepParam("pMes", NomeMes(mes));
            RepParam("pValorContabil", Valor(contabil));
            RepParam("pBaseCalculo", Valor(base));
            RepParam("pValorImposto", Valor(imposto));
        }
        // Cleared for each row, so the last expense does not repeat beside the remaining months.
        RepParam("pQJcol1", "");
        RepParam("pQJcol2", "");
        if (!CmdRegras->Eof()) {
            const int codigo = fCodigo->AsInteger();
            const TnDMRegraBaseCalculo& regra = codigo == kDespesaZeramento ? *FDMRegraZera : *FDMRegra;
            const double v = regra.ExecutarFormulaCTB(fRegra->AsString());
            // Every line adds to the total, the total line's own rule included. With lines worth
            // 100 and 50 and an empty result for the last, it prints 150,00. This relies on the
            // query's order by code, which puts the total line at the end.
            total += v;
            RepParam("pQJcol1", fDescr->AsString());
            RepParam("pQJcol2", Valor(codigo == kTotalDespesas ? total : v));
        }
        RepPrintSection(15);
        CmdRegras->Next();
    }
}

// Prints the accountant and the partner responsible for the company. The query joins both and the
// accountant's municipality as required rows, so if one of them is not registered no row comes
// back and the values of all of them stay blank.
void TfrDefam::ImprimirQuadroK() {
    auto ds = Conexao().ExecuteQueryView(kSqlResponsaveis + Nutil::ValorParaSQL(FCodigoEmpresa, TFieldType::ftInteger));
    // No row: the same lines, without the values.
    auto f = [&ds](const char* campo) { return ds->IsEmpty() ? std::string() : ds->FieldByName(campo)->AsString(); };
    ImprimirLinhaColunas("Contador Responsável");
    ImprimirLinhaColunas("  Nome: " + f("NOMECONT"), "CPF: " + f("INSCRFEDERAL"), "CRC: " + f("NUMEROREG"));
    ImprimirLinhaColunas("  Endereço: " + f("LOGRADCONT") + " " + f("ENDERECOCONT") + " " + f("NUMENDERCONT"), "",
                         "Telefone: " + f("DDDFONE") + " " + f("NUMEROFONE"));
    ImprimirLinhaColunas("  Complemento: " + f("COMPLENDERCONT"), "Município: " + f("NOMEMUNIC"), "Assinatura: ");
    RepParam("RQuebra", "");
    RepPrintSection(8);
    ImprimirLinhaColunas("Responsável pela Empresa nessa Declaração");
    ImprimirLinhaColunas("  Nome: " + f("NOMESOCIO"), "", "Telefone: " + f("DDDFONESOCIO") + " " + f("NUMEROFONESOCIO"));
    ImprimirLinhaColunas("  CPF: " + f("INSCRFEDERALSOCIO"), "", "Assinatura: ");
}

// Prints labels without values, to be filled in by the receiving office, and closes the
// establishment with a spacer.
void TfrDefam::ImprimirQuadroM() {
    RepParam("RQuebra", "");
    RepPrintSection(8);
    ImprimirLinhaColunas("Revisor");
    ImprimirLinhaColunas("  Nome:", "Cargo:", "Rubrica:");
    RepPrintSection(9);
}
