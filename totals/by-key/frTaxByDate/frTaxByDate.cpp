#include "frTaxByDate.h"

#include "DateUtils.h"
#include "Exception.h"
#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "SysUtils.h"
#include "TnpqObjetos.h"
#include "TnTotaisPorChave.h"
#include "TnpqPowerParam.h"
#include "nrwBaseDllReg.h"

TfrTaxByDate::~TfrTaxByDate() = default;

void TfrTaxByDate::DoParamChange(rtl::TObject*, TnpqParamItem* AParam) {
    if (!AParam || !rtl::SameText(AParam->Name(), "pQuebra")) return;
    TnpqPowerParam* p = GetParams();
    // The nature break lists each day by CFOP: no order to choose.
    p->EdEnabledField("pOrdenar", p->EdFindFieldControl("pQuebra")->GetAsString() != "4");
}

void TfrTaxByDate::IniciarParametrosProprios() {
    if (Modelo() == 3 && Quebra() == 1) throw rtl::Exception("O modelo mensal somente pode usar a quebra por filial.");
    if (Quebra() == 4 && Modelo() != 2) throw rtl::Exception("Quando a quebra é pela natureza, o modelo deve ser sintético!");
}

int TfrTaxByDate::AjustarQuebra(int quebra) const {
    if (quebra == 4) return quebra;
    if (!MultiplaSelecaoFilial() && Modelo() == 2) return 2;
    if (!MultiplaSelecaoFilial() && Modelo() == 1) return 1;
    if (Modelo() == 3) return 3;
    return quebra;
}

void TfrTaxByDate::ParametrosProprios(TnpqPowerParam& p) { p.Param("pCampoAdicional")->SetAsString("1"); }

std::string TfrTaxByDate::ValorChave() { return Tot(ixTOT_DATALCTOFIS)->AsString(); }

std::string TfrTaxByDate::DescricaoChave() { return "Dia: " + ValorChave(); }

std::string TfrTaxByDate::PegarIndiceTotal() {
    return std::string("Origem;") + (Quebra() == 1 ? "DataLctoFis;CodigoEstab" : "CodigoEstab;DataLctoFis");
}

std::string TfrTaxByDate::PegarIndiceImposto() {
    if (Quebra() == 4) return "DATALCTOFIS;CODIGOCFOP";
    return IndiceImpostoComAliquota();
}

void TfrTaxByDate::CarregarIndicesProprios() {
    ixTOT_DATALCTOFIS = TabelaTotal()->FieldByName("DATALCTOFIS")->Index();
    if (!ListaDocumentos() || !TabelaImposto()) return;
    ixIMP_DATALCTOFIS = TabelaImposto()->FieldByName("DATALCTOFIS")->Index();
}

void TfrTaxByDate::Imprimir() {
    if (ListaDocumentos()) {
        if (Quebra() == 4) ImprimirNatureza();
        else ImprimirAnalitico();
    } else if (Modelo() == 3) {
        ImprimirMensal();
    } else {
        ImprimirSintetico();
    }
}

void TfrTaxByDate::AjustarColunas() {
    TnpqLabel* nr = Rep()->LabelByName("etiNrLcto");
    if (Modelo() == 2) {
        nr->Left = PegarPosicao(1);
        nr->Alignment = 0;
        nr->SetCaption(Quebra() == 2 ? "Data" : "Filial");
        nr->Visible = true;
    } else if (Modelo() == 1) {
        nr->Left = PegarPosicao(0);
        nr->Alignment = 1;
        nr->SetCaption("Nr Lcto");
        nr->Visible = true;
    } else if (Modelo() == 3) {
        nr->Left = PegarPosicao(1);
        nr->Alignment = 0;
        nr->SetCaption("Mês");
        nr->Visible = true;
    } else {
        nr->Visible = false;
    }
    for (const char* n : {"etiPessoa", "etiNumeroNF", "etiEspecieNF", "etiSerieNF", "etiCodigoCFOP"})
        Rep()->LabelByName(n)->Visible = Modelo() == 1;
    if (Quebra() == 4) {
        // The column holds the days from the first page on, as the movement
        // header names it.
        nr->SetCaption("Data");
        nr->Visible = true;
        Rep()->LabelByName("etiCodigoCFOP")->Visible = true;
        for (const char* n : {"etiPessoa", "etiNumeroNF", "etiEspecieNF", "etiSerieNF"})
            Rep()->LabelByName(n)->Visible = false;
    }
}

void TfrTaxByDate::DepoisCabecalhoMovimento() {
    if (Modelo() == 2 && Quebra() == 2) Rep()->SetDelphiObjCaption("etiNrLcto", "Data");
    else if (Modelo() == 3) Rep()->SetDelphiObjCaption("etiNrLcto", "Mês");
    if (Quebra() == 4) Rep()->SetDelphiObjCaption("etiNrLcto", "Data");
}

// Under an establishment, the day; under a day, the establishment.
void TfrTaxByDate::DescreverSubQuebra(const std::string& codigo) {
    if (Quebra() != 2) return DescricaoSubFilial(codigo);
    const std::string data = ValorChave();
    DescrSubQuebra(Modelo() == 1 ? "Dia: " + data : data);
    DescrSubTotal("Dia: " + data);
}

void TfrTaxByDate::ImprimirSubTotal() {
    ImprimirLinhaSubQuebra("Total " + DescrSubTotal(), 1);
}

std::string TfrTaxByDate::FiltroDocumentos() {
    return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(ixTOT_DATALCTOFIS), "=", true) + " and " +
           Nutil::ValorParaFiltro(Tot(Ix().TOT_CODIGOESTAB), "=", true);
}

// A tax line carries its document's posting date: the day's lines are
// those of the date too, so each day reads its own lines, not the
// movement's.
std::string TfrTaxByDate::FiltroImpostos() {
    return Nutil::ValorParaFiltro(Tot(Ix().TOT_ORIGEM), "=", true) + " and " +
           "[DATALCTOFIS] = " + Nutil::ValorParaFiltro(Tot(ixTOT_DATALCTOFIS)->Value(), TFieldType::ftDate);
}

std::string TfrTaxByDate::PegarNomeMes(int mes, int ano) {
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return std::string(nomes[mes - 1]) + "/" + std::to_string(ano);
}

bool TfrTaxByDate::NoMes(int ano, int mes) const {
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(Tot(ixTOT_DATALCTOFIS)->AsDateTime(), a, m, d);
    return a == ano && m == mes;
}

// One line per month of the period for each establishment, with zeros for
// a month without postings.
void TfrTaxByDate::ImprimirMensal() {
    if (TabelaTotal()->IsEmpty()) return;
    CarregarIndices();
    TabelaTotal()->First();
    // The establishment's total after its months, and a blank line after it
    // where the movement goes on.
    TnTotalizador& grupos = NovosGrupos();
    GrupoMovimento([this] { AbrirMovimento(); }, [this] { FinalizarMovimento(); });
    GrupoChave([this] { AbrirQuebra(); },
               [this, &grupos] {
                   if (MultiplaSelecaoFilial())
                       ImprimirTotal(nullptr, TotalChave(), "Total Filial: " + DescrSubQuebra(), 0);
                   if (grupos.Continua(0) && MultiplaSelecaoFilial()) LinhaEmBranco();
               });
    // Each month of the establishment a group inside it; a month without
    // postings opens none and prints its zeros.
    TField* data = TabelaTotal()->Fields(ixTOT_DATALCTOFIS);
    const int nivelMes = grupos.Grupo("mes", [data] {
        int a = 0, m = 0, d = 0;
        rtl::DecodeDate(data->AsDateTime(), a, m, d);
        return rtl::Variant(a * 12 + m);
    });
    const int anoInicial = rtl::YearOf(DataInicial()), anoFinal = rtl::YearOf(DataFinal());
    while (!TabelaTotal()->Eof()) {
        VerificarQuebra();
        for (int ano = anoInicial; ano <= anoFinal; ++ano) {
            const int mesFinal = ano == anoFinal ? rtl::MonthOf(DataFinal()) : 12;
            for (int mes = ano == anoInicial ? rtl::MonthOf(DataInicial()) : 1; mes <= mesFinal; ++mes) {
                while (grupos.Continua(NivelChave()) && NoMes(ano, mes)) {
                    grupos.Abrir();
                    SomarLinha(TabelaTotal());
                    TabelaTotal()->Next();
                }
                ImprimirTotal(nullptr, TotalGrupo(nivelMes), PegarNomeMes(mes, ano), 1);
                grupos.Fechar(nivelMes);
            }
        }
        // A row of this establishment and movement still here lies outside
        // every month of the period: it would open the same group again
        // without end, and leaving it out would print totals short of it.
        if (grupos.Continua(NivelChave()))
            throw rtl::Exception("O total da filial " + rtl::FormatFloat("0000", Tot(Ix().TOT_CODIGOESTAB)->AsInteger()) +
                                 " com data " + (Tot(ixTOT_DATALCTOFIS)->IsNull() ? std::string("em branco") : ValorChave()) +
                                 " está fora do período de " + rtl::DateToStr(DataInicial()) + " a " +
                                 rtl::DateToStr(DataFinal()) + ". O relatório mensal não pode ser emitido.");
        grupos.Fechar();
    }
}

// Each day of the establishment and movement, then its lines by CFOP.
void TfrTaxByDate::ImprimirNatureza() {
    if (TabelaDocFiscal()->IsEmpty()) return;
    PercorrerTotais([this] {
        ImprimirDetalheNatureza();
        SomarLinha(TabelaTotal());
    });
}

void TfrTaxByDate::ImprimirDetalheNatureza() {
    TabelaDocFiscal()->SetFilter(FiltroDocumentos());
    TabelaDocFiscal()->SetFiltered(true);
    EsquecerDocumento();
    TabelaImposto()->SetFilter(FiltroImpostos());
    TabelaImposto()->SetFiltered(true);
    TabelaImposto()->RestringirLeitura(TabelaDocFiscal()->IgualdadesDoFiltro());
    const int ixValores[] = {Ix().IMP_VALORCONTABIL, Ix().IMP_BASEIMPOSTO, Ix().IMP_VALORIMPOSTO, Ix().IMP_ISENTASIMPOSTO,
                             Ix().IMP_OUTRASIMPOSTO};
    // The day's lines by date and CFOP.
    TnTotaisPorChave porCfop(5);
    for (TabelaImposto()->First(); !TabelaImposto()->Eof(); TabelaImposto()->Next()) {
        // A line of a document of another day or establishment adds nothing.
        if (!LocalizarDocumento(TabelaImposto()->Fields(Ix().IMP_CHAVELCTOFIS)->AsFloat())) continue;
        TnDoubleArray valores(5);
        for (int i = 0; i < 5; ++i) valores[i] = TabelaImposto()->Fields(ixValores[i])->AsFloat();
        porCfop.Somar({TabelaDocFiscal()->Fields(Ix().DOC_DATALCTOFIS)->Value(),
                       TabelaImposto()->Fields(Ix().IMP_CODIGOCFOP)->AsInteger()},
                      "", valores);
    }
    static const char* const variaveis[] = {"RValorContabil", "RBaseImposto", "RValorImposto", "RIsentasImposto",
                                            "ROutrasImposto"};
    // Exempt and other values of the taxes that have them.
    const int escritos = TemIsentasOutras() ? 5 : 3;
    const auto linhas = porCfop.Linhas();
    const rtl::Variant dia = linhas.empty() ? rtl::Variant() : linhas[0]->Chave[0];
    const TnTotaisPorChave::TImpressao como{
        [&] {
            RepParam("RQuebra", "Dia: " + (dia.IsNull() ? std::string() : rtl::DateToStr(dia.AsDate())));
            RepParam("RCodigoCFOP", "");
            const TnDoubleArray soma = porCfop.Soma();
            for (int i = 0; i < 5; ++i) RepParam(variaveis[i], Valor(soma[i]));
            RepPrintSection(13);
        },
        [&](const TnTotaisPorChave::TLinha& l) {
            RepParam("RQuebra", "");
            RepParam("RCodigoCFOP", Nfissfuncoes_u::FormatarCFOP(l.Chave[1].AsString()));
            for (int i = 0; i < escritos; ++i) RepParam(variaveis[i], Valor(l.Valores[i]));
            RepPrintSection(13);
        },
        nullptr};
    // A day without lines prints its line of zeros all the same.
    if (!porCfop.Imprimir({}, como)) como.Titulo();
}

NRW_REGISTRAR_CLASSE(TfrTaxByDate)
