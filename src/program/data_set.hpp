// The data files of a run, each loaded once and then shared read-only: by the
// screens, by every copy of Program a scan worker gets, and by every thread.
// A file is loaded again only when the user changes it (the atlas editor puts
// a new atlas in place of the old one). A null pointer means "not loaded yet".
#pragma once
#include <memory>

namespace hilalix {

struct Atlas;
struct WorldMap;
struct MagneticModel;
struct CraterList;

struct DataSet {
    std::shared_ptr<const Atlas> atlas;                  // TOWNS.DAT
    std::shared_ptr<const WorldMap> worldMap;            // worldmap.dat (empty when missing)
    std::shared_ptr<const MagneticModel> magneticModel;  // magmodel.dat (no coefficients when missing)
    std::shared_ptr<const CraterList> craters;           // moonface.dat (no craters when missing)
    bool worldMapMissing = false;
    bool magneticModelMissing = false;
    bool cratersMissing = false;
};

}  // namespace hilalix
