#include "KORCSGVase.h"

#include "KORCSGError.h"
#include "KORCSGPrimitiveDrawing.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORGeoFactory.h"
#include "KORI2DCurve.h"
#include "KORI2DWFFactory.h"
#include "KORMathConstants.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"
#include "Services/KORCSGLegacyBlocks.h"

#include <cmath>
#include <cstdint>
#include <memory>

KORImplementClass(KORCSGVase, DataExtension, KORCSGRevol, FromSolidOlvtoPart)

namespace
{
// The foot of a point on the line through iOrigin along the unit iAlong.
KORMathVector2D KORCSGVaseFoot(const KORMathVector2D& iPoint, const KORMathVector2D& iOrigin,
                               const KORMathVector2D& iAlong)
{
  return iOrigin + ((iPoint - iOrigin) * iAlong) * iAlong;
}
} // namespace

KORCSGVase::KORCSGVase(int iJele, KORCSGSolid* iSolid) : KORCSGRevol(iJele, iSolid)
{
  KORCSGMigrationFrame("KORCSGVase::KORCSGVase", [&] {
    ReadProfile();
  }, [&](const KORError&) {
    // Without its profile the vase is refused when initialised.
    _domainCount = 0;
  });
}

KORCSGVase::~KORCSGVase()
{
  delete[] _domainElements;
  delete[] _profileFrame;
}

void KORCSGVase::ReadProfile()
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  const int element = GetAddressOlv();
  int count = 0;
  std::unique_ptr<double[]> frame(KORCSGReadPrimitive(solid, element, &count, nullptr));
  delete[] _profileFrame;
  _profileFrame = frame.release();
  if (count < 1)
    return;
  // The curves are the vase's parents: exactly as many as the profile counts, so that a count
  // out of all measure is refused before anything is allocated.
  int parents = 0, code = 0;
  lectp0(element, parents, code);
  if (code != 0 || parents != count)
    KORCSGRaiseImpossible();
  std::unique_ptr<int[]> curves(new int[static_cast<size_t>(count)]());
  lectp1(element, count, curves.get(), code);
  if (code != 0)
    KORCSGRaiseImpossible();
  delete[] _domainElements;
  _domainElements = curves.release();
  _domainCount = count;
}

void KORCSGVase::InitInternalValues()
{
  if (_domainCount > 0)
    return;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGVase::InitInternalValues no profile\n");
  GetSolid()->PutError(GetId());
  KORCSGRaiseImpossible();
}

double KORCSGVase::GetAngle(int iRank)
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  double radians = 0.0;
  int code = 0;
  soclpt(GetAddressOlv(), 5, iRank, &radians, code);
  if (code != 0 || !std::isfinite(radians))
    KORCSGRaiseImpossible();
  const double angle = radians / KORDegreeToRadian;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGVase::GetAngle %g\n", angle);
  return angle;
}

int KORCSGVase::GetNdom()
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  // The word must lie inside the block: a short or empty block is refused, never read past.
  const KORCSGLegacyBlock block = KORCSGLocateBlock(GetAddressOlv(), KOROlvBlock::Visual);
  if (!block)
    KORCSGRaiseImpossible();
  return block.Read<int16_t>(120);
}

KORISketch_var KORCSGVase::CreateSketch(int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGVase::CreateSketch %d\n", GetAddressOlv());
  return KORCSGMigrationFrame("KORCSGVase::CreateSketch", [&] {
    if (_domainCount < 1 || !_domainElements || !_profileFrame)
      KORCSGRaiseImpossible();
    // The angles are read once the feature exists: unreadable ones refuse the vase before anything is made.
    GetAngle(1);
    GetAngle(2);
    double o[3];
    GetOlvPoint(1, o);
    const KORMathVector direction(GetOlvDirection(1));
    if (!(direction.Norm() > 0.0))
      KORCSGRaiseImpossible();
    double* tra = const_cast<double*>(GetTraValues());
    const KORMathPoint origin = KORCSGPlacedPoint(KORMathPoint(o[0], o[1], o[2]), tra, GetITra());
    const KORMathPoint second = KORCSGPlacedPoint(KORMathPoint(o[0], o[1], o[2]) + direction, tra, GetITra());
    const int domains = GetNdom();

    KORMathPlane plane = PlaneFromAxis(_profileFrame, 1, tra, GetITra());
    KORISketch_var sketch = CreateNewSketch(plane);
    if (!sketch)
      return sketch;
    KORI2DWFFactory_var factory(sketch);
    if (!factory)
      KORCSGRaiseImpossible();
    KORCSGSketchEdition edition(sketch);
    double ends[4] = {0.0, 0.0, 0.0, 0.0};
    int count = _domainCount;
    double* curveTra = GetITrap() ? const_cast<double*>(GetTraSurCrv()) : nullptr;
    if (!CreateContour(sketch, count, _domainElements, curveTra, GetITrap(), ends, domains == 0 ? 0 : 1))
      return KORISketch_var();

    const KORMathVector2D originUV = KORCSGSketchUV(sketch, origin);
    const KORMathVector2D secondUV = KORCSGSketchUV(sketch, second);
    KORMathVector2D along = secondUV - originUV;
    // An axis across the profile's plane turns nothing.
    if (!(along.Norm() > KORSqrtEpsg * direction.Norm()))
      KORCSGRaiseImpossible();
    KORMathVector2D from = originUV, to = secondUV;
    if (domains == 0)
    {
      KORMathVector2D unit = along;
      unit.Normalize();
      const KORGeoFactory* geometry = GetSolid()->GetGeoFactory();
      if (!geometry)
        KORCSGRaiseImpossible();
      const double resolution = geometry->GetResolution();
      // Each free end off the axis is closed onto it, square to it.
      const KORMathVector2D e[2] = {KORMathVector2D(ends[0], ends[1]), KORMathVector2D(ends[2], ends[3])};
      KORMathVector2D f[2], s[2];
      KORISpecObject_var closing;
      for (int k = 0; k < 2; ++k)
      {
        f[k] = KORCSGVaseFoot(e[k], originUV, unit);
        s[k] = e[k];
        if (!((f[k] - e[k]).Norm() > resolution))
          continue;
        KORISpecObject_var segment(factory->CreateLine(e[k].GetX(), e[k].GetY(), f[k].GetX(), f[k].GetY()));
        if (!segment)
          KORCSGRaiseImpossible();
        segment->Release();
        AddSketchElement(segment);
        closing = segment;
        s[k] = f[k];
      }
      if (closing)
        if (KORISpecObject* mark = factory->MarkProfile(closing, 255, 1))
          mark->Release();
      const double alpha = along.AngleTo(s[1] - s[0]);
      from = f[0];
      to = f[1];
      if (std::fabs(std::fabs(alpha) * KORDegreeToRadian - KORPI) < 0.01)
        std::swap(from, to);
      // Both ends closed onto one foot: the axis keeps its own direction from there.
      if (!((to - from).Norm() > resolution))
        to = from + along;
    }
    const KORMathVector2D line = to - from;
    KORISpecObject_var axis(factory->CreateCenterLine(from.GetX(), from.GetY(), line.GetX(), line.GetY()));
    if (!axis)
      KORCSGRaiseImpossible();
    axis->Release();
    KORI2DCurve_var points(axis);
    if (!points || !points->SetStartPoint(from.GetX(), from.GetY()) || !points->SetEndPoint(to.GetX(), to.GetY()))
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint("<---- KORCSGVase::CreateSketch\n");
    return sketch;
  });
}
