/*
 * Prints a monthly statement as a fixed sequence of titled blocks. ImprimirBlocos walks a table
 * that pairs a dataset with its code, title and printing function, puts the dataset in cdsDados
 * and calls the function if there are rows. Most blocks are plain tables described by a column
 * list, from which BlocoTabela derives header, rows, sums and total; the quadros and two annexes
 * have printing methods of their own. Text reaches the page through named parameters that several
 * bands share, so they must be set before the band that shows them is printed. The printing
 * methods and Rotulo read cdsDados, which is set only while a block prints.
 */
#include "frIcmsStatementRSNormal.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TnTotalizador.h"
#include "nrwBaseDllReg.h"

using namespace rtl;

NRW_REGISTRAR_CLASSE(TfrIcmsStatementRSNormal)

namespace {

using C = TfrIcmsStatementRSNormal::TColuna;

// The tax field is a parameter because entries show "Credito" and exits "Debito" in the same
// layout.
std::vector<C> CFOP(const char* imposto) {
    // An entry gives the parameter, the kind, the field, a second field for joined text, and a
    // caption that replaces the dataset's label.
    return {{"RTexto", C::Juncao, "CodigoCFOP", "DescrCFOP", nullptr},
            {"RValor1", C::Valor, "ValorContabil"},
            {"RValor2", C::Valor, "BaseCalculo"},
            {"RValor3", C::Valor, imposto},
            {"RValor4", C::Valor, "IsentaNaoTribut", nullptr, "Isentas/ñ Trib"},
            {"RValor5", C::Valor, "Outras"},
            {"RValor6", C::Valor, "ImportExcluidas"}};
}
// The kind decides the treatment, not the parameter's name: RValor1 carries the text of
// CodigoAnexo here, so it is not summed and stays empty in the total row.
std::vector<C> AnexoValor(const char* primeira) {
    return {{"RTexto", C::Texto, primeira}, {"RValor1", C::Texto, "CodigoAnexo"}, {"RValor2", C::Valor, "ValorCredito"}};
}
// The authorization and instalment numbers are Texto so that they are not added up; only
// ValorCredito gets a total.
const std::vector<C> kAnexoIIIa = {{"R1", C::Texto, "CodigoAnexo"},       {"R2", C::Texto, "ClasseAnexo"},
                                   {"R3", C::Texto, "NumeroAutorizacao"}, {"R4", C::Texto, "NumeroParcela"},
                                   {"R5", C::Texto, "InscrEstad"},        {"RValor1", C::Valor, "ValorCredito"}};
// The first column receives the word "TOTAL:" in the total row, so it has to be a text column;
// here that is the initial date.
const std::vector<C> kAnexoIV = {{"RData1", C::Texto, "DataInicial", nullptr, "Apuração Inicial"},
                                 {"RData2", C::Texto, "DataFinal", nullptr, "Apuração Final"},
                                 {"RData3", C::Texto, "DataVencimento", nullptr, "Data Vencimento"},
                                 {"R1", C::Valor, "ValorDevido"},
                                 {"R2", C::Valor, "ValorPago"},
                                 {"R3", C::Valor, "ValorCredito"}};
const std::vector<C> kSaidaCFOP = {{"RTexto", C::Juncao, "CodigoCFOP", "DescrCFOP", nullptr},
                                   {"RValor1", C::Texto, "CodigoAnexo"},
                                   {"RValor2", C::Valor, "ValorSaida"}};
std::vector<C> SubstTribut(const char* imposto) {
    return {{"RTexto", C::Juncao, "CodigoCFOP", "DescrCFOP", nullptr},
            {"RValor1", C::Valor, "BaseCalculo"},
            {"RValor2", C::Valor, imposto}};
}
// The list's order fixes only which column carries "TOTAL:" and the order of the sums. The place
// on the page follows from the parameter, so InscrEstad can stand last.
const std::vector<C> kAnexoIX = {{"R1", C::Texto, "DataVencimento"},
                                 {"RValor1", C::Valor, "ICMSProprio"},
                                 {"RValor2", C::Valor, "ICMSSubTribut"},
                                 {"R2", C::Texto, "InscrEstad"}};
const std::vector<C> kAnexoX = {{"RData1", C::Texto, "DataInicial", nullptr, "Apuração Inicial"},
                                {"RData2", C::Texto, "DataFinal", nullptr, "Apuração Final"},
                                {"RData3", C::Texto, "DataVencimento", nullptr, "Data Vencimento"},
                                {"R1", C::Valor, "ICMSProprio"},
                                {"R2", C::Valor, "ICMSSubTribut", nullptr, "ICMS Sub Tribut"},
                                {"R3", C::Texto, "InscrEstad"}};
const std::vector<C> kAnexoXI = {
    {"RTexto", C::Texto, "SiglaEstado"}, {"RValor1", C::Valor, "Entradas"}, {"RValor2", C::Valor, "Saidas"}};
// The country's caption: the labels of its code and name, as its lines join them.
const std::vector<C> kAnexoXII = {
    {"RTexto", C::Juncao, "CodigoPais", "DescrPais"}, {"RValor1", C::Valor, "Entradas"}, {"RValor2", C::Valor, "Saidas"}};
const std::vector<C> kOutros = {
    {"R1", C::Texto, "CODIGOANEXO"}, {"R2", C::Texto, "Especificacao"}, {"RValor1", C::Valor, "VALORDEBITOCREDITO"}};
// RValor1 is text and R2 an amount here, the reverse of what other lists do with these parameters;
// band 17 receives finished strings either way.
const std::vector<C> kAnexoXVI = {{"R1", C::Texto, "NOMEMUNIC"},
                                  {"RValor1", C::Texto, "DESCRTIPONATUREZA"},
                                  {"RValor2", C::Valor, "VALORSERVICO"},
                                  {"R2", C::Valor, "VALORCUSTOS"}};

}  // namespace

// The statement's month comes from pDataInicial alone.
void TfrIcmsStatementRSNormal::LerOpcoes() { DefinirMes(ParamData("pDataInicial")); }

// Only the arguments that differ for this statement are set; the others keep the defaults of
// TArgsCabecalho.
TnDeclaracaoICMS::TArgsCabecalho TfrIcmsStatementRSNormal::ArgumentosCabecalho() const {
    TArgsCabecalho a;
    a.Opcao5 = false;
    a.BandaColunas = 9;
    a.Numero2 = a.Numero3 = 1;
    return a;
}

// The page is ended only if a block had data, which ImprimirBlocos records in FEstabImpresso, and
// only if the report does not suppress page ends.
void TfrIcmsStatementRSNormal::DepoisEstabelecimento(bool) {
    if (FEstabImpresso && !Rep()->SuppressPageEnd) RepEndOfPage(true);
}

void TfrIcmsStatementRSNormal::ImprimirBlocos() {
    struct TBloco {
        std::string Dataset;
        const char* Codigo;
        const char* Descricao;
        std::function<void(TfrIcmsStatementRSNormal&, const char*, const char*)> Imprimir;
    };
    auto quadro = [](TfrIcmsStatementRSNormal& r, const char* c, const char* d) { r.ImprimirQuadro(c, d); };
    // Banda and colunas are captured by value because the returned function runs after this call,
    // and its temporary column list, are gone.
    auto tabela = [](int banda, std::vector<C> colunas) {
        return [banda, colunas](TfrIcmsStatementRSNormal& r, const char* c, const char* d) {
            r.ImprimirTabela(c, d, banda, colunas);
        };
    };
    // The order of the entries is the order on paper. A new plain table needs only a line here,
    // with a band that shows the parameters its column list uses.
    const TBloco blocos[] = {
        {TnQuadrosICMSRS::Componente("A"), "Quadro A", "Resumo das Operações e Prestações do Mês de Referência", quadro},
        {TnQuadrosICMSRS::Componente("B"), "Quadro B", "Apuração do ICMS", quadro},
        {TnQuadrosICMSRS::Componente("C"), "Quadro C", "Informações Econômicas", quadro},
        {TnQuadrosICMSRS::Componente("E"), "Quadro E", "", quadro},
        {"cdsAnexoI", "Anexo I", "Discriminação das Entradas", tabela(13, CFOP("Credito"))},
        {"cdsAnexoII", "Anexo II", "Discriminação dos Créditos Recebidos por Transferência",
         tabela(14, AnexoValor("InscrEstad"))},
        {"cdsAnexoIII", "Anexo III", "Créditos Presumidos - Detalhamento", tabela(14, AnexoValor("ValorCHPLIC"))},
        {"cdsAnexoIIIa", "Anexo IIIa", "Créditos Fiscal ECF - Detalhamento", tabela(15, kAnexoIIIa)},
        {"cdsAnexoIV", "Anexo IV", "Créditos por Compensação por Pagamentos Indevidos", tabela(16, kAnexoIV)},
        {"cdsAnexoV", "Anexo V", "Discriminação das Saídas", tabela(13, CFOP("Debito"))},
        {"cdsAnexoVa", "Anexo Va", "Saídas Isentas ou não Tributadas - Detalhamento", tabela(14, kSaidaCFOP)},
        {"cdsAnexoVb", "Anexo Vb", "Outras Saídas - Detalhamento", tabela(14, kSaidaCFOP)},
        {"cdsAnexoVI", "Anexo VI", "Discriminação dos Créditos Transferidos", tabela(14, AnexoValor("InscrEstad"))},
        {"cdsAnexoVII", "Anexo VII", "Resumo Operações com Substituição Tributária", quadro},
        {"cdsAnexoVIIa", "Anexo VIIa", "Discriminação das Operações de Entrada com Substituição Tributária",
         tabela(14, SubstTribut("Credito"))},
        {"cdsAnexoVIIb", "Anexo VIIb", "Discriminação das Operações de Saída com Substituição Tributária",
         tabela(14, SubstTribut("Debito"))},
        {"cdsAnexoVIII", "Anexo VIII", "Pagamentos de ICMS Efetuadas no Mês, Relativo a este Período",
         [](TfrIcmsStatementRSNormal& r, const char* c, const char* d) { r.ImprimirAnexoVIII(c, d); }},
        {"cdsAnexoIX", "Anexo IX", "Discriminação dos Débitos Vencidos na Ocorrência do Fato Gerador e Não Pagos",
         tabela(17, kAnexoIX)},
        {TnQuadrosICMSRS::kAnexoX, "Anexo X", "Discriminação ICMS Recolhido, Inclusive Saldo Devedor Acumulado",
         [](TfrIcmsStatementRSNormal& r, const char* c, const char* d) { r.ImprimirAnexoX(c, d); }},
        {"cdsAnexoXI", "Anexo XI", "Discriminação e Prestações Interestaduais - Detalhamento por UF", tabela(14, kAnexoXI)},
        {"cdsAnexoXII", "Anexo XII", "Operações e Prestações Internacionais - Detalhamento por País",
         tabela(14, kAnexoXII)},
        {"cdsAnexoXIV", "Anexo XIV", "Outros Créditos", tabela(18, kOutros)},
        {"cdsAnexoXV", "Anexo XV", "Outros Débitos", tabela(18, kOutros)},
        {"cdsAnexoXVI", "Anexo XVI", "Operações Intermunicipais", tabela(17, kAnexoXVI)},
    };
    for (const TBloco& b : blocos) {
        Buscar(b.Dataset, cdsDados);
        // A dataset without rows is passed over before its title prints, so it leaves no trace on
        // the page and does not set FEstabImpresso.
        if (cdsDados->IsEmpty()) {
            cdsDados = nullptr;
            continue;
        }
        cdsDados->First();
        b.Imprimir(*this, b.Codigo, b.Descricao);
        FEstabImpresso = true;
        // The pointer is valid for one block only; code that runs after the loop must not count on
        // it.
        cdsDados = nullptr;
    }
}

// Needs cdsDados to be set. The block openings call it when they run, not when they are built, so
// a block has to finish printing before ImprimirBlocos clears the pointer.
std::string TfrIcmsStatementRSNormal::Rotulo(const char* campo) const {
    return cdsDados->FieldByName(campo)->DisplayLabel();
}

// R1 and RTexto are used again for column captions, so this band must print before a caller sets
// those.
void TfrIcmsStatementRSNormal::ImprimirTituloBloco(const char* codigo, const char* descricao) {
    RepParam("R1", codigo);
    RepParam("RTexto", descricao);
    RepPrintSection(10);
}

void TfrIcmsStatementRSNormal::ImprimirQuadro(const char* codigo, const char* descricao) {
    using Q = TnQuadrosICMSRS;
    TnFormaQuadro<Q::TQuadro> f;
    // The title waits for the first line that prints.
    f.Bloco.Adiada = true;
    f.Bloco.Abertura = [this, codigo, descricao] {
        ImprimirTituloBloco(codigo, descricao);
        RepParam("R1", "Seq.");
        RepParam("RTexto", Rotulo("Descr"));
        RepParam("RValor1", Rotulo("Valor"));
        RepPrintSection(12);
    };
    f.Zerada = Q::Zerada;
    f.Omissao = TnOmissaoQuadro::Sempre;
    // Returns the band to print for the row, or 0 when the row has already printed its own bands.
    f.Linha = [this](const Q::TQuadro& r) {
        // A row without Seq is a heading inside the quadro: an empty band 11 for space, then its
        // text in another.
        if (r.Seq->IsNull()) {
            RepParam("RTexto", "");
            RepPrintSection(11);
            RepParam("RTexto", r.Descr->AsString());
            RepPrintSection(11);
            return 0;
        }
        RepParam("R1", r.Seq->AsString());
        RepParam("RTexto", r.Descr->AsString());
        // Row 15 holds a yes/no answer stored as a number: 1 prints "Sim", 0 prints "Não". The
        // other rows print as amounts.
        if (r.Seq->AsInteger() == 15)
            RepParam("RValor1", static_cast<int>(r.Valor->AsFloat()) == 1 ? "Sim" : "Não");
        else
            RepParam("RValor1", TnImpressorBlocos::Valor(r.Valor->AsFloat()));
        return 12;
    };
    Q(Blocos()).ImprimirQuadro(cdsDados, std::move(f));
}

// Builds the block without printing it and leaves Dados unset: ImprimirTabela fills it in, while
// ImprimirAnexoX hands the dataset over separately. The column list is copied into the closures,
// so the block does not depend on the caller's vector.
TnBloco TfrIcmsStatementRSNormal::BlocoTabela(const char* codigo, const char* descricao, int banda,
                                              const std::vector<TColuna>& colunas) {
    TnBloco b;
    b.Abertura = [this, codigo, descricao, banda, colunas] {
        ImprimirTituloBloco(codigo, descricao);
        // A caption of its own wins, then the two labels joined, then the single label. In
        // kAnexoIV, RData1 shows "Apuração Inicial", while R1 shows the label of ValorDevido.
        for (const TColuna& c : colunas)
            RepParam(c.Var, c.Cabecalho ? std::string(c.Cabecalho)
                            : c.Campo2  ? Rotulo(c.Campo) + " - " + Rotulo(c.Campo2)
                                        : Rotulo(c.Campo));
        RepPrintSection(banda);
    };
    TnClientDataSet* ds = cdsDados;
    // Fills the parameters for the current row and returns the band. A Juncao column with code
    // 1.102 and description Compras gives "1.102 - Compras".
    b.Linha = [this, ds, banda, colunas] {
        for (const TColuna& c : colunas) {
            TField* a = ds->FieldByName(c.Campo);
            if (c.Tipo == TColuna::Valor)
                RepParam(c.Var, TnImpressorBlocos::Valor(a->AsFloat()));
            else if (c.Tipo == TColuna::Juncao)
                RepParam(c.Var, a->AsString() + " - " + ds->FieldByName(c.Campo2)->AsString());
            else
                RepParam(c.Var, a->AsString());
        }
        return banda;
    };
    // Soma lists the Valor fields in column order; the total below relies on that same order.
    for (const TColuna& c : colunas)
        if (c.Tipo == TColuna::Valor) b.Soma.push_back(c.Campo);
    b.Total = [this, banda, colunas](const std::vector<double>& soma) {
        // k counts amounts and i counts columns. For kAnexoXVI the sums are VALORSERVICO and
        // VALORCUSTOS, so the total row reads "TOTAL:", empty, soma[0], soma[1].
        std::size_t k = 0;
        for (std::size_t i = 0; i < colunas.size(); ++i)
            RepParam(colunas[i].Var, colunas[i].Tipo == TColuna::Valor ? TnImpressorBlocos::Valor(soma[k++]) : i == 0 ? "TOTAL:" : "");
        RepPrintSection(banda);
    };
    return b;
}

void TfrIcmsStatementRSNormal::ImprimirTabela(const char* codigo, const char* descricao, int banda,
                                              const std::vector<TColuna>& colunas) {
    TnBloco b = BlocoTabela(codigo, descricao, banda, colunas);
    b.Dados = cdsDados;
    Blocos().Imprimir(b);
}

// Uses the same header, row and total as a plain table, on band 16, but leaves the walk over the
// rows to TnQuadrosICMSRS.
void TfrIcmsStatementRSNormal::ImprimirAnexoX(const char* codigo, const char* descricao) {
    TnQuadrosICMSRS(Blocos()).ImprimirAnexoX(
        cdsDados, TnFormaQuadro<TnQuadrosICMSRS::TAnexoX>(BlocoTabela(codigo, descricao, 16, kAnexoX)));
}

void TfrIcmsStatementRSNormal::ImprimirAnexoVIII(const char* codigo, const char* descricao) {
    // The rows must be sorted by type, or a type that comes back later would open a second group
    // with its own subtotal. First is needed again because ImprimirBlocos positioned the dataset
    // before this sort.
    cdsDados->SetIndexFieldNames("TipoApuracao;DataInicial");
    cdsDados->First();
    TField* fTipo = cdsDados->FieldByName("TipoApuracao");
    TField* fIni = cdsDados->FieldByName("DataInicial");
    TField* fFim = cdsDados->FieldByName("DataFinal");
    TField* fVenc = cdsDados->FieldByName("DataVencimento");
    TField* fProprio = cdsDados->FieldByName("ICMSProprio");
    TField* fSubTribut = cdsDados->FieldByName("ICMSSubTribut");
    TField* fInscr = cdsDados->FieldByName("InscrEstad");
    TField* fPgtoICMS = cdsDados->FieldByName("PgtoFatoGeradorICMS");
    TField* fPgtoST = cdsDados->FieldByName("PgtoFatoGeradorSubTribut");
    ImprimirTituloBloco(codigo, descricao);
    // The payments by type of assessment: each type opens under its heading
    // and closes with its subtotal; the last one with the total as well.
    TnTotalizador t(cdsDados);
    // The columns are bound to no field because the source changes with the type: type 2 adds the
    // PgtoFatoGerador fields, the others ICMSProprio and ICMSSubTribut. The Somar calls must
    // therefore pass the own tax first and the substitution tax second.
    const int proprio = t.Coluna(""), subTribut = t.Coluna("");
    const auto cabecalho = [this, fTipo] {
        const int tipo = fTipo->AsInteger();
        // A first type 0 (none given) is the one the walk starts from: no heading.
        if (tipo == 0 && cdsDados->RecNo() == 1) return;
        if (tipo == 2) {
            RepParam("RTexto", "1) Pagamento na Ocorrência de Fato Gerador e Pagamentos Antecipados");
            RepPrintSection(11);
            // R1 was last given the block's code by the title, so it is emptied here; this type
            // has figures in only two columns of band 17.
            RepParam("R1", "");
            RepParam("RValor1", "");
            RepParam("RValor2", "ICMS Próprio");
            RepParam("R2", "ICMS Sub Tribut Exceto Diferimento");
            RepPrintSection(17);
        } else {
            RepParam("RTexto", "2) Pagamentos nos Prazos");
            RepPrintSection(11);
            RepParam("RData1", "Período Apuração");
            RepParam("RData2", Rotulo("DataVencimento"));
            RepParam("RData3", "");
            RepParam("R1", Rotulo("ICMSProprio"));
            RepParam("R2", "ICMS Sub Tribut");
            RepParam("R3", Rotulo("InscrEstad"));
            RepPrintSection(16);
        }
    };
    // Total lines use band 17 for both types, even where the rows above them are on band 16.
    const auto linhaTotal = [this](const char* texto, double a, double b) {
        RepParam("R1", texto);
        RepParam("RValor1", TnImpressorBlocos::Valor(a));
        RepParam("RValor2", TnImpressorBlocos::Valor(b));
        RepParam("R2", "");
        RepPrintSection(17);
    };
    // Runs after the dataset has moved on, so Eof here means that the group just closed was the
    // last. With rows of 100 and 50 in one type and 30 in the next, the own tax shows subtotal
    // 150, an empty line, subtotal 30 and total 180.
    const auto rodape = [this, &t, proprio, subTribut, linhaTotal] {
        linhaTotal("Subtotal:", t.Total(0, proprio), t.Total(0, subTribut));
        if (cdsDados->Eof()) {
            linhaTotal("TOTAL:", t.TotalGeral(proprio), t.TotalGeral(subTribut));
        } else {
            RepParam("RTexto", "");
            RepPrintSection(11);
        }
    };
    t.Grupo("TipoApuracao", [fTipo] { return Variant(fTipo->AsInteger()); }, cabecalho, rodape);
    while (!cdsDados->Eof()) {
        // Opening comes before the row is printed, so that a new type's heading stands above its
        // first row.
        t.Abrir();
        if (fTipo->AsInteger() == 2) {
            RepParam("R1", "");
            RepParam("RValor1", "");
            RepParam("RValor2", TnImpressorBlocos::Valor(fPgtoICMS->AsFloat()));
            RepParam("R2", TnImpressorBlocos::Valor(fPgtoST->AsFloat()));
            RepPrintSection(17);
            t.Somar({fPgtoICMS->AsFloat(), fPgtoST->AsFloat()});
        } else {
            // Shows the period as the first day and the full final date: 01/03/2025 to 31/03/2025
            // gives "1-31/03/2025".
            RepParam("RData1", IntToStr(DayOf(fIni->AsDateTime())) + "-" + fFim->AsString());
            RepParam("RData2", fVenc->AsString());
            RepParam("RData3", "");
            RepParam("R1", TnImpressorBlocos::Valor(fProprio->AsFloat()));
            RepParam("R2", TnImpressorBlocos::Valor(fSubTribut->AsFloat()));
            RepParam("R3", fInscr->AsString());
            RepPrintSection(16);
            t.Somar({fProprio->AsFloat(), fSubTribut->AsFloat()});
        }
        // Next must come before Fechar: the group's end shows only from the following row or from
        // Eof, which the footer also tests.
        cdsDados->Next();
        t.Fechar();
    }
}
