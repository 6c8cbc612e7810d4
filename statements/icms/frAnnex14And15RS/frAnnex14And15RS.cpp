#include "frAnnex14And15RS.h"

#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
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
    // One annex asked for is the title of every page; with both, the
    // annex at hand.
    GetParams()->SetValues("pAnexo", TituloAnexo(FTipoAnexo == 14 || FTipoAnexo == 15 ? FTipoAnexo : n));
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

void TfrAnnex14And15RS::ImprimirTotais(const std::string& rotulo, double total, bool fornecedor) {
    TnpqPowerParam* p = GetParams();
    p->SetValues("pTotalAliquota", Valor(total));
    p->SetValues("pTotal", "Total  " + rotulo);
    RepPrintSection(10);
    if (fornecedor) RepPrintSection(11);
    p->SetValues("pTotalAliquota", "");
}

void TfrAnnex14And15RS::ImprimirLinhas() {
    const bool quebraPorAnexo = FTipoQuebra == 1 || FTipoQuebra == 2;
    // The annexes and, by name, the suppliers inside them close with their
    // totals, whatever their sign; each sub-period starts them again.
    TnTotalizador t(curAnexos.get());
    const int linhas = t.Coluna("", [] { return 1.0; });
    const int valor = t.Coluna("", fld_DifAliquota);
    // An annex after the first: the page of the one before ends (a page an
    // annex) or its title follows on the same page; then the separator
    // unless the writer suppresses page ends.
    const auto novoAnexo = [this, &t, linhas, quebraPorAnexo] {
        if (t.TotalGeral(linhas) == 0) return;
        if (quebraPorAnexo) Rep()->SetCSLIsPageEnd(true);
        SetTituloAnexo(fld_TipoAnexo->AsInteger());
        if (!quebraPorAnexo) {
            RepPrintSection(11);
            RepPrintSection(14);
        }
        if (!Rep()->SuppressPageEnd) RepPrintSection(11);
    };
    // The footers run with the group's last line current.
    t.Grupo("TIPOANEXO", fld_TipoAnexo, novoAnexo,
            [this, &t, valor] { ImprimirTotais(TituloAnexo(fld_TipoAnexo->AsInteger()), t.Total(0, valor), false); });
    if (FOrdem == 3)
        t.Grupo("CODIGOPESSOA", fld_CodigoPessoa, {}, [this, &t, valor] {
            // Lines without a supplier code run on into the next supplier's
            // total, unless their annex ends with them.
            if (fld_CodigoPessoa->AsInteger() == 0 && !t.Fechando(0))
                t.Transportar();
            else
                ImprimirTotais(fld_Nome->AsString(), t.Total(1, valor), true);
        });
    for (curAnexos->First(); !curAnexos->Eof(); curAnexos->Next()) {
        t.IniciarLinha();
        SetTituloAnexo(fld_TipoAnexo->AsInteger());
        LimparParametros();
        IniciarParametros();
        RepPrintSection(9);
        t.FinalizarLinha();
    }
    // The last annex's page ends, with no title after it.
    Rep()->SetCSLIsPageEnd(true);
}
