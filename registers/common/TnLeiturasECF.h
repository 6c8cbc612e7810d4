#pragma once
// The fiscal printers' readings of an establishment, as the ECF exits book
// and the readings checks print them: from the ECF exits (LCTOFISSAIECF) or
// from the Z readings kept for the digital fiscal bookkeeping
// (LCTOFISSAIREDUCAOZ, each value split into its ICMS and ISSQN parts and
// summed here), the ICMS and ISS lines by rate of each reading side by side,
// and the totals by rate of the readings since the last total. The six
// running totals of the readings are columns of the caller's totals engine
// (DeclararTotais).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TnClientDataSet.h"
#include "TnTotaisPorChave.h"

class TnTotalizador;
class TnpqPowerParam;

enum class TnOrigemLeitura { ECF, ReducaoZ };

namespace TnLeiturasECF {

// The readings' key column (CHAVELCTOFISSAI or CODIGOREDUCAOZ).
const char* ColunaChave(TnOrigemLeitura origem);
// The establishment's readings of the range, by printer, date and counter:
// the key, DATALCTOFIS, CODIGOIMPRESSORAFISCAL, CONTADORREDUCAOZ,
// CONTADORREINICIOOPERACAO, TOTALBRUTO, TOTALGERAL, VALORCANCELADO,
// VALORDESCONTO, VALORISENTO, VALORSUBTRIBUT, VALORNAOINCIDENCIA. Made on the
// first call, run again into the same dataset on the next.
void Carregar(TnClientDataSetPtr& leituras, TnOrigemLeitura origem, int empresa, int estab, rtl::TDateTime inicial,
              rtl::TDateTime final);
// The readings cut to the sub-period by the dataset's filter; whether any
// remain (the first of them current).
bool Filtrar(TnClientDataSet* leituras, rtl::TDateTime inicial, rtl::TDateTime final);
// The six running totals T1 to T6 ("#,##0.00") on the engine, from the
// current reading: gross sales, cancellations, discounts, exempt, tax
// substitution, not taxed. The grand total counter is never summed.
void DeclararTotais(TnTotalizador& totais, TnClientDataSet* leituras);

}  // namespace TnLeiturasECF

// The ICMS and ISS lines of one reading, side by side by position, and the
// totals by rate of the lines printed since the last LimparTotais. The lines
// of the establishment's readings of a month are read together, the first
// time a reading of that month asks for its own.
class TnLinhasAliquota {
public:
    // Which zero values a reading's line leaves empty (the totals by rate
    // always print them).
    struct TnZeros {
        bool ICMS = true;
        bool ISS = true;
    };

    TnLinhasAliquota();
    ~TnLinhasAliquota();

    // The lines of the reading of that key, of that day, of the establishment.
    void Carregar(TnOrigemLeitura origem, int empresa, int estab, std::int64_t chave, rtl::TDateTime dia);
    // Each pair of lines in the variables (pAliqiss, pBaseiss, pValoriss,
    // pAliqicms, pBasecalculoicms, pValoricms; pDescrTotal cleared) and into
    // the totals by rate; imprimir prints it.
    void Imprimir(TnpqPowerParam& variaveis, const TnZeros& zeros, const std::function<void()>& imprimir);
    // The totals by rate, ascending, ISS and ICMS side by side by position,
    // with pDescrTotal := legenda; imprimir prints each.
    void ImprimirTotais(TnpqPowerParam& variaveis, const std::string& legenda,
                        const std::function<void()>& imprimir) const;
    void LimparTotais();
    bool TemTotais() const { return !FTotaisICMS.Vazia() || !FTotaisISS.Vazia(); }

private:
    struct TLinha {
        std::int64_t Chave;
        double Aliq, Base, Valor;
    };
    using TLinhas = std::vector<TLinha>;
    // The lines of one tax of the month read last, by key (each key's in
    // the order read), and those of the current reading.
    struct TMes {
        bool Lido = false;
        TnOrigemLeitura Origem = TnOrigemLeitura::ECF;
        int Empresa = 0, Estab = 0;
        rtl::TDateTime Inicio = 0;
        TLinhas Linhas;
    };
    static void Ler(TMes& mes, const char* const sql[2], TnOrigemLeitura origem, int empresa, int estab,
                    rtl::TDateTime dia);
    static std::pair<const TLinha*, const TLinha*> DaChave(const TMes& mes, std::int64_t chave);

    TMes FICMS, FISS;
    std::pair<const TLinha*, const TLinha*> FLinhasICMS{nullptr, nullptr}, FLinhasISS{nullptr, nullptr};
    // Keyed on the rate rounded to two places: 7 and 7.000000001 are one rate.
    TnTotaisPorChave FTotaisICMS{2}, FTotaisISS{2};
};
