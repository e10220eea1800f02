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

} // namespace vorteno
