// Program-wide time state: the entered date and time and what is derived from it.
#pragma once

#include "common/date_time.hpp"

namespace hilalix {

struct TimeState {
    DateTime CurrentDateTime;  // as entered
    DateTime TodayDateTime;    // the default for the next entry
};

}  // namespace hilalix
