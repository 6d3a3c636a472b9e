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
//   start, last arc, end (local parameters in [0, 1]); no block 3: every arc whole.
// - 46 NURBS curve: degree, rational flag, pole count n, distinct knot count m, m knots, m
//   multiplicities, n poles (x, y, z), n weights when rational; block 3: start, end (global); no block
//   3: the whole knot range.
// - 4 plane: origin, first direction, second direction.
// Element type 232 is read as the type of its subtype.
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
  // Element numbers by chain code.
  std::map<int, int> chains;
  std::map<int, std::vector<double>> blocks;
  // Changes with every rewrite, so that what is derived from the blocks is made again.
  unsigned revision = 0;
};

#endif
