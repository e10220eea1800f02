#pragma once

#include <QIcon>

namespace vorteno {

// The application icon, in the sizes made at build time from its vector source.
QIcon iconaApplicazione();

} // namespace vorteno
