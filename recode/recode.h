// Recoding the working variables in place: value recoding, dichotomizing,
// polycotomizing and inverting.
//
// Contract:
// - runRecoding REQUIRES the marginals cache to be valid and current (the
//   dispatch counts it first) and `action` to be one of RecodeValues,
//   Dichotomize, Polycotomize and Invert.
// - It writes only the cells of the variables the user recodes, clears their
//   varCurrent flags and, whenever it changed anything, ends with
//   recountMarginals, so the next tables show the new
//   codes without recounting the other variables. A -1 or "-" part way keeps
//   what was already recoded and recounts it.
// - Missing cells (" .") stay missing under every cutpoint recoding and
//   inversion.
#pragma once

#include <optional>
#include <span>

#include "core/session.h"

namespace korvel {

void runRecoding(Session& session, Action action);

// The new code of `cell` under ascending or unordered cutpoints: " 0" below the
// first, code k (" 1" .. "10") when not below cutpoint k, the last such k
// winning; " ." stays " .". Comparison is by unsigned byte.
Code cutpointCode(Code cell, std::span<const Code> cutpoints);

// The inverted code of `cell` by rank among `distinct` (the variable's first
// distinct codes in table order, " ." first when present); nothing when the
// cell is not among them.
std::optional<Code> invertedCode(Code cell, std::span<const Code> distinct);

// The median cutpoint of variable position p, when the cache has one that
// names one of its distinct codes.
std::optional<Code> medianCutpoint(const MarginalsCache& cache, int p);

}  // namespace korvel
