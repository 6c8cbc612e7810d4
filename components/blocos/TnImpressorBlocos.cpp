/*
 * Prints blocks of dataset rows as bands of a report, filling the report's named variables before
 * a band is printed. A caller describes a block in a TnBloco and hands it to Imprimir, which opens
 * it, walks the rows, measures the room on the page, and prints lines, headings and totals; blocks
 * of fixed size go through ImprimirBlocos and month columns through ImprimirMeses. ImprimirPeriodo
 * wraps such calls and sets the mode and month that ImprimirMeses reads. FDetalheTitulo holds the
 * column band that ImprimirDetalheTitulo prints again, so it must be zeroed once those columns no
 * longer apply.
 */
#include "TnImpressorBlocos.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include "AoSair.h"
#include "Exception.h"

#include "Nfissfuncoes_u.h"
#include "Nutil.h"
#include "SysUtils.h"

using namespace rtl;

// The text goes in before the filter is switched on, so rows are never filtered by an earlier
// text. The destructor undoes both in the opposite order and leaves the dataset unfiltered; a
// filter it had before is not put back.
TnFiltroBloco::TnFiltroBloco(TnClientDataSet* ds, const std::string& texto) : FDs(ds) {
    ds->SetFilter(texto);
    ds->SetFiltered(true);
}

TnFiltroBloco::~TnFiltroBloco() {
    if (!FDs) return;
    FDs->SetFiltered(false);
    FDs->SetFilter("");
}

TnPosicoesEtiquetas::TnPosicoesEtiquetas(TnrwReport& rep, std::vector<TnPosicaoEtiqueta> posicoes)
    : FRep(rep), FPosicoes(std::move(posicoes)) {
    Mover(false);
}

TnPosicoesEtiquetas::~TnPosicoesEtiquetas() {
    // An exception that left a destructor would end the program, so it stops here.
    try {
        Mover(true);
    } catch (...) {  // a label that is missing already failed at the start
    }
}

// A negative position or width leaves that property as it is; zero is a real value and is applied.
void TnPosicoesEtiquetas::Mover(bool fim) {
    for (const TnPosicaoEtiqueta& p : FPosicoes) {
        TnpqLabel* e = FRep.LabelByName(p.Nome);
        if (const double left = fim ? p.Fim : p.Left; left >= 0) e->Left = left;
        if (const double width = fim ? p.FimWidth : p.Width; width >= 0) e->Width = width;
    }
}

// pares lists a band followed by how many times it must fit. On false nothing was printed: with
// Agora the page has already been ended, otherwise the end is only flagged and the caller goes on.
bool TnImpressorBlocos::CaberOuTerminarPagina(TnrwReport& rep, const std::vector<int>& pares, TnFimPagina fim,
                                              bool supressao) {
    if (supressao && rep.SuppressPageEnd) return true;
    if (rep.DelphiCanPrintSection(pares)) return true;
    if (fim == TnFimPagina::Agora)
        rep.RepEndOfPage(true);
    else
        rep.SetCSLIsPageEnd(true);
    return false;
}

// Room is measured with sonda but banda is what gets printed, so the two may differ. False means
// that the columns were not printed and the page end was flagged.
bool TnImpressorBlocos::ImprimirColunasMedidas(TnrwReport& rep, int banda, int sonda) {
    if (!rep.SuppressPageEnd && !rep.DelphiCanPrintSection(sonda)) {
        rep.SetCSLIsPageEnd(true);
        return false;
    }
    rep.RepPrintSection(banda);
    return true;
}

bool TnImpressorBlocos::ImprimirSeCouber(TnrwReport& rep, int banda) {
    if (!rep.DelphiCanPrintSection(banda)) return false;
    rep.RepPrintSection(banda);
    return true;
}

void TnImpressorBlocos::ImprimirTitulo(int banda, const std::string& variavel, const std::string& texto) {
    // Cleared before the title prints, so that a page opened by the title does not carry the
    // columns of the block before it.
    FDetalheTitulo = 0;
    FRelatorio.GetParams()->SetValues(variavel, texto);
    FRelatorio.RepPrintSection(banda);
}

void TnImpressorBlocos::ImprimirColunas(int banda) {
    // Columns that open a page stand under its header once, after no others.
    FDetalheTitulo = 0;
    FRelatorio.RepPrintSection(banda);
    FDetalheTitulo = banda;
}

// Zero stands for no band. Bands that ImprimirCabecalho is printing at the moment are skipped, or
// a header band that leads here would print itself a second time.
void TnImpressorBlocos::ImprimirDetalheTitulo() {
    for (int banda : {FAntesDetalhe, FDetalheTitulo})
        if (banda > 0 && std::find(FEmCurso.begin(), FEmCurso.end(), banda) == FEmCurso.end())
            FRelatorio.RepPrintSection(banda);
}

void TnImpressorBlocos::ImprimirCabecalho(const std::vector<int>& bandas) {
    // The earlier list is put back instead of an empty one, so a header printed inside another
    // leaves the outer one's bands still marked.
    const std::vector<int> antes = std::exchange(FEmCurso, bandas);
    const auto restaurar = AoSair([&] { FEmCurso = antes; });
    for (int banda : bandas) FRelatorio.RepPrintSection(banda);
}

// The test is for exact zero: 0.001 keeps its line although it shows as 0.00. An empty list counts
// as all zero.
bool TnImpressorBlocos::Omitir(std::initializer_list<double> valores) const {
    return FOmitirZerados && std::all_of(valores.begin(), valores.end(), [](double v) { return v == 0; });
}

std::string TnImpressorBlocos::Valor(double v) { return FormatFloat("#,##0.00", v); }
// Pads on the left to ten characters so that amounts align: 12.5 becomes a five-character text
// after five spaces. A longer text is kept whole.
std::string TnImpressorBlocos::Fixo(double v) {
    const std::string t = FormatFloat("0.00", v);
    const int falta = 10 - Length(t);
    return falta > 0 ? std::string(static_cast<std::size_t>(falta), ' ') + t : t;
}
std::string TnImpressorBlocos::Data(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

std::string TnImpressorBlocos::Formatar(TField* f, TnFormatoColuna formato) {
    switch (formato) {
        case TnFormatoColuna::Valor:
            return Valor(f->AsFloat());
        case TnFormatoColuna::ValorOuVazio:
            return f->IsNull() ? std::string() : Valor(f->AsFloat());
        case TnFormatoColuna::Data:
            return Data(f->AsDateTime());
        case TnFormatoColuna::DataOuVazia:
            return f->IsNull() ? std::string() : Data(f->AsDateTime());
        case TnFormatoColuna::CFOP:
            return Nfissfuncoes_u::FormatarCFOP(f->AsString());
        case TnFormatoColuna::Quantidade:
            return FormatFloat("#,##0.000", f->AsFloat());
        case TnFormatoColuna::Contagem:
            return FormatFloat("#,##0", f->AsFloat());
        case TnFormatoColuna::Fixo:
            return Fixo(f->AsFloat());
        case TnFormatoColuna::Texto:
            break;
    }
    return f->AsString();
}

void TnImpressorBlocos::Escrever(const std::vector<TnColunaBloco>& colunas, TnClientDataSet* ds) {
    for (const TnColunaBloco& c : colunas) {
        // A position of zero or more wins over the field name.
        TField* f = c.Posicao >= 0 ? ds->Fields(c.Posicao) : ds->FieldByName(c.Campo);
        FRelatorio.GetParams()->SetValues(c.Variavel, Formatar(f, c.Formato));
    }
}

// Zerada, when given, replaces the list in Zeros. The test for an empty list is needed because
// all_of is true on no elements, which would omit every row.
bool TnImpressorBlocos::Omitida(const TnBloco& b) const {
    if (!FOmitirZerados) return false;
    if (b.Zerada) return b.Zerada();
    if (b.Zeros.empty()) return false;
    return std::all_of(b.Zeros.begin(), b.Zeros.end(),
                       [&b](const std::string& c) { return b.Dados->FieldByName(c)->AsFloat() == 0; });
}

void TnImpressorBlocos::Imprimir(const TnBloco& b) {
    TnClientDataSet* ds = b.Dados;
    if (!ds || ds->IsEmpty()) return;
    TnrwReport& rep = FRelatorio;
    TnpqPowerParam* vars = rep.GetParams();
    if (b.RepetirColunas) FDetalheTitulo = 0;
    const auto abrir = [this, &b, &rep, vars] {
        // The result is not used: at most the page end is flagged, and the opening still prints
        // below.
        if (!b.Ajuste.Abertura.empty())
            CaberOuTerminarPagina(rep, b.Ajuste.Abertura, TnFimPagina::Depois, b.Ajuste.Supressao);
        // A block with its own opening prints neither the title bands nor the columns described
        // here.
        if (b.Abertura) {
            b.Abertura();
            return;
        }
        if (!b.VarTitulo.empty()) vars->SetValues(b.VarTitulo, b.Titulo);
        for (int banda : b.BandasTitulo) rep.RepPrintSection(banda);
        if (!b.BandaColunas) return;
        if (b.Ajuste.SondaColunas) {
            ImprimirColunasMedidas(rep, b.BandaColunas, b.Ajuste.SondaColunas);
            return;
        }
        if (b.RepetirColunas)
            ImprimirColunas(b.BandaColunas);
        else
            rep.RepPrintSection(b.BandaColunas);
    };
    // A line that finds no room ends the page; the openings stand again.
    const auto ajustar = [&] {
        // With DesdeSegunda the first record is not measured.
        if (!b.Ajuste.Linha || (b.Ajuste.DesdeSegunda && ds->RecNo() <= 1)) return;
        std::vector<int> pares{b.Ajuste.Linha, b.Ajuste.Vezes};
        // Line band 20 twice with closing band 30 gives {20, 2, 30, 1}: the line is accepted only
        // if the closing still fits under it.
        if (b.Ajuste.Fecho) pares.insert(pares.end(), {b.Ajuste.Fecho, 1});
        if (b.Ajuste.Fecho) {
            if (rep.DelphiCanPrintSection(pares)) return;
            // The closing band goes at the foot of the page being left, if it fits there by
            // itself.
            ImprimirSeCouber(b.Ajuste.Fecho);
            rep.RepEndOfPage(true);
        } else if (CaberOuTerminarPagina(rep, pares, TnFimPagina::Agora, false)) {
            return;
        }
        if (b.Repetir)
            b.Repetir();
        else
            abrir();
    };
    TnTituloAdiado abertura(abrir);
    // A block that is not deferred opens before the filter is set, so its opening prints even if
    // no row passes. Deferred blocks and those of fixed size open at their first printed line.
    if (!b.Adiada && b.Blocos.Tamanho == 0) abertura.Garantir();
    // Held until the method returns, so the totals and closing callbacks still see the filtered
    // rows, and the filter comes off on every way out, exceptions included.
    std::optional<TnFiltroBloco> filtro;
    if (!b.Filtro.empty()) filtro.emplace(ds, b.Filtro);
    std::vector<TField*> soma;
    for (const std::string& c : b.Soma) soma.push_back(ds->FieldByName(c));
    std::vector<double> somas(soma.size(), 0.0);
    // The heading waiting for a line (its variables as they were read).
    std::vector<std::pair<std::string, std::string>> titulo;
    bool tituloPendente = false;
    int impressas = 0;
    // This path adds nothing to somas or impressas, so both are still zero at the closing steps.
    if (b.Blocos.Tamanho > 0) ImprimirBlocos(b, abertura);
    else for (ds->First(); !ds->Eof(); ds->Next()) {
        if (b.Fim && b.Fim()) break;
        // Must run before the heading test: BlocoDescricaoValor reads its heading text here, while
        // the dataset is on the heading's row.
        if (b.AntesLinha) b.AntesLinha();
        if (b.Titulos.Eh && b.Titulos.Eh()) {
            // A heading followed by another with no printed line between them is replaced, so
            // headings without details do not appear.
            titulo.clear();
            for (const TnColunaBloco& c : b.Titulos.Colunas) {
                TField* f = c.Posicao >= 0 ? ds->Fields(c.Posicao) : ds->FieldByName(c.Campo);
                titulo.emplace_back(c.Variavel, Formatar(f, c.Formato));
            }
            tituloPendente = true;
            continue;
        }
        if (Omitida(b) || (b.Pular && b.Pular())) continue;
        abertura.Garantir();
        // With Linhas 5 the break comes before the 6th and 11th lines, never after the last one.
        // Omitted rows do not count.
        if (b.Grupos.Linhas > 0 && impressas > 0 && impressas % b.Grupos.Linhas == 0) {
            if (b.Grupos.Banda) rep.RepPrintSection(b.Grupos.Banda);
            if (b.Grupos.NovaPagina) {
                rep.RepEndOfPage(true);
                if (b.Repetir)
                    b.Repetir();
                else
                    abrir();
            }
        }
        ++impressas;
        if (tituloPendente) {
            tituloPendente = false;
            for (const auto& [variavel, valor] : titulo) vars->SetValues(variavel, valor);
            ajustar();
            // The current line is already counted, so the argument is false for a heading above
            // the block's first line and true afterwards.
            if (b.Titulos.Imprimir)
                b.Titulos.Imprimir(impressas > 1);
            else
                rep.RepPrintSection(b.Titulos.Banda);
        }
        Escrever(b.Colunas, ds);
        const int banda = b.Linha ? b.Linha() : b.BandaLinha;
        ajustar();
        // Added before the band is checked, so a row whose Linha prints by itself and returns 0
        // still enters the totals; it skips only the band and AposLinha.
        for (std::size_t i = 0; i < soma.size(); ++i) somas[i] += soma[i]->AsFloat();
        if (!banda) continue;
        if (b.Meses.Ativo())
            ImprimirMeses(ds, b.Meses, b.Meses.Texto ? b.Meses.Texto() : vars->GetValues(b.Meses.Prefixo + "Texto"),
                          banda);
        else
            rep.RepPrintSection(banda);
        if (b.AposLinha) b.AposLinha();
    }
    // Cleared before the totals, so a page they open does not repeat columns with no lines under
    // them.
    if (b.RepetirColunas) FDetalheTitulo = 0;
    if (!abertura.Impresso()) return;  // a deferred block that printed no line
    if (b.Total) b.Total(somas);
    if (b.BandaTotal) {
        for (std::size_t i = 0; i < b.VarTotal.size() && i < somas.size(); ++i)
            vars->SetValues(b.VarTotal[i], Valor(somas[i]));
        rep.RepPrintSection(b.BandaTotal);
    }
    if (b.BandaFim && impressas >= b.LinhasFim) rep.RepPrintSection(b.BandaFim);
    if (!b.VarEspaco.empty()) vars->SetValues(b.VarEspaco, "");
    // The spacing is dropped when it does not fit; it never ends a page.
    if (b.BandaEspaco) ImprimirSeCouber(b.BandaEspaco);
}

// Each block has Tamanho rows, of which the first Linhas are tested and printed. With 12 and 13,
// rows 1 to 12 are tested, the cursor returns to row 1 to print them, row 13 is passed over and
// the next block starts at 14.
void TnImpressorBlocos::ImprimirBlocos(const TnBloco& b, TnTituloAdiado& abertura) {
    TnClientDataSet* ds = b.Dados;
    const TnBlocosDeLinhas& g = b.Blocos;
    ds->First();
    while (!ds->Eof()) {
        const int inicio = ds->RecNo();
        const Variant chave = ds->FieldByName(g.Chave)->Value();
        bool tem = false;
        // Once one row passes, Tem is not called again, but the cursor still moves through the
        // remaining rows.
        for (int i = 0; i < g.Linhas && !ds->Eof(); ++i, ds->Next()) tem = tem || g.Tem();
        if (tem) {
            // Back on the block's first row; a key that finds another row
            // (a duplicate) or none would print another block's rows.
            if (!ds->FindKey({chave}) || ds->RecNo() != inicio)
                throw Exception(ds->DescribeName() + ": o bloco de " + g.Chave + " " + chave.AsString() +
                                " não foi encontrado pela chave");
            abertura.Garantir();
            for (int i = 0; i < g.Linhas && !ds->Eof(); ++i, ds->Next()) {
                Escrever(b.Colunas, ds);
                const int banda = b.Linha ? b.Linha() : b.BandaLinha;
                if (banda) FRelatorio.RepPrintSection(banda);
                if (banda && b.AposLinha) b.AposLinha();
            }
            // Runs before the rest is skipped, so the dataset stands on the first row after the
            // printed ones, if there is one.
            if (g.Depois) g.Depois();
        }
        // The rest of the block (its last row) is passed over.
        for (int i = g.Linhas; i < g.Tamanho && !ds->Eof(); ++i) ds->Next();
    }
}

// Only describes the block; Imprimir prints it later. The callbacks keep the dataset pointer, so
// the dataset must outlive the returned block. A null dataset gives a block that Imprimir ignores.
TnBloco TnImpressorBlocos::BlocoDescricaoValor(const TnDescricaoValor& d) {
    TnBloco b;
    b.Dados = d.Dados;
    b.Adiada = true;
    b.Abertura = d.Abertura;
    TnClientDataSet* ds = d.Dados;
    if (!ds) return b;
    const std::string descr = ds->FindField("DESCRICAO") ? "DESCRICAO" : "DESCR";
    // The value column is the one named by the caller, else VALOR, else the last column.
    const std::string valor = !d.Valor.empty()         ? ds->FieldByName(d.Valor)->FieldName()
                              : ds->FindField("VALOR") ? "VALOR"
                                                       : ds->Fields(ds->FieldCount() - 1)->FieldName();
    // A missing column fails here, before any filter names it.
    for (const std::string& c : {descr, std::string("SEQ")}) ds->FieldByName(c);
    // Headings pass the value test, so that a detail that passes keeps its
    // heading; the condition bounds every row.
    if (d.Filtrar) {
        b.Filtro = "(" + Nutil::CampoParaFiltro(valor) + " > 0 or SEQ is Null)";
        // The parentheses keep an "or" inside the condition from loosening the value test.
        if (!d.Condicao.empty()) b.Filtro += " and (" + d.Condicao + ")";
    }
    // The heading's text, read at its row, stands until a detail prints it.
    auto titulo = std::make_shared<std::string>();
    b.Titulos.Eh = [ds] { return ds->FieldByName("SEQ")->IsNull(); };
    b.AntesLinha = [ds, descr, titulo] {
        if (ds->FieldByName("SEQ")->IsNull()) *titulo = ds->FieldByName(descr)->AsString();
    };
    const auto linha = d.ImprimirLinha;
    b.Titulos.Imprimir = [linha, titulo](bool) { linha(*titulo, 0); };
    const bool semCodigo = d.Tipo == 31 || d.Tipo == 39 || d.Tipo == 40;
    b.Linha = [ds, descr, valor, linha, semCodigo] {
        const std::string seq = ds->FieldByName("SEQ")->AsString();
        // Without the code, as many spaces as it has characters are written, so the descriptions
        // stay aligned.
        linha((semCodigo ? std::string(static_cast<std::size_t>(Length(seq)), ' ') : seq) + "  " +
                  ds->FieldByName(descr)->AsString(),
              ds->FieldByName(valor)->AsFloat());
        // No band is left for Imprimir, since the line was printed by the callback.
        return 0;
    };
    return b;
}

// Spreads consecutive rows over numbered variables: with PorBanda 3 and Primeira 1, rows 1 to 3
// fill suffixes 1 to 3, the band prints, and row 4 starts again at suffix 1.
void TnImpressorBlocos::ImprimirLinhasEmColunas(const TnLinhasEmColunas& l) {
    TnClientDataSet* ds = l.Dados;
    std::vector<TField*> campos;
    for (const TnColunaEmSlots& c : l.Colunas) campos.push_back(ds->FieldByName(c.Campo));
    ds->First();
    for (int b = 0; b < l.Bandas; ++b) {
        for (int s = 0; s < l.PorBanda; ++s) {
            for (std::size_t i = 0; i < campos.size(); ++i)
                FRelatorio.GetParams()->SetValues(l.Colunas[i].Prefixo + IntToStr(l.Colunas[i].Primeira + s),
                                                  Formatar(campos[i], l.Colunas[i].Formato));
            // At the end the dataset stays on its last row.
            ds->Next();
        }
        FRelatorio.RepPrintSection(l.Banda);
    }
}

void TnImpressorBlocos::ImprimirMeses(TnClientDataSet* ds, const TnMesesBloco& m, const std::string& texto,
                                      int banda) {
    TnpqPowerParam* vars = FRelatorio.GetParams();
    const std::vector<std::string>& subs = m.Subcolunas;
    const int porSlot = subs.empty() ? 1 : static_cast<int>(subs.size());
    const std::string vTexto = m.Numeradas ? m.Prefixo + "1" : m.Prefixo + "Texto";
    // The variable of a slot's k-th value.
    auto vValor = [&](int slot, int k) {
        // Number 1 is the text, so values start at 2. With two sub-columns, slot 1 takes 2 and 3,
        // and slot 2 takes 4 and 5.
        if (m.Numeradas) return m.Prefixo + IntToStr((slot - 1) * porSlot + k + 2);
        const std::string v = m.Prefixo + "Valor" + IntToStr(slot);
        return subs.empty() ? v : v + "." + subs[k];
    };
    // The fields of month i (a position or a name; with sub-columns, one a sub-column).
    auto campos = [&](int coluna, const std::string& nome) {
        std::vector<TField*> f;
        if (subs.empty())
            f.push_back(nome.empty() ? ds->Fields(coluna) : ds->FieldByName(nome));
        else {
            // A month by position is its group: its sub-columns go by the group's name.
            const std::string mes = nome.empty() ? ds->Fields(coluna)->FieldName() : nome;
            for (const std::string& s : subs) f.push_back(ds->FieldByName(mes + "." + s));
        }
        return f;
    };
    // The month i's values into slot.
    auto escrever = [&](int slot, int i, const std::vector<TField*>& f) {
        for (int k = 0; k < static_cast<int>(f.size()); ++k)
            vars->SetValues(vValor(slot, k), m.Legendas  ? f[k]->DisplayLabel()
                                             : m.Formato ? m.Formato(i, f[k])
                                                         : Valor(f[k]->AsFloat()));
    };
    vars->SetValues(vTexto, texto);
    // The months: their names, or their positions.
    std::vector<int> colunas = m.Colunas;
    // Names win over positions; with neither, every field from Primeira to the last is a month.
    if (m.Nomes.empty() && colunas.empty())
        for (int c = m.Primeira; c < ds->FieldCount(); ++c) colunas.push_back(c);
    const int meses = m.Nomes.empty() ? static_cast<int>(colunas.size()) : static_cast<int>(m.Nomes.size());
    auto mes = [&](int i) {
        return m.Nomes.empty() ? campos(colunas[i], "") : campos(-1, m.Nomes[i]);
    };
    // One sheet shows one month, always in the slot Ficha. The band prints even when the month has
    // no column.
    if (FModo == TnModoPeriodo::FichaPorMes) {
        if (!m.Nomes.empty()) {
            if (FMesAtual < meses) escrever(m.Ficha, FMesAtual, mes(FMesAtual));
        } else if (m.Primeira + FMesAtual < ds->FieldCount()) {
            escrever(m.Ficha, FMesAtual, {ds->Fields(m.Primeira + FMesAtual)});
        }
        FRelatorio.RepPrintSection(banda);
        return;
    }
    int slot = m.PrimeiroSlot;
    for (int i = 0; i < meses; ++i) {
        // With PorLinha 6 and PrimeiroSlot 1, twelve months make two bands: the 7th month prints
        // the first, and the print after the loop gives the second. The slots are blanked between
        // them, so a shorter last band shows no values from the one above.
        if (slot > m.PorLinha) {
            FRelatorio.RepPrintSection(banda);
            vars->SetValues(vTexto, "");
            for (int s = 1; s <= m.PorLinha; ++s)
                for (int k = 0; k < porSlot; ++k) vars->SetValues(vValor(s, k), "");
            slot = 1;
        }
        escrever(slot++, i, mes(i));
    }
    FRelatorio.RepPrintSection(banda);
}

// In the sheet mode blocos runs once for each month and must print the same blocks each time;
// FMesAtual alone tells ImprimirMeses which month to show. The other modes run it once. depois
// runs even with no sheets.
void TnImpressorBlocos::ImprimirPeriodo(TnModoPeriodo modo, int fichas, const std::function<void()>& blocos,
                                        const std::function<void()>& depois) {
    FModo = modo;
    FMesAtual = 0;
    if (modo != TnModoPeriodo::FichaPorMes) {
        blocos();
        depois();
        return;
    }
    for (int mes = 0; mes < fichas; ++mes) {
        FMesAtual = mes;
        // The first sheet starts on the current page, so no page is ended before it.
        if (mes > 0 && !FRelatorio.SuppressPageEnd) FRelatorio.RepEndOfPage(true);
        blocos();
    }
    // What follows the sheets stands on the last one.
    depois();
    FMesAtual = 0;
}
