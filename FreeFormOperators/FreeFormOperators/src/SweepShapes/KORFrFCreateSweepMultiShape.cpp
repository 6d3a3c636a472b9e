#include "KORFrFCreateSweepShape.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepCanonicProfileMk2.h"
#include "KORFrFSweepCreation.h"
#include "KORFrFSweepCrvCrvMk2.h"
#include "KORFrFSweepCrvUnspecMk2.h"
#include "KORFrFSweepDomainOpe.h"
#include "KORFrFSweepShapeOwnership.h"
#include "KORFrFSweepUnspecBiRailMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathInterval.h"

#include <memory>

namespace
{
// The domains of a sweep, one per curve of the frame's master guide, held until a shape copied them.
struct FrFSwDomainRun
{
  KORFrFSweepDomainOpe ope;
  KORMathInterval* domains = nullptr;
  long count = 0;
  long* starts = nullptr;
  long* ends = nullptr;

  FrFSwDomainRun(KORGeoFactory* iFactory, KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling, long iMasterGuide,
                 long iMasterProfile)
    : ope(iFrame, iCoupling, iMasterGuide, iMasterProfile)
  {
    ope.Run();
    ope.GetResult(domains, count, starts, ends);
    ope.Extrapol(iFactory);
  }

  void GiveTo(KORFrFSweepShapeMk2& ioShape, KORGeoFactory* iFactory) const
  {
    ioShape.SetFactory(iFactory);
    ioShape.SetDomains(domains, count, starts, ends);
  }
};

// A shape whose frame does not run along its master guide follows a spine.
void FrFSwMarkSpine(KORFrFSweepShapeMk2& ioShape, KORFrFMovingFrame* iFrame, KORFrFSetOfGuides* iGuides,
                    long iMasterGuide)
{
  if (iFrame->GetCcvMasterGuide() != iGuides->GetOneCcvMiddleGuide(iMasterGuide))
    ioShape.SetSpine();
}

// An owning set of guides holding a copy of curve iIndex of a chain, alone, as it lies in the chain.
KORFrFSetOfGuides* FrFSwOneCurveGuides(const KORFrFCompositeCurve& iChain, long iIndex)
{
  KORCurve* curve = iChain.GetOneCurve(iIndex);
  KORCrvLimits limits = iChain.GetOneCrvLimits(iIndex);
  long orientation = iChain.GetOneCrvOrientation(iIndex);
  long support = iChain.GetOneSupportOrientation(iIndex);
  FrFSwMade<KORFrFCompositeCurve> alone(CreateCompositeCurve(1, &curve, &limits, &orientation, &support));
  KORCurve* none[1] = {nullptr};
  FrFSwMade<KORFrFSetOfGuides> guides(CreateSetOfGuides(0, 0, 0, none, none, nullptr));
  guides.Get()->AppendOneMiddleGuide(alone.Get());
  return guides.Release();
}

// The shape of domain iDomain of a curve/unspecified chain: it owns its one-curve guides, its copy of the
// frame and, when the sweep is coupled, the coupling of that curve with the frame's master guide.
KORFrFSweepShape* FrFSwCrvUnspecDomainShape(KORGeoFactory* iFactory, const FrFSwDomainRun& iRun, long iDomain,
                                            const KORFrFCompositeCurve& iGuide, KORFrFMovingFrame* iFrame,
                                            bool iCoupled, bool iSpine, KORFrFSetOfBaseCurves* iBaseCurves,
                                            KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                            KORFrFSweepShape* iPrevious)
{
  FrFSwMade<KORFrFSetOfGuides> guides(FrFSwOneCurveGuides(iGuide, iDomain));
  FrFSwMade<KORFrFMovingFrame> frame(CreateMovingFrame(iFrame, 0));
  FrFSwMade<KORFrFCoupling> coupling;
  if (iCoupled)
  {
    KORListPtrKORFrFCompositeCurve list;
    list.Append(iFrame->GetCcvMasterGuide());
    list.Append(guides.Get()->GetOneCcvMiddleGuide(0));
    coupling.Reset(CreateIntersectCoupling(iFactory, &list, frame.Get(), 1));
  }
  std::unique_ptr<KORFrFSweepCrvUnspecMk2> shape(
    new KORFrFSweepCrvUnspecMk2(coupling.Get(), guides.Get(), frame.Get(), iConstraints, iNbConstraints, iPrevious,
                                iBaseCurves->GetOneBaseCurve(0), 0));
  KORFrFSweepShapeOwnership::Adopt(*shape, 1, 1, iCoupled ? 1 : 0);
  guides.Release();
  frame.Release();
  coupling.Release();
  if (iSpine)
    shape->SetSpine();
  // The master guide's curve of the domain, then the one-curve guide's only curve.
  long starts[3] = {iRun.starts[iDomain], iRun.starts[iDomain], 0};
  long ends[3] = {iRun.ends[iDomain], iRun.ends[iDomain], 0};
  shape->SetDomains(iRun.domains + iDomain, 1, starts, ends);
  shape->SetFactory(iFactory);
  return shape.release();
}

// Holds the chain made so far; a failure removes it whole.
struct FrFSwChain
{
  KORFrFSweepShape* last = nullptr;
  ~FrFSwChain() { Remove(last); }
  KORFrFSweepShape* Release()
  {
    KORFrFSweepShape* chain = last;
    last = nullptr;
    return chain;
  }
};
} // namespace

KORFrFSweepShape* CreateCrvUnspecMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                            KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                            long iNbConstraints)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  FrFSwCheckFactory(iFactory);
  KORFrFCompositeCurve* guide = iGuides->GetOneCcvMiddleGuide(0);
  if (!guide)
    FrFSwMissing("KORFrFCompositeCurve");
  const bool spine = guide != iFrame->GetCcvMasterGuide();
  FrFSwMade<KORFrFCoupling> spineCoupling;
  if (spine)
  {
    KORListPtrKORFrFCompositeCurve list;
    list.Append(guide);
    spineCoupling.Reset(CreateIntersectCoupling(iFactory, &list, iFrame, 1));
  }
  const FrFSwDomainRun run(iFactory, iFrame, spineCoupling.Get(), 0, 0);
  FrFSwChain chain;
  for (long i = 0; i < run.count; ++i)
    chain.last = FrFSwCrvUnspecDomainShape(iFactory, run, i, *guide, iFrame, iCoupling != nullptr, spine,
                                           iBaseCurves, iConstraints, iNbConstraints, chain.last);
  return chain.Release();
}

KORFrFSweepShape* CreateBiRailMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                         KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                         KORFrFCoupling* iCoupling, KORFrFSweepShape* iPrevious)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  if (!iCoupling)
    FrFSwMissing("KORFrFCoupling");
  const FrFSwDomainRun run(iFactory, iFrame, iCoupling, 0, 0);
  std::unique_ptr<KORFrFSweepUnspecBiRailMk2> shape(new KORFrFSweepUnspecBiRailMk2(
    iCoupling, iGuides, iFrame, nullptr, 0, iPrevious, iBaseCurves->GetOneBaseCurve(0), 0));
  run.GiveTo(*shape, iFactory);
  FrFSwMarkSpine(*shape, iFrame, iGuides, 0);
  return shape.release();
}

KORFrFSweepShape* CreateCrvCrvMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                         KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                         KORFrFCoupling* iCoupling, long iMasterGuide, long iMasterProfile,
                                         KORFrFShapeConstraint** iConstraints, long iNbConstraints,
                                         KORFrFSweepShape* iPrevious)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  FrFSwCheckFactory(iFactory);
  const FrFSwDomainRun run(iFactory, iFrame, iCoupling, iMasterGuide, iMasterProfile);
  std::unique_ptr<KORFrFSweepCrvCrvMk2> shape(new KORFrFSweepCrvCrvMk2(
    iGuides, iBaseCurves, iFrame, iCoupling, iConstraints, iNbConstraints, iPrevious, 1));
  run.GiveTo(*shape, iFactory);
  shape->SetMasterGuideIndex(iMasterGuide);
  shape->SetMasterProfileIndex(iMasterProfile);
  FrFSwMarkSpine(*shape, iFrame, iGuides, iMasterGuide);
  shape->InitiateAbstractProfile();
  return shape.release();
}

KORFrFSweepShape* CreateCanonicProfileMultiShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                                 KORFrFImplicitProfile* iProfile, KORFrFMovingFrame* iFrame,
                                                 KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                                 long iNbConstraints)
{
  FrFSwCheckCanonicInputs(iFactory, iGuides, iProfile, iFrame, iCoupling);
  const FrFSwDomainRun run(iFactory, iFrame, iCoupling, 0, 0);
  std::unique_ptr<KORFrFSweepCanonicProfileMk2> shape(new KORFrFSweepCanonicProfileMk2(
    iGuides, iProfile, iFrame, iCoupling, iConstraints, iNbConstraints, nullptr));
  run.GiveTo(*shape, iFactory);
  return shape.release();
}
