#pragma once
// Trace of a run: everything a test needs to check what a report printed.
#include <string>
#include <utility>
#include <vector>

struct TnrwTraceItem {
    enum class Tipo {
        Passada,     // a pass starts: valor = pass number, total = 1 when drawn
        Pagina,      // a page opens
        Banda,       // a band printed; zebrada when drawn on the grey of the stripe
        FimPagina,   // a page ends
        Mensagem,    // MsgMensagem: valor = kind
        Progresso,   // CSLShowProgress: valor of total
        Modulo,      // a report module printed inside the report
        Aviso,       // something the writer let pass outside strict mode
        Corte,       // a label's text cut to its width: texto = object, textos = the whole text and the part shown
        Encosto,     // two texts of one line closer than a blank: banda and valor = their bands, textos = objects and texts
        Dialogo,     // a message box or question of the report: botoes, valor = the button answered (-1 none)
        Etapa,       // a caption of the module's progress display (TnFraProgresso::IncProgressoTotal):
                     // texto = caption, valor = the count added, total = the count shown after it
        EtapaVisivel,  // the module's progress display shown or hidden (TnDM::SetProgressoVisivel): valor = 2 or 0
    };
    Tipo tipo = Tipo::Banda;
    int passada = 0;
    int pagina = 0;        // page of the pass, from 1
    int numeroPagina = 0;  // printed page number
    int banda = 0;
    int valor = 0;
    int total = 0;
    std::string texto;
    // Texts shown by the visible objects of the band, by object name.
    std::vector<std::pair<std::string, std::string>> textos;
    // Values of the variables the band's objects show, visible or not.
    std::vector<std::pair<std::string, std::string>> variaveis;
    // A question's buttons (none for a message box).
    std::vector<std::string> botoes;
    // A band of the stripe's list printed on grey (the white ones are false).
    bool zebrada = false;

    // Text shown by an object, or of a variable; "" when absent.
    std::string Texto(const std::string& objeto) const;
    std::string Var(const std::string& variavel) const;
    bool TemTexto(const std::string& objeto) const;
};

class TnrwTrace {
public:
    std::vector<TnrwTraceItem> Itens;

    void Clear() { Itens.clear(); }
    // Bands printed in one pass (0: the last pass).
    std::vector<const TnrwTraceItem*> Bandas(int passada = 0) const;
    std::vector<const TnrwTraceItem*> DoTipo(TnrwTraceItem::Tipo tipo, int passada = 0) const;
    int UltimaPassada() const;
    // Pages of one pass (0: the last).
    int Paginas(int passada = 0) const;
    std::string ToJson() const;
};
