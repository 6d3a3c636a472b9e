#ifndef KORNormalFeetSearch_h
#define KORNormalFeetSearch_h

#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurParam.h"
#include "Projections/KOREquationsProjectionPtSur.h"

#include <vector>

class KORGeoFactory;
class KORMathDirection;
class KORMathPoint;
class KORSurface;
class KORSurLimits;

// The feet of the normals from a point to a surface within a parameter rectangle, patch by patch: the
// projection system of each patch solved on the patch cut to the rectangle. A patch is solved only when
// a line from the point along one of its normals can meet its box, so that a far or turned-away patch
// costs two cached lookups. A patch side where the surface collapses to a point (a pole) is kept out of
// the solve, whose equations vanish along it, and the pole is tested as a foot by itself. The search
// keeps its system, its roots and its feet from one run to the next.
class KORNormalFeetSearch
{
public:
  KORNormalFeetSearch();
  KORNormalFeetSearch(const KORNormalFeetSearch&) = delete;
  KORNormalFeetSearch& operator=(const KORNormalFeetSearch&) = delete;

  // The feet from iPoint on iEquations within [iLow, iHigh] (parameters of iEquations, which the caller
  // holds locked); a pole is a foot when iPoint lies within iTolerance of its normal. Feet one place
  // reaches from two patches are given once.
  void Run(const KORMathPoint& iPoint, const KORSurface* iEquations, const KORSurParam& iLow, const KORSurParam& iHigh,
           double iTolerance);
  // The places of the four sides of iDomain (u = uMin, v = vMin, u = uMax, v = vMax, each through the
  // point/curve projection onto its line of the parameter plane) and of its four corners where iPoint
  // lies on the surface's normal, or along iDirection when it is given, within iTolerance.
  void RunOnBorders(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                    const KORSurLimits& iDomain, const KORMathDirection* iDirection, double iTolerance);
  const std::vector<KORSurParam>& GetFeet() const { return _feet; }

private:
  void SolvePatch(long iPatchU, long iPatchV, double* ioBox, bool iNarrow);
  // Moves a collapsed side of the box inwards and tests its pole.
  void GuardPoles(long iPatchU, long iPatchV, double* ioBox);
  void AddFoot(const KORSurParam& iParam);
  void AddPole(const KORSurParam& iParam);

  KOREquationsProjectionPtSur _system;
  // A patch that turns little holds few feet: its corners and centre as starts of Newton's iteration
  // serve it; the others are sampled on the solver's default grid.
  const KORMathAttrIntegerValue _samplesU{AttrSamplingPointsX, 2};
  const KORMathAttrIntegerValue _samplesV{AttrSamplingPointsY, 2};
  const KORMathAttrString _lightSingularities{AttrSystemLightSingularityTreatment};
  KORMathAttrList _narrowOptions;
  KORMathAttrList _options;
  KORMathSetOfPointsND _roots;
  std::vector<KORSurParam> _feet;
  const KORSurface* _equations = nullptr;
  const KORMathPoint* _point = nullptr;
  double _tolerance = 0.0;
};

// Whether a line from iPoint along a direction of the cone (either way) can meet the box: the cone
// of the directions from iPoint to the box's bounding sphere against the normal cone.
bool KORNormalMayMeetBox(const KORMathPoint& iPoint, const class KORMathBox& iBox, const class KORMathDirBox& iNormals);

// Whether iPoint lies on the normal of iSurface at iParam (along iDirection when not null) within
// iTolerance, or on the surface point itself.
bool KORIsFootWithin(const KORSurface& iSurface, const KORSurParam& iParam, const KORMathPoint& iPoint,
                     const KORMathDirection* iDirection, double iTolerance);

#endif
