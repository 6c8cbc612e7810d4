#include "frAnnex14And15RS.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnpqPowerParam.h"
#include "Vexfuncoes_u.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrAnnex14And15RS)

namespace {

const char* const kTituloAnexo14 = "Demonstrativo Anexo XIV";
const char* const kTituloAnexo15 = "Demonstrativo Anexo XV";
// The page of a sub-period without movement when both annexes were asked for.
const char* const kTituloAnexos = "Demonstrativo Anexos XIV e XV";

// The annex records of the establishment's entries in the run's period, by
// annex: with no order of the statement's own, an annex's lines stay
// together.
const char* const kSqlAnexos =
    "select A.DATALCTOCREDDEB, A.VALORDEBITOCREDITO, A.TIPOANEXO, L.NUMERONF, L.VALORCONTABIL, L.CODIGOPESSOA, "
    "P.NOMEPESSOA, P.INSCRFEDERAL, P.INSCRESTAD, P.SIGLAESTADO from LCTOFISENTANEXORS A join LCTOFISENT L on "
    "L.CODIGOEMPRESA = A.CODIGOEMPRESA and L.CHAVELCTOFISENT = A.CHAVELCTOFISENT join PESSOA P on P.CODIGOPESSOA = "
    "L.CODIGOPESSOA where A.CODIGOEMPRESA = :pCodigoEmpresa and A.CODIGOESTAB = :pCodigoEstab and "
    "A.DATALCTOCREDDEB between :pDataInicial and :pDataFinal order by A.TIPOANEXO, A.DATALCTOCREDDEB, L.NUMERONF";

const char* TituloAnexo(int anexo) { return anexo == 14 ? kTituloAnexo14 : kTituloAnexo15; }

}  // namespace

void TfrAnnex14And15RS::LerParametros() {
    DefinirPeriodo(ParamData("pDataInicial"), ParamData("pDataFinal"));
    FTotalizacao = ParamInteiro("pTotalizacao", 3);
    FTipoAnexo = ParamInteiro("pTipoAnexo", 0);
    FOrdem = ParamInteiro("pOrdem", 0);
    FTipoQuebra = ParamInteiro("pQuebrarPag", 0);
    if (!Vexfuncoes_u::ValidarDataPeriodo(DataInicial(), DataFinal(), FTotalizacao))
        throw Exception("Data Inicial ou Final inválida para esta Totalização!");
    FCondicaoAnexo = FTipoAnexo == 14   ? "and TIPOANEXO = 14 "
                     : FTipoAnexo == 15 ? "and TIPOANEXO = 15 "
                                        : "and TIPOANEXO in (14, 15)";
    SetTituloAnexo(0);
}

void TfrAnnex14And15RS::AntesEstabelecimento() {
    CarregarAnexos();
    SetarFields();
}

void TfrAnnex14And15RS::CarregarAnexos() {
    Nutildb::ExecutarOuAtualizar(curAnexos, kSqlAnexos,
                                 {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DataInicial()),
                                  Variant::FromDate(DataFinal())});
}

void TfrAnnex14And15RS::SetarFields() {
    fld_Data = curAnexos->FieldByName("DATALCTOCREDDEB");
    fld_NotaFiscal = curAnexos->FieldByName("NUMERONF");
    fld_Nome = curAnexos->FieldByName("NOMEPESSOA");
    fld_Cnpj = curAnexos->FieldByName("INSCRFEDERAL");
    fld_InscEstadual = curAnexos->FieldByName("INSCRESTAD");
    fld_SiglaEstado = curAnexos->FieldByName("SIGLAESTADO");
    fld_ValorContabil = curAnexos->FieldByName("VALORCONTABIL");
    fld_DifAliquota = curAnexos->FieldByName("VALORDEBITOCREDITO");
    fld_TipoAnexo = curAnexos->FieldByName("TIPOANEXO");
    fld_CodigoPessoa = curAnexos->FieldByName("CODIGOPESSOA");
}

void TfrAnnex14And15RS::SetTituloAnexo(int n) {
    TnpqPowerParam* p = GetParams();
    if (FTipoAnexo == 14) {
        p->SetValues("pAnexo", kTituloAnexo14);
        FAnexo = "Anexo XIV";
    } else if (FTipoAnexo == 15) {
        p->SetValues("pAnexo", kTituloAnexo15);
        FAnexo = "Anexo XV";
    } else {
        p->SetValues("pAnexo", n == 14 ? kTituloAnexo14 : kTituloAnexo15);
        FAnexo = "Anexos ";
    }
}

void TfrAnnex14And15RS::LimparParametros() {
    for (const char* n : {"pData", "pNotaFiscal", "pCNPJ", "pInscrEstadual", "pUF", "pValorContabil", "pDifAliq"})
        GetParams()->SetValues(n, "");
}

void TfrAnnex14And15RS::IniciarParametros() {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pData", DateToStr(fld_Data->AsDateTime()));
    p->SetValues("pNotaFiscal", fld_NotaFiscal->AsString());
    p->SetValues("pNome", fld_Nome->AsString());
    p->SetValues("pCNPJ", fld_Cnpj->AsString());
    p->SetValues("pInscrEstadual", fld_InscEstadual->AsString());
    p->SetValues("pUF", fld_SiglaEstado->AsString());
    p->SetValues("pValorContabil", Valor(fld_ValorContabil->AsFloat()));
    p->SetValues("pDifAliq", Valor(fld_DifAliquota->AsFloat()));
}

void TfrAnnex14And15RS::ImprimirPeriodo() {
    curAnexos->SetFilter(" DATALCTOCREDDEB  >= " +
                         Nutil::ValorParaFiltro(Variant::FromDate(PeriodoInicial()), TFieldType::ftDate) +
                         " and DATALCTOCREDDEB  <= " +
                         Nutil::ValorParaFiltro(Variant::FromDate(PeriodoFinal()), TFieldType::ftDate) + FCondicaoAnexo);
    curAnexos->SetFiltered(true);
    // By name, a supplier's lines stay together also beside another of
    // the same name.
    if (FOrdem == 1) curAnexos->SetIndexFieldNames("TIPOANEXO;DATALCTOCREDDEB;NUMERONF");
    else if (FOrdem == 2) curAnexos->SetIndexFieldNames("TIPOANEXO;NUMERONF;DATALCTOCREDDEB");
    else if (FOrdem == 3) curAnexos->SetIndexFieldNames("TIPOANEXO;NOMEPESSOA;CODIGOPESSOA;DATALCTOCREDDEB");
    if (curAnexos->IsEmpty()) {
        // The page names the annexes asked for, neither more nor less.
        if (FTipoAnexo == 14 || FTipoAnexo == 15) SetTituloAnexo(FTipoAnexo);
        else GetParams()->SetValues("pAnexo", kTituloAnexos);
        ImprimirPeriodoSemMovimentacao(12);
    } else {
        ImprimirLinhas();
    }
}

void TfrAnnex14And15RS::DepoisPeriodo() { curAnexos->SetFiltered(false); }

void TfrAnnex14And15RS::ImprimirTotais(const std::string& rotulo, TTotal& total, bool fornecedor) {
    // A total without lines since the last one prints nothing; one with
    // lines prints whatever its sign.
    if (!total.ComLinhas) {
        total = {};
        return;
    }
    TnpqPowerParam* p = GetParams();
    p->SetValues("pTotalAliquota", Valor(total.Valor));
    p->SetValues("pTotal", "Total  " + rotulo);
    RepPrintSection(10);
    if (fornecedor) RepPrintSection(11);
    p->SetValues("pTotalAliquota", "");
    total = {};
}

void TfrAnnex14And15RS::ImprimirLinhas() {
    const bool quebraPorAnexo = FTipoQuebra == 1 || FTipoQuebra == 2;
    int anexoAnterior = 0;
    TTotal fornecedor;
    for (curAnexos->First(); !curAnexos->Eof(); curAnexos->Next()) {
        const int anexo = fld_TipoAnexo->AsInteger();
        const int codigo = fld_CodigoPessoa->AsInteger();
        const bool novoAnexo = anexoAnterior != 0 && anexo != anexoAnterior;
        if (novoAnexo && quebraPorAnexo) {
            FAnexo = TituloAnexo(anexoAnterior);
            if (FOrdem == 3) ImprimirTotais(FNomeAnterior, fornecedor, true);
            ImprimirTotais(FAnexo, FTotalALiquota, false);
            Rep()->SetCSLIsPageEnd(true);
        }
        if (codigo != FFornecedorAnterior && FOrdem == 3 && FFornecedorAnterior != 0)
            ImprimirTotais(FNomeAnterior, fornecedor, true);
        if (novoAnexo) {
            // The annex that ends is closed whether the writer suppresses
            // page ends or not: its total never runs into the next one.
            FAnexo = TituloAnexo(anexoAnterior);
            if (FOrdem == 3) ImprimirTotais(FNomeAnterior, fornecedor, true);
            ImprimirTotais(FAnexo, FTotalALiquota, false);
            // The next annex's title, before a band of it opens a page.
            SetTituloAnexo(anexo);
            if (!quebraPorAnexo) {
                RepPrintSection(11);
                RepPrintSection(14);
            }
            if (!Rep()->SuppressPageEnd) RepPrintSection(11);
        }
        SetTituloAnexo(anexo);
        LimparParametros();
        IniciarParametros();
        RepPrintSection(9);
        const double valor = fld_DifAliquota->AsFloat();
        FTotalALiquota.Somar(valor);
        fornecedor.Somar(valor);
        anexoAnterior = anexo;
        FFornecedorAnterior = codigo;
        FNomeAnterior = fld_Nome->AsString();
        FAnexo = TituloAnexo(anexo);
    }
    // The last annex of the sub-period: its total, and no title after it.
    if (FOrdem == 3) ImprimirTotais(FNomeAnterior, fornecedor, true);
    ImprimirTotais(FAnexo, FTotalALiquota, false);
    Rep()->SetCSLIsPageEnd(true);
}
