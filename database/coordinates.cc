/*
 * Reads coordinate fields in two steps: coordinateText turns the field into plain decimal text
 * with a point, and parsed converts that text to float or double. Both precisions thus follow the
 * same spelling rules. usablePlace looks at the raw fields as well, because a blank one converts
 * to an ordinary 0.
 */
#include "database/coordinates.h"

#include <charconv>
#include <string>

namespace korvel {

namespace {

// The field as a decimal number text ("-12.345"); nothing when it is not a number.
std::optional<std::string> coordinateText(std::string_view field) {
  std::string sign;
  std::string digits;
  std::string decimals;
  bool point = false;
  bool any = false;
  for (char c : field) {
    if (c == ' ') continue;
    // A sign counts only once and before any digit or point; a later one, as in "12-50", falls
    // through to the refusal below.
    if ((c == '-' || c == '+') && !any && sign.empty() && !point) {
      sign = c == '-' ? "-" : "+";
      continue;
    }
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    any = true;
    (point ? decimals : digits) += c;
  }
  if (!any) {
    if (!sign.empty() || point) return std::nullopt;
    return std::string("0.0");  // a blank field reads as 0
  }
  if (!point) {
    // Without a point the last three digits are decimals.
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // "5" was padded to "005" and ends as "0.005"; "23456" splits into 23 and 456.
    decimals = digits.substr(digits.size() - 3);
    digits.resize(digits.size() - 3);
  }
  // A plus is dropped because std::from_chars does not accept one.
  return (sign == "-" ? "-" : "") + (digits.empty() ? std::string("0") : digits) + "." +
         (decimals.empty() ? std::string("0") : decimals);
}

template <typename Number>
std::optional<Number> parsed(std::string_view field) {
  const auto text = coordinateText(field);
  if (!text) return std::nullopt;
  Number value = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  // A number too large for the type sets ec, so it gives nothing.
  if (ec != std::errc{} || end != text->data() + text->size()) return std::nullopt;
  return value;
}

bool hasDigits(std::string_view field) { return field.find_first_of("0123456789") != std::string_view::npos; }

}  // namespace

std::optional<float> readCoordinate(std::string_view field) { return parsed<float>(field); }

std::optional<double> readDegrees(std::string_view field) { return parsed<double>(field); }

bool usablePlace(std::string_view latitudeField, std::string_view longitudeField, int latTenths, int lonTenths) {
  return hasDigits(latitudeField) && hasDigits(longitudeField) && std::abs(latTenths) <= 900 &&
         std::abs(lonTenths) <= 1800 && !(latTenths == 900 && lonTenths == 0);
}

}  // namespace korvel
