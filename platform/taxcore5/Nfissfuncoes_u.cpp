/*
 * Small rules for the fiscal books: how a CFOP is written, folded or filtered, how bills and
 * periods are named, and which texts a state's codes have. The functions keep no state between
 * calls beyond constant tables, into which some return pointers or references that callers must
 * not free. Column names build on NomeFieldMesAno and the sub-period functions on SubPeriodo's
 * match, so labels, columns and date ranges agree. AjustarCFOPcom7para4 alone changes data, in the
 * dataset it is given.
 */
#include "Nfissfuncoes_u.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "Exception.h"
#include "Nutildb.h"
#include "SysUtils.h"

namespace {

std::string Digitos(const std::string& s) { return rtl::SoDigitos(s); }

constexpr std::int64_t kMenorCFOP7 = 1000000;
constexpr std::int64_t kMaiorCFOP7 = 9999999;

bool NomeSimples(const std::string& s) {
    // all_of is true for an empty range, so an empty name has to be refused first.
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        // These ASCII ranges do not depend on the locale, as isalnum does; the bytes of an
        // accented letter fail.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

}  // namespace

namespace Nfissfuncoes_u {

std::string FormatarCFOP(const std::string& texto) {
    std::string d = Digitos(texto);
    if (d.size() == 4) return d.substr(0, 1) + "." + d.substr(1);
    if (d.size() == 7) return d.substr(0, 1) + "." + d.substr(1, 3) + "." + d.substr(4);
    // Returns the text and not the digits, so "12-A" keeps its other characters.
    return rtl::Trim(texto);
}

// A negative number skips the formatting, which drops the sign: -5102 would come out as "5.102".
std::string FormatarCFOP(int cfop) { return cfop < 0 ? rtl::IntToStr(cfop) : FormatarCFOP(rtl::IntToStr(cfop)); }

void AjustarCFOPcom7para4(TnClientDataSet* ds) {
    if (!ds) throw rtl::Exception("AjustarCFOPcom7para4: tabela não informada");
    TField* campo = ds->FindField("CODIGOCFOP");
    if (!campo) throw rtl::Exception("A tabela " + ds->DescribeName() + " não tem a coluna CODIGOCFOP");

    // Decided on a snapshot first: editing the code moves the row in an index
    // on it (or out of a filter), so a walk that edits as it goes would skip
    // or revisit rows.
    struct Linha {
        TBookmark marca;
        std::int64_t codigo;
    };
    std::vector<Linha> setes;
    std::set<std::int64_t> presentes;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (campo->IsNull()) continue;
        std::int64_t c = campo->AsLargeInt();
        if (c >= kMenorCFOP7 && c <= kMaiorCFOP7)
            setes.push_back({ds->GetBookmark(), c});
        else
            presentes.insert(c);
    }
    // By now presentes holds every non-null visible code outside the 7-digit range, so a 4-digit
    // row wins even over a detail that stands before it in the cursor's order.
    for (const auto& l : setes) {
        ds->GotoBookmark(l.marca);
        std::int64_t quatro = l.codigo / 1000;
        // insert both tests and records: with 5102001 and 5102002 but no 5102, the first inserts
        // 5102 and is rewritten, the second finds it there and is deleted.
        if (!presentes.insert(quatro).second) {
            ds->Delete();
            continue;
        }
        ds->Edit();
        campo->SetAsInteger(quatro);
        ds->Post();
    }
    ds->First();
}

rtl::TStringList* AgruparListasString(const rtl::TStringList* lista1, const rtl::TStringList* lista2,
                                      const std::string& ufPropria) {
    std::set<std::string> ufs;
    for (const rtl::TStringList* l : {lista1, lista2}) {
        if (!l) continue;
        for (const auto& item : l->Items()) {
            std::string uf = rtl::AnsiUpperCase(rtl::Trim(item));
            if (!uf.empty()) ufs.insert(uf);
        }
    }
    auto out = std::make_unique<rtl::TStringList>();
    std::string propria = rtl::AnsiUpperCase(rtl::Trim(ufPropria));
    // erase returns 1 only when a list had the home UF, and takes it out of the set so that the
    // loop below does not add it twice.
    if (!propria.empty() && ufs.erase(propria)) out->Add(propria);
    for (const auto& uf : ufs) out->Add(uf);
    return out.release();
}

bool EhPeriodoNovaApuracaoDIFALFCP(rtl::TDateTime inicio) {
    return rtl::DateOf(inicio) >= rtl::EncodeDate(2016, 1, 1);
}

std::string FormatarDuplicataParcela(const std::string& duplicata, const std::string& parcela) {
    std::string p = rtl::Trim(parcela);
    return p.empty() ? rtl::Trim(duplicata) : rtl::Trim(duplicata) + "-" + p;
}

bool EhCFOPExportacao(int cfop) {
    // 7101001 becomes 7101. Codes of other lengths, such as 70000, are not reduced and fall
    // outside the range below.
    if (cfop >= kMenorCFOP7 && cfop <= kMaiorCFOP7) cfop /= 1000;
    return cfop >= 7000 && cfop <= 7999;
}

std::string MontarFiltroCFOP(const std::vector<int>& cfops, const std::string& coluna) {
    // Checked before the empty-list return, so a bad column name raises even when no code is
    // given.
    if (!NomeSimples(coluna)) throw rtl::Exception("Nome de coluna inválido para o filtro de CFOP: '" + coluna + "'");
    if (cfops.empty()) return "1 = 0";
    std::string lista;
    for (int c : cfops) lista += (lista.empty() ? "" : ", ") + rtl::IntToStr(c);
    return coluna + " in (" + lista + ")";
}

bool ExisteApuracaoPeriodo(int codigoEmpresa, int codigoEstab, int tipoImposto, rtl::TDateTime dia) {
    // Both ends count. The time is cut off the day, as 31/03 at 18:00 would otherwise be later
    // than a DATAFINAL of 31/03 at midnight.
    auto ds = Nutildb::ExecutarSQL(
        "select 1 from PERIODOAPURADOFIS where CODIGOEMPRESA = :e and CODIGOESTAB = :s and TIPOIMPOSTO = :t and "
        "DATAINICIAL <= :d and DATAFINAL >= :d",
        {codigoEmpresa, codigoEstab, tipoImposto, rtl::Variant::FromDate(rtl::DateOf(dia))});
    return !ds->IsEmpty();
}

std::string NomeFieldMesAno(rtl::TDateTime d) {
    std::string mes = rtl::FormatDateTime("mmm", d);
    // The unsigned char cast is needed because toupper is undefined for a negative char.
    mes[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mes[0])));
    return mes + rtl::FormatDateTime("yyyy", d);
}

std::string NomeFieldTrimestreAno(rtl::TDateTime d) {
    // Integer division groups the months by three: March gives (3 - 1) / 3 + 1 = 1, April (4 - 1)
    // / 3 + 1 = 2.
    return rtl::IntToStr((rtl::MonthOf(d) - 1) / 3 + 1) + "T" + rtl::FormatDateTime("yyyy", d);
}

namespace {
// A sub-period by the days of its ends (0: any last day): its label's
// prefix and the kind that leads its column's name.
struct TSubPeriodo {
    int DiaInicio, DiaFim;
    const char* Prefixo;
    const char* Tipo;
};
// The first that matches holds.
const TSubPeriodo kSubPeriodos[] = {{1, 15, "1ª Qui. ", "Qui1"},
                                    {16, 0, "2ª Qui. ", "Qui2"},
                                    {1, 10, "1º Dec. ", "Dec1"},
                                    {11, 0, "2º Dec. ", "Dec2"},
                                    {21, 0, "3º Dec. ", "Dec3"}};

// Matches by the days alone; month and year are not compared. Days 11 to 20 give Dec2, while 1 to
// 31 match no row and give nullptr, which callers take as a period that is not a sub-period. The
// pointer is into the static table, so it stays valid.
const TSubPeriodo* SubPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim) {
    for (const TSubPeriodo& s : kSubPeriodos)
        if (rtl::DayOf(inicio) == s.DiaInicio && (s.DiaFim == 0 || rtl::DayOf(fim) == s.DiaFim)) return &s;
    return nullptr;
}
}  // namespace

std::string NomeFieldPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim) {
    const TSubPeriodo* s = SubPeriodo(inicio, fim);
    return (s ? std::string(s->Prefixo) : std::string()) + NomeFieldMesAno(inicio);
}

// The period given only picks the month and the kind. For 11 to 20 March the loop pushes Dec1,
// Dec2 and Dec3, each ending on 31 March at first; the next one then corrects that end, which
// leaves 1 to 10, 11 to 20 and 21 to 31.
std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> SubPeriodosDoMes(rtl::TDateTime inicio, rtl::TDateTime fim) {
    const TSubPeriodo* s = SubPeriodo(inicio, fim);
    std::vector<std::pair<rtl::TDateTime, rtl::TDateTime>> out;
    if (!s) return out;
    const rtl::TDateTime mes = rtl::StartOfTheMonth(inicio);
    const char tipo = s->Tipo[0];
    const TSubPeriodo* anterior = nullptr;
    for (const TSubPeriodo& k : kSubPeriodos) {
        // The first letter of Tipo, 'Q' or 'D', is the kind. Rows of one kind must stand in the
        // table by start day, since each sets the end of the one before.
        if (k.Tipo[0] != tipo) continue;
        // Each ends the day before the next begins; the last, at the month's end.
        if (anterior) out.back().second = rtl::IncDay(mes, k.DiaInicio - 2);
        out.push_back({rtl::IncDay(mes, k.DiaInicio - 1), rtl::DateOf(rtl::LastDayOfMonth(mes))});
        anterior = &k;
    }
    return out;
}

std::string NomeFieldSubPeriodo(rtl::TDateTime inicio, rtl::TDateTime fim) {
    const TSubPeriodo* s = SubPeriodo(inicio, fim);
    return s ? s->Tipo + NomeFieldMesAno(inicio) : std::string();
}

const char* TextoExclusaoValorAdicional(int codigo) {
    static const char* const textos[] = {
        "Destinadas a uso ou consumo ou ativo fixo",
        "Prestação de serviços sujeitas a ISS",
        "25% das transferências efetuadas a preço venda varejo",
        "Subsídio concedido por órgãos dos Governos Federal/Estadual/Municipal",
        "IPI relativo a aquisição e/ou saída matéria prima/mercadoria",
        "De conserto, reparo ou industrialização",
        "De demonstração, consignação e exposição",
        "Com destino a dep. fechado e/ou armazém geral",
        "Alienação fiduciaria em garantia",
        "Relativas as mercadorias de terceiros",
        "Parcela do ICMS paga na fonte (Substituição Tributária)",
        "Não considera no quadro \"M\" e nos Anexos",
    };
    // Codes start at 1 and the array at 0. The upper bound follows the array's size, so a text
    // appended there is found without another change.
    return codigo >= 1 && codigo <= static_cast<int>(std::size(textos)) ? textos[codigo - 1] : nullptr;
}

// Looks the state up by its exact key, so "rs" gets the texts of the other states. The tables are
// built on the first call and live until the program ends, which keeps the returned reference
// valid.
const TTextosICMS& TextosICMS(const std::string& estado) {
    // Each entry gives Porte, Regime and RegimeUnico, in that order. An empty entry differs from
    // an absent one: RN and PE are found and yield no texts, while an unlisted state falls back to
    // outros.
    static const std::map<std::string, TTextosICMS> porEstado = {
        {"RS",
         {{{1, "MicroEmpresa"}, {2, "MicroEmpresa Produto Rural"}, {3, "Empresa de Pequeno Porte"}, {4, "Normal"}},
          {{1, "SIMPLES"}, {2, "Normal"}}}},
        {"SC",
         {{{1, "ME (Microempresa)"}, {2, "EPP (Empresa de Pequeno Porte)"}, {3, "Normal"}, {9, "Produtor Primário"}},
          {{1, "SIMPLES"},
           {2, "Normal"},
           {3, "Estimativa Fiscal"},
           {7, "Bares e Restaurantes"},
           {9, "Produtor Primário"},
           {10, "SIMPLES Nacional"}}}},
        {"AL",
         {{{1, "ME (Microempresa)"}, {2, "EPP (Empresa de Pequeno Porte)"}, {3, "Normal"}},
          {{1, "Normal"},
           {2, "Produtor Rural ou Extrator"},
           {3, "Substituto Tributário"},
           {4, "Especial"},
           {5, "Simples Nacional"}}}},
        {"SP",
         {{{1, "ME (Microempresa)"},
           {2, "EPP (Empresa de Pequeno Porte)"},
           {3, "Normal"},
           {9, "Produtor Primário (desativado em 01/07/2007)"}},
          {{1, "RPA(Regime Periódico de Apuração)"},
           {2, "RES(Regime por Estimativa)"},
           {3, "RPA-DISPENSADO"},
           {4, "Simples-ST"}}}},
        {"CE",
         {{},
          {{1, "Normal"},
           {2, "EPP"},
           {3, "Microempresa"},
           {4, "Microempresa Social"},
           {5, "Regime Especial"},
           {6, "Regime Outros"},
           {7, "Microempresa - Simples Nacional"},
           {8, "EPP - Simples Nacional"},
           {9, "Produtor Rural"}}}},
        {"MG", {{}, {}, "Normal(Débito/Crédito)"}},
        {"MA", {{}, {}, "Normal"}},
        {"RO", {{}, {}, "Normal"}},
        {"DF", {{}, {}, "Normal"}},
        {"ES", {{}, {}, "Normal"}},
        {"SE", {{}, {}, "Normal"}},
        {"BA", {{}, {}, "Normal"}},
        {"RJ", {{}, {}, "Normal"}},
        {"MS", {{}, {{1, "Normal"}, {2, "Estimativa"}}}},
        {"RN", {}},
        {"PE", {}},
    };
    static const TTextosICMS outros{{{1, "MicroEmpresa"}, {3, "Empresa de Pequeno Porte"}, {4, "Normal"}},
                                    {{1, "SIMPLES"}, {2, "Normal"}, {7, "Bares e Restaurantes"}}};
    auto it = porEstado.find(estado);
    return it == porEstado.end() ? outros : it->second;
}

}  // namespace Nfissfuncoes_u
