// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fontconfig/fontconfig.h>

namespace vorteno {

// Deleters for fontconfig's objects, for std::unique_ptr.
struct LiberaPattern
{
    void operator()(FcPattern *p) const { FcPatternDestroy(p); }
};
struct LiberaFontSet
{
    void operator()(FcFontSet *s) const { FcFontSetDestroy(s); }
};
struct LiberaObjectSet
{
    void operator()(FcObjectSet *s) const { FcObjectSetDestroy(s); }
};

} // namespace vorteno
