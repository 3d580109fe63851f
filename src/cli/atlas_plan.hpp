// The plan of an atlas run: the evenings of a date range, one job per evening
// and criterion, the files each job writes, and which jobs a shard takes.
// Everything here depends on the run's options alone, never on the shard, so
// that N shards together write exactly the files of one run.
#pragma once
#include <string>
#include <vector>

#include "common/date_time.hpp"

namespace hilalix {

// The formats a job can write, in the order the index lists them.
inline constexpr const char* kAtlasFormats[] = {"geojson", "png", "svg", "kml", "html"};

// The two evenings on which a new moon's crescent is first looked for (the
// day of conjunction, TD date, and the day after), for every new moon whose
// date lies in [from, to]; ascending, each once.
std::vector<DateTime> AtlasEvenings(const DateTime& from, const DateTime& to);

// "K/N": shard K (1-based) of N.
struct AtlasShard {
    int index = 1, count = 1;
};

struct AtlasJob {
    DateTime evening;
    int criterion = 0;
};

// Every job of the run: evening after evening, each with the criteria in
// ascending order.
std::vector<AtlasJob> AtlasJobs(const std::vector<DateTime>& evenings, const std::vector<int>& criteria);

// The jobs of shard K of N: those whose place in the run's list is K - 1
// modulo N (so that every shard gets evenings from the whole range).
std::vector<std::size_t> ShardJobs(std::size_t jobs, const AtlasShard& shard);

// "2024-03-10/12-yallop.geojson": a folder per evening, the criterion's
// number and name in the file name. criterionName is the short name.
std::string AtlasFilePath(const AtlasJob& job, const std::string& criterionName, const std::string& format);

// The record beside a written file that a resumed run trusts: the key of
// what was asked for and the file's checksum.
std::string ChecksumRecordPath(const std::string& filePath);
std::string ChecksumRecord(const std::string& key, const std::string& sha256);
// The checksum the record holds for this key; empty when it holds another key.
std::string ChecksumOfRecord(const std::string& record, const std::string& key);

}  // namespace hilalix
