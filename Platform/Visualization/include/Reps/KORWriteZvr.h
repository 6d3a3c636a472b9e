#ifndef KORWriteZvr_h
#define KORWriteZvr_h

class KORRep;

// What KORWriteZvr writes of a representation (bits; KORZvrAll for everything).
inline constexpr int KORZvrPoints = 1;
inline constexpr int KORZvrPolylines = 2;
inline constexpr int KORZvrTriangles = 4;
inline constexpr int KORZvrAll = 7;

// Writes a representation and those below it (depth first, a representation before its children) as a
// mock-up file, single-byte text:
//   ZVR 1
//   then, per primitive written: a line "<kind> <point count> <red> <green> <blue>" (kind P points,
//   L polyline, T triangles, three points each) and one line "<x> <y> <z>" per point (17 significant
//   digits);
//   END <number of primitives written>
// iContents chooses the kinds of primitives written. Answers 0 when the whole file was written, 1 for
// a null representation or an empty path, 2 when the file cannot be opened, 3 when writing failed;
// a file that could not be written whole is removed.
int KORWriteZvr(const KORRep* iRep, const char* iPath, int iContents);

#endif
