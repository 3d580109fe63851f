// The form of an IANA time-zone name ("Australia/Adelaide",
// "America/Argentina/Buenos_Aires", "Etc/GMT-3"), as the atlas stores it and
// before the time-zone database is asked about it.
#pragma once
#include <cstddef>
#include <string_view>

namespace hilalix {

inline constexpr std::size_t kMaxZoneNameLength = 48;

// True for 1..48 characters in components separated by "/", each starting
// with an upper-case letter and holding only letters, digits, "_", "-" and
// "+". Every name of the database has that form; a path ("/etc/..", "..")
// or a special word of the library ("localtime") has not.
bool WellFormedZoneName(std::string_view name) noexcept;

}  // namespace hilalix
