#pragma once
// The fixture of the service books' tests: a company whose establishments
// render services with ISS, assessed by the month.
#include <string>
#include <vector>

#include "NrwTestHost.h"

namespace nrwteste {

class TServicos {
public:
    explicit TServicos(TBancoTemporario& banco);
    // An establishment of company 1 (SP unless told) that renders services
    // of CFOP 5933 (and 6933) to two customers.
    void Estab(int estab, const std::string& nome, const std::string& uf = "SP", int municipio = 100,
               const std::string& inicioAtividade = "2020-01-01");
    // Assessed ISS periods: one for each month given ("2025-02").
    void Periodos(int estab, const std::vector<std::string>& meses, int tipo = 2);
    // An exit with one ISS line a rate (rates and amounts paired); its key.
    int Saida(int estab, const std::string& data, int numero, const std::vector<double>& aliquotas,
              const std::vector<double>& valores, const std::string& complemento = "", const std::string& modelo = "55",
              int pessoa = 1);
    // n exits in the month, one a day from the first, of 100.00 + k at 5 %.
    void SaidasDoMes(int estab, const std::string& mes, int n, int primeiroNumero);
    // The exit is cancelled; it covers the numbers up to `final`.
    void Cancelar(int chave);
    void Faixa(int chave, int final);
    void SaidaRetida(int chave, double base, double valor);
    void EntradaRetida(int estab, const std::string& data, int numero, double base, double valor, int pessoa = 2);
    // The book type of the control and the observations.
    int TipoLivro = 3;
    // Saida writes a service taken instead (an entry with its ISS row of
    // CFOP 1933), for the register of services taken.
    bool Tomados = false;
    // Book control: the month list, front and back, sheet limit.
    void Controle(int estab, const std::string& meses = "", int frenteVerso = 0, int limite = 0);
    void Observacao(int estab, const std::string& data, const std::string& texto);
    int Registrados(const std::string& condicao = "1 = 1");

private:
    TBancoTemporario& FBanco;
    int FChave = 0;
};

// The band 10 rows: "pData|pTexto|pValorContabil|pBaseCalculo|pValorImposto|R1".
std::vector<std::string> LinhasServico(const TResultado& r);
// The texts of the text band (12 unless told) that are not the diagonal's.
std::vector<std::string> TextosDaBanda(const TResultado& r, int banda);
inline std::vector<std::string> TextosDaBanda12(const TResultado& r) { return TextosDaBanda(r, 12); }
// The assessment block: the headings of band 13, "text=value" of band 14
// and, with fechos, "15" for each band 15 once the block has started.
std::vector<std::string> BlocoApuracao(const TResultado& r, bool fechos = false);
// The messages' texts.
std::vector<std::string> Mensagens(const TResultado& r);

}  // namespace nrwteste
