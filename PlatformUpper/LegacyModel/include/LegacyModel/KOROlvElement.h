#ifndef KOROlvElement_h
#define KOROlvElement_h

#include <map>
#include <string>
#include <vector>

// One element of a legacy model. Its data blocks are kept by kind, their length in 8-byte words being
// the number of values. Layout of description block 2 (and 3) by type:
// - 1 point: x, y, z.
// - 2 line: direction (3, not normalised), origin (3); block 3: start, end, 0 (no block 3: unbounded).
//   The parameter is the distance along the unit direction.
// - 20 circle, 21 ellipse, 22 parabola, 23 hyperbola: first direction (3), second direction (3), frame
//   point P (3), eccentricity e, size a, centre c1, c2 in the plane, axis angle theta; block 3: 0, start,
//   end (radians). The centre is P + c1 D1 + c2 D2, the conic's axes E1, E2 are D1, D2 turned by theta:
//   circle C + a (cos t E1 + sin t E2); ellipse with b = a sqrt(1 - e^2); hyperbola C + a cosh t E1 +
//   b sinh t E2 with b = (e^2 - 1) a; parabola C + t^2 / (4 a) E1 + t E2 (a: focal distance).
// - 3 Bezier curve: arc count, then per arc its degree d and d + 1 poles (x, y, z); block 3: first arc,
//   start, last arc, end (local parameters in [0, 1]); no block 3: every arc whole. Block 4 (one value)
//   once its NURBS form is made (gscbcv): arcs of different degrees then have one.
// - 46 NURBS curve: degree, rational flag, pole count n, distinct knot count m, m knots, m
//   multiplicities, n poles (x, y, z), n weights when rational; block 3: start, end (global); no block
//   3: the whole knot range.
// - 12 curve on a surface: support element, 3D curve element (0: none), arc count n, order k, then per
//   arc k coefficients of u and k of v (powers of the local parameter t in [0, 1], ascending); block 3:
//   first arc, start, last arc, end. (u, v) are the support's parameters: local to its one patch, global
//   on a NURBS surface, (patch - 1) + local on a Bezier patch grid.
// - 4 plane: origin, first direction, second direction (normalised when used); block 3: u and v limits
//   (no block 3: unbounded).
// - 5 surface, subtype 1 (canonical): block 51: kind (5 sphere, 7 cylinder, 9 cone, 11 torus, 6
//   revolution), then cylinder and cone: axis start P0, axis end P1, radius at P0, radius at P1, reference
//   direction; sphere: centre, radius, not used, polar direction, reference direction; torus: centre,
//   axis, major and minor radius, reference direction; revolution (16 words): a point A off the axis,
//   axis direction D, axis origin P, end angle. Block 52: u limits (angle), then v limits for the sphere
//   (from the south pole, 0, to the north pole, pi: the latitude plus pi / 2) and the torus (angle around
//   the tube); v of cylinders and cones runs along the axis from 0 to |P1 - P0|. A revolution's profile
//   is block 53, laid out as a Bezier curve's description; the surface at (u, v) is the profile's point
//   at v turned by the angle u about (P, D), one patch in v per arc. Its block 51 is located as its
//   description (kind 2) too.
// - 5 surface, subtype 2 (Bezier patch grid): patches in u and v, degrees in u and v, then the poles of
//   each patch (patches in v-major order; pole (i, j) of a patch at i (degree v + 1) + j); block 3:
//   start patch u, u, patch v, v, end patch u, u, patch v, v (local values in [0, 1]).
// - 47 NURBS surface: degrees u, v, rational flag, pole counts u, v, distinct knot counts u, v, knots
//   and multiplicities of u, then of v, poles (pole (i, j) at i (poles in v) + j), weights when rational;
//   block 3: u limits, v limits (global).
// - 8 axis system: X direction, Y direction, Z direction, origin (3 values each).
// Element type 232 is read as the type of its subtype. Solids, CSG primitives and faces:
// KOROlvSolidBlocks.h.
struct KOROlvElement
{
  int number = 0;
  int model = 0;
  int type = 0;
  int subtype = 0;
  std::string identifier;
  int visual = 0;
  // The late type its object answers; empty: "KOR_<type>_<subtype>".
  std::string lateType;
  std::vector<int> parents;
  // The container element that holds it (0: none).
  int container = 0;
  // Element numbers by chain code.
  std::map<int, int> chains;
  // The elements of a chain after its first one, in order (the B-reps of a solid on chain 122).
  std::map<int, std::vector<int>> chainTails;
  std::map<int, std::vector<double>> blocks;
  // Sub-elements, walked in this order: the faces of a B-rep or skin, the edges of a face (loop after
  // loop, the loop sizes in block 70), the elements of a container, the members of a set.
  std::vector<int> members;
  // Changes with every rewrite, so that what is derived from the blocks is made again.
  unsigned revision = 0;
};

#endif
