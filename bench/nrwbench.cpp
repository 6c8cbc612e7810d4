// The books and the totals that list the postings, at scale: for each size,
// a host database whose year of postings is the demo's multiplied to that
// many documents, and each report printed to PDF against its floors, in one
// paired run (the totals by key list every ICMS document of both movements
// under its key; the ICMS books total the month's ICMS rows by CFOP; the
// totals by product, the statements with their own SQL and the service
// books read the establishment whose postings they select, each copied as
// often as the rest):
//   (a) every posting row of the period the book covers read once with its
//       document through SQLite and totalled (no book can read less);
//   (b) the same pages drawn (the time the run spent drawing its output),
//       or the book on a database without postings, whichever is longer;
//   (c) the book's own statements run bare (where its time goes).
// The ratio is report / (a + b); growth is the report's time over the
// previous size's. The peak memory is set against the same book printing
// only the month with most rows (a book that holds one period at a time
// peaks at about that).
//
// The goal: a ratio of at most 1.1 (1.2 for the registers that print in two
// passes, 1.3 for the closing map, 1.5 for the service books), a peak of at
// most twice the month's, a growth of at most 10.5x per tenfold. Column
// "meta" names what a row misses, at the run's largest size only (the
// smaller ones carry the fixed costs).
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Schema.h"

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

namespace {

[[noreturn]] void Falhar(const std::string& msg) {
    std::cerr << "nrwbench: " << msg << "\n";
    std::exit(1);
}

class TBanco {
public:
    explicit TBanco(const std::string& arquivo) {
        if (sqlite3_open(arquivo.c_str(), &FDb) != SQLITE_OK) Falhar("não abriu " + arquivo);
    }
    ~TBanco() { sqlite3_close(FDb); }
    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(FDb, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string m = err ? err : "?";
            sqlite3_free(err);
            Falhar(m + " em: " + sql.substr(0, 200));
        }
    }
    long long Numero(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Falhar(sqlite3_errmsg(FDb));
        long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : 0;
        sqlite3_finalize(st);
        return n;
    }
    std::vector<std::string> Textos(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Falhar(sqlite3_errmsg(FDb));
        std::vector<std::string> out;
        while (sqlite3_step(st) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    // Steps through every row, adding up its numeric columns: the rows are
    // read, not only counted. Answers the rows read.
    long long Ler(const std::string& sql, const nlohmann::json& valores = nlohmann::json::array()) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            Falhar(std::string(sqlite3_errmsg(FDb)) + " em: " + sql.substr(0, 200));
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const auto& v = valores[i];
            const int k = static_cast<int>(i + 1);
            if (v.is_null()) sqlite3_bind_null(st, k);
            else if (v.is_number_integer()) sqlite3_bind_int64(st, k, v.get<long long>());
            else if (v.is_number()) sqlite3_bind_double(st, k, v.get<double>());
            else {
                const std::string s = v.get<std::string>();
                sqlite3_bind_text(st, k, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
        long long n = 0;
        double soma = 0;
        const int ncol = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++n;
            for (int c = 0; c < ncol; ++c) {
                const int t = sqlite3_column_type(st, c);
                if (t == SQLITE_FLOAT || t == SQLITE_INTEGER) soma += sqlite3_column_double(st, c);
                else if (t == SQLITE_TEXT) soma += sqlite3_column_bytes(st, c);
            }
        }
        sqlite3_finalize(st);
        FSoma += soma;
        return n;
    }
    double Soma() const { return FSoma; }

private:
    sqlite3* FDb = nullptr;
    double FSoma = 0;
};

// The documents the postings hang on: entries, exits and withheld entries
// (services taken), each table LCTOFIS<x> keyed by CHAVELCTOFIS<x>. The
// withheld exits are keyed by their exit's key and follow it.
const char* const kDocumentos[] = {"ENT", "SAI", "ENTRETIDO"};

// The column that keys a row by one of those documents: CHAVELCTOFIS<x>,
// or CHAVEDUPLICATA<x> of a trade bill (its posting's key, so a bill goes
// with its posting's copies). The document's x, or empty.
std::string DocumentoDaChave(const std::string& coluna) {
    for (const char* prefixo : {"CHAVELCTOFIS", "CHAVEDUPLICATA"})
        for (const char* es : kDocumentos)
            if (coluna == std::string(prefixo) + es) return es;
    return "";
}

// The fiscal printers' Z readings hang on no document: they are keyed by
// their own reading's key.
const char* const kChaveLeitura = "CODIGOREDUCAOZ";

// The posting tables: every table keyed by one of those documents, with its
// key; the trade bills of the entries and exits with their instalments and
// payments among them, and the Z readings with their rate lines.
std::vector<std::pair<std::string, std::string>> TabelasDeLancamentos(TBanco& b) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& t : b.Textos("select name from sqlite_master where type = 'table' and (name like 'LCTOFIS%' or "
                                  "name like 'DUPLICATA%') order by name")) {
        const char* prefixo = t.rfind("DUPLICATA", 0) == 0 ? "CHAVEDUPLICATA" : "CHAVELCTOFIS";
        auto tem = [&](const std::string& coluna) {
            return b.Numero("select count(*) from pragma_table_info('" + t + "') where name = '" + coluna + "'") > 0;
        };
        std::string chave;
        for (const char* es : kDocumentos)
            if (tem(std::string(prefixo) + es)) {
                chave = std::string(prefixo) + es;
                break;
            }
        if (chave.empty() && tem(kChaveLeitura)) chave = kChaveLeitura;
        if (!chave.empty()) out.emplace_back(t, chave);
    }
    return out;
}

constexpr long long kDeslocamento = 1000000;  // keys and numbers of each copy

// Written in every database made from the demo: one made by an older copy
// (a lower number) is made anew. Raise it when the copy changes.
constexpr int kVersaoCopia = 8;

bool Atual(const fs::path& arquivo) {
    return fs::exists(arquivo) && TBanco(arquivo.string()).Numero("PRAGMA user_version") == kVersaoCopia;
}

// Runs f in a child of its own: the page cache of what it writes would stay
// in this process, and every run forked from it would count it in its peak.
// What this process wrote goes out first, or the child would write it again.
template <class F>
void EmFilho(const std::string& oQue, F f) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        f();
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Falhar("não gerou " + oQue);
}

// The accounting integration's postings of the documents, their shares and
// the accounting postings recorded from them and from their bills'
// instalments go with each copy of their document (the bills with their entry's or exit's, as far as its copies
// go); those of the months' movement and of the assessments stay as they
// are.
void CopiarContabilizacao(TBanco& b, long long copias) {
    if (copias <= 1) return;
    const std::string off = std::to_string(kDeslocamento);
    const std::string k = "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                          std::to_string(copias - 1) + ") ";
    auto limite = [](const std::string& origem, const std::string& chave) {
        auto de = [&](const char* es) {
            return std::string("(SELECT COPIAS FROM LIMITE") + es + " M WHERE M.CODIGOEMPRESA = T.CODIGOEMPRESA AND M.CHAVE = " +
                   chave + ")";
        };
        return "coalesce(CASE " + origem + " WHEN 'ME' THEN " + de("ENT") + " WHEN 'DP' THEN " + de("ENT") +
               " WHEN 'MS' THEN " + de("SAI") + " WHEN 'DR' THEN " + de("SAI") + " ELSE " + de("ENTRETIDO") +
               " END, k.i + 1)";
    };
    auto copiar = [&](const std::string& tabela, const std::string& condicao, const std::string& origem,
                      const std::string& chave, const std::map<std::string, std::string>& trocas) {
        std::string cols, sel;
        for (const auto& c : b.Textos("select name from pragma_table_info('" + tabela + "') order by cid")) {
            cols += (cols.empty() ? "" : ", ") + c;
            const auto t = trocas.find(c);
            sel += (sel.empty() ? "" : ", ") + (t == trocas.end() ? "T." + c : t->second);
        }
        b.Exec("INSERT INTO " + tabela + " (" + cols + ") " + k + "SELECT " + sel + " FROM " + tabela +
               " T JOIN k ON k.i < " + limite(origem, chave) + " WHERE " + condicao);
    };
    const std::string chave = "T.CHAVELCTOFIS + k.i * " + off;
    for (const char* t : {"DP_FISDPCONTABILIZACAO", "DP_FISDPCONTABILIZACAOGER"})
        copiar(t, "T.MOVIMENTO = 0", "T.ORIGEM", "T.CHAVELCTOFIS", {{"CHAVELCTOFIS", chave}});
    const std::string documento = "CAST(substr(T.CHAVEORIGEM, 3) AS INTEGER)";
    const std::string lcto = "T.CHAVELCTOCTB + k.i * " + off;
    copiar("LCTOCTB", "T.CHAVEORIGEM GLOB '[MR][ES][0-9]*'", "substr(T.CHAVEORIGEM, 1, 2)", documento,
           {{"CHAVELCTOCTB", lcto},
            {"CHAVEORIGEM", "substr(T.CHAVEORIGEM, 1, 2) || printf('%010d', " + documento + " + k.i * " + off + ")"}});
    // The bills' instalments (TnFisFuncoes::PegarChaveOrigemDup): "DP", the
    // establishment in six, the bill's key in ten and the instalment; "DR",
    // the key in ten and the instalment.
    const std::string antes = "CASE substr(T.CHAVEORIGEM, 1, 2) WHEN 'DP' THEN 8 ELSE 2 END";
    const std::string duplicata = "CAST(substr(T.CHAVEORIGEM, " + antes + " + 1, 10) AS INTEGER)";
    copiar("LCTOCTB", "T.CHAVEORIGEM GLOB 'D[PR][0-9]*'", "substr(T.CHAVEORIGEM, 1, 2)", duplicata,
           {{"CHAVELCTOCTB", lcto},
            {"CHAVEORIGEM", "substr(T.CHAVEORIGEM, 1, " + antes + ") || printf('%010d', " + duplicata + " + k.i * " +
                                off + ") || substr(T.CHAVEORIGEM, " + antes + " + 11)"}});
}

// The demo's registers and postings; the postings copied until the year holds
// about n documents (entries and exits). Answers the documents.
long long Gerar(const fs::path& base, const fs::path& arquivo, long long n) {
    const fs::path tmp = arquivo.string() + ".parcial";
    fs::copy_file(base, tmp, fs::copy_options::overwrite_existing);
    TBanco b(tmp.string());
    b.Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; PRAGMA cache_size = -200000;");
    const long long d = b.Numero("select (select count(*) from LCTOFISENT) + (select count(*) from LCTOFISSAI)");
    const long long copias = std::max<long long>(1, (n + d - 1) / d);
    b.Exec("BEGIN");
    // A copy whose key another document already holds (the demo's keys of
    // some establishments are a few offsets apart) is left out with all its
    // rows, not only its document: otherwise its tax and product rows would
    // land under the other establishment's document. Each key's copies stop
    // before the first offset that meets another key.
    const std::string off = std::to_string(kDeslocamento);
    for (const char* es : kDocumentos) {
        const std::string c = std::string("CHAVELCTOFIS") + es;
        b.Exec(std::string("CREATE TEMP TABLE LIMITE") + es + " AS SELECT A.CODIGOEMPRESA, A." + c + " AS CHAVE, min((B." +
               c + " - A." + c + ") / " + off + ") AS COPIAS FROM LCTOFIS" + es + " A JOIN LCTOFIS" + es +
               " B ON B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B." + c + " > A." + c + " AND (B." + c + " - A." + c +
               ") % " + off + " = 0 GROUP BY A.CODIGOEMPRESA, A." + c);
        b.Exec(std::string("CREATE UNIQUE INDEX temp.IX_LIMITE") + es + " ON LIMITE" + es + " (CODIGOEMPRESA, CHAVE)");
    }
    for (const auto& [tabela, chave] : TabelasDeLancamentos(b)) {
        const bool leitura = chave == kChaveLeitura;
        std::string cols, sel, limites;
        for (const auto& c : b.Textos("select name from pragma_table_info('" + tabela + "') order by cid")) {
            cols += (cols.empty() ? "" : ", ") + c;
            // A row that links two documents (an export's entries) goes
            // with the copies of both.
            const std::string documento = DocumentoDaChave(c);
            std::string valor = c;
            if (!documento.empty() || c == "NUMERONF" || c == "NUMERONFFINAL" || (leitura && c == chave))
                valor = c + " + k.i * " + off;
            // A bill's number is the posting's, kept right-aligned in 25.
            else if (c.rfind("NUMERODUPLICATA", 0) == 0)
                valor = "printf('%25d', CAST(trim(" + c + ") AS INTEGER) + k.i * " + off + ")";
            sel += (sel.empty() ? "" : ", ") + valor;
            if (!documento.empty())
                limites += std::string(limites.empty() ? "" : " AND ") + "k.i < coalesce((SELECT COPIAS FROM LIMITE" +
                           documento + " M WHERE M.CODIGOEMPRESA = " + tabela + ".CODIGOEMPRESA AND M.CHAVE = " +
                           tabela + "." + c + "), k.i + 1)";
        }
        // A reading's copy has no document to stop with: one whose key
        // another reading holds fails on the table's key instead of being
        // left out, for the demo keeps its readings' keys within one offset.
        if (copias > 1)
            b.Exec(std::string(leitura ? "INSERT" : "INSERT OR IGNORE") + " INTO " + tabela + " (" + cols +
                   ") WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                   std::to_string(copias - 1) + ") SELECT " + sel + " FROM " + tabela + ", k" +
                   (limites.empty() ? "" : " WHERE " + limites));
    }
    CopiarContabilizacao(b, copias);
    // The assessment agrees with the movement.
    b.Exec("UPDATE TOTALIPI SET VALORTOTAL = VALORTOTAL * " + std::to_string(copias));
    b.Exec("COMMIT");
    const long long total = b.Numero("select (select count(*) from LCTOFISENT) + (select count(*) from LCTOFISSAI)");
    b.Exec("PRAGMA journal_mode = DELETE; PRAGMA user_version = " + std::to_string(kVersaoCopia));
    fs::rename(tmp, arquivo);
    return total;
}

void SemLancamentos(const fs::path& base, const fs::path& arquivo) {
    const fs::path tmp = arquivo.string() + ".parcial";
    fs::copy_file(base, tmp, fs::copy_options::overwrite_existing);
    {
        TBanco b(tmp.string());
        b.Exec("BEGIN");
        for (const auto& [tabela, chave] : TabelasDeLancamentos(b)) b.Exec("DELETE FROM " + tabela);
        // and what the accounting integration made of them
        for (const char* t : {"DP_FISDPCONTABILIZACAO", "DP_FISDPCONTABILIZACAOGER", "DP_FISDPCONTABILIZACAOIMPOSTO",
                              "DP_FISDPCONTABILIZACAOIMPGER", "LCTOGER"})
            b.Exec(std::string("DELETE FROM ") + t);
        b.Exec("DELETE FROM LCTOCTB WHERE CHAVEORIGEM IS NOT NULL");
        b.Exec("UPDATE TOTALIPI SET VALORTOTAL = 0; COMMIT; VACUUM; PRAGMA user_version = " + std::to_string(kVersaoCopia));
    }
    fs::rename(tmp, arquivo);
}

bool MesmoConteudo(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), {}, std::istreambuf_iterator<char>(fb), {});
}

// The demo as this build makes it (it is the same file at every run); the
// databases made from another demo are dropped.
void Base(const fs::path& pasta, const fs::path& base) {
    const fs::path nova = pasta / "base-nova.db";
    EmFilho(nova.string(), [&] { Schema::CriarBancoDemo(nova.string()); });
    if (fs::exists(base) && MesmoConteudo(base, nova)) {
        fs::remove(nova);
        return;
    }
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().extension() == ".db" && e.path() != nova) fs::remove(e.path());
    fs::rename(nova, base);
}

struct TMedida {
    double segundos = 0;
    double mib = 0;
};

// Runs the host; its time and peak memory.
TMedida Rodar(const std::vector<std::string>& args, const std::string& registro, const std::string& tempos = "") {
    const auto t0 = Relogio::now();
    pid_t pid = fork();
    if (pid == 0) {
        if (!registro.empty()) setenv("NRW_REGISTRO_SQL", registro.c_str(), 1);
        if (!tempos.empty()) setenv("NRW_TEMPOS", tempos.c_str(), 1);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage uso{};
    wait4(pid, &status, 0, &uso);
    TMedida m;
    m.segundos = std::chrono::duration<double>(Relogio::now() - t0).count();
    m.mib = static_cast<double>(uso.ru_maxrss) / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string linha;
        for (const auto& a : args) linha += a + " ";
        Falhar("falhou: " + linha);
    }
    return m;
}

// The statements a run logged, run again bare.
double Repetir(const std::string& banco, const std::string& registro) {
    TBanco b(banco);
    std::ifstream in(registro);
    const auto t0 = Relogio::now();
    for (std::string linha; std::getline(in, linha);) {
        auto j = nlohmann::json::parse(linha);
        b.Ler(j.at("sql").get<std::string>(), j.at("valores"));
    }
    return std::chrono::duration<double>(Relogio::now() - t0).count();
}

struct TLivro {
    std::string plugin;
    std::vector<std::string> params;
    // The books take the numbering parameters; the totals don't.
    bool livro;
    // The posting rows of the year the book covers, with their documents.
    std::vector<std::string> piso;
    // The establishment it reads (the bench multiplies every
    // establishment's postings; estab 1 holds most of them).
    std::string estab = "1";
    // Its own period parameters, given in params, in place of the year's
    // pDataInicial and pDataFinal; a statement of one month or one year
    // names no end and has no month printed alone.
    std::string pInicial = "pDataInicial", pFinal = "pDataFinal";
    bool periodoProprio = false;
    // The most its ratio may be.
    double metaRazao = 1.1;
    // The row's own name where the plug-in has more than one row (its
    // files, its growth); --livros takes either.
    std::string rotulo = "";
    // The month printed alone ("YYYY-MM"; empty: the one with most floor
    // rows): a book that prints a month from one table or another is
    // heaviest where it prints the larger.
    std::string mes = "";
    const std::string& Nome() const { return rotulo.empty() ? plugin : rotulo; }
};

// The rows of a table of the integration's of the head office in the year,
// each read once.
std::string PisoContabilizacaoDe(const std::string& tabela) {
    return "select C.DATALCTOCTB as DATALCTOFIS, C.* from " + tabela +
           " C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 1 and C.DATALCTOCTB between '2025-01-01' and '2025-12-31'";
}
// The postings the integration computed for the head office in the year
// (or their shares), each read once.
std::string PisoContabilizacao(bool gerencial) {
    return PisoContabilizacaoDe(gerencial ? "DP_FISDPCONTABILIZACAOGER" : "DP_FISDPCONTABILIZACAO");
}
// The assessments' postings and the recorded ones they are set against.
std::vector<std::string> PisoContabilizacaoImposto(bool gerencial) {
    std::vector<std::string> p = {PisoContabilizacaoDe("DP_FISDPCONTABILIZACAOIMPOSTO"),
                                  "select DATALCTOCTB as DATALCTOFIS, * from LCTOCTB where CODIGOEMPRESA = 1 and CHAVEORIGEM like 'APU%'"};
    if (gerencial) {
        p.push_back(PisoContabilizacaoDe("DP_FISDPCONTABILIZACAOIMPGER"));
        p.push_back("select G.DATALCTOCTB as DATALCTOFIS, G.* from LCTOGER G where G.CODIGOEMPRESA = 1");
    }
    return p;
}

// The rows of one posting table (the document itself where tabela is empty)
// of an establishment and period with their document's date: every row a
// report of its own statements covers, read once.
std::string PisoTabela(const std::string& es, const std::string& tabela, const std::string& colunas, int estab,
                       const std::string& condicao = "", const std::string& de = "2025-01-01",
                       const std::string& ate = "2025-12-31") {
    const std::string chave = "CHAVELCTOFIS" + es;
    std::string sql = "select L.DATALCTOFIS, L.NUMERONF, L.CODIGOPESSOA, " + colunas + " from ";
    sql += tabela.empty() ? "LCTOFIS" + es + " L"
                          : "LCTOFIS" + es + tabela + " X join LCTOFIS" + es + " L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L." +
                                chave + " = X." + chave +
                                // the tax rows' key leads with the establishment
                                (tabela == "CFOP" ? " and X.CODIGOESTAB = L.CODIGOESTAB" : "");
    return sql + " where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = " + std::to_string(estab) + " and L.DATALCTOFIS between '" +
           de + "' and '" + ate + "'" + condicao;
}

// The rows of one movement's tax rows of the head office in the year with
// their person: the rankings by person read each document once and the
// person it names.
std::vector<std::string> PisoPorPessoa(const std::string& es, const std::string& colunas) {
    return {"select P.NOMEPESSOA, P.INSCRFEDERAL, F.* from (" +
            PisoTabela(es, "CFOP", colunas, 1, " and X.TIPOIMPOSTO = 1") +
            ") F left join PESSOA P on P.CODIGOPESSOA = F.CODIGOPESSOA"};
}

// Every document of one movement of the head office in the year with all
// its person shows and the person's city.
std::vector<std::string> PisoPessoasComMunicipio(const std::string& es) {
    return {"select P.NOMEPESSOA, P.TIPOINSCR, P.INSCRFEDERAL, P.LOGRADPESSOA, P.ENDERECOPESSOA, P.NUMENDERPESSOA, "
            "P.COMPLENDERPESSOA, P.BAIRROENDERPESSOA, P.SIGLAESTADO, M.NOMEMUNIC, P.CEPENDERPESSOA, P.DDDFONE, "
            "P.NUMEROFONE, P.INSCRESTAD, P.EMAIL, F.* from (" +
            PisoTabela(es, "", "L.CODIGOESTAB", 1) +
            ") F join PESSOA P on P.CODIGOPESSOA = F.CODIGOPESSOA left join MUNICIPIO M on P.CODIGOMUNIC = "
            "M.CODIGOMUNIC and P.SIGLAESTADO = M.SIGLAESTADO"};
}

// The same rows of both movements.
std::vector<std::string> PisoAmbos(const std::string& tabela, const std::string& colunas, int estab,
                                   const std::string& condicao = "", const std::string& de = "2025-01-01",
                                   const std::string& ate = "2025-12-31") {
    return {PisoTabela("ENT", tabela, colunas, estab, condicao, de, ate),
            PisoTabela("SAI", tabela, colunas, estab, condicao, de, ate)};
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The tax rows of the given types (all where empty) with their documents,
// found by their own establishment and date.
std::string PisoDe(const std::string& es, const std::string& impostos, int estab = 1,
                   const std::string& de = "2025-01-01", const std::string& ate = "2025-12-31") {
    return "select L.NUMERONF, L.DATALCTOFIS, L.VALORCONTABIL, L.CODIGOPESSOA, C.CODIGOCFOP, C.TIPOIMPOSTO, C.ALIQIMPOSTO, "
           "C.VALORCONTABILIMPOSTO, C.BASECALCULOIMPOSTO, C.VALORIMPOSTO, C.ISENTASIMPOSTO, C.OUTRASIMPOSTO from LCTOFIS" +
           es + "CFOP C join LCTOFIS" + es + " L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and L.CHAVELCTOFIS" + es +
           " = C.CHAVELCTOFIS" + es +
           " where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = " + std::to_string(estab) + " and C.DATALCTOFIS between '" + de +
           "' and '" + ate + "'" + (impostos.empty() ? "" : " and C.TIPOIMPOSTO in (" + impostos + ")");
}

// The PIS/COFINS lines of the year with their documents, product lines and
// products: every value a listed line shows.
std::string PisoPisCofins(const std::string& es) {
    return "select L.CHAVELCTOFIS" + es + ", L.DATALCTOFIS, L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.NUMERONF, "
           "L.CODIGOPESSOA, C.CDSITUATRIBUTPIS, C.CDSITUATRIBUTCOFINS, C.CODIGOCFOP, C.RECEITAPISCOFINS, "
           "C.BASECALCULOPISCOFINS, C.ALIQPIS, C.ALIQCOFINS, C.VALORPIS, C.VALORCOFINS, C." +
           (es == "ENT" ? std::string("TIPOCREDITO, C.TIPOCREDITOPIS") : std::string("TIPODEBITO, C.TIPODEBITOPIS")) +
           ", P.CODIGOPRODUTO, P.QUANTIDADE, P.VLRFRETE, P.VALORDESPESA, P.VALORDESCONTO, P.CSTIPI, P.VALORIPI, "
           "P.CSTSTICMS, P.VALORSUBTRIBUT, P.ALIQICMS, P.VALORTOTAL, R.REFERENPRODUTO, R.DESCRPRODUTO, R.CODIGONCM "
           "from LCTOFIS" + es + "PISCOFINS C join LCTOFIS" + es + " L on L.CODIGOEMPRESA = C.CODIGOEMPRESA and "
           "L.CHAVELCTOFIS" + es + " = C.CHAVELCTOFIS" + es + " left join LCTOFIS" + es + "PRODUTO P on "
           "P.CODIGOEMPRESA = C.CODIGOEMPRESA and P.CHAVELCTOFIS" + es + " = C.CHAVELCTOFIS" + es + " and P.SEQ = C.SEQ "
           "join PRODUTO R on R.CODIGOEMPRESA = C.CODIGOEMPRESA and R.CODIGOPRODUTO = C.CODIGOPRODUTO "
           "where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
}

// The tax rows of the year with their CFOP's purpose: which documents the
// analytic listing leaves out.
std::string PisoFinalidade(const std::string& es) {
    return "select C.CHAVELCTOFIS" + es + ", C.DATALCTOFIS, F.FINALIDADE from LCTOFIS" + es + "CFOP C join CFOP F on F.CODIGOEMPRESA = "
           "C.CODIGOEMPRESA and F.CODIGOESTAB = C.CODIGOESTAB and F.CODIGOCFOP = C.CODIGOCFOP where C.CODIGOEMPRESA = 1 "
           "and C.CODIGOESTAB = 1 and C.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
}

// The supplementary entries of the year with their documents and
// observations.
std::string PisoComplementos(const std::string& es) {
    return "select L.NUMERONF, L.DATALCTOFIS, L.CODIGOPESSOA, K.SEQ, K.CODIGOCFOP, K.CODIGOOPERACAOFIS, K.ALIQCOMPL, "
           "K.BASECALCULOCOMPL, K.VALORCOMPL, S.DESCROBS from LCTOFIS" + es + "COMPL K join LCTOFIS" + es +
           " L on L.CODIGOEMPRESA = K.CODIGOEMPRESA and L.CHAVELCTOFIS" + es + " = K.CHAVELCTOFIS" + es +
           " left join SPEDFIS0460 S on S.CODIGOEMPRESA = K.CODIGOEMPRESA and S.CODIGOOBS = K.CODIGOOBS"
           " where K.CODIGOEMPRESA = 1 and K.CODIGOESTAB = 1 and K.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
}

// The product lines of the year with their documents and products: every
// value a listed ICMS posting line shows.
std::string PisoProdutoICMS(const std::string& es) {
    return "select L.CHAVELCTOFIS" + es + ", L.DATALCTOFIS, L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.NUMERONF, "
           "L.CODIGOPESSOA, P.CODIGOPRODUTO, P.CODIGOCFOP, P.QUANTIDADE, P.VALORTOTAL, P.ALIQICMS, "
           "P.CODIGOSITUACAOTRIBUT, P.BASECALCULOICMS, P.VALORICMS, P.ISENTASICMS, P.OUTRASICMS, R.REFERENPRODUTO, "
           "R.DESCRPRODUTO, R.CODIGONCM from LCTOFIS" + es + "PRODUTO P join LCTOFIS" + es + " L on "
           "L.CODIGOEMPRESA = P.CODIGOEMPRESA and L.CHAVELCTOFIS" + es + " = P.CHAVELCTOFIS" + es + " join PRODUTO R on "
           "R.CODIGOEMPRESA = P.CODIGOEMPRESA and R.CODIGOPRODUTO = P.CODIGOPRODUTO where P.CODIGOEMPRESA = 1 and "
           "P.CODIGOESTAB = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
}

// The complementary operations of the year by themselves (the map totals
// them with no document).
std::string PisoComplementosMapa(const std::string& es) {
    return "select X.DATALCTOFIS, X.CODIGOOPERACAOFIS, X.VALORCOMPL from LCTOFIS" + es + "COMPL X where X.CODIGOEMPRESA "
           "= 1 and X.CODIGOESTAB = 1 and X.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
}

// The exits with a withholding (or the payments of what they withheld) up to
// the year's end with their documents, the withheld rows leading.
std::string PisoRetidos(const std::string& tabela = "RETIDO",
                        const std::string& colunas =
                            "P.NOMEPESSOA, L.NUMERONF, L.NUMERONFFINAL, L.ESPECIENF, L.SERIENF, L.SUBSERIENF, "
                            "L.VALORCONTABIL, X.VALORIRRF, X.VALORPIS, X.VALORCOFINS, X.VALORCSLL, X.SITUACAOIRRF, "
                            "X.SITUACAOPIS, X.SITUACAOCOFINS, X.SITUACAOCSLL") {
    return "select L.DATALCTOFIS, L.CODIGOPESSOA, " + colunas + " from LCTOFISSAI" + tabela +
           " X cross join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI "
           "join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 1 and "
           "L.DATALCTOFIS <= '2025-12-31'";
}

// The exits of the Santos and Passo Fundo branches up to the year's end
// with what their customers withheld (with the person), and the receipts of
// those taxes, each row read once.
std::vector<std::string> PisoRetidosRecebidos() {
    const std::string junta = " X cross join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
                              "X.CHAVELCTOFISSAI ";
    const std::string onde = " where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB in (40, 41) and L.DATALCTOFIS <= '2025-12-31'";
    return {"select L.DATALCTOFIS, L.CHAVELCTOFISSAI, L.CODIGOPESSOA, P.NOMEPESSOA, L.NUMERONF, L.ESPECIENF, L.SERIENF, "
            "L.SUBSERIENF, L.VALORCONTABIL, X.VALORIRRF, X.VALORIRPJ, X.VALORINSS, X.VALORISSQN, X.VALORPIS, "
            "X.VALORCOFINS, X.VALORCSLL, X.DATAPREVIRRFIRPJ, X.DATAPREVISSQN, X.DATAPREVPISCOFINSCSLL from "
            "LCTOFISSAIRETIDO" + junta + "left join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA" + onde,
            "select L.DATALCTOFIS, X.CHAVELCTOFISSAI, X.TIPOIMPOSTO, X.SEQ, X.DATAPAGAMENTO, X.BASECALCULO, X.VALOR from "
            "LCTOFISSAIRETIDOPAGAMENTO" + junta + onde};
}

// The withheld exits of an establishment and period with their documents,
// found by their own establishment and date, as the service books read them.
std::string PisoSaidasRetidas(int estab, const std::string& de = "2025-01-01", const std::string& ate = "2025-12-31") {
    return "select X.DATALCTOFIS, L.NUMERONF, L.CODIGOPESSOA, X.BASECALCULOISSQN, X.ALIQISSQN, X.VALORISSQN from "
           "LCTOFISSAIRETIDO X cross join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
           "X.CHAVELCTOFISSAI where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = " + std::to_string(estab) +
           " and X.DATALCTOFIS between '" + de + "' and '" + ate + "'";
}

// The head office's fiscal printers' readings of the year (the ECF exits or
// the Z readings), each with its printer, and their ICMS and ISSQN lines
// found by their readings: the readings hang on no posting of their own.
// The instalments of the head office's trade bills of one side posted in the
// first half of the year, with their bill, person and city, and their
// payments (for the latest payment date), each read once.
std::vector<std::string> PisoDuplicatas(const std::string& lado) {
    const std::string pessoa = lado == "ENT" ? "D" : "DT";
    const std::string chave = "CHAVEDUPLICATA" + lado;
    const std::string onde = " where P.CODIGOEMPRESA = 1 and P.CODIGOESTAB = 1 and P.DATALCTOFIS between '2025-01-01' "
                             "and '2025-06-30'";
    return {"select P.DATALCTOFIS, P.NUMERODUPLICATA" + lado + ", P.NUMEROPARCELA, P.VALORPARCELA, P.DATAVENCIMENTO, "
            "P.SITUACAO, DT.SERIEDUPLICATA" + lado + ", DT.OBSERVDUPLICATA, DT.INDTITULO, E.NOMEPESSOA, M.NOMEMUNIC from "
            "DUPLICATA" + lado + "PARCELA P join DUPLICATA" + lado + " DT on DT.CODIGOEMPRESA = P.CODIGOEMPRESA and "
            "DT.CODIGOESTAB = P.CODIGOESTAB and DT." + chave + " = P." + chave + (lado == "ENT" ? " and DT.CODIGOPESSOA = P.CODIGOPESSOA" : "") +
            " join PESSOA E on E.CODIGOPESSOA = " + (lado == "ENT" ? std::string("P") : pessoa) + ".CODIGOPESSOA left join MUNICIPIO M on "
            "M.SIGLAESTADO = E.SIGLAESTADO and M.CODIGOMUNIC = E.CODIGOMUNIC" + onde,
            "select P.DATALCTOFIS, G.DATAPGTO from DUPLICATA" + lado + "PGTO G join DUPLICATA" + lado + "PARCELA P on "
            "P.CODIGOEMPRESA = G.CODIGOEMPRESA and P.CODIGOESTAB = G.CODIGOESTAB and P." + chave + " = G." + chave +
            (lado == "ENT" ? " and P.CODIGOPESSOA = G.CODIGOPESSOA" : "") + " and P.NUMEROPARCELA = G.NUMEROPARCELA" + onde};
}

// The ledger's floor: each instalment of the bills posted and each payment
// made in the half year, with its person and bill (the month from the
// posting or the payment).
std::vector<std::string> PisoRazao(const std::string& lado) {
    const std::string chave = "CHAVEDUPLICATA" + lado;
    const std::string juncao = " join DUPLICATA" + lado + " D on D.CODIGOEMPRESA = T.CODIGOEMPRESA and D.CODIGOESTAB = "
                               "T.CODIGOESTAB and D." + chave + " = T." + chave +
                               (lado == "ENT" ? " and D.CODIGOPESSOA = T.CODIGOPESSOA" : "");
    const std::string onde = " where T.CODIGOEMPRESA = 1 and T.CODIGOESTAB = 1 and ";
    return {"select T.DATALCTOFIS, T.VALORPARCELA, T.NUMEROPARCELA, D.CODIGOPESSOA, D.NUMERODUPLICATA" + lado +
                ", D.SERIEDUPLICATA" + lado + ", E.NOMEPESSOA, E.INSCRFEDERAL from DUPLICATA" + lado + "PARCELA T" + juncao +
                " join PESSOA E on E.CODIGOPESSOA = D.CODIGOPESSOA" + onde + "T.DATALCTOFIS between '2025-01-01' and '2025-06-30'",
            "select T.DATAPGTO as DATALCTOFIS, T.VALORPAGO, T.VALORDESCONTO, T.VALORJUROS, T.VALORMULTA, D.CODIGOPESSOA, "
            "D.NUMERODUPLICATA" + lado + ", D.SERIEDUPLICATA" + lado + " from DUPLICATA" + lado + "PGTO T" + juncao + onde +
                "T.DATAPGTO between '2025-01-01' and '2025-06-30'"};
}

// The check of trade bills' floor: the head office's bills of one side
// posted in the first half year with their persons, their instalments with
// the payments up to its end, and the exits' documents, each read once.
std::vector<std::string> PisoConferenciaDuplicatas(const std::string& lado) {
    const std::string chave = "CHAVEDUPLICATA" + lado;
    const std::string pessoa = lado == "ENT" ? " and X.CODIGOPESSOA = D.CODIGOPESSOA" : "";
    const std::string onde = " where D.CODIGOEMPRESA = 1 and D.CODIGOESTAB = 1 and D.DATALCTOFIS between '2025-01-01' "
                             "and '2025-06-30'";
    std::vector<std::string> p = {
        "select D.DATALCTOFIS, D.CODIGOPESSOA, D." + chave + ", D.NUMERODUPLICATA" + lado + ", D.SERIEDUPLICATA" + lado +
            ", E.NOMEPESSOA from DUPLICATA" + lado + " D join PESSOA E on E.CODIGOPESSOA = D.CODIGOPESSOA" + onde,
        "select D.DATALCTOFIS, X.NUMEROPARCELA, X.VALORPARCELA, X.DATAVENCIMENTO, X.SITUACAO, G.DATAPGTO, G.VALORPAGO, "
        "G.VALORDESCONTO from DUPLICATA" + lado + "PARCELA X join DUPLICATA" + lado + " D on X.CODIGOEMPRESA = "
        "D.CODIGOEMPRESA and X.CODIGOESTAB = D.CODIGOESTAB and X." + chave + " = D." + chave + pessoa +
            " left join DUPLICATA" + lado + "PGTO G on G.CODIGOEMPRESA = X.CODIGOEMPRESA and G.CODIGOESTAB = "
            "X.CODIGOESTAB and G." + chave + " = X." + chave + (lado == "ENT" ? " and G.CODIGOPESSOA = X.CODIGOPESSOA" : "") +
            " and G.NUMEROPARCELA = X.NUMEROPARCELA and G.DATAPGTO <= '2025-06-30'" + onde};
    if (lado == "SAI")
        p.push_back("select D.DATALCTOFIS, L.ESPECIENF, L.NUMERONF, L.SERIENF from DUPLICATASAI D join LCTOFISSAI L on "
                    "L.CODIGOEMPRESA = D.CODIGOEMPRESA and L.CODIGOESTAB = D.CODIGOESTAB and L.CHAVELCTOFISSAI = "
                    "D.CHAVELCTOFISSAI" + onde);
    return p;
}

// The cash basis' floor: the head office's exit invoices with their
// receivable bills' instalments and payments with an event in the year,
// and the opening balance's sum.
std::vector<std::string> PisoRegimeCaixa() {
    const std::string juncao =
        " from LCTOFISSAI LS join DUPLICATASAI DS on DS.CODIGOEMPRESA = LS.CODIGOEMPRESA and DS.CODIGOESTAB = "
        "LS.CODIGOESTAB and DS.CHAVELCTOFISSAI = LS.CHAVELCTOFISSAI join DUPLICATASAIPARCELA DP on DP.CODIGOEMPRESA = "
        "DS.CODIGOEMPRESA and DP.CODIGOESTAB = DS.CODIGOESTAB and DP.CHAVEDUPLICATASAI = DS.CHAVEDUPLICATASAI left join "
        "DUPLICATASAIPGTO DPG on DPG.CODIGOEMPRESA = DP.CODIGOEMPRESA and DPG.CODIGOESTAB = DP.CODIGOESTAB and "
        "DPG.CHAVEDUPLICATASAI = DP.CHAVEDUPLICATASAI and DPG.NUMEROPARCELA = DP.NUMEROPARCELA where LS.CODIGOEMPRESA = 1 "
        "and LS.CODIGOESTAB = 1 and ";
    return {"select LS.DATALCTOFIS, LS.NUMERONF, LS.VALORCONTABIL, DP.NUMEROPARCELA, DP.VALORPARCELA, DP.DATAVENCIMENTO, "
            "DPG.DATAPGTO, DPG.VALORPAGO, DPG.VALORDESCONTO" + juncao + "(LS.DATALCTOFIS between '2025-01-01' and "
            "'2025-12-31' or DP.DATAVENCIMENTO between '2025-01-01' and '2025-12-31' or DPG.DATAPGTO between "
            "'2025-01-01' and '2025-12-31')",
            "select '2025-01-01' as DATALCTOFIS, sum(DP.VALORPARCELA) - sum(DPG.VALORPAGO)" + juncao +
                "(LS.DATALCTOFIS < '2025-01-01' or DPG.DATAPGTO < '2025-01-01')"};
}

// The pending bills' floor: the head office's receivable instalments due in
// the first half year with their bills and persons, and their payments up
// to its end, each read once.
std::vector<std::string> PisoPendentes() {
    const std::string onde = " where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and X.DATAVENCIMENTO between '2025-01-01' "
                             "and '2025-06-30'";
    return {"select X.DATAVENCIMENTO as DATALCTOFIS, X.NUMEROPARCELA, X.VALORPARCELA, D.NUMERODUPLICATASAI, "
            "D.SERIEDUPLICATASAI, D.INDTITULO, E.NOMEPESSOA from DUPLICATASAIPARCELA X join DUPLICATASAI D on "
            "D.CODIGOEMPRESA = X.CODIGOEMPRESA and D.CODIGOESTAB = X.CODIGOESTAB and D.CHAVEDUPLICATASAI = "
            "X.CHAVEDUPLICATASAI join PESSOA E on E.CODIGOPESSOA = D.CODIGOPESSOA" + onde,
            "select X.DATAVENCIMENTO as DATALCTOFIS, G.VALORPAGO, G.VALORDESCONTO from DUPLICATASAIPGTO G join "
            "DUPLICATASAIPARCELA X on X.CODIGOEMPRESA = G.CODIGOEMPRESA and X.CODIGOESTAB = G.CODIGOESTAB and "
            "X.CHAVEDUPLICATASAI = G.CHAVEDUPLICATASAI and X.NUMEROPARCELA = G.NUMEROPARCELA" + onde +
                " and G.DATAPGTO <= '2025-06-30'"};
}

// The payments' floor: the head office's receipts of the first half year
// with their instalments, bills and persons, and the accounting postings of
// the receipts of the period, each read once.
std::vector<std::string> PisoPagamentos() {
    return {"select G.DATAPGTO as DATALCTOFIS, G.VALORPAGO, G.VALORJUROS, G.VALORMULTA, G.VALORDESCONTO, "
            "X.DATAVENCIMENTO, D.NUMERODUPLICATASAI, D.SERIEDUPLICATASAI, D.INDTITULO, E.NOMEPESSOA from "
            "DUPLICATASAIPGTO G join DUPLICATASAIPARCELA X on X.CODIGOEMPRESA = G.CODIGOEMPRESA and X.CODIGOESTAB = "
            "G.CODIGOESTAB and X.CHAVEDUPLICATASAI = G.CHAVEDUPLICATASAI and X.NUMEROPARCELA = G.NUMEROPARCELA join "
            "DUPLICATASAI D on D.CODIGOEMPRESA = X.CODIGOEMPRESA and D.CODIGOESTAB = X.CODIGOESTAB and "
            "D.CHAVEDUPLICATASAI = X.CHAVEDUPLICATASAI join PESSOA E on E.CODIGOPESSOA = D.CODIGOPESSOA where "
            "G.CODIGOEMPRESA = 1 and G.CODIGOESTAB = 1 and G.DATAPGTO between '2025-01-01' and '2025-06-30'",
            "select C.DATALCTOCTB as DATALCTOFIS, C.CHAVEORIGEM from LCTOCTB C where C.CODIGOEMPRESA = 1 and "
            "C.DATALCTOCTB between '2025-01-01' and '2025-06-30' and C.CHAVEORIGEM like 'DR%'"};
}

// The receipts detail's floor: the head office's payments of the
// instalments due in the half year with their instalment, bill and exit
// posting, and the product lines of those postings with their PIS/COFINS
// lines, each read once.
std::vector<std::string> PisoRecebimentos() {
    const std::string juncao =
        " from DUPLICATASAIPGTO G join DUPLICATASAIPARCELA P on P.CODIGOEMPRESA = G.CODIGOEMPRESA and P.CODIGOESTAB = "
        "G.CODIGOESTAB and P.CHAVEDUPLICATASAI = G.CHAVEDUPLICATASAI and P.NUMEROPARCELA = G.NUMEROPARCELA join "
        "DUPLICATASAI D on D.CODIGOEMPRESA = P.CODIGOEMPRESA and D.CODIGOESTAB = P.CODIGOESTAB and D.CHAVEDUPLICATASAI = "
        "P.CHAVEDUPLICATASAI join LCTOFISSAI L on L.CODIGOEMPRESA = D.CODIGOEMPRESA and L.CODIGOESTAB = D.CODIGOESTAB and "
        "L.CHAVELCTOFISSAI = D.CHAVELCTOFISSAI where P.CODIGOEMPRESA = 1 and P.CODIGOESTAB = 1 and P.DATAVENCIMENTO "
        "between '2025-01-01' and '2025-06-30'";
    return {"select P.DATAVENCIMENTO as DATALCTOFIS, G.DATAPGTO, G.VALORPAGO, G.VALORDESCONTO, P.VALORPARCELA, "
            "D.NUMERODUPLICATASAI, D.INDTITULO, L.DATALCTOFIS, L.VALORCONTABIL" + juncao,
            "select L.DATALCTOFIS, LP.CODIGOCFOP, LP.VALORIPI, LP.VALORSUBTRIBUT, LP.VALORDESCONTO, PC.CDSITUATRIBUTPIS, "
            "PC.CDSITUATRIBUTCOFINS, PC.BASECALCULOPISCOFINS from LCTOFISSAI L join LCTOFISSAIPRODUTO LP on "
            "LP.CODIGOEMPRESA = L.CODIGOEMPRESA and LP.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI join LCTOFISSAIPISCOFINS PC on "
            "PC.CODIGOEMPRESA = LP.CODIGOEMPRESA and PC.CHAVELCTOFISSAI = LP.CHAVELCTOFISSAI and PC.SEQ = LP.SEQ where "
            "L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 1 and L.CHAVELCTOFISSAI in (select distinct L.CHAVELCTOFISSAI" +
                juncao + ")"};
}

std::vector<std::string> PisoLeituras(bool reducaoZ) {
    const std::string tabela = reducaoZ ? "LCTOFISSAIREDUCAOZ" : "LCTOFISSAIECF";
    const std::string chave = reducaoZ ? "CODIGOREDUCAOZ" : "CHAVELCTOFISSAI";
    const std::string valores =
        reducaoZ ? "X.VALORCANCELADOICMS, X.VALORCANCELADOISSQN, X.VALORDESCONTOICMS, X.VALORDESCONTOISSQN, "
                   "X.VALORISENTOICMS, X.VALORISENTOISSQN, X.VALORSUBTRIBUTICMS, X.VALORSUBTRIBUTISSQN, "
                   "X.VALORNAOINCIDENCIAICMS, X.VALORNAOINCIDENCIAISSQN"
                 : "X.VALORCANCELADO, X.VALORDESCONTO, X.VALORISENTO, X.VALORSUBTRIBUT, X.VALORNAOINCIDENCIA";
    const std::string onde =
        " where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and X.DATALCTOFIS between '2025-01-01' and '2025-12-31'";
    std::vector<std::string> p = {
        "select X.DATALCTOFIS, X." + chave + ", X.CODIGOIMPRESSORAFISCAL, X.CONTADORREDUCAOZ, "
        "X.CONTADORREINICIOOPERACAO, X.TOTALBRUTO, X.TOTALGERAL, " + valores + " from " + tabela +
        " X join IMPRESSORAFISCAL I on I.CODIGOEMPRESA = X.CODIGOEMPRESA and I.CODIGOESTAB = X.CODIGOESTAB and "
        "I.CODIGOIMPRESSORAFISCAL = X.CODIGOIMPRESSORAFISCAL" + onde};
    for (const std::string imposto : {"ICMS", "ISSQN"})
        p.push_back("select X.DATALCTOFIS, C.ALIQ" + imposto + ", C.BASECALCULO" + imposto + ", C.VALOR" + imposto +
                    " from " + tabela + imposto + " C join " + tabela + " X on X.CODIGOEMPRESA = C.CODIGOEMPRESA and X." +
                    chave + " = C." + chave + (reducaoZ ? "" : " and X.CODIGOESTAB = C.CODIGOESTAB") + onde);
    return p;
}

// The ECF check's floor beside the readings': each posting's surcharge and
// other IPI, read once.
std::vector<std::string> PisoAcrescimos() {
    return {"select X.DATALCTOFIS, L.ACRESCIMOFINANCEIRO, L.OUTRASIPI from LCTOFISSAIECF X left join LCTOFISSAI L on "
            "L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI and L.CODIGOESTAB = "
            "X.CODIGOESTAB where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and X.DATALCTOFIS between '2025-01-01' and "
            "'2025-12-31'"};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path pasta = "build/bench-dados";
    std::vector<long long> tamanhos = {10000, 100000, 1000000};
    std::string host = "build/bin/nrwhost";
    std::vector<std::string> livros;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto valor = [&] {
            if (i + 1 >= argc) Falhar(a + " sem valor");
            return std::string(argv[++i]);
        };
        if (a == "--pasta") pasta = valor();
        else if (a == "--host") host = valor();
        else if (a == "--livros") {
            std::stringstream s(valor());
            for (std::string l; std::getline(s, l, ',');) livros.push_back(l);
        } else if (a == "--tamanhos") {
            tamanhos.clear();
            std::stringstream s(valor());
            for (std::string t; std::getline(s, t, ',');) tamanhos.push_back(std::stoll(t));
        } else {
            Falhar("uso: nrwbench [--pasta DIR] [--host NRWHOST] [--tamanhos 10000,100000] [--livros frIpiLedger,...]");
        }
    }
    fs::create_directories(pasta);
    const fs::path base = pasta / "base.db";
    Base(pasta, base);
    const fs::path vazio = pasta / "sem-lancamentos.db";
    if (!Atual(vazio)) EmFilho(vazio.string(), [&] { SemLancamentos(base, vazio); });

    const std::vector<std::string> doAno = {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/12/2025"};
    // The withheld entries of the head office with their federal taxes, and
    // the debits each tax went into (with the debit, by DARF).
    const std::string kFederaisRetidos =
        "L.VALORCONTABIL, L.CHAVELCTOFISENTRETIDO, L.ESPECIENF, L.SERIENF, L.BASECALCULOIRRF, L.ALIQIRRF, L.VALORIRRF, "
        "L.CODIGOIMPOSTOIRRF, L.VARIACAOIMPOSTOIRRF, L.BASECALCULOPIS, L.ALIQPIS, L.VALORPIS, L.CODIGOIMPOSTOPIS, "
        "L.VARIACAOIMPOSTOPIS, L.BASECALCULOCOFINS, L.ALIQCOFINS, L.VALORCOFINS, L.CODIGOIMPOSTOCOFINS, "
        "L.VARIACAOIMPOSTOCOFINS, L.BASECALCULOCSLL, L.ALIQCSLL, L.VALORCSLL, L.CODIGOIMPOSTOCSLL, L.VARIACAOIMPOSTOCSLL";
    const std::vector<std::string> pisoRetidosEntrada = {
        PisoTabela("ENTRETIDO", "", kFederaisRetidos, 1),
        PisoTabela("ENTRETIDO", "DEBITOFED", "X.TIPOIMPOSTORETIDO, X.CHAVEDEBITOFED", 1)};
    const std::string kTriplos =
        "X.BASECALCULOINSS, X.ALIQINSS, X.VALORINSS, X.BASECALCULOIRRF, X.ALIQIRRF, X.VALORIRRF, X.BASECALCULOISSQN, "
        "X.ALIQISSQN, X.VALORISSQN, X.BASECALCULOPIS, X.ALIQPIS, X.VALORPIS, X.BASECALCULOCOFINS, X.ALIQCOFINS, "
        "X.VALORCOFINS, X.BASECALCULOCSLL, X.ALIQCSLL, X.VALORCSLL";
    const std::vector<std::string> pisoRetidosEstab = {
        "select X.DATALCTOFIS, X.CODIGOESTAB, X.CHAVELCTOFISENTRETIDO, X.NUMERONF, X.ESPECIENF, X.SERIENF, "
        "X.DATAEMISSAO, X.VALORCONTABIL, P.NOMEPESSOA, P.INSCRFEDERAL, P.INSCRESTAD, P.TIPOINSCR, " + kTriplos +
            " from LCTOFISENTRETIDO X join PESSOA P on P.CODIGOPESSOA = X.CODIGOPESSOA where X.CODIGOEMPRESA = 1 and "
            "X.CODIGOESTAB = 1 and X.DATALCTOFIS between '2025-01-01' and '2025-12-31'",
        "select X.DATALCTOFIS, X.CODIGOESTAB, L.CHAVELCTOFISSAI, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.VALORCONTABIL, "
        "P.NOMEPESSOA, P.INSCRFEDERAL, P.INSCRESTAD, P.TIPOINSCR, X.BASECALCULOIRPJ, X.ALIQIRPJ, X.VALORIRPJ, " +
            kTriplos +
            " from LCTOFISSAIRETIDO X join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = "
            "X.CHAVELCTOFISSAI join PESSOA P on P.CODIGOPESSOA = L.CODIGOPESSOA where X.CODIGOEMPRESA = 1 and "
            "X.CODIGOESTAB = 1 and X.DATALCTOFIS between '2025-01-01' and '2025-12-31'"};
    const std::vector<std::string> pisoRetidosDarf = {
        "select L.DATALCTOFIS, L.NUMERONF, L.CODIGOPESSOA, X.TIPOIMPOSTORETIDO, D.CODIGOIMPOSTO, D.VARIACAOIMPOSTO, "
        "D.DATALCTOCTR, D.DATAFINAL, D.DATAVENCIMENTO, I.CODIGOGRUPOIMPOSTO, " + kFederaisRetidos +
        " from LCTOFISENTRETIDODEBITOFED X join LCTOFISENTRETIDO L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and "
        "L.CHAVELCTOFISENTRETIDO = X.CHAVELCTOFISENTRETIDO join DEBITOFEDERAL D on D.CODIGOEMPRESA = X.CODIGOEMPRESA "
        "and D.CHAVEDEBITOFED = X.CHAVEDEBITOFED join IMPOSTO I on I.CODIGOIMPOSTO = D.CODIGOIMPOSTO and "
        "I.VARIACAOIMPOSTO = D.VARIACAOIMPOSTO where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and D.DATAFINAL "
        "between '2025-01-01' and '2025-12-31'"};
    // The export data of the head office's exits of the year with their
    // exits, the entries linked to them with their documents and goods, and
    // the exits' own product lines.
    const std::string exportacao =
        " from LCTOFISSAIEXPORT X join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and "
        "L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and L.DATALCTOFIS "
        "between '2025-01-01' and '2025-12-31'";
    const std::vector<std::string> pisoExportacao = {
        "select L.DATALCTOFIS, L.NUMERONF, L.SERIENF, L.CDMODELO, L.CHAVENFESAI, L.CODIGOPESSOA, X.SEQEXPORT, "
        "X.NATUREZAEXPORT, X.NUMERODECLAEXPORT, X.DATADECLAEXPORT, X.NUMEROMEMORANDO, X.DATAREGEXPORT, "
        "X.NUMEROCONHECEMBARQUE, X.DATACONHECEMBARQUE, X.DATAAVERBACAOEXPORT, X.TIPOCONHECEMBARQUE" + exportacao,
        "select L.DATALCTOFIS, V.SEQEXPORT, V.QUANTIDADE, E.NUMERONF, E.SERIENF, E.DATALCTOFIS, E.CHAVENFEENT, "
        "P.CODIGOPRODUTO from LCTOFISSAIEXPENT V join LCTOFISSAI L on L.CODIGOEMPRESA = V.CODIGOEMPRESA and "
        "L.CHAVELCTOFISSAI = V.CHAVELCTOFISSAI join LCTOFISENT E on E.CODIGOEMPRESA = V.CODIGOEMPRESA and "
        "E.CHAVELCTOFISENT = V.CHAVELCTOFISENT join LCTOFISSAIPRODUTO P on P.CODIGOEMPRESA = V.CODIGOEMPRESA and "
        "P.CHAVELCTOFISSAI = V.CHAVELCTOFISSAI and P.SEQ = V.SEQSAI where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB = 1 "
        "and L.DATALCTOFIS between '2025-01-01' and '2025-12-31'",
        "select L.DATALCTOFIS, X.SEQEXPORT, P.SEQ, P.QUANTIDADE, P.CODIGOPRODUTO from LCTOFISSAIEXPORT X "
        "join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI "
        "join LCTOFISSAIPRODUTO P on P.CODIGOEMPRESA = L.CODIGOEMPRESA and P.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI "
        "where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and L.DATALCTOFIS between '2025-01-01' and '2025-12-31'"};
    const std::vector<std::string> numeracao = {"-p", "ReportFor=1", "-p", "pImprimirTermos=1"};
    const std::vector<std::string> resumos = {"-p", "pTotaisEstado=1", "-p", "pTotaisNatureza=1"};
    // The stock registers take whole months and have no print model to choose.
    const std::vector<std::string> estoque = {"-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=30/06/2025", "-p",
                                              "pImprimirTermos=1"};
    const std::vector<std::string> pisoEstoque =
        PisoAmbos("PRODUTO", "X.CODIGOPRODUTO, X.CODIGOCFOP, X.QUANTIDADE, X.VALORTOTAL, X.VALORIPI, X.TIPOESTOQUE", 1,
                  " and X.CODIGOPRODUTO is not null", "2025-01-01", "2025-06-30");
    // The totals of the ICMS of both movements with every document under
    // its key.
    const std::vector<std::string> analitico = {"-p", "pTipoImposto=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=1",
                                                "-p", "pQuebra=1", "-p", "pOrdenar=2"};
    // The same without the tax, for the report of the ICMS alone.
    const std::vector<std::string> analiticoICMS(analitico.begin() + 2, analitico.end());
    const std::vector<std::string> icms = {PisoDe("ENT", "1"), PisoDe("SAI", "1")};
    const std::string kCfop =
        "X.CODIGOCFOP, X.TIPOIMPOSTO, X.VALORCONTABILIMPOSTO, X.BASECALCULOIMPOSTO, X.VALORIMPOSTO, X.ISENTASIMPOSTO, "
        "X.OUTRASIMPOSTO";
    const std::string kProduto =
        "X.CODIGOPRODUTO, X.CODIGOCFOP, X.QUANTIDADE, X.VALORTOTAL, X.VLRFRETE, X.VALORDESPESA, X.VALORDESCONTO, "
        "X.VALORIPI, X.VALORSUBTRIBUT";
    const std::string kSubTribut = "X.CODIGOOPERACAOFIS, X.BASECALCULOSUBTRIBUT, X.VALORSUBTRIBUT";
    // The service books on the demo's service establishment over its
    // months, each assessed period in two passes, with the withheld exits (a
    // line under each document and their list), the withheld entries' list,
    // the ISSQN assessment and, for the first, the customers' lines. Their
    // floor: every ISS row of its exits with its document, its withheld exits
    // and its withheld entries; their ratio at most 1.5, each pass reading
    // every posting of its periods.
    const int kEstabServico = 33;
    const std::string kServicoDe = "2025-01-01", kServicoAte = "2025-04-30";
    const std::vector<std::string> servico = {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/04/2025", "-p",
                                              "pListarRetidos=6", "-p", "pListarApuracaoISSQN=1"};
    const std::vector<std::string> servicoSimplificado = {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/04/2025",
                                                          "-p", "pListarRetidos=1", "-p", "pListarApuracaoISSQN=1"};
    const std::vector<std::string> pisoServico = {
        PisoDe("SAI", "2", kEstabServico, kServicoDe, kServicoAte),
        PisoSaidasRetidas(kEstabServico, kServicoDe, kServicoAte),
        PisoTabela("ENTRETIDO", "", "L.CODIGOCFOP, L.VALORCONTABIL, L.BASECALCULOISSQN, L.ALIQISSQN, L.VALORISSQN",
                   kEstabServico, "", kServicoDe, kServicoAte)};
    // The Florianópolis ISS register of the branch in Florianópolis, its
    // contributor part (the ISS exits with their CSTs, the withheld exits by
    // payment date) and its substitute part (the withheld entries); and the
    // register of services taken of the two service branches (every entry
    // row of a tax but ICMS, the withheld entries), with the issuers' lines.
    const int kEstabFlorianopolis = 35;
    const std::vector<std::string> florianopolis = {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/04/2025"};
    const std::string kRetidoEntrada = "L.CODIGOCFOP, L.VALORCONTABIL, L.BASECALCULOISSQN, L.ALIQISSQN, L.VALORISSQN";
    const std::vector<std::string> pisoFlorianopolis = {
        PisoDe("SAI", "2", kEstabFlorianopolis, kServicoDe, kServicoAte),
        PisoTabela("SAI", "PRODUTO", "X.SEQ, X.CSTISS", kEstabFlorianopolis, "", kServicoDe, kServicoAte),
        PisoSaidasRetidas(kEstabFlorianopolis, kServicoDe, kServicoAte),
        PisoTabela("ENTRETIDO", "", kRetidoEntrada, kEstabFlorianopolis, "", kServicoDe, kServicoAte)};
    std::vector<std::string> pisoTomados;
    for (int e : {kEstabServico, kEstabFlorianopolis}) {
        pisoTomados.push_back(PisoTabela("ENT", "CFOP", kCfop, e, " and X.TIPOIMPOSTO <> 1", kServicoDe, kServicoAte));
        pisoTomados.push_back(PisoTabela("ENTRETIDO", "", kRetidoEntrada, e, "", kServicoDe, kServicoAte));
    }
    const std::string estabsTomados = std::to_string(kEstabServico) + ";" + std::to_string(kEstabFlorianopolis);
    // The monthly declaration of services rendered of Chopinzinho, January
    // to March: every ISS row of the exits of the municipality's two
    // establishments (company 1's 36 and company 5's 37) with their
    // documents, and their withheld exits.
    const std::string kChopinzinho = "(X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 36 or X.CODIGOEMPRESA = 5 and X.CODIGOESTAB = 37)";
    const std::vector<std::string> pisoChopinzinho = {
        "select L.NUMERONF, L.DATALCTOFIS, L.VALORCONTABIL, L.CODIGOPESSOA, X.CODIGOCFOP, X.TIPOIMPOSTO, "
        "X.VALORCONTABILIMPOSTO from LCTOFISSAICFOP X join LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and "
        "L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI where " + kChopinzinho + " and X.TIPOIMPOSTO in (2, 3) and "
        "X.DATALCTOFIS between '2025-01-01' and '2025-03-31'",
        "select X.DATALCTOFIS, L.NUMERONF, L.CODIGOPESSOA, X.BASECALCULOISSQN from LCTOFISSAIRETIDO X cross join "
        "LCTOFISSAI L on L.CODIGOEMPRESA = X.CODIGOEMPRESA and L.CHAVELCTOFISSAI = X.CHAVELCTOFISSAI where " +
            kChopinzinho + " and X.DATALCTOFIS between '2025-01-01' and '2025-03-31'"};
    const std::vector<std::string> resumo = {"-p", "pTipoImposto=1;10;12;13;15", "-p", "pListarTotalImposto=1",
                                             "-p", "pTotalizar=4"};
    const std::vector<std::string> resumoSaidas = resumo + std::vector<std::string>{"-p", "pTipoMovimento=2"};
    const std::vector<std::string> resumoEntradas = resumo + std::vector<std::string>{"-p", "pTipoMovimento=1"};
    auto pisoResumo = [](const std::string& es) {
        return std::vector<std::string>{PisoDe(es, "1, 10, 13"), PisoPisCofins(es), PisoComplementos(es)};
    };
    std::vector<TLivro> todos = {
        {"frIpiLedger", {}, true, {PisoDe("ENT", "10"), PisoDe("SAI", "10")}},
        {"frEntryBook", resumos, true, {PisoDe("ENT", "")}},
        {"frExitBook", resumos, true, {PisoDe("SAI", "")}},
        {"frEntryExitBook", resumos, true, {PisoDe("ENT", "1"), PisoDe("SAI", "1")}},
        {"frTaxByRate", analitico, false, icms},
        {"frTaxByDate", analitico, false, icms},
        {"frTaxByState", analitico, false, icms},
        {"frIcmsByFiscalHistory", analiticoICMS, false, icms},
        {"frTaxByMunicipality", analitico, false, icms},
        {"frTaxByParty", analitico, false, icms},
        // Every PIS/COFINS line of both movements under its product, with all
        // the closing tables; the documents of a CFOP of another purpose left
        // out.
        {"frPisCofinsByProduct",
         {"-p", "pModelo=1", "-p", "pTipoMovimento=1;2", "-p", "pGerarTotalizacao=1;2;3;4", "-p", "pGerarDados=5;7;8"},
         false,
         {PisoPisCofins("ENT"), PisoPisCofins("SAI"), PisoFinalidade("ENT"), PisoFinalidade("SAI")}},
        {"frTaxByOperationNature", analitico, false, icms},
        // The supplementary entries of both movements, every document with
        // the observations of its entries.
        {"frSupplementByOperationNature", analiticoICMS, false, {PisoComplementos("ENT"), PisoComplementos("SAI")}},
        // Every product line of both movements with its ICMS under its
        // product, with the closing tables by CST, CFOP, rate and NCM.
        {"frTaxByProduct",
         {"-p", "pListarICMS=1", "-p", "pModelo=1", "-p", "pTipoMovimento=1;2", "-p", "pGerarTotalizacao=5;6;7;18"},
         false,
         {PisoProdutoICMS("ENT"), PisoProdutoICMS("SAI")}},
        // The ICMS books whose movement is the month's ICMS rows by CFOP (the
        // others print the assessment's own tables): each state's book on
        // the multiplied establishment, with its own numbering.
        {"frIcmsLedgerOtherStates", {"-p", "pEstado=SP"}, true, icms},
        {"frIcmsLedgerSC", {"-p", "pEstado=SC"}, true, icms},
        {"frIcmsLedgerPR", {"-p", "pEstado=PR"}, true, icms},
        {"frIcmsLedgerAL", {"-p", "pEstado=AL"}, true, icms},
        {"frIcmsLedgerBA", {"-p", "pEstado=BA"}, true, icms},
        {"frIcmsLedgerRJ", {"-p", "pEstado=RJ"}, true, icms},
        {"frIcmsLedgerMG", {"-p", "pEstado=MG"}, true, icms},
        {"frIcmsLedgerDF", {"-p", "pEstado=DF"}, true, icms + std::vector<std::string>{PisoComplementos("ENT")}},
        // The totals by product: every product line of the establishment
        // that holds the products they select.
        {"frPensionContribByProduct",
         {"-p", "pTipoReceita=1", "-p", "pTipoMovimento=1;2", "-p", "pModelo=2", "-p", "pAgrupar=1;2", "-p",
          "pTotalizador=1;2"},
         false,
         PisoAmbos("PRODUTO", kProduto, 30) + PisoAmbos("SUBTRIBUT", kSubTribut, 30),
         "30"},
        {"frOtherChargesByProduct",
         {"-p", "pModelo=1", "-p", "pTipoMovimento=1;2", "-p", "pGerarTotalizacao=1;2"},
         false,
         PisoAmbos("PRODUTO", kProduto, 30),
         "30"},
        // The totals with their own statements: the bills of lading of the
        // carrier's branch with their freight rows; the exits with a
        // financial surcharge; the month's revenue and returns.
        {"frIcmsByDestinationState", {"-p", "pModelo=1"}, false,
         {PisoTabela("SAI", "CFOP", kCfop, 27), PisoTabela("SAI", "CONFRETE", "X.SIGLAESTADODEST, X.VALORTOTALNF", 27)},
         "27"},
        {"frFinancialSurchargeTotals", {}, false,
         {PisoTabela("SAI", "", "L.VALORCONTABIL, L.ACRESCIMOFINANCEIRO", 1, " and L.ACRESCIMOFINANCEIRO > 0")}},
        // Every stock line of both movements of the head office's first
        // half year under its product, with its document; two passes, with
        // the terms.
        {"frInventoryBookGraphic", estoque, false, pisoEstoque, "1", "pCompetInicial", "pCompetFinal", true, 1.5},
        {"frInventoryBook", estoque, false, pisoEstoque, "1", "pCompetInicial", "pCompetFinal", true, 1.5},
        // The head office's fiscal printers' readings of the year with their
        // rate lines, month by month (the graphic model also reads its Z
        // readings); two passes, with the terms. Its month alone is January:
        // March, with more readings, prints only the head office's few Z ones.
        {"frEcfExitBookGraphic", {"-p", "pImprimirTermos=1"}, false, PisoLeituras(false) + PisoLeituras(true), "1",
         "pDataInicial", "pDataFinal", false, 1.5, "", "2025-01"},
        {"frEcfExitBook", {"-p", "pImprimirTermos=1"}, false, PisoLeituras(false), "1", "pDataInicial", "pDataFinal",
         false, 1.5},
        // The checks of the head office's fiscal printers' readings of the
        // year, by date and by printer (the host's cursor holds the year).
        {"frEcfExitCheck", {"-p", "oStep_1=1"}, false, PisoLeituras(false) + PisoAcrescimos(), "1", "pDataInicial",
         "pDataFinal", false, 1.3, "frEcfExitCheck+data"},
        {"frEcfExitCheck", {"-p", "oStep_1=0"}, false, PisoLeituras(false) + PisoAcrescimos(), "1", "pDataInicial",
         "pDataFinal", false, 1.3, "frEcfExitCheck+impressora"},
        {"frZReadingExitCheck", {"-p", "oStep_1=1"}, false, PisoLeituras(true), "1", "pDataInicial", "pDataFinal", false,
         1.3, "frZReadingExitCheck+data"},
        {"frZReadingExitCheck", {"-p", "oStep_1=0"}, false, PisoLeituras(true), "1", "pDataInicial", "pDataFinal", false,
         1.3, "frZReadingExitCheck+impressora"},
        // The register of trade bills of the head office's first half year,
        // each side, with the terms (two passes).
        {"frEntryBillBook",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pMovimento=1", "-p", "pImprimirTermos=1"},
         false, PisoDuplicatas("SAI"), "1", "pDataInicial", "pDataFinal", true, 1.5, "frEntryBillBook+receber"},
        {"frEntryBillBook",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pMovimento=0", "-p", "pImprimirTermos=1"},
         false, PisoDuplicatas("ENT"), "1", "pDataInicial", "pDataFinal", true, 1.5, "frEntryBillBook+pagar"},
        // The ledger of trade bills by person of the head office's first
        // half year, customers and suppliers, with the terms (two passes).
        {"frPartyLedger",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoPessoa=2", "-p",
          "pImpRelCadaFilial=1", "-p", "pImprimirTermos=1"},
         false, PisoRazao("SAI"), "1", "pDataInicial", "pDataFinal", true, 1.5, "frPartyLedger+clientes"},
        {"frPartyLedger",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoPessoa=1", "-p",
          "pImpRelCadaFilial=1", "-p", "pImprimirTermos=1"},
         false, PisoRazao("ENT"), "1", "pDataInicial", "pDataFinal", true, 1.5, "frPartyLedger+fornecedores"},
        // The check of the head office's trade bills of the first half year
        // open at its end: analytic of each side, synthetic and by person of
        // the receivable ones.
        {"frBillCheck",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipo=Sai", "-p", "pModelo=1"}, false,
         PisoConferenciaDuplicatas("SAI"), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBillCheck+analitico+receber"},
        {"frBillCheck",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipo=Ent", "-p", "pModelo=1"}, false,
         PisoConferenciaDuplicatas("ENT"), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBillCheck+analitico+pagar"},
        {"frBillCheck",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipo=Sai", "-p", "pModelo=2"}, false,
         PisoConferenciaDuplicatas("SAI"), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBillCheck+sintetico+receber"},
        {"frBillCheck",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipo=Sai", "-p", "pModelo=3"}, false,
         PisoConferenciaDuplicatas("SAI"), "1", "pDataInicial", "pDataFinal", true, 1.3,
         "frBillCheck+supersintetico+receber"},
        // The head office's customers' instalments due in the first half
        // year still open, by person and by due date.
        {"frBills",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoMovimento=2", "-p", "pQuebra=1"},
         false, PisoPendentes(), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBills+pessoa"},
        {"frBills",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoMovimento=2", "-p", "pQuebra=2"},
         false, PisoPendentes(), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBills+vencimento"},
        // The head office's customers' payments of the first half year by
        // due day with their accounting check, and the movement of each day.
        {"frBillPaymentMovement",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoPessoa=2", "-p", "pModelo=1", "-p",
          "pQuebra=1", "-p", "pOrdenar=2", "-p", "pIntegracaoContabil=1"},
         false, PisoPagamentos(), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBillPaymentMovement+parcelas"},
        {"frBillPaymentMovement",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025", "-p", "pTipoPessoa=2", "-p", "pModelo=2", "-p",
          "pQuebra=1", "-p", "pOrdenar=2"},
         false, PisoPagamentos(), "1", "pDataInicial", "pDataFinal", true, 1.3, "frBillPaymentMovement+movimento"},
        // The head office's receivable trade bills of the year on the cash
        // basis.
        {"frBillsCashBasis", {}, false, PisoRegimeCaixa(), "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The head office's receipts of the instalments due in the first half
        // year, without grouping.
        {"frBillReceiptDetail", {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=30/06/2025"}, false,
         PisoRecebimentos(), "1", "pDataInicial", "pDataFinal", true, 1.3},
        {"frRevenueTotalsByParty",
         {"-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025", "-p", "pAssinCont=1", "-p", "pAssinSocio=1"},
         false,
         PisoAmbos("CFOP", kCfop, 1, " and X.TIPOIMPOSTO = 1"),
         "1",
         "pCompetInicial",
         "pCompetFinal",
         true},
        // The largest customers and suppliers of the head office in the
        // year, twenty of each.
        {"frRevenueByParty",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/12/2025", "-p", "pNumMaxPessoa=20"},
         false, PisoPorPessoa("SAI", kCfop), "1", "pDataInicial", "pDataFinal", true, 1.3},
        {"frPurchasesByParty",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/12/2025", "-p", "pNumMaxPessoa=20"},
         false, PisoPorPessoa("ENT", kCfop), "1", "pDataInicial", "pDataFinal", true, 1.3},
        // The customers and suppliers of the head office's year: every
        // document of either side read once with its person and the
        // person's city.
        {"frCustomerSupplierMovement", {"-p", "pDetalhar=1"}, false,
         PisoPessoasComMunicipio("ENT") + PisoPessoasComMunicipio("SAI"),
         "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The statements that total the postings with their own statements,
        // over a year or a month of a multiplied establishment. (The PRODEPE
        // statements are not here: their establishments' keys collide with
        // the copies of the others', so their postings don't grow.)
        {"frAddedValueExclusion", {"-p", "pTipoMovimento=12", "-p", "pModelo=2"}, false,
         PisoAmbos("CFOP", kCfop + ", X.VALOREXVALORADICIONAL", 1) + PisoAmbos("PRODUTO", kProduto, 1)},
        {"frStdaStatementSP", {"-p", "pCompetencia=01/01/2025"}, false,
         {PisoTabela("ENT", "COMPL", "X.CODIGOOPERACAOFIS, X.VALORCOMPL", 1),
          PisoTabela("ENT", "SUBTRIBUT", kSubTribut, 1), PisoTabela("SAI", "SUBTRIBUT", kSubTribut, 1)},
         "1", "pCompetencia", "", true},
        {"frIvaGareStatementSP", {"-p", "pPeriodo=01/02/2026", "-p", "pPercJuros=1", "-p", "pPercMulta=2"}, false,
         {PisoTabela("ENT", "SUBTRIBUT", kSubTribut, 1, "", "2026-02-01", "2026-02-28"),
          PisoTabela("ENT", "PRODUTO", kProduto, 1, "", "2026-02-01", "2026-02-28")},
         "1", "pPeriodo", "", true},
        {"frInterstateOpsStatementRN",
         {"-p", "pDataInicial=01/03/2025", "-p", "pDataFinal=31/03/2025"}, false,
         PisoAmbos("CFOP", kCfop, 1, "", "2025-03-01", "2025-03-31") +
             PisoAmbos("SUBTRIBUT", kSubTribut, 1, "", "2025-03-01", "2025-03-31"),
         "1", "pDataInicial", "", true},
        {"frAnnex16", {"-p", "pTipoServico=8"}, false,
         PisoAmbos("CFOP", kCfop, 24) + PisoAmbos("DETMUNICIPIOORIGEM", "X.SIGLAESTADO, X.CODIGOMUNIC, X.VALORTOTAL", 24),
         "24"},
        // The closing map of the year, month by month: the complementary
        // operations of both movements and every exit with a withholding
        // up to each month's end, with its payments.
        {"frMonthlyClosingMap",
         {"-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025", "-p", "pDetalhaRetencao=1"},
         false,
         {PisoComplementosMapa("ENT"), PisoComplementosMapa("SAI"), PisoRetidos(),
          PisoRetidos("RETIDOPAGAMENTO", "X.TIPOIMPOSTO, X.VALOR")},
         "1", "pCompetInicial", "pCompetFinal", true},
        // The same with the totals by nature closing each month: the
        // totals provider reads every ICMS, ISSQN, IPI and substitution row
        // of the month with its document.
        {"frMonthlyClosingMap",
         {"-p", "pCompetInicial=01/01/2025", "-p", "pCompetFinal=31/12/2025", "-p", "pDetalhaRetencao=1", "-p",
          "pImprimirTotalNatureza=1"},
         false,
         {PisoComplementosMapa("ENT"), PisoComplementosMapa("SAI"), PisoRetidos(),
          PisoRetidos("RETIDOPAGAMENTO", "X.TIPOIMPOSTO, X.VALOR"), PisoDe("ENT", "1, 2, 10, 13"),
          PisoDe("SAI", "1, 2, 10, 13")},
         "1", "pCompetInicial", "pCompetFinal", true, 1.1, "frMonthlyClosingMap+natureza"},
        {"frAnnex14And15RS", {"-p", "pOrdem=3"}, false,
         {PisoTabela("ENT", "ANEXORS", "X.TIPOANEXO, X.DATALCTOCREDDEB, X.VALORDEBITOCREDITO, L.VALORCONTABIL", 24)},
         "24"},
        {"frServiceBook", servico + std::vector<std::string>{"-p", "pImprimirDadosPessoa=1"}, true, pisoServico,
         std::to_string(kEstabServico), "pDataInicial", "pDataFinal", true, 1.5},
        {"frIssServiceBook", servico, true, pisoServico, std::to_string(kEstabServico), "pDataInicial", "pDataFinal", true,
         1.5},
        // The simplified register with the withheld documents and the
        // ISSQN statement, on the totals provider's memory tables and on
        // its SQLite tables.
        {"frServiceBookSimplified", servicoSimplificado, true, pisoServico, std::to_string(kEstabServico), "pDataInicial",
         "pDataFinal", true, 1.5},
        {"frServiceBookSimplified", servicoSimplificado + std::vector<std::string>{"--totais-sqlite"}, true, pisoServico,
         std::to_string(kEstabServico), "pDataInicial", "pDataFinal", true, 1.5, "frServiceBookSimplified+sqlite"},
        {"frIssBookFlorianopolis", florianopolis, true, pisoFlorianopolis, std::to_string(kEstabFlorianopolis),
         "pDataInicial", "pDataFinal", true, 1.5},
        {"frServicesTakenBook", florianopolis + std::vector<std::string>{"-p", "pImprimirDadosEmitente=1"}, true,
         pisoTomados, estabsTomados, "pDataInicial", "pDataFinal", true, 1.5},
        // The RS GIA-ISSQN of March of the Pelotas branch: its ISS rows of the
        // month with their documents and its withheld exits.
        {"frGiaIssqnRS", {"-p", "pMesAno=01/03/2025", "-p", "pOrdenacao=0"}, false,
         {PisoDe("SAI", "2", 34, "2025-03-01", "2025-03-31"), PisoSaidasRetidas(34, "2025-03-01", "2025-03-31")}, "34",
         "pMesAno", "", true, 1.3},
        // The summary of the head office's exits and of its entries of the
        // year: every tax, PIS/COFINS and complement row with its document,
        // on the totals provider's memory tables and on its SQLite tables.
        {"frPostingCheckSummary", resumoSaidas, false, pisoResumo("SAI"), "1", "pDataInicial", "pDataFinal", false, 1.3,
         "frPostingCheckSummary+saidas"},
        {"frPostingCheckSummary", resumoEntradas, false, pisoResumo("ENT"), "1", "pDataInicial", "pDataFinal", false, 1.3,
         "frPostingCheckSummary+entradas"},
        {"frPostingCheckSummary", resumoSaidas + std::vector<std::string>{"--totais-sqlite"}, false, pisoResumo("SAI"), "1",
         "pDataInicial", "pDataFinal", false, 1.3, "frPostingCheckSummary+saidas+sqlite"},
        {"frMonthlyServicesRendered",
         {"-p", "pDataInicial=01/01/2025", "-p", "pDataFinal=31/03/2025", "-p", "pEscritorio=2"}, false,
         pisoChopinzinho, "36", "pDataInicial", "pDataFinal", true, 1.3},
        // The posting checks of the head office's year: every posting the
        // integration computed (with its shares, for the managerial ones)
        // and, for the assessments, the recorded postings they are set
        // against.
        {"frAccountingPostingCheck", {"-p", "pContabilizar=1;2;3;4;5"}, false, {PisoContabilizacao(false)}, "1",
         "pDataInicial", "pDataFinal", false, 1.3},
        {"frGeneralPostingCheck", {"-p", "pContabilizar=1;2;3;4;5", "-p", "pOrdenacao=1"}, false,
         {PisoContabilizacao(false), PisoContabilizacao(true)}, "1", "pDataInicial", "pDataFinal", false, 1.3},
        {"frAccountingPostingTaxCheck", {"-p", "pContabilizar=1;2;3;6"}, false, PisoContabilizacaoImposto(false), "1",
         "pDataInicial", "pDataFinal", false, 1.3},
        {"frGeneralPostingTaxCheck", {"-p", "pContabilizar=1;2;3;5"}, false, PisoContabilizacaoImposto(true), "1",
         "pDataInicial", "pDataFinal", false, 1.3},
        // The federal taxes withheld on the head office's entries of the year:
        // every withheld entry with its federal taxes and the debits that
        // took them (assessed ones), and by DARF the links with their debits.
        // The taxes withheld on the head office's entries and exits of the
        // year, tax by tax with the persons, and document by document.
        {"frWithheldTaxList",
         {"-p", "pModelo=1", "-p", "pQuebra=1", "-p", "pTipoMovimento=1;2", "-p", "pImposto=2;3;4;5;6;7;8", "-p",
          "pTotalizarPessoa=1", "-p", "pIncluirDadosPessoa=1"},
         false, pisoRetidosEstab, "1", "pDataInicial", "pDataFinal", false, 1.3},
        {"frWithheldTaxList",
         {"-p", "pModelo=1", "-p", "pQuebra=2", "-p", "pTipoMovimento=1;2", "-p", "pImposto=2;3;4;5;6;7;8"}, false,
         pisoRetidosEstab, "1", "pDataInicial", "pDataFinal", false, 1.3, "frWithheldTaxList+documento"},
        // The taxes withheld on the Santos and Passo Fundo branches' exits of
        // the year that customers paid, tax by tax, each exit with its receipts.
        {"frExitWithheldPaid", {"-p", "pTipoImposto=20;21;22;23;24;25;26", "-p", "pTipoSituacao=1"}, false,
         PisoRetidosRecebidos(), "40;41", "pDataInicial", "pDataFinal", false, 1.3},
        {"frWithheldTaxAssessed", {"-p", "pModelo=1", "-p", "pImposto=1;2;3;4"}, false, pisoRetidosEntrada, "1",
         "pDataInicial", "pDataFinal", false, 1.3},
        {"frWithheldTaxAssessed", {"-p", "pModelo=2", "-p", "pImposto=1;2;3;4"}, false, pisoRetidosDarf, "1",
         "pDataInicial", "pDataFinal", false, 1.3, "frWithheldTaxAssessed+darf"},
        // The rural produce bought by the branches of Passo Fundo and Santos
        // in the year: each acquisition row with its document and producer.
        {"frRuralProducePurchases",
         {"-p", "pModelo=1", "-p", "pQuebra=2", "-p", "pDetalharValoresIndicativo=1"},
         false,
         {"select L.DATALCTOFIS, L.CHAVELCTOFISENT, L.NUMERONF, L.ESPECIENF, L.SERIENF, L.VALORCONTABIL, "
          "R.CODIGOESTAB, R.INDAQUISICAO, R.OPCAOTRIBPRODUTORRURAL, A.VALORBRUTO, A.CONTRIBPREVID, A.RAT, A.SENAR, "
          "P.NOMEPESSOA from LCTOFISENTFUNRURAL R join LCTOFISENTFUNRURALAQUISICAO A on A.CODIGOEMPRESA = "
          "R.CODIGOEMPRESA and A.CHAVELCTOFISENT = R.CHAVELCTOFISENT and A.SEQ = R.SEQ join LCTOFISENT L on "
          "L.CODIGOEMPRESA = R.CODIGOEMPRESA and L.CHAVELCTOFISENT = R.CHAVELCTOFISENT left join PESSOA P on "
          "P.CODIGOPESSOA = L.CODIGOPESSOA where L.CODIGOEMPRESA = 1 and L.CODIGOESTAB in (40, 41) and "
          "L.DATALCTOFIS between '2025-01-01' and '2025-12-31'"},
         "40;41", "pDataInicial", "pDataFinal", false, 1.3},
        // The accounting postings recorded from the head office's entries of
        // the year, by CFOP: the entries' recorded postings, and the CFOP
        // lines they hang on (by their origin key and table).
        {"frAccountingIntegrationCheck", {"-p", "pOrigem=1"}, false,
         {"select C.DATALCTOCTB as DATALCTOFIS, C.* from LCTOCTB C where C.CODIGOEMPRESA = 1 and C.CODIGOESTAB = 1 and "
          "C.DATALCTOCTB between '2025-01-01' and '2025-12-31' and C.CHAVEORIGEM like 'ME%'",
          "select X.DATALCTOFIS, X.CHAVELCTOFISENT, X.CODIGOCFOP, X.CODIGOTABCTBFIS from LCTOFISENTCFOP X join LCTOCTB C "
          "on C.CODIGOEMPRESA = X.CODIGOEMPRESA and C.CHAVEORIGEM = 'ME' || printf('%010d', X.CHAVELCTOFISENT) and "
          "C.NUMERODCTO = 'T' || X.CODIGOTABCTBFIS where X.CODIGOEMPRESA = 1 and X.CODIGOESTAB = 1 and "
          "X.DATALCTOFIS between '2025-01-01' and '2025-12-31'"},
         "1", "pDataInicial", "pDataFinal", false, 1.3},
        {"frExportExitCheckSummary", {}, false, pisoExportacao, "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The head office's exits of the year that list the invoices they
        // carried: every carried invoice with its exit, and those exits'
        // ICMS rows, which the totals provider lists the documents from.
        {"frExitFreightList", {"-p", "pOrdenar=1"}, false,
         {PisoTabela("SAI", "CONFRETE",
                     "X.SIGLAESTADO, X.INSCRFEDERAL, X.INSCRESTAD, X.SIGLAESTADODEST, X.INSCRFEDERALDEST, "
                     "X.INSCRESTADDEST, X.NUMERONF, X.ESPECIENF, X.SERIENF, X.SUBSERIENF, X.VALORTOTALNF",
                     1),
          PisoTabela("SAI", "CFOP", kCfop + ", L.SIGLAESTADOORIGEM, L.CODIGOMUNICORIGEM, L.VALORCONTABIL", 1,
                     " and X.TIPOIMPOSTO = 1 and exists (select 1 from LCTOFISSAICONFRETE F where F.CODIGOEMPRESA = "
                     "L.CODIGOEMPRESA and F.CHAVELCTOFISSAI = L.CHAVELCTOFISSAI)")},
         "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The protocol of the head office's year: every ICMS, ISS and IPI
        // line with its document, which the totals provider lists the
        // documents from, and the persons whose registrations the entries show.
        {"frFiscalDocProtocol", {}, false,
         {PisoDe("ENT", "1, 2, 10"), PisoDe("SAI", "1, 2, 10"),
          "select '2025-01-01' as DATALCTOFIS, P.CODIGOPESSOA, P.INSCRFEDERAL from PESSOA P"},
         "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The DMED check of the Palmas branch's year: every DMED row of its
        // exits with its exit.
        {"frDmedCheckSummary", {"-p", "pTotalizar=0", "-p", "pOrdenacao=1"}, false,
         {PisoTabela("SAI", "DMED",
                     "X.TOMADOR, X.INSCRFEDTOMAD, X.BENEFICIARIO, X.INSCRFEDBENEF, X.DATANASCBENEF, X.VALORDMED, "
                     "L.VALORCONTABIL",
                     31)},
         "31", "pDataInicial", "pDataFinal", false, 1.3},
        // The list of issuers of the head office's year: every entry
        // document with its person, and the persons listed (a one-pass book
        // without terms: the graphic model only).
        {"frIssuerList", {"-p", "ReportFor=1"}, false,
         {PisoTabela("ENT", "", "L.CODIGOPESSOA", 1),
          "select '2025-01-01' as DATALCTOFIS, P.CODIGOPESSOA, P.NOMEPESSOA, P.SIGLAESTADO, P.INSCRFEDERAL, "
          "P.INSCRESTAD, P.TIPOINSCR, P.INSCRPROD, P.PRODUTRURAL from PESSOA P"},
         "1", "pDataInicial", "pDataFinal", false, 1.3},
        // The gaps in the numbering of what the Santos branch issued in the
        // year: its exits, its exits' cancelled coupons and the entries it
        // issued itself, each number range read once.
        {"frIssuedFiscalDocs", {}, false,
         {PisoTabela("SAI", "", "L.ESPECIENF, L.SERIENF, L.SUBSERIENF, L.NUMERONFFINAL", 40),
          PisoTabela("SAI", "CFECANC", "X.NUMERONF, X.NUMERONFFINAL", 40),
          PisoTabela("ENT", "", "L.ESPECIENF, L.SERIENF, L.SUBSERIENF", 40, " and L.EMITENTENF = 'P'")},
         "40", "pDataInicial", "pDataFinal", false, 1.3},
        // The head office's cancelled, denied and voided documents of the
        // year on both sides: every tax row of those documents.
        {"frCancelledFiscalDocs", {"-p", "pTipoMovimento=1;2", "-p", "pTipoSituacaoDocumento=2;4;5"}, false,
         PisoAmbos("CFOP", kCfop, 1, " and L.CDSITUACAO in (2, 4, 5)"), "1", "pDataInicial", "pDataFinal", false, 1.3},
    };
    for (auto& l : todos)
        if (l.plugin == "frEntryBook" || l.plugin == "frExitBook" || l.plugin == "frEntryExitBook") l.metaRazao = 1.2;
        // The map prints every section of every month beside what it reads.
        else if (l.plugin == "frMonthlyClosingMap") l.metaRazao = 1.3;
    constexpr double kMetaPico = 2.0, kMetaCrescimento = 10.5;
    // The growth of a run beside that of its floors (a) + (b).
    std::printf("%-29s %9s %9s %8s %8s %8s %8s %8s %7s %8s %8s %8s %7s %7s  %s\n", "livro", "docs", "linhas",
                "relat.s", "(a) s", "(b) des.", "(b) vazio", "(c) s", "razão", "pico MiB", "mês MiB", "pico/mês",
                "cresc.", "pisos", "meta");
    std::map<std::string, std::pair<double, double>> anterior;
    for (long long n : tamanhos) {
        const fs::path banco = pasta / ("lancamentos-" + std::to_string(n) + ".db");
        if (!Atual(banco)) EmFilho(banco.string(), [&] { Gerar(base, banco, n); });
        long long docs = 0;
        {
            TBanco b(banco.string());
            docs = b.Numero("select (select count(*) from LCTOFISENT) + (select count(*) from LCTOFISSAI)");
        }
        for (const auto& l : todos) {
            const std::string& nome = l.Nome();
            if (!livros.empty() && std::find(livros.begin(), livros.end(), l.plugin) == livros.end() &&
                std::find(livros.begin(), livros.end(), nome) == livros.end())
                continue;
            auto args = [&](const fs::path& db, const fs::path& saida) {
                std::vector<std::string> a = {host, "run", l.plugin, "--db", db.string(), "--empresa", "1", "--estab", l.estab};
                if (!l.periodoProprio) a.insert(a.end(), doAno.begin(), doAno.end());
                if (l.livro) a.insert(a.end(), numeracao.begin(), numeracao.end());
                a.insert(a.end(), l.params.begin(), l.params.end());
                a.insert(a.end(), {"-o", saida.string()});
                return a;
            };
            const std::string registro = (pasta / (nome + "-" + std::to_string(n) + ".sql.jsonl")).string();
            fs::remove(registro);
            const std::string tempos = (pasta / (nome + "-" + std::to_string(n) + ".tempos")).string();
            const TMedida rel = Rodar(args(banco, pasta / (nome + "-" + std::to_string(n) + ".pdf")), registro, tempos);
            double desenho = 0;
            std::ifstream(tempos) >> desenho;
            const auto t0 = Relogio::now();
            long long linhas = 0;
            {
                TBanco b(banco.string());
                for (const auto& q : l.piso) linhas += b.Ler(q);
            }
            const double a = std::chrono::duration<double>(Relogio::now() - t0).count();
            // (b): the same pages drawn, and the book's fixed cost on a
            // database without postings.
            const TMedida vaz = Rodar(args(vazio, pasta / (nome + "-vazio.pdf")), "");
            const double b = std::max(desenho, vaz.segundos);
            const double c = Repetir(banco.string(), registro);
            const double razao = rel.segundos / (a + b);
            // The month with most rows, printed alone.
            std::string mes;
            {
                TBanco bb(banco.string());
                // Each floor's rows by month (the floors of a book need not
                // share their columns), added up.
                std::map<std::string, long long> porMes;
                for (const auto& q : l.piso)
                    for (const auto& t : bb.Textos("select substr(DATALCTOFIS, 1, 7) || ' ' || count(*) from (" + q +
                                                   ") group by substr(DATALCTOFIS, 1, 7)"))
                        porMes[t.substr(0, 7)] += std::stoll(t.substr(8));
                long long mais = -1;
                for (const auto& [m, n] : porMes)
                    if (n > mais) mes = m, mais = n;
                if (!l.mes.empty()) mes = l.mes;
            }
            double mibMes = 0;
            // A statement of one month or one year has no month alone.
            if (!mes.empty() && !l.pFinal.empty()) {
                const int ano = std::stoi(mes.substr(0, 4)), m = std::stoi(mes.substr(5, 2));
                static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
                const int ultimo = dias[m - 1] + (m == 2 && ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0));
                char ini[16], fim[16];
                std::snprintf(ini, sizeof ini, "01/%02d/%04d", m, ano);
                std::snprintf(fim, sizeof fim, "%02d/%02d/%04d", ultimo, m, ano);
                auto am = args(banco, pasta / (nome + "-mes.pdf"));
                for (auto& x : am) {
                    if (x.rfind(l.pInicial + "=", 0) == 0) x = l.pInicial + "=" + ini;
                    if (x.rfind(l.pFinal + "=", 0) == 0) x = l.pFinal + "=" + fim;
                }
                mibMes = Rodar(am, "").mib;
            }
            const auto ant = anterior.find(nome);
            char cresc[16] = "-", crescPisos[16] = "-";
            double crescimento = 0;
            if (ant != anterior.end()) {
                crescimento = rel.segundos / ant->second.first;
                std::snprintf(cresc, sizeof cresc, "%.1fx", crescimento);
                std::snprintf(crescPisos, sizeof crescPisos, "%.1fx", (a + b) / ant->second.second);
            }
            char mesMib[16] = "-", picoMes[16] = "-";
            const double pico = mibMes > 0 ? rel.mib / mibMes : 0;
            if (mibMes > 0) {
                std::snprintf(mesMib, sizeof mesMib, "%.0f", mibMes);
                std::snprintf(picoMes, sizeof picoMes, "%.1fx", pico);
            }
            std::string meta;
            if (n == tamanhos.back()) {
                if (razao > l.metaRazao) meta += " razão";
                if (pico > kMetaPico) meta += " pico";
                if (crescimento > kMetaCrescimento) meta += " cresc.";
                meta = meta.empty() ? "ok" : meta.substr(1);
            }
            std::printf("%-29s %9lld %9lld %8.2f %8.2f %8.2f %8.2f %8.2f %7.2f %8.0f %8s %8s %7s %7s  %s\n",
                        nome.c_str(), docs, linhas, rel.segundos, a, desenho, vaz.segundos, c, razao, rel.mib,
                        mesMib, picoMes, cresc, crescPisos, meta.c_str());
            std::fflush(stdout);
            anterior[nome] = {rel.segundos, a + b};
        }
    }
    return 0;
}
