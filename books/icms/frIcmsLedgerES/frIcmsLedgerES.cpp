#include "frIcmsLedgerES.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {
std::string Valor(double v) { return FormatFloat("#,##0.00", v); }
std::string Codigo(double v) { return Nutil::ValorParaSQL(Variant(v), TFieldType::ftFloat); }
const char* const kEntradasSaidas = "E N T R A D A S / S A Í D A S";
bool Entre(double c, double de, double ate) { return c >= de && c <= ate; }
}  // namespace

TfrIcmsLedgerES::TfrIcmsLedgerES(TnrwReport* _ARep) : TnLivroApuracaoICMS2(_ARep) {
    FPerfilICMS2.ClasseApuracao = "TnFisDPGerarICMSES";
    FPerfilICMS2.ComRecolhimento = false;
    // Every quadro text is fitted to the width of its label.
    FPerfilICMS2.LimiteLinhaQuadro = 0;
    FPerfilICMS.EstadoDosQuadros = "ES";
    FPerfil.Diagonal.Linhas = 23;
    FPerfil.Diagonal.LinhasDepois = 23;
}

TfrIcmsLedgerES::~TfrIcmsLedgerES() { Nutildb::DestruirSQL(curOutraOper); }

TnrwNomesUsados TfrIcmsLedgerES::NomesDaDefinicao() const {
    TnrwNomesUsados n = TnLivroApuracaoICMS2::NomesDaDefinicao();
    n.Bandas.push_back(22);
    n.Variaveis.insert(n.Variaveis.end(), {"pValorInf"});
    return n;
}

std::string TfrIcmsLedgerES::SQLCFOP() const {
    const int tipo = Ndmconexao_u::PegarTipoCon();
    return std::string("select CODIGOCFOP, DESCRCFOP, ContaCtbLivro from CFOP where ") +
           (tipo == 1 || tipo == 3 ? "LENGTH" : "STRLEN") +
           "(cast(CODIGOCFOP as varchar(10))) = 4 and CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB   = :pCodigoEstab "
           "order by CODIGOCFOP";
}

std::string TfrIcmsLedgerES::SQLMovimento(const std::string& digitos) const {
    return "select DATAINICIAL, DATAFINAL, cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer) CODIGOCFOP, "
           "T.CODIGOOPERACAOFIS, cast(sum(T.VALORTOTAL) as numeric(16,2)) VALORTOTAL from TOTALCFOP T where "
           "T.CODIGOEMPRESA = :pCodigoEmpresa and T.CODIGOESTAB   = :pCodigoEstab and T.DATAINICIAL >= :pDataInicial and "
           "T.DATAFINAL <= :pDataFinal and T.TIPOIMPOSTO in  (" +
           Nutil::ValorParaSQL(Variant(1), TFieldType::ftInteger) + "," +
           Nutil::ValorParaSQL(Variant(3), TFieldType::ftInteger) +
           ")  AND SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 1) IN (" + digitos +
           ") group by DATAINICIAL, DATAFINAL, cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer), "
           "T.CODIGOOPERACAOFIS order by cast(SUBSTR(cast(T.CODIGOCFOP as varchar(10)), 1, 4) as integer) ";
}

void TfrIcmsLedgerES::CriarCurOutraOperacao() {
    const TVariantArray v = {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(PeriodoInicial()),
                             Variant::FromDate(PeriodoFinal())};
    Nutildb::ExecutarOuAtualizar(curOutraOper,
        "SELECT CODIGOOPERACAOFIS, VALOROUTRAOPERACAOFIS, OBSERVOUTRAOPERACAOFIS FROM OUTRAOPERACAOICMSES WHERE "
        "CODIGOEMPRESA = :CODIGEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND DATALCTOFIS BETWEEN :DATAINICIAL AND :DATAFINAL "
        "AND (CODIGOOPERACAOFIS IN (" + Codigo(47065) + ", " + Codigo(47045) + ", " + Codigo(47015) + ") " +
            "OR (CODIGOOPERACAOFIS BETWEEN " + Codigo(47030) + " and " + Codigo(47055) + ") " +
            "OR (CODIGOOPERACAOFIS BETWEEN " + Codigo(47000) + " and " + Codigo(47020) + "))" +
            "AND OBSERVOUTRAOPERACAOFIS IS NOT NULL ORDER BY CODIGOOPERACAOFIS",
        v);
}

void TfrIcmsLedgerES::ImprimirOutrasOperacoes(double codigo) {
    curOutraOper->CancelRange();
    if (!(codigo == 47065 || Entre(codigo, 47030, 47055) || Entre(codigo, 47000, 47020))) return;
    curOutraOper->SetRange({codigo}, {codigo});
    TField* fValor = curOutraOper->FieldByName("VALOROUTRAOPERACAOFIS");
    TField* fObs = curOutraOper->FieldByName("OBSERVOUTRAOPERACAOFIS");
    for (curOutraOper->First(); !curOutraOper->Eof(); curOutraOper->Next()) {
        RepParam("pTexto", "    " + fObs->AsString());
        RepParam("pAuxiliar", Valor(fValor->AsFloat()));
        RepParam("pValor", "");
        RepPrintSection(11);
    }
}

void TfrIcmsLedgerES::PrepararPeriodo() {
    TnLivroApuracaoICMS2::PrepararPeriodo();
    cdsICMSRecolher = Nutildb::CDS(DMApuracao()->FindComponent("cdsICMSRecolher"));
}

void TfrIcmsLedgerES::ImprimirPeriodo() {
    FiltrarMovimentoPeriodo();
    // With both cursors empty the period keeps its page, unless each block
    // prints its own.
    if (CurEntrada()->IsEmpty() && CurSaida()->IsEmpty() && ImpMovimento() != 1) ImprimirSemMovimento(kEntradasSaidas);
    if (ImpMovimento() == 2) RepParam("pTipoMovimento", kEntradasSaidas);
    ImprimirMovimentoES(true);
    ImprimirMovimentoES(false);
    FimDePagina();
    ImprimirApuracaoES();
    ImprimirInfoComplES();
    ImprimirSubTributEDifalFCP();
}

void TfrIcmsLedgerES::ImprimirCabecalhoColunas() {
    if (FTipoCabecalho == 1) {
        RepPrintSection(8);
    } else if (FTipoCabecalho == 7) {
        RepPrintSection(19);
        FTipoCabecalho = 8;
    }
}

void TfrIcmsLedgerES::ImprimirMovimentoES(bool entradas) {
    TnClientDataSet* cds = entradas ? CurEntrada() : CurSaida();
    TnClientDataSet* outro = entradas ? CurSaida() : CurEntrada();
    const char* titulo = entradas ? "E N T R A D A S" : "S A Í D A S";
    if (cds->IsEmpty()) {
        if (ImpMovimento() == 1) ImprimirSemMovimento(titulo);
        return;
    }
    LimparParametros();
    RepParam("pDescrTotal", "");
    FTipoCabecalho = 1;
    RepParam("pTipoOp", entradas ? "CRÉDITO" : "DÉBITO");
    RepParam("pTipoImposto", entradas ? "CREDITADO" : "DEBITADO");
    if (ImpMovimento() == 1) {
        RepParam("pTipoMovimento", titulo);
        if (!entradas && !Rep()->SuppressPageEnd) FimDePagina();
    } else if (!entradas) {
        if (!Rep()->DelphiCanPrintSection(std::vector<int>{8, 1, 14, 1, 9, 1}) && !Rep()->SuppressPageEnd)
            FimDePagina();
        else if (!CurEntrada()->IsEmpty())
            RepPrintSection(8);
    }
    TMapMovimento* m = cds->PegarMapa<TMapMovimento>();
    TMapCFOP* c = CurCFOP()->PegarMapa<TMapCFOP>();
    TRecTotalICMS detalhe, estado, outroEstado, exterior, geral;
    for (cds->First(); !cds->Eof();) {
        const double v = m->VALORTOTAL->AsFloat();
        switch (m->CODIGOOPERACAOFIS->AsInteger()) {
            case 560: detalhe.ValorContabil = v; break;
            case 561: detalhe.BaseCalculo = v; break;
            case 562: detalhe.ValorImposto = v; break;
            case 563: detalhe.Isentas = v; break;
            case 564: detalhe.Outras = v; break;
            default: break;
        }
        const std::string cfop = m->CODIGOCFOP->AsString();
        cds->Next();
        if (!cds->Eof() && m->CODIGOCFOP->AsString() == cfop) continue;
        // A CFOP missing from the register shows no account.
        const bool achou = CurCFOP()->FindKey({StrToIntDef(cfop, 0)});
        ImprimirQuebrando(cfop, " ", detalhe, 9, achou ? c->ContaCtbLivro->AsString() : "", false);
        const char d = cfop.empty() ? ' ' : cfop[0];
        if (d == '1' || d == '5') estado.Somar(detalhe);
        if (d == '2' || d == '6') outroEstado.Somar(detalhe);
        if (d == '3' || d == '7') exterior.Somar(detalhe);
        geral.Somar(detalhe);
        detalhe = TRecTotalICMS{};
    }
    RepPrintSection(21);
    ImprimirQuebrando("    ", "SUB TOTAIS", detalhe, 22, "", false, false);
    ImprimirQuebrando(entradas ? "1.00" : "5.00", entradas ? "DO ESTADO" : "PARA O ESTADO", estado, 22, "", false);
    ImprimirQuebrando(entradas ? "2.00" : "6.00", entradas ? "DE OUTROS ESTADOS" : "PARA OUTROS ESTADOS", outroEstado, 22,
                      "", false);
    ImprimirQuebrando(entradas ? "3.00" : "7.00", entradas ? "DO EXTERIOR" : "PARA O EXTERIOR", exterior, 22, "", false);
    ImprimirQuebrando("    ", "TOTAIS", geral, 22, "", false);
    if (entradas && ImpMovimento() == 1) {
        RepPrintSection(21);
    } else {
        RepPrintSection(21);
        const bool semOutro = outro->IsEmpty() && (entradas || ImpMovimento() == 2);
        if (semOutro) {
            RepParam("pTexto", entradas ? "Saídas Sem Movimento" : "Entradas Sem Movimento");
            RepPrintSection(13);
            RepPrintSection(21);
        }
    }
    FTipoCabecalho = 0;
}

void TfrIcmsLedgerES::ImprimirApuracaoES() {
    TnClientDataSet* q = CdsApuracao();
    TField* fCodigo = q->FieldByName("CodigoOperacao");
    TField* fDescricao = q->FieldByName("Descricao");
    TField* fValor = q->FieldByName("Valor");
    RepParam("pTipoMovimento", "");
    bool debito = false, credito = false, saldo = false;
    for (q->First(); !q->Eof();) {
        const double codigo = fCodigo->AsFloat();
        if (!debito && Entre(codigo, 47000, 47020)) {
            debito = true;
            ImprimirTituloApuracaoES("DÉBITO DO IMPOSTO");
        } else if (!credito && (Entre(codigo, 47030, 47055) || Entre(codigo, 47060, 47070))) {
            credito = true;
            ImprimirTituloApuracaoES("CRÉDITO DO IMPOSTO");
        } else if (!saldo && Entre(codigo, 47075, 47080)) {
            saldo = true;
            ImprimirTituloApuracaoES("APURAÇÃO DO SALDO");
        }
        RepParam("pValor", "");
        RepParam("pAuxiliar", "");
        RepParam("pTexto", fDescricao->AsString());
        const bool auxiliar = Entre(codigo, 47000, 47020) || Entre(codigo, 47030, 47055) || codigo == 47675 || codigo == 47680;
        RepParam(auxiliar ? "pAuxiliar" : "pValor", Valor(fValor->AsFloat()));
        RepPrintSection(11);
        ImprimirOutrasOperacoes(codigo);
        q->Next();
        if (q->Eof()) RepPrintSection(12);
    }
    FTipoCabecalho = 0;
}

void TfrIcmsLedgerES::ImprimirTituloApuracaoES(const std::string& titulo) {
    RepParam("pTipoResumo", titulo);
    RepParam("pTexto", "");
    RepParam("pAuxiliar", "COLUNA AUXILIAR");
    RepParam("pValor", "SOMAS");
    FTipoCabecalho = 0;
    if (!Rep()->SuppressPageEnd && !Rep()->DelphiCanPrintSection(std::vector<int>{10, 1, 12, 1, 11, 1}))
        Rep()->SetCSLIsPageEnd(true);
    const char* const etiquetas[] = {"pTexto", "pAuxiliar", "pValor"};
    if (ModeloImpressao() == 1)
        for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = true;
    RepPrintSection(10);
    RepPrintSection(11);
    RepPrintSection(12);
    FTipoCabecalho = 8;
    for (const char* e : etiquetas) Rep()->LabelByName(e)->Font.Bold = false;
}

void TfrIcmsLedgerES::ImprimirInfoComplES() {
    FTipoCabecalho = 7;
    if (cdsICMSRecolher->IsEmpty()) {
        RepPrintSection(21);
    } else if (Rep()->DelphiCanPrintSection(std::vector<int>{19, 1, 20, 1})) {
        RepPrintSection(19);
    } else {
        // The column header then comes with the next page.
        RepPrintSection(21);
        Rep()->SetCSLIsPageEnd(true);
    }
    TField* fData = cdsICMSRecolher->FieldByName("DataVencimento");
    TField* fCodigo = cdsICMSRecolher->FieldByName("CodigoImposto");
    TField* fValor = cdsICMSRecolher->FieldByName("Valor");
    for (cdsICMSRecolher->First(); !cdsICMSRecolher->Eof(); cdsICMSRecolher->Next()) {
        RepParam("pNumero", fCodigo->AsString());
        RepParam("pData", fData->AsString());
        RepParam("pValorInf", Valor(fValor->AsFloat()));
        RepParam("pValor", "");
        RepParam("pOrigem", "");
        RepPrintSection(20);
    }
    FTipoCabecalho = 0;
}

void TfrIcmsLedgerES::FimPassada() {
    Nutildb::DestruirSQL(curOutraOper);
    cdsICMSRecolher = nullptr;
    TnLivroApuracaoICMS2::FimPassada();
}

void TfrIcmsLedgerES::LiberarModulos() {
    Nutildb::DestruirSQL(curOutraOper);
    // The provider owns its tables: the reference only goes.
    cdsICMSRecolher = nullptr;
    TnLivroApuracaoICMS2::LiberarModulos();
}

NRW_REGISTRAR_CLASSE(TfrIcmsLedgerES)
