// The three forms of every batch answer. Each command builds one JSON
// document; CSV writes its main table (or key,value lines when it has none)
// and text lays the same figures out in aligned columns for people.
#pragma once
#include <string>

#include "cli/json_values.hpp"

namespace hilalix {

enum class OutputFormat { JSON, CSV, Text };

struct BatchDocument {
    Json data = Json::object();
    std::string table;  // key of the main array of rows in data, "" when none
};

std::string RenderJson(const BatchDocument& d);
std::string RenderCsv(const BatchDocument& d);
std::string RenderText(const BatchDocument& d);
std::string Render(const BatchDocument& d, OutputFormat format);

}  // namespace hilalix
