// Program-wide state of the global scan and the world map: the sightings of
// the last scan (kept until the next one), the map geometry of the current
// screen and the globe view, which lasts for the whole run.
#pragma once
#include <cstdint>
#include <vector>

#include "common/real6.hpp"

namespace hilalix {

// The values the sighting panel shows for one grid point.
struct SightingDetails {
    Real6 moonAzimuth;      // degrees
    Real6 moonAltitude;     // degrees
    Real6 relativeAzimuth;  // |Sun azimuth - Moon azimuth|, degrees
    Real6 elongation;       // radians (shown in degrees)
    Real6 ageDays;          // Moon age at sunset (shown in hours)
    Real6 lagMinutes;       // moonset minus sunset
    Real6 sunsetLocal;      // decimal hours, local standard time
};

// Filled by SetMapGeometry from the screen size and the map type.
struct MapGeometry {
    std::int16_t mapWidth = 0;
    std::int16_t mapHeight = 0;
    std::int16_t centreX = 0;
    std::int16_t centreY = 0;
    Real6 globeRadius;
    Real6 horizontalScale = 1.0L;  // applied to globe x offsets and the dotted circle
};

struct ScanState {
    std::uint8_t scanInProgress = 0;  // stays 1 when a key stopped the search
    std::uint8_t anyVisible = 0;
    std::int16_t mostEastLatitude = 0;
    std::int16_t mostEastLongitude = 0;
    std::int16_t youngestLatitude = 0;
    std::int16_t youngestLongitude = 0;
    Real6 youngestAgeHours = 999.0L;
    std::int8_t sightingShown = 0;    // 1: most easterly shown; otherwise the youngest
    SightingDetails mostEastDetails;
    SightingDetails youngestDetails;

    // Of the last search, for the status lines of the map view.
    std::int16_t conjunctionYear = 0, conjunctionMonth = 0, conjunctionDay = 0;
    long double conjunctionHoursTd = 0.0L;
    std::uint8_t passNumber = 0;
    // 0 when scan.dat could not be created: an older file left on disk must
    // not be drawn as this scan's result.
    std::uint8_t scanFileCreated = 1;
    // 0 when a write to scan.dat failed during the search (a full disk): the
    // map is then redrawn from visibleRecords, the points the search found,
    // in scan.dat's 12-byte records.
    std::uint8_t scanFileComplete = 1;
    std::vector<std::uint8_t> visibleRecords;

    MapGeometry geometry;
    Real6 globeTilt = 0.0L;       // latitude at the centre of the globe, -180..180
    Real6 globeRotation = 0.0L;   // added to every longitude, -180..180
    std::int16_t gridOn = 1;      // 1 graticules drawn, -1 not
};

}  // namespace hilalix
