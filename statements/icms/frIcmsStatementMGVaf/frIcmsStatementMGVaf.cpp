/*
 * Prints the added-value statement establishment by establishment. AntesEstabelecimento first
 * settles which month applies, PegarDataSets then fetches the provider's datasets and readies an
 * empty totals table, and ImprimirBlocos prints the page groups. While the entry and exit groups
 * print, Grupo passes their lines to SomarVAF, which builds up cdsTotalDAMEF. The VAF section
 * lists that table, so it has to come after both sides have printed. The fld members point at one
 * side's dataset at a time and are switched by LigarCampos.
 */
#include "frIcmsStatementMGVaf.h"

#include <cmath>
#include <vector>

#include "DateUtils.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnClientDataSet.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementMGVaf)

class TMapTotalDAMEF : public TnMapa {
public:
    // The class stays outside the unnamed namespace because the header declares it by name for its
    // unique_ptr member. The pointers are null until the mapper binds them.
    TField *OperaFis = nullptr, *DescrOpe = nullptr, *TotalEnt = nullptr, *TotalSai = nullptr;
    // The list hands over the address of each pointer, so that mapping can set the pointer itself.
    std::vector<TCampo> Campos() override {
        return {{"OperaFis", &OperaFis}, {"DescrOpe", &DescrOpe}, {"TotalEnt", &TotalEnt}, {"TotalSai", &TotalSai}};
    }
};

namespace {

class TMapDRO : public TnMapa {
public:
    // TipoReg decides the band: 1 prints as a highlighted line in band 11, other values as a plain
    // line in band 12.
    TField *TipoReg = nullptr, *Descricao = nullptr, *ValorTotal = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"TipoReg", &TipoReg}, {"Descricao", &Descricao}, {"ValorTotal", &ValorTotal}};
    }
};

class TMapGIEnt : public TnMapa {
public:
    // The names must match the dataset's columns; the printed column order comes from the Linha
    // call and not from here.
    TField *UF = nullptr, *ValorContabil = nullptr, *BaseCalculo = nullptr, *Outras = nullptr, *STPetroleo = nullptr,
           *STOutros = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"UF", &UF},         {"ValorContabil", &ValorContabil}, {"BaseCalculo", &BaseCalculo},
                {"Outras", &Outras}, {"STPetroleo", &STPetroleo},       {"STOutros", &STOutros}};
    }
};

class TMapGISai : public TnMapa {
public:
    // Exits split book value and tax base by contributor and non-contributor, so they fill six
    // amounts where entries fill five.
    TField *UF = nullptr, *ValorContabilContrib = nullptr, *ValorContabilNaoCont = nullptr, *BaseCalculoContrib = nullptr,
           *BaseCalculoNaoCont = nullptr, *Outras = nullptr, *SubTribut = nullptr;
    std::vector<TCampo> Campos() override {
        return {{"UF", &UF},
                {"ValorContabilContrib", &ValorContabilContrib},
                {"ValorContabilNaoCont", &ValorContabilNaoCont},
                {"BaseCalculoContrib", &BaseCalculoContrib},
                {"BaseCalculoNaoCont", &BaseCalculoNaoCont},
                {"Outras", &Outras},
                {"SubTribut", &SubTribut}};
    }
};

// MIN without GROUP BY returns one row even when nothing matches, with DATATOTAL null. BETWEEN
// includes both ends, so codes 25000 and 25149 count. The caller passes its values in the order of
// the parameters here.
const char* const kPeriodo =
    "SELECT MIN(T.DATATOTAL) DATATOTAL FROM TOTALICMSMG T WHERE T.CODIGOEMPRESA = :PCODIGOEMPRESA AND T.CODIGOESTAB = "
    ":PCODIGOESTAB AND T.DATATOTAL BETWEEN :PDATAINICIAL AND :PDATAFINAL AND T.CODIGOOPERACAOFIS BETWEEN :PCODOPINI AND "
    ":PCODOPFIM";

std::string V(TField* f) { return FormatFloat("#,##0.00", f->AsFloat()); }

// The lines of a filtered dataset for as long as the guard lives.
struct TFiltroDamef {
    // Borrowed, not owned: the dataset must outlive the guard.
    TnClientDataSet* ds;
    TFiltroDamef(TnClientDataSet* d, const std::string& filtro) : ds(d) {
        ds->SetFilter(filtro);
        ds->SetFiltered(true);
    }
    // Clears the filter instead of restoring an earlier one. Two guards on the same dataset must
    // therefore not overlap, or the inner one would take away the outer one's filter.
    ~TFiltroDamef() {
        ds->SetFiltered(false);
        ds->SetFilter("");
    }
};

}  // namespace

TfrIcmsStatementMGVaf::TfrIcmsStatementMGVaf(TnrwReport* _ARep) : TnDeclaracaoICMS(_ARep) {
    // Both pointers are still null here and are passed by reference; PegarDataSets fills them
    // later.
    Passada().Possuir(cdsTotalDAMEF);
    Passada().Possuir(MapTotalDAMEF);
}

// Defined here because destroying the unique_ptr needs the complete TMapTotalDAMEF, which the
// header merely declares.
TfrIcmsStatementMGVaf::~TfrIcmsStatementMGVaf() = default;

// The period has to be settled before the two parameters are written, since they show the month
// found and not the one asked for.
void TfrIcmsStatementMGVaf::AntesEstabelecimento(int) {
    PeriodoDeclaracao();
    GetParams()->SetValues("pDataInicial", TnImpressorBlocos::Data(DataInicial()));
    GetParams()->SetValues("pDataFinal", TnImpressorBlocos::Data(DataFinal()));
}

// The month of the year whose DAMEF totals the establishment stored; without
// them, the month asked for.
void TfrIcmsStatementMGVaf::PeriodoDeclaracao() {
    // DefinirPeriodo overwrites what DataInicial and DataFinal return, so the requested dates are
    // saved once, at the first establishment. Otherwise the second would start from the month
    // found for the first.
    if (!FPedidoLido) {
        FPedidoLido = true;
        FDataPedida = DataInicial();
        FFimPedido = DataFinal();
    }
    // Goes back to the requested period before the search, so that the early returns below leave
    // it in force.
    DefinirPeriodo(FDataPedida, FFimPedido);
    const TDateTime ano = StartOfTheYear(FDataPedida);
    // Asked for 10/07/2023, this searches 01/01/2023 to 31/12/2023. With totals stored on 01/03
    // and 01/08 it yields 01/03/2023, and the period becomes 01/03 to 31/03/2023.
    TnClientDataSetPtr ds = Nutildb::ExecutarSQL(
        kPeriodo, {CodigoEmpresa(), CodigoEstab(), Variant::FromDate(DateOf(ano)),
                   Variant::FromDate(DateOf(EndOfTheYear(ano))), 25000, 25149});
    if (ds->IsEmpty()) return;
    TField* f = ds->FieldByName("DATATOTAL");
    // Covers the usual case of no totals, where the aggregate still returns a row.
    if (f->IsNull()) return;
    const TDateTime mes = DateOf(f->AsDateTime());
    DefinirPeriodo(mes, DateOf(EndOfTheMonth(mes)));
}

// Set to 0 whatever the caller asked about zero values. The printing below has no zero test of its
// own, so the zero lines it receives appear.
void TfrIcmsStatementMGVaf::MaisParametros() { DM()->Params()->Param("pOcultarZerados")->SetValue("0"); }

void TfrIcmsStatementMGVaf::PegarDataSets() {
    Buscar("cdsEstoque", cdsEstoque);
    Buscar("cdsDRO", cdsDRO);
    Buscar("cdsEntradaDAMEF", cdsEntradaDAMEF);
    Buscar("cdsSaidaDAMEF", cdsSaidaDAMEF);
    Buscar("cdsEntOutraOpe", cdsEntOutraOpe);
    Buscar("cdsExclVAF", cdsExclVAF);
    Buscar("cdsTotalUFEnt", cdsTotalUFEnt);
    Buscar("cdsTotalUFSai", cdsTotalUFSai);
    // An existing table is emptied and keeps its structure, so the bound fields stay usable and no
    // amounts carry over to the next establishment.
    if (!cdsTotalDAMEF) {
        cdsTotalDAMEF = std::make_unique<TnClientDataSet>();
        cdsTotalDAMEF->FieldDefs().Add("OperaFis", TFieldType::ftFloat, 0);
        cdsTotalDAMEF->FieldDefs().Add("DescrOpe", TFieldType::ftString, 120);
        cdsTotalDAMEF->FieldDefs().Add("TotalEnt", TFieldType::ftFloat, 0);
        cdsTotalDAMEF->FieldDefs().Add("TotalSai", TFieldType::ftFloat, 0);
        cdsTotalDAMEF->CreateDataSet();
        // FindKey in SomarVAF searches on this index, and it also makes the VAF list come out in
        // code order instead of the order the lines were met.
        cdsTotalDAMEF->SetIndexFieldNames("OperaFis");
        MapTotalDAMEF = FieldMapper().MapearFields<TMapTotalDAMEF>(cdsTotalDAMEF.get());
    } else {
        cdsTotalDAMEF->EmptyDataSet();
    }
}

// Fills pValor1 upwards, one for each amount given; higher parameters are left as they were. They
// must be set before the band prints.
void TfrIcmsStatementMGVaf::Linha(int banda, const std::string& texto, std::initializer_list<TField*> valores) {
    RepParam("pTexto", texto);
    int i = 0;
    for (TField* f : valores) RepParam("pValor" + std::to_string(++i), V(f));
    RepPrintSection(banda);
}

void TfrIcmsStatementMGVaf::Titulo(const std::string& texto) {
    RepParam("pTexto", texto);
    RepPrintSection(10);
    RepPrintSection(20);
}

void TfrIcmsStatementMGVaf::Cabecalho2(const std::string& texto, const std::string& v1, const std::string& v2) {
    RepParam("pTexto", texto);
    RepParam("pValor1", v1);
    RepParam("pValor2", v2);
    RepPrintSection(11);
}

// Adds up the unrounded field values, so a total can differ by a cent from the sum of the printed
// rows. An empty dataset still prints its total line, with zeros.
void TfrIcmsStatementMGVaf::Lista2(TnClientDataSet* ds, const char* texto, const char* v1, const char* v2) {
    TField* t = ds->FieldByName(texto);
    TField* a = ds->FieldByName(v1);
    TField* b = ds->FieldByName(v2);
    double sa = 0, sb = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        RepParam("pTexto", t->AsString());
        RepParam("pValor1", V(a));
        RepParam("pValor2", V(b));
        RepPrintSection(12);
        sa += a->AsFloat();
        sb += b->AsFloat();
    }
    Cabecalho2("Total:", TnImpressorBlocos::Valor(sa), TnImpressorBlocos::Valor(sb));
}

void TfrIcmsStatementMGVaf::ImprimirBlocos() {
    // An empty operating result suppresses the whole establishment, even if it has entry and exit
    // lines.
    if (cdsDRO->IsEmpty()) return;
    RepParam("pTitulo", "DAMEF COMPLETA");
    Titulo("Estoque de Mercadorias e Produtos");
    Cabecalho2("", "INICIAL(R$)", "FINAL(R$)");
    Lista2(cdsEstoque, "Descricao", "Inicial", "Final");
    RepPrintSection(13);
    Titulo("Demonstração do Resultado Operacional - DRO");
    // Clears the amount left by the stock total, which would otherwise show in the first column of
    // the result lines.
    RepParam("pValor1", "");
    {
        const auto m = FieldMapper().MapearFields<TMapDRO>(cdsDRO);
        for (cdsDRO->First(); !cdsDRO->Eof(); cdsDRO->Next()) {
            RepParam("pTexto", m->Descricao->AsString());
            RepParam("pValor2", V(m->ValorTotal));
            RepPrintSection(m->TipoReg->AsInteger() == 1 ? 11 : 12);
        }
    }
    Rep()->SetCSLIsPageEnd(true);

    RepParam("pTitulo", "DAMEF - ENTRADA");
    // Besides printing, this and DamefSaidas fill the table listed under VAF further down.
    DamefEntradas();
    Rep()->SetCSLIsPageEnd(true);
    RepParam("pTitulo", "DAMEF - SAÍDA");
    DamefSaidas();
    Rep()->SetCSLIsPageEnd(true);

    RepParam("pTitulo", "VALOR ADICIONAL FISCAL - VAF");
    Titulo("Exclusões");
    Cabecalho2("", "Entradas", "Saídas");
    Lista2(cdsExclVAF, "DescrOpe", "ValorOpeEnt", "ValorOpeSai");
    RepPrintSection(13);
    Titulo("VAF");
    Cabecalho2("Total Operações", "Entradas", "Saídas");
    // Lists the table built by SomarVAF: entries of 40 and 3 and exits of 60, 2 and 0 give totals
    // of 43,00 and 62,00.
    Lista2(cdsTotalDAMEF.get(), "DescrOpe", "TotalEnt", "TotalSai");
    Rep()->SetCSLIsPageEnd(true);

    RepParam("pTitulo", "GI");
    Titulo("Entradas");
    RepPrintSection(16);
    {
        const auto m = FieldMapper().MapearFields<TMapGIEnt>(cdsTotalUFEnt);
        for (cdsTotalUFEnt->First(); !cdsTotalUFEnt->Eof(); cdsTotalUFEnt->Next())
            Linha(17, m->UF->AsString(), {m->ValorContabil, m->BaseCalculo, m->Outras, m->STPetroleo, m->STOutros});
    }
    RepPrintSection(13);
    Titulo("Saídas");
    RepPrintSection(18);
    const auto m = FieldMapper().MapearFields<TMapGISai>(cdsTotalUFSai);
    for (cdsTotalUFSai->First(); !cdsTotalUFSai->Eof(); cdsTotalUFSai->Next())
        Linha(19, m->UF->AsString(),
              {m->ValorContabilContrib, m->ValorContabilNaoCont, m->BaseCalculoContrib, m->BaseCalculoNaoCont, m->Outras,
               m->SubTribut});
}

// Must run before Grupo, LinhaTotal and SomarVAF, which read the current side through these
// members. semImposto is the one column whose name differs between entries and exits.
void TfrIcmsStatementMGVaf::LigarCampos(TnClientDataSet* ds, const char* semImposto) {
    cdsDadosDAMEF = ds;
    fldOpeFis = ds->FieldByName("CodigoOperacaoFis");
    fldDescrOpe = ds->FieldByName("DescrOperacaoFis");
    fldValorContabil = ds->FieldByName("ValorContabil");
    fldBaseCalculo = ds->FieldByName("BaseCalculo");
    fldValorImposto = ds->FieldByName("ValorImposto");
    fldOperSemCred = ds->FieldByName(semImposto);
}

void TfrIcmsStatementMGVaf::DamefEntradas() {
    LigarCampos(cdsEntradaDAMEF, "OperSemCred");
    Grupo(23016, "Entradas do Estado", "Crédito");
    RepPrintSection(20);
    // The subtotal before left a book value in pValor1; these lines have one amount, shown in the
    // second column.
    RepParam("pValor1", "");
    TField* t = cdsEntOutraOpe->FieldByName("Descricao");
    TField* v = cdsEntOutraOpe->FieldByName("ValorTotal");
    // These lines print within the first group's area but never reach SomarVAF, so they add
    // nothing to the VAF table.
    for (cdsEntOutraOpe->First(); !cdsEntOutraOpe->Eof(); cdsEntOutraOpe->Next()) {
        RepParam("pTexto", t->AsString());
        RepParam("pValor2", V(v));
        RepPrintSection(12);
    }
    Grupo(23021, "Entradas de Outros Estados", "Crédito");
    Grupo(23026, "Entradas do Exterior", "Crédito");
    LinhaTotal("Total:", 23031);
}

void TfrIcmsStatementMGVaf::DamefSaidas() {
    LigarCampos(cdsSaidaDAMEF, "OperSemDeb");
    Grupo(23036, "Saídas Para o Estado", "Débito");
    Grupo(23041, "Saídas Para Outros Estados", "Débito");
    Grupo(23046, "Saídas Para o Exterior", "Débito");
    LinhaTotal("Total:", 23051);
}

void TfrIcmsStatementMGVaf::Grupo(int codigo, const char* legenda, const std::string& palavra) {
    RepPrintSection(13);
    Titulo(legenda);
    RepParam("pTexto", "");
    RepParam("pValor1", "Valor Contábil");
    RepParam("pValor2", "Base de Cálculo");
    RepParam("pValor3", "ICMS");
    RepParam("pValor4", "Op.Prest.S/" + palavra);
    RepPrintSection(14);
    {
        // Selects the detail lines that name this group as their total. The braces end the filter
        // before LinhaTotal sets its own on the same dataset.
        TFiltroDamef filtro(cdsDadosDAMEF, " CodigoOperacaoFisTotal = " + Nutil::ValorParaFiltro(Variant(codigo)));
        for (cdsDadosDAMEF->First(); !cdsDadosDAMEF->Eof(); cdsDadosDAMEF->Next()) {
            Linha(15, fldDescrOpe->AsString(), {fldValorContabil, fldBaseCalculo, fldValorImposto, fldOperSemCred});
            // Reads the dataset's current record, so it has to be called inside the loop, before
            // Next.
            SomarVAF(codigo);
        }
    }
    LinhaTotal("Subtotal:", codigo);
}

// The total is a stored line found by its own code, not a sum made here. Without such a line
// nothing prints.
void TfrIcmsStatementMGVaf::LinhaTotal(const std::string& legenda, int codigo) {
    TFiltroDamef filtro(cdsDadosDAMEF, " CODIGOOPERACAOFIS = " + Nutil::ValorParaFiltro(Variant(codigo)));
    cdsDadosDAMEF->First();
    if (cdsDadosDAMEF->Eof()) return;
    Linha(14, legenda, {fldValorContabil, fldBaseCalculo, fldValorImposto, fldOperSemCred});
}

// Purchases and sales meet on one row, and so do electricity and
// communication; every other code keeps a row of its own.
void TfrIcmsStatementMGVaf::SomarVAF(int grupo) {
    // The code is held as a float; rounding makes the comparisons and the key exact whole numbers.
    const long long codigo = std::llround(fldOpeFis->AsFloat());
    long long chave = codigo;
    std::string descricao = fldDescrOpe->AsString();
    // An entry of 40 under 23055 and an exit of 60 under 23095 both use key 23055, giving the row
    // "Compras/Vendas" with 40,00 and 60,00.
    if (codigo == 23055 || codigo == 23095) {
        chave = 23055;
        descricao = "Compras/Vendas";
    } else if (codigo == 23070 || codigo == 23075) {
        chave = 23070;
        descricao = "Energia Elétrica + Comunicação";
    }
    TnClientDataSet* t = cdsTotalDAMEF.get();
    if (!t->FindKey({static_cast<double>(chave)})) {
        t->Append();
        MapTotalDAMEF->OperaFis->SetValue(Variant(static_cast<double>(chave)));
        // The description is written once, from the first line met. Entries are processed before
        // exits, so theirs wins when both sides share a code.
        MapTotalDAMEF->DescrOpe->SetValue(Variant(descricao));
        t->Post();
        // Finds the row again after Post, so that Edit works on it wherever the index placed it.
        t->FindKey({static_cast<double>(chave)});
    }
    // The group, not the line's own code, picks the column. These six codes match the Grupo calls
    // of the two sides; a group missing here would create rows without adding amounts.
    const bool entrada = grupo == 23016 || grupo == 23021 || grupo == 23026;
    const bool saida = grupo == 23036 || grupo == 23041 || grupo == 23046;
    t->Edit();
    if (entrada) MapTotalDAMEF->TotalEnt->SetValue(Variant(MapTotalDAMEF->TotalEnt->AsFloat() + fldValorContabil->AsFloat()));
    if (saida) MapTotalDAMEF->TotalSai->SetValue(Variant(MapTotalDAMEF->TotalSai->AsFloat() + fldValorContabil->AsFloat()));
    t->Post();
}
