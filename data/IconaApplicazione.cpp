#include "IconaApplicazione.h"

namespace vorteno {

QIcon iconaApplicazione()
{
    return QIcon();
}

} // namespace vorteno
