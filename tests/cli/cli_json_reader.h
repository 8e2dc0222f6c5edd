// A small JSON reader for the tests: parses a whole document into values that compare with ==, keeping
// the order of object keys so that the output's fixed key order is checked too.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cli_test {

struct json;
struct json_member;
using json_array = std::vector<json>;
// A struct rather than std::pair: a pair of a still incomplete json cannot be the element of a vector
// inside json's own variant for every standard library.
using json_object = std::vector<json_member>;

struct json {
  std::variant<std::nullptr_t, bool, double, std::string, json_array, json_object> value;

  bool operator==(const json&) const = default;
  // The member `key` of an object; throws when there is none.
  const json& operator[](std::string_view key) const;
  const json& operator[](std::size_t index) const { return std::get<json_array>(value).at(index); }
  const std::string& str() const { return std::get<std::string>(value); }
  double num() const { return std::get<double>(value); }
};

struct json_member {
  std::string key;
  json value;

  bool operator==(const json_member&) const = default;
};

// The value of the whole text, or nothing when it is not one well-formed JSON document.
std::optional<json> parse_json(std::string_view text);

}  // namespace cli_test
