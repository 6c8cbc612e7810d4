/*
 * Prints the ISS service book of an establishment for each period: first the exits (origin "B"),
 * then the entries (origins "A" and "C"). ImprimirConteudoPeriodo reads the ISS option before the
 * two loaders that depend on it, builds one dataset per part and hands each to ImprimirMovimento.
 * That method filters the set to the period, prints and sums its lines, and for the exits goes on
 * to the withheld exits and the adjustments. Totals and flags are members shared by the print
 * methods, so the order of calls decides which total and which column header come out.
 */
#include "frIssBookFlorianopolis.h"

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilform.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIssBookFlorianopolis)

namespace {

const char* const kProvedorISS = "TnFisDPListarLctoFisISS";
// The period is inclusive at both ends, and DATALCTOFIS with SEQ fixes the order in which
// ImprimirAjustes prints the rows.
const char* const kAjustes =
    "select CODIGOEMPRESA, CODIGOESTAB, CODIGOOPERACAOFIS, DATALCTOFIS, SEQ, TIPOOPERACAO, VALOROUTRAOPERACAOFIS, "
    "VALOROUTRAOPERACAOFIS2, VALOROUTRAOPERACAOFIS3, TIPODOCUMENTO, NUMERODOCUMENTO, OBSERVOUTRAOPERACAOFIS from "
    "OUTRAOPERACAOFIS where CODIGOEMPRESA = :pCodigoEmpresa and CODIGOESTAB = :pCodigoEstab and DATALCTOFIS between "
    ":pDataIni and :pDataFim and CODIGOOPERACAOFIS = :pCodigOperacao order by DATALCTOFIS, SEQ";
// The posting's CFOP is the largest of its CFOPs whose withheld ISS is
// assessed; a posting without one is no withheld exit of the book.
const char* const kCfopsRetidos =
    "from LCTOFISSAICFOP LC join CFOP C on C.CODIGOEMPRESA = LC.CODIGOEMPRESA and C.CODIGOESTAB = LC.CODIGOESTAB and "
    "C.CODIGOCFOP = LC.CODIGOCFOP where LC.CODIGOEMPRESA = S.CODIGOEMPRESA and LC.CODIGOESTAB = S.CODIGOESTAB and "
    "LC.CHAVELCTOFISSAI = S.CHAVELCTOFISSAI "
    "and C.APURAISSQNRET = :ApuraRetido";
// Ends inside the from clause, so a query can add one more join before its where. The subquery
// puts :ApuraRetido ahead of the filter's markers, which is why its value leads the list in
// CarregarSaidasRetidas.
const std::string kSaidasRetidasCorpo =
    std::string("S.NUMERONF, S.NUMERONFFINAL, S.ESPECIENF, S.SERIENF, S.CDMODELO, (select "
                "MAX(SUBSTR(cast(LC.CODIGOCFOP as varchar(10)), 1, 4)) ") +
    kCfopsRetidos +
    ") as CODIGOCFOP from LCTOFISSAIRETIDO R join LCTOFISSAI S on S.CODIGOEMPRESA = R.CODIGOEMPRESA and "
    "S.CHAVELCTOFISSAI = R.CHAVELCTOFISSAI ";
// The null test is needed because in SQL a null CDMODELO compared with <> is not true, and such
// postings would drop out. The exists repeats the CFOP condition of the select list, so a row that
// passes has a CODIGOCFOP to show.
const std::string kSaidasRetidasFiltro =
    std::string("R.CODIGOEMPRESA = :CodigoEmpresa and R.CODIGOESTAB = :CodigoEstab and (S.CDMODELO is null or "
                "S.CDMODELO <> :Modelo) and exists (select 1 ") +
    kCfopsRetidos + ") ";

std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }

// The next field of an adjustment's observation from pos (0-based): it ends
// at a blank or a ';', which count as separators, or at a '#', which does not.
std::string PegarProximoCampo(const std::string& texto, std::size_t& pos, int& separadores) {
    // The terminator is consumed with the field, so the next call starts just after it. "NF;1;20"
    // gives "NF", "1" and "20" but counts two separators, since the end of the text is not one.
    // Two separators in a row yield an empty field and count twice.
    std::string campo;
    while (pos < texto.size()) {
        const char c = texto[pos++];
        if (c == ' ' || c == ';') {
            ++separadores;
            return campo;
        }
        if (c == '#') return campo;
        campo += c;
    }
    return campo;
}

// "n  a  final" when the document covers a range.
std::string Numeros(const std::string& numero, const std::string& final) {
    // "10" with final "10" or "" prints as "10"; "10" with final "12" prints as "10  a  12".
    return final.empty() || final == numero ? numero : numero + "  a  " + final;
}

}  // namespace

TfrIssBookFlorianopolis::TfrIssBookFlorianopolis(TnrwReport* _ARep) : TnLivroServico(_ARep) {
    TnPerfilLivro& p = Perfil();
    p.TipoLivro = 21;
    p.EnviarDataEncExercSocial = false;
    // The page without movement: band 20, closed by band 21 where it fits.
    p.BandaTexto = 20;
    p.BandaFechamento = 21;
    p.BandaTesteFim = 21;
    p.FechamentoEmTodosModelos = true;
    p.Diagonal.Linhas = 23;
    p.Diagonal.LinhasDepois = 23;
    for (auto* c : {&curSaidasRet, &curEntradasRet, &cdsSaidas, &cdsEntradas}) Passada().Possuir(*c);
    Passada().Possuir(cdsSaidasRet);
    // cdsAdic points to a table that belongs to the data module in FDMISS, so it is lent here and
    // not owned like the sets above.
    Passada().Emprestar(cdsAdic);
}

std::string TfrIssBookFlorianopolis::Versao() { return "[versao: 1.1.31.0]"; }

void TfrIssBookFlorianopolis::DoParamChange(TObject*, TnpqParamItem* _AParam) {
    HabilitarAssinaturasTermos(_AParam, false);
}

void TfrIssBookFlorianopolis::NomesDoServico(TnrwNomesUsados& n) const {
    n.Parametros.push_back("pListarServico");
    for (int b : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) n.Bandas.push_back(b);
    // ImprimirTotal prints band 22 under this same condition, so the two tests must stay alike.
    if (ModeloImpressao() == 2) n.Bandas.push_back(22);
    for (const char* v : {"pSubtitulo", "pData", "pEsp", "pSerie", "pNumeroNF", "pCanc", "pCodContabil", "pValorContabil",
                          "pCfps", "pCST", "pBaseCalculo", "pAliquota", "pValorISS", "pVlrComp", "pTotalVlr", "pTotalBS",
                          "pTotalISS", "pVlrAp", "pTotalAjuste", "pTotalGeralISS", "pTotalGeralComp"})
        n.Variaveis.push_back(v);
}

void TfrIssBookFlorianopolis::LerParametros() {
    TnLivroServico::LerParametros();
    // Decides whether service entries (origin "A") are listed beside the withheld ones. It also
    // goes into the key of the provider query, so changing it forces a new read.
    FListarServicoEnt = ParamLigado("pListarServico");
}

void TfrIssBookFlorianopolis::ParametrosListagemFisco(TnpqPowerParam* p) {
    p->Param("pGerarChave")->SetValue("1");
    if (FListarServicoEnt) p->Param("pEntrada")->SetValue("1");
    p->Param("pEntradaRet")->SetValue("1");
}

// An establishment's ISS option is its own: one without an option row does
// not take the one before's.
void TfrIssBookFlorianopolis::AntesEstabelecimento() { FOPcaoVcto = false; }

// ---- the period ----

void TfrIssBookFlorianopolis::ImprimirConteudoPeriodo() {
    // Stays false until the exits part has dealt with its closing total. ImprimirMovimento tests
    // it at its end and then sets it, so that closing block does not run again for the entries.
    FTemSaiRetida = false;
    // Must come first: it sets FOPcaoVcto, which decides how far back CarregarInfAdicionais reads
    // and which query CarregarSaidasRetidas runs.
    LerOpcaoISS();
    FTotalRetido = FTemRetida = FTotalRetidoISS = false;
    CarregarInfAdicionais();
    CarregarSaidasRetidas();
    // The period's entries: the services taken with ISS when they are all
    // listed. The withheld entries come from the book's own query, one line
    // a document; the provider's (origin "C") would list each a second time.
    cdsEntradas = std::make_unique<TnClientDataSet>();
    // Same field definitions as Saidas(), in the same order, so whole records can be appended by
    // position with ValoresAtuais.
    cdsEntradas->FieldDefs().Assign(Saidas()->FieldDefs());
    cdsEntradas->CreateDataSet();
    cdsEntradas->SetLogChanges(false);
    if (FListarServicoEnt) {
        // The filter goes on a clone, so Saidas() keeps its own filter and position for
        // AgruparSaidas, which clones it again.
        TnClientDataSetPtr a = Nutildb::CloneCDS(Saidas(), true);
        a->SetFilter("Origem = " + Nutil::ValorParaFiltro(Variant("A")));
        a->SetFiltered(true);
        for (a->First(); !a->Eof(); a->Next()) cdsEntradas->AppendRecord(a->ValoresAtuais());
    }
    // Set but not switched on here: ImprimirMovimento reads this text, adds its own conditions to
    // it and then enables the filter.
    cdsEntradas->SetFilter("Origem in (" + Nutil::ValorParaFiltro(Variant("A")) + ", " +
                           Nutil::ValorParaFiltro(Variant("C")) + ") ");
    // Gives the print order and is also the key that CarregarEntradasRetidas searches with
    // FindKey, so it must be set before that call and keep its first five fields in this order.
    cdsEntradas->SetIndexFieldNames("DATALCTOFIS;CodigoPessoa;NUMERONF;ESPECIENF;SERIENF;SUBSERIENF");
    CarregarEntradasRetidas();

    // ImprimirCabecalhoColunas takes the subtitle from FOrigem, so it has to change before the
    // part it belongs to starts printing.
    FOrigem = "B";
    // Needs the table loaded by CarregarInfAdicionais, because the CST found there is part of the
    // grouping key.
    AgruparSaidas();
    ImprimirMovimento("B", cdsSaidas.get());
    FOrigem = "A";
    ImprimirMovimento("A", cdsEntradas.get());
}

void TfrIssBookFlorianopolis::LerOpcaoISS() {
    TnClientDataSet* estab = CdsEstab();
    const std::string empresa = Nutil::ValorParaFiltro(Variant(estab->FieldByName("CodigoEmpresa")->AsInteger()));
    const std::string codigo = Nutil::ValorParaFiltro(Variant(estab->FieldByName("CodigoEstab")->AsInteger()));
    // Takes the latest option dated on or before the end of the period. With options dated
    // 01/01/2020 and 01/07/2021, a period ending 31/12/2020 uses the first one.
    const Variant v = nDMSQLDataSet->PegarValorCampo(
        "OPCAOISSQN", "CONTROLARECEBIMENTO",
        " CODIGOEMPRESA = " + empresa + " and CODIGOESTAB   = " + codigo +
            " and DATAISSQN = (select max(DATAISSQN) from OPCAOISSQN where " + " CODIGOEMPRESA = " +
            Nutil::ValorParaSQL(estab->FieldByName("CodigoEmpresa")->Value()) +
            " and CODIGOESTAB = " + Nutil::ValorParaSQL(estab->FieldByName("CodigoEstab")->Value()) +
            " and DATAISSQN <= " + Nutil::ValorParaSQL(Variant::FromDate(PeriodoDaLista().Final)) + ")");
    // Without an option row the field keeps the value it had, which AntesEstabelecimento starts at
    // false.
    if (!v.IsNull()) FOPcaoVcto = v.AsInteger() == 1;
}

void TfrIssBookFlorianopolis::CarregarInfAdicionais() {
    // Created on the first call and kept for later periods and establishments; the cast also
    // rejects a module that is not a TnDMPowerParam.
    if (!FDMISS) {
        // The factory keeps the shared instance; the book never frees it.
        FDMISS = dynamic_cast<TnDMPowerParam*>(Nutilform::CriarDM(kProvedorISS, nullptr, ""));
        if (!FDMISS) throw Exception("O módulo '" + std::string(kProvedorISS) + "' não é um provedor de dados");
    }
    TnClientDataSet* estab = CdsEstab();
    const int empresa = estab->FieldByName("CodigoEmpresa")->AsInteger();
    const int codigo = estab->FieldByName("CodigoEstab")->AsInteger();
    // Counted by payment date, a withheld exit may be paid long after its
    // posting. The codes are looked up by posting, so a table read from an
    // earlier start serves a period that asks a later one: an
    // establishment whose option counts by payment date in any of the run's
    // periods reads them from that start once, for all its periods.
    bool porPagamento = FOPcaoVcto;
    // The count looks at options up to the end of the whole run, not just this period. It is
    // skipped when this period already counts by payment, or when FConsultaISS is for the same
    // establishment: the start chosen then is still in its third element and is compared below.
    if (!porPagamento && (FConsultaISS.empty() || FConsultaISS[0] != Variant(empresa) ||
                          FConsultaISS[1] != Variant(codigo))) {
        TnClientDataSetPtr opcao = Nutildb::ExecutarSQL(
            "select count(*) N from OPCAOISSQN where CODIGOEMPRESA = :Empresa and CODIGOESTAB = :Estab and "
            "DATAISSQN <= :DataFinal and CONTROLARECEBIMENTO = 1",
            {empresa, codigo, Variant::FromDate(DataFinal())});
        porPagamento = opcao->FieldByName("N")->AsInteger() > 0;
    }
    // Counting by payment moves the start back to 1 January 2009; otherwise the start of the run
    // is enough.
    const TDateTime inicio = porPagamento ? EncodeDate(2009, 1, 1) : DataInicial();
    const TVariantArray consulta = {empresa, codigo, Variant::FromDate(inicio), Variant::FromDate(DataFinal()),
                                    FListarServicoEnt};
    // The table in memory serves when company, establishment, end date and the service entries
    // option are equal and its start is the same or earlier. One read from 01/01/2009 covers a
    // request from 01/03/2022 with the same end, but not the other way round. The size test comes
    // first because FConsultaISS is empty before the first read.
    const bool coberta = FConsultaISS.size() == consulta.size() && FConsultaISS[0] == consulta[0] &&
                         FConsultaISS[1] == consulta[1] && FConsultaISS[2].AsFloat() <= inicio &&
                         FConsultaISS[3] == consulta[3] && FConsultaISS[4] == consulta[4];
    // The provider instance is shared, so a matching key is not enough: a table that is no longer
    // open is read again.
    if (!coberta || !FDMISS->Tabela("nClientDataSet")->Active()) {
        FDMISS->Preparar();
        TnpqPowerParam* p = FDMISS->Params();
        p->Param("pCodigoEmpresa")->SetAsInteger(empresa);
        p->Param("pCodigoEstab")->SetAsInteger(codigo);
        p->Param("pDataInicial")->SetAsDate(inicio);
        p->Param("pDataFinal")->SetAsDate(DataFinal());
        p->Param("pListarSaida")->SetAsInteger(1);
        p->Param("pListarEntradaRet")->SetAsInteger(1);
        if (FListarServicoEnt) p->Param("pListarEntrada")->SetAsInteger(1);
        FDMISS->Executar();
        // Recorded after Executar has returned, so a run that throws is not remembered as a
        // finished one.
        FConsultaISS = consulta;
    }
    cdsAdic = FDMISS->Tabela("nClientDataSet");
    // CST and the grouping key in AgruparSaidas call FindKey with origin and posting key, in this
    // order, so both depend on this index.
    if (cdsAdic->Active()) cdsAdic->SetIndexFieldNames("ORIGEM;CHAVELCTOFIS");
}

std::string TfrIssBookFlorianopolis::CST(const std::string& origem, const Variant& chave) {
    // Three outcomes: an empty text when there is no table or it has no CST column, "0" when the
    // posting is not in it, and otherwise the code as a whole number, without leading zeros. The
    // search moves the current record of cdsAdic.
    if (!cdsAdic || !cdsAdic->FindField("CST")) return "";
    if (!cdsAdic->FindKey({origem, chave.AsInteger()})) return "0";
    return IntToStr(cdsAdic->FieldByName("CST")->AsInteger());
}

void TfrIssBookFlorianopolis::CarregarSaidasRetidas() {
    TnClientDataSet* estab = CdsEstab();
    // In the order the markers first appear.
    const TVariantArray valores = {1,
                                   estab->FieldByName("CodigoEmpresa")->AsInteger(),
                                   estab->FieldByName("CodigoEstab")->AsInteger(),
                                   Variant("98"),
                                   Variant::FromDate(PeriodoDaLista().Inicial),
                                   Variant::FromDate(PeriodoDaLista().Final)};
    // The two options use different SQL text, and a refresh runs the text the set was opened with.
    // When the option changes between periods the set is dropped, so that the right query is
    // opened below.
    if (curSaidasRet && FSaidasPorVencimento != FOPcaoVcto) curSaidasRet.reset();
    FSaidasPorVencimento = FOPcaoVcto;
    if (!curSaidasRet) {
        // By payment date there is a row per payment, with that payment's value and base: a
        // posting paid in two parts within the period gives two rows. By posting date the values
        // come from the withheld record itself. Both texts meet their markers in the same order,
        // so one value list serves both.
        curSaidasRet = Nutildb::ExecutarSQL(
            FOPcaoVcto
                ? "select R.CHAVELCTOFISSAI, P.VALOR as VALORISSQN, P.BASECALCULO as BASECALCULOISSQN, "
                  "P.DATAPAGAMENTO as DATAPGTOISSQN, " +
                      kSaidasRetidasCorpo +
                      "join LCTOFISSAIRETIDOPAGAMENTO P on P.CODIGOEMPRESA = R.CODIGOEMPRESA and P.CHAVELCTOFISSAI = "
                      "R.CHAVELCTOFISSAI and P.TIPOIMPOSTO = 23 where " +
                      kSaidasRetidasFiltro + "and P.DATAPAGAMENTO between :DataInicial and :DataFinal"
                : "select R.CHAVELCTOFISSAI, R.VALORISSQN, R.BASECALCULOISSQN, R.DATAPGTOISSQN, " +
                      kSaidasRetidasCorpo + "where " + kSaidasRetidasFiltro +
                      "and R.DATALCTOFIS between :DataInicial and :DataFinal",
            valores);
    } else {
        Nutildb::RefreshSQL(curSaidasRet, valores, true);
    }
    curSaidasRet->SetIndexFieldNames("CHAVELCTOFISSAI");
    // ImprimirMovimento may have left the payment date filter of an earlier period on this set,
    // which would hide the rows just read.
    curSaidasRet->SetFiltered(false);
}

void TfrIssBookFlorianopolis::CarregarEntradasRetidas() {
    TnClientDataSet* estab = CdsEstab();
    // The dates are those of the whole run, not of the period. The filter in ImprimirMovimento
    // later cuts the rows to the period, which lets one read serve several periods of an
    // establishment.
    const TVariantArray valores = {estab->FieldByName("CodigoEmpresa")->AsInteger(),
                                   estab->FieldByName("CodigoEstab")->AsInteger(), Variant::FromDate(DataInicial()),
                                   Variant::FromDate(DataFinal())};
    // The run's withheld entries of the establishment: read again only for
    // another one.
    if (!curEntradasRet || valores != FEntradasRetLidas) Nutildb::ExecutarOuAtualizar(
        curEntradasRet,
        "select R.DATALCTOFIS, R.NUMERONF, R.ESPECIENF, R.SERIENF, R.CODIGOCFOP, R.VALORCONTABIL, R.BASECALCULOISSQN as "
        "BASEIMPOSTO, R.ALIQISSQN as ALIQIMPOSTO, R.VALORISSQN as VALORIMPOSTO, P.NOMEPESSOA, P.CODIGOMUNIC, "
        "R.CODIGOPESSOA, P.SIGLAESTADO, P.INSCRFEDERAL, R.CODIGOESTAB, C.CONTACTBLIVRO, R.CHAVELCTOFISENTRETIDO as "
        "CHAVELCTO from LCTOFISENTRETIDO R join CFOP C on C.CODIGOEMPRESA = R.CODIGOEMPRESA and C.CODIGOESTAB = "
        "R.CODIGOESTAB and C.CODIGOCFOP = R.CODIGOCFOP join PESSOA P on P.CODIGOPESSOA = R.CODIGOPESSOA where "
        "R.CODIGOEMPRESA = :pCodigoEmpresa and R.CODIGOESTAB = :pCodigoEstab and R.DATALCTOFIS between :pDataInicial "
        "and :pDataFinal and (R.BASECALCULOISSQN <> 0 or R.ALIQISSQN <> 0 or R.VALORISSQN <> 0) and C.FINALIDADE <> 3",
        valores);
    FEntradasRetLidas = valores;
    TnClientDataSet* r = curEntradasRet.get();
    // Of two withheld entries under one document the later posting holds.
    r->SetIndexFieldNames("DATALCTOFIS;NUMERONF;ESPECIENF;SERIENF;CODIGOPESSOA;CHAVELCTO");
    TnClientDataSet* e = cdsEntradas.get();
    if (!FListarServicoEnt) e->EmptyDataSet();
    // Looked up once before the loop; a field object reads whatever record is current, so these
    // pointers stay good as r advances.
    TField* data = r->FieldByName("DATALCTOFIS");
    TField* pessoa = r->FieldByName("CODIGOPESSOA");
    TField* numero = r->FieldByName("NUMERONF");
    TField* especie = r->FieldByName("ESPECIENF");
    TField* serie = r->FieldByName("SERIENF");
    TField* contabil = r->FieldByName("VALORCONTABIL");
    TField* base = r->FieldByName("BASEIMPOSTO");
    TField* aliquota = r->FieldByName("ALIQIMPOSTO");
    TField* imposto = r->FieldByName("VALORIMPOSTO");
    for (r->First(); !r->Eof(); r->Next()) {
        // A withheld entry that the listing has (the service entry, or a
        // withheld entry listed before it) takes its values.
        if (e->FindKey({data->Value(), pessoa->Value(), numero->Value(), especie->Value(), serie->Value()})) {
            // The search gives five of the six index fields, leaving the subseries out. Just the
            // four amounts change, none of them in the index, so the row keeps its place, its
            // origin and its posting key.
            e->Edit();
            e->FieldByName("ValorContabil")->SetValue(contabil->Value());
            e->FieldByName("BaseImposto")->SetValue(base->Value());
            e->FieldByName("AliqImposto")->SetValue(aliquota->Value());
            e->FieldByName("ValorImposto")->SetValue(imposto->Value());
            e->Post();
            continue;
        }
        // No match, so the entry becomes a row of its own with origin "C". The fixed values below
        // stand in for columns that the query does not supply.
        e->Append();
        const auto campo = [&](const char* nome, const Variant& v) { e->FieldByName(nome)->SetValue(v); };
        campo("Origem", "C");
        campo("CodigoEstab", r->FieldByName("CODIGOESTAB")->Value());
        campo("CodigoPessoa", pessoa->Value());
        campo("SiglaEstado", "");
        campo("CodigoMunic", r->FieldByName("CODIGOMUNIC")->AsString());
        campo("DataLctoFis", data->Value());
        campo("DataEmissao", data->Value());
        campo("NumeroNF", numero->Value());
        campo("NumeroNFFinal", numero->Value());
        campo("EspecieNF", especie->Value());
        campo("SerieNF", serie->Value());
        campo("SubSerieNF", serie->Value());
        campo("CodigoCFOP", r->FieldByName("CODIGOCFOP")->Value());
        campo("ValorContabil", contabil->Value());
        campo("BaseImposto", base->Value());
        campo("AliqImposto", aliquota->Value());
        campo("ValorImposto", imposto->Value());
        // The filter in ImprimirMovimento drops model "98", so the value given here must differ
        // from it for the entry to be printed.
        campo("CDMODELO", "0");
        campo("IsentasImposto", 0);
        campo("OutrasImposto", 0);
        campo("TipoImposto", 2);
        campo("NomePessoa", "");
        campo("TipoInscr", "2");
        campo("InscrFederal", r->FieldByName("INSCRFEDERAL")->Value());
        campo("InscrEstad", "ISENTO");
        // These columns may be missing from the definitions, hence FindField with a null test.
        // Text columns become empty and the others null.
        for (const char* n : {"SiglaEstadoPessoa", "ComplHist", "Contribuinte", "CodigoMunicPessoa"})
            if (TField* f = e->FindField(n)) f->SetValue(f->DataType() == TFieldType::ftString ? Variant("") : Variant());
        campo("ContaCtbLivro", r->FieldByName("CONTACTBLIVRO")->AsString());
        // Together with origin "C" this is the key by which ImprimirLinha looks up the CST of the
        // entry.
        campo("ChaveLcto", r->FieldByName("CHAVELCTO")->Value());
        campo("Cancelada", 0);
        campo("EmitenteNF", "0");
        e->Post();
    }
}

void TfrIssBookFlorianopolis::AgruparSaidas() {
    const std::string filtro = "Origem = " + Nutil::ValorParaFiltro(Variant("B"));
    TnClientDataSetPtr copia = Nutildb::CloneCDS(Saidas(), true);
    copia->SetFilter(filtro);
    copia->SetFiltered(true);
    // Grouping compares a line with its neighbour, so the lines of one document and CFOP must be
    // brought together first.
    copia->SetIndexFieldNames("CodigoEstab;CodigoPessoa;SiglaEstado;CodigoMunic;NumeroNF;CodigoCFOP");
    auto grupo = std::make_unique<TnClientDataSet>();
    grupo->FieldDefs().Assign(Saidas()->FieldDefs());
    grupo->CreateDataSet();
    grupo->SetLogChanges(false);

    // The lines of one document, person, place and CFOP that follow each
    // other with one CST are one; a line the ISS provider lacks stands alone.
    TField* origem = copia->FieldByName("ORIGEM");
    TField* chave = copia->FieldByName("ChaveLcto");
    std::vector<TField*> campos;
    for (const char* n : {"CodigoEstab", "CodigoPessoa", "SiglaEstado", "CodigoMunic", "NumeroNF", "CodigoCFOP"})
        campos.push_back(copia->FieldByName(n));
    // Numbers the lines the provider lacks, so that no two of them get equal keys and merge.
    long sozinha = 0;
    // The \x1f after each field keeps neighbouring values apart: "1" and "23" do not read like
    // "12" and "3". As the CST is in the key but not in the index, lines with CST 0, 0, 1, 0 form
    // three groups, not two.
    const auto chaveDoGrupo = [&]() -> Variant {
        std::string k;
        for (TField* f : campos) k += f->AsString() + '\x1f';
        const bool temCodigo = cdsAdic && cdsAdic->FindKey({origem->AsString(), chave->AsLargeInt()});
        if (!temCodigo) return Variant(k + "#" + IntToStr(++sozinha));
        TField* cst = cdsAdic->FindField("CST");
        return Variant(k + (cst ? cst->AsString() : std::string()));
    };
    // Holds the first line of the open group, because the cursor is already past the group when it
    // closes.
    TVariantArray primeira;
    const char* const somados[] = {"ValorContabil", "BaseImposto", "ValorImposto", "IsentasImposto", "OutrasImposto"};
    TnTotalizador totais(copia.get());
    totais.Grupo(
        "Linha", chaveDoGrupo,
        [&] { primeira = copia->ValoresAtuais(); },
        [&] {
            // Replaces five amounts of the first line by the group's sums, so lines of 100,00 and
            // 50,00 become one of 150,00. The date, the rate, the posting key and the rest stay
            // those of the first line.
            for (int i = 0; i < 5; ++i)
                primeira[copia->FieldByName(somados[i])->Index()] = totais.Total(0, i);
            grupo->AppendRecord(primeira);
        });
    // The provider's ValorContabil is the document's for the CFOP, on each of
    // its rate rows: a row's own is ValorContabilCFOP.
    TField* contabil = copia->FindField("ValorContabilCFOP");
    // Columns are totalled by number, so they must be added in the order of somados: this one is
    // column 0, the four below are 1 to 4.
    totais.Coluna("", contabil ? contabil : copia->FieldByName(somados[0]));
    for (int i = 1; i < 5; ++i) totais.Coluna("", copia->FieldByName(somados[i]));
    // The cursor moves between Somar and Fechar, so that the group's end is judged against the
    // next line or the end of the set. Moving it elsewhere would close groups on the wrong line.
    for (copia->First(); !copia->Eof();) {
        totais.Abrir();
        totais.Somar();
        copia->Next();
        totais.Fechar();
    }
    copia.reset();
    grupo->SetIndexFieldNames(IndiceSaidas());
    // Like the entries' filter, this is the starting text that ImprimirMovimento extends and
    // enables.
    grupo->SetFilter(filtro);
    cdsSaidas.reset(grupo.release());
}

void TfrIssBookFlorianopolis::ImprimirMovimento(const std::string& tipo, TnClientDataSet* t) {
    LimparParametros();
    const bool saidas = tipo == "B";
    // Builds on the filter the set was prepared with. The result is cleared at the end, so the set
    // must be prepared anew before it is printed again.
    std::string filtro = t->Filter();
    // Entries with base, rate and ISS all zero are left out; exits without ISS are still listed.
    if (!saidas) filtro += " and ((BaseImposto <> 0) or (AliqImposto <> 0) or (ValorImposto <> 0)) ";
    filtro += " and DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Inicial)) +
              " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Final)) +
              " and CDMODELO <> " + Nutil::ValorParaFiltro(Variant("98"));
    t->SetFilter(filtro);
    t->SetFiltered(true);
    // A part without documents starts from zero too: its adjustments and
    // ISS due are its own.
    ATotalGeral = {};
    if (t->IsEmpty()) ImprimirPeriodoSemMovimentacao(false);
    TnClientDataSet* r = curSaidasRet.get();
    if (FOPcaoVcto) {
        r->SetFilter(" DATAPGTOISSQN >= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Inicial)) +
                     " and DATAPGTOISSQN <= " + Nutil::ValorParaFiltro(Variant::FromDate(PeriodoDaLista().Final)));
        r->SetFiltered(true);
    }
    if (saidas) {
        for (r->First(); !r->Eof(); r->Next()) {
            // Created at the first withheld exit, so its mere existence later tells that the
            // period has some. That is why it is not created empty and is dropped at the end of
            // the part.
            if (!cdsSaidasRet) {
                cdsSaidasRet = std::make_unique<TnClientDataSet>();
                auto& d = cdsSaidasRet->FieldDefs();
                for (const char* n : {"pNumeroNF", "pNumeroNFFinal"}) d.Add(n, TFieldType::ftString, 20);
                d.Add("pEsp", TFieldType::ftString, 10);
                d.Add("pBs", TFieldType::ftFloat);
                d.Add("pValorRet", TFieldType::ftFloat);
                d.Add("pPessoa", TFieldType::ftString, 50);
                d.Add("pSerie", TFieldType::ftString, 10);
                d.Add("pCNPJ", TFieldType::ftString, 50);
                d.Add("pMunicipio", TFieldType::ftString, 50);
                d.Add("pUF", TFieldType::ftString, 3);
                d.Add("pChaveLctoFis", TFieldType::ftFloat);
                d.Add("pCFOP", TFieldType::ftString, 4);
                cdsSaidasRet->CreateDataSet();
                cdsSaidasRet->SetLogChanges(false);
            }
            // Values go in by position and must follow the twelve definitions above. Person, CNPJ,
            // city and state are left blank.
            cdsSaidasRet->AppendRecord({r->FieldByName("NumeroNF")->AsString(), r->FieldByName("NumeroNFFinal")->AsString(),
                                        r->FieldByName("EspecieNF")->AsString(), r->FieldByName("BASECALCULOISSQN")->Value(),
                                        r->FieldByName("VALORISSQN")->Value(), Variant(), r->FieldByName("SerieNF")->AsString(),
                                        "", Variant(), Variant(), r->FieldByName("CHAVELCTOFISSAI")->Value(),
                                        Copy(r->FieldByName("CODIGOCFOP")->AsString(), 1, 4)});
        }
    }
    FimDePagina();

    bool linhas = false;
    for (t->First(); !t->Eof(); t->Next()) {
        LimparParametros();
        ImprimirLinha(t);
        // Index 0 holds the accounting value, 1 the base and 2 the ISS. ImprimirTotal and the
        // withheld lines rely on these positions.
        ATotalGeral.Valores[0] += t->FieldByName("ValorContabil")->AsFloat();
        ATotalGeral.Valores[2] += t->FieldByName("ValorImposto")->AsFloat();
        ATotalGeral.Valores[1] += t->FieldByName("BaseImposto")->AsFloat();
        linhas = true;
    }
    // Both retained flags are still false here, so this prints the plain total of the lines; the
    // ISS due follows after the withheld exits and adjustments.
    if (linhas) ImprimirTotal();
    Rep()->SetCSLIsPageEnd(true);

    if (saidas) {
        if (cdsSaidasRet) {
            Rep()->SetCSLIsPageEnd(true);
            // Must be set before printing starts, because ImprimirCabecalhoColunas chooses the
            // columns of the withheld exits by it.
            FTemRetida = true;
            ImprimirRetidos();
            // ImprimirRetidos clears this flag on its way out, so it is set after that call to
            // make ImprimirTotal print the adjustments and the ISS due.
            FTotalRetido = true;
            if (linhas) ImprimirTotal();
            FTotalComp = 0;
        } else {
            ImprimirAjustes();
        }
    }
    if (!FTemSaiRetida) {
        // Reached with FTemRetida set when there were no withheld exits but ImprimirAjustes
        // printed adjustments; their total has not been printed yet.
        if (FTemRetida) ImprimirTotal();
        FTemRetida = false;
        FTotalRetidoISS = false;
        FTemSaiRetida = true;
        FTotalComp = 0;
    }
    cdsSaidasRet.reset();
    t->SetFilter("");
    t->SetFiltered(false);
    LimparParametros();
}

void TfrIssBookFlorianopolis::ImprimirLinha(TnClientDataSet* t) {
    RepParam("pData", DateToStr(t->FieldByName("DataLctoFis")->AsDateTime()));
    RepParam("pEsp", t->FieldByName("EspecieNF")->AsString());
    RepParam("pSerie", t->FieldByName("SerieNF")->AsString());
    RepParam("pNumeroNF", Numeros(t->FieldByName("NumeroNF")->AsString(), t->FieldByName("NumeroNFFinal")->AsString()));
    RepParam("pCanc", t->FieldByName("Cancelada")->AsInteger() == 1 ? "Sim" : "Não");
    // The book account is a code; one that is not a whole number shows as kept.
    const std::string conta = Trim(t->FieldByName("ContaCtbLivro")->AsString());
    // A whole number prints without leading zeros, "0012" as "12", and an empty account prints as
    // "0". Text such as "1.1.02" gives -1 here and is printed unchanged.
    const std::int64_t codigo = StrToInt64Def(conta, -1);
    RepParam("pCodContabil", codigo >= 0 || conta.empty() ? IntToStr(codigo < 0 ? 0 : codigo) : conta);
    RepParam("pValorContabil", Dinheiro(t->FieldByName("ValorContabil")->AsFloat()));
    RepParam("pCfps", Copy(t->FieldByName("CodigoCFOP")->AsString(), 1, 4));
    RepParam("pBaseCalculo", Dinheiro(t->FieldByName("BaseImposto")->AsFloat()));
    RepParam("pAliquota", Dinheiro(t->FieldByName("AliqImposto")->AsFloat()));
    RepParam("pValorISS", Dinheiro(t->FieldByName("ValorImposto")->AsFloat()));
    RepParam("pVlrComp", "");
    // For a grouped exit the posting key is that of the group's first line; the lines of a group
    // share one CST, so it holds for them all.
    RepParam("pCST", CST(t->FieldByName("Origem")->AsString(), t->FieldByName("CHAVELCTO")->Value()));
    // The room is tested before the line is printed, so that the page is closed ahead of it and
    // not through it.
    if (!Rep()->DelphiCanPrintSection(17)) FimDePagina();
    RepPrintSection(12);
}

void TfrIssBookFlorianopolis::ImprimirTotal() {
    RepParam("pTotalVlr", Dinheiro(ATotalGeral.Valores[0]));
    RepParam("pTotalBS", Dinheiro(ATotalGeral.Valores[1]));
    RepParam("pTotalISS", Dinheiro(ATotalGeral.Valores[2]));
    const bool modelo2 = ModeloImpressao() == 2;
    // Either flag turns the call into the closing pair of band 19: first the sums of withheld ISS
    // and adjustments, then the ISS due. Both flags are cleared afterwards, so the next call
    // prints a plain total again.
    if (FTotalRetido || FTotalRetidoISS) {
        RepParam("pTotalAjuste", "Total dos Ajustes");
        RepParam("pTotalGeralISS", Dinheiro(FTotalISS));
        RepParam("pTotalGeralComp", Dinheiro(FTotalComp));
        if (modelo2) RepPrintSection(22);
        RepPrintSection(19);
        RepParam("pTotalGeralComp", "");
        // With ISS of 500,00 on the exits, 120,00 withheld and 30,00 of adjustments, the ISS due
        // is 350,00.
        RepParam("pTotalGeralISS", Dinheiro(ATotalGeral.Valores[2] - FTotalISS - FTotalComp));
        // The ISS and the withheld sum are used up here, while FTotalComp is left for
        // ImprimirMovimento to zero.
        ATotalGeral.Valores[2] = 0;
        FTotalISS = 0;
        RepParam("pTotalAjuste", "Total do ISS Devido");
        RepPrintSection(19);
        if (modelo2) RepPrintSection(22);
        FTotalRetido = false;
        FTotalRetidoISS = false;
        Rep()->SetCSLIsPageEnd(true);
        return;
    }
    if (ModeloImpressao() == 1) {
        RepPrintSection(13);
        return;
    }
    RepPrintSection(20);
    RepPrintSection(13);
    RepPrintSection(20);
}

// ---- the withheld exits and the adjustments ----

void TfrIssBookFlorianopolis::ImprimirRetidos() {
    FTotalISS = 0;
    TnClientDataSet* r = cdsSaidasRet.get();
    for (r->First(); !r->Eof(); r->Next()) {
        const double retido = r->FieldByName("pValorRet")->AsFloat();
        // A withheld record without a value is neither printed nor summed, and does not set
        // FTemSaiRetida.
        if (retido == 0) continue;
        RepParam("pNumeroNF", Numeros(r->FieldByName("pNumeroNF")->AsString(), r->FieldByName("pNumeroNFFinal")->AsString()));
        RepParam("pEsp", r->FieldByName("pEsp")->AsString());
        RepParam("pBs", Dinheiro(r->FieldByName("pBs")->AsFloat()));
        RepParam("pValorRet", Dinheiro(retido));
        for (const char* n : {"pPessoa", "pSerie", "pCNPJ", "pMunicipio", "pUF"}) RepParam(n, r->FieldByName(n)->AsString());
        RepParam("pCfps", Copy(r->FieldByName("pCFOP")->AsString(), 1, 4));
        RepParam("pValorISS", Dinheiro(retido));
        RepParam("pVlrAp", Dinheiro(ATotalGeral.Valores[2]));
        RepParam("pVlrComp", "");
        // The posting key was stored in a floating point column and goes back to a whole number
        // for the search; doubles hold whole numbers exactly up to 2^53.
        RepParam("pCST", CST("B", Variant(static_cast<std::int64_t>(r->FieldByName("pChaveLctoFis")->AsFloat()))));
        FTotalISS += retido;
        FTemSaiRetida = true;
        RepPrintSection(18);
    }
    // The adjustments continue in the same band 18 below the withheld exits. They run even when no
    // exit above had a value, and leave their sum in FTotalComp for the total that follows.
    ImprimirAjustes();
    FTotalRetido = false;
    FTemRetida = false;
}

void TfrIssBookFlorianopolis::ImprimirAjustes() {
    FTotalComp = 0;
    FTotalRetidoISS = false;
    TnClientDataSet* estab = CdsEstab();
    TnClientDataSetPtr a = Nutildb::ExecutarSQL(
        kAjustes, {estab->FieldByName("CodigoEmpresa")->AsInteger(), estab->FieldByName("CodigoEstab")->AsInteger(),
                   Variant::FromDate(PeriodoDaLista().Inicial), Variant::FromDate(PeriodoDaLista().Final), 445});
    // Clearing the flag keeps ImprimirMovimento from printing a closing total when there are
    // neither withheld exits nor adjustments.
    if (a->IsEmpty()) {
        FTemRetida = false;
        return;
    }
    RepParam("pVlrAp", Dinheiro(ATotalGeral.Valores[2]));
    for (a->First(); !a->Eof(); a->Next()) {
        // The base and the withheld ISS of the exits listed before are not
        // the adjustment's.
        for (const char* n : {"pEsp", "pSerie", "pNumeroNF", "pCFPS", "pCST", "pVlrComp", "pValorISS", "pBs", "pValorRet"})
            RepParam(n, "");
        std::size_t pos = 0;
        int separadores = 0;
        const std::string obs = a->FieldByName("OBSERVOUTRAOPERACAOFIS")->AsString();
        if (!obs.empty() && obs != " ") {
            for (const char* n : {"pEsp", "pSerie", "pNumeroNF", "pCFPS", "pCST"})
                RepParam(n, PegarProximoCampo(obs, pos, separadores));
            // The sixth field is not printed; it is read so that its separator counts.
            // "NF;1;123;9101;0;x;" reaches six and is printed, while the same text without the
            // last ';' stops at five and is skipped.
            PegarProximoCampo(obs, pos, separadores);
        }
        const double valor = a->FieldByName("VALOROUTRAOPERACAOFIS")->AsFloat();
        RepParam("pVlrComp", Dinheiro(valor));
        // Only an observation of six fields, each ended by a blank or a ';'.
        if (separadores != 6) continue;
        FTotalRetidoISS = true;
        FTemRetida = true;
        // Summed after the test on the separators, so an adjustment that is not printed does not
        // reduce the ISS due.
        FTotalComp += valor;
        RepPrintSection(18);
    }
}

// ---- page events ----

void TfrIssBookFlorianopolis::ImprimirCabecalhoColunas() {
    // Runs as part of the page's header, so the flag's value at that moment decides between the
    // columns of the withheld exits and those of the ordinary lines.
    if (FTemRetida) {
        for (int b : {14, 15, 20, 16}) RepPrintSection(b);
        // Called with just a name, RepParam returns the current value; the text bands are printed
        // when there is a text to show.
        if (!RepParam("pTexto").empty()) {
            RepPrintSection(20);
            RepPrintSection(21);
        }
        RepPrintSection(17);
        return;
    }
    RepParam("pSubtitulo", FOrigem == "B" ? "APURAÇÃO DO ISS - CONTRIBUINTE" : "APURAÇÃO DO ISS - SUBSTITUTO TRIBUTÁRIO");
    RepPrintSection(10);
    RepPrintSection(11);
}
