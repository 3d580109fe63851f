// The Moon's phase figure on the sky charts: the lit part of the disc as
// one filled polygon.
#pragma once

namespace hilalix {

struct Program;

// Fills the lit part of a Moon of radius R pixels centred at (x, y) with the
// current fill style and colour (callers set them first). mode 0 puts the
// zenith up, 1 celestial north, 2 leaves the figure unturned; chi the
// bright-limb position angle, q the parallactic angle, longitudeDifference
// the Moon's minus the Sun's longitude, elongation the Moon-Sun elongation
// (radians; the charts pass 60, which always gives the full half circle of
// horns). With the close-up's arc-length switch on, the horns end at the
// crescent's arc length; that length is left in p.lunar.ArcLength.
void DrawSkyMoonPhase(Program& p, int R, int x, int y, int mode, long double chi, long double q,
                      long double longitudeDifference, long double elongation);

}  // namespace hilalix
