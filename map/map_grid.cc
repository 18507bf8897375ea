/*
 * Turns degrees, tenths of degrees and two-character codes into grid cells, symbols, an average
 * direction and a zoom window. The arithmetic leans on integer division truncating toward zero, so
 * the two sides of a zero line need offsets of their own. LongitudeSums alone keeps state between
 * calls: the longitudes go in through add before average is asked for.
 */
#include "map/map_grid.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace korvel {

namespace {

// The program's own value of pi, in single precision like the sums it feeds.
constexpr float Pi = 3.1415927f;

char byteChar(int byte) { return static_cast<char>(static_cast<unsigned char>(byte)); }

}  // namespace

// With one formula for both sides, -49 to 49 would share a row, since all of them divide to 0; -50
// gives 16 + 1 = 17.
int gridRow(int latTenths) { return latTenths >= 0 ? 15 - latTenths / 50 : 16 - latTenths / 50; }

int gridColumn(int lonTenths) {
  int degrees = lonTenths / 10;
  if (degrees < -20) return lonTenths / 50 + 80;
  // The step back depends on whole degrees: -10 gives 0 + 9 - 1 = 8, while -9 has degrees 0 and
  // stays in column 9.
  return lonTenths / 50 + 9 - (degrees < 0 ? 1 : 0);
}

int eastOfSeam(int lon) { return lon >= -20 && lon <= 180 ? lon + 20 : lon + 380; }

int eastwardExtent(int from, int to) {
  // The remainder takes the sign of the difference, hence the added 360: from 100 to -80 it is
  // -180, then 180.
  int w = ((to - from) % 360 + 360) % 360;
  return w == 0 ? 360 : w;
}

char mapSymbol(Code code) {
  if (code.first == ' ') return code.second;
  bool secondDigit = code.second >= '0' && code.second <= '9';
  if (code.first == '-' && secondDigit && code.second != '0') return byteChar(209 - (code.second - '0'));
  if (code.first >= '1' && code.first <= '9' && secondDigit) {
    int n = (code.first - '0') * 10 + (code.second - '0');
    if (n <= 35) return static_cast<char>('A' + (n - 10));
    if (n <= 61) return static_cast<char>('a' + (n - 36));
    return byteChar(128 + (n - 62));
  }
  return code.first;
}

void LongitudeSums::add(int lonDegrees) {
  float angle = static_cast<float>(lonDegrees) * Pi / 180.0f;
  sinSum_ += std::sin(angle);
  cosSum_ += std::cos(angle);
}

int LongitudeSums::average() const {
  if (sinSum_ == 0.0f && cosSum_ == 0.0f) return 0;
  float degrees = std::atan2(sinSum_, cosSum_) * 180.0f / Pi;
  return static_cast<int>(degrees);
}

AutoZoomWindow autoZoomShape(int northernmost, int southernmost, int east, int west) {
  AutoZoomWindow w;
  w.latExtent0 = northernmost - southernmost;
  w.lonExtent0 = east - west;
  // Each line works on the values the line before it left.
  int h = std::abs(east - west) / 2;
  if (northernmost - southernmost < h) {
    // For 10, 0, 60, -40, h is 50: north becomes 10 + 40 / 2 = 30, and south, using that 30,
    // becomes 0 - 20 / 2 = -10.
    northernmost = northernmost + (h + southernmost - northernmost) / 2;
    southernmost = southernmost - (h + southernmost - northernmost) / 2;
  } else {
    east = east + (2 * (northernmost - southernmost) + west - east) / 2;
    west = (west / 2) - ((2 * (northernmost - southernmost) - east) / 2);
  }
  w.northLimit = northernmost;
  w.southLimit = southernmost;
  w.eastLimit = east;
  w.westLimit = west;
  return w;
}

}  // namespace korvel
