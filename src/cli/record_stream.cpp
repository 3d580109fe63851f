#include "cli/record_stream.hpp"

#include <algorithm>
#include <ostream>
#include <utility>

#include "cli/output_format.hpp"
#include "cli/visible_text.hpp"

namespace hilalix {
namespace {

using Cells = std::vector<std::pair<std::string, std::string>>;

void Flatten(const Json& j, const std::string& prefix, const std::vector<ArrayColumns>& arrays, Cells& out) {
    for (const auto& [key, value] : j.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        const auto spread = std::find_if(arrays.begin(), arrays.end(), [&](const ArrayColumns& a) { return a.name == name; });
        if (value.is_object()) {
            Flatten(value, name, arrays, out);
        } else if (spread != arrays.end()) {
            for (int i = 0; i < spread->count; ++i) {
                const Json* element = value.is_array() && static_cast<std::size_t>(i) < value.size() ? &value[static_cast<std::size_t>(i)] : nullptr;
                for (const std::string& k : spread->keys) {
                    const bool has = element && element->is_object() && element->contains(k);
                    out.emplace_back(name + "." + std::to_string(i + 1) + "." + k, has ? CellText((*element)[k]) : "");
                }
            }
        } else {
            out.emplace_back(name, CellText(value));
        }
    }
}

// The cells of a record in the columns of the first one; a key the first
// record did not have is left out (every record of a command has the same keys).
std::vector<std::string> InColumns(const Cells& cells, const std::vector<std::string>& columns) {
    std::vector<std::string> line(columns.size());
    std::size_t next = 0;
    for (const auto& [k, v] : cells) {
        // The keys come in the same order: look ahead from the last match first.
        std::size_t at = columns.size();
        for (std::size_t i = next; i < columns.size(); ++i)
            if (columns[i] == k) { at = i; break; }
        if (at == columns.size())
            at = static_cast<std::size_t>(std::find(columns.begin(), columns.end(), k) - columns.begin());
        if (at < columns.size()) {
            line[at] = v;
            next = at + 1;
        }
    }
    return line;
}

class JsonWriter : public RecordWriter {
public:
    JsonWriter(std::ostream& out, const Json& header) : out_(out) {
        std::string head = header.dump(2, ' ', false, Json::error_handler_t::replace);
        head.resize(head.size() - 2);  // the closing "\n}"
        out_ << head << (header.empty() ? "" : ",") << "\n  \"records\": [";
    }
    void Write(const Json& record) override {
        std::string text = record.dump(2, ' ', false, Json::error_handler_t::replace);
        std::string indented;
        for (char c : text) indented += c == '\n' ? std::string("\n    ") : std::string(1, c);
        out_ << (first_ ? "\n    " : ",\n    ") << indented;
        first_ = false;
    }
    void Finish() override { out_ << (first_ ? "]\n}\n" : "\n  ]\n}\n"); }

private:
    std::ostream& out_;
    bool first_ = true;
};

class CsvWriter : public RecordWriter {
public:
    CsvWriter(std::ostream& out, std::vector<ArrayColumns> arrays) : out_(out), arrays_(std::move(arrays)) {}
    void Write(const Json& record) override {
        const Cells cells = FlattenedCells(record, arrays_);
        if (columns_.empty()) {
            for (const auto& [k, v] : cells) columns_.push_back(k);
            Emit(columns_);
        }
        Emit(InColumns(cells, columns_));
    }
    void Finish() override { out_.flush(); }

private:
    void Emit(const std::vector<std::string>& line) {
        std::string s;
        for (std::size_t c = 0; c < line.size(); ++c) s += (c ? "," : "") + CsvField(line[c]);
        out_ << s << '\n';
    }
    std::ostream& out_;
    std::vector<ArrayColumns> arrays_;
    std::vector<std::string> columns_;
};

// Aligned columns, a block of rows at a time: the widths of the first block
// (and of the column names), widened when a later block needs more.
class TextWriter : public RecordWriter {
public:
    static constexpr std::size_t kBlock = 100;
    TextWriter(std::ostream& out, const Json& header, std::vector<ArrayColumns> arrays)
        : out_(out), arrays_(std::move(arrays)) {
        BatchDocument d;
        d.data = header;
        out_ << RenderText(d) << "records:\n";
    }
    void Write(const Json& record) override {
        const Cells cells = FlattenedCells(record, arrays_);
        if (columns_.empty()) {
            for (const auto& [k, v] : cells) columns_.push_back(k);
            widths_.resize(columns_.size());
            for (std::size_t c = 0; c < columns_.size(); ++c) widths_[c] = columns_[c].size();
        }
        block_.push_back(InColumns(cells, columns_));
        if (block_.size() == kBlock) Flush();
    }
    void Finish() override {
        Flush();
        out_.flush();
    }

private:
    void Flush() {
        if (block_.empty()) return;
        for (const auto& line : block_)
            for (std::size_t c = 0; c < line.size(); ++c) widths_[c] = std::max(widths_[c], line[c].size());
        if (!headed_) Emit(columns_);
        headed_ = true;
        for (const auto& line : block_) Emit(line);
        block_.clear();
    }
    void Emit(const std::vector<std::string>& line) {
        std::string s = "  ";
        for (std::size_t c = 0; c < line.size(); ++c) {
            s += line[c];
            if (c + 1 < line.size()) s += std::string(widths_[c] - line[c].size() + 2, ' ');
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        out_ << s << '\n';
    }
    std::ostream& out_;
    std::vector<ArrayColumns> arrays_;
    std::vector<std::string> columns_;
    std::vector<std::size_t> widths_;
    std::vector<std::vector<std::string>> block_;
    bool headed_ = false;
};

// Each record as the nested keys of a one-record answer, numbered.
class TextBlockWriter : public RecordWriter {
public:
    TextBlockWriter(std::ostream& out, const Json& header) : out_(out) {
        BatchDocument d;
        d.data = header;
        out_ << RenderText(d);
    }
    void Write(const Json& record) override {
        BatchDocument d;
        d.data["record"] = ++count_;
        d.data.update(record);
        out_ << "\n" << RenderText(d);
    }
    void Finish() override { out_.flush(); }

private:
    std::ostream& out_;
    long long count_ = 0;
};

}  // namespace

// Every text and CSV cell goes through here: strings from data are made
// visible (see VisibleText), so that no control character reaches a terminal.
std::string CellText(const Json& v) {
    if (v.is_null()) return "";
    if (v.is_string()) return VisibleText(v.get<std::string>());
    if (v.is_array()) {
        std::string s;
        for (const Json& e : v) s += (s.empty() ? "" : " ") + CellText(e);
        return s;
    }
    return v.dump();
}

std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n\r") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

Cells FlattenedCells(const Json& record, const std::vector<ArrayColumns>& arrays) {
    Cells out;
    Flatten(record, "", arrays, out);
    return out;
}

std::unique_ptr<RecordWriter> RecordWriter::Make(OutputFormat format, std::ostream& out, const Json& header,
                                                 std::vector<ArrayColumns> arrays, bool textBlocks) {
    switch (format) {
        case OutputFormat::CSV: return std::make_unique<CsvWriter>(out, std::move(arrays));
        case OutputFormat::Text:
            if (textBlocks) return std::make_unique<TextBlockWriter>(out, header);
            return std::make_unique<TextWriter>(out, header, std::move(arrays));
        case OutputFormat::JSON: break;
    }
    return std::make_unique<JsonWriter>(out, header);
}

}  // namespace hilalix
