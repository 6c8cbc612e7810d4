#include "TnConexaoFirebird.h"

#include <ibase.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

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

[[noreturn]] void Falha(const ISC_STATUS* st, const std::string& sql) {
    throw rtl::Exception("Erro ao executar \"" + Inicio(sql) + "...\": " + Motivo(st));
}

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
    ~TImpl() {
        ISC_STATUS_ARRAY st;
        LimparPreparados();
        if (escrita) isc_rollback_transaction(st, &escrita);
        if (leitura) isc_commit_transaction(st, &leitura);
        if (db) isc_detach_database(st, &db);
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
        tpb.Inteiro(isc_tpb_lock_timeout, std::max(1, (espera + 999) / 1000));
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

    TPreparado& Preparar(const std::string& sql, isc_tr_handle& tr) {
        auto it = preparados.find(sql);
        if (it != preparados.end()) return *it->second;
        if (preparados.size() >= 256) LimparPreparados();
        auto p = std::make_unique<TPreparado>();
        p->m = PrepararMarcadores(SemEscapes(sql));
        ISC_STATUS_ARRAY st;
        if (isc_dsql_allocate_statement(st, &db, &p->st)) Falha(st, sql);
        p->saida.Alocar(20);
        if (isc_dsql_prepare(st, &tr, &p->st, 0, p->m.SqlPosicional.c_str(), SQL_DIALECT_V6, p->saida.da())) {
            Liberar(*p);
            Falha(st, sql);
        }
        if (p->saida.da()->sqld > p->saida.da()->sqln) {
            p->saida.Alocar(p->saida.da()->sqld);
            if (isc_dsql_describe(st, &p->st, SQL_DIALECT_V6, p->saida.da())) {
                Liberar(*p);
                Falha(st, sql);
            }
        }
        p->saida.Preparar();
        p->entrada.Alocar(static_cast<int>(p->m.Ocorrencias.size()));
        if (isc_dsql_describe_bind(st, &p->st, SQL_DIALECT_V6, p->entrada.da())) {
            Liberar(*p);
            Falha(st, sql);
        }
        char item = isc_info_sql_stmt_type, buf[16] = {};
        if (isc_dsql_sql_info(st, &p->st, 1, &item, sizeof buf, buf)) {
            Liberar(*p);
            Falha(st, sql);
        }
        if (buf[0] == isc_info_sql_stmt_type) {
            const short n = static_cast<short>(isc_vax_integer(buf + 1, 2));
            p->tipo = static_cast<int>(isc_vax_integer(buf + 3, n));
        }
        return *preparados.emplace(sql, std::move(p)).first->second;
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
        Ligar(p, sql, valores);
        ISC_STATUS_ARRAY st;
        XSQLDA* out = p.saida.da();
        if (isc_dsql_execute(st, &tr, &p.st, SQL_DIALECT_V6, p.m.Ocorrencias.empty() ? nullptr : p.entrada.da()))
            Falha(st, sql);
        struct TFechar {
            isc_stmt_handle* st;
            ~TFechar() {
                ISC_STATUS_ARRAY s;
                isc_dsql_free_statement(s, st, DSQL_close);
            }
        } fechar{&p.st};
        defs.clear();
        rows.clear();
        for (int c = 0; c < out->sqld; ++c) defs.push_back(Def(out->sqlvar[c], c));
        if (p.tipo != isc_info_sql_stmt_select && p.tipo != isc_info_sql_stmt_select_for_upd) return;
        for (;;) {
            const ISC_STATUS rc = isc_dsql_fetch(st, &p.st, SQL_DIALECT_V6, out);
            if (rc == 100) break;
            if (rc) Falha(st, sql);
            std::vector<Variant> row(static_cast<std::size_t>(out->sqld));
            for (int c = 0; c < out->sqld; ++c) row[static_cast<std::size_t>(c)] = Valor(out->sqlvar[c], tr, sql);
            rows.push_back(std::move(row));
        }
    }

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
        int n = 0;
        try {
            n = Rodar(tr, sql, valores);
        } catch (...) {
            ISC_STATUS_ARRAY st;
            isc_rollback_transaction(st, &tr);
            if (ddl) LimparPreparados();
            throw;
        }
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
    TBloco dpb(isc_dpb_version1);
    // The embedded engine trusts the name it is given: the owner of the
    // schema, so that every table can be read and written.
    dpb.Texto(isc_dpb_user_name, "SYSDBA");
    dpb.Texto(isc_dpb_lc_ctype, "UTF8");
    ISC_STATUS_ARRAY st;
    std::error_code ec;
    const bool existe = std::filesystem::exists(arquivo, ec);
    if (criar && !existe) {
        TBloco c = dpb;
        c.Texto(isc_dpb_set_db_charset, "UTF8");
        c.Inteiro(isc_dpb_sql_dialect, 3);
        c.Inteiro(isc_dpb_page_size, 16384);
        c.Inteiro(isc_dpb_force_write, sincrona ? 1 : 0);
        if (isc_create_database(st, 0, arquivo.c_str(), &F->db, c.Tamanho(), c.Dados(), 0))
            throw rtl::Exception("Não foi possível criar o banco de dados '" + arquivo + "': " + Motivo(st));
        return;
    }
    if (!existe)
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo +
                             "': o arquivo do banco de dados não existe");
    if (isc_attach_database(st, 0, arquivo.c_str(), &F->db, dpb.Tamanho(), dpb.Dados())) {
        F->db = 0;
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + Motivo(st));
    }
}

TnConexaoFirebird::~TnConexaoFirebird() = default;

void TnConexaoFirebird::DefinirGravacaoSincrona(const std::string& arquivo, bool sincrona) {
    PrepararAmbiente();
    TBloco dpb(isc_dpb_version1);
    dpb.Texto(isc_dpb_user_name, "SYSDBA");
    dpb.Inteiro(isc_dpb_force_write, sincrona ? 1 : 0);
    ISC_STATUS_ARRAY st;
    isc_db_handle db = 0;
    if (isc_attach_database(st, 0, arquivo.c_str(), &db, dpb.Tamanho(), dpb.Dados()))
        throw rtl::Exception("Não foi possível abrir o banco de dados '" + arquivo + "': " + Motivo(st));
    isc_detach_database(st, &db);
}

void TnConexaoFirebird::Consultar(const std::string& sql, const rtl::TVariantArray& valores, TnClientDataSet& dest) {
    ConsultarPorLinhas(sql, valores, dest);
}

void TnConexaoFirebird::ConsultarLinhas(const std::string& sql, const rtl::TVariantArray& valores,
                                        std::vector<TFieldDef>& defs, std::vector<std::vector<Variant>>& rows) {
    F->Ler(sql, valores, defs, rows);
}

int TnConexaoFirebird::Executar(const std::string& sql, const rtl::TVariantArray& valores) {
    return F->Escrever(sql, valores);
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

void TnConexaoFirebird::ExecutarScript(const std::string& sql) {
    for (const std::string& s : DividirScript(sql))
        for (const std::string& linha : LinhasDoInsert(s))
            try {
                Executar(linha, {});
            } catch (const rtl::Exception& e) {
                throw rtl::Exception("Erro ao executar o script SQL: " + e.Message());
            }
}

void TnConexaoFirebird::DefinirEspera(int milissegundos) { F->espera = milissegundos; }

void TnConexaoFirebird::IniciarTransacao() {
    F->escrita = F->IniciarEscrita();
}

void TnConexaoFirebird::ConfirmarTransacao() {
    ISC_STATUS_ARRAY st;
    if (isc_commit_transaction(st, &F->escrita)) Falha(st, "COMMIT");
}

void TnConexaoFirebird::DesfazerTransacao() {
    ISC_STATUS_ARRAY st;
    if (F->escrita) isc_rollback_transaction(st, &F->escrita);
    F->escrita = 0;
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
