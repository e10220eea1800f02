// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

#include <array>
#include <cstddef>
#include <span>
#include <tuple>
#include <type_traits>

namespace vorteno::ui {

// Red, green, blue 0..255; the default value means "none": a transparent label, or the
// style's own colour for other controls.
struct Colore
{
    int r = -1;
    int g = -1;
    int b = -1;
    constexpr bool valido() const { return r >= 0; }
};

constexpr Colore rgb(int r, int g, int b)
{
    return {r, g, b};
}

// Left, top, width and height in twips.
struct Rettangolo
{
    int x = 0;
    int y = 0;
    int larghezza = 0;
    int altezza = 0;
};

// A font by the name the windows were designed with; FontFinestre.h gives the installed font
// that stands for it.
struct FontProgetto
{
    const char *famiglia = "MS Sans Serif";
    double punti = 8.25;
    bool grassetto = false;
};

// What a control gets when its table gives no font.
inline constexpr FontProgetto kFontBase {};

enum class TipoControllo {
    Etichetta, // QLabel; opaque when it has a background colour
    Pulsante,  // command button, drawn in its background colour when it has one
    Opzione,   // option button; the options inside one frame form a group
    Cornice,   // frame with a caption; parent of its options and buttons
    Elenco,    // drop-down list without typing
    Immagine,  // picture, scaled to its rectangle
    Campo,     // one-line text field
    Casella,   // check box, on or off by itself
    Lista,     // a list of lines shown at once, one of them current; lines may be editable
    Testo,     // a text field of many lines, scrolled; Tab leaves it
};

enum class Allineamento { Sinistra, Centro };

enum class Evento {
    Load,           // the window: after its controls are built, before it is shown
    GotFocus,       // the window becomes the active one; a button receives the input focus
    Deactivate,     // the window: another window of the program became active
    QueryUnload,    // the window: before every close, whatever its cause
    Unload,         // the window: after QueryUnload, before its controls go
    Click,          // a button, an option being selected, a menu item
    Change,         // a list entry picked or a text field's text edited, by the user (a text
                    // of many lines: by the window's own setPlainText too)
    LostFocus,      // a text field: the input focus went to another control of its window
    EnterKey,       // a text field: Enter pressed in it
    AfterLabelEdit, // a list: the user has edited the text of one of its lines
};

// One control of a window, in the order of the windows' tables: name, kind, parent, caption,
// rectangle (relative to the parent's inner area), look.
struct DescrizioneControllo
{
    const char *nome = "";
    int indice = 0; // 1.. for an element of a control array, 0 otherwise
    TipoControllo tipo = TipoControllo::Etichetta;
    const char *genitore = nullptr; // a frame's name, or nullptr for the window
    const char *didascalia = "";    // UTF-8
    Rettangolo rettangolo {};
    Colore sfondo {};
    Colore testo {};
    FontProgetto font = kFontBase;
    Allineamento allineamento = Allineamento::Sinistra;
    bool visibile = true;
    bool selezionato = false;        // the option selected, the box checked, when the window loads
    QPixmap (*immagine)() = nullptr; // content of a picture
    int lunghezzaMassima = 0;        // of a text field's text; 0 for no limit
    bool annulla = false;            // a button that Escape presses, wherever the focus is
    // For screen readers: a name where the control shows no text of its own (a picture, a list, a
    // field: the caption a teacher reads beside it) or where its caption does not read as words
    // ("E S C I"), and a description where its caption alone does not tell it from another
    // control.
    const char *nomeAccessibile = nullptr;
    const char *descrizioneAccessibile = nullptr;
};

// A top-level item of the menu bar; it acts on click and has no submenu. Alt with its letter
// `tasto` (a letter of the caption, 0 for none) chooses it.
struct VoceMenu
{
    const char *nome;
    const char *didascalia;
    char tasto = 0;
};

enum class StileFinestra {
    // Covers the screen, no border, stays below the other windows, never takes the focus,
    // no taskbar button.
    Sfondo,
    // No border, fixed size, centred, cannot be moved, no taskbar button.
    SenzaBordo,
    // Fixed single border with the close box only, fixed size, centred, cannot be moved,
    // with a taskbar button.
    BordoFisso,
};

struct DescrizioneFinestra
{
    const char *nome;
    const char *didascalia;
    StileFinestra stile;
    int larghezza; // inner area, twips; ignored for the full-screen style
    int altezza;
    Colore sfondo;
    std::span<const VoceMenu> menu;
    std::span<const DescrizioneControllo> controlli; // creation order: later ones lie above
    std::span<const char *const> ordineFocus;        // the controls that can take the focus
    const char *guida = nullptr; // the guide's section that F1 opens; nullptr: its start
    // What a screen reader calls the window; nullptr: its caption without the blanks around it.
    const char *nomeAccessibile = nullptr;
};

// Tables (built-in arrays or std::array) joined in order at compile time: a window's controls
// or focus order made of the tables of its parts.
template<class Tabella> inline constexpr std::size_t kRighe = std::tuple_size_v<Tabella>;
template<class Riga, std::size_t N> inline constexpr std::size_t kRighe<Riga[N]> = N;

template<class Prima, class... Altre>
constexpr auto unisciTabelle(const Prima &prima, const Altre &...altre)
{
    std::array<std::remove_cvref_t<decltype(prima[0])>, (kRighe<Prima> + ... + kRighe<Altre>)>
        tutte {};
    std::size_t n = 0;
    const auto aggiungi = [&](const auto &tabella) {
        for (const auto &riga : tabella)
            tutte[n++] = riga;
    };
    aggiungi(prima);
    (aggiungi(altre), ...);
    return tutte;
}

} // namespace vorteno::ui
