// SPDX-License-Identifier: GPL-3.0-or-later
// The batch program's texts of the refusals the core returns: the one place that words them.
#pragma once

#include <string>

#include "core/refusal.h"

namespace tavik {

/// The message for `refusal`, naming what its parameters name.
std::string RefusalText(const Refusal& refusal);

}  // namespace tavik
