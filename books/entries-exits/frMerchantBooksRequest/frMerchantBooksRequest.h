#pragma once
// Request to the state registry (board of trade, notary's office or bar
// association) to authenticate the books printed in a period, one request
// per establishment, with the books and pages counted from the recorded book
// periods and the fee to pay.
#include <string>

#include "TnRelatorio.h"

class TfrMerchantBooksRequest : public TnRelatorio {
public:
    using TnRelatorio::TnRelatorio;
    std::string Versao() override;
    void DoParamChange(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamEnter(rtl::TObject* Sender, TnpqParamItem* _AParam) override;
    void DoParamExit(rtl::TObject* Sender, TnpqParamItem* _AParam) override;

private:
    // Its own walk: the progress before each establishment, a request for
    // each establishment that printed books.
    void Imprimir() override;
};
