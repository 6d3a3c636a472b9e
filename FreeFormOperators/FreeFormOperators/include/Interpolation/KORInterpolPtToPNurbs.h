#ifndef KORInterpolPtToPNurbs_h
#define KORInterpolPtToPNurbs_h

#include "KORSkillValue.h"

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORMathSetOfPointsND;
class KORPNurbs;
class KORSurface;

// The interpolation of KORInterpolPtToNurbsCrv in a surface's parameter plane: two coordinates
// (iIndex1 gives u, iIndex2 gives v) of every point; the third index is kept but not used.
class KORInterpolPtToPNurbs
{
public:
  virtual ~KORInterpolPtToPNurbs() = default;
  virtual void Run() = 0;
  // Replaces the points, the indices and the surface and drops an imposed knot vector.
  virtual void SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1, const long& iIndex2,
                               const long& iIndex3, KORSurface* iSurface) = 0;
  virtual void SetImposedKnotVector(const KORKnotVector* iKnots) = 0;
  // The result as a p-curve of the factory on the surface, created at the first call and refilled at
  // the later ones; null before a Run.
  virtual KORPNurbs* GetPNurbs() = 0;
  // A new copy of the result (dimension 2), owned by the caller; null before a Run.
  virtual KORFrFNurbsMultiForm* GetNurbsMultiForm() const = 0;
};

KORInterpolPtToPNurbs* CreateInterpolPtToPNurbs(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints,
                                                const long& iIndex1, const long& iIndex2, const long& iIndex3,
                                                KORSurface* iSurface, KORSkillValue iSkill);
void Remove(KORInterpolPtToPNurbs*& ioOperator);

#endif
