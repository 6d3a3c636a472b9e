#ifndef KORAcquisitionTestSupport_h
#define KORAcquisitionTestSupport_h

// What the acquisition tests share: a panel that records what the commands give it, a container of
// lines, planes and points, positioned sub-assemblies, the frame turned 40 deg about (1, 2, 3) and
// moved, and picks as the viewer and the compass manipulator deliver them.

#include "KORAcquisitionPanel.h"
#include "KORActivate.h"
#include "KORApplicationFrame.h"
#include "KORCartesianPoint.h"
#include "KORCommand.h"
#include "KOREventLoop.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORManipulatorNotification.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORPathElement.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORStateCommand.h"
#include "KORTOVEntryPoints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records the hooks and results; the distance is "typed" by TypeDistance, which sends the change event.
class KORAcqPanelProbe : public KORAcquisitionPanel
{
public:
  void OnAcquisitionActivate(KORCommand* iCommand) override { activated.push_back(iCommand); }
  void OnAcquisitionCancel() override { ++cancels; }
  void SetAngle(double iAngle) override { angles.push_back(iAngle); }
  void SetTranslation3D(const KORMathVector& iVector) override { vectors.push_back(iVector); }
  KOREventSubscriber* GetDistanceParm() override { return &distanceParm; }
  const char* GetDistanceChangeEvent() override { return "KORAcqDistanceChanged"; }
  double GetDistance() override { return distance; }
  void SetDistanceAccessMode(int iMode) override { accessModes.push_back(iMode); }

  void TypeDistance(double iValue)
  {
    distance = iValue;
    distanceParm.GetCallbackManager()->DispatchCallbacks(GetDistanceChangeEvent(), nullptr, &distanceParm);
  }

  std::vector<KORCommand*> activated;
  int cancels = 0;
  std::vector<double> angles;
  std::vector<KORMathVector> vectors;
  std::vector<int> accessModes;
  double distance = 0.;
  KOREventSubscriber distanceParm;
};

// A root container, closed at the end.
struct KORAcqContainer
{
  KORAcqContainer() : factory(KORCreateTOVContainer(0.001)) {}
  ~KORAcqContainer()
  {
    if (factory)
      KORCloseTOVContainer(factory);
  }
  KORAcqContainer(const KORAcqContainer&) = delete;
  KORAcqContainer& operator=(const KORAcqContainer&) = delete;

  KORLine* Line(const KORMathPoint& iOrigin, const KORMathVector& iDirection)
  {
    return factory->CreateLine(iOrigin, KORMathDirection(iDirection));
  }
  KORPlane* Plane(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond)
  {
    return factory->CreatePlane(KORMathPlane(iOrigin, iFirst, iSecond));
  }
  KORPoint* Point(const KORMathPoint& iPoint) { return factory->CreateCartesianPoint(iPoint); }

  KORGeoFactory* factory;
};

// The frame turned 40 deg about (1, 2, 3) through the origin and moved by (5, -7, 11).
inline KORMathTransformation KORAcqTiltedFrame()
{
  const KORMathTransformation turn(40. * KORPI / 180., KORMathLine(KORMathPoint(), KORMathVector(1., 2., 3.)));
  return KORMathTransformation(KORMathVector(5., -7., 11.)) * turn;
}

// A path from the top down to the object picked.
inline KORPathElement KORAcqPath(std::initializer_list<KORBaseUnknown*> iObjects)
{
  KORPathElement path;
  for (KORBaseUnknown* object : iObjects)
    path.AddChildElement(object);
  return path;
}

// A pick made through the compass manipulator.
inline KORManipulatorNotification KORAcqManipulatorPick(float iDimension, const KORMathPoint& iPoint,
                                                        const KORMathVector& iNormal)
{
  KORPickPath pick({}, nullptr, -1, {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}, 0.);
  pick.SetDimension(iDimension);
  pick.SetGlobalNormal({iNormal.GetX(), iNormal.GetY(), iNormal.GetZ()});
  return KORManipulatorNotification(pick);
}

// A positioned sub-assembly: an in-place 3D site placing what lies under it by its transformation
// (none when told so: it then answers 1). Made with one reference.
KORBaseUnknown* KORAcqNewSite(const KORMathTransformation& iPositioning, bool iHasPositioning = true);
// An element that is an in-place 3D site but neither an in-place site nor activable (not a positioning).
KORBaseUnknown* KORAcqNewLonelySite(const KORMathTransformation& iPositioning);

// Starts a command as the host does, the loop activating it.
template <class Command>
Command* KORAcqStart(Command* iCommand, KORAcquisitionPanel* iPanel)
{
  if (iPanel)
    iCommand->SetPanel(iPanel);
  KOREventLoop::Current().Run();
  return iCommand;
}

// A viewer click on a path: offered to the command's current state; 1 when an agent took it.
inline int KORAcqClick(KORStateCommand* iCommand, const KORPathElement& iPath)
{
  KORActivate click;
  return iCommand->OfferPick(iPath, &click);
}

inline void KORAcqExpectVector(const KORMathVector& iActual, const KORMathVector& iExpected, const std::string& iWhat,
                               double iTolerance = 1e-9)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), iTolerance) << iWhat;
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), iTolerance) << iWhat;
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), iTolerance) << iWhat;
}

#endif
