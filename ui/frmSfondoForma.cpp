// SPDX-License-Identifier: GPL-3.0-or-later
// The backdrop: no controls, no menu, nothing to focus.
#include "frmSfondo.h"

namespace vorteno {

constexpr ui::DescrizioneFinestra kFormafrmSfondo {
    .nome = "frmSfondo",
    .didascalia = "Form1",
    .stile = ui::StileFinestra::Sfondo,
    .larghezza = 0,
    .altezza = 0,
    .sfondo = ui::rgb(192, 255, 192),
    .menu = {},
    .controlli = {},
    .ordineFocus = {},
    .nomeAccessibile = "Vorteno.1",
};

} // namespace vorteno
