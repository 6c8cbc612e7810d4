// The DAC of March 2025 of the AL branch (Maceió), a shop with a fuel
// station: every quadro of the declaration, the entries' totals adding up
// their CFOP lines, two pumps (the first with two nozzles and a seal, the
// second with a nozzle of its own), and a zero obligation and a zero stock
// line that the statement leaves out by default.
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Schema.h"
#include "nDMConexao.h"

using rtl::Variant;

namespace {

// Writes the declaration of establishment 4 for one month into a single table, one row per field,
// grouped by dataset name and line number. Linha does every insert; Linhas, Textos and Cfops
// number the lines of a dataset and shape them before passing them on. InserirDemoDeclaracaoAL
// fills each dataset once and reads nothing back. Apart from the entries' totals, which are
// summed, figures that agree between datasets do so because the literals match, so a change to one
// amount has to be carried by hand to the others.
constexpr int kEstab = 4;
const char* const kMarco = "2025-03-01";

using TCampos = std::vector<std::pair<const char*, Variant>>;

// A line exists only as its field rows, so a second call with the same dataset and number would
// mix its fields into the first line. Field names are stored as given, including those with a dot.
void Linha(TnConexaoSQLite& c, const char* dataset, int linha, const TCampos& campos) {
    for (const auto& [campo, valor] : campos)
        c.Executar("INSERT INTO DP_FISDPGERARDACAL_BLOCO (CODIGOEMPRESA, CODIGOESTAB, DATAPERIODO, DATASET, LINHA, "
                   "CAMPO, VALOR) VALUES (1, :s, :p, :d, :l, :c, :v)",
                   {kEstab, kMarco, dataset, linha, campo, valor});
}

// Numbering starts at 1 in each call, so all the lines of a dataset must come in one call.
void Linhas(TnConexaoSQLite& c, const char* dataset, std::initializer_list<TCampos> linhas) {
    int n = 0;
    for (const TCampos& campos : linhas) Linha(c, dataset, ++n, campos);
}

// Lines of description and value, the value as the declaration shows it.
void Textos(TnConexaoSQLite& c, const char* dataset, int primeira,
            std::initializer_list<std::pair<const char*, const char*>> linhas, bool indice = false) {
    int n = 0;
    for (const auto& [descr, valor] : linhas) {
        const int seq = primeira + n++;
        // Pads to three digits for 1 to 99, giving "005" and "011"; from 100 on there would be
        // four.
        TCampos campos = {{"Seq", (seq < 10 ? "00" : "0") + std::to_string(seq)}, {"Descr", descr}, {"Valor", valor}};
        // INDICE repeats the line number, not Seq, so it starts at 1 in each dataset that asks for
        // it.
        if (indice) campos.push_back({"INDICE", n});
        Linha(c, dataset, n, campos);
    }
}

// The rows below are brace lists without names, so the order of these fields is what gives each
// number its meaning. In all of them Contabil equals Base + Isentas + Outras, with ST standing
// outside that sum: CFOP 2403 has 18900 in both Contabil and Outras, and 2835 in ST.
struct TCfop {
    const char* Cfop;
    double Contabil, Base, Imposto, Isentas, Outras, ST;
};

// The entries and the exits pass through here, so both datasets have the same field names and
// numbering from 1.
void Cfops(TnConexaoSQLite& c, const char* dataset, std::initializer_list<TCfop> linhas) {
    int n = 0;
    for (const TCfop& l : linhas)
        Linha(c, dataset, ++n,
              {{"CodigoCFOP", l.Cfop},
               {"VlrContabil", l.Contabil},
               {"OperacaoImposto.BaseCalculo", l.Base},
               {"OperacaoImposto.ValorImposto", l.Imposto},
               {"OperacaoSemImposto.Isentas", l.Isentas},
               {"OperacaoSemImposto.Outras", l.Outras},
               {"VlrSubstTrib", l.ST}});
}

void InserirDemoDeclaracaoAL(TnConexaoSQLite& c) {
    int n = 0;
    // Writing std::pair on each element gives the list one common type, since both literals become
    // const char* whatever their length. Textos is not used because Seq has two digits here, not
    // three.
    for (const auto& [descr, valor] : {std::pair{"Inscrição estadual (CACEAL)", "24.123.456-7"},
                                       std::pair{"CNPJ", "12.345.678/0004-32"},
                                       std::pair{"Mês de referência", "03/2025"},
                                       std::pair{"Indicador de declaração retificadora", "0"},
                                       std::pair{"Indicador de movimento no período", "1"},
                                       std::pair{"Indicador de substituto tributário", "0"},
                                       std::pair{"CNAE fiscal", "4731-8/00"},
                                       std::pair{"Contabilista responsável", "Maria Aparecida Souza - CRC AL-004321/O"}}) {
        ++n;
        Linha(c, "cdsQI", n, {{"Seq", (n < 10 ? "0" : "") + std::to_string(n)}, {"Descr", descr}, {"Valor", valor}});
    }
    // Kept in a named list because it is used twice, for the lines and for their totals. The name
    // also keeps the underlying array alive until the end of the function.
    const std::initializer_list<TCfop> entradas = {{"1102", 185400.0, 185400.0, 35226.0, 0, 0, 0},
                                                   {"1403", 42300.0, 0, 0, 0, 42300.0, 0},
                                                   {"1556", 3250.0, 0, 0, 0, 3250.0, 0},
                                                   {"1652", 98650.0, 0, 0, 0, 98650.0, 0},
                                                   {"2102", 64800.0, 64800.0, 7776.0, 0, 0, 0},
                                                   {"2403", 18900.0, 0, 0, 0, 18900.0, 2835.0}};
    Cfops(c, "cdsQIIPI", entradas);
    // The entries' totals add up their lines.
    TCfop total{"", 0, 0, 0, 0, 0, 0};
    // The sums come to 413300 for Contabil, 250200 for Base, 43002 for Imposto, 163100 for Outras
    // and 2835 for ST. The 43002 appears again as text in cdsQVIPII, which does not follow if a
    // line changes.
    for (const TCfop& l : entradas) {
        total.Contabil += l.Contabil;
        total.Base += l.Base;
        total.Imposto += l.Imposto;
        total.Isentas += l.Isentas;
        total.Outras += l.Outras;
        total.ST += l.ST;
    }
    Linha(c, "cdsQIIPIReg25",
          1, {{"ValorContabil", total.Contabil}, {"BaseCalculo", total.Base}, {"CreditoImposto", total.Imposto},
              {"Isentas", total.Isentas}, {"Outras", total.Outras}, {"SubsTribut", total.ST}});
    // The tax of the exits is 59394 + 4608 = 64002, the first amount of cdsQVIPI.
    Cfops(c, "cdsQIIPII", {{"5102", 312600.0, 312600.0, 59394.0, 0, 0, 0},
                           {"5405", 56200.0, 0, 0, 0, 56200.0, 0},
                           {"5656", 142300.0, 0, 0, 0, 142300.0, 0},
                           {"5929", 1850.0, 0, 0, 0, 1850.0, 0},
                           {"6102", 38400.0, 38400.0, 4608.0, 0, 0, 0}});
    Linhas(c, "cdsQIII",
           {{{"CodigoMunicipio", "2704302"}, {"Municipio", "Maceió"}, {"CodigoProduto", "320102001"},
             {"Unidade", "L"}, {"Quantidade", 18750.25}, {"ValorTotal", 112500.0}},
            {{"CodigoMunicipio", "2704302"}, {"Municipio", "Maceió"}, {"CodigoProduto", "820101034"},
             {"Unidade", "L"}, {"Quantidade", 5120.0}, {"ValorTotal", 29800.0}},
            {{"CodigoMunicipio", "2700300"}, {"Municipio", "Arapiraca"}, {"CodigoProduto", "320102001"},
             {"Unidade", "L"}, {"Quantidade", 1240.5}, {"ValorTotal", 7443.0}}});
    // The same 38400 as the exits under CFOP 6102.
    Linhas(c, "cdsQIV", {{{"CodigoMunicipio", "2704302"}, {"Municipio", "Maceió"}, {"ValorTotal", 38400.0}}});
    // The two states split the entries from outside: PE has the 64800 of CFOP 2102, and SP the
    // 18900 of 2403 with its 2835.
    Linhas(c, "cdsQVPI",
           {{{"SiglaEstado", "PE"}, {"VlrContabil", 64800.0}, {"BaseCalculo", 64800.0}, {"VlrOutras", 0.0},
             {"VlrPetroleoEnergia", 0.0}, {"VlrOutrosProdutos", 0.0}},
            {{"SiglaEstado", "SP"}, {"VlrContabil", 18900.0}, {"BaseCalculo", 0.0}, {"VlrOutras", 18900.0},
             {"VlrPetroleoEnergia", 0.0}, {"VlrOutrosProdutos", 2835.0}}});
    // Splits the exits of CFOP 6102 by state and by kind of buyer: 11900 + 4200 + 22300 = 38400,
    // and the base adds up alike.
    Linhas(c, "cdsQVPII",
           {{{"SiglaEstado", "PE"}, {"VlrOutras", 0.0}, {"VlrSubstTributaria", 0.0},
             {"ValorContabil.VCNaoContribuinte", 0.0}, {"ValorContabil.VCContribuinte", 11900.0},
             {"VlrBaseCalculo.BCNaoContribuinte", 0.0}, {"VlrBaseCalculo.BCContribuinte", 11900.0}},
            {{"SiglaEstado", "SE"}, {"VlrOutras", 0.0}, {"VlrSubstTributaria", 0.0},
             {"ValorContabil.VCNaoContribuinte", 4200.0}, {"ValorContabil.VCContribuinte", 22300.0},
             {"VlrBaseCalculo.BCNaoContribuinte", 4200.0}, {"VlrBaseCalculo.BCContribuinte", 22300.0}}});
    // Amounts are ready-formatted text here, so the total is typed in: 64.002,00 + 125,40 =
    // 64.127,40.
    Textos(c, "cdsQVIPI", 1,
           {{"Por saídas com débito do imposto", "64.002,00"}, {"Outros débitos", "0,00"},
            {"Estorno de créditos", "125,40"}, {"Total", "64.127,40"}},
           true);
    // The numbering goes on from the four rows before, so these are 005 to 009 and the next
    // dataset starts at 10; a row added to one shifts the start of those after it. The total is
    // 43.002,00 + 310,00 + 1.245,80 = 44.557,80.
    Textos(c, "cdsQVIPII", 5,
           {{"Por entradas com crédito do imposto", "43.002,00"}, {"Outros créditos", "310,00"},
            {"Estorno de débitos", "0,00"}, {"Saldo credor do período anterior", "1.245,80"},
            {"Total", "44.557,80"}},
           true);
    // The balance due is the first total less the second, 64.127,40 - 44.557,80 = 19.569,60.
    Textos(c, "cdsQVIPIII", 10,
           {{"Saldo devedor", "19.569,60"}, {"Deduções", "0,00"}, {"Imposto a recolher", "19.569,60"},
            {"Saldo credor a transportar para o período seguinte", "0,00"}});
    // The first obligation repeats that balance due and the second the ST of the entries, both as
    // numbers here, while the dates stay text.
    Linhas(c, "cdsQIXPI",
           {{{"SEQ", 1}, {"Data", "03/2025"}, {"Receita", "1007 - ICMS Normal"}, {"Vencimento", "09/04/2025"},
             {"Valor", 19569.6}},
            {{"SEQ", 2}, {"Data", "03/2025"}, {"Receita", "1112 - ICMS Substituição Tributária - Entradas"},
             {"Vencimento", "25/04/2025"}, {"Valor", 2835.0}},
            {{"SEQ", 3}, {"Data", "03/2025"}, {"Receita", "1600 - ICMS Diferencial de Alíquotas"},
             {"Vencimento", "09/04/2025"}, {"Valor", 0.0}}});
    Linhas(c, "cdsQIXPII",
           {{{"SEQ", 1}, {"Data", "02/2025"}, {"Receita", "1007 - ICMS Normal"}, {"Pagamento", "10/03/2025"},
             {"Agente", "001"}, {"DescrAgente", "Banco do Brasil S.A."}, {"Valor", 17844.3}},
            {{"SEQ", 2}, {"Data", "02/2025"}, {"Receita", "1112 - ICMS ST Entradas"}, {"Pagamento", "25/03/2025"},
             {"Agente", "104"}, {"DescrAgente", "Caixa Econômica Federal"}, {"Valor", 2610.0}}});
    // Stores lines that have an opening and a closing value. A single zero is put before the
    // number, so Seq keeps two digits up to nine lines; the lists below have five.
    const auto balanco = [&c](const char* dataset,
                              std::initializer_list<std::tuple<const char*, double, double>> itens) {
        int i = 0;
        for (const auto& [descr, inicial, final] : itens) {
            ++i;
            Linha(c, dataset, i,
                  {{"Seq", "0" + std::to_string(i)}, {"Descr", descr}, {"ValorInicial", inicial}, {"ValorFinal", final}});
        }
    };
    balanco("cdsQXPI", {{"Mercadorias tributadas", 412300.0, 428950.0},
                        {"Mercadorias isentas ou não tributadas", 38400.0, 36210.0},
                        {"Mercadorias sujeitas à substituição tributária", 96200.0, 101480.0},
                        {"Combustíveis", 54800.0, 51320.0},
                        {"Mercadorias em poder de terceiros", 0.0, 0.0}});
    // Assets equal liabilities plus equity at both dates: 1854200 + 642000 = 724300 + 310000 +
    // 1461900 = 2496200 at the start, and 2540900 at the end. Change the lines in pairs to keep it
    // so.
    balanco("cdsQXPII", {{"Ativo circulante", 1854200.0, 1902400.0},
                         {"Ativo não circulante", 642000.0, 638500.0},
                         {"Passivo circulante", 724300.0, 741800.0},
                         {"Passivo não circulante", 310000.0, 300000.0},
                         {"Patrimônio líquido", 1461900.0, 1499100.0}});
    Textos(c, "cdsQXPIII", 1,
           {{"Número de empregados", "18"}, {"Valor da folha de pagamento", "41.250,00"},
            {"Energia elétrica consumida (kWh)", "12.480"}, {"Área do estabelecimento (m²)", "1.250"}});
    Textos(c, "cdsQXI", 1,
           {{"Aluguéis", "8.500,00"}, {"Energia elétrica", "6.240,35"}, {"Água e esgoto", "812,40"},
            {"Telefone e internet", "1.108,90"}, {"Serviços de terceiros", "3.420,00"}});
    Linhas(c, "cdsQXIIPI",
           {{{"Seq", "01"}, {"NroADIF", "2024000123"}, {"Modelo", "55"}, {"Especie", "NF-e"}, {"Serie", "1"},
             {"NotaInicial", "000045210"}, {"NotaFinal", "000046835"}, {"QuantidadeCanceladas", 2.0}},
            {{"Seq", "02"}, {"NroADIF", "2024000124"}, {"Modelo", "65"}, {"Especie", "NFC-e"}, {"Serie", "2"},
             {"NotaInicial", "000102410"}, {"NotaFinal", "000118962"}, {"QuantidadeCanceladas", 1.0}}});
    // Lists singly the cancelled notes that cdsQXIIPI counts: two under the first NroADIF and one
    // under the second, each number lying within the range given there.
    Linhas(c, "cdsQXIIPII",
           {{{"Seq", "01"}, {"NroADIF", "2024000123"}, {"Modelo", "55"}, {"Especie", "NF-e"}, {"Serie", "1"},
             {"NotaInicial", "000045388"}, {"NotaFinal", "000045388"}},
            {{"Seq", "02"}, {"NroADIF", "2024000123"}, {"Modelo", "55"}, {"Especie", "NF-e"}, {"Serie", "1"},
             {"NotaInicial", "000045902"}, {"NotaFinal", "000045902"}},
            {{"Seq", "03"}, {"NroADIF", "2024000124"}, {"Modelo", "65"}, {"Especie", "NFC-e"}, {"Serie", "2"},
             {"NotaInicial", "000103001"}, {"NotaFinal", "000103001"}}});
    // The bases are the amounts of CFOPs 1403 and 1652, and the tax is 19% of them: 42300 x 0.19 =
    // 8037, with 228 on the 1200 returned. The 310 is also the "Outros créditos" of cdsQVIPII.
    Linhas(c, "cdsQXIIIPI",
           {{{"SEQ", 1}, {"InscrEstadual", "24.045.678-1"}, {"VlrBaseCalculo", 42300.0}, {"VlrICMS", 8037.0},
             {"VlrDevolucoes", 1200.0}, {"VlrICMSDevolucoes", 228.0}, {"VlrRessarcimentos", 0.0}},
            {{"SEQ", 2}, {"InscrEstadual", "24.098.112-3"}, {"VlrBaseCalculo", 98650.0}, {"VlrICMS", 18743.5},
             {"VlrDevolucoes", 0.0}, {"VlrICMSDevolucoes", 0.0}, {"VlrRessarcimentos", 310.0}}});
    Linhas(c, "cdsQXIIIPII",
           {{{"SEQ", 1}, {"IncrFederal", "61.585.865/0001-51"}, {"GNER_DAR", "2025.0003.4412"},
             {"VlrBaseCalculo", 18900.0}, {"VlrICMS", 2835.0}, {"VlrDevolucoes", 0.0}, {"VlrICMSDevolucoes", 0.0}}});

    // The fields that identify a pump are written once and copied into its nozzles and seals, so
    // SERIE agrees in all three datasets.
    const TCampos wayne = {{"SERIE", "WG-2019-04417"}, {"FABRICANTE", "Wayne"}, {"MODELO", "Helix 6000"}};
    const TCampos gilbarco = {{"SERIE", "GB-2021-11820"}, {"FABRICANTE", "Gilbarco"}, {"MODELO", "Encore 700S"}};
    Linhas(c, "cdsQXIVPIBombas", {wayne, gilbarco});
    // The pump comes in by value, so the fields are added to a copy and the same pump can be used
    // again for its next nozzle.
    const auto daBomba = [](TCampos bomba, TCampos campos) {
        bomba.insert(bomba.end(), campos.begin(), campos.end());
        return bomba;
    };
    Linhas(c, "cdsQXIVPIBicos",
           {daBomba(wayne, {{"NUMBICO", 1}, {"TIPOCOMBUST", "01"}, {"DESCRCOMBUST", "Gasolina Comum"}, {"NUMTANQUE", 1}}),
            daBomba(wayne, {{"NUMBICO", 2}, {"TIPOCOMBUST", "03"}, {"DESCRCOMBUST", "Óleo Diesel S10"}, {"NUMTANQUE", 2}}),
            daBomba(gilbarco,
                    {{"NUMBICO", 3}, {"TIPOCOMBUST", "02"}, {"DESCRCOMBUST", "Etanol Hidratado"}, {"NUMTANQUE", 3}})});
    Linhas(c, "cdsQXIVPILacres", {daBomba(wayne, {{"NUMLACRE", "AL-0048213"}})});
    // SERIE is typed out again here and has to match the pumps above. Closing less opening reading
    // equals the volumes without and with intervention: for nozzle 3, 313721.0 - 312480.5 = 1240.5
    // = 1220.5 + 20.
    Linhas(c, "cdsQXIVPII",
           {{{"SEQBOMBA", 1}, {"SERIE", "WG-2019-04417"}, {"NUMBICO", 1}, {"DESCRCOMBUST", "Gasolina Comum"},
             {"ESTABERTURA", 1284530.25}, {"ESTFECHAMENTO", 1303280.75}, {"SEMINTERVENCAO", 18750.5},
             {"COMINTERVENCAO", 0.0}, {"NOVOLACRE", ""}, {"AFERICAO", 20.0}, {"PERDAGANHO", -12.4}},
            {{"SEQBOMBA", 1}, {"SERIE", "WG-2019-04417"}, {"NUMBICO", 2}, {"DESCRCOMBUST", "Óleo Diesel S10"},
             {"ESTABERTURA", 845210.0}, {"ESTFECHAMENTO", 850330.0}, {"SEMINTERVENCAO", 5120.0},
             {"COMINTERVENCAO", 0.0}, {"NOVOLACRE", ""}, {"AFERICAO", 20.0}, {"PERDAGANHO", 3.1}},
            {{"SEQBOMBA", 2}, {"SERIE", "GB-2021-11820"}, {"NUMBICO", 3}, {"DESCRCOMBUST", "Etanol Hidratado"},
             {"ESTABERTURA", 312480.5}, {"ESTFECHAMENTO", 313721.0}, {"SEMINTERVENCAO", 1220.5},
             {"COMINTERVENCAO", 20.0}, {"NOVOLACRE", "AL-0051177"}, {"AFERICAO", 20.0}, {"PERDAGANHO", -1.8}}});
    // The tanks tie in with the meters: tank 2 has 6800 + 5000 received less 5120 pumped, leaving
    // 6680, and tank 3 has 4200 - 1240.5 = 2959.5.
    Linhas(c, "cdsQXIVPIII",
           {{{"TANQUE", 1}, {"TIPOCOMBUST", "01"}, {"DESCRCOMBUST", "Gasolina Comum"}, {"ESTOQABERTURA", 12400.0},
             {"ESTOQFECHAMENTO", 8650.5}, {"VOLUMERECEB", 15000.0}},
            {{"TANQUE", 2}, {"TIPOCOMBUST", "03"}, {"DESCRCOMBUST", "Óleo Diesel S10"}, {"ESTOQABERTURA", 6800.0},
             {"ESTOQFECHAMENTO", 6680.0}, {"VOLUMERECEB", 5000.0}},
            {{"TANQUE", 3}, {"TIPOCOMBUST", "02"}, {"DESCRCOMBUST", "Etanol Hidratado"}, {"ESTOQABERTURA", 4200.0},
             {"ESTOQFECHAMENTO", 2959.5}, {"VOLUMERECEB", 0.0}}});
}

}  // namespace

// The key must differ from that of every other section, or sorting them throws.
NRW_SECAO_DEMO(640, InserirDemoDeclaracaoAL)
