/*
 * Builds each figure in a local buffer and returns a copy of the part filled.
 */
#include "core/figures.h"

namespace korvel {

std::string statisticField(double value, int width) {
  char buffer[FigureLine::Capacity];
  return FigureLine(buffer).fixed(value, 3, width).str();
}

std::string pField(double p) {
  char buffer[FigureLine::Capacity];
  return FigureLine(buffer).p(p).str();
}

}  // namespace korvel
