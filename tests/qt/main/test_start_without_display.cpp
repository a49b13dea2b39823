// SPDX-License-Identifier: GPL-3.0-or-later
// The program started where it cannot show a window: a German message on stderr and exit code 1,
// no abort. The built program runs with an empty environment but for what each case sets.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace {

const QString kNoDisplay =
    "Tavik kann nicht starten: keine grafische Anzeige gefunden (weder DISPLAY noch "
    "WAYLAND_DISPLAY ist gesetzt).";
const QString kCannotOpen =
    "Tavik kann nicht starten: die grafische Anzeige lässt sich nicht öffnen. Meldungen des "
    "Systems:";

TEST(StartWithoutDisplay, EndsWithAGermanMessageAndExitCodeOne) {
    const struct {
        const char* name;
        QStringList variables;  // NAME=value
        QStringList arguments;
        QString firstLine;
    } cases[] = {
        {"no display set", {}, {}, kNoDisplay},
        {"display without a server", {"DISPLAY=:4711"}, {}, kCannotOpen},
        {"platform that does not exist", {"QT_QPA_PLATFORM=keine"}, {}, kCannotOpen},
        {"platform asked for on the command line", {}, {"-platform", "keine"}, kCannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;  // empty: nothing inherited
        for (const QString& variable : c.variables) {
            environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TAVIK_PROGRAM), c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);  // no abort
        EXPECT_EQ(program.exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(program.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front().toStdString(), c.firstLine.toStdString());
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

}  // namespace
