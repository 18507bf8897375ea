// The fields of a record of a dataset's coordinates file (core/layout.h,
// coords): the latitude and the longitude as numbers, and whether they name
// a real place. Pure functions; the map and the exports of the working data
// read the file with them.
#pragma once

#include <optional>
#include <string_view>

namespace korvel {

// One 8-character coordinate field in single precision: blanks ignored, and
// without a decimal point the last three digits are decimals. Nothing when the
// field is not a number.
std::optional<float> readCoordinate(std::string_view field);
// The same field in double precision, for the measures of distance.
std::optional<double> readDegrees(std::string_view field);

// A place of a coordinates record that is a real place: both fields hold
// digits (a blank field reads as 0 but names no place), the latitude lies
// within 90 degrees and the longitude within 180 (in tenths of a degree,
// truncated), and it is not 90 N 0 E, where korvel-db puts a society whose
// place is not known.
bool usablePlace(std::string_view latitudeField, std::string_view longitudeField, int latTenths, int lonTenths);

}  // namespace korvel
