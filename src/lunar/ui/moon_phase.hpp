// The Moon's phase figure at any size: the lit part of the disc, filled in
// the caller's colour and fill style. The close-up, the libration graph and
// the sky charts draw their Moons with it.
#pragma once

namespace hilalix {

struct Program;

// A Moon of radius R pixels centred at (x, y). mode 0: zenith up; 1:
// celestial north up; 2: unturned. chi the bright-limb position angle, q the
// parallactic angle, longitudeDifference the Moon's minus the Sun's
// longitude, elongation the Moon-Sun elongation, all radians (an elongation of
// 60 or more draws the full arc). With UseArcLength on, the horns end at the
// crescent's arc length. The arc length used is left in p.lunar.ArcLength.
void DrawMoonPhase(Program& p, int R, int x, int y, int mode, long double chi, long double q,
                   long double longitudeDifference, long double elongation);

}  // namespace hilalix
