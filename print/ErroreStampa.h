// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace vorteno {

// Raised by a printer service for any failure; the printing code handles it.
class ErroreStampa : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The printer's paper is too small for the page, even drawn somewhat smaller.
class ErroreFoglioPiccolo : public ErroreStampa
{
public:
    using ErroreStampa::ErroreStampa;
};

// The teacher cancelled the print while it waited for the print server.
class StampaAnnullata : public ErroreStampa
{
public:
    using ErroreStampa::ErroreStampa;
};

} // namespace vorteno
