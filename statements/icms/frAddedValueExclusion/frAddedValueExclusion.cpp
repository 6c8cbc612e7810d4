// The values excluded from the added value, per company over a span of
// dates: the postings of entries and exits whose CFOP line carries an
// excluded value or whose CFOP has an exclusion code, each value recomputed
// with the CFOP's formula when asked; in the detailed model every posting
// line by establishment and direction, and always the summary by exclusion
// code with its grand total.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Exception.h"
#include "Nfisdmcontroleregra_u.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "TnFDTableSQLite.h"
#include "TnpqObjetos.h"
#include "TnRelatorio.h"
#include "TnTotalizador.h"
#include "Vexfuncoes_u.h"
#include "nDMConexao.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

namespace {

// The summary's rows: the codes with a text, and 0 for an unknown one.
constexpr int kUltimoCodigoExclusao = 12;

// Code 13 holds the IPI (code 5) and the tax substitution (code 11) of a
// line together.
constexpr int kCodigoIpiSubTribut = 13;

std::string Dinheiro(double v) { return FormatFloat("#,##0.00", v); }

}  // namespace

class TfrAddedValueExclusion : public TnRelatorio {
public:
    explicit TfrAddedValueExclusion(TnrwReport* _ARep) : TnRelatorio(_ARep) {
        Passada().Possuir(cdsResumo);
        Passada().Possuir(FArquivo);
        Passada().Possuir(curDetalhe);
        Passada().Possuir(curFilial);
    }
    std::string Versao() override { return "[versao: 1.1.18.0]"; }
    void DoParamChange(TObject*, TnpqParamItem*) override {}
    void DoParamEnter(TObject*, TnpqParamItem*) override {}
    void DoParamExit(TObject*, TnpqParamItem*) override {}

private:
    void Imprimir() override;
    // Under the page header the column header of the list printing.
    void AposCabecalho() override;
    void CriarResumo();
    void AbrirLancamentos();
    void AbrirFiliais();
    double ValorExcluido();
    void SomarResumo(double valor);
    void ImprimirLancamentos();
    void ImprimirResumo();
    void LinhaEmBranco();
    // Written at once: the page header is laid out before its handler runs.
    void DescrMovto(const std::string& texto) { RepParam("RDescrMovto", texto); }
    Variant Coluna(int ix) const { return curDetalhe->Fields(ix)->Value(); }
    std::string Texto(int ix) const { return curDetalhe->Fields(ix)->AsString(); }

    bool FEntrada = false, FSaida = false;
    int FModelo = 0, FOrdenar = 0, FCodigoEmpresa = 0;
    int ixFIL_NOMEESTAB = 0, ixFIL_APELIDOESTAB = 0;
    int ixRES_CODIGO = 0, ixRES_DESCRICAO = 0, ixRES_ENTRADAS = 0, ixRES_SAIDAS = 0;
    int ixORIGEM = 0, ixCODIGOESTAB = 0, ixCHAVELCTOFIS = 0, ixDATALCTOFIS = 0, ixNUMERONF = 0, ixESPECIENF = 0,
        ixSERIENF = 0, ixVALORCONTABILIMPOSTO = 0, ixVALOREXVALORADICIONAL = 0, ixEXVALORADICIONAL = 0,
        ixREGRABASEEXVALORADICIONAL = 0, ixCODIGOCFOP = 0, ixCOMPLHIST = 0, ixDIVIDIDA = 0;
    TDateTime FDataInicial = 0, FDataFinal = 0;
    std::string FTipoCabecalhoAtual, FCodigoEstab;
    // The file of a company's lines; it goes after the table that reads it.
    std::unique_ptr<Nutildb::TArquivoTemporario> FArquivo;
    TnClientDataSetPtr curDetalhe, curFilial, cdsResumo;
    bool FExValorAdicionado = false;
};

NRW_REGISTRAR_CLASSE(TfrAddedValueExclusion)

void TfrAddedValueExclusion::Imprimir() {
    TnClientDataSet* cursor = CdsEstab();
    if (cursor->IsEmpty()) return;
    Rep()->MsgConfigurar({"Mensagem"});
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FExValorAdicionado = ParamInteiro("pCalcularVlrAdicional", 1) == 1;
    if (FDataInicial > FDataFinal) throw Exception("Data inicial deve ser inferior a data final.");
    FModelo = ParamInteiro("pModelo", 0);
    FOrdenar = ParamInteiro("pOrdenar", 0);
    const std::string tipo = UpperCase(RepParam("pTipoMovimento"));
    FEntrada = tipo.find('1') != std::string::npos;
    FSaida = tipo.find('2') != std::string::npos;
    // Without a direction there is nothing to query.
    if (!FEntrada && !FSaida)
        throw Exception("Informe o tipo de movimento: 1 para entradas e/ou 2 para saídas.");
    FCodigoEstab = Trim(RepParam("pCodigoEstab"));
    // A bad list is refused before anything is printed.
    Nutilinclusao::FilterInterval("CODIGOESTAB", FCodigoEstab, Nutilinclusao::tiNumero, true);

    CriarCabecalho({.Bandas = {9, 9}, .BandaColunas = 10, .Numero2 = 1, .Numero3 = 1, .Estabelecimentos = FCodigoEstab});
    RepParam("pDataInicial", DateToStr(FDataInicial));
    RepParam("pDataFinal", DateToStr(FDataFinal));
    if (!cdsResumo) CriarResumo();

    // The cursor has a row per establishment, the query takes the whole
    // company: each company is printed once, its own walk.
    TField* fEmpresa = cursor->FieldByName("CODIGOEMPRESA");
    std::set<int> empresas;
    for (cursor->First(); !cursor->Eof(); cursor->Next()) empresas.insert(static_cast<int>(fEmpresa->AsInteger()));
    const int total = static_cast<int>(empresas.size());
    std::set<int> feitas;
    int contador = 0;
    cursor->First();
    while (!cursor->Eof()) {
        FCodigoEmpresa = static_cast<int>(fEmpresa->AsInteger());
        feitas.insert(FCodigoEmpresa);
        Cabecalho().Executar(FCodigoEmpresa);
        for (cdsResumo->First(); !cdsResumo->Eof(); cdsResumo->Next()) {
            cdsResumo->Edit();
            cdsResumo->Fields(ixRES_ENTRADAS)->SetAsFloat(0);
            cdsResumo->Fields(ixRES_SAIDAS)->SetAsFloat(0);
            cdsResumo->Post();
        }
        AbrirLancamentos();
        AbrirFiliais();
        // Nothing writes the postings while their lines are listed: a
        // document's rows, read for its first line, serve its others.
        TnFisDMControleRegra::TGuardarDocumento guardar(Nfisdmcontroleregra_u::ControleRegra());
        if (FModelo == 2) {
            ImprimirLancamentos();
        } else {
            for (curDetalhe->First(); !curDetalhe->Eof(); curDetalhe->Next()) SomarResumo(ValorExcluido());
        }
        ImprimirResumo();
        Rep()->CSLShowProgress(++contador, total);
        // On to the next company's first row; the message of a wrong
        // formula names the company the cursor stands on.
        while (!cursor->Eof() && feitas.count(static_cast<int>(fEmpresa->AsInteger()))) cursor->Next();
        if (!cursor->Eof() && (!cdsResumo->IsEmpty() || !curDetalhe->IsEmpty())) RepEndOfPage(true);
    }
}

void TfrAddedValueExclusion::AposCabecalho() { RepPrintSection(FTipoCabecalhoAtual == "R" ? 13 : 11); }

void TfrAddedValueExclusion::CriarResumo() {
    cdsResumo = std::make_unique<TnClientDataSet>();
    TFieldDefs& d = cdsResumo->FieldDefs();
    d.Add("Codigo", TFieldType::ftSmallint);
    d.Add("Descricao", TFieldType::ftString, 100);
    d.Add("Entradas", TFieldType::ftFloat);
    d.Add("Saidas", TFieldType::ftFloat);
    cdsResumo->CreateDataSet();
    cdsResumo->SetIndexFieldNames("Codigo");
    for (int i = 0; i <= kUltimoCodigoExclusao; ++i) {
        const char* texto = Nfissfuncoes_u::TextoExclusaoValorAdicional(i);
        cdsResumo->AppendRecord({i, texto ? texto : "Desconhecido", 0.0, 0.0});
    }
    ixRES_CODIGO = cdsResumo->FieldByName("Codigo")->Index();
    ixRES_DESCRICAO = cdsResumo->FieldByName("Descricao")->Index();
    ixRES_ENTRADAS = cdsResumo->FieldByName("Entradas")->Index();
    ixRES_SAIDAS = cdsResumo->FieldByName("Saidas")->Index();
}

void TfrAddedValueExclusion::AbrirLancamentos() {
    auto parte = [this](const std::string& sufixo, const std::string& origem) {
        const std::string l = "LCTOFIS" + sufixo;
        return "select L.CODIGOEMPRESA, L.CODIGOESTAB, L.CHAVELCTOFIS" + sufixo +
               " as CHAVELCTOFIS, L.DATALCTOFIS, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.COMPLHIST, "
               "LC.CODIGOCFOP, LC.VALORCONTABILIMPOSTO, LC.VALOREXVALORADICIONAL, C.EXVALORADICIONAL, "
               "C.REGRABASEEXVALORADICIONAL, C.CODIGOCFOP as CODIGOCFOPCADASTRO, " +
               Nutil::ValorParaSQL(Variant(origem), TFieldType::ftString) + " as ORIGEM from " + l +
               " L inner join " + l + "CFOP LC on LC.CODIGOEMPRESA = L.CODIGOEMPRESA and LC.CHAVELCTOFIS" + sufixo +
               " = L.CHAVELCTOFIS" + sufixo +
               " inner join CFOP C on C.CODIGOEMPRESA = L.CODIGOEMPRESA and C.CODIGOESTAB = L.CODIGOESTAB and "
               "C.CODIGOCFOP = LC.CODIGOCFOP where L.DATALCTOFIS between :pDataInicial and :pDataFinal and "
               "(LC.VALOREXVALORADICIONAL <> 0 or (C.EXVALORADICIONAL <> 0 and LC.TIPOIMPOSTO = (select min(X.TIPOIMPOSTO) "
               "from " + l + "CFOP X where X.CODIGOEMPRESA = LC.CODIGOEMPRESA and X.CHAVELCTOFIS" + sufixo +
               " = LC.CHAVELCTOFIS" + sufixo + " and X.CODIGOCFOP = LC.CODIGOCFOP))) and "
               "L.CODIGOEMPRESA = :pCodigoEmpresa" +
               Nutilinclusao::FilterInterval("L.CODIGOESTAB", FCodigoEstab, Nutilinclusao::tiNumero, true);
    };
    // A line of several taxes (ICMS, IPI, substitution) has a row for each:
    // an exclusion of the CFOP counts once a line, on its first row.
    std::string sql;
    if (FEntrada) sql = parte("ENT", "A");
    if (FSaida) sql += (sql.empty() ? "" : " union all ") + parte("SAI", "B");
    // The period's lines go to a file as the query gives them and are
    // walked back a lot at a time in the index's order.
    curDetalhe.reset();
    FArquivo = std::make_unique<Nutildb::TArquivoTemporario>("exvaloradicional");
    // The query's fields: a copy's values take their kinds, as a row
    // appended to the table would.
    TnClientDataSet campos;
    std::size_t codigo = 0, regra = 0;
    Nutildb::TConsultaEmArquivo como;
    como.Extras = {{"DIVIDIDA", TFieldType::ftSmallint}, {"COPIA", TFieldType::ftSmallint}};
    como.AoLerCampos = [&](const std::vector<TFieldDef>& defs) {
        for (std::size_t i = 0; i < defs.size(); ++i) {
            if (SameText(defs[i].Name, "EXVALORADICIONAL")) codigo = i;
            if (SameText(defs[i].Name, "REGRABASEEXVALORADICIONAL")) regra = i;
        }
        for (const TFieldDef& d : defs) campos.FieldDefs().Add(d.Name, d.DataType, d.Size);
        campos.CreateDataSet();
    };
    como.Passo = [&](std::vector<Variant>& l, const Nutildb::TConsultaEmArquivo::TGravar& gravar) {
        // Code 13 is split in two rows: the line itself as the IPI and a
        // copy as the substitution. Each takes its own share from the
        // formula (the stored value is the sum of both).
        if (static_cast<int>(l[codigo].AsInteger()) != kCodigoIpiSubTribut) return gravar(std::move(l));
        l[l.size() - 2] = Variant(1LL);
        std::vector<Variant> copia = l;
        for (int c = 0; c < campos.FieldCount(); ++c) campos.Fields(c)->CoerceInPlace(copia[c]);
        l[regra] = Variant("vlrIPI");
        l[codigo] = Variant(5LL);
        copia[regra] = Variant("vlrSubTribut");
        copia[codigo] = Variant(11LL);
        copia.back() = Variant(1LL);
        gravar(std::move(l));
        gravar(std::move(copia));
    };
    auto ds = Nutildb::ConsultarEmArquivo(
        ConexaoPadrao(), sql, {Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal), FCodigoEmpresa},
        FArquivo->Nome, como);
    curDetalhe = std::move(ds);
    // The copies come after the lines of equal keys, in the order of their
    // lines, as when they were appended after every line read.
    curDetalhe->SetIndexFieldNames(std::string("CODIGOEMPRESA;CODIGOESTAB;ORIGEM;") +
                                   (FOrdenar == 1 ? "DATALCTOFIS" : "CHAVELCTOFIS") + ";COPIA");
    auto ix = [this](const char* c) { return curDetalhe->FieldByName(c)->Index(); };
    ixORIGEM = ix("ORIGEM");
    ixCODIGOESTAB = ix("CODIGOESTAB");
    ixCHAVELCTOFIS = ix("CHAVELCTOFIS");
    ixDATALCTOFIS = ix("DATALCTOFIS");
    ixNUMERONF = ix("NUMERONF");
    ixESPECIENF = ix("ESPECIENF");
    ixSERIENF = ix("SERIENF");
    ixVALORCONTABILIMPOSTO = ix("VALORCONTABILIMPOSTO");
    ixVALOREXVALORADICIONAL = ix("VALOREXVALORADICIONAL");
    ixEXVALORADICIONAL = ix("EXVALORADICIONAL");
    ixREGRABASEEXVALORADICIONAL = ix("REGRABASEEXVALORADICIONAL");
    ixCODIGOCFOP = ix("CODIGOCFOP");
    ixCOMPLHIST = ix("COMPLHIST");
    ixDIVIDIDA = ix("DIVIDIDA");
}

void TfrAddedValueExclusion::AbrirFiliais() {
    curFilial = Nutildb::ExecutarSQL(
        "select CODIGOESTAB, APELIDOESTAB, NOMEESTAB from ESTAB where CodigoEmpresa = :pCodigoEmpresa" +
            Nutilinclusao::FilterInterval("CODIGOESTAB", FCodigoEstab, Nutilinclusao::tiNumero, true),
        {FCodigoEmpresa});
    curFilial->SetIndexFieldNames("CODIGOESTAB");
    ixFIL_NOMEESTAB = curFilial->FieldByName("NOMEESTAB")->Index();
    ixFIL_APELIDOESTAB = curFilial->FieldByName("APELIDOESTAB")->Index();
}

double TfrAddedValueExclusion::ValorExcluido() {
    const double armazenado = curDetalhe->Fields(ixVALOREXVALORADICIONAL)->AsFloat();
    const std::string formula = Trim(Texto(ixREGRABASEEXVALORADICIONAL));
    const bool dividida = curDetalhe->Fields(ixDIVIDIDA)->AsInteger() != 0;
    if (formula.empty() || !(FExValorAdicionado || dividida)) return armazenado;
    TnFisDMControleRegra* regra = Nfisdmcontroleregra_u::ControleRegra();
    const int cfop = static_cast<int>(curDetalhe->Fields(ixCODIGOCFOP)->AsInteger());
    const std::int64_t chave = curDetalhe->Fields(ixCHAVELCTOFIS)->AsInteger();
    // Loading the line reads the database: a failure there ends the run,
    // only the formula itself can be wrong.
    if (Texto(ixORIGEM) == "A")
        regra->CarregarLctoBDEntradaCompleto(FCodigoEmpresa, chave, 0, cfop, -1.0, true);
    else
        regra->CarregarLctoBDSaidaCompleto(FCodigoEmpresa, chave, 0, cfop, -1.0, true);
    try {
        // A formula worth 0 excludes nothing: the stored value is the line's
        // whole exclusion, not this formula's share.
        return regra->ExecutarFormula(formula);
    } catch (const Exception&) {
        std::string apelido;
        if (curFilial->FindKey({Coluna(ixCODIGOESTAB)})) apelido = curFilial->Fields(ixFIL_APELIDOESTAB)->AsString();
        Rep()->MsgMensagem(0, Vexfuncoes_u::CriarTextoItemEmpresa(CdsEstab(), false) + " - " + apelido +
                                  " : A natureza " + Nfissfuncoes_u::FormatarCFOP(cfop) +
                                  " possui uma regra incorreta.");
        return armazenado;
    }
}

void TfrAddedValueExclusion::SomarResumo(double valor) {
    if (!cdsResumo->FindKey({Coluna(ixEXVALORADICIONAL)})) return;
    TField* f = cdsResumo->Fields(Texto(ixORIGEM) == "A" ? ixRES_ENTRADAS : ixRES_SAIDAS);
    cdsResumo->Edit();
    f->SetAsFloat(f->AsFloat() + valor);
    cdsResumo->Post();
}

void TfrAddedValueExclusion::LinhaEmBranco() {
    RepParam("RQuebra", "");
    RepPrintSection(8);
}

void TfrAddedValueExclusion::ImprimirLancamentos() {
    if (curDetalhe->IsEmpty()) return;
    FTipoCabecalhoAtual = "D";
    TnTotalizador t(curDetalhe.get());
    const int linhas = t.Coluna("", [] { return 1.0; });
    // Each direction on pages of its own: the header names it before the
    // page of a direction after the first ends.
    t.Grupo("ORIGEM", curDetalhe->Fields(ixORIGEM), [this, &t, linhas] {
        DescrMovto(Texto(ixORIGEM) == "A" ? " - Entradas" : " - Saídas");
        if (t.TotalGeral(linhas) > 0) RepEndOfPage(true);
    });
    // An establishment's heading again under every direction of it.
    t.Grupo("CODIGOESTAB", curDetalhe->Fields(ixCODIGOESTAB), [this] {
        const int estab = static_cast<int>(curDetalhe->Fields(ixCODIGOESTAB)->AsInteger());
        std::string nome, apelido;
        if (curFilial->FindKey({estab})) {
            nome = curFilial->Fields(ixFIL_NOMEESTAB)->AsString();
            apelido = curFilial->Fields(ixFIL_APELIDOESTAB)->AsString();
        }
        Rep()->LabelByName("etiQuebra")->Left = 36;
        RepParam("RQuebra", "Filial: " + IntToStr(estab) + "  " + nome + " - " + apelido);
        RepPrintSection(8);
        LinhaEmBranco();
    });
    for (curDetalhe->First(); !curDetalhe->Eof(); curDetalhe->Next()) {
        t.IniciarLinha();
        const double valor = ValorExcluido();
        RepParam("RNrLcto", Texto(ixCHAVELCTOFIS));
        RepParam("RDataLcto", Texto(ixDATALCTOFIS));
        RepParam("RNumero", Texto(ixNUMERONF));
        RepParam("REspecie", Texto(ixESPECIENF));
        RepParam("RSerie", Texto(ixSERIENF));
        RepParam("RValorContabil", Dinheiro(curDetalhe->Fields(ixVALORCONTABILIMPOSTO)->AsFloat()));
        RepParam("RRegra", Texto(ixREGRABASEEXVALORADICIONAL));
        RepParam("RCodigoExVA", Texto(ixEXVALORADICIONAL));
        RepParam("RValorAdicional", Dinheiro(valor));
        RepParam("RObservacao", Texto(ixCOMPLHIST));
        RepPrintSection(12);
        SomarResumo(valor);
        t.FinalizarLinha();
    }
}

void TfrAddedValueExclusion::ImprimirResumo() {
    FTipoCabecalhoAtual = "R";
    DescrMovto("");
    RepEndOfPage(true);
    LinhaEmBranco();
    TnTotalizador t(cdsResumo.get());
    t.Coluna("REntradas", cdsResumo->Fields(ixRES_ENTRADAS));
    t.Coluna("RSaidas", cdsResumo->Fields(ixRES_SAIDAS));
    for (cdsResumo->First(); !cdsResumo->Eof(); cdsResumo->Next()) {
        RepParam("RCodigo", cdsResumo->Fields(ixRES_CODIGO)->AsString());
        RepParam("RDescricao", cdsResumo->Fields(ixRES_DESCRICAO)->AsString());
        RepParam("REntradas", Dinheiro(cdsResumo->Fields(ixRES_ENTRADAS)->AsFloat()));
        RepParam("RSaidas", Dinheiro(cdsResumo->Fields(ixRES_SAIDAS)->AsFloat()));
        RepPrintSection(14);
        t.Somar();
    }
    LinhaEmBranco();
    RepParam("RCodigo", "Total Geral");
    RepParam("RDescricao", "");
    t.MostrarGeral(*GetParams());
    RepPrintSection(14);
}
