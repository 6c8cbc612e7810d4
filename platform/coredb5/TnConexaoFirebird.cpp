#include "TnConexaoFirebird.h"

#include "AoSair.h"

#include <ibase.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#if !defined(_WIN32)
#include <pthread.h>
#include <time.h>
#include <unistd.h>
#endif

#include "DateUtils.h"
#include "Exception.h"
#include "SqlDialeto.h"
#include "SqlMarcadores.h"
#include "SysUtils.h"

using rtl::Variant;

namespace {

// TDateTime counts days from 30/12/1899, the engine from 17/11/1858.
constexpr int kDiasAte1899 = 15018;
constexpr double kFracoesDia = 864000000.0;  // ISC_TIME: 1/10000 s
constexpr int kUtf8 = 4;                     // the engine's number of UTF8

// The engine's settings: FIREBIRD, or the build's folder when unset.
void PrepararAmbiente() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        const char* raiz = std::getenv("FIREBIRD");
        if (raiz && *raiz) return;
#if defined(NRW_FIREBIRD_RAIZ)
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path(NRW_FIREBIRD_RAIZ) / "firebird.conf", ec)) {
#if defined(_WIN32)
            _putenv_s("FIREBIRD", NRW_FIREBIRD_RAIZ);
#else
            setenv("FIREBIRD", NRW_FIREBIRD_RAIZ, 0);
#endif
        }
#endif
    });
}

std::string Inicio(const std::string& sql) {
    std::string out;
    bool branco = false;
    for (char c : rtl::Trim(sql)) {
        const bool b = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (b) {
            branco = true;
            continue;
        }
        if (branco && !out.empty()) {
            if (std::count(out.begin(), out.end(), ' ') == 5) break;
            out += ' ';
        }
        branco = false;
        out += c;
        if (out.size() > 80) break;
    }
    return out;
}

// The engine's text of a status vector.
std::string TextoDoStatus(const ISC_STATUS* st) {
    std::string out;
    char buf[1024];
    const ISC_STATUS* p = st;
    while (fb_interpret(buf, sizeof buf, &p) > 0) {
        if (!out.empty()) out += "; ";
        out += buf;
    }
    return out;
}

bool Tem(const ISC_STATUS* st, ISC_STATUS codigo) {
    for (const ISC_STATUS* p = st; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        if (tipo == isc_arg_cstring) {
            p += 2;
            continue;
        }
        if (tipo == isc_arg_gds && *p == codigo) return true;
        ++p;
    }
    return false;
}

// The text argument that follows a code in the status vector (the table or
// column a message names).
std::string NomeApos(const ISC_STATUS* st, ISC_STATUS codigo) {
    bool achou = false;
    for (const ISC_STATUS* p = st; *p != isc_arg_end;) {
        const ISC_STATUS tipo = *p++;
        if (tipo == isc_arg_cstring) {
            p += 2;
            continue;
        }
        if (tipo == isc_arg_gds && *p == codigo) achou = true;
        if (achou && tipo == isc_arg_string) return reinterpret_cast<const char*>(*p);
        ++p;
    }
    return "";
}

// The engine's reason in Portuguese, with its own words after it.
std::string Motivo(const ISC_STATUS* st) {
    const std::string original = TextoDoStatus(st);
    std::string pt;
    if (Tem(st, isc_lock_conflict) || Tem(st, isc_deadlock) || Tem(st, isc_update_conflict) ||
        Tem(st, isc_lock_timeout))
        pt = "o banco de dados está em uso por outro processo; tente novamente em instantes";
    else if (Tem(st, isc_read_only_database) || Tem(st, isc_read_only_trans))
        pt = "o banco de dados só pode ser lido (arquivo ou pasta sem permissão de gravação)";
    else if (Tem(st, isc_bad_db_format) || Tem(st, isc_wrong_ods))
        pt = "o arquivo não é um banco de dados";
    else if (Tem(st, isc_io_error))
        pt = "o arquivo do banco de dados não pôde ser aberto";
    else if (Tem(st, isc_no_priv) || Tem(st, isc_login))
        pt = "acesso negado ao banco de dados";
    else if (Tem(st, isc_no_dup) || Tem(st, isc_unique_key_violation) || Tem(st, isc_foreign_key) ||
             Tem(st, isc_not_valid) || Tem(st, isc_check_constraint) || Tem(st, isc_primary_key_ref))
        pt = "o registro viola uma restrição do banco de dados";
    else if (Tem(st, isc_string_truncation))
        pt = "um texto é mais longo do que a sua coluna admite";
    else if (Tem(st, isc_numeric_out_of_range) || Tem(st, isc_arith_except))
        pt = "um número está fora do que a sua coluna admite";
    else if (Tem(st, isc_virmemexh))
        pt = "memória insuficiente";
    else if (Tem(st, isc_dsql_relation_err))
        pt = "a tabela " + NomeApos(st, isc_dsql_relation_err) + " não existe no banco de dados";
    else if (Tem(st, isc_dsql_field_err))
        pt = "a coluna " + NomeApos(st, isc_dsql_field_err) + " não existe";
    else if (Tem(st, isc_dsql_token_unk_err) || Tem(st, isc_command_end_err))
        pt = "erro de sintaxe no comando SQL";
    else
        pt = "erro do banco de dados";
    return pt + " (" + original + ")";
}

// How an error of a statement begins.
std::string Contexto(const std::string& sql) { return "Erro ao executar \"" + Inicio(sql) + "...\": "; }

[[noreturn]] void Falha(const ISC_STATUS* st, const std::string& sql) { throw rtl::Exception(Contexto(sql) + Motivo(st)); }

// A parameter block: version byte, then tag, length, bytes.
struct TBloco {
    std::string b;
    explicit TBloco(char versao) { b.push_back(versao); }
    void Texto(char tag, const std::string& v) {
        b.push_back(tag);
        b.push_back(static_cast<char>(v.size()));
        b += v;
    }
    void Inteiro(char tag, int v) {
        b.push_back(tag);
        b.push_back(4);
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((static_cast<unsigned>(v) >> (8 * i)) & 0xff));
    }
    void Marca(char tag) { b.push_back(tag); }
    short Tamanho() const { return static_cast<short>(b.size()); }
    const char* Dados() const { return b.data(); }
    char* Dados() { return b.data(); }
};

// An XSQLDA with its buffers.
struct TArea {
    std::vector<char> mem;
    std::vector<std::vector<char>> dados;
    std::vector<short> ind;
    XSQLDA* da() { return reinterpret_cast<XSQLDA*>(mem.data()); }
    void Alocar(int n) {
        mem.assign(XSQLDA_LENGTH(std::max(n, 1)), 0);
        da()->version = SQLDA_VERSION1;
        da()->sqln = static_cast<short>(std::max(n, 1));
    }
    // Buffers for what the engine described.
    void Preparar() {
        XSQLDA* d = da();
        dados.assign(static_cast<std::size_t>(d->sqld), {});
        ind.assign(static_cast<std::size_t>(d->sqld), 0);
        for (int i = 0; i < d->sqld; ++i) {
            XSQLVAR& v = d->sqlvar[i];
            std::size_t n = static_cast<std::size_t>(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? 2 : 0);
            dados[i].assign(std::max<std::size_t>(n, 8), 0);
            v.sqldata = dados[i].data();
            v.sqlind = &ind[i];
        }
    }
};

bool EhDDL(const std::string& sql) {
    const std::string t = rtl::UpperCase(rtl::Trim(sql));
    for (const char* p : {"CREATE", "ALTER", "DROP", "RECREATE", "COMMENT", "GRANT", "REVOKE"})
        if (t.rfind(p, 0) == 0) return true;
    return false;
}

// Bytes of the first n characters of a UTF-8 text.
std::size_t BytesDe(const char* s, std::size_t bytes, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t c = 0; c < n && i < bytes; ++c) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    }
    return std::min(i, bytes);
}

rtl::TDateTime DeData(ISC_DATE d) { return static_cast<double>(d - kDiasAte1899); }
rtl::TDateTime DeHora(ISC_TIME t) { return static_cast<double>(t) / kFracoesDia; }

// The engine's lock timeout: whole seconds, at least one.
int SegundosDeEspera(int milissegundos) { return std::max(1, (milissegundos + 999) / 1000); }

// The engine's calls of a connection run on a thread of their own, watched
// from the caller's. The engine ends its waits for rows and tables itself
// (the lock timeout), and frees what a process that died held once its
// DeadlockTimeout passes; but a wait for its lock table, left locked by a
// process killed inside it, or for a page that a stopped process holds, has
// no end, and no cancel reaches it. A call whose thread shows no sign of work
// for the wait's length is given up: the caller gets its error, and the
// thread is left to its wait with the connection.
class TExecutor {
public:
    TExecutor() : FEstado(std::make_shared<TEstado>()) {
        FThread = std::thread([e = FEstado] { e->Laco(); });
#if !defined(_WIN32)
        if (pthread_getcpuclockid(FThread.native_handle(), &FRelogio) != 0) FRelogio = CLOCK_MONOTONIC;
#endif
    }
    ~TExecutor() {
        if (FAbandonado) {
            FThread.detach();  // the state stays with the thread
            return;
        }
        {
            std::lock_guard<std::mutex> l(FEstado->m);
            FEstado->fim = true;
        }
        FEstado->cv.notify_all();
        FThread.join();
    }
    TExecutor(const TExecutor&) = delete;
    TExecutor& operator=(const TExecutor&) = delete;

    // Runs f on the engine's thread and raises here what it raised. False
    // when f showed no work for limite: it is left running, and every later
    // call is false at once. What f touches must outlive it.
    bool Rodar(std::function<void()> f, std::chrono::milliseconds limite) {
        using namespace std::chrono;
        if (FAbandonado) return false;
        TEstado& e = *FEstado;
        std::unique_lock<std::mutex> l(e.m);
        e.tarefa = std::move(f);
        e.feita = false;
        e.erro = nullptr;
        e.cv.notify_all();
        auto desde = steady_clock::now(), fatia = desde;
        auto cpu = Processador();
        long long es = EntradaESaida(e.tid);
        while (!e.cv.wait_for(l, milliseconds(100), [&] { return e.feita; })) {
            const auto agora = steady_clock::now();
            if (agora - fatia >= seconds(1)) {
                const auto c = Processador();
                const long long x = EntradaESaida(e.tid);
                if (c - cpu >= (agora - fatia) / 10 || x - es >= kBytesPorSegundo) desde = agora;
                fatia = agora;
                cpu = c;
                es = x;
            }
            if (agora - desde >= limite) {
                FAbandonado = true;
                return false;
            }
        }
        if (e.erro) std::rethrow_exception(std::exchange(e.erro, nullptr));
        return true;
    }
    bool Abandonado() const { return FAbandonado; }

private:
    // Work, in a second: a tenth of it on the processor, or this much read
    // and written (a few pages). A lock wait of the engine wakes now and then
    // to look again, for far less (some milliseconds, a page).
    static constexpr long long kBytesPorSegundo = 64 * 1024;

    struct TEstado {
        std::mutex m;
        std::condition_variable cv;
        std::function<void()> tarefa;
        std::exception_ptr erro;
        bool feita = true, fim = false;
        long tid = 0;
        void Laco() {
            std::unique_lock<std::mutex> l(m);
#if defined(__linux__)
            tid = static_cast<long>(gettid());
#endif
            for (;;) {
                cv.wait(l, [&] { return fim || tarefa; });
                if (!tarefa) return;
                auto f = std::move(tarefa);
                tarefa = nullptr;
                l.unlock();
                std::exception_ptr x;
                try {
                    f();
                } catch (...) {
                    x = std::current_exception();
                }
                l.lock();
                erro = x;
                feita = true;
                cv.notify_all();
            }
        }
    };

    // The thread's time on the processor (elsewhere than on POSIX, the
    // time itself: no call is ever given up there).
    std::chrono::nanoseconds Processador() const {
#if defined(_WIN32)
        return std::chrono::steady_clock::now().time_since_epoch();
#else
        timespec t{};
        clock_gettime(FRelogio, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
#endif
    }
    // What the thread has read and written so far, where the system counts it.
    static long long EntradaESaida(long tid) {
        long long total = 0;
#if defined(__linux__)
        std::ifstream io("/proc/self/task/" + std::to_string(tid) + "/io");
        std::string nome;
        long long n = 0;
        while (io >> nome >> n)
            if (nome == "rchar:" || nome == "wchar:") total += n;
#else
        (void)tid;
#endif
        return total;
    }

    std::shared_ptr<TEstado> FEstado;
    std::thread FThread;
#if !defined(_WIN32)
    clockid_t FRelogio = CLOCK_MONOTONIC;
#endif
    bool FAbandonado = false;
};

// Once a call is left waiting, the process ends without the engine's own
// shutdown, which would wait for it too; with the code it was ending with.
void SairSemDesligarOMotor() {
    static std::once_flag uma;
    std::call_once(uma, [] {
#if defined(__GLIBC__)
        on_exit(
            [](int codigo, void*) {
                std::cout.flush();
                std::cerr.flush();
                std::fflush(nullptr);
                _exit(codigo);
            },
            nullptr);
#endif
    });
}

// How long the engine may give no sign of progress: the lock timeout, which
// ends a lock wait with the engine's own error first, and a margin.
std::chrono::milliseconds LimiteSemResposta(int espera) {
    return std::chrono::seconds(SegundosDeEspera(espera) + 5);
}

// What a call given up says, as a lock wait that ran out does.
std::string SemResposta(int espera) {
    return "o banco de dados está em uso por outro processo; tente novamente em instantes (sem resposta em " +
           std::to_string(LimiteSemResposta(espera).count() / 1000) + " s)";
}

}  // namespace

struct TnConexaoFirebird::TImpl {
    isc_db_handle db = 0;
    isc_tr_handle escrita = 0;  // the transaction the caller opened
    isc_tr_handle leitura = 0;  // reads outside it: read committed, read only
    int espera = TnConexaoSQLite::EsperaPadrao;
    int trava = -1;  // the write-lock table: -1 not looked up yet

    struct TPreparado {
        isc_stmt_handle st = 0;
        TSqlMarcadores m;
        TArea entrada, saida;
        int tipo = 0;  // isc_info_sql_stmt_*
    };
    std::unordered_map<std::string, std::unique_ptr<TPreparado>> preparados;

    void Liberar(TPreparado& p) {
        ISC_STATUS_ARRAY st;
        if (p.st) isc_dsql_free_statement(st, &p.st, DSQL_drop);
    }
    void LimparPreparados() {
        for (auto& [k, p] : preparados) Liberar(*p);
        preparados.clear();
    }
    // What is left open, given back to the engine.
    void Fechar() {
        ISC_STATUS_ARRAY st;
        LimparPreparados();
        if (escrita) isc_rollback_transaction(st, &escrita);
        if (leitura) isc_commit_transaction(st, &leitura);
        if (db) isc_detach_database(st, &db);
    }

    // Every call into the engine runs on this thread. Once one is given up,
    // the connection says so at once, and keeps this object for the call
    // still waiting in it.
    TExecutor motor;
    void Chamar(const std::string& contexto, std::function<void()> f) {
        if (!motor.Rodar(std::move(f), LimiteSemResposta(espera))) {
            SairSemDesligarOMotor();
            throw rtl::Exception(contexto + SemResposta(espera));
        }
    }

    void Abrir(const std::string& arquivo, bool criar, bool sincrona) {
        TBloco dpb(isc_dpb_version1);
        // The embedded engine trusts the name it is given: the owner of the
        // schema, so that every table can be read and written.
        dpb.Texto(isc_dpb_user_name, "SYSDBA");
        dpb.Texto(isc_dpb_lc_ctype, "UTF8");
        ISC_STATUS_ARRAY st;
        if (criar) {
            TBloco c = dpb;
            c.Texto(isc_dpb_set_db_charset, "UTF8");
            c.Inteiro(isc_dpb_sql_dialect, 3);
            c.Inteiro(isc_dpb_page_size, 16384);
            c.Inteiro(isc_dpb_force_write, sincrona ? 1 : 0);
            if (isc_create_database(st, 0, arquivo.c_str(), &db, c.Tamanho(), c.Dados(), 0)) {
                db = 0;
                throw rtl::Exception("Não foi possível criar o banco de dados '" + arquivo + "': " + Motivo(st));
            }
            return;
        }
        if (isc_attach_database(st, 0, arquivo.c_str(), &db, dpb.Tamanho(), dpb.Dados())) {
            db = 0;
            throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + Motivo(st));
        }
    }

    bool TemTrava() {
        if (trava < 0) {
            trava = 0;  // while looking, no reservation
            TnClientDataSet ds;
            std::vector<TFieldDef> defs;
            std::vector<std::vector<Variant>> rows;
            Ler("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :n", {std::string(TabelaTrava)}, defs, rows);
            trava = rows.empty() ? 0 : 1;
        }
        return trava == 1;
    }

    // A writing transaction: the latest committed rows, waiting for locks as
    // long as the wait allows, and the write-lock table reserved first.
    isc_tr_handle IniciarEscrita() {
        TBloco tpb(isc_tpb_version3);
        tpb.Marca(isc_tpb_write);
        tpb.Marca(isc_tpb_read_committed);
        tpb.Marca(isc_tpb_rec_version);
        tpb.Marca(isc_tpb_wait);
        tpb.Inteiro(isc_tpb_lock_timeout, SegundosDeEspera(espera));
        if (TemTrava()) {
            tpb.Texto(isc_tpb_lock_write, TabelaTrava);
            tpb.Marca(isc_tpb_protected);
        }
        ISC_STATUS_ARRAY st;
        isc_tr_handle tr = 0;
        if (isc_start_transaction(st, &tr, 1, &db, static_cast<unsigned short>(tpb.Tamanho()), tpb.Dados()))
            Falha(st, "BEGIN");
        return tr;
    }

    isc_tr_handle& Leitura() {
        if (escrita) return escrita;
        if (!leitura) {
            TBloco tpb(isc_tpb_version3);
            tpb.Marca(isc_tpb_read);
            tpb.Marca(isc_tpb_read_committed);
            tpb.Marca(isc_tpb_rec_version);
            tpb.Marca(isc_tpb_nowait);
            ISC_STATUS_ARRAY st;
            if (isc_start_transaction(st, &leitura, 1, &db, static_cast<unsigned short>(tpb.Tamanho()), tpb.Dados()))
                Falha(st, "BEGIN");
        }
        return leitura;
    }
    // Ends the read transaction, so that a change of the tables it read is
    // not held back by it.
    void FecharLeitura() {
        ISC_STATUS_ARRAY st;
        if (leitura) isc_commit_transaction(st, &leitura);
    }

    // The statement prepared once and kept for the next run of its text.
    TPreparado& Preparar(const std::string& sql, isc_tr_handle& tr) {
        auto it = preparados.find(sql);
        if (it != preparados.end()) return *it->second;
        if (preparados.size() >= 256) LimparPreparados();
        auto p = std::make_unique<TPreparado>();
        Preparar(*p, sql, tr);
        return *preparados.emplace(sql, std::move(p)).first->second;
    }
    void Preparar(TPreparado& p, const std::string& sql, isc_tr_handle& tr) {
        p.m = PrepararMarcadores(SemEscapes(sql));
        ISC_STATUS_ARRAY st;
        if (isc_dsql_allocate_statement(st, &db, &p.st)) Falha(st, sql);
        p.saida.Alocar(20);
        if (isc_dsql_prepare(st, &tr, &p.st, 0, p.m.SqlPosicional.c_str(), SQL_DIALECT_V6, p.saida.da())) {
            Liberar(p);
            Falha(st, sql);
        }
        if (p.saida.da()->sqld > p.saida.da()->sqln) {
            p.saida.Alocar(p.saida.da()->sqld);
            if (isc_dsql_describe(st, &p.st, SQL_DIALECT_V6, p.saida.da())) {
                Liberar(p);
                Falha(st, sql);
            }
        }
        p.saida.Preparar();
        p.entrada.Alocar(static_cast<int>(p.m.Ocorrencias.size()));
        if (isc_dsql_describe_bind(st, &p.st, SQL_DIALECT_V6, p.entrada.da())) {
            Liberar(p);
            Falha(st, sql);
        }
        char item = isc_info_sql_stmt_type, buf[16] = {};
        if (isc_dsql_sql_info(st, &p.st, 1, &item, sizeof buf, buf)) {
            Liberar(p);
            Falha(st, sql);
        }
        if (buf[0] == isc_info_sql_stmt_type) {
            const short n = static_cast<short>(isc_vax_integer(buf + 1, 2));
            p.tipo = static_cast<int>(isc_vax_integer(buf + 3, n));
        }
    }

    // The values into the markers' slots, each as its own kind; the engine
    // converts them to the column's.
    static void Ligar(TPreparado& p, const std::string& sql, const rtl::TVariantArray& valores) {
        const TSqlMarcadores& m = p.m;
        if (valores.size() != m.Nomes.size()) {
            std::string nomes;
            for (const auto& n : m.Nomes) nomes += (nomes.empty() ? ":" : ", :") + n;
            throw rtl::Exception("\"" + Inicio(sql) + "...\": " + std::to_string(m.Nomes.size()) + " marcador(es) (" +
                                 nomes + ") e " + std::to_string(valores.size()) + " valor(es) informados");
        }
        XSQLDA* d = p.entrada.da();
        if (d->sqld != static_cast<short>(m.Ocorrencias.size()))
            throw rtl::Exception("\"" + Inicio(sql) + "...\": os marcadores não correspondem aos do comando");
        p.entrada.dados.assign(static_cast<std::size_t>(d->sqld), {});
        p.entrada.ind.assign(static_cast<std::size_t>(d->sqld), 0);
        for (int i = 0; i < d->sqld; ++i) {
            XSQLVAR& v = d->sqlvar[i];
            const Variant& x = valores[m.Ocorrencias[static_cast<std::size_t>(i)]];
            auto& buf = p.entrada.dados[static_cast<std::size_t>(i)];
            short& ind = p.entrada.ind[static_cast<std::size_t>(i)];
            v.sqlind = &ind;
            v.sqlscale = 0;
            auto guardar = [&](short tipo, const void* dado, std::size_t n) {
                v.sqltype = static_cast<short>(tipo | 1);
                v.sqllen = static_cast<short>(n);
                buf.assign(static_cast<const char*>(dado), static_cast<const char*>(dado) + n);
                buf.push_back(0);  // never an empty buffer, even for ''
                v.sqldata = buf.data();
                ind = 0;
            };
            switch (x.Type()) {
                case rtl::TVarType::Null: {
                    v.sqltype = static_cast<short>(v.sqltype | 1);
                    buf.assign(static_cast<std::size_t>(std::max<short>(v.sqllen, 8)) + 2, 0);
                    v.sqldata = buf.data();
                    ind = -1;
                    break;
                }
                case rtl::TVarType::Boolean:
                    if ((v.sqltype & ~1) == SQL_BOOLEAN) {
                        const FB_BOOLEAN b = x.AsBoolean() ? FB_TRUE : FB_FALSE;
                        guardar(SQL_BOOLEAN, &b, sizeof b);
                        break;
                    }
                    [[fallthrough]];
                case rtl::TVarType::Integer: {
                    const ISC_INT64 n = x.AsInteger();
                    guardar(SQL_INT64, &n, sizeof n);
                    break;
                }
                case rtl::TVarType::Float:
                case rtl::TVarType::Currency: {
                    const double f = x.AsFloat();
                    guardar(SQL_DOUBLE, &f, sizeof f);
                    break;
                }
                case rtl::TVarType::Date: {
                    const double t = x.AsDate();
                    const double dia = std::floor(t);
                    if (t == dia) {
                        const ISC_DATE dt = static_cast<ISC_DATE>(dia) + kDiasAte1899;
                        guardar(SQL_TYPE_DATE, &dt, sizeof dt);
                    } else {
                        ISC_TIMESTAMP ts;
                        ts.timestamp_date = static_cast<ISC_DATE>(dia) + kDiasAte1899;
                        // Cut, never rounded: the last instant of a day
                        // (23:59:59.999) stays in that day.
                        ts.timestamp_time = static_cast<ISC_TIME>(
                            std::min(std::floor((t - dia) * kFracoesDia + 1e-3), kFracoesDia - 1));
                        guardar(SQL_TIMESTAMP, &ts, sizeof ts);
                    }
                    break;
                }
                case rtl::TVarType::String: {
                    const std::string& s = x.AsString();
                    if (s.size() > 32000) throw rtl::Exception("\"" + Inicio(sql) + "...\": texto longo demais");
                    guardar(SQL_TEXT, s.data(), s.size());
                    v.sqlsubtype = kUtf8;
                    break;
                }
            }
        }
    }

    static TFieldDef Def(const XSQLVAR& v, int c) {
        TFieldDef d;
        d.Name = v.aliasname_length > 0 ? std::string(v.aliasname, static_cast<std::size_t>(v.aliasname_length))
                                        : "COLUNA" + std::to_string(c + 1);
        const int bpc = (v.sqlsubtype & 0xff) == kUtf8 ? 4 : 1;
        switch (v.sqltype & ~1) {
            case SQL_SHORT: d.DataType = v.sqlscale < 0 ? TFieldType::ftFloat : TFieldType::ftSmallint; break;
            case SQL_LONG: d.DataType = v.sqlscale < 0 ? TFieldType::ftFloat : TFieldType::ftInteger; break;
            case SQL_INT64: d.DataType = v.sqlscale < 0 ? TFieldType::ftFloat : TFieldType::ftLargeint; break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT: d.DataType = TFieldType::ftFloat; break;
            case SQL_TYPE_DATE: d.DataType = TFieldType::ftDate; break;
            case SQL_TIMESTAMP:
            case SQL_TYPE_TIME: d.DataType = TFieldType::ftDateTime; break;
            case SQL_BOOLEAN: d.DataType = TFieldType::ftBoolean; break;
            case SQL_BLOB: d.DataType = TFieldType::ftMemo; break;
            case SQL_TEXT:
            case SQL_VARYING:
                d.DataType = TFieldType::ftString;
                d.Size = v.sqllen / bpc;
                break;
            default: d.DataType = TFieldType::ftString; break;
        }
        return d;
    }

    Variant Blob(isc_tr_handle& tr, ISC_QUAD id, const std::string& sql) {
        ISC_STATUS_ARRAY st;
        isc_blob_handle b = 0;
        if (isc_open_blob2(st, &db, &tr, &b, &id, 0, nullptr)) Falha(st, sql);
        std::string out;
        char buf[8192];
        for (;;) {
            unsigned short lido = 0;
            const ISC_STATUS rc = isc_get_segment(st, &b, &lido, sizeof buf, buf);
            if (rc && st[1] != isc_segment) break;
            out.append(buf, lido);
        }
        isc_close_blob(st, &b);
        return Variant(out);
    }

    Variant Valor(const XSQLVAR& v, isc_tr_handle& tr, const std::string& sql) {
        if ((v.sqltype & 1) && *v.sqlind < 0) return Variant();
        const char* p = v.sqldata;
        auto escala = [&](double n) {
            return v.sqlscale < 0 ? Variant(n / std::pow(10.0, -v.sqlscale)) : Variant(static_cast<long long>(n));
        };
        switch (v.sqltype & ~1) {
            case SQL_SHORT: {
                short n;
                std::memcpy(&n, p, sizeof n);
                return v.sqlscale < 0 ? escala(n) : Variant(static_cast<long long>(n));
            }
            case SQL_LONG: {
                ISC_LONG n;
                std::memcpy(&n, p, sizeof n);
                return v.sqlscale < 0 ? escala(n) : Variant(static_cast<long long>(n));
            }
            case SQL_INT64: {
                ISC_INT64 n;
                std::memcpy(&n, p, sizeof n);
                return v.sqlscale < 0 ? escala(static_cast<double>(n)) : Variant(static_cast<long long>(n));
            }
            case SQL_FLOAT: {
                float f;
                std::memcpy(&f, p, sizeof f);
                return Variant(static_cast<double>(f));
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                double f;
                std::memcpy(&f, p, sizeof f);
                return Variant(f);
            }
            case SQL_TYPE_DATE: {
                ISC_DATE d;
                std::memcpy(&d, p, sizeof d);
                return Variant::FromDate(DeData(d));
            }
            case SQL_TYPE_TIME: {
                ISC_TIME t;
                std::memcpy(&t, p, sizeof t);
                return Variant::FromDate(DeHora(t));
            }
            case SQL_TIMESTAMP: {
                ISC_TIMESTAMP ts;
                std::memcpy(&ts, p, sizeof ts);
                return Variant::FromDate(DeData(ts.timestamp_date) + DeHora(ts.timestamp_time));
            }
            case SQL_BOOLEAN: return Variant(*reinterpret_cast<const FB_BOOLEAN*>(p) != FB_FALSE);
            case SQL_TEXT: {
                // A CHAR comes padded to its length: the blanks after the
                // value are not part of it.
                const std::size_t bpc = (v.sqlsubtype & 0xff) == kUtf8 ? 4 : 1;
                std::size_t n = BytesDe(p, static_cast<std::size_t>(v.sqllen), static_cast<std::size_t>(v.sqllen) / bpc);
                while (n > 0 && p[n - 1] == ' ') --n;
                return Variant(std::string(p, n));
            }
            case SQL_VARYING: {
                short n;
                std::memcpy(&n, p, sizeof n);
                return Variant(std::string(p + 2, static_cast<std::size_t>(n)));
            }
            case SQL_BLOB: {
                ISC_QUAD id;
                std::memcpy(&id, p, sizeof id);
                return Blob(tr, id, sql);
            }
            default: return Variant();
        }
    }

    void Ler(const std::string& sql, const rtl::TVariantArray& valores, std::vector<TFieldDef>& defs,
             std::vector<std::vector<Variant>>& rows) {
        isc_tr_handle& tr = Leitura();
        TPreparado& p = Preparar(sql, tr);
        Abrir(p, tr, sql, valores, defs);
        struct TFechar {
            isc_stmt_handle* st;
            ~TFechar() {
                ISC_STATUS_ARRAY s;
                isc_dsql_free_statement(s, st, DSQL_close);
            }
        } fechar{&p.st};
        rows.clear();
        if (EhSelect(p)) Buscar(p, tr, sql, 0, rows);
    }

    static bool EhSelect(const TPreparado& p) {
        return p.tipo == isc_info_sql_stmt_select || p.tipo == isc_info_sql_stmt_select_for_upd;
    }
    // Runs a prepared statement: its cursor open, its columns in defs.
    void Abrir(TPreparado& p, isc_tr_handle& tr, const std::string& sql, const rtl::TVariantArray& valores,
               std::vector<TFieldDef>& defs) {
        Ligar(p, sql, valores);
        ISC_STATUS_ARRAY st;
        XSQLDA* out = p.saida.da();
        if (isc_dsql_execute(st, &tr, &p.st, SQL_DIALECT_V6, p.m.Ocorrencias.empty() ? nullptr : p.entrada.da()))
            Falha(st, sql);
        defs.clear();
        for (int c = 0; c < out->sqld; ++c) defs.push_back(Def(out->sqlvar[c], c));
        TnConexao::NomearRepetidas(defs);
    }
    // Up to n rows of the open cursor (0: all it has) after those in rows;
    // true once it has no more.
    bool Buscar(TPreparado& p, isc_tr_handle& tr, const std::string& sql, std::size_t n,
                std::vector<std::vector<Variant>>& rows) {
        ISC_STATUS_ARRAY st;
        XSQLDA* out = p.saida.da();
        while (n == 0 || rows.size() < n) {
            const ISC_STATUS rc = isc_dsql_fetch(st, &p.st, SQL_DIALECT_V6, out);
            if (rc == 100) return true;
            if (rc) Falha(st, sql);
            std::vector<Variant> row(static_cast<std::size_t>(out->sqld));
            for (int c = 0; c < out->sqld; ++c) row[static_cast<std::size_t>(c)] = Valor(out->sqlvar[c], tr, sql);
            rows.push_back(std::move(row));
        }
        return false;
    }

    // A SELECT read a lot a call. Its statement is its own: a prepared one
    // may run again, or be freed, while the caller holds a lot. It reads in
    // the transaction a whole read would.
    struct TCursor {
        std::string sql;
        TPreparado p;
        isc_tr_handle tr = 0;
        std::vector<TFieldDef> defs;
        std::vector<std::vector<Variant>> lote;
        bool fim = false;
    };
    void Abrir(TCursor& c, const rtl::TVariantArray& valores) {
        c.tr = Leitura();
        Preparar(c.p, c.sql, c.tr);
        Abrir(c.p, c.tr, c.sql, valores, c.defs);
        c.fim = !EhSelect(c.p);
    }
    void Buscar(TCursor& c, std::size_t n) {
        c.lote.clear();
        c.fim = Buscar(c.p, c.tr, c.sql, n, c.lote);
    }
    // Closes the cursor with its statement.
    void Fechar(TCursor& c) { Liberar(c.p); }

    int Rodar(isc_tr_handle& tr, const std::string& sql, const rtl::TVariantArray& valores) {
        TPreparado& p = Preparar(sql, tr);
        Ligar(p, sql, valores);
        ISC_STATUS_ARRAY st;
        XSQLDA* in = p.m.Ocorrencias.empty() ? nullptr : p.entrada.da();
        if (p.tipo == isc_info_sql_stmt_select || p.tipo == isc_info_sql_stmt_select_for_upd) {
            if (isc_dsql_execute(st, &tr, &p.st, SQL_DIALECT_V6, in)) Falha(st, sql);
            ISC_STATUS rc;
            while ((rc = isc_dsql_fetch(st, &p.st, SQL_DIALECT_V6, p.saida.da())) == 0) {
            }
            ISC_STATUS_ARRAY s2;
            isc_dsql_free_statement(s2, &p.st, DSQL_close);
            if (rc != 100) Falha(st, sql);
            return 0;
        }
        XSQLDA* out = p.saida.da()->sqld > 0 ? p.saida.da() : nullptr;
        if (isc_dsql_execute2(st, &tr, &p.st, SQL_DIALECT_V6, in, out)) Falha(st, sql);
        char item = isc_info_sql_records, buf[64] = {};
        if (isc_dsql_sql_info(st, &p.st, 1, &item, sizeof buf, buf) || buf[0] != isc_info_sql_records) return 0;
        int total = 0;
        for (const char* q = buf + 3; *q != isc_info_end && q < buf + sizeof buf - 3;) {
            const char tag = *q++;
            const short n = static_cast<short>(isc_vax_integer(q, 2));
            q += 2;
            const int valor = static_cast<int>(isc_vax_integer(q, n));
            q += n;
            if (tag == isc_info_req_insert_count || tag == isc_info_req_update_count || tag == isc_info_req_delete_count)
                total += valor;
        }
        return total;
    }

    // A statement outside the caller's transaction commits on its own.
    int Escrever(const std::string& sql, const rtl::TVariantArray& valores) {
        if (escrita) return Rodar(escrita, sql, valores);
        const bool ddl = EhDDL(sql);
        if (ddl) {
            LimparPreparados();
            FecharLeitura();
        }
        isc_tr_handle tr = IniciarEscrita();
        // A statement that fails is undone with its transaction.
        auto desfazer = rtl::AoSair([&] {
            ISC_STATUS_ARRAY st;
            isc_rollback_transaction(st, &tr);
            if (ddl) LimparPreparados();
        });
        const int n = Rodar(tr, sql, valores);
        desfazer.Cancelar();
        // A DDL statement leaves nothing prepared that would keep the
        // changed table in use.
        if (ddl) LimparPreparados();
        ISC_STATUS_ARRAY st;
        if (isc_commit_transaction(st, &tr)) {
            ISC_STATUS_ARRAY s2;
            isc_rollback_transaction(s2, &tr);
            Falha(st, "COMMIT");
        }
        if (ddl) trava = -1;
        return n;
    }
};

TnConexaoFirebird::TnConexaoFirebird(const std::string& arquivo, bool criar, bool sincrona)
    : F(std::make_unique<TImpl>()), FArquivo(arquivo) {
    PrepararAmbiente();
    std::error_code ec;
    const bool existe = std::filesystem::exists(arquivo, ec);
    if (!criar && !existe)
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo +
                             "': o arquivo do banco de dados não existe");
    const bool novo = criar && !existe;
    TImpl* impl = F.get();
    // An engine that gave up keeps what it holds: it is never torn down.
    auto abandonar = rtl::AoSair([this] {
        if (F->motor.Abandonado()) (void)F.release();
    });
    F->Chamar(std::string(novo ? "Não foi possível criar" : "Não foi possível abrir") + " o banco de dados '" + arquivo + "': ",
              [impl, arquivo, novo, sincrona] { impl->Abrir(arquivo, novo, sincrona); });
    abandonar.Cancelar();
}

TnConexaoFirebird::~TnConexaoFirebird() {
    TImpl* impl = F.get();
    if (!F->motor.Abandonado()) F->motor.Rodar([impl] { impl->Fechar(); }, LimiteSemResposta(F->espera));
    // A call still waiting in the engine keeps what it uses.
    if (F->motor.Abandonado()) {
        SairSemDesligarOMotor();
        (void)F.release();
    }
}

void TnConexaoFirebird::DefinirGravacaoSincrona(const std::string& arquivo, bool sincrona) {
    PrepararAmbiente();
    TExecutor motor;
    const bool feito = motor.Rodar(
        [arquivo, sincrona] {
            TBloco dpb(isc_dpb_version1);
            dpb.Texto(isc_dpb_user_name, "SYSDBA");
            dpb.Inteiro(isc_dpb_force_write, sincrona ? 1 : 0);
            ISC_STATUS_ARRAY st;
            isc_db_handle db = 0;
            if (isc_attach_database(st, 0, arquivo.c_str(), &db, dpb.Tamanho(), dpb.Dados()))
                throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + Motivo(st));
            isc_detach_database(st, &db);
        },
        LimiteSemResposta(TnConexaoSQLite::EsperaPadrao));
    if (!feito) {
        SairSemDesligarOMotor();
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo +
                             "': " + SemResposta(TnConexaoSQLite::EsperaPadrao));
    }
}

void TnConexaoFirebird::Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) {
    ConsultarPorLinhas(sql, valores, dest);
}

// What the engine's thread reads and writes lives in the call itself, so that
// a call given up touches nothing of its caller's.
void TnConexaoFirebird::ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores,
                                        std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>>& rows) {
    struct TLido {
        std::vector<TFieldDef> defs;
        std::vector<std::vector<Variant>> rows;
    };
    auto lido = std::make_shared<TLido>();
    TImpl* impl = F.get();
    F->Chamar(Contexto(sql), [impl, lido, sql, valores] { impl->Ler(sql, valores, lido->defs, lido->rows); });
    defs = std::move(lido->defs);
    rows = std::move(lido->rows);
}

// The cursor lives in the calls, as ConsultarLinhas' rows do; between two of
// them only the caller touches it.
void TnConexaoFirebird::ConsultarPorLotes(const std::string& sql, const rtl::TVariantArray& valores,
                                          std::vector<TFieldDef>& defs, const TReceberLote& receber) {
    auto c = std::make_shared<TImpl::TCursor>();
    c->sql = sql;
    TImpl* impl = F.get();
    // Closed however the read ends: at its end, on a fault or on the
    // receiver's error. An engine that gave up keeps it.
    auto fechar = rtl::AoSair([this, impl, c] {
        if (!F->motor.Rodar([impl, c] { impl->Fechar(*c); }, LimiteSemResposta(F->espera))) SairSemDesligarOMotor();
    });
    F->Chamar(Contexto(sql), [impl, c, valores] { impl->Abrir(*c, valores); });
    defs = std::move(c->defs);
    // A lot when full, and the rest; an empty result is one empty lot.
    bool entregue = false;
    while (!c->fim) {
        F->Chamar(Contexto(sql), [impl, c] { impl->Buscar(*c, kLote); });
        if (c->lote.empty()) continue;
        receber(c->lote);
        entregue = true;
    }
    if (!entregue) {
        c->lote.clear();
        receber(c->lote);
    }
}

int TnConexaoFirebird::Executar(const std::string& sql, const rtl::TVariantArray& valores) {
    auto n = std::make_shared<int>(0);
    TImpl* impl = F.get();
    F->Chamar(Contexto(sql), [impl, n, sql, valores] { *n = impl->Escrever(sql, valores); });
    return *n;
}

namespace {

bool Palavra(const std::string& s, std::size_t i, const char* p) {
    const std::size_t n = std::strlen(p);
    auto nome = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    if (i + n > s.size() || (i > 0 && nome(s[i - 1])) || (i + n < s.size() && nome(s[i + n]))) return false;
    for (std::size_t k = 0; k < n; ++k)
        if (std::toupper(static_cast<unsigned char>(s[i + k])) != p[k]) return false;
    return true;
}

// Skips a quoted text or a comment starting at i; returns the position
// after it, or i when none starts there.
std::size_t Saltar(const std::string& s, std::size_t i) {
    const std::size_t n = s.size();
    const char c = s[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < n) {
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
        std::size_t j = s.find('\n', i);
        return j == std::string::npos ? n : j;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
        std::size_t j = s.find("*/", i + 2);
        return j == std::string::npos ? n : j + 2;
    }
    return i;
}

// Without its comments at the start.
std::string SemComentarioInicial(const std::string& s) {
    std::size_t i = 0;
    for (;;) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '/')) {
            std::size_t j = Saltar(s, i);
            if (j != i) {
                i = j;
                continue;
            }
        }
        break;
    }
    return s.substr(i);
}

bool TemCorpo(const std::string& stmt) {
    const std::string t = rtl::UpperCase(SemComentarioInicial(stmt));
    if (t.rfind("EXECUTE BLOCK", 0) == 0) return true;
    std::size_t i = 0;
    for (const char* p : {"CREATE ", "RECREATE ", "ALTER "})
        if (t.rfind(p, 0) == 0) i = std::strlen(p);
    if (i == 0) return false;
    if (t.compare(i, 9, "OR ALTER ") == 0) i += 9;
    for (const char* p : {"TRIGGER", "PROCEDURE", "FUNCTION", "PACKAGE"})
        if (t.compare(i, std::strlen(p), p) == 0) return true;
    return false;
}

}  // namespace

std::vector<std::string> LinhasDoInsert(const std::string& stmt) {
    const std::string t = SemComentarioInicial(stmt);
    if (!Palavra(t, 0, "INSERT")) return {stmt};
    std::size_t valores = std::string::npos;
    int nivel = 0;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t j = Saltar(t, i);
        if (j != i) {
            i = j;
            continue;
        }
        if (t[i] == '(') ++nivel;
        if (t[i] == ')') --nivel;
        if (nivel == 0 && Palavra(t, i, "VALUES")) {
            valores = i + 6;
            break;
        }
        ++i;
    }
    if (valores == std::string::npos) return {stmt};
    std::vector<std::string> linhas;
    std::size_t ini = std::string::npos;
    nivel = 0;
    for (std::size_t i = valores; i < t.size();) {
        std::size_t j = Saltar(t, i);
        if (j != i) {
            i = j;
            continue;
        }
        if (t[i] == '(') {
            if (nivel++ == 0) ini = i;
        } else if (t[i] == ')') {
            if (--nivel == 0) linhas.push_back(t.substr(0, valores) + " " + t.substr(ini, i + 1 - ini));
        } else if (nivel == 0 && t[i] != ',' && !std::isspace(static_cast<unsigned char>(t[i]))) {
            return {stmt};  // RETURNING or another clause: as written
        }
        ++i;
    }
    return linhas.size() > 1 ? linhas : std::vector<std::string>{stmt};
}

std::vector<std::string> DividirScript(const std::string& script) {
    std::vector<std::string> out;
    std::size_t ini = 0, i = 0;
    int nivel = 0;  // BEGIN ... END of a body
    bool corpo = false, comecou = false;
    const std::size_t n = script.size();
    auto fechar = [&](std::size_t fim) {
        std::string s = rtl::Trim(SemComentarioInicial(script.substr(ini, fim - ini)));
        if (!s.empty()) out.push_back(s);
        ini = fim + 1;
        nivel = 0;
        corpo = comecou = false;
    };
    while (i < n) {
        std::size_t j = Saltar(script, i);
        if (j != i) {
            i = j;
            continue;
        }
        if (!comecou && !std::isspace(static_cast<unsigned char>(script[i]))) {
            comecou = true;
            corpo = TemCorpo(script.substr(i, 40));
        }
        if (corpo) {
            if (Palavra(script, i, "BEGIN") || Palavra(script, i, "CASE")) ++nivel;
            else if (Palavra(script, i, "END")) --nivel;
        }
        if (script[i] == ';' && nivel <= 0) {
            // A body's END; closes it; a ";" inside the body does not.
            fechar(i);
        }
        ++i;
    }
    if (ini < n) fechar(n);
    return out;
}

// The whole script in one call to the engine's thread.
void TnConexaoFirebird::ExecutarScript(const std::string& sql) {
    TImpl* impl = F.get();
    F->Chamar("Erro ao executar o script SQL: ", [impl, sql] {
        for (const std::string& s : DividirScript(sql))
            for (const std::string& linha : LinhasDoInsert(s))
                try {
                    impl->Escrever(linha, {});
                } catch (const rtl::Exception& e) {
                    throw rtl::Exception("Erro ao executar o script SQL: " + e.Message());
                }
    });
}

void TnConexaoFirebird::DefinirEspera(int milissegundos) { F->espera = milissegundos; }

void TnConexaoFirebird::IniciarTransacao() {
    TImpl* impl = F.get();
    F->Chamar(Contexto("BEGIN"), [impl] { impl->escrita = impl->IniciarEscrita(); });
}

void TnConexaoFirebird::ConfirmarTransacao() {
    TImpl* impl = F.get();
    const bool feito = F->motor.Rodar(
        [impl] {
            ISC_STATUS_ARRAY st;
            if (isc_commit_transaction(st, &impl->escrita)) Falha(st, "COMMIT");
        },
        LimiteSemResposta(F->espera));
    // A commit given up may have been made or not before its wait.
    if (!feito) {
        SairSemDesligarOMotor();
        throw ECommitIncerto(Contexto("COMMIT") + "o banco de dados está em uso por outro processo e não respondeu em " +
                             std::to_string(LimiteSemResposta(F->espera).count() / 1000) +
                             " s; não se sabe se a gravação foi concluída");
    }
}

// Given up, the transaction ends with the process, undone.
void TnConexaoFirebird::DesfazerTransacao() {
    TImpl* impl = F.get();
    F->motor.Rodar(
        [impl] {
            ISC_STATUS_ARRAY st;
            if (impl->escrita) isc_rollback_transaction(st, &impl->escrita);
            impl->escrita = 0;
        },
        LimiteSemResposta(F->espera));
}

const std::string& TnConexaoFirebird::ObjetosProprios() {
    static const std::string ddl =
        "CREATE FUNCTION STRLEN (S VARCHAR(8191) CHARACTER SET UTF8) RETURNS INTEGER DETERMINISTIC AS "
        "BEGIN RETURN CHAR_LENGTH(S); END;"
        // From a position, so many characters, as SQLite's substr.
        "CREATE FUNCTION SUBSTR (S VARCHAR(8191) CHARACTER SET UTF8, I INTEGER, N INTEGER) "
        "RETURNS VARCHAR(8191) CHARACTER SET UTF8 DETERMINISTIC AS BEGIN RETURN SUBSTRING(S FROM I FOR N); END;"
        "CREATE TABLE " + std::string(TabelaTrava) + " (ID INTEGER);";
    return ddl;
}

bool EhArquivoFirebird(const std::string& arquivo) {
    const std::string ext = rtl::LowerCase(std::filesystem::path(arquivo).extension().string());
    return ext == ".fdb" || ext == ".gdb";
}

std::unique_ptr<TnConexao> AbrirConexao(const std::string& arquivo, bool criar, bool firebird) {
    if (firebird || EhArquivoFirebird(arquivo)) return std::make_unique<TnConexaoFirebird>(arquivo, criar);
    return std::make_unique<TnConexaoSQLite>(arquivo, criar);
}
