#include "cli/output_format.hpp"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

namespace hilalix {
namespace {

using Pairs = std::vector<std::pair<std::string, Json>>;

// Nested objects become dotted keys; arrays of scalars stay one value.
void Flatten(const Json& j, const std::string& prefix, Pairs& out) {
    for (const auto& [key, value] : j.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object())
            Flatten(value, name, out);
        else
            out.emplace_back(name, value);
    }
}

bool IsTable(const Json& v) {
    return v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_object(); });
}

// Rows flattened, with the columns in order of first appearance.
void TableCells(const Json& rows, std::vector<std::string>& columns, std::vector<std::vector<std::string>>& cells) {
    std::vector<Pairs> flat;
    for (const Json& row : rows) {
        Pairs p;
        Flatten(row, "", p);
        for (const auto& [k, v] : p)
            if (std::find(columns.begin(), columns.end(), k) == columns.end()) columns.push_back(k);
        flat.push_back(std::move(p));
    }
    for (const Pairs& p : flat) {
        std::vector<std::string> line(columns.size());
        for (const auto& [k, v] : p)
            line[static_cast<std::size_t>(std::find(columns.begin(), columns.end(), k) - columns.begin())] = CellText(v);
        cells.push_back(std::move(line));
    }
}

void AlignedTable(const Json& rows, const std::string& indent, std::string& out) {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> cells;
    TableCells(rows, columns, cells);
    std::vector<std::size_t> width(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        width[c] = columns[c].size();
        for (const auto& line : cells) width[c] = std::max(width[c], line[c].size());
    }
    auto emit = [&](const std::vector<std::string>& line) {
        std::string s = indent;
        for (std::size_t c = 0; c < line.size(); ++c) {
            s += line[c];
            if (c + 1 < line.size()) s += std::string(width[c] - line[c].size() + 2, ' ');
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out += s + "\n";
    };
    emit(columns);
    for (const auto& line : cells) emit(line);
}

void TextObject(const Json& j, const std::string& indent, std::string& out) {
    std::size_t keyWidth = 0;
    for (const auto& [key, value] : j.items())
        if (!value.is_object() && !IsTable(value)) keyWidth = std::max(keyWidth, key.size());
    for (const auto& [key, value] : j.items()) {
        if (value.is_object()) {
            out += indent + key + ":\n";
            TextObject(value, indent + "  ", out);
        } else if (IsTable(value)) {
            out += indent + key + ":\n";
            AlignedTable(value, indent + "  ", out);
        } else {
            out += indent + key + std::string(keyWidth - key.size() + 2, ' ') + CellText(value) + "\n";
        }
    }
}

}  // namespace

// Strings are valid UTF-8 where they are made (names decoded from CP437);
// should one not be, it is answered with U+FFFD instead of failing.
std::string RenderJson(const BatchDocument& d) { return d.data.dump(2, ' ', false, Json::error_handler_t::replace) + "\n"; }

std::string RenderCsv(const BatchDocument& d) {
    std::string out;
    if (!d.table.empty() && d.data.contains(d.table) && d.data[d.table].is_array()) {
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> cells;
        TableCells(d.data[d.table], columns, cells);
        auto emit = [&](const std::vector<std::string>& line) {
            for (std::size_t c = 0; c < line.size(); ++c) out += (c ? "," : "") + CsvField(line[c]);
            out += "\n";
        };
        emit(columns);
        for (const auto& line : cells) emit(line);
        return out;
    }
    Pairs flat;
    Flatten(d.data, "", flat);
    out += "key,value\n";
    for (const auto& [k, v] : flat) out += CsvField(k) + "," + CsvField(CellText(v)) + "\n";
    return out;
}

std::string RenderText(const BatchDocument& d) {
    std::string out;
    TextObject(d.data, "", out);
    return out;
}

void StampVersions(BatchDocument& d) {
    Json stamped = Json::object();
    if (d.data.contains("command")) stamped["command"] = d.data["command"];
    stamped["hilalix_version"] = kHilalixVersion;
    stamped["schema_version"] = kSchemaVersion;
    for (auto& [key, value] : d.data.items())
        if (key != "command") stamped[key] = std::move(value);
    d.data = std::move(stamped);
}

void RenderTo(const BatchDocument& d, OutputFormat format, std::ostream& out) {
    if (!d.records) {
        out << Render(d, format);
        return;
    }
    const auto writer = RecordWriter::Make(format, out, d.data, d.arrays, d.textBlocks);
    d.records(*writer);
    writer->Finish();
}

std::string Render(const BatchDocument& d, OutputFormat format) {
    switch (format) {
        case OutputFormat::CSV: return RenderCsv(d);
        case OutputFormat::Text: return RenderText(d);
        case OutputFormat::JSON: break;
    }
    return RenderJson(d);
}

}  // namespace hilalix
