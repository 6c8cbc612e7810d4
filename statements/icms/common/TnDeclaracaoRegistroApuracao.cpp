/*
 * Fetches the assessment's datasets and prints its rows, writing a band's variables by name before
 * printing that band. PegarDataSets has to run first, because the row printers use the pointers it
 * fills without testing them for null. ImprimirLinhaCFOP and Zerada work on the row where the
 * caller left the cursor, while ImprimirLinhasDebitosEst walks its own dataset from the first row
 * to the last.
 */
#include "TnDeclaracaoRegistroApuracao.h"

using namespace rtl;

void TnDeclaracaoRegistroApuracao::PegarDataSets() {
    Buscar("cdsEntradas", cdsEntrada);
    Buscar("cdsSaidas", cdsSaida);
    Buscar("cdsDebitos", cdsDebito);
    Buscar("cdsCreditos", cdsCredito);
    Buscar("cdsICMS", cdsICMS);
    Buscar("cdsDebitosEst", cdsDebitoEst);
    // Comes last, so that a statement's override can already use the shared datasets.
    PegarProprios();
}

void TnDeclaracaoRegistroApuracao::ImprimirTitulo(const std::string& titulo) {
    RepParam("pTexto", titulo);
    RepPrintSection(16);
}

void TnDeclaracaoRegistroApuracao::DefinirEstiloLinha(bool negrito) {
    EstiloLabels({"Etiqueta13", "Etiqueta2", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Etiqueta18", "Etiqueta19",
                  "Etiqueta20"},
                 negrito);
}

void TnDeclaracaoRegistroApuracao::ImprimirLinhaCFOP(bool entradas, bool negrito) {
    TnClientDataSet* ds = entradas ? cdsEntrada : cdsSaida;
    const auto valor = [ds](const char* campo) { return TnImpressorBlocos::Valor(ds->FieldByName(campo)->AsFloat()); };
    RepParam("pCFOP", ds->FieldByName("CFOP")->AsString());
    RepParam("pNatureza", ds->FieldByName("Natureza")->AsString());
    RepParam("pVlrContabil", valor("ValorContabil"));
    RepParam("pVlrBsCalculo", valor("BaseCalculo"));
    // Entries and exits share band 11 and its variables, and only the source columns differ:
    // pFonte takes ICMSSubs.Fonte for an entry and ICMSSubs.Estado for an exit.
    RepParam("pICMSCreditado", valor(entradas ? "ICMSCreditado" : "ICMSDebitado"));
    RepParam("pFonte", valor(entradas ? "ICMSSubs.Fonte" : "ICMSSubs.Estado"));
    RepParam("pEntradas", valor(entradas ? "ICMSSubs.Entradas" : "ICMSSubs.OutrasUF"));
    RepParam("pIsentas", valor("Isentas"));
    RepParam("pOutras", valor("Outras"));
    // Set for every row, plain ones too, and before the band prints; otherwise a plain row after a
    // bold one would keep the bold font.
    DefinirEstiloLinha(negrito);
    RepPrintSection(11);
}

bool TnDeclaracaoRegistroApuracao::Zerada(TnClientDataSet* ds, std::initializer_list<const char*> campos) const {
    if (!Blocos().OmitirZerados()) return false;
    // Each column is tested by itself rather than summed, so a row with 5 and -5 is not taken as
    // zero. With omission on, an empty list of columns gives true.
    for (const char* c : campos)
        if (ds->FieldByName(c)->AsFloat() != 0) return false;
    return true;
}

void TnDeclaracaoRegistroApuracao::ImprimirLinhasDebitosEst() {
    TnClientDataSet* ds = cdsDebitoEst;
    // A debit without its dates prints them empty, not as the day zero.
    const auto data = [ds](const char* campo) {
        return TnImpressorBlocos::Formatar(ds->FieldByName(campo), TnFormatoColuna::DataOuVazia);
    };
    for (ds->First(); !ds->Eof(); ds->Next()) {
        RepParam("pDataInicialDebEst", data("DataInicial"));
        RepParam("pDataFinalDebEst", data("DataFinal"));
        RepParam("pDataVencDebEst", data("DataVencimento"));
        RepParam("pCodImpostoDebEst", ds->FieldByName("CodigoImposto")->AsString());
        RepParam("pValorDebitoEst", TnImpressorBlocos::Valor(ds->FieldByName("ValorDebito")->AsFloat()));
        RepPrintSection(19);
    }
}

void TnDeclaracaoRegistroApuracao::ImprimirLinha(const std::string& texto, const std::string& valor) {
    RepParam("pTexto1", texto);
    RepParam("pValor1", valor);
    RepPrintSection(14);
}
