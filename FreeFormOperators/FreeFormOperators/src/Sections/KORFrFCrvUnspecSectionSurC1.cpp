#include "KORFrFCrvUnspecSectionSurC1.h"

#include "KORFrFSectionChecks.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSectionFrames.h"
#include "KORFrFSetOfGuides.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathTransformation.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

KORFrFCrvUnspecSectionSurC1::KORFrFCrvUnspecSectionSurC1(KORFrFSetOfGuides* iGuides, KORFrFMovingFrame* iFrame,
                                                         KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                                         KORFrFSection* iPrevious, KORFrFProfile* iProfile,
                                                         const KORMathPoint& iP, const KORMathVector& iU,
                                                         const KORMathVector& iV, unsigned char iOwner)
  : KORFrFUnspecSectionMk2(nullptr, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile, iOwner)
{
  const KORMathVector w = FrFSectionUnit(iU ^ iV);
  _ProfileTransfo = std::make_unique<KORMathTransformation>(FrFSectionFrameStyle(iP, iU, iV, w));
  // Read once here: the evaluation never asks the geometry for its kind.
  _SupportCurve = iGuides ? dynamic_cast<KORPCurve*>(iGuides->GetOneFunctionalGuide(0)) : nullptr;
}

KORFrFCrvUnspecSectionSurC1::~KORFrFCrvUnspecSectionSurC1() = default;

unsigned char KORFrFCrvUnspecSectionSurC1::GetTransformation(double iT, KORMathTransformation& oTransformation)
{
  FrFSectionCheckParameter(iT);
  KORFrFMovingFrame* frame = GetMovingFrame();
  if (!frame || !_SupportCurve)
    return 0;
  KORCrvLimits limits;
  _SupportCurve->GetLimits(limits);
  const KORCrvParam c(iT, limits);
  KORSurParam uv;
  _SupportCurve->EvalUV(c, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  KORMathDirection normal;
  _SupportCurve->GetSurface()->EvalNormal(uv, normal);
  KORMathPoint origin;
  KORMathDirection d1, d2, d3;
  frame->GetAxisSystem(iT, origin, d1, d2, d3);
  KORMathVector a = normal ^ d3;
  // A normal along the frame's axis gives no turn: the frame's own directions stay.
  if (a.SquareNorm() < KOREpsg * KOREpsg)
  {
    oTransformation = FrFSectionPlacement(origin, d1, d2, d3) * *_ProfileTransfo;
    return 1;
  }
  a = FrFSectionUnit(a);
  const KORMathVector b = FrFSectionUnit(d3 ^ a);
  oTransformation = FrFSectionPlacement(origin, a, b, d3) * *_ProfileTransfo;
  return 1;
}

KORMathTransformation* KORFrFCrvUnspecSectionSurC1::GetTransformation(double iT)
{
  auto transformation = std::make_unique<KORMathTransformation>();
  if (!GetTransformation(iT, *transformation))
    return nullptr;
  return transformation.release();
}
