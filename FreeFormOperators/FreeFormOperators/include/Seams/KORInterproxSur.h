#ifndef KORInterproxSur_h
#define KORInterproxSur_h

#include "KORSkillValue.h"

class KORFrFCompositeSurface;
class KORGeoFactory;
class KORListPtrKORSurface;
class KORMathDirection;
class KORMathSetOfPointsND;
class KORMathSetOfVectors;

// Deforms NURBS surfaces in place so that they pass near a cloud of points while staying smooth: the
// control points minimise the squared distances of the points to the surface at their parameters plus a
// tension and a curvature energy, with border rows held by the side continuities (0 v-min, 1 u-min,
// 2 v-max, 3 u-max) or, in a patchwork, at the common target boundaries of neighbours.
class KORInterproxSur
{
public:
  virtual ~KORInterproxSur() = default;
  // Solves again from the surfaces as they are; the surfaces given are the results.
  virtual void Run() = 0;
  virtual void SetTensionParameter(double iTension) = 0;
  virtual void SetCurvatureParameter(double iCurvature) = 0;
  // Weighs the distance term by 1 + tolerance / (mean distance)^2 (1 when the mean is 0).
  virtual void SetApproachTolerance(double iTolerance) = 0;
  // Records four continuity values; the per-surface continuities come from the creator.
  virtual void SetContinuity(const int* iContinuities) = 0;
};

// Every surface is a non-rational KORNurbsSurface (else 0x2000c); iContinuities holds four values per
// surface in list order (sides 0, 1, 2, 3), null for all 0; a value above 1 finishes that surface with
// the vertex G2 modification. iDirection, when given, projects the points along it instead of taking
// their closest points; points without a solution take no part. Missing points raise 0x20003
// ("KORInterproxSur", "KORPoints"), an empty list ("KORInterproxSur", "NbSurface"), a missing factory
// 0x20003 with no parameter; a NaN point, weight or tolerance 0x20008. BASIC runs at once. Run refuses
// (0x20003) side continuities that hold every row, and too few points: none at all, or, without energy,
// fewer than the free control points.
KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance,
                                    const int* iContinuities, const KORMathDirection* iDirection,
                                    KORSkillValue iSkill);
// The surfaces of a patchwork: continuities and target boundaries come from its connections.
KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORFrFCompositeSurface& iComposite,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance,
                                    const KORMathDirection* iDirection, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORInterproxSur*& ioOperator);

#endif
