// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own lines, which only a face that loads over a network and stays open after ESCI
// says (UTF-8, Italian; the catalogue holds their translations); and the choice of language's
// name for screen readers, which the desktop's choice gives too.
#pragma once

#include <array>

namespace zorbelio::page_lines {

// What a browser with JavaScript turned off shows, over the greeting.
inline constexpr const char* noScript =
    "ZORBELIO ha bisogno di JavaScript: attivalo nelle impostazioni del browser e ricarica la pagina.";

// ESCI's last words, and under them the one control left, which loads the page anew (in the
// same language) to play again.
inline constexpr const char* ended = "ZORBELIO ha finito.";
inline constexpr const char* playAgain = "GIOCA ANCORA";

// A file of the page's could not come, in one line: the connection is gone (the page tries
// again when it is back), the host does not answer in time or breaks the connection, or the
// host did not give the file (an error, another page, a copy cut short). The page tries again
// by itself after a pause, and at the next press.
inline constexpr const char* offline = "Manca la connessione: riprovo appena torna.";
inline constexpr const char* slow = "Il sito non risponde: riprovo tra poco.";
inline constexpr const char* unserved = "Il sito non ha dato un file di ZORBELIO: premi PROVACI per riprovare.";
// Or another language's own files have not come yet, 2 seconds after the page began: the page
// shows in Italian meanwhile, naming the language in its own name (%1), and goes into it once
// they come.
inline constexpr const char* languageComing = "Sto caricando %1...";
// Or this browser cannot run it: too old for its code.
inline constexpr const char* old = "Questo browser è troppo vecchio per ZORBELIO: aggiornalo o usane un altro.";

// The language chooser's name, as a screen reader says it.
inline constexpr const char* languageChoice = "Lingua";

// The lines the page's boot script says itself, by the names it knows them by (the page's
// texts for the tests name them the same).
struct Named {
    const char* name;
    const char* text;
};
inline constexpr std::array<Named, 8> bootLines{{
    {"languageChoice", languageChoice},
    {"coming", languageComing},
    {"offline", offline},
    {"slow", slow},
    {"unserved", unserved},
    {"old", old},
    {"ended", ended},
    {"playAgain", playAgain},
}};

}  // namespace zorbelio::page_lines
