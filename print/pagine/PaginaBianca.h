// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"

namespace vorteno {

// A page left blank: the back of a sheet's last page when printing on both sides, so that the
// next sheet starts on a sheet of paper of its own.
class PaginaBianca final : public PittorePagina
{
public:
    void disegna(ServizioStampante &, const std::string &) const override { }
};

} // namespace vorteno
