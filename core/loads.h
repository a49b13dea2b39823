// SPDX-License-Identifier: GPL-3.0-or-later
// Further loads beside the patch of the input fields: patches, point loads and line loads, each
// expanded into the same double sine series, so that the load coefficients of all loads add.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/inputs.h"
#include "core/records.h"
#include "core/refusal.h"

namespace tavik {

/// The load coefficient of every load is separable: factor · x[m − 1] · y[n − 1].
struct SeparableLoad {
    double factor = 0;
    std::vector<double> x;  // m = 1 .. terms in x
    std::vector<double> y;  // n = 1 .. terms in y
};

/// The series of each further load of `problem` for `termsX` × `termsY` terms, in double. With
/// `withFieldPatch` the patch of the input fields leads, in double as well (the solution itself
/// forms that one with its sines rounded to floats).
std::vector<SeparableLoad> SeparateLoads(const PlateProblem& problem, int termsX, int termsY,
                                         bool withFieldPatch);

/// Σ factor · x · y over `loads` for term (m, n), from 1.
double LoadCoefficient(const std::vector<SeparableLoad>& loads, int m, int n);

/// The whole load on the plate: 4·c·d·pz of the field patch and of each further patch, P of each
/// point load, 2·half length·q of each line load.
double AppliedLoad(const PlateProblem& problem);

/// How far, relative to the side, a load may lie beyond an edge and still count as on the plate.
inline constexpr double kEdgeSlack = 1e-6;

/// Whether `at` lies on one end of a side of length `side` (0 or side), within kEdgeSlack: a load
/// there lies on a supported edge.
bool AtEndOfSide(double at, double side);

/// Checks each further load as the fields are checked: on the plate (within 1e-6 of the side),
/// sizes not negative, every value finite. nullopt when all are fine.
std::optional<Refusal> CheckFurtherLoads(const PlateProblem& problem);

/// The German name of a load kind ("Teilfläche", "Einzellast", "Linienlast").
const char* LoadKindName(LoadKind kind);

/// The key of a load kind in files and on the command line ("patch", "point", "line"), and back.
const char* LoadKindKey(LoadKind kind);
std::optional<LoadKind> LoadKindFromKey(std::string_view key);

/// One number of a further load: its key in files and on the command line, the member, the
/// unit it is given in and its German caption.
struct LoadValueDescription {
    const char* key;
    float FurtherLoad::*member;
    UnitKind unit;
    const char* caption;
};

/// The numbers of a load of `kind`, in the order files list them. A line load also has its
/// direction, "along" ("x" or "y"); every load may have a "name".
std::span<const LoadValueDescription> LoadValues(LoadKind kind);

/// The number of a load of `kind` that `key` names, or nullptr when it has none of that key.
const LoadValueDescription* FindLoadValue(LoadKind kind, std::string_view key);

/// The further loads as a JSON array, as the "loads" member of the input object holds them.
void WriteLoadsArray(const std::vector<FurtherLoad>& loads, std::ostream& out);

}  // namespace tavik
