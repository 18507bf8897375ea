// One society per family: the Pearson chi-square of a table over random
// samples that keep one society of each language family, so that no two
// societies of a sample share their descent. Pure functions, no input or
// output.
//
// Contract:
// - The cases are given as three lists of one entry a case: its row and
//   column (0-based) and its family (any number, the same for one family);
//   the caller has left out the cases that do not enter (missing codes, no
//   family). Families are taken in the order of their first case.
// - Each sample takes one case of every family, each case of a family alike
//   likely: `drawOnePerFamily` gives, for each family in turn, the index of
//   its chosen case. Draws come from std::mt19937 seeded with `seed`, each a
//   number below k by rejection (a 32-bit draw at or above the largest
//   multiple of k is drawn again; the rest is taken modulo k), so that the
//   same cases and seed give the same samples on every system.
// - `onePerFamily` draws `samples` samples; over each it counts the table,
//   drops rows and columns with no case, and takes the Pearson chi-square
//   with (rows - 1)(columns - 1) df and its upper-tail p (Boost.Math). A
//   sample with fewer than 2 rows or columns left is left out and counted.
//   Over the others it gives the median p (the mean of the two middle ones
//   for an even count) and the share with p below 0.05. With fewer than 2
//   families it draws nothing.
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace korvel {

inline constexpr int FamilySamples = 1000;
inline constexpr std::uint32_t FamilySampleSeed = 20260131;

enum class OnePerFamilyOutcome {
  Computed,
  FewFamilies,  // fewer than two families
  NoSample,     // every sample has fewer than 2 rows or columns
};

struct OnePerFamilyResult {
  OnePerFamilyOutcome outcome = OnePerFamilyOutcome::Computed;
  int families = 0;  // societies in each sample
  int samples = 0;   // samples drawn
  int leftOut = 0;   // samples with fewer than 2 rows or columns
  double medianP = 1.0;
  double shareBelow05 = 0.0;  // of the samples not left out, 0 to 1
  bool computed() const { return outcome == OnePerFamilyOutcome::Computed; }
};

// A number from 0 to k - 1. REQUIRES k >= 1.
std::uint32_t drawBelow(std::mt19937& random, std::uint32_t k);

// `members` holds the cases of each family. REQUIRES no family empty.
std::vector<int> drawOnePerFamily(const std::vector<std::vector<int>>& members, std::mt19937& random);

// REQUIRES row, column and family of one size, rows > every row, columns >
// every column. `drawn`, when given, receives each sample's cases (indices
// into the lists), family by family.
OnePerFamilyResult onePerFamily(std::span<const int> row, std::span<const int> column, std::span<const int> family,
                                int rows, int columns, int samples = FamilySamples,
                                std::uint32_t seed = FamilySampleSeed, std::vector<std::vector<int>>* drawn = nullptr);

}  // namespace korvel
