// The lossless JSON form of values.
//
//   nil null · booleans and finite numbers as themselves · strings as JSON strings
//   +inf, -inf, NaN        {"$num": "inf"}, {"$num": "-inf"}, {"$num": "nan"}
//   a function             {"$fn": "its name"}            (written only; never read back)
//   a table with keys 1..n           an array (an empty table: [])
//   any other table        an object: a number key k is written "#k"; a string key that begins with
//                          '#', '$' or '~' is written with one more '~' in front; other string keys as they are
//   a table met again inside itself   {"$cycle": true}
// Pretty output writes a list of plain values on one line, or one value a line when that line
// would be longer than 100 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/value.h"

namespace gc {

struct JsonStyle {
  bool pretty = true;
};

void write_json(std::string& out, const Value& v, JsonStyle style = {});
std::string to_json(const Value& v, JsonStyle style = {});
// Appends a finite number: a whole number below 2^53 in plain digits, any other in the shortest
// form that reads back to the same double.
void write_number(std::string& out, double d);
// A string or number key as the JSON form writes an object's key, without its quotes: "#12",
// "#inf", "~#x" (a string key that begins with '#', '$' or '~' takes one more '~'), "12".
std::string json_key_text(const Value& key);

void write_json_string(std::string& out, std::string_view s);

// Reads the JSON form back; nullopt with a message on malformed text, duplicate keys, or a form
// that names no value (a function).
std::optional<Value> parse_json(std::string_view text, std::string* error = nullptr);

}  // namespace gc
