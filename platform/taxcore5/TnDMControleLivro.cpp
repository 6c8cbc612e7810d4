/*
 * Numbers the sheets of books, each book known by company, establishment, type and annex. The
 * setters choose that key and load the sheet limit; PegarLivroFolha then hands out sheets and
 * gathers them in memory as ranges by date, starting from the last sheet recorded or from the
 * set-up. InserirPeriodoBanco writes the ranges in one transaction, after checking that the
 * starting point read has not moved. While a module is registered for shared numbering, others
 * with the same key take their sheets from it.
 */
#include "TnDMControleLivro.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "DateUtils.h"
#include "Exception.h"
#include "Nutil.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "nDMConexao.h"

TnDMControleLivro* CriarControleLivro() { return new TnDMControleLivro(); }

std::string TituloTipoLivro(int tipo) {
    // Code 18 is spelt as the books have always shown it.
    static const char* titulos[] = {"Registro de Entradas",
                                    "Registro de Saídas",
                                    "Registro de Serviços Prestados",
                                    "Registro de Produção e Estoque",
                                    "Apuração do IPI",
                                    "Apuração do ICMS",
                                    "Resumo de Cupons Fiscais",
                                    "Registro do ICMS Simplificado da EPP - RS",
                                    "Registro Serviços Simplificado",
                                    "Registro Entradas e Saídas",
                                    "Livro Inventário",
                                    "Razão",
                                    "Diário",
                                    "Apuração do Lalur",
                                    "Razão Duplicatas a Receber",
                                    "Razão Duplicatas a Pagar",
                                    "Registro Duplicatas a Receber",
                                    "Registro Duplictas a Pagar",
                                    "Lalur IRPJ",
                                    "Lalur CSLL",
                                    "Registro de Serviços ISS Florianopolis",
                                    "Registro de Serviços Tomados"};
    // Code 12 reads titulos[11], "Razão"; a code outside 1 to 22 gives an empty title, which
    // Identificacao replaces with the number.
    return tipo >= 1 && tipo <= 22 ? titulos[tipo - 1] : "";
}

namespace {
// The caller owns the dataset through the pointer, so it is freed also when Numero raises halfway
// through reading it.
std::unique_ptr<TnClientDataSet> Consulta(const std::string& sql, const rtl::TVariantArray& v) {
    return std::unique_ptr<TnClientDataSet>(Nutildb::ExecutarSQL(sql, v));
}

// "FOLHAS" is captioned "Folha": first letter up, the rest down, no plural.
std::string Legenda(const std::string& texto) {
    std::string t = rtl::Trim(texto);
    if (t.empty()) return t;
    std::string out = rtl::AnsiUpperCase(rtl::Copy(t, 1, 1)) + rtl::AnsiLowerCase(rtl::Copy(t, 2, rtl::Length(t)));
    while (!out.empty() && (out.back() == 's' || out.back() == 'S')) out.pop_back();
    return out;
}
// Book and sheet numbers beyond this are a damaged set-up, not a book.
constexpr int kMaiorNumero = 999999;
}  // namespace

// Names the book in error messages: type 12 with an annex gives livro "Razão" (anexo) (empresa 5,
// estabelecimento 1), and an unknown type 30 gives livro tipo 30.
std::string TnDMControleLivro::Identificacao(const TChave& k) {
    const auto& [empresa, estab, tipo, anexo] = k;
    std::string titulo = TituloTipoLivro(tipo);
    return "livro " + (titulo.empty() ? "tipo " + std::to_string(tipo) : "\"" + titulo + "\"") + (anexo ? " (anexo)" : "") +
           " (empresa " + std::to_string(empresa) + ", estabelecimento " + std::to_string(estab) + ")";
}

// Reads a set-up number strictly, so that a damaged value stops the print instead of numbering
// wrongly. Null or blank gives padrao; other characters than digits after an optional minus, or a
// value outside minimo to kMaiorNumero, raise an exception naming the table and field.
int TnDMControleLivro::Numero(TField* campo, const char* tabela, int padrao, int minimo) const {
    // Only chooses the wording: the company's settings belong to no establishment or book type.
    const bool daEmpresa = std::string(tabela) == "CFGEMPRESAORN";
    if (campo->IsNull() || rtl::Trim(campo->AsString()).empty()) return padrao;
    long long v = 0;
    const std::string t = rtl::Trim(campo->AsString());
    bool ok = !t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'));
    for (std::size_t i = 1; ok && i < t.size(); ++i) ok = t[i] >= '0' && t[i] <= '9';
    // Twelve characters fit a long long, so the conversion cannot overflow; longer text is left
    // unconverted and refused by the length test below.
    if (ok && t.size() <= 12) v = std::stoll(t);
    if (!ok || t.size() > 12 || v < minimo || v > kMaiorNumero)
        throw rtl::Exception("Controle de livros " + (daEmpresa ? "da empresa " + std::to_string(FEmpresa) : "do " + Identificacao(Chave())) + ": o valor " + rtl::Copy(t, 1, 20) + " de " +
                             tabela + "." + campo->FieldName() + " é inválido (use de " + std::to_string(minimo) +
                             " a " + std::to_string(kMaiorNumero) + "). Corrija o controle de livros.");
    // With minimo 0 a stored 0 passes the check and means "not set": a limit of 0 becomes padrao.
    return v < 1 ? padrao : static_cast<int>(v);
}

namespace {
// The modules that number for the others of their key, latest last.
std::vector<TnDMControleLivro*>& Compartilhadas() {
    // Allocated once and never deleted, so a module destroyed late in the program's exit still
    // finds the list in its destructor.
    static auto* v = new std::vector<TnDMControleLivro*>();
    return *v;
}
}  // namespace

TnDMControleLivro::TnDMControleLivro(rtl::TComponent* owner) : TComponent(owner) {}

// Drops all entries of this module, so that Principal cannot return a destroyed one.
TnDMControleLivro::~TnDMControleLivro() {
    auto& v = Compartilhadas();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

TnDMControleLivro::TNumeracaoCompartilhada::TNumeracaoCompartilhada(TnDMControleLivro& principal)
    : FPrincipal(&principal) {
    Compartilhadas().push_back(FPrincipal);
}

// Removes just the latest entry of its module, so nested registrations of one module end one at a
// time. The module may already have removed itself in its own destructor, and then there is
// nothing to find.
TnDMControleLivro::TNumeracaoCompartilhada::~TNumeracaoCompartilhada() {
    auto& v = Compartilhadas();
    auto it = std::find(v.rbegin(), v.rend(), FPrincipal);
    // A reverse iterator's base() points one element past it, hence the step before converting.
    if (it != v.rend()) v.erase(std::next(it).base());
}

// Searches from the latest registration back. Keys are compared at the time of the call, so
// changing the company, establishment, type or annex of either module can change the answer.
TnDMControleLivro* TnDMControleLivro::Principal() const {
    const TChave k = Chave();
    const auto& v = Compartilhadas();
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (*it != this && (*it)->Chave() == k) return *it;
    return nullptr;
}

// Looks in the principal's map when there is one, since PegarLivroFolha records there. Returns
// false and leaves both arguments untouched when no sheet of this key has been handed out.
bool TnDMControleLivro::UltimaLivroFolha(int& livro, int& folha) const {
    const TnDMControleLivro* p = Principal();
    const TnDMControleLivro& m = p ? *p : *this;
    auto it = m.FUltimaFolha.find(Chave());
    if (it == m.FUltimaFolha.end()) return false;
    livro = it->second.first;
    folha = it->second.second;
    return true;
}

void TnDMControleLivro::SetCodigoEmpresa(int codigo) {
    FEmpresa = codigo;
    FControleLido = false;
    // Must come before LerLimiteLivro, which starts from the company's limit read here.
    LerConfiguracao();
    LerLimiteLivro();
}

void TnDMControleLivro::SetCodigoEstab(int codigo) {
    FEstab = codigo;
    FControleLido = false;
    LerLimiteLivro();
}

void TnDMControleLivro::SetTipoLivro(int tipo) {
    FTipoLivro = tipo;
    FControleLido = false;
    LerLimiteLivro();
}

// The limit is not read again, as its query does not depend on the annex.
void TnDMControleLivro::SetLivroAnexo(int anexo) {
    FAnexo = anexo;
    FControleLido = false;
}

void TnDMControleLivro::LerConfiguracao() {
    auto cfg = Consulta("select DESCRFOLHALIVRO, LIMITEFOLHALIVRO from CFGEMPRESAORN where CODIGOEMPRESA = :e", {FEmpresa});
    // The defaults are set before the row is tested, so a company without settings does not keep
    // those of the previous one.
    FLimiteEmpresa = 500;
    DescrFolhaLivro = "Folha";
    if (cfg->IsEmpty()) return;
    if (!cfg->FieldByName("DESCRFOLHALIVRO")->IsNull()) DescrFolhaLivro = Legenda(cfg->FieldByName("DESCRFOLHALIVRO")->AsString());
    // Empty or 0: the default limit.
    FLimiteEmpresa = Numero(cfg->FieldByName("LIMITEFOLHALIVRO"), "CFGEMPRESAORN", 500, 0);
}

// The book's own limit wins over the company's, and that over 500: with 300 for the company and 0
// for the book, the limit is 300. Without a company or type there is no book to look up.
void TnDMControleLivro::LerLimiteLivro() {
    LimiteFolhaLivro = FLimiteEmpresa;
    if (FEmpresa == 0 || FTipoLivro == 0) return;
    auto c = Consulta("select LIMITEFOLHALIVRO from CONTROLELIVRO where CODIGOEMPRESA = :e and CODIGOESTAB = :s and TIPOLIVRO = :t",
                      {FEmpresa, FEstab, FTipoLivro});
    // Empty or 0: the company's.
    if (!c->IsEmpty()) LimiteFolhaLivro = Numero(c->FieldByName("LIMITEFOLHALIVRO"), "CONTROLELIVRO", FLimiteEmpresa, 0);
}

bool TnDMControleLivro::LerControle() {
    // The set-up is read once for each key chosen; the setters clear the flag.
    if (FControleLido) return FExiste;
    auto c = Consulta(
        "select NUMLIVRO, NUMPAGINA, INCLIVROMES, FRENTEVERSO, TIPOIMPNUMERACAO from CONTROLELIVRO "
        "where CODIGOEMPRESA = :e and CODIGOESTAB = :s and TIPOLIVRO = :t",
        {FEmpresa, FEstab, FTipoLivro});
    FControleLido = true;
    FExiste = !c->IsEmpty();
    // Back to the defaults first, so that nothing of the previously chosen book remains when this
    // one has no row.
    FTodasPaginas = true;
    FFrenteVerso = false;
    FLivroInicial = FFolhaInicial = 1;
    FMeses.clear();
    if (FExiste) {
        FLivroInicial = Numero(c->FieldByName("NUMLIVRO"), "CONTROLELIVRO", 1, 0);
        FFolhaInicial = Numero(c->FieldByName("NUMPAGINA"), "CONTROLELIVRO", 1, 0);
        FMeses = c->FieldByName("INCLIVROMES")->AsString();
        FFrenteVerso = c->FieldByName("FRENTEVERSO")->AsInteger() == 1;
        // Null counts as yes; only a stored 0 turns it off.
        FTodasPaginas = c->FieldByName("TIPOIMPNUMERACAO")->IsNull() || c->FieldByName("TIPOIMPNUMERACAO")->AsInteger() != 0;
    }
    return FExiste;
}

bool TnDMControleLivro::GetExisteNumeracaoLivro() { return LerControle(); }

bool TnDMControleLivro::GetImpressaoTodasPaginas() {
    LerControle();
    return FTodasPaginas;
}

bool TnDMControleLivro::GetFrenteVerso() {
    LerControle();
    return FFrenteVerso;
}

// The months that open a new book: "1;7;13;x" gives 1 and 7, as text that is no number becomes 0
// and falls out with the values beyond 12.
std::vector<int> TnDMControleLivro::MesesNovoLivro() {
    LerControle();
    std::vector<int> out;
    for (const auto& m : Nutil::StrToStrArray(FMeses, ";")) {
        int n = rtl::StrToIntDef(rtl::Trim(m), 0);
        if (n >= 1 && n <= 12) out.push_back(n);
    }
    return out;
}

// The highest book, and within it the highest sheet, recorded for the key; nullopt when nothing
// was recorded. A null annex counts as 0, so such rows belong to the book without annex.
std::optional<std::pair<int, int>> TnDMControleLivro::UltimaFolhaGravada(const TChave& k) const {
    const auto& [empresa, estab, tipo, anexo] = k;
    auto ultimo = Consulta(
        "select NUMLIVROFINAL, NUMPAGINAFINAL from CONTROLELIVROPERIODO where CODIGOEMPRESA = :e and CODIGOESTAB = :s "
        "and TIPOLIVRO = :t and coalesce(ANEXO, 0) = :a order by NUMLIVROFINAL desc, NUMPAGINAFINAL desc",
        {empresa, estab, tipo, anexo});
    if (ultimo->IsEmpty()) return std::nullopt;
    return std::make_pair(Numero(ultimo->FieldByName("NUMLIVROFINAL"), "CONTROLELIVROPERIODO", 1, 1),
                          Numero(ultimo->FieldByName("NUMPAGINAFINAL"), "CONTROLELIVROPERIODO", 0, 0));
}

// On entry livro and folha hold the caller's current sheet, or livro is 0 or less to start; on
// return they hold the next one. The principal, if any, does the work, so its set-up, limit and
// maps apply.
void TnDMControleLivro::PegarLivroFolha(int& livro, int& folha, rtl::TDateTime data) {
    if (TnDMControleLivro* p = Principal()) {
        p->PegarLivroFolha(livro, folha, data);
        return;
    }
    LerControle();
    const TChave k = Chave();
    // A sheet handed out to another book of the shared numbering is never
    // handed out again.
    if (auto u = FUltimaFolha.find(k); u != FUltimaFolha.end() &&
                                       (livro <= 0 || u->second.first > livro ||
                                        (u->second.first == livro && u->second.second > folha))) {
        // Moves the caller up to the last sheet handed out: coming with book 2, sheet 10 when
        // sheet 14 is already out, it receives sheet 15. A caller that is starting also continues
        // from there, without reading the database.
        livro = u->second.first;
        folha = u->second.second;
    }
    if (livro <= 0) {
        // The sheet after the last one recorded, or the set-up's first. What
        // was read is checked again when the numbering is recorded.
        auto ultimo = UltimaFolhaGravada(k);
        // emplace keeps the first reading of the key, the one this numbering started from; nullopt
        // is kept too.
        FLido.emplace(k, ultimo);
        if (!ultimo) {
            livro = FLivroInicial;
            folha = FFolhaInicial;
        } else {
            livro = ultimo->first;
            folha = ultimo->second + 1;
            // With a limit of 500, a last record of book 3, sheet 500 would give 501, so the next
            // is book 4, sheet 1; after sheet 120 it is sheet 121 of book 3.
            if (folha > LimiteFolhaLivro) {
                ++livro;
                folha = 1;
            }
        }
    } else {
        ++folha;
        auto meses = MesesNovoLivro();
        auto anterior = FUltimaData.find(k);
        // With 7 among the listed months, a sheet dated 1 July after one dated 30 June opens a new
        // book; a first sheet has no earlier date to compare with.
        bool mesNovo = QuebrarNoMesListado && anterior != FUltimaData.end() && rtl::MonthOf(anterior->second) != rtl::MonthOf(data) &&
                       std::find(meses.begin(), meses.end(), rtl::MonthOf(data)) != meses.end();
        if (folha > LimiteFolhaLivro || mesNovo || FNovoLivro) {
            ++livro;
            folha = 1;
        }
    }
    // A request for a new book lasts for one call, and is dropped without effect when the
    // numbering has just started above.
    FNovoLivro = false;
    FUltimaData[k] = data;
    FUltimaFolha[k] = {livro, folha};
    auto& faixas = FNumerado[k];
    // Sheets in a row with the same date extend one range. Sheets 1 and 2 of one date and 3 of the
    // next give the ranges 1-2 and 3-3; a date that comes back later opens another range.
    if (faixas.empty() || faixas.back().data != data) {
        faixas.push_back(TFaixa{data, livro, folha, livro, folha});
    } else {
        faixas.back().livroFim = livro;
        faixas.back().folhaFim = folha;
    }
}

void TnDMControleLivro::TermoEncerramento(int livro, int folha) {
    if (TnDMControleLivro* p = Principal()) {
        p->TermoEncerramento(livro, folha);
        return;
    }
    // Kept by book until the recording; a second call for the same book replaces the sheet.
    FTermo[Chave()][livro] = folha;
}

// Records this module's own ranges. Sheets taken through a principal are in the principal's map,
// so that is the module that must record them.
void TnDMControleLivro::InserirPeriodoBanco(bool termos) {
    // Cleared before the early return too, so the list speaks only of this call.
    FAdicionadas.clear();
    if (FNumerado.empty()) return;
    // The next print starts after the closing term's sheet, never on it
    // again, and no sheet is left that neither a page nor a term carries.
    if (termos)
        for (auto& [k, faixas] : FNumerado) {
            auto t = FTermo.find(k);
            if (t == FTermo.end()) continue;
            for (auto f = faixas.begin(); f != faixas.end(); ++f) {
                // Only a range after which the next one starts another book
                // ends its book.
                auto seguinte = std::next(f);
                auto termo = t->second.find(f->livroFim);
                if (termo == t->second.end() || (seguinte != faixas.end() && seguinte->livroIni == f->livroFim))
                    continue;
                // Ranges 1-10 and 11-20 of book 1 with its closing term on sheet 21: the first is
                // skipped because the next continues the book, the second becomes 11-21, and the
                // next print starts at 22. Taking the larger value makes a repeated call harmless.
                f->folhaFim = std::max(f->folhaFim, termo->second);
            }
        }
    TnConexao& c = ConexaoPadrao();
    std::vector<std::pair<int, int>> adicionadas;
    {
        TnTransacao transacao(c);
        // Under the write lock: another print of the same book that recorded
        // its sheets since this one read them makes this numbering void.
        for (const auto& [k, faixas] : FNumerado) {
            // A key numbered from a sheet the caller supplied has no reading to compare. For a
            // book that had no record, the kept nullopt differs as soon as another print records
            // one.
            auto lido = FLido.find(k);
            if (lido != FLido.end() && UltimaFolhaGravada(k) != lido->second)
                throw rtl::Exception("Outra impressão gravou a numeração do " + Identificacao(k) +
                                     " enquanto este era impresso. A numeração desta impressão não foi gravada; "
                                     "imprima o livro novamente.");
        }
        // Taken once, so that all rows of this recording carry the same print time.
        const rtl::Variant agora = rtl::Variant::FromDate(rtl::Now());
        for (const auto& [k, faixas] : FNumerado) {
            const auto& [empresa, estab, tipo, anexo] = k;
            auto existe = Consulta(
                "select 1 from CONTROLELIVRO where CODIGOEMPRESA = :e and CODIGOESTAB = :s and TIPOLIVRO = :t",
                {empresa, estab, tipo});
            if (existe->IsEmpty()) {
                // Held in a local list until the commit, so a failed recording leaves FAdicionadas
                // empty.
                adicionadas.emplace_back(empresa, estab);
                // These are the values LerControle assumes for a book without a row, so creating
                // it does not change how the book is numbered.
                c.Executar("insert into CONTROLELIVRO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, NUMLIVRO, NUMPAGINA, "
                           "FRENTEVERSO, TIPOIMPNUMERACAO) values (:e, :s, :t, 1, 1, 0, 1)",
                           {empresa, estab, tipo});
            }
            for (const TFaixa& f : faixas)
                c.Executar("insert into CONTROLELIVROPERIODO (CODIGOEMPRESA, CODIGOESTAB, TIPOLIVRO, DATAPERIODO, ANEXO, "
                           "NUMLIVROINICIAL, NUMPAGINAINICIAL, NUMLIVROFINAL, NUMPAGINAFINAL, DATAHORAIMPRESSAO, "
                           "CODIGOUSUARIO) values (:e, :s, :t, :d, :a, :li, :pi, :lf, :pf, :h, :u)",
                           {empresa, estab, tipo, rtl::Variant::FromDate(rtl::DateOf(f.data)), anexo, f.livroIni, f.folhaIni,
                            f.livroFim, f.folhaFim, agora, Nutil::CodigoUsuario()});
        }
        transacao.Confirmar();
    }
    // Reached only after the commit: an exception before it leaves the ranges, readings and terms
    // in memory. FUltimaFolha and FUltimaData stay as they are, so further sheets of this module
    // follow the ones just recorded.
    FAdicionadas = std::move(adicionadas);
    FNumerado.clear();
    FLido.clear();
    FTermo.clear();
}
