#ifndef KORMarchingTools_h
#define KORMarchingTools_h

#include <algorithm>
#include <cmath>

// The constants and small helpers of the marching of implicit systems, shared by its sources.
namespace KORMarchingTools
{
// Steps without a repartition option, as fractions of the box width.
inline constexpr double kDefaultDeflection = 1e-3;
inline constexpr double kDefaultMinStep = 1e-6;
inline constexpr double kDefaultMaxStep = 0.1;
// The largest turn of the tangent over one step (radian), and the largest move of the corrector as a
// fraction of the step: beyond them the step may have jumped to another branch.
inline constexpr double kMaxTurn = 0.35;
inline constexpr double kCorrectorRadius = 0.5;
inline constexpr long kCorrectorIterations = 10;
// A group of unknowns of a decomposition moving less than this fraction of the step, for its share
// of the box, is left out of the step control.
inline constexpr double kStillGroup = 1e-3;
inline constexpr long kSurfaceIterations = 30;
inline constexpr long kMaxPoints = 1000000;
inline constexpr long kBisections = 60;
// A change of orientation met only by steps longer than this fraction of a step is no singular point
// on the branch: those steps reached a neighbouring branch.
inline constexpr double kBranchChange = 1e-3;
// Unit rows spanning less volume than this are dependent: a singular point.
inline constexpr double kSingularVolume = 1e-10;
// A Jacobian row smaller than this times its change over the point's size plus one vanishes.
inline constexpr double kVanishingRow = 1e-6;
// Scaled residual of a point on the curve, and the relative distance of equal points.
inline constexpr double kResidualTolerance = 1e-10;
inline constexpr double kEqualPoints = 1e-9;

inline double DotND(long iDimension, const double* iA, const double* iB)
{
  double sum = 0.0;
  for (long j = 0; j < iDimension; ++j)
    sum += iA[j] * iB[j];
  return sum;
}

// 1e-9 x (1 + |x|): the distance under which two points are one.
inline double PointTolerance(long iDimension, const double* iX)
{
  return kEqualPoints * (1.0 + std::sqrt(DotND(iDimension, iX, iX)));
}
} // namespace KORMarchingTools

// Raises KORMathInputError "NotFinite" naming the operation: an evaluation gave no finite value.
void KORRaiseNotFinite(const char* iOperation);

#endif
