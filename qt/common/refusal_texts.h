// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts of the refusals the core returns: the one place that words them, through
// tr() so that a translation finds them.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "core/refusal.h"

namespace tavik {

class RefusalTexts {
    Q_DECLARE_TR_FUNCTIONS(RefusalTexts)
  public:
    /// The message for `refusal`, naming what its parameters name.
    static QString Text(const Refusal& refusal);
};

}  // namespace tavik
