#include "KORFrFUnspecSectionBiRail.h"

#include "KORFrFSectionChecks.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSectionFrames.h"
#include "KORFrFSetOfGuides.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathTransformation.h"

#include <array>

KORFrFUnspecSectionBiRail::KORFrFUnspecSectionBiRail(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                                     KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                                     long iNbConstraints, KORFrFSection* iPrevious,
                                                     KORFrFProfile* iProfile, const KORMathPoint& iP1,
                                                     const KORMathPoint& iP2, const KORMathVector& iD,
                                                     unsigned char iOwner)
  : KORFrFUnspecSectionMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile, iOwner)
{
  // e1 is scaled so that P2 lies at local coordinate 1: the rails' distance then scales the profile.
  const KORMathVector u = iP2 - iP1;
  const double square = u.SquareNorm();
  const KORMathVector e1 = square > KOREpsg ? u * (1. / square) : u;
  const KORMathVector e2 = iD ^ e1;
  const KORMathVector e3 = FrFSectionUnit(e1 ^ e2);
  _ProfileTransfo = std::make_unique<KORMathTransformation>(FrFSectionFrameStyle(iP1, e1, e2, e3));
  _Rail1 = iGuides ? iGuides->GetOneLimitGuide(0) : nullptr;
  _Rail2 = iGuides ? iGuides->GetOneLimitGuide(1) : nullptr;
}

KORFrFUnspecSectionBiRail::~KORFrFUnspecSectionBiRail() = default;

unsigned char KORFrFUnspecSectionBiRail::GetTransformation(double iT, KORMathTransformation& oTransformation)
{
  FrFSectionCheckParameter(iT);
  KORFrFMovingFrame* frame = GetMovingFrame();
  const KORFrFCoupling* coupling = GetCoupling();
  constexpr long MaxCoupled = 16;
  if (!frame || !coupling || !_Rail1 || !_Rail2 || coupling->GetNumberOfCurve() < 2 ||
      coupling->GetNumberOfCurve() > MaxCoupled)
    return 0;
  std::array<KORCrvParam, MaxCoupled> params;
  coupling->EvalCouplingParameters(iT, params.data());
  const KORMathPoint a = FrFSectionPoint(*_Rail1, params[0]);
  const KORMathPoint b = FrFSectionPoint(*_Rail2, params[1]);
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  frame->GetAxisSystem(iT, origin, d1, d2, d3);
  const KORMathVector w = b - a;
  const KORMathVector f = d3 ^ w;
  const KORMathVector g = FrFSectionUnit(w ^ f);
  oTransformation = FrFSectionPlacement(origin, w, f, g) * *_ProfileTransfo;
  return 1;
}

KORMathTransformation* KORFrFUnspecSectionBiRail::GetTransformation(double iT)
{
  auto transformation = std::make_unique<KORMathTransformation>();
  if (!GetTransformation(iT, *transformation))
    return nullptr;
  return transformation.release();
}
