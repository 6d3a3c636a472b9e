#include "KORMvFrPlaneMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFIntersectionCcvSur.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMvFrDirections.h"
#include "KORPlane.h"

#include <algorithm>
#include <vector>

KORMvFrPlaneMk2::KORMvFrPlaneMk2(const KORFrFCompositeCurve* iGuide, const KORMathDirection* iN0)
  : KORFrFMovingFrameMk2(iGuide), _n0(iN0)
{
  SetType(KORMovingFrameParallelToPlane);
}

KORMvFrPlaneMk2::KORMvFrPlaneMk2(KORMvFrPlaneMk2* iSource) : KORFrFMovingFrameMk2(iSource), _n0(iSource->_n0)
{
  SetType(KORMovingFrameParallelToPlane);
}

KORFrFMovingFrame* KORMvFrPlaneMk2::Duplicate() { return new KORMvFrPlaneMk2(this); }

void KORMvFrPlaneMk2::ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const
{
  ioD1 = KORMathDirection(KORMvFrViewAcross(ioD2, ioD3) ^ ioD3);
  ioD2 = KORMathDirection(ioD3 ^ ioD1);
}

void KORMvFrPlaneMk2::DirectionsAt(KORMathDirection& oD1, KORMathDirection& oD2, KORMathDirection& oD3)
{
  oD3 = *_n0;
  oD2 = ViewingDirection();
  ComputeAxis(oD1, oD2, oD3);
}

void KORMvFrPlaneMk2::GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                                    KORMathDirection& oD3)
{
  Eval(iT, &oOrigin, nullptr, nullptr, nullptr);
  DirectionsAt(oD1, oD2, oD3);
}

void KORMvFrPlaneMk2::GetAxisSystem(double iT, KORMathAxis& oAxis)
{
  AxisAt(iT, oAxis);
}

void KORMvFrPlaneMk2::GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  KORMathPoint origin;
  GetCcvMasterGuide()->EvalPoint(iParam, &origin);
  KORMathDirection d1, d2, d3;
  DirectionsAt(d1, d2, d3);
  oAxis.SetOrigin(origin);
  oAxis.SetDirections(d1, d2, d3);
}

unsigned char KORMvFrPlaneMk2::EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                                          double* oN2)
{
  KORMathPoint point;
  KORMathVector first, second;
  Eval(iT, &point, oP1 ? &first : nullptr, oP2 ? &second : nullptr, nullptr);
  if (oP)
    point.GetCoord(oP);
  if (oN)
    _n0->GetCoord(oN);
  if (oP1)
    first.GetCoord(oP1);
  if (oP2)
    second.GetCoord(oP2);
  if (oN1)
    std::fill(oN1, oN1 + 3, 0.0);
  if (oN2)
    std::fill(oN2, oN2 + 3, 0.0);
  return 1;
}

unsigned char KORMvFrPlaneMk2::EvalAxis(double iT, double* oValues, double* oD1, double* oD2)
{
  if (!oValues)
    return 0;
  double* d2 = oD1 ? oD2 : nullptr;
  EvalNormal(iT, oValues, oValues + 9, oD1, oD1 ? oD1 + 9 : nullptr, d2, d2 ? d2 + 9 : nullptr);
  KORMathDirection d1Dir, d2Dir, d3Dir;
  DirectionsAt(d1Dir, d2Dir, d3Dir);
  d1Dir.GetCoord(oValues + 3);
  d2Dir.GetCoord(oValues + 6);
  d3Dir.GetCoord(oValues + 9);
  // The directions do not move along the guide.
  for (double* block : {oD1, d2})
    if (block)
      std::fill(block + 3, block + 12, 0.0);
  return 1;
}

// ---------------------------------------------------------------------------------------------- projections

namespace
{
// The crossings of the guide with the plane through a point normal to N0; the plane lives in the
// factory for the life of this object.
class KORMvFrPlaneCrossings
{
public:
  KORMvFrPlaneCrossings(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide, const KORMathPoint& iPoint,
                        const KORMathDirection& iN0)
    : _factory(iFactory), _plane(iFactory->CreatePlane(KORMathPlane(iPoint, iN0)))
  {
    try
    {
      _intersection = new KORFrFIntersectionCcvSur(iFactory, iGuide, _plane, ADVANCED);
      _intersection->SetMaxLimits();
      _intersection->Run();
    }
    catch (...)
    {
      Release();
      throw;
    }
  }
  ~KORMvFrPlaneCrossings() { Release(); }
  KORMvFrPlaneCrossings(const KORMvFrPlaneCrossings&) = delete;
  KORMvFrPlaneCrossings& operator=(const KORMvFrPlaneCrossings&) = delete;

  KORFrFIntersectionCcvSur& Get() { return *_intersection; }

  // The crossing in the guide's domain nearest to the point.
  bool Nearest(const KORMathPoint& iPoint, KORFrFCCvParam& oParam)
  {
    return _intersection->GetNumberOfPoints() > 0 && _intersection->GetNearestPoint(iPoint, oParam);
  }

  std::vector<KORFrFCCvParam> InDomain()
  {
    std::vector<KORFrFCCvParam> params;
    _intersection->BeginningPoint();
    while (_intersection->NextPointInDomain())
      params.push_back(_intersection->GetCcvParam());
    return params;
  }

private:
  void Release()
  {
    delete _intersection;
    _intersection = nullptr;
    if (_plane)
      _factory->Remove(_plane, KORITOVContainer::KORRemoveObjectOnly);
    _plane = nullptr;
  }

  KORGeoFactory* _factory;
  KORPlane* _plane;
  KORFrFIntersectionCcvSur* _intersection = nullptr;
};

KORGeoFactory* KORMvFrPlaneFactory(KORGeoFactory* iGiven, KORGeoFactory* iFrames)
{
  KORGeoFactory* factory = iGiven ? iGiven : iFrames;
  if (!factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMvFrPlaneMk2::Project", "KORGeoFactory");
  return factory;
}
} // namespace

double KORMvFrPlaneMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus)
{
  if (!_n0)
    return -1.0;
  KORMvFrPlaneCrossings crossings(KORMvFrPlaneFactory(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, *_n0);
  KORFrFCCvParam nearest;
  if (!crossings.Nearest(iPoint, nearest))
    return -1.0;
  const KORCrvParam param = nearest.GetCrvParam();
  return GetMapping()->InvEval(nearest.GetCrvIndex(), &param, oStatus);
}

void KORMvFrPlaneMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus)
{
  if (!_n0)
    return;
  KORMvFrPlaneCrossings crossings(KORMvFrPlaneFactory(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, *_n0);
  KORFrFCCvParam nearest;
  oStatus = crossings.Nearest(iPoint, nearest) ? 1 : 0;
  if (oStatus)
    GetAxisSystem(nearest, oAxis);
}

void KORMvFrPlaneMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams)
{
  oCount = 0;
  oParams = nullptr;
  if (!_n0)
    return;
  KORMvFrPlaneCrossings crossings(KORMvFrPlaneFactory(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, *_n0);
  const std::vector<KORFrFCCvParam> params = crossings.InDomain();
  if (params.empty())
    return;
  oCount = static_cast<long>(params.size());
  oParams = new double[params.size()];
  for (long i = 0; i < oCount; ++i)
    oParams[i] = GetMapping()->InvEval(params[i]);
}

void KORMvFrPlaneMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount,
                              KORFrFCCvParam*& oParams)
{
  oCount = 0;
  oParams = nullptr;
  if (!_n0)
    return;
  KORMvFrPlaneCrossings crossings(KORMvFrPlaneFactory(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, *_n0);
  const std::vector<KORFrFCCvParam> params = crossings.InDomain();
  if (params.empty())
    return;
  oCount = static_cast<long>(params.size());
  oParams = new KORFrFCCvParam[params.size()];
  std::copy(params.begin(), params.end(), oParams);
}
