#include "TnLeiturasECF.h"

#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnDMPowerParam.h"
#include "TnTotalizador.h"

using namespace rtl;

namespace {

const char* const kValor = "#,##0.00";

// The columns both statements give, after the key; the Z readings sum each
// value's ICMS and ISSQN parts.
const char* const kLeiturasECF =
    "select L.CHAVELCTOFISSAI, L.DATALCTOFIS, L.CODIGOIMPRESSORAFISCAL, L.CONTADORREDUCAOZ, "
    "L.CONTADORREINICIOOPERACAO, L.TOTALBRUTO, L.TOTALGERAL, L.VALORCANCELADO, L.VALORDESCONTO, L.VALORISENTO, "
    "L.VALORSUBTRIBUT, L.VALORNAOINCIDENCIA from LCTOFISSAIECF L join IMPRESSORAFISCAL I on I.CODIGOEMPRESA = "
    "L.CODIGOEMPRESA and I.CODIGOESTAB = L.CODIGOESTAB and I.CODIGOIMPRESSORAFISCAL = L.CODIGOIMPRESSORAFISCAL "
    "where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB = :pCODIGOESTAB and L.DATALCTOFIS between :pDataIni "
    "and :pDataFim order by L.CODIGOIMPRESSORAFISCAL, L.DATALCTOFIS, L.CONTADORREDUCAOZ, L.CHAVELCTOFISSAI";
const char* const kLeiturasZ =
    "select L.CODIGOREDUCAOZ, L.DATALCTOFIS, L.CODIGOIMPRESSORAFISCAL, L.CONTADORREDUCAOZ, "
    "L.CONTADORREINICIOOPERACAO, L.TOTALBRUTO, L.TOTALGERAL, L.VALORCANCELADOICMS + L.VALORCANCELADOISSQN as "
    "VALORCANCELADO, L.VALORDESCONTOICMS + L.VALORDESCONTOISSQN as VALORDESCONTO, L.VALORISENTOISSQN + "
    "L.VALORISENTOICMS as VALORISENTO, L.VALORSUBTRIBUTISSQN + L.VALORSUBTRIBUTICMS as VALORSUBTRIBUT, "
    "L.VALORNAOINCIDENCIAISSQN + L.VALORNAOINCIDENCIAICMS as VALORNAOINCIDENCIA from LCTOFISSAIREDUCAOZ L join "
    "IMPRESSORAFISCAL I on I.CODIGOEMPRESA = L.CODIGOEMPRESA and I.CODIGOESTAB = L.CODIGOESTAB and "
    "I.CODIGOIMPRESSORAFISCAL = L.CODIGOIMPRESSORAFISCAL where L.CODIGOEMPRESA = :pCodigoEmpresa and L.CODIGOESTAB "
    "= :pCODIGOESTAB and L.DATALCTOFIS between :pDataIni and :pDataFim order by L.CODIGOIMPRESSORAFISCAL, "
    "L.DATALCTOFIS, L.CONTADORREDUCAOZ, L.CODIGOREDUCAOZ";

// A reading's lines by rate; the Z readings' lines are the company's, by key.
const char* const kICMS[] = {
    "select ALIQICMS, BASECALCULOICMS, VALORICMS from LCTOFISSAIECFICMS where CodigoEmpresa = :pCodigoEmpresa and "
    "CodigoEstab = :pCodigoEstab and ChaveLctoFisSai = :pChave",
    "select ALIQICMS, BASECALCULOICMS, VALORICMS from LCTOFISSAIREDUCAOZICMS where CodigoEmpresa = :pCodigoEmpresa "
    "and CODIGOREDUCAOZ = :pChave"};
const char* const kISS[] = {
    "select ALIQISSQN, BASECALCULOISSQN, VALORISSQN from LCTOFISSAIECFISSQN where CodigoEmpresa = :pCodigoEmpresa and "
    "CodigoEstab = :pCodigoEstab and ChaveLctoFisSai = :pChave",
    "select ALIQISSQN, BASECALCULOISSQN, VALORISSQN from LCTOFISSAIREDUCAOZISSQN where CodigoEmpresa = "
    ":pCodigoEmpresa and CODIGOREDUCAOZ = :pChave"};

int Indice(TnOrigemLeitura o) { return o == TnOrigemLeitura::ECF ? 0 : 1; }

std::string Formatar(double v, bool vazioSeZero) { return vazioSeZero && v == 0 ? "" : FormatFloat(kValor, v); }

}  // namespace

namespace TnLeiturasECF {

const char* ColunaChave(TnOrigemLeitura origem) {
    return origem == TnOrigemLeitura::ECF ? "CHAVELCTOFISSAI" : "CODIGOREDUCAOZ";
}

void Carregar(TnClientDataSetPtr& leituras, TnOrigemLeitura origem, int empresa, int estab, TDateTime inicial,
              TDateTime final) {
    if (leituras) {
        // The sub-periods' filter of the establishment before.
        leituras->SetFiltered(false);
        leituras->SetFilter("");
    }
    Nutildb::ExecutarOuAtualizar(leituras, origem == TnOrigemLeitura::ECF ? kLeiturasECF : kLeiturasZ,
                                 {empresa, estab, Variant::FromDate(inicial), Variant::FromDate(final)});
}

bool Filtrar(TnClientDataSet* leituras, TDateTime inicial, TDateTime final) {
    leituras->SetFiltered(false);
    leituras->SetFilter(" DataLctoFis >= " + Nutil::ValorParaFiltro(Variant::FromDate(inicial)) +
                        " and DataLctoFis <= " + Nutil::ValorParaFiltro(Variant::FromDate(final)));
    leituras->SetFiltered(true);
    leituras->First();
    return !leituras->Eof();
}

void DeclararTotais(TnTotalizador& totais, TnClientDataSet* leituras) {
    const char* const colunas[] = {"TOTALBRUTO",  "VALORCANCELADO", "VALORDESCONTO",
                                   "VALORISENTO", "VALORSUBTRIBUT", "VALORNAOINCIDENCIA"};
    for (int i = 0; i < 6; ++i) totais.Coluna("T" + IntToStr(i + 1), leituras->FieldByName(colunas[i]), kValor);
}

}  // namespace TnLeiturasECF

TnLinhasAliquota::TnLinhasAliquota() = default;
TnLinhasAliquota::~TnLinhasAliquota() = default;

void TnLinhasAliquota::Carregar(TnOrigemLeitura origem, int empresa, int estab, std::int64_t chave) {
    FOrigem = origem;
    const int i = Indice(origem);
    const Variant k = Variant(static_cast<long long>(chave));
    const TVariantArray valores = origem == TnOrigemLeitura::ECF ? TVariantArray{empresa, estab, k} : TVariantArray{empresa, k};
    Nutildb::ExecutarOuAtualizar(cdsICMS[i], kICMS[i], valores);
    Nutildb::ExecutarOuAtualizar(cdsISS[i], kISS[i], valores);
}

void TnLinhasAliquota::Imprimir(TnpqPowerParam& v, const TnZeros& zeros, const std::function<void()>& imprimir) {
    TnClientDataSet* icms = cdsICMS[Indice(FOrigem)].get();
    TnClientDataSet* iss = cdsISS[Indice(FOrigem)].get();
    if (!icms || !iss) return;
    icms->First();
    iss->First();
    while (!icms->Eof() || !iss->Eof()) {
        for (const char* n : {"pBaseiss", "pAliqiss", "pValoriss", "pBasecalculoicms", "pAliqicms", "pValoricms",
                              "pDescrTotal"})
            v.SetValues(n, "");
        if (!iss->Eof()) {
            const double aliq = iss->Fields(0)->AsFloat(), base = iss->Fields(1)->AsFloat(),
                         valor = iss->Fields(2)->AsFloat();
            v.SetValues("pAliqiss", Formatar(aliq, zeros.ISS));
            v.SetValues("pBaseiss", Formatar(base, zeros.ISS));
            v.SetValues("pValoriss", Formatar(valor, zeros.ISS));
            FTotaisISS.Somar({Nutil::RoundValor(aliq, 2)}, "", {base, valor});
        }
        if (!icms->Eof()) {
            const double aliq = icms->Fields(0)->AsFloat(), base = icms->Fields(1)->AsFloat(),
                         valor = icms->Fields(2)->AsFloat();
            v.SetValues("pAliqicms", Formatar(aliq, zeros.ICMS));
            v.SetValues("pBasecalculoicms", Formatar(base, zeros.ICMS));
            v.SetValues("pValoricms", Formatar(valor, zeros.ICMS));
            FTotaisICMS.Somar({Nutil::RoundValor(aliq, 2)}, "", {base, valor});
        }
        imprimir();
        if (!icms->Eof()) icms->Next();
        if (!iss->Eof()) iss->Next();
    }
}

void TnLinhasAliquota::ImprimirTotais(TnpqPowerParam& v, const std::string& legenda,
                                      const std::function<void()>& imprimir) const {
    const auto icms = FTotaisICMS.Linhas(), iss = FTotaisISS.Linhas();
    for (std::size_t i = 0; i < icms.size() || i < iss.size(); ++i) {
        for (const char* n : {"pBaseiss", "pAliqiss", "pValoriss", "pBasecalculoicms", "pAliqicms", "pValoricms"})
            v.SetValues(n, "");
        v.SetValues("pDescrTotal", legenda);
        if (i < iss.size()) {
            v.SetValues("pAliqiss", FormatFloat(kValor, iss[i]->Chave[0].AsFloat()));
            v.SetValues("pBaseiss", FormatFloat(kValor, iss[i]->Valores[0]));
            v.SetValues("pValoriss", FormatFloat(kValor, iss[i]->Valores[1]));
        }
        if (i < icms.size()) {
            v.SetValues("pAliqicms", FormatFloat(kValor, icms[i]->Chave[0].AsFloat()));
            v.SetValues("pBasecalculoicms", FormatFloat(kValor, icms[i]->Valores[0]));
            v.SetValues("pValoricms", FormatFloat(kValor, icms[i]->Valores[1]));
        }
        imprimir();
    }
}

void TnLinhasAliquota::LimparTotais() {
    FTotaisICMS.Limpar();
    FTotaisISS.Limpar();
}
