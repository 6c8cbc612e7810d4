#pragma once
// Rural produce bought by a company's establishments for the tests of the
// FunRural listing: the producers (persons marked as rural producers) and
// the entry documents with their acquisition rows (indicator, taxation
// option and the withheld amounts of each).
#include <string>

#include "testing/BancoTemporario.h"

namespace nrwteste {

class TFunRuralTeste {
public:
    explicit TFunRuralTeste(TBancoTemporario& banco) : FBanco(banco) {}

    // A company (made where it is missing) and its establishment.
    TFunRuralTeste& Estab(int empresa, int estab, const std::string& nome, const std::string& apelido);
    // A rural producer.
    TFunRuralTeste& Produtor(int codigo, const std::string& nome);
    // An entry document on the day (yyyy-mm-dd) with its accounting value.
    TFunRuralTeste& Documento(int empresa, int estab, long long chave, int pessoa, const std::string& dia, int numero,
                              double valorContabil, const std::string& especie = "NFP", const std::string& serie = "1");
    // One acquisition row of the document (seq), with its amounts.
    TFunRuralTeste& Aquisicao(int empresa, long long chave, int seq, int indicador, int opcao, double bruto,
                              double contrib, double rat, double senar);

private:
    TBancoTemporario& FBanco;
};

}  // namespace nrwteste
