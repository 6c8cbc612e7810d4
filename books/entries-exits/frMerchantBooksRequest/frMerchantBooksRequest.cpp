/*
 * Prints, for each establishment with book periods in the range asked, a letter to its registry,
 * the list of book types with their books and pages, the authentication fee and the accountant's
 * contact line. TPedido holds one run: the parameters are read first, then Executar walks the
 * establishments, CarregarEstab loads their data and ImprimirPedido sends the bands in order. The
 * bands take their text from shared report parameters (pTexto, R1 to R4), so a value has to be set
 * before its band prints and cleared before a band that must not show it.
 */
#include "frMerchantBooksRequest.h"

#include <memory>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "TnClientDataSet.h"
#include "Vexfuncoes_u.h"
#include "Xextval.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrMerchantBooksRequest)

std::string TfrMerchantBooksRequest::Versao() { return "[versao: 1.1.32.0]"; }

// Edits in the parameter form trigger nothing here; the values are read when the report runs.
void TfrMerchantBooksRequest::DoParamChange(TObject*, TnpqParamItem*) {}
void TfrMerchantBooksRequest::DoParamEnter(TObject*, TnpqParamItem*) {}
void TfrMerchantBooksRequest::DoParamExit(TObject*, TnpqParamItem*) {}

namespace {

// Name of the book type in the list; types without a name of their own
// print none rather than the name of the type before.
std::string NomeLivro(int tipo) {
    // The position is the type code minus 1, so the order is fixed: type 5 takes nomes[4], the IPI
    // book. A new name goes at the end, and the bound 10 below has to grow with it.
    static const char* const nomes[] = {"Livro Registro Entradas",
                                        "Livro Registro Saídas",
                                        "Livro Registro Serviços",
                                        "Livro Registro da Produção e Estoque",
                                        "Livro Apuração do IPI",
                                        "Livro Apuração do ICMS",
                                        "Livro Resumo de Cupons Fiscais",
                                        "Livro Apuração do ICMS Simplificado",
                                        "Livro Registro Serviços Simplificado",
                                        "Livro Registro Entradas e Saídas"};
    return tipo >= 1 && tipo <= 10 ? nomes[tipo - 1] : "";
}

// A date as the request prints it; no date prints nothing (not 30/12/1899).
std::string FormatarData(TDateTime d) { return d == 0 ? "" : FormatDateTime("dd/mm/yyyy", d); }

// Both ends of the date range are included. The text stops inside the where clause so that
// CarregarEstab can append the type filter and then the ordering.
const char* const kSqlPeriodos =
    "select CL.TIPOLIVRO ,CLP.NUMLIVROINICIAL ,CLP.NUMLIVROFINAL ,CLP.NUMPAGINAINICIAL ,CLP.NUMPAGINAFINAL "
    "from CONTROLELIVRO CL join CONTROLELIVROPERIODO CLP on CL.CODIGOEMPRESA = CLP.CODIGOEMPRESA "
    "and CL.CODIGOESTAB = CLP.CODIGOESTAB and CL.TIPOLIVRO = CLP.TIPOLIVRO "
    "where CL.CODIGOEMPRESA = :pCodigoEmpresa and CL.CODIGOESTAB = :pCodigoEstab "
    "and CLP.DATAPERIODO between :pDataIniApur and :pDataFimApur";

// The joins are inner: with no accountant set, or with one whose municipality is not recorded, the
// query gives no row and the contact line prints without data.
const char* const kSqlContador =
    "select CFG.CONTADORRESPFISCAL ,C.NOMECONT ,C.DDDFONE ,C.NUMEROFONE ,C.EMAIL ,C.SIGLAESTADO ,M.NOMEMUNIC "
    "from CFGESTABFIS CFG join CONTADOR C on CFG.CONTADORRESPFISCAL = C.CODIGOCONT "
    "join MUNICIPIO M on C.SIGLAESTADO = M.SIGLAESTADO and C.CODIGOMUNIC = M.CODIGOMUNIC "
    "where CFG.CODIGOEMPRESA = :pCodigoEmpresa and CFG.CODIGOESTAB = :pCodigoEstab ";

// One run: the parameters, the two queries re-run per establishment and the
// texts of the establishment being printed; what it made goes with it, also
// when the run fails.
class TPedido {
public:
    explicit TPedido(TfrMerchantBooksRequest& rel) : FRel(rel) {}
    TPedido(const TPedido&) = delete;
    TPedido& operator=(const TPedido&) = delete;

    void Executar();

private:
    void LerParametros();
    bool CarregarEstab(int empresa, int estab);
    void ImprimirPedido();
    void ImprimirQuebrado(const std::string& texto);
    void ImprimirLivros(int& linhas, double& totalLivros);
    void Limpar();
    TnpqPowerParam* Params() const { return FRel.GetParams(); }

    // Borrowed, not owned: the report has to outlive the run.
    TfrMerchantBooksRequest& FRel;
    int FModelo = 2;
    TDateTime FInicio = 0;
    TDateTime FFim = 0;
    std::string FFiltroTipo;
    double FValorLivro = 0;
    TDateTime FDataReq = 0;
    int FLinhasLista = 15;
    double FLimite = 500;
    TnClientDataSetPtr FPeriodos;
    TnClientDataSetPtr FContador;
    // This list and the label after it are set just for models other than 2; ImprimirQuebrado
    // needs both.
    std::unique_ptr<TStringList> FLinhas;
    TnpqLabel* FEtqTexto = nullptr;

    // Fields of the establishment dataset, looked up once by LerParametros. They give the values
    // of the row on which Executar currently stands.
    TField* fldEmpresa = nullptr;
    TField* fldNomeEmpresa = nullptr;
    TField* fldEstab = nullptr;
    TField* fldNomeEstado = nullptr;
    TField* fldEndereco = nullptr;
    TField* fldNumero = nullptr;
    TField* fldNomeMunic = nullptr;
    TField* fldTipoRegist = nullptr;
    TField* fldNumeroRegist = nullptr;
    TField* fldDataRegist = nullptr;
    TField* fldTipoInscr = nullptr;
    TField* fldInscrFederal = nullptr;
    TField* fldInscrEstad = nullptr;
};

// Numbers that cannot be read fall back instead of failing: model 2, fee 0 and a list of 15 lines.
// The type filter is just trimmed here; it is checked when the SQL is built.
void TPedido::LerParametros() {
    FModelo = FRel.ParamInteiro("ReportFor", 2);
    FInicio = FRel.ParamData("pDataIniApur");
    FFim = FRel.ParamData("pDataFimApur");
    FFiltroTipo = Trim(FRel.RepParam("pTipoControleLivro"));
    // The decimal separator is the comma: "10,5" gives 10.5, while "10.5" is no number and gives
    // 0.
    FValorLivro = StrToFloatDef(Trim(FRel.RepParam("pValorAutenticação")), 0);
    FDataReq = FRel.ParamData("pDataReq");
    FLinhasLista = FRel.ParamInteiro("PQtdLivrosRel", 15);

    TnClientDataSet* c = FRel.CdsEstab();
    fldEmpresa = c->FieldByName("CODIGOEMPRESA");
    fldNomeEmpresa = c->FieldByName("NOMEEMPRESA");
    fldEstab = c->FieldByName("CODIGOESTAB");
    fldNomeEstado = c->FieldByName("NOMEESTADO");
    fldEndereco = c->FieldByName("ENDERECOESTAB");
    fldNumero = c->FieldByName("NUMENDERESTAB");
    fldNomeMunic = c->FieldByName("NOMEMUNIC");
    fldTipoRegist = c->FieldByName("TIPOREGIST");
    fldNumeroRegist = c->FieldByName("NUMEROREGIST");
    fldDataRegist = c->FieldByName("DATAREGIST");
    fldTipoInscr = c->FieldByName("TIPOINSCR");
    fldInscrFederal = c->FieldByName("INSCRFEDERAL");
    fldInscrEstad = c->FieldByName("INSCRESTAD");

    // Every model but 2 prints the long texts wrapped into lines of band 13.
    if (FModelo != 2) {
        FLinhas = std::make_unique<TStringList>();
        FEtqTexto = FRel.Rep()->LabelByName("EtqTexto");
    }
}

// Progress is shown before the queries run, so it advances for establishments that are then
// skipped as well.
void TPedido::Executar() {
    LerParametros();
    TnClientDataSet* estab = FRel.CdsEstab();
    const int total = estab->RecordCount();
    std::string empresaAnterior, estabAnterior;
    int k = 0;
    for (estab->First(); !estab->Eof(); estab->Next()) {
        FRel.Rep()->CSLShowProgress(++k, total);
        const std::string empresa = fldEmpresa->AsString();
        const std::string codigo = fldEstab->AsString();
        // The two keys hold the last establishment printed, not the last one visited. A skipped
        // one leaves them untouched and so causes no page break. A row that repeats the key reuses
        // the data already loaded.
        if (empresa != empresaAnterior || codigo != estabAnterior) {
            if (!CarregarEstab(fldEmpresa->AsInteger(), fldEstab->AsInteger())) continue;
            // Each request starts on a page of its own.
            if (!estabAnterior.empty()) FRel.Rep()->SetCSLIsPageEnd(true);
        }
        ImprimirPedido();
        empresaAnterior = empresa;
        estabAnterior = codigo;
    }
}

// Runs the establishment's queries; false when it printed no book in the
// period.
bool TPedido::CarregarEstab(int empresa, int estab) {
    // The values stand in the order of the parameters in kSqlPeriodos: company, establishment,
    // start, end.
    const TVariantArray valores = {empresa, estab, Variant::FromDate(FInicio), Variant::FromDate(FFim)};
    // The filter is the same for the whole run, so the SQL is built for the first establishment
    // and after that just run again with new values.
    if (!FPeriodos) {
        std::string sql = kSqlPeriodos;
        if (!FFiltroTipo.empty())
            sql += Nutilinclusao::FilterInterval("CL.TIPOLIVRO", FFiltroTipo, Nutilinclusao::tiNumero, true, 1);
        // Periods that start in one book follow their first page: the
        // count goes on from where the previous period ended, whatever order
        // the server gives to rows of the same book.
        sql += " order by CL.TIPOLIVRO, CLP.NUMLIVROINICIAL, CLP.NUMPAGINAINICIAL";
        FPeriodos = Nutildb::ExecutarSQL(sql, valores, false, true, 10, "", nullptr, true);
    } else {
        Nutildb::RefreshSQL(FPeriodos, valores, true);
    }
    // On this exit FLimite and FContador still hold what an earlier establishment left there, so
    // the caller must not print after false.
    if (FPeriodos->IsEmpty()) return false;

    // The limit is a setting of the company, read as text. Null counts as 500 pages a book, but
    // text that is not a number makes StrToFloat raise and ends the run.
    const Variant limite = nDMSQLDataSet->PegarValorCampo(
        "CFGEMPRESAORN", "LIMITEFOLHALIVRO",
        "CODIGOEMPRESA = " + Nutil::ValorParaSQL(Variant(empresa), TFieldType::ftSmallint));
    FLimite = StrToFloat(limite.IsNull() ? std::string("500") : limite.AsString());

    const TVariantArray codigos = {empresa, estab};
    // An empty result is accepted here: an establishment without an accountant still gets its
    // request.
    if (!FContador)
        FContador = Nutildb::ExecutarSQL(kSqlContador, codigos, false, true, 10, "", nullptr, true);
    else
        Nutildb::RefreshSQL(FContador, codigos, true);
    return true;
}

// Report parameters keep their values from band to band; without this the text of one band would
// show again in the next one that reads the same parameter.
void TPedido::Limpar() {
    for (const char* n : {"pTexto", "R1", "R2", "R3", "R4"}) Params()->SetValues(n, "");
}

// The text in lines of the width of EtqTexto, one band 13 each.
void TPedido::ImprimirQuebrado(const std::string& texto) {
    // SetText drops the lines of the text before. WrapText then works on this same list, so Count
    // below is the number of wrapped lines.
    FLinhas->SetText(texto);
    FRel.Rep()->WrapText(FLinhas.get(), FEtqTexto, true, true);
    for (int i = 0; i < FLinhas->Count(); ++i) {
        Params()->SetValues("R1", FLinhas->Strings(i));
        FRel.RepPrintSection(13);
    }
}

// For model 2 the bands are 8 with the letter, 9, one 10 per list line, 11 with the fee and 12
// with the accountant. Other models print the letter in bands 13 after band 8, and the fee in
// bands 13 after band 11, closed by band 14.
void TPedido::ImprimirPedido() {
    // A street number of 0 means the address has none.
    std::string numero = Trim(fldNumero->AsString());
    // "0" and "000" are cleared; "120" stays because of its other digits, and "S/N" stays because
    // it is not made of digits.
    if (IsDigitsOnly(numero) && numero.find_first_not_of('0') == std::string::npos) numero.clear();

    // Codes without texts of their own print none rather than the previous
    // establishment's.
    std::string rotuloInscr, inscrFederal;
    // This starting value never reaches the formatter on its own: with an unknown code the label
    // stays empty and the number prints as stored, just trimmed.
    TnTipoInscrFederal tipoInscr = tifCNPJ;
    switch (fldTipoInscr->AsInteger()) {
        case 1: rotuloInscr = "CPF"; tipoInscr = tifCPF; break;
        case 2: rotuloInscr = "CNPJ"; tipoInscr = tifCNPJ; break;
        case 3: rotuloInscr = "CNO"; tipoInscr = tifCEI; break;
        default: break;
    }
    if (!rotuloInscr.empty())
        inscrFederal = Vexfuncoes_u::FormatarInscrFederal(tipoInscr, fldInscrFederal->AsString(), false);
    else
        inscrFederal = Trim(fldInscrFederal->AsString());

    // The joining words follow the gender of the registry's name, so they are chosen together with
    // it: "registrado no CARTÓRIO" but "registrada na OAB". For an unknown code all three stay
    // empty and the sentence runs on without them.
    std::string registro, juncao1, juncao2;
    switch (fldTipoRegist->AsInteger()) {
        case 1: registro = "Junta Comercial"; juncao1 = ", registrada na "; juncao2 = ", apresenta à "; break;
        case 2: registro = "Cartório"; juncao1 = ", registrado no "; juncao2 = ", apresenta ao "; break;
        case 3: registro = "OAB"; juncao1 = ", registrada na "; juncao2 = ", apresenta à "; break;
        default: break;
    }
    registro = AnsiUpperCase(registro);

    const std::string texto =
        AnsiUpperCase(fldNomeEmpresa->AsString()) + " " + "estabelecida à rua " +
        AnsiUpperCase(fldEndereco->AsString()) + " " + "nº " + numero + " na cidade de " +
        AnsiUpperCase(fldNomeMunic->AsString()) + juncao1 + registro + " do Estado sob nº " +
        fldNumeroRegist->AsString() + ", em data de " + FormatarData(fldDataRegist->AsDateTime()) + ", no " +
        rotuloInscr + " sob nº " + inscrFederal + " " + "e na Fazenda Estadual sob nº " + fldInscrEstad->AsString() +
        juncao2 + registro + " " + "DO ESTADO para autenticação, os livros abaixo relacionados:";

    // Band 8 shows the state from R1 in all models, so it is set before the branch. The wrapped
    // lines reuse R1, which is why band 8 has to print before them.
    Params()->SetValues("R1", AnsiUpperCase(fldNomeEstado->AsString()));
    if (FModelo == 2) {
        Params()->SetValues("pTexto", texto);
        FRel.RepPrintSection(8);
    } else {
        FRel.RepPrintSection(8);
        ImprimirQuebrado(texto);
    }

    // R1 still holds the state or the last wrapped line at this point.
    Limpar();
    FRel.RepPrintSection(9);

    int linhas = 0;
    double totalLivros = 0;
    ImprimirLivros(linhas, totalLivros);
    // Blank lines fill the list up: 3 types in a list of 15 add 12. With more types than lines
    // nothing is added and no type is cut. The lines come out blank because ImprimirLivros clears
    // R1 to R4 after its last type.
    for (int i = linhas; i < FLinhasLista; ++i) FRel.RepPrintSection(10);

    // The fee is per book, over all types: 3 books at 10,50 give 31,50.
    const double valor = totalLivros * FValorLivro;
    const std::string taxa = "TOTAL A RECOLHER PELA AUTENTICAÇÃO DOS LIVROS ACIMA: R$ " +
                             FormatFloat("##,###,##0.00", valor) + "  " + "( " +
                             Xextval::ValorPorExtenso(valor, "", "REAIS") + " )";
    if (FModelo == 2) {
        Params()->SetValues("pTexto", taxa);
        FRel.RepPrintSection(11);
    } else {
        FRel.RepPrintSection(11);
        ImprimirQuebrado(taxa);
        FRel.RepPrintSection(14);
    }

    Limpar();
    // With no accountant row the fields read as empty texts, and just the fixed " - " and ", "
    // remain in R4.
    FContador->First();
    Params()->SetValues("R1", FContador->FieldByName("NOMECONT")->AsString());
    Params()->SetValues("R2", Nrwutilapp::FormatarDddFone(FContador->FieldByName("DDDFONE")->AsString(),
                                                          FContador->FieldByName("NUMEROFONE")->AsString(), true));
    Params()->SetValues("R3", FContador->FieldByName("EMAIL")->AsString());
    Params()->SetValues("R4", FContador->FieldByName("NOMEMUNIC")->AsString() + " - " +
                                  FContador->FieldByName("SIGLAESTADO")->AsString() + ", " + FormatarData(FDataReq));
    FRel.RepPrintSection(12);
    Limpar();
}

// One line per book type: the books and pages its periods took. A period
// that starts in the book where the previous one ended adds only the books
// after it.
void TPedido::ImprimirLivros(int& linhas, double& totalLivros) {
    TField* fldTipo = FPeriodos->FieldByName("TIPOLIVRO");
    TField* fldLivroIni = FPeriodos->FieldByName("NUMLIVROINICIAL");
    TField* fldLivroFin = FPeriodos->FieldByName("NUMLIVROFINAL");
    TField* fldPagIni = FPeriodos->FieldByName("NUMPAGINAINICIAL");
    TField* fldPagFin = FPeriodos->FieldByName("NUMPAGINAFINAL");
    // Here 0 means that there is no previous book. Since books are numbered from 1, the first
    // period of a type then counts its starting book as a new one.
    double livros = 0, paginas = 0, ultimoLivro = 0;
    FPeriodos->First();
    while (!FPeriodos->Eof()) {
        const double livroIni = fldLivroIni->AsFloat();
        const double livroFin = fldLivroFin->AsFloat();
        const double pagIni = fldPagIni->AsFloat();
        const double pagFin = fldPagFin->AsFloat();
        // The book goes on from the previous period. After pages 1 to 100 of book 1 (99 counted),
        // a period from book 1 page 101 to book 2 page 50 adds 500 - 101 + 50 = 449 pages and one
        // book, which makes 548 pages in 2 books.
        if (livroIni == ultimoLivro) {
            const double d = livroFin - livroIni;
            if (d == 0) {
                paginas += pagFin - pagIni;
            } else {
                for (double i = 0; i <= d; ++i) {
                    if (i == 0)
                        paginas += FLimite - pagIni;
                    else if (i == d)
                        paginas += pagFin;
                    else
                        paginas += FLimite;
                    // Book 0 of this loop is the continued one, already counted with the previous
                    // period.
                    if (i > 0) livros += 1;
                }
            }
        } else if (livroIni == livroFin) {
            livros += 1;
            paginas += pagFin - pagIni;
        } else {
            // All books of the period are new. From book 3 page 20 to book 5 page 30, with 200
            // pages a book, it adds 180 + 200 + 30 = 410 pages and 3 books.
            for (double i = livroIni; i <= livroFin; ++i) {
                livros += 1;
                if (i == livroIni)
                    paginas += FLimite - pagIni;
                else if (i == livroFin)
                    paginas += pagFin;
                else
                    paginas += FLimite;
            }
        }
        ultimoLivro = livroFin;

        // The type is read before Next, because the fields then show the following row while the
        // line printed below belongs to the type just summed.
        const std::string tipo = fldTipo->AsString();
        const int codigoTipo = fldTipo->AsInteger();
        FPeriodos->Next();
        // The end of the data closes the last type; Eof is tested first so that no field is read
        // past it. The grouping relies on the rows being sorted by type.
        if (FPeriodos->Eof() || fldTipo->AsString() != tipo) {
            Params()->SetValues("R1", FloatToStr(livros));
            Params()->SetValues("R2", NomeLivro(codigoTipo));
            Params()->SetValues("R3", FloatToStr(paginas));
            Params()->SetValues("R4", "");
            FRel.RepPrintSection(10);
            Limpar();
            totalLivros += livros;
            ++linhas;
            livros = 0;
            paginas = 0;
            // Book numbers start again with each type. Without this reset, book 1 of a type that
            // follows one ending in book 1 would pass for a continued book and not be counted.
            ultimoLivro = 0;
        }
    }
}

}  // namespace

void TfrMerchantBooksRequest::ImprimirInterno() {
    // The declared parameters (the period's order) before anything is read.
    ConferirParametros();
    if (CdsEstab()->IsEmpty()) return;
    TPedido pedido(*this);
    pedido.Executar();
}
