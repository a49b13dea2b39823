// SPDX-License-Identifier: GPL-3.0-or-later
// A literal, term-by-term evaluation of the plate formulas, kept as the reference that the
// program's evaluation must match bit for bit.
#pragma once

#include "core/records.h"

namespace tavik::reference {

/// Solves `problem`, further loads included, the plain way into `results` (tables, dx, dy, D,
/// fields, maxima).
void Solve(const PlateProblem& problem, PlateResults& results);

}  // namespace tavik::reference
