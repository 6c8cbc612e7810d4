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
#include "TnTotalizador.h"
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
    explicit TfrTaxByOperationNature(TnrwReport* _ARep) : TnRelTotalNatureza(_ARep) {
        // Kept from company to company (refreshed); the map before its table.
        Passada().Possuir(cdsComplementar);
        Passada().Possuir(FMapComplementar);
    }
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* item) override;

protected:
    void LerParametros(TOpcoes& o) override;
    void ParametrosFixos(TnpqPowerParam& p) override;
    void CarregarEmpresa() override;
    void PrepararEmpresa() override;
    void ImprimirDocumentos() override;
    std::vector<std::string> ColunasSomadas() const override {
        return {"CODIGOCFOP", "VALORCONTABIL", "BASEIMPOSTO", "VALORIMPOSTO"};
    }
    void EscreverValores(const TnDoubleArray& t) override;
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

void TfrTaxByOperationNature::LerParametros(TOpcoes& o) {
    o.DataInicial = ParamData("pDataInicial");
    o.DataFinal = ParamData("pDataFinal");
    o.Modelo = ParamInteiro("pModelo", 1);
    o.Quebra = ParamInteiro("pQuebra", 1);
    o.Ordenar = ParamInteiro("pOrdenar", 0);
    o.QuebraInicialPorOperacao = ParamInteiro("pQuebraInicialPorOperacao", 0) == 1;
    o.QuebraPorMovimento = ParamInteiro("pQuebraPorMovimento", 0) == 1;
    o.DetalharNoEstado = o.Modelo == 2 && ParamInteiro("pDetalharNoEstado", 0) == 1;
    o.DetalharNoMunicipio = ParamInteiro("pDetalharNoMunicipio", 0) == 1;
    o.TipoTotal = ParamInteiro("pTipoTotal", 0);
    if (o.DataInicial > o.DataFinal) throw rtl::Exception("Data inicial deve ser inferior a data final.");
}

void TfrTaxByOperationNature::ParametrosFixos(TnpqPowerParam& p) {
    p.Param("pDataInicial")->SetAsDate(Opcoes().DataInicial);
    p.Param("pDataFinal")->SetAsDate(Opcoes().DataFinal);
    p.Param("pTipoTotal")->SetAsString(Opcoes().Modelo == 2 && Opcoes().DetalharNoEstado ? "9" : "4");
    p.Param("pListarDadosPessoa")->SetAsInteger(1);
    p.Param("pListarComplementar")->SetAsString("1");
    p.Param("pSaida")->SetAsInteger(VerificarOpcao("2"));
    p.Param("pEntrada")->SetAsInteger(VerificarOpcao("1"));
    p.Param("pCodigoCFOP")->SetAsString(RepParam("pCodigoCFOP"));
    p.Param("pCampoAdicional")->SetAsString("1");
}

void TfrTaxByOperationNature::CarregarEmpresa() {
    RodarProvedor(Opcoes().DataInicial, Opcoes().DataFinal);
    DefinirTotal(TabelaProvedor("cdsTotal"));
}

void TfrTaxByOperationNature::PrepararEmpresa() {
    // The complements are posted under an operation code: a row for each.
    SepararOperacoes(true);
    Total()->SetIndexFieldNames(PegarIndiceTotal());
    TomarCadastros();
    DefinirNatureza(TabelaProvedor("cdsCFOP"));
    Natureza()->SetIndexFieldNames("CODIGOCFOP");
    TnClientDataSet* impostos = Provedor().TabelaImposto;
    DefinirImpostos(impostos);
    DefinirDocumentos(Provedor().TabelaDocFiscal);
    ConsultarComplementos();
    // Lines equal in the order asked go by date, document, rate and tax,
    // whatever order the database gave them in: two documents of one number
    // never interleave, nor the rates of a document.
    if (impostos) {
        switch (Opcoes().Ordenar) {
            case 1:
                AtualizarIndiceTabela(impostos,
                                      "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;DATALCTOFIS;CHAVELCTOFIS;ALIQIMPOSTO;TIPOIMPOSTO");
                break;
            case 2:
                AtualizarIndiceTabela(impostos, "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;CHAVELCTOFIS;ALIQIMPOSTO;TIPOIMPOSTO");
                break;
            default:
                AtualizarIndiceTabela(impostos, "ORIGEM;CODIGOCFOP;CodigoOperacaoFis;NUMERONF;DATALCTOFIS;CHAVELCTOFIS;"
                                                "ALIQIMPOSTO;TIPOIMPOSTO");
                break;
        }
    }
    AtualizarIndiceTabela(Documentos(), "ORIGEM;CODIGOESTAB;CHAVELCTOFIS");
}

// The supplementary entries of the company's documents of the period, with
// the observations they name.
void TfrTaxByOperationNature::ConsultarComplementos() {
    const rtl::TVariantArray valores = {CodigoEmpresa(), Variant::FromDate(Opcoes().DataInicial), Variant::FromDate(Opcoes().DataFinal)};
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
    // The observations of one key by their entry's sequence, whatever order
    // the database read them in; the key is the index without it.
    cdsComplementar->SetIndexFieldNames("ORIGEM;CODIGOESTAB;CHAVELCTOFIS;CODIGOOPERACAOFIS;ALIQCOMPL;SEQ");
    FCamposObservacao.clear();
    for (const auto& n : cdsComplementar->IndexFields()) FCamposObservacao.push_back(cdsComplementar->FieldByName(n));
    FCamposObservacao.pop_back();
    FComComplemento.clear();
    TField* chave = cdsComplementar->FieldByName("CHAVELCTOFIS");
    for (cdsComplementar->First(); !cdsComplementar->Eof(); cdsComplementar->Next())
        if (!chave->IsNull()) FComComplemento.insert(chave->AsLargeInt());
    cdsComplementar->First();
}

void TfrTaxByOperationNature::EscreverValores(const TnDoubleArray& t) {
    RepParam("RValorContabil", Valor(t[vValorContabil]));
    RepParam("RBaseImposto", Valor(t[vBaseImposto]));
    RepParam("RValorImposto", Valor(t[vValorImposto]));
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
    TnClientDataSet* total = Total();
    TnClientDataSet* impostos = Impostos();
    const Variant origem = total->FieldByName("ORIGEM")->Value();
    const Variant estab = total->FieldByName("CODIGOESTAB")->Value();
    const Variant operacao = Variant(static_cast<long long>(total->FieldByName("CODIGOOPERACAOFIS")->AsInteger()));
    // The lines without a CFOP are those of the row without one.
    const rtl::TVariantArray faixa = {origem, CFOPDoTotal(), operacao};
    DefinirFaixa(impostos, faixa, faixa);
    TField* fChave = impostos->FieldByName("CHAVELCTOFIS");
    TField* fCfop = impostos->FieldByName("CODIGOCFOP");
    TField* fAliq = impostos->FieldByName("ALIQIMPOSTO");
    TField* fOperacao = impostos->FieldByName("CODIGOOPERACAOFIS");
    TField* fTipo = impostos->FieldByName("TIPOIMPOSTO");
    TField* fContabil = impostos->FieldByName("VALORCONTABIL");
    TField* fBase = impostos->FieldByName("BASEIMPOSTO");
    TField* fImposto = impostos->FieldByName("VALORIMPOSTO");
    // Of the last tax line read: whether its document is the branch's, and
    // the key of its observations.
    bool achou = false;
    rtl::TVariantArray observacao;
    // A document's line sums its adjacent tax lines of one CFOP and rate. A
    // line whose document is missing prints nowhere: its values never reach
    // another document's line.
    TnTotalizador linha(impostos);
    linha.Grupo("Documento", [fChave] { return Variant(fChave->AsFloat()); });
    linha.Grupo("CFOP", [fCfop] { return Variant(static_cast<long long>(fCfop->AsInteger())); });
    linha.Grupo("Alíquota", [fAliq] { return Variant(fAliq->AsFloat()); }, {}, [&] {
        if (!achou) return;
        EscreverValores(linha.Totais(linha.Nivel()));
        RepPrintSection(9);
    });
    DeclararValores(linha);
    // The observations follow the line, by a key of their own.
    TnTotalizador observacoes(impostos);
    observacoes.Grupo(
        "Observação",
        [=] {
            return Variant(fChave->AsString() + fOperacao->AsString() + fCfop->AsString() + fTipo->AsString() +
                           fAliq->AsString());
        },
        {}, [&] { ImprimirObservacoes(observacao); });
    for (impostos->First(); !impostos->Eof();) {
        linha.Abrir();
        observacoes.Abrir();
        const double chave = fChave->AsFloat();
        observacao = {origem, estab, static_cast<long long>(chave), operacao, fAliq->AsFloat()};
        achou = LocalizarDocumento(origem, estab, chave);
        TnDoubleArray doc(kValores, 0.0);
        if (achou) {
            EscreverDocumento();
            doc[vValorContabil] = fContabil->AsFloat();
            doc[vBaseImposto] = fBase->AsFloat();
            doc[vValorImposto] = fImposto->AsFloat();
            linha.Somar(doc);
        }
        impostos->Next();
        linha.Fechar();
        observacoes.Fechar();
        SomarNosGrupos(doc);
    }
}

NRW_REGISTRAR_CLASSE(TfrTaxByOperationNature)

}  // namespace frSupplementByOperationNature
