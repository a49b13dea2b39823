// SPDX-License-Identifier: GPL-3.0-or-later
// --load: further loads on the command line reach the solution and the JSON input, and bad ones
// are refused naming the argument.
#include <gtest/gtest.h>

#include <bit>
#include <nlohmann/json.hpp>

#include "cli_run.h"
#include "core/navier.h"
#include "tests/common/further_loads.h"

namespace tavik {
namespace {

using tavik::testing::Cli;
using tavik::testing::CliRun;

const std::vector<std::string> kLoads = {
    "--load", "patch pz=2 c=1 d=1 u=3 v=3 name=Nutzlast",  //
    "--load", "point P=10 u=5 v=4,5",                      //
    "--load", "line  along=y q=1,5 centre=4 half_length=2 at=7"};

TEST(CliLoads, EveryFurtherLoadReachesTheSolutionAndTheInputObject) {
    std::vector<std::string> arguments = kLoads;
    arguments.insert(arguments.end(), {"--json", "--fields"});
    const CliRun run = Cli(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);

    PlateProblem p;
    PlotSettings s;
    ApplyDefaults(p, s, "/opt/tavik");
    p.FurtherLoads = {testing::PatchLoad(2, 1, 1, 3, 3, "Nutzlast"),
                      testing::PointLoad(10, 5, 4.5f),
                      testing::LineLoad(LineDirection::Y, 1.5f, 4, 2, 7)};
    PlateResults expected;
    QuantityNames names;
    ASSERT_FALSE(SolveNavier(p, expected, names));

    const auto& loads = json.at("input").at("loads");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(loads[0], nlohmann::json::parse(R"({"kind":"patch","name":"Nutzlast","pz":2,"c":1,
                                                  "d":1,"u":3,"v":3})"));
    EXPECT_EQ(loads[1],
              nlohmann::json::parse(R"({"kind":"point","name":"","P":10,"u":5,"v":4.5})"));
    EXPECT_EQ(loads[2], nlohmann::json::parse(R"({"kind":"line","name":"","along":"y","q":1.5,
                                                  "centre":4,"half_length":2,"at":7})"));
    const char* keys[] = {"", "pT", "w", "mx", "my", "mxy", "qx", "qy"};
    for (Quantity q = quantity::first; q <= quantity::last; ++q) {
        const auto& field = json.at("fields").at(keys[q]);
        for (int i = 1; i <= expected.nzx; ++i) {
            for (int j = 1; j <= expected.nzy; ++j) {
                ASSERT_EQ(field[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]
                              .get<float>(),
                          expected.field(q)(i, j))
                    << keys[q] << " " << i << "," << j;
            }
        }
    }
}

TEST(CliLoads, NamesWithBlanksQuotesAndBackslashesAreQuoted) {
    const CliRun run = Cli({"--json", "--load", R"(point name="Stütze Achse 3" P=1 u=5 v=4)",
                            "--load", R"(point name=a\"b\\c P=1 u=5 v=4)"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto& loads = json.at("input").at("loads");
    EXPECT_EQ(loads[0].at("name"), "Stütze Achse 3");
    EXPECT_EQ(loads[1].at("name"), R"(a"b\c)");
}

TEST(CliLoads, WithoutLoadsTheInputObjectHasNoLoadsMember) {
    const CliRun run = Cli({"--json"});
    ASSERT_EQ(run.status, 0);
    EXPECT_FALSE(nlohmann::json::parse(run.out).at("input").contains("loads"));
}

struct BadLoadOption {
    const char* name;
    const char* text;
    const char* message;
};

class CliLoadRefusal : public ::testing::TestWithParam<BadLoadOption> {};

TEST_P(CliLoadRefusal, PrintsOneGermanMessageAndNothingElse) {
    const CliRun run = Cli({"--load", GetParam().text});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(GetParam().message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliLoadRefusal,
    ::testing::Values(
        BadLoadOption{"unknown_kind", "circle r=1",
                      "--load \"circle r=1\": erwartet wird zuerst die Art der Last: patch, point "
                      "oder line."},
        BadLoadOption{"missing_value", "point P=10 u=5", "--load \"point P=10 u=5\": es fehlt v."},
        BadLoadOption{"missing_direction", "line q=1 centre=5 half_length=2 at=3",
                      "--load \"line q=1 centre=5 half_length=2 at=3\": es fehlt along."},
        BadLoadOption{"not_a_whole_number", "point P=10kN u=5 v=4",
                      "--load \"point P=10kN u=5 v=4\": \"P=10kN\" ist keine Zahl wie 1,5 oder "
                      "2.5e3."},
        BadLoadOption{"key_of_another_kind", "point P=1 u=5 v=4 c=1",
                      "--load \"point P=1 u=5 v=4 c=1\": unbekannte Angabe \"c\" für point."},
        BadLoadOption{"direction_of_a_point_load", "point along=y P=1 u=5 v=4",
                      "--load \"point along=y P=1 u=5 v=4\": unbekannte Angabe \"along\" für "
                      "point."},
        BadLoadOption{"key_no_load_has", "patch pz=2 c=1 d=1 u=3 v=3 colour=red",
                      "--load \"patch pz=2 c=1 d=1 u=3 v=3 colour=red\": unbekannte Angabe "
                      "\"colour\" für patch."},
        BadLoadOption{"given_twice", "point P=1 P=2 u=5 v=4",
                      "--load \"point P=1 P=2 u=5 v=4\": erwartet wird jede Angabe einmal als "
                      "NAME=WERT, nicht \"P=2\"."},
        BadLoadOption{"bad_direction", "line along=z q=1 centre=5 half_length=2 at=3",
                      "--load \"line along=z q=1 centre=5 half_length=2 at=3\": along muss x oder "
                      "y sein."},
        BadLoadOption{"unclosed_quote", "point name=\"Achse P=1 u=5 v=4",
                      "--load \"point name=\"Achse P=1 u=5 v=4\": ein Anführungszeichen \" ist "
                      "nicht geschlossen."},
        BadLoadOption{"off_the_plate", "point P=10 u=15 v=3",
                      "Last 2: Die Einzellast liegt nicht auf der Platte."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavik
