// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace vorteno {

// A number with a decimal part, held exactly: cifre / 10^decimali. Pages never see a floating
// point number, so a key can never be off in its last digit.
struct NumeroDecimale
{
    std::int64_t cifre = 0; // the digits without the comma: 3,5 is {35, 1}
    int decimali = 0;       // digits after the comma, 0..6

    // The same value (3,5 and 3,50 are equal).
    bool operator==(const NumeroDecimale &altro) const;
};

inline constexpr int kDecimaliMassimi = 6;

std::int64_t potenzaDiDieci(int esponente);

// The product, with as many decimal places as the factors' together (as the column algorithm
// puts the comma): 1,5 x 0,4 is 0,60.
NumeroDecimale per(const NumeroDecimale &a, const NumeroDecimale &b);

// Without zeros at the end of its decimal part: 3,50 becomes 3,5 and 2,0 becomes 2.
NumeroDecimale senzaZeriFinali(NumeroDecimale n);

// The significant digits whatever the comma's place: 350, 3,5 and 0,035 all give 35. Two
// numbers give the same when one is the other with its comma moved.
std::int64_t cifreSignificative(NumeroDecimale n);

// As Italian books write it: a decimal comma, never a point, and in a number whose whole part
// has five or more digits the thousands set apart by a thin space ("12 500", "12 345,6").
// Every decimal place it holds is written ("9,0" stays so); a negative number is not expected.
std::string testoItaliano(const NumeroDecimale &n);

// The same for one-digit-a-square writing: the digits and the comma only, no grouping.
std::string testoItalianoSenzaGruppi(const NumeroDecimale &n);

inline constexpr const char *kSpazioSottile = "\xe2\x80\x89"; // U+2009 THIN SPACE
inline constexpr const char *kVirgola = ",";

} // namespace vorteno
