// Program-wide state of this subsystem: one value inside Program, copied with it.
#pragma once

namespace hilalix {

struct EclipsesState {
};

}  // namespace hilalix
