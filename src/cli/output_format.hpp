// The three forms of every batch answer. Each command builds one JSON
// document; CSV writes its main table (or key,value lines when it has none)
// and text lays the same figures out in aligned columns for people.
#pragma once
#include <functional>
#include <iosfwd>
#include <vector>
#include <string>

#include "cli/json_values.hpp"
#include "cli/record_stream.hpp"

namespace hilalix {

enum class OutputFormat { JSON, CSV, Text };

struct BatchDocument {
    Json data = Json::object();
    std::string table;  // key of the main array of rows in data, "" when none
    // A command of many records sets this instead of a table: it writes them
    // one by one into the sink while the answer is written (data is then
    // the header, and the records go under "records").
    std::function<void(RecordSink&)> records;
    std::vector<ArrayColumns> arrays;  // how CSV spreads the records' arrays
    bool textBlocks = false;           // text: each record as its own block of keys, not a table row
};

std::string RenderJson(const BatchDocument& d);
std::string RenderCsv(const BatchDocument& d);
std::string RenderText(const BatchDocument& d);
std::string Render(const BatchDocument& d, OutputFormat format);
void RenderTo(const BatchDocument& d, OutputFormat format, std::ostream& out);

// The version of the program and of the layout of its answers, so that a
// reader can tell which keys to expect. The schema version grows whenever a
// key changes its meaning or goes away.
inline constexpr const char* kHilalixVersion = "6.0";
inline constexpr int kSchemaVersion = 2;
// Puts hilalix_version and schema_version after "command".
void StampVersions(BatchDocument& d);

}  // namespace hilalix
