#ifndef KORGeodesic_h
#define KORGeodesic_h

#include "KORListPtrKORPCurve.h"
#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathVector;
class KORSurface;
class KORSurLimits;
class KORSurParam;

// The geodesic of a surface leaving a parameter in a direction, over an arc length.
class KORGeodesic
{
public:
  KORGeodesic() = default;
  virtual ~KORGeodesic() = default;
  virtual void Run() = 0;
  // The parameter domain to stay in (null: the surface's limits); a domain stops seam crossing.
  virtual void SetLimits(KORSurLimits* iLimits) = 0;
  // 1: on a closed surface the geodesic goes on across the seam (the surface's own limits are used).
  virtual void SetLimits(unsigned char iAcrossSeam) = 0;
  // The end parameter, the unit tangent there and the arc length reached; unchanged without a result.
  virtual void GetFinalPoint(KORSurParam& oParam, KORMathVector& oTangent, double& oLength) const = 0;
  // One new p-curve per integrated piece, made in the factory.
  virtual KORListPtrKORPCurve GetGeodesic() = 0;

protected:
  KORGeodesic(const KORGeodesic&) = default;
  KORGeodesic& operator=(const KORGeodesic&) = default;
};

// Runs at once with BASIC. 0x20003 ("KORGeodesic" and the missing type) for a null input; 0x20008
// for a non-finite start or length, a negative length or a direction without a tangent part.
KORGeodesic* CreateGeodesicPointDir(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iStart,
                                    KORMathVector* iDirection, double iLength, KORSkillValue iMode);
void Remove(KORGeodesic*& ioGeodesic);

#endif
