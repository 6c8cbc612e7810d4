// Stand-ins of the host's two named views of the book terms, registered
// when this library is loaded:
//
//   ornVTextoTermo(livro, folhas, empresa, inicio, fim, tipo)
//     the finished text of the term, tipo "1" opening or "2" closing; any
//     other kind gives "".
//   ornVDadosTermo(empresa, estab, data, encExercSocial)
//     15 texts joined by "/-#%*&-/", legends and values alternating, legend
//     first: name, address, registry, municipality, federal registration,
//     state registration, state, and last the end of the fiscal year as
//     given. An unknown company or establishment gives the legends with
//     empty values.
//
// The arguments are data: codes are read as numbers and bound, never pasted
// into SQL.
#include <memory>
#include <string>
#include <vector>

#include "DateUtils.h"
#include "Nrwutilapp.h"
#include "Nutildb.h"
#include "SysUtils.h"
#include "TnrwReport.h"

namespace {

const char* const kSeparador = "/-#%*&-/";

std::string Argumento(const std::vector<std::string>& a, std::size_t i) { return i < a.size() ? a[i] : std::string(); }

// The page count as the text numbers it: "150" ends at "0150"; a count that
// is no number is shown as given.
std::string UltimaFolha(const std::string& folhas) {
    int n = 0;
    return rtl::TryStrToInt(folhas, n) ? rtl::FormatFloat("0000", n) : folhas;
}

std::string TextoTermo(const std::vector<std::string>& a) {
    const std::string folhas = rtl::Trim(Argumento(a, 1));
    const std::string inicio = rtl::Trim(Argumento(a, 3));
    const std::string fim = rtl::Trim(Argumento(a, 4));
    const std::string tipo = rtl::Trim(Argumento(a, 5));
    const std::string numeradas =
        "Contém este livro " + folhas + " folhas numeradas tipograficamente do nº 0001 ao nº " + UltimaFolha(folhas);
    const std::string operacoes = " para o lançamento das operações próprias do estabelecimento do contribuinte abaixo "
                                  "identificado, no período de " + inicio + " a " + fim + ".";
    if (tipo == "1") return numeradas + ", que servirá" + operacoes;
    if (tipo == "2") return numeradas + ", e serviu" + operacoes;
    return "";
}

std::string Juntar(const std::vector<std::string>& partes, const std::string& sep) {
    std::string out;
    for (const auto& p : partes) {
        if (rtl::Trim(p).empty()) continue;
        out += (out.empty() ? "" : sep) + rtl::Trim(p);
    }
    return out;
}

std::string DadosTermo(const std::vector<std::string>& a) {
    int empresa = 0, estab = 0;
    const bool codigos = rtl::TryStrToInt(rtl::Trim(Argumento(a, 0)), empresa) &&
                         rtl::TryStrToInt(rtl::Trim(Argumento(a, 1)), estab);
    std::unique_ptr<TnClientDataSet> ds;
    if (codigos)
        ds = Nutildb::ExecutarSQL(
            "select E.NOMEEMPRESA, F.ENDERECOESTAB, F.NUMENDERESTAB, F.BAIRROESTAB, F.TIPOREGIST, F.NUMEROREGIST, "
            "F.DATAREGIST, M.NOMEMUNIC, F.TIPOINSCR, F.INSCRFEDERAL, F.INSCRESTAD, F.SIGLAESTADO "
            "from EMPRESA E "
            "left join ESTAB F on F.CODIGOEMPRESA = E.CODIGOEMPRESA and F.CODIGOESTAB = :estab "
            "left join MUNICIPIO M on M.SIGLAESTADO = F.SIGLAESTADO and M.CODIGOMUNIC = F.CODIGOMUNIC "
            "where E.CODIGOEMPRESA = :empresa",
            {estab, empresa});
    const bool achou = ds && !ds->IsEmpty();
    auto campo = [&](const char* nome) { return achou ? ds->FieldByName(nome)->AsString() : std::string(); };
    auto inteiro = [&](const char* nome) { return achou ? ds->FieldByName(nome)->AsInteger() : 0; };

    const int tipoRegist = inteiro("TIPOREGIST");
    const char* registro = tipoRegist == 2 ? "Cartório" : tipoRegist == 3 ? "OAB" : "Junta Comercial";
    std::string regist;
    if (!rtl::Trim(campo("NUMEROREGIST")).empty()) {
        // NIRE is the number of the commercial registry; the others are plain numbers.
        regist = (tipoRegist == 2 || tipoRegist == 3 ? "nº " : "NIRE ") + rtl::Trim(campo("NUMEROREGIST"));
        if (achou && !ds->FieldByName("DATAREGIST")->IsNull())
            regist += " em " + rtl::FormatDateTime("dd/mm/yyyy", ds->FieldByName("DATAREGIST")->AsDateTime());
    }
    const int tipoInscr = inteiro("TIPOINSCR");
    const char* inscricao = tipoInscr == 1 ? "CPF" : tipoInscr == 3 ? "CEI" : "CNPJ";
    const std::string inscrFederal =
        campo("INSCRFEDERAL").empty() ? std::string() : Nrwutilapp::FormatarInscrFed(tipoInscr, campo("INSCRFEDERAL"), true);
    const std::string endereco =
        Juntar({Juntar({campo("ENDERECOESTAB"), campo("NUMENDERESTAB")}, ", "), campo("BAIRROESTAB")}, " - ");

    const std::vector<std::string> itens = {
        "Nome empresarial", campo("NOMEEMPRESA"),
        "Endereço", endereco,
        registro, regist,
        "Município", campo("NOMEMUNIC"),
        inscricao, inscrFederal,
        "Inscrição Estadual", rtl::Trim(campo("INSCRESTAD")),
        "Estado", rtl::Trim(campo("SIGLAESTADO")),
        Argumento(a, 3),
    };
    std::string out;
    for (std::size_t i = 0; i < itens.size(); ++i) out += (i ? kSeparador : "") + itens[i];
    return out;
}

[[maybe_unused]] const bool registradas = [] {
    TnrwServicoVisoes::Registrar("ornVTextoTermo", TextoTermo);
    TnrwServicoVisoes::Registrar("ornVDadosTermo", DadosTermo);
    return true;
}();

}  // namespace
