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
using json_array = std::vector<json>;
using json_object = std::vector<std::pair<std::string, json>>;

struct json {
  std::variant<std::nullptr_t, bool, double, std::string, json_array, json_object> value;

  bool operator==(const json&) const = default;
  // The member `key` of an object; throws when there is none.
  const json& operator[](std::string_view key) const;
  const json& operator[](std::size_t index) const { return std::get<json_array>(value).at(index); }
  const std::string& str() const { return std::get<std::string>(value); }
  double num() const { return std::get<double>(value); }
};

// The value of the whole text, or nothing when it is not one well-formed JSON document.
std::optional<json> parse_json(std::string_view text);

}  // namespace cli_test
