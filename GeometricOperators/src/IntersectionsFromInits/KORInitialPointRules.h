#ifndef KORInitialPointRules_h
#define KORInitialPointRules_h

#include "KORIntersectionSign.h"
#include "KORMathDirection.h"
#include "KORMathVector.h"

class KORSurface;

// Types of the result points of the intersection from initial points.
namespace KORInitPointType
{
inline constexpr long Crossing = 0;     // two branches cross there
inline constexpr long Ordinary = 1;
inline constexpr long Deformation = 2;  // never marched from
inline constexpr long BothWays = 3;     // tangent orientation undecided
inline constexpr long NotMarched = 4;   // the caller's sign 13
inline constexpr long NoTangent = 5;    // added where an initial point had no tangent
} // namespace KORInitPointType

// Treated types of those points.
namespace KORInitTreated
{
inline constexpr unsigned char Untreated = 0;
inline constexpr unsigned char Covered = 1;
inline constexpr unsigned char Rejected = 2;
} // namespace KORInitTreated

inline bool KORIsDeformationSign(KORIntersectionSign iSign)
{
  return iSign == 6 || iSign == 8 || iSign == 10;
}

// The point type an initial point of that sign starts with.
inline long KORInitPointTypeOfSign(KORIntersectionSign iSign)
{
  if (KORIsDeformationSign(iSign))
    return KORInitPointType::Deformation;
  return iSign == 13 ? KORInitPointType::NotMarched : KORInitPointType::Ordinary;
}

// Whether a sign lets the march leave through that point in either direction.
inline bool KORIsBothWaysSign(KORIntersectionSign iSign)
{
  return iSign == 5 || iSign == 12;
}

// The crossing the caller asks at a point: +1, -1, or 0 when the sign says none.
inline int KORSignOrientation(KORIntersectionSign iSign)
{
  if (iSign == 1 || iSign == 8)
    return 1;
  if (iSign == 6 || iSign == -1)
    return -1;
  return 0;
}

// What to do with a tangent at an initial point against the domain box.
enum class KORBorderTangent
{
  Reject,   // it enters the domain through one face and leaves through another
  Keep,     // it enters the domain
  Reverse,  // it leaves the domain: march the other way
  BothWays  // the point lies on no face the tangent crosses
};

// Compares each coordinate of the tangent that exceeds iResolution with the faces of the box
// [iLow, iHigh] that iPoint lies on (within iResolution).
KORBorderTangent KORChooseBorderTangent(const double* iLow, const double* iHigh, const double* iPoint,
                                        const double* iTangent, double iResolution);

// The first derivatives and unit normals of two surfaces at a point (u1, v1, u2, v2).
struct KORSurSurPointFrame
{
  KORMathVector du[2];
  KORMathVector dv[2];
  KORMathDirection normal[2];

  // The 3D direction of the 4-dimensional tangent iTangent on surface iSurface.
  KORMathVector Along(long iSurface, const double* iTangent) const
  {
    return iTangent[2 * iSurface] * du[iSurface] + iTangent[2 * iSurface + 1] * dv[iSurface];
  }
};

KORSurSurPointFrame KOREvalSurSurPointFrame(const KORSurface* const iSurfaces[2], const double* iPoint);

#endif
