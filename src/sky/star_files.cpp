#include "sky/star_files.hpp"

#include <memory>
#include <utility>

#include "common/files.hpp"
#include "sky/bright_stars.hpp"
#include "sky/constellations.hpp"
#include "sky/star_catalogue.hpp"
#include "state/program.hpp"

namespace hilalix {
namespace {

void NoteDamage(std::string& damage, SkyFileStatus status, const std::string& message) {
    if (status != SkyFileStatus::Damaged || message.empty()) return;
    if (!damage.empty()) damage += '\n';
    damage += message;
}

}  // namespace

StarFiles LoadedStarFiles(Program& p) {
    DataSet& d = p.data;
    if (!d.starCatalogue || !d.brightStars || !d.constellations) {
        const std::string& dir = p.run.dataDirectory;
        StarCatalogueLoad stars = LoadStarCatalogue(FindDataFile(dir, kStarDataFileName));
        BrightStarLoad bright = LoadBrightStars(FindDataFile(dir, kBrightStarFileName));
        ConstellationLoad figures = LoadConstellations(FindDataFile(dir, kConstellationFileName));
        d.starFilesDamage.clear();
        NoteDamage(d.starFilesDamage, stars.status, stars.message);
        NoteDamage(d.starFilesDamage, bright.status, bright.message);
        NoteDamage(d.starFilesDamage, figures.status, figures.message);
        d.starCatalogueMissing = stars.status == SkyFileStatus::Missing;
        d.brightStarsMissing = bright.status == SkyFileStatus::Missing;
        d.constellationsMissing = figures.status == SkyFileStatus::Missing;
        d.starCatalogue = std::make_shared<const StarCatalogue>(std::move(stars.catalogue));
        d.brightStars = std::make_shared<const BrightStarList>(std::move(bright.list));
        d.constellations = std::make_shared<const ConstellationData>(std::move(figures.data));
    }
    return {*d.starCatalogue, *d.brightStars, *d.constellations, d.starCatalogueMissing, d.starFilesDamage};
}

}  // namespace hilalix
