// The data files of a run, each loaded once and then shared read-only: by the
// screens, by every copy of Program a scan worker gets, and by every thread.
// A file is loaded again only when the user changes it (the atlas editor puts
// a new atlas in place of the old one). A null pointer means "not loaded yet".
#pragma once
#include <memory>
#include <string>

namespace hilalix {

struct Atlas;
struct WorldMap;
struct MagneticModel;
struct CraterList;
struct StarCatalogue;
struct BrightStarList;
struct ConstellationData;

struct DataSet {
    std::shared_ptr<const Atlas> atlas;                  // TOWNS.DAT
    std::shared_ptr<const WorldMap> worldMap;            // worldmap.dat (empty when missing)
    std::shared_ptr<const MagneticModel> magneticModel;  // magmodel.dat (no coefficients when missing)
    std::shared_ptr<const CraterList> craters;               // moonface.dat (no craters when missing)
    std::shared_ptr<const StarCatalogue> starCatalogue;      // STARDATA.DAT (empty when missing)
    std::shared_ptr<const BrightStarList> brightStars;       // BRIGHTST.DAT (empty when missing)
    std::shared_ptr<const ConstellationData> constellations; // consteln.dat (empty when missing)
    bool worldMapMissing = false;
    bool magneticModelMissing = false;
    bool cratersMissing = false;
    bool starCatalogueMissing = false;
    bool brightStarsMissing = false;
    bool constellationsMissing = false;
    std::string starFilesDamage;  // what the star files' readers left out, one line a file; "" when sound
};

}  // namespace hilalix
