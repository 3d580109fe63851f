// Answers of many records (one place x evening x criterion each) written as
// they are computed, so that a table of any length never sits in memory:
// JSON as the document's header keys and then the records one by one in its
// array "records"; CSV as one row a record, every nested value flattened into
// a column of its own ("place.name", "quantities.2.value"); text as aligned
// columns, a block of rows at a time, or a record at a time as its keys.
#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "cli/json_values.hpp"

namespace hilalix {

enum class OutputFormat;

// An array of objects inside a record that CSV spreads over numbered
// columns: name.1.key .. name.N.key for every key listed.
struct ArrayColumns {
    std::string name;
    int count = 0;
    std::vector<std::string> keys;
};

class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void Write(const Json& record) = 0;
};

class RecordWriter : public RecordSink {
public:
    // header: the document's own keys (command, versions, ...), written before the records.
    // textBlocks: text writes each record as a block of its keys (records
    // of a hundred and more values), else a row of an aligned table.
    static std::unique_ptr<RecordWriter> Make(OutputFormat format, std::ostream& out, const Json& header,
                                              std::vector<ArrayColumns> arrays, bool textBlocks = false);
    // Ends the document (also with no record written).
    virtual void Finish() = 0;
};

// A value as one cell: a string with its control characters made visible
// (VisibleText: every text and CSV cell goes through here), null as nothing, an array of
// scalars as its values with blanks between, numbers and booleans as JSON writes them.
std::string CellText(const Json& v);
// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& s);

// The columns and cells of one record, flattened as CSV flattens it.
std::vector<std::pair<std::string, std::string>> FlattenedCells(const Json& record, const std::vector<ArrayColumns>& arrays);

}  // namespace hilalix
