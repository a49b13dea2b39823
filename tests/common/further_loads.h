// SPDX-License-Identifier: GPL-3.0-or-later
// Further loads for tests, one line each instead of a member at a time.
#pragma once

#include <string>

#include "core/records.h"

namespace tavik::testing {

inline FurtherLoad PatchLoad(float pz, float c, float d, float u, float v,
                             const std::string& name = "") {
    FurtherLoad load;
    load.Kind = LoadKind::Patch;
    load.Name = name;
    load.pz = pz;
    load.c = c;
    load.d = d;
    load.u = u;
    load.v = v;
    return load;
}

inline FurtherLoad PointLoad(float P, float u, float v, const std::string& name = "") {
    FurtherLoad load;
    load.Kind = LoadKind::Point;
    load.Name = name;
    load.P = P;
    load.u = u;
    load.v = v;
    return load;
}

inline FurtherLoad LineLoad(LineDirection along, float q, float centre, float halfLength, float at,
                            const std::string& name = "") {
    FurtherLoad load;
    load.Kind = LoadKind::Line;
    load.Name = name;
    load.Along = along;
    load.q = q;
    load.Centre = centre;
    load.HalfLength = halfLength;
    load.At = at;
    return load;
}

}  // namespace tavik::testing
