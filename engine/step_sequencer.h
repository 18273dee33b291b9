// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of the trick, one per click of the step button.
#pragma once

#include <cstdint>
#include <memory>

#include "display_port.h"
#include "symbol_table.h"

namespace zorbelio {

namespace texts {
inline constexpr const char* greeting =
    "Io sono un computer speciale, perch\u00e9 sono capace di leggere il tuo pensiero...";
inline constexpr const char* thinkOfNumber = "Pensa un numero di 2 cifre,\r\nda 10 a 99";
inline constexpr const char* addDigits =
    "Fai la somma delle due cifre del tuo numero.\r\nEsempio:\r\nse hai pensato 64,\r\n"
    "la somma delle due cifre \u00e8\r\n6 + 4 = 10";
inline constexpr const char* subtractSum = "Togli dal tuo numero la somma delle due cifre.\r\nEsempio:\r\n64 - 10 = 54";
inline constexpr const char* lookUpSymbol =
    "Cerca nella tabella il numero che risulta e concentrati sul\r\nSIMBOLO\r\nche vedi di fianco";
inline constexpr const char* concentrateHarder =
    "Concentrati pi\u00f9 forte sul simbolo,\r\nnon ricevo bene il tuo pensiero";
inline constexpr const char* reveal = "Il simbolo che hai pensato \u00e8 questo.\r\nIncredibile, vero? Riprova";
inline constexpr const char* doneCaption = "FATTO";
inline constexpr const char* againCaption = "RIPROVA";
}  // namespace texts

// The stages, as step() holds them: idle before the first click and after each reveal, then
// one a click; the reveal is carried out within the click that reaches it, and ends idle.
namespace steps {
inline constexpr std::uint8_t idle = 0;
inline constexpr std::uint8_t thinkOfNumber = 1;
inline constexpr std::uint8_t addDigits = 2;
inline constexpr std::uint8_t subtractSum = 3;
inline constexpr std::uint8_t lookUpSymbol = 4;
inline constexpr std::uint8_t concentrateHarder = 5;
inline constexpr std::uint8_t reveal = 6;
}  // namespace steps

class StepSequencer {
public:
    // The display must outlive the sequencer's use of it; the random source is owned.
    explicit StepSequencer(DisplayPort& display,
                           std::unique_ptr<RandomSource> random = std::make_unique<ClockRandomSource>());

    // Sets the background and the greeting: once, before the window is first shown.
    void start();
    // One click of the step button: the next stage, a new turn after the reveal.
    void advance();

    std::uint8_t step() const { return step_; }
    const SymbolTable& table() const { return table_; }

private:
    void beginTurn();
    void tossForSkip();
    void revealSecret();

    DisplayPort& display_;
    std::unique_ptr<RandomSource> random_;
    SymbolTable table_;
    std::uint8_t step_ = 0;
};

}  // namespace zorbelio
