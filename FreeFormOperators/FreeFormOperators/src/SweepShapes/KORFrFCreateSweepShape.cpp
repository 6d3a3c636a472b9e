#include "KORFrFCreateSweepShape.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepCanonicProfileMk2.h"
#include "KORFrFSweepCreation.h"
#include "KORFrFSweepCrvCrvMk2.h"
#include "KORFrFSweepCrvUnspecMk2.h"
#include "KORFrFSweepUnspecBiRailMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"

namespace
{
// The guides of a shape built from composite curves: a set borrowing them as middle guides.
KORFrFSetOfGuides* FrFSwMiddleGuides(long iCount, KORFrFCompositeCurve** iCurves)
{
  return CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), iCount, iCurves, 0, nullptr);
}

KORFrFCoupling* FrFSwIntersectCoupling(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst,
                                       KORFrFCompositeCurve* iSecond, KORFrFMovingFrame* iFrame)
{
  KORListPtrKORFrFCompositeCurve list;
  list.Append(iFirst);
  list.Append(iSecond);
  return CreateIntersectCoupling(iFactory, &list, iFrame, 1);
}

// The profile of a curve, placed in the frame's axis at its start.
KORFrFProfile* FrFSwProfileAtStart(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCurve, KORFrFMovingFrame* iFrame)
{
  FrFSwMade<KORFrFProfile> profile(CreateProfile(iFactory, iCurve));
  KORMathAxis axis;
  iFrame->GetAxisSystem(0.0, axis);
  profile.Get()->SetAxis(&axis);
  return profile.Release();
}

// Everything made for a shape built from composite curves; the shape, built owning, takes it all over.
struct FrFSwOwnedIngredients
{
  FrFSwMade<KORFrFSetOfGuides> guides;
  FrFSwMade<KORFrFMovingFrame> frame;
  FrFSwMade<KORFrFCoupling> coupling;
  FrFSwMade<KORFrFProfile> profile;

  template <class Shape>
  KORFrFSweepShape* Build(KORGeoFactory* iFactory)
  {
    // The shapes refuse their inputs before taking anything over: until then all stays held here.
    auto* shape = new Shape(coupling.Get(), guides.Get(), frame.Get(), nullptr, 0, nullptr, profile.Get(), 1);
    guides.Release();
    frame.Release();
    coupling.Release();
    profile.Release();
    shape->SetFactory(iFactory);
    return shape;
  }
};

template <class Shape>
KORFrFSweepShape* FrFSwFactoryGiven(Shape* iShape, KORGeoFactory* iFactory)
{
  iShape->SetFactory(iFactory);
  return iShape;
}
} // namespace

KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                       KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                       KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                       long iNbConstraints, KORFrFSweepShape* iPrevious)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  FrFSwCheckFactory(iFactory);
  return FrFSwFactoryGiven(new KORFrFSweepCrvUnspecMk2(iCoupling, iGuides, iFrame, iConstraints, iNbConstraints,
                                                       iPrevious, iBaseCurves->GetOneBaseCurve(0), 0),
                           iFactory);
}

KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine,
                                       KORFrFCompositeCurve* iGuide, KORFrFCompositeCurve* iProfile)
{
  FrFSwCheckFactory(iFactory);
  if (!iSpine || !iGuide || !iProfile)
    FrFSwMissing("KORFrFCompositeCurve");
  FrFSwOwnedIngredients made;
  made.guides.Reset(FrFSwMiddleGuides(1, &iGuide));
  made.frame.Reset(CreateOrthoMovingFrame(iSpine));
  made.coupling.Reset(FrFSwIntersectCoupling(iFactory, iSpine, iGuide, made.frame.Get()));
  made.profile.Reset(CreateProfile(iFactory, iProfile));
  double w = 0.0;
  made.profile.Get()->ComputeIntersectAxis(iFactory, iGuide, made.frame.Get(), w);
  return made.Build<KORFrFSweepCrvUnspecMk2>(iFactory);
}

KORFrFSweepShape* CreateCrvUnspecShape(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                       KORFrFCompositeCurve* iProfile)
{
  FrFSwCheckFactory(iFactory);
  if (!iGuide || !iProfile)
    FrFSwMissing("KORCurve");
  FrFSwOwnedIngredients made;
  made.guides.Reset(FrFSwMiddleGuides(1, &iGuide));
  made.frame.Reset(CreateOrthoMovingFrame(iGuide));
  made.profile.Reset(FrFSwProfileAtStart(iFactory, iProfile, made.frame.Get()));
  return made.Build<KORFrFSweepCrvUnspecMk2>(iFactory);
}

// The rails are coupled through the frame's section plane, as the two-rail sweep couples them: the first
// rail's point is the frame's origin and the second is where the plane crosses it.
KORFrFSweepShape* CreateBiRailShape(KORGeoFactory* iFactory, KORFrFCompositeCurve** iRails,
                                    KORFrFCompositeCurve* iProfile)
{
  FrFSwCheckFactory(iFactory);
  if (!iRails || !iRails[0] || !iRails[1] || !iProfile)
    FrFSwMissing("KORCurve");
  FrFSwOwnedIngredients made;
  made.guides.Reset(FrFSwMiddleGuides(2, iRails));
  made.frame.Reset(CreateOrthoMovingFrame(iRails[0]));
  made.coupling.Reset(FrFSwIntersectCoupling(iFactory, iRails[0], iRails[1], made.frame.Get()));
  made.profile.Reset(FrFSwProfileAtStart(iFactory, iProfile, made.frame.Get()));
  return made.Build<KORFrFSweepUnspecBiRailMk2>(iFactory);
}

KORFrFSweepShape* CreateBiRailShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                    KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                    KORFrFCoupling* iCoupling, KORFrFSweepShape* iPrevious)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  return FrFSwFactoryGiven(new KORFrFSweepUnspecBiRailMk2(iCoupling, iGuides, iFrame, nullptr, 0, iPrevious,
                                                          iBaseCurves->GetOneBaseCurve(0), 0),
                           iFactory);
}

KORFrFSweepShape* CreateCrvCrvShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                    KORFrFSetOfBaseCurves* iBaseCurves, KORFrFMovingFrame* iFrame,
                                    KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                    long iNbConstraints, KORFrFSweepShape* iPrevious)
{
  FrFSwCheckDefinition(iGuides, iBaseCurves, iFrame);
  FrFSwCheckFactory(iFactory);
  return FrFSwFactoryGiven(new KORFrFSweepCrvCrvMk2(iGuides, iBaseCurves, iFrame, iCoupling, iConstraints,
                                                    iNbConstraints, iPrevious, 0),
                           iFactory);
}

KORFrFSweepShape* CreateCanonicProfileShape(KORGeoFactory* iFactory, KORFrFSetOfGuides* iGuides,
                                            KORFrFImplicitProfile* iProfile, KORFrFMovingFrame* iFrame,
                                            KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                            long iNbConstraints, KORFrFSweepShape* iPrevious)
{
  FrFSwCheckCanonicInputs(iFactory, iGuides, iProfile, iFrame, iCoupling);
  return FrFSwFactoryGiven(new KORFrFSweepCanonicProfileMk2(iGuides, iProfile, iFrame, iCoupling, iConstraints,
                                                            iNbConstraints, iPrevious),
                           iFactory);
}
