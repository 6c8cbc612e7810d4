#pragma once
// The look-ups the by-product totals share: the company's branches, its
// product-reference option and quantity format, the CFOP descriptions of the
// chosen establishments and the SPED table descriptions. Each cursor is made
// on first use and refreshed for the next company; its owner frees it.
#include <string>

#include "TnClientDataSet.h"

namespace TnConsultasProduto {

// Branches (CODIGOESTAB, NOMEESTAB, APELIDOESTAB) of the company, indexed by
// code.
void CriarCursorFilial(TnClientDataSetPtr& curFilial, int codigoEmpresa);
// "0000  Nome - Apelido" of the branch; "" when the company has none of that
// code.
std::string DescricaoFilial(TnClientDataSet* curFilial, int codigoEstab);

// Whether the company shows its products by their reference.
bool UsaReferenciaProduto(TnClientDataSetPtr& cdsUsarReferencia, int codigoEmpresa);
// Format of quantities: "#,##0." and the company's decimals (2 to 6), six
// when it has no setting or one outside that range.
std::string GetMaskQtdeCasaDecimal(int codigoEmpresa);

// CFOPs of the company's chosen establishments (pCodigoEstab's list),
// searched by establishment and code.
std::string PegarSQLCFOP(const std::string& codigoEstab);
void CriarCdsCFOP(TnClientDataSetPtr& cdsCFOP, int codigoEmpresa, const std::string& codigoEstab);
// DESCRCFOP of (establishment, CFOP); "" when there is none.
std::string DescricaoCFOP(TnClientDataSet* cdsCFOP, int codigoEstab, int codigoCFOP);

std::string PegarSQLTabelaSped();
// Made again on each call (the previous one freed), searched by code.
void CriarCdsTabelaSped(TnClientDataSetPtr& cdsTabelaSped);
// DESCRTABSPED of the code; "" when there is none.
std::string DescricaoTabelaSped(TnClientDataSet* cdsTabelaSped, const std::string& codigo);

}  // namespace TnConsultasProduto
