/*
 * Evaluates accounting and fiscal rules by handing Nregras::Avaliar a resolver whose callbacks
 * look names up in this object. Accounting rules read balances copied from the chart by
 * SetcdsPlano, so a later change to the chart stays unseen until it is given again. Fiscal rules
 * read the registered datasets live, so those must outlive their registration and stand on the
 * wanted row.
 */
#include "TnDMRegraBaseCalculo.h"

#include <algorithm>

#include "Exception.h"
#include "SysUtils.h"
#include "TnAvaliadorRegra.h"
#include "TnClientDataSet.h"

void TnDMRegraBaseCalculo::SetcdsPlano(TnClientDataSet* plano) {
    // The old balances go first, so a null chart leaves none and puts the evaluator back in the
    // no-chart state.
    FSaldos.clear();
    FComPlano = plano != nullptr;
    if (!plano) return;
    TField* conta = plano->FieldByName("ContaCtb");
    TField* anterior = plano->FieldByName("SaldoAnterior");
    TField* debito = plano->FieldByName("Debito");
    TField* credito = plano->FieldByName("Credito");
    TField* atual = plano->FieldByName("SaldoAtual");
    for (plano->First(); !plano->Eof(); plano->Next()) {
        const TSaldo s{anterior->AsFloat(), debito->AsFloat(), credito->AsFloat(), atual->AsFloat()};
        if (!FSaldos.emplace(conta->AsInteger(), s).second)
            throw rtl::Exception("O plano de contas traz a conta " + conta->AsString() + " mais de uma vez.");
    }
    plano->First();
}

double TnDMRegraBaseCalculo::ExecutarFormulaCTB(const std::string& regra) const {
    Nregras::TResolvedor r;
    if (FCTB)
        r.Funcao = [this](const std::string& funcao, const std::string& argumento) -> std::optional<double> {
            const std::string f = rtl::UpperCase(funcao);
            // A pointer to member picks the balance by upper-cased name, so DEBITO and debito read
            // the same field.
            double TSaldo::*campo = f == "SALDOANTERIOR" ? &TSaldo::Anterior
                                  : f == "DEBITO"        ? &TSaldo::Debito
                                  : f == "CREDITO"       ? &TSaldo::Credito
                                  : f == "SALDO"         ? &TSaldo::Atual
                                                         : nullptr;
            // An empty answer makes the evaluator report an unknown function. The throws below
            // give only the reason, which Avaliar sets after the quoted rule.
            if (!campo) return std::nullopt;
            std::int64_t conta = 0;
            if (!rtl::TryStrToInt64(argumento, conta)) throw rtl::Exception("conta '" + argumento + "' não é um código");
            if (!FComPlano) throw rtl::Exception("não há plano de contas com saldos");
            auto it = FSaldos.find(conta);
            if (it == FSaldos.end()) throw rtl::Exception("a conta " + argumento + " não consta do plano de contas");
            return it->second.*campo;
        };
    return Nregras::Avaliar(regra, r);
}

void TnDMRegraBaseCalculo::RegistrarFields(TnClientDataSet* ds) {
    // Null and repeated datasets are ignored, so one UnRegistrarFields call is enough to drop a
    // dataset.
    if (ds && std::find(FRegistrados.begin(), FRegistrados.end(), ds) == FRegistrados.end()) FRegistrados.push_back(ds);
}

void TnDMRegraBaseCalculo::UnRegistrarFields(TnClientDataSet* ds) {
    FRegistrados.erase(std::remove(FRegistrados.begin(), FRegistrados.end(), ds), FRegistrados.end());
}

double TnDMRegraBaseCalculo::ExecutarFiscal(const std::string& regra) const {
    Nregras::TResolvedor r;
    r.Variavel = [this](const std::string& nome) -> std::optional<double> {
        for (TnClientDataSet* ds : FRegistrados)
            if (TField* f = ds->FindField(nome)) return f->AsFloat();
        return std::nullopt;
    };
    return Nregras::Avaliar(regra, r);
}
