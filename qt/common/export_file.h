// SPDX-License-Identifier: GPL-3.0-or-later
// What every export does around its file: it needs a font that can draw its texts, and it writes
// the file in full or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

namespace tavik {

/// The file name `bytes`, as the system holds it, fit for a message: control characters and bytes
/// that are not UTF-8 as \xNN, as every message of the programs shows them.
QString FileNameForMessage(const std::string& bytes);

/// False, with a German reason in `error`, when no installed font can draw text in `family`
/// (fontconfig found none): the export would show boxes for every letter.
bool CheckUsableFont(const QString& family, QString* error);

/// Writes `contents` to the file `target` as the plain WriteFileAtomically
/// (`platform/atomic_file.h`) does: in full or not at all, links followed only as open() would.
bool WriteFileAtomically(const std::string& target, const QByteArray& contents, QString* error);

/// True when the PDF file is complete: a printer does not tell when its file could not be written
/// in full, so the cross-reference table, found from the end of the file, must point at every
/// object exactly where it begins; a piece lost anywhere before the table moves them.
bool IsCompletePdf(const QString& fileName);

/// The file to print into for the file name a print dialog handed back: printing to a file may
/// hand back the folder it offered, or nothing, rather than a file; then `defaultName` in that
/// folder (in the current one for nothing).
QString PrintTargetFile(const QString& fileName, const QString& defaultName);

/// The same for a writer that takes only a file name, as a QPrinter does: `write` fills the empty
/// temporary file named `temporaryName` and returns whether it came out complete (with a German
/// reason in `why` when not).
bool WriteFileAtomically(
    const std::string& target,
    const std::function<bool(const QString& temporaryName, QString* why)>& write, QString* error);

}  // namespace tavik
