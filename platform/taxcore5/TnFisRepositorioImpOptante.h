#pragma once
// The tax options of a company as the host keeps them: every option row of
// one kind dated up to a base date, the company's establishments and the
// tax register, each in a dataset with its record bound to the columns, and
// the texts of the coded values. Class methods only: whoever asks owns what
// it gets; a dataset and record given back are refilled, and made when null.
//
// The option rows come in date order (the establishment kinds ordered by
// establishment first), every column under the name of its record member: a
// member whose column the kind's table lacks stays unbound (nullptr).
#include <memory>
#include <string>

#include "TnClientDataSet.h"
#include "Variant.h"

// The company's establishments, indexed on CODIGOESTAB.
class TMapEstab : public TnMapa {
public:
    TField* CodigoEstab = nullptr;
    TField* Identificacao = nullptr;  // the establishment's code, as printed
    TField* SiglaEstado = nullptr;
    TField* NomeEstab = nullptr;
    TField* InscrEstad = nullptr;
    TField* InscrFederal = nullptr;
    TField* TipoInscr = nullptr;  // 1 CPF, 2 CNPJ, 3 CEI/CNO
    TField* CodigoMunic = nullptr;
    std::vector<TCampo> Campos() override;
};

// An option row, whatever its kind.
class TMapOpcaoImposto : public TnMapa {
public:
    TField* Opcao = nullptr;  // 1: opted
    TField* DataOpcao = nullptr;
    TField* CodigoEstab = nullptr;
    TField* CodigoImposto = nullptr;
    TField* VariacaoImposto = nullptr;
    TField* PeriodoApuracao = nullptr;
    TField* RegimeApuracao = nullptr;
    TField* PorteEmpresa = nullptr;
    TField* TipoEstabelecimento = nullptr;
    // What GetEnquadramento reads beside the codes: the state of an ICMS
    // option's table ("OT" for the other states').
    TField* Enquadramento = nullptr;
    TField* RegimeEstimaFixa = nullptr;
    TField* TipoEmpresa = nullptr;
    TField* CodigoImpostoPIS = nullptr;
    TField* VariacaoImpostoPIS = nullptr;
    TField* CodigoImpostoCOFINS = nullptr;
    TField* VariacaoImpostoCOFINS = nullptr;
    TField* CodigoImpostoCSLL = nullptr;
    TField* VariacaoImpostoCSLL = nullptr;
    TField* CodigoImpostoIRPJ = nullptr;
    TField* VariacaoImpostoIRPJ = nullptr;
    TField* CodigoImpostoIRPJ2 = nullptr;
    TField* VariacaoImpostoIRPJ2 = nullptr;
    TField* PeriodoIRPJCSLL = nullptr;
    TField* RegimePisCofins = nullptr;  // 1 non-cumulative
    TField* ApuraPISFat = nullptr;
    TField* ApuraCOFINSFat = nullptr;
    TField* CodigoImpostoPISCum = nullptr;
    TField* VariacaoImpostoPISCum = nullptr;
    TField* CodigoImpostoCOFINSCum = nullptr;
    TField* VariacaoImpostoCOFINSCum = nullptr;
    TField* ApuraIRPJ = nullptr;
    TField* ApuraCSLL = nullptr;
    TField* CodigoImpostoTIC = nullptr;
    TField* VariacaoImpostoTIC = nullptr;
    TField* CodigoImpostoComercio = nullptr;
    TField* VariacaoImpostoComercio = nullptr;
    TField* CodigoImpostoOutros = nullptr;
    TField* VariacaoImpostoOutros = nullptr;
    TField* IncidenciaTributaria = nullptr;
    TField* FormaTributLucro = nullptr;
    TField* ICMSFixo = nullptr;
    TField* ISSQNFixo = nullptr;
    TField* ValorICMS = nullptr;
    TField* ValorISSQN = nullptr;
    std::vector<TCampo> Campos() override;
};

using TMapOpcaoImpostoPtr = std::unique_ptr<TMapOpcaoImposto>;

class TnFisRepositorioImpOptante {
public:
    // chave: the company (integer) and the base date. The ICMS options of
    // one state's table (an empty state: every table; a state without a
    // table of its own: the other states' table); ECF of one form of
    // taxation and EFD of one incidence (0: all).
    static void CarregarOpcaoICMS(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave,
                                  const std::string& estado);
    static void CarregarOpcaoISSQN(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave);
    static void CarregarOpcaoIPI(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave);
    static void CarregarOpcaoSimplesFederal(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                            const rtl::TVariantArray& chave);
    static void CarregarOpcaoLucroPresumido(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                            const rtl::TVariantArray& chave);
    static void CarregarOpcaoLucroRealPisCofins(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                                const rtl::TVariantArray& chave);
    static void CarregarOpcaoSimplesNacional(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                             const rtl::TVariantArray& chave);
    static void CarregarOpcaoLalur(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave);
    static void CarregarOpcaoContribPatronal(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map,
                                             const rtl::TVariantArray& chave);
    static void CarregarOpcaoECF(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave,
                                 int formaTributacao);
    static void CarregarOpcaoEFD(TnClientDataSetPtr& cds, TMapOpcaoImpostoPtr& map, const rtl::TVariantArray& chave,
                                 int incidencia);
    // chave: the company alone.
    static void CarregarDadosEstab(TnClientDataSetPtr& cds, std::unique_ptr<TMapEstab>& map,
                                   const rtl::TVariantArray& chave);
    // The tax register, indexed on code and variation (both texts), and its
    // description field.
    static void CarregarDadosImposto(TnClientDataSetPtr& cds, TField*& descricao);

    // The classification of an option kind's codes: ICMS (1) the regime
    // (v1) and size (v2) of the state in texto; ISSQN (2) its regime (v1);
    // the Simples and presumed profit (30, 31, 33) the company type (v2).
    static std::string GetEnquadramento(int tipo, int v1, int v2, const std::string& texto);
    // The assessment period of an option kind's code.
    static std::string GetPeriodo(int tipo, int codigo);

    // The states with an ICMS option table of their own (the others keep
    // theirs in OPCAOICMSOUTROS).
    static const std::vector<std::string>& EstadosComTabelaICMS();
};
