// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace vorteno {

// What the window layer shows while a print waits for the print server; it lives as long as
// the wait.
class IndicatoreAttesa
{
public:
    virtual ~IndicatoreAttesa() = default;
};

// Makes the indicator of each wait, given the function that cancels the wait; an empty
// function shows nothing.
using FabbricaIndicatore
    = std::function<std::unique_ptr<IndicatoreAttesa>(std::function<void()> annulla)>;
void impostaIndicatoreAttesa(FabbricaIndicatore fabbrica);

// Runs lavoro on a thread of its own and returns once it has ended, raising what it raised.
// Called on the application's thread, that thread meanwhile goes on with its events in a local
// loop (the windows paint, the indicator decides what input gets through); cancelling through
// the indicator sets annullato, which lavoro is expected to heed.
void eseguiInDisparte(const std::function<void()> &lavoro, std::atomic<bool> &annullato);

// Whether a print is waiting in eseguiInDisparte on the application's thread: what would need
// the teacher's input (a message box) waits until it is over.
bool attesaInCorso();

} // namespace vorteno
