/*
 * Chooses where the IPI movement comes from and offers the result under one pair of table
 * pointers. The book without detail takes the provider's totals; every other combination goes to
 * the product lines. Inputs are copied to the chosen producer on each run, and the producers are
 * kept so that they can reuse their tables.
 */
#include "TnFisListarMovimentoIPI.h"

TnFisListarMovimentoIPI::~TnFisListarMovimentoIPI() = default;

void TnFisListarMovimentoIPI::Executar() { GerarMovimento(); }

void TnFisListarMovimentoIPI::GerarMovimento() {
    if (!FIPIDetalhamento && FEhLivroIPI)
        GerarMovimentoNotas();
    else
        GerarMovimentoProdutos();
}

void TnFisListarMovimentoIPI::GerarMovimentoNotas() {
    if (!FDPListarMovimentoIPINotas) FDPListarMovimentoIPINotas = std::make_unique<TnFisDPListarFisTotalMovimentoIPI>();
    auto& p = *FDPListarMovimentoIPINotas;
    p.FCodigoEmpresa = FCodigoEmpresa;
    p.FCodigoEstab = FCodigoEstab;
    p.FDataInicial = FDataInicial;
    p.FDataFinal = FDataFinal;
    p.FIPIOutras = FIPIOutras;
    p.Executar();
    // Borrowed pointers: the tables belong to the producer's side, not to this object.
    FCdsCFOP = p.FCdsCFOP;
    FCdsMovimentoIPI = p.FCdsMovimentoIPI;
}

void TnFisListarMovimentoIPI::GerarMovimentoProdutos() {
    if (!FDPListarMovimentoIPIProdutos) FDPListarMovimentoIPIProdutos = std::make_unique<TnFisDPListarMovimentoIPIProduto>();
    auto& p = *FDPListarMovimentoIPIProdutos;
    p.FCodigoEmpresa = FCodigoEmpresa;
    p.FCodigoEstab = FCodigoEstab;
    p.FDataInicial = FDataInicial;
    p.FDataFinal = FDataFinal;
    p.FQuebrarPorAliquota = FQuebrarPorAliquota;
    p.FEhLivroIPI = FEhLivroIPI;
    p.FEhSaida = FEhSaida;
    p.Executar();
    // Null after a register run, because that variant makes no CFOP list; callers must check
    // before using it.
    FCdsCFOP = p.FCdsCFOP.get();
    FCdsMovimentoIPI = p.FCdsMovimentoIPI.get();
}
