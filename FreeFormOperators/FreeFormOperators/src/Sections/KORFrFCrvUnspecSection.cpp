#include "KORFrFCrvUnspecSection.h"

#include "KORFrFSectionChecks.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfGuides.h"
#include "KORMathAxis.h"
#include "KORMathTransformation.h"

#include <array>

KORFrFCrvUnspecSection::KORFrFCrvUnspecSection(KORFrFCoupling* iCoupling, KORFrFSetOfGuides* iGuides,
                                               KORFrFMovingFrame* iFrame, KORFrFShapeConstraint** iConstraints,
                                               long iNbConstraints, KORFrFSection* iPrevious,
                                               KORFrFProfile* iProfile, unsigned char iOwner)
  : KORFrFUnspecSectionMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints, iPrevious, iProfile, iOwner)
{
  _Guide = iGuides ? iGuides->GetOneCcvMiddleGuide(0) : nullptr;
  // Carries the profile's own axis onto the canonical one; L(t) then carries that onto the frame.
  const KORMathAxis* own = iProfile ? iProfile->GetAxis() : nullptr;
  _ProfileTransfo = std::make_unique<KORMathTransformation>(own ? *own : KORMathOIJK, KORMathOIJK);
}

KORFrFCrvUnspecSection::~KORFrFCrvUnspecSection()
{
  // A coupling reading the pair goes before the pair does.
  SetCoupling(nullptr);
}

void KORFrFCrvUnspecSection::CoupleCurvilinear(KORFrFCompositeCurve* iFirst, KORFrFCompositeCurve* iSecond)
{
  const std::array<KORFrFCompositeCurve*, 2> before = _CoupledCurves;
  _CoupledCurves = {iFirst, iSecond};
  try
  {
    AdoptCoupling(CreateCurvilinearCoupling(2, _CoupledCurves.data()));
  }
  catch (...)
  {
    _CoupledCurves = before;
    throw;
  }
}

unsigned char KORFrFCrvUnspecSection::GetTransformation(double iT, KORMathTransformation& oTransformation)
{
  FrFSectionCheckParameter(iT);
  KORFrFMovingFrame* frame = GetMovingFrame();
  if (!frame)
    return 0;
  KORMathAxis axis;
  frame->GetAxisSystem(iT, axis);
  const KORFrFCoupling* coupling = GetCoupling();
  // A coupling over composite curves puts the origin on the coupled point of the guide (curve 1).
  constexpr long MaxCoupled = 16;
  if (coupling && _Guide && !coupling->GetCurves() && coupling->GetNumberOfCurve() >= 2 &&
      coupling->GetNumberOfCurve() <= MaxCoupled)
  {
    std::array<KORFrFCCvParam, MaxCoupled> params;
    coupling->EvalCouplingParameters(iT, params.data());
    KORMathPoint origin;
    _Guide->EvalPoint(params[1], &origin);
    axis.SetOrigin(origin);
  }
  oTransformation = KORMathTransformation(KORMathOIJK, axis) * *_ProfileTransfo;
  return 1;
}

KORMathTransformation* KORFrFCrvUnspecSection::GetTransformation(double iT)
{
  auto transformation = std::make_unique<KORMathTransformation>();
  if (!GetTransformation(iT, *transformation))
    return nullptr;
  return transformation.release();
}
