// The totals by nature of operation of the supplementary entries: the
// family's run over the complements the totals provider lists (accounting
// value, base and tax), and under each document line of the analytic model
// the observations its supplementary entries name.
#include <memory>
#include <unordered_set>
#include <vector>

#include "Exception.h"
#include "Nutildb.h"
#include "Nutilinclusao.h"
#include "SysUtils.h"
#include "TnFisDPListarLctoFisTotal.h"
#include "TnRelTotalNatureza.h"
#include "nrwBaseDllReg.h"

namespace frSupplementByOperationNature {

using rtl::Variant;

// A supplementary entry with its observation.
class TMapComp : public TnMapa {
public:
    TField *CHAVELCTOFISENT = nullptr, *SEQ = nullptr, *CODIGOOPERACAOFIS = nullptr, *BASECALCULOCOMPL = nullptr,
           *ALIQCOMPL = nullptr, *VALORCOMPL = nullptr, *CODIGOCFOP = nullptr, *ALIQIMPOSTO = nullptr,
           *CODIGOOBS = nullptr, *DESCROBS = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"CHAVELCTOFISENT", &CHAVELCTOFISENT}, {"SEQ", &SEQ},
                {"CODIGOOPERACAOFIS", &CODIGOOPERACAOFIS}, {"BASECALCULOCOMPL", &BASECALCULOCOMPL},
                {"ALIQCOMPL", &ALIQCOMPL}, {"VALORCOMPL", &VALORCOMPL},
                {"CODIGOCFOP", &CODIGOCFOP}, {"ALIQIMPOSTO", &ALIQIMPOSTO},
                {"CODIGOOBS", &CODIGOOBS}, {"DESCROBS", &DESCROBS}};
    }
};

class TfrTaxByOperationNature : public TnRelTotalNatureza {
public:
    using TnRelTotalNatureza::TnRelTotalNatureza;
    ~TfrTaxByOperationNature() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* item) override;

protected:
    void LerParametros() override;
    void ParametrosFixos(TnpqPowerParam& p) override;
    void CarregarEmpresa() override;
    void PrepararEmpresa() override;
    void ImprimirDocumentos() override;
    std::vector<std::string> ColunasSomadas() const override {
        return {"CODIGOCFOP", "VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO"};
    }
    void EscreverValores(const TRecTotal& t) override;
    void LimparValores() override;

private:
    void ConsultarComplementos();
    void ImprimirObservacoes(const rtl::TVariantArray& chave);

    TnClientDataSetPtr cdsComplementar;
    std::unique_ptr<TMapComp> FMapComplementar;
    // The documents that have supplementary entries: most tax lines have
    // none, and are not searched for.
    std::unordered_set<long long> FComComplemento;
    std::vector<TField*> FCamposObservacao;
};

TfrTaxByOperationNature::~TfrTaxByOperationNature() {
    FMapComplementar.reset();
    Nutildb::DestruirSQL(cdsComplementar);
}

void TfrTaxByOperationNature::DoParamChange(rtl::TObject*, TnpqParamItem* item) {
    if (!item || rtl::UpperCase(item->Name()) != "PMODELO") return;
    TnpqPowerParam* p = GetParams();
    // The grouping of natures is the totals model's, the order of the
    // documents the documents model's.
    const bool totais = p->EdFindFieldControl("pModelo")->GetAsString() == "2";
    p->EdEnabledField("pTipoTotal", totais);
    p->EdRequiredField("pTipoTotal", totais);
    p->EdEnabledField("pOrdenar", !totais);
    p->EdRequiredField("pOrdenar", !totais);
}

void TfrTaxByOperationNature::LerParametros() {
    FDataInicial = ParamData("pDataInicial");
    FDataFinal = ParamData("pDataFinal");
    FModelo = ParamInteiro("pModelo", 1);
    FQuebra = ParamInteiro("pQuebra", 1);
    FOrdenar = ParamInteiro("pOrdenar", 0);
    FQuebraInicialPorOperacao = ParamInteiro("pQuebraInicialPorOperacao", 0) == 1;
    FQuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    FDetalharNoEstado = FModelo == 2 && ParamInteiro("pDetalharNoEstado", 0) == 1;
    FDetalharNoMunicipio = ParamInteiro("pDetalharNoMunicipio", 0) == 1;
    FTipoTotal = ParamInteiro("pTipoTotal", 0);
    if (FDataInicial > FDataFinal) throw rtl::Exception("Data inicial deve ser inferior a data final.");
}

void TfrTaxByOperationNature::ParametrosFixos(TnpqPowerParam& p) {
    p.Param("pDataInicial")->SetAsDate(FDataInicial);
    p.Param("pDataFinal")->SetAsDate(FDataFinal);
    p.Param("pTipoTotal")->SetAsString(FModelo == 2 && FDetalharNoEstado ? "9" : "4");
    p.Param("pListarDadosPessoa")->SetAsInteger(1);
    p.Param("pListarComplementar")->SetAsString("1");
    p.Param("pSaida")->SetAsInteger(VerificarOpcao("2"));
    p.Param("pEntrada")->SetAsInteger(VerificarOpcao("1"));
    p.Param("pCodigoCFOP")->SetAsString(RepParam("pCodigoCFOP"));
    p.Param("pCampoAdicional")->SetAsString("1");
}

void TfrTaxByOperationNature::CarregarEmpresa() {
    RodarProvedor(FDataInicial, FDataFinal);
    cdsTotal = TabelaProvedor("cdsTotal");
}

void TfrTaxByOperationNature::PrepararEmpresa() {
    // The complements are posted under an operation code: a row for each.
    SepararOperacoes(true);
    cdsTotal->SetIndexFieldNames(PegarIndiceTotal());
    TomarCadastros();
    cdsNatureza = TabelaProvedor("cdsCFOP");
    cdsNatureza->SetIndexFieldNames("CODIGOCFOP");
    cdsImposto = Provedor().TabelaImposto;
    cdsDocFiscal = Provedor().TabelaDocFiscal;
    ConsultarComplementos();
    if (cdsImposto) {
        switch (FOrdenar) {
            case 1:
                AtualizarIndiceTabela(cdsImposto, "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;DATALCTOFIS;CHAVELCTOFIS;ALIQIMPOSTO");
                break;
            case 2: AtualizarIndiceTabela(cdsImposto, "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;CHAVELCTOFIS;ALIQIMPOSTO"); break;
            default: AtualizarIndiceTabela(cdsImposto, "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;NUMERONF"); break;
        }
    }
    AtualizarIndiceTabela(cdsDocFiscal, "ORIGEM;CODIGOESTAB;CHAVELCTOFIS");
}

// The supplementary entries of the company's documents of the period, with
// the observations they name.
void TfrTaxByOperationNature::ConsultarComplementos() {
    const rtl::TVariantArray valores = {FCodigoEmpresa, Variant::FromDate(FDataInicial), Variant::FromDate(FDataFinal)};
    if (!cdsComplementar) {
        const std::string texto = rtl::Trim(RepParam("pCodigoEstab"));
        const std::string estab =
            texto.empty() ? std::string() : Nutilinclusao::FilterInterval({"C.CODIGOESTAB"}, texto, {1}, true, 3);
        auto select = [&estab](const char* origem, const char* es) {
            return std::string("select cast('") + origem + "' as varchar(1)) ORIGEM, C.CHAVELCTOFIS" + es +
                   " CHAVELCTOFIS, C.CODIGOESTAB, C.SEQ, C.CODIGOOPERACAOFIS, C.BASECALCULOCOMPL, C.ALIQCOMPL, "
                   "C.VALORCOMPL, C.CODIGOCFOP, C.ALIQIMPOSTO, C.CODIGOOBS, S.DESCROBS from LCTOFIS" + es +
                   "COMPL C join SPEDFIS0460 S on C.CODIGOEMPRESA = S.CODIGOEMPRESA and C.CODIGOOBS = S.CODIGOOBS "
                   "where C.CODIGOEMPRESA = :pCodigoEmpresa and C.DATALCTOFIS between :pDataInicial and :pDataFinal" +
                   estab;
        };
        cdsComplementar = Nutildb::ExecutarSQL(select("A", "ENT") + " UNION ALL " + select("B", "SAI"), valores, true,
                                               true, -1, "", nullptr, true);
    } else {
        Nutildb::RefreshSQL(cdsComplementar, valores, true);
    }
    FMapComplementar = FieldMapper().MapearFields<TMapComp>(cdsComplementar.get());
    cdsComplementar->SetIndexFieldNames("ORIGEM;CODIGOESTAB;CHAVELCTOFIS;CODIGOOPERACAOFIS;ALIQCOMPL");
    FCamposObservacao.clear();
    for (const auto& n : cdsComplementar->IndexFields()) FCamposObservacao.push_back(cdsComplementar->FieldByName(n));
    FComComplemento.clear();
    TField* chave = cdsComplementar->FieldByName("CHAVELCTOFIS");
    for (cdsComplementar->First(); !cdsComplementar->Eof(); cdsComplementar->Next())
        if (!chave->IsNull()) FComComplemento.insert(chave->AsLargeInt());
    cdsComplementar->First();
}

void TfrTaxByOperationNature::EscreverValores(const TRecTotal& t) {
    RepParam("RValorContabil", Valor(t.ValorContabil));
    RepParam("RBaseImposto", Valor(t.BaseImposto));
    RepParam("RValorImposto", Valor(t.ValorImposto));
}

void TfrTaxByOperationNature::LimparValores() {
    for (const char* n : {"RValorContabil", "RBaseImposto", "RValorImposto"}) RepParam(n, "");
}

// The observations of the supplementary entries of a tax line's key, in the
// order of their index: found by key and read while the key lasts.
void TfrTaxByOperationNature::ImprimirObservacoes(const rtl::TVariantArray& chave) {
    if (!FComComplemento.count(chave[2].AsInteger()) || !cdsComplementar->FindKey(chave)) return;
    const std::vector<TField*>& campos = FCamposObservacao;
    auto mesma = [&] {
        for (std::size_t i = 0; i < campos.size(); ++i)
            if (rtl::Variant::Compare(campos[i]->Value(), chave[i]) != 0) return false;
        return true;
    };
    for (; !cdsComplementar->Eof() && mesma(); cdsComplementar->Next()) {
        RepParam("pObservacao", "  Seq:   " + FMapComplementar->SEQ->AsString() + "   -   Código Observação  " +
                                    FMapComplementar->CODIGOOBS->AsString() + "   -    " +
                                    FMapComplementar->DESCROBS->AsString());
        RepPrintSection(13);
    }
}

// The documents of the current totals row (movement, branch, CFOP and
// operation code), a line per document, CFOP and rate, each followed by the
// observations of its supplementary entries.
void TfrTaxByOperationNature::ImprimirDocumentos() {
    const Variant origem = Tot(ixTOT_ORIGEM)->Value();
    const Variant estab = Tot(ixTOT_CODIGOESTAB)->Value();
    const Variant operacao = Variant(static_cast<long long>(Tot(ixTOT_CODIGOOPERACAOFIS)->AsInteger()));
    // The lines without a CFOP are those of the row without one.
    const rtl::TVariantArray faixa = {origem, CFOPDoTotal(), operacao};
    DefinirFaixa(cdsImposto, faixa, faixa);
    TRecTotal linha;
    cdsImposto->First();
    auto chaveObservacao = [this] {
        return cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsString() +
               cdsImposto->Fields(ixIMP_CODIGOOPERACAOFIS)->AsString() +
               cdsImposto->Fields(ixIMP_CODIGOCFOP)->AsString() + cdsImposto->Fields(ixIMP_TIPOIMPOSTO)->AsString() +
               cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsString();
    };
    // The next line's key, made once: it is the current one's after the move.
    std::string proxima = cdsImposto->Eof() ? std::string() : chaveObservacao();
    while (!cdsImposto->Eof()) {
        const double chave = cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsFloat();
        const int cfop = cdsImposto->Fields(ixIMP_CODIGOCFOP)->AsInteger();
        const double aliq = cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsFloat();
        const std::string observacao = std::move(proxima);
        const rtl::TVariantArray k = {origem, estab, static_cast<long long>(chave), operacao, aliq};
        const bool achou = LocalizarDocumento(origem, estab, chave);
        TRecTotal doc;
        if (achou) {
            EscreverDocumento();
            doc.ValorContabil = cdsImposto->Fields(ixIMP_VALORCONTABIL)->AsFloat();
            doc.BaseImposto = cdsImposto->Fields(ixIMP_BASEIMPOSTO)->AsFloat();
            doc.ValorImposto = cdsImposto->Fields(ixIMP_VALORIMPOSTO)->AsFloat();
            // A line whose document is missing prints nowhere: its values
            // never reach another document's line.
            Somar(linha, doc);
        }
        cdsImposto->Next();
        const bool fim = cdsImposto->Eof();
        if (achou && (fim || cdsImposto->Fields(ixIMP_CHAVELCTOFIS)->AsFloat() != chave ||
                      cdsImposto->Fields(ixIMP_CODIGOCFOP)->AsInteger() != cfop ||
                      cdsImposto->Fields(ixIMP_ALIQIMPOSTO)->AsFloat() != aliq)) {
            EscreverValores(linha);
            RepPrintSection(9);
            IniciarTotal(linha);
        }
        if (!fim) proxima = chaveObservacao();
        if (fim || proxima != observacao) ImprimirObservacoes(k);
        Somar(FTotalQuebra, doc);
        Somar(FTotalPeriodo, doc);
        Somar(FTotalOperacao, doc);
    }
}

NRW_REGISTRAR_CLASSE(TfrTaxByOperationNature)

}  // namespace frSupplementByOperationNature
