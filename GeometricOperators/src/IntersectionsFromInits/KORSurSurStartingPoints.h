#ifndef KORSurSurStartingPoints_h
#define KORSurSurStartingPoints_h

#include "KORIntersectionSign.h"

#include <filesystem>
#include <iosfwd>
#include <vector>

// The options of the intersection from initial points that its debug file carries.
struct KORSurSurInitsOptions
{
  long nonCutting = 0;
  long onlyBetweenInits = 0;
  long convergeInit = 0;
  long reachBoundary[2] = {0, 0};
};

// What the debug file of the intersection from initial points holds: the surfaces' tags, the points
// (u1, v1, u2, v2) in the caller's order, the optional signs and tangents, the unused flag and the options.
struct KORSurSurStartingPoints
{
  unsigned long tags[2] = {0, 0};
  std::vector<double> points;
  bool hasSigns = false;
  std::vector<KORIntersectionSign> signs;
  bool hasTangents = false;
  std::vector<double> tangents;
  unsigned char flag = 0;
  KORSurSurInitsOptions options;

  long GetNumberOfPoints() const { return static_cast<long>(points.size() / 4); }
};

// The largest number of points a debug file may announce.
inline constexpr long KORMaxStartingPointsInFile = 1000000;

// Reads a whole record; a count out of [0, KORMaxStartingPointsInFile], a value that does not read or
// is not finite, or a stream that ends early raises 0x20003 and gives nothing.
KORSurSurStartingPoints KORReadStartingPoints(std::istream& ioStream);
// The points, signs, tangents, flag and converge option, one value per line.
void KORWriteStartingPoints(std::ostream& ioStream, const KORSurSurStartingPoints& iRecord);
// The reach-boundary flags, then the non-cutting and only-between-inits options.
void KORWriteInitsOptions(std::ostream& ioStream, const KORSurSurInitsOptions& iOptions);

// The debug file in the directory named by "KORMK_NTOV", or an empty path when the variable is unset or
// names no directory.
std::filesystem::path KORStartingPointsDebugPath();
// Opens iPath for writing (iAppend: at its end) unless it is a symbolic link or anything but a regular
// file; false when it could not be opened, and nothing is written then.
bool KOROpenDebugFile(const std::filesystem::path& iPath, bool iAppend, std::ofstream& oFile);

#endif
