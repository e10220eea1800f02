// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace vorteno::guida {

// The version of the print library the program uses ("2.4.2"), as the library itself tells;
// an empty text when it is there but tells none; nothing where there is no such library (not
// installed, or Windows, which prints without it).
std::optional<QString> versioneCups();
// Starts looking the version up on a thread of its own; versioneCups() then waits for it.
void anticipaVersioneCups();

// The version in a libcups user-agent line ("CUPS/2.4.2 (Linux 6.1; x86_64) IPP/2.0"); empty
// when the line names none.
QString versioneDaAgente(QStringView agente);

} // namespace vorteno::guida
