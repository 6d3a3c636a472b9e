#include "SurfaceIntersections/KORReturningPointSearch.h"

#include "Distances/KORPtSurSearchSteps.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORElementarySurface.h"
#include "KORMathBox.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "KORMathLoopPointsInClosedForm.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemReturningPoints.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTabulatedCylinder.h"
#include "SurfaceIntersections/KORSurSurKindRef.h"
#include "SurfaceIntersections/KORSystemInitLoopSurImpSur.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
enum class ReturningKind
{
  Other,
  Cylinder,
  Cone,
  Sphere,
  Torus,
  TabulatedCylinder,
  Revolution,
  Plane
};

ReturningKind ReturningKindOf(const KORSurface& iRep)
{
  using namespace KORSurfaceTypeCode;
  struct Kind
  {
    unsigned int typeCode;
    ReturningKind kind;
  };
  static constexpr Kind kinds[] = {{Plane, ReturningKind::Plane},
                                   {Cylinder, ReturningKind::Cylinder},
                                   {Cone, ReturningKind::Cone},
                                   {Sphere, ReturningKind::Sphere},
                                   {Torus, ReturningKind::Torus},
                                   {TabulatedCylinder, ReturningKind::TabulatedCylinder},
                                   {Revolution, ReturningKind::Revolution}};
  for (const Kind& kind : kinds)
    if (iRep.IsATypeOf(kind.typeCode))
      return kind.kind;
  return ReturningKind::Other;
}

bool IsRuledAlongOneDirection(ReturningKind iKind)
{
  return iKind == ReturningKind::Cylinder || iKind == ReturningKind::Cone || iKind == ReturningKind::TabulatedCylinder;
}

bool HasRevolutionAxis(ReturningKind iKind)
{
  return iKind == ReturningKind::Cylinder || iKind == ReturningKind::Cone || iKind == ReturningKind::Sphere ||
         iKind == ReturningKind::Torus || iKind == ReturningKind::Revolution;
}

// The origin and the direction that the axis tests compare: the axis of a surface of revolution or of
// a quadric, the rulings' direction of a tabulated cylinder (from the origin), a plane's normal.
struct ReturningAxis
{
  KORMathPoint origin;
  KORMathVector direction;
};

ReturningAxis ReturningAxisOf(const KORSurface& iRep, ReturningKind iKind)
{
  ReturningAxis axis;
  KORMathVector first, second;
  switch (iKind)
  {
  case ReturningKind::Plane:
    KORSurSurKindRef<KORPlane>(iRep).GetNormal(axis.origin, axis.direction);
    break;
  case ReturningKind::TabulatedCylinder:
  {
    KORMathDirection direction;
    KORSurSurKindRef<KORTabulatedCylinder>(iRep).GetDirection(direction);
    axis.direction = direction;
    break;
  }
  case ReturningKind::Revolution:
    KORSurSurKindRef<KORRevolutionSurface>(iRep).GetAxis(axis.origin, first, second, axis.direction);
    break;
  default:
    KORSurSurKindRef<KORElementarySurface>(iRep).GetAxis(axis.origin, first, second, axis.direction);
    break;
  }
  return axis;
}

// The search box (u low, u high, v low, v high) of patch (iPatchU, iPatchV) within the working domain
// [iLow, iHigh]: its sides on the domain's border move in by max(r, 1 %) of the width, where the border
// step finds the intersection; its sides between patches stay, as nothing else finds a loop's returning
// point there.
void PatchSearchBox(const KORSurface& iRep, long iPatchU, long iPatchV, const KORSurParam& iLow,
                    const KORSurParam& iHigh, double iResolution, double* oBox, KORSurLimits& ioScratch)
{
  KORPatchLocalBox(&iRep, iPatchU, iPatchV, iLow, iHigh, oBox, ioScratch);
  const bool onBorder[4] = {iPatchU == iLow.GetPatchNumberU(), iPatchU == iHigh.GetPatchNumberU(),
                            iPatchV == iLow.GetPatchNumberV(), iPatchV == iHigh.GetPatchNumberV()};
  for (int k = 0; k < 2; ++k)
  {
    const double margin = std::max(iResolution, 0.01 * (oBox[2 * k + 1] - oBox[2 * k]));
    if (onBorder[2 * k])
      oBox[2 * k] += margin;
    if (onBorder[2 * k + 1])
      oBox[2 * k + 1] -= margin;
  }
}
// Levels of quartering over which the enclosures of F and G try to prove a patch free of loop points
// before the search: most pairs of patches hold none, and the proof costs a fraction of the search.
constexpr int kExclusionDepth = 6;

// The points of each parametric patch where its curve F = I(S(u, v)) = 0 turns along (1, K), F the
// implicit equation of the implicit surface composed with the patch's local equations; none when the
// enclosures prove there are none. They depend on the parametric patch only: each patch is solved once
// for every patch of the implicit surface it meets.
class KORParametricLoopRoots
{
public:
  const KORMathSetOfPointsND& Of(const KORSurface& iImplicit, const KORSurface& iParametric, long iPatchU,
                                 long iPatchV, const double* iMins, const double* iMaxs)
  {
    for (const std::unique_ptr<Entry>& entry : _entries)
      if (entry->parametric == &iParametric && entry->patchU == iPatchU && entry->patchV == iPatchV)
        return entry->roots;
    _entries.push_back(std::make_unique<Entry>(Entry{&iParametric, iPatchU, iPatchV, KORMathSetOfPointsND(2)}));
    KORMathSetOfPointsND& roots = _entries.back()->roots;
    Solve(iImplicit, iParametric, iPatchU, iPatchV, iMins, iMaxs, roots);
    return roots;
  }

private:
  struct Entry
  {
    const KORSurface* parametric;
    long patchU;
    long patchV;
    KORMathSetOfPointsND roots;
  };

  static void Solve(const KORSurface& iImplicit, const KORSurface& iParametric, long iPatchU, long iPatchV,
                    const double* iMins, const double* iMaxs, KORMathSetOfPointsND& oRoots)
  {
    const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
    iParametric.GetEquation(iPatchU, iPatchV, xyz[0], xyz[1], xyz[2]);
    const std::unique_ptr<KORMathFunctionXY> composed(iImplicit.GetImplicitEquation()->CreateCompositionXY(xyz));
    if (!composed)
      return;
    KORSystemInitLoopSurImpSur system(composed.get());
    const KORMathInterval2D box(iMins[0], iMaxs[0], iMins[1], iMaxs[1]);
    if (SolveInClosedForm(iImplicit, iParametric, xyz, system, box, oRoots) ||
        system.ExcludesRoots(box, kExclusionDepth))
      return;
    const KORMathAttrString discretization(AttrDiscretizationMethod);
    const KORMathAttrString noSingularity(AttrNoSingularityTreatment);
    const KORMathAttrIntegerValue samplesX(AttrSamplingPointsX, 6), samplesY(AttrSamplingPointsY, 6);
    KORMathAttrList options(discretization);
    if (iParametric.IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    {
      options.AddAttribute(noSingularity);
      options.AddAttribute(samplesX);
      options.AddAttribute(samplesY);
    }
    system.Solve(box, oRoots, &options);
  }

  // An implicit quadric along a patch of a cylinder or a cone is quadratic along the rulings and
  // trigonometric of degree 2 around the axis: its loop points in closed form, when they provably are
  // those of the search. The angle turns by |Su| / (distance to the axis) per unit of u.
  static bool SolveInClosedForm(const KORSurface& iImplicit, const KORSurface& iParametric,
                                const KORMathFunctionXY* const* iXYZ, KORSystemInitLoopSurImpSur& ioSystem,
                                const KORMathInterval2D& iBox, KORMathSetOfPointsND& oRoots)
  {
    using namespace KORSurfaceTypeCode;
    const bool quadric = iImplicit.IsATypeOf(Sphere) || iImplicit.IsATypeOf(Cylinder) || iImplicit.IsATypeOf(Cone);
    if (!quadric || !(iParametric.IsATypeOf(Cylinder) || iParametric.IsATypeOf(Cone)) ||
        iParametric.IsATypeOf(ProcOffset))
      return false;
    double u = 0.0, v = 0.0;
    iBox.GetMiddle(u, v);
    double point[3], slope[3];
    for (int m = 0; m < 3; ++m)
    {
      double unused = 0.0;
      iXYZ[m]->Eval(u, v, 0x3, &point[m], &slope[m], &unused, nullptr, nullptr, nullptr);
    }
    KORMathPoint origin;
    KORMathVector first, second, axis;
    static_cast<const KORElementarySurface&>(iParametric).GetAxis(origin, first, second, axis);
    const double distance =
      ((KORMathPoint(point[0], point[1], point[2]) - origin) ^ axis).Norm() / axis.Norm();
    const double frequency = KORMathVector(slope[0], slope[1], slope[2]).Norm() / distance;
    return KORMathLoopPointsInClosedForm(ioSystem, KORSystemInitLoopSurImpSur::K, frequency, iBox, oRoots);
  }

  std::vector<std::unique_ptr<Entry>> _entries;
};

// The loop points of a patch of iParametric against the implicit surface iImplicit, in the order of the
// surfaces: where the curve F = I(S(u, v)) = 0 of the parametric patch turns along (1, K), each kept
// when it lies on the implicit surface strictly inside its patch's shrunk box.
void ImplicitReturningPoints(const KORSurface& iImplicit, long iPatchU, long iPatchV, const double* iMins,
                             const double* iMaxs, const KORSurface& iParametric, long iParametricU, long iParametricV,
                             const double* iParametricMins, const double* iParametricMaxs, bool iImplicitFirst,
                             KORParametricLoopRoots& ioRoots, KORMathSetOfPointsND& oPoints)
{
  const KORMathSetOfPointsND& roots =
    ioRoots.Of(iImplicit, iParametric, iParametricU, iParametricV, iParametricMins, iParametricMaxs);
  if (roots.GetNumberOfPoints() == 0)
    return;
  const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
  iParametric.GetEquation(iParametricU, iParametricV, xyz[0], xyz[1], xyz[2]);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    const double u = roots.GetPoint(k)[0], v = roots.GetPoint(k)[1];
    const KORMathPoint place(xyz[0]->Eval(u, v), xyz[1]->Eval(u, v), xyz[2]->Eval(u, v));
    KORSurParam onImplicit;
    if (iImplicit.GetParam(place, onImplicit) != KORSurface::KOROneSolution ||
        onImplicit.GetPatchNumberU() != iPatchU || onImplicit.GetPatchNumberV() != iPatchV)
      continue;
    const double local[2] = {onImplicit.GetLocalParamU(), onImplicit.GetLocalParamV()};
    if (local[0] <= iMins[0] || local[0] >= iMaxs[0] || local[1] <= iMins[1] || local[1] >= iMaxs[1])
      continue;
    const double x[4] = {iImplicitFirst ? local[0] : u, iImplicitFirst ? local[1] : v, iImplicitFirst ? u : local[0],
                         iImplicitFirst ? v : local[1]};
    oPoints.AddPoint(x);
  }
}

// The returning points of one pair of patches (see KORLocalReturningPoints), ioRoots caching the loop
// points of the parametric patch when one surface is implicit.
void LocalReturningPoints(const KORSurface& iRep1, long iPatchU1, long iPatchV1, const double* iBox1,
                          const KORSurface& iRep2, long iPatchU2, long iPatchV2, const double* iBox2,
                          KORParametricLoopRoots& ioRoots, KORMathSetOfPointsND& oPoints)
{
  oPoints.Reset();
  const double mins[4] = {iBox1[0], iBox1[2], iBox2[0], iBox2[2]};
  const double maxs[4] = {iBox1[1], iBox1[3], iBox2[1], iBox2[3]};
  for (int k = 0; k < 4; ++k)
    if (mins[k] > maxs[k])
      return;
  const bool firstImplicit = iRep1.GetImplicitEquation() != nullptr;
  if (firstImplicit || iRep2.GetImplicitEquation())
  {
    if (firstImplicit)
      ImplicitReturningPoints(iRep1, iPatchU1, iPatchV1, mins, maxs, iRep2, iPatchU2, iPatchV2, mins + 2, maxs + 2, true,
                              ioRoots, oPoints);
    else
      ImplicitReturningPoints(iRep2, iPatchU2, iPatchV2, mins + 2, maxs + 2, iRep1, iPatchU1, iPatchV1, mins, maxs,
                              false, ioRoots, oPoints);
    return;
  }
  const KORMathFunctionXY* first[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionXY* second[3] = {nullptr, nullptr, nullptr};
  iRep1.GetEquation(iPatchU1, iPatchV1, first[0], first[1], first[2]);
  iRep2.GetEquation(iPatchU2, iPatchV2, second[0], second[1], second[2]);
  KORMathSystemReturningPoints system(first[0], first[1], first[2], second[0], second[1], second[2]);
  system.Solve(KORMathIntervalND(4, mins, maxs), oPoints);
}
} // namespace

long KORReturningPointsMayExist(const KORSurface& iRep1, const KORSurface& iRep2, double iResolution)
{
  if (iRep1.IsATypeOf(KORSurfaceTypeCode::ProcOffset) && iRep2.IsATypeOf(KORSurfaceTypeCode::ProcOffset))
    return 0;
  const ReturningKind kind1 = ReturningKindOf(iRep1), kind2 = ReturningKindOf(iRep2);
  const auto planeAgainst = [](ReturningKind iPlane, ReturningKind iOther) {
    return iPlane == ReturningKind::Plane && (IsRuledAlongOneDirection(iOther) || iOther == ReturningKind::Plane);
  };
  if (planeAgainst(kind1, kind2) || planeAgainst(kind2, kind1))
    return 0;
  if (kind1 == ReturningKind::Other || kind2 == ReturningKind::Other)
    return 1;
  const ReturningAxis axis1 = ReturningAxisOf(iRep1, kind1), axis2 = ReturningAxisOf(iRep2, kind2);
  if (IsRuledAlongOneDirection(kind1) && IsRuledAlongOneDirection(kind2) && axis1.direction.IsParallel(axis2.direction))
    return 0;
  if (!HasRevolutionAxis(kind1) || !HasRevolutionAxis(kind2))
    return 1;
  const double squareResolution = iResolution * iResolution;
  const KORMathVector between = axis1.origin - axis2.origin;
  if ((between ^ axis2.direction).SquareNorm() >= squareResolution)
    return 1;
  // The first origin lies on the second axis.
  if (axis1.direction.IsParallel(axis2.direction) || kind1 == ReturningKind::Sphere)
    return 0;
  if (kind2 == ReturningKind::Sphere && (between ^ axis1.direction).SquareNorm() < squareResolution)
    return 0;
  return 1;
}

void KORLocalReturningPoints(const KORSurface& iRep1, long iPatchU1, long iPatchV1, const double* iBox1,
                             const KORSurface& iRep2, long iPatchU2, long iPatchV2, const double* iBox2,
                             KORMathSetOfPointsND& oPoints)
{
  KORParametricLoopRoots roots;
  LocalReturningPoints(iRep1, iPatchU1, iPatchV1, iBox1, iRep2, iPatchU2, iPatchV2, iBox2, roots, oPoints);
}

void KORSearchReturningPoints(const KORSurface& iRep1, const KORSurLimits& iDomain1, const KORSurface& iRep2,
                              const KORSurLimits& iDomain2, const KORMathBox* iSearchBox, double iResolution,
                              KORMathSetOfPointsND& ioPoints)
{
  const bool boxed = iSearchBox && !iSearchBox->IsEmpty();
  KORSurParam low1, high1, low2, high2;
  iDomain1.GetExtremities(low1, high1);
  iDomain2.GetExtremities(low2, high2);
  KORMathBox box1, box2;
  double local1[4], local2[4];
  KORSurLimits scratch;
  KORMathSetOfPointsND local(4);
  // The parametric patch's loop points serve every patch of the implicit surface it meets.
  KORParametricLoopRoots roots;
  for (long i1 = low1.GetPatchNumberU(); i1 <= high1.GetPatchNumberU(); ++i1)
    for (long j1 = low1.GetPatchNumberV(); j1 <= high1.GetPatchNumberV(); ++j1)
    {
      iRep1.GetInternalMaxBoundingBox(i1, j1, box1);
      if (boxed && !box1.IsIntersecting(*iSearchBox))
        continue;
      PatchSearchBox(iRep1, i1, j1, low1, high1, iResolution, local1, scratch);
      for (long i2 = low2.GetPatchNumberU(); i2 <= high2.GetPatchNumberU(); ++i2)
        for (long j2 = low2.GetPatchNumberV(); j2 <= high2.GetPatchNumberV(); ++j2)
        {
          iRep2.GetInternalMaxBoundingBox(i2, j2, box2);
          if (!box1.IsIntersecting(box2) || (boxed && !box2.IsIntersecting(*iSearchBox)))
            continue;
          PatchSearchBox(iRep2, i2, j2, low2, high2, iResolution, local2, scratch);
          LocalReturningPoints(iRep1, i1, j1, local1, iRep2, i2, j2, local2, roots, local);
          for (long k = 0; k < local.GetNumberOfPoints(); ++k)
          {
            const double* x = local.GetPoint(k);
            double global[4];
            KORSurParamAt(iRep1, x[0], i1, x[1], j1).GetParams(global[0], global[1]);
            KORSurParamAt(iRep2, x[2], i2, x[3], j2).GetParams(global[2], global[3]);
            ioPoints.AddPoint(global);
          }
        }
    }
}
