#pragma once
// The person register (PESSOA): one shared control serves every report; no
// report frees it. A person is found by its code and becomes the current
// one, whose columns the report then reads.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "TObject.h"
#include "Variant.h"

class TnConexao;

class TnUtilPessoa : public rtl::TComponent {
public:
    // True when the person exists; it becomes the current one. Otherwise
    // there is no current person.
    bool EncontrarPessoaPorCodigo(long long codigo);
    // A column of the current person (Null without one). Only the register's
    // own columns (Colunas) are known: another name raises rtl::Exception.
    rtl::Variant GetValorCampo(const std::string& coluna) const;
    // The columns GetValorCampo knows, in the register's order.
    static const std::vector<std::string>& Colunas();

private:
    using TLinha = std::vector<rtl::Variant>;  // empty: no such person
    const TLinha& Ler(long long codigo);
    // Within a print the persons read are kept, for that print and its
    // connection only: a run of another print or another database reads
    // anew. Outside a print every search reads.
    std::uint64_t FImpressao = 0;
    const TnConexao* FConexao = nullptr;
    std::string FArquivo;
    std::map<long long, TLinha> FLidas;
    TLinha FAtual;
};

namespace Nutilpessoa_u {
TnUtilPessoa* ControlePessoa();
}  // namespace Nutilpessoa_u
