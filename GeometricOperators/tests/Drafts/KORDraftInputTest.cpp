#include "KORCreateDraft.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDraftCrv.h"
#include "KORDraftPoint.h"
#include "KORDraftSurfaceComputer.h"
#include "KORGeoFactory.h"
#include "KORMathDirection.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KORRefusedInput.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORTestCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace
{

// A draft that cannot exist is refused when it is asked for, with nothing made: a NaN or infinite angle,
// length or direction (a NaN passes every test the operators make and would come back as a surface),
// and an angle of 90 degrees, where the rule direction divides by its cosine.
TEST(KORDraftInput, NonFiniteAndDegenerateParametersAreRefusedBeforeAnythingIsMade)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* alongX = KORTestSegmentXY(factory, -1., 0., 0., 0.);
  KORCurve* alongY = KORTestSegmentXY(factory, 0., 0., 0., 1.);
  KORCrvLimits limits;
  alongX->GetLimits(limits);
  KORCrvParam end;
  alongX->CreateParam(limits.GetHighParam(), end);
  alongY->GetLimits(limits);
  KORCrvParam start;
  alongY->CreateParam(limits.GetLowParam(), start);
  const KORMathDirection up(0., 0., 1.);
  const KORMathDirection lost(kRefusedNaN, 0., 1.);
  const KORMathDirection none(0., 0., 0.);
  const double right = std::numbers::pi / 2.;
  const std::string operators = "KORGeoOpeInputError";
  const std::string objects = "KORGeometricObjectsInputError";
  const auto crv = [&](const KORMathDirection& iD, double iAngle, double iMin, double iMax) {
    return [&, iAngle, iMin, iMax] {
      Remove(CreateDraftCrv(factory, alongX, iD, iAngle, iMin, iMax, nullptr, nullptr));
    };
  };
  const auto computer = [&](const KORMathDirection& iD, double iAngle, double iStart, double iEnd) {
    return [&, iAngle, iStart, iEnd] {
      KORDraftSurfaceComputer* made =
        CreateDraftSurfaceComputer(factory, alongX, 1, iD, iAngle, iStart, iEnd, nullptr, nullptr);
      Remove(made);
    };
  };
  const auto point = [&](const KORMathDirection& iD, double iAngle1, double iAngle2, double iLength) {
    return [&, iAngle1, iAngle2, iLength] {
      double lengths1[2] = {-1., iLength};
      double lengths2[2] = {-1., 1.};
      Remove(CreateDraftPoint(factory, iD, iAngle1, iAngle2, alongX, alongY, &end, &start, lengths1, lengths2, 1));
    };
  };
  KORExpectRefusedBeforeAnyChange(factory, {
    {"draft curve, NaN angle", crv(up, kRefusedNaN, -1., 1.), operators, 0x20003},
    {"draft curve, infinite angle", crv(up, kRefusedInfinity, -1., 1.), operators, 0x20003},
    {"draft curve, angle 90", crv(up, 90., -1., 1.), objects, 0x20009},
    {"draft curve, angle -90", crv(up, -90., -1., 1.), objects, 0x20009},
    {"draft curve, NaN length", crv(up, 10., kRefusedNaN, 1.), operators, 0x20003},
    {"draft curve, infinite length", crv(up, 10., -1., kRefusedInfinity), operators, 0x20003},
    {"draft curve, NaN direction", crv(lost, 10., -1., 1.), operators, 0x20003},
    {"draft curve, null direction", crv(none, 10., -1., 1.), objects, 0x20001},
    {"computer, NaN angle", computer(up, kRefusedNaN, -1., 1.), operators, 0x20003},
    {"computer, angle 90", computer(up, 90., -1., 1.), objects, 0x20009},
    {"computer, NaN start", computer(up, 10., kRefusedNaN, 1.), operators, 0x20003},
    {"computer, infinite end", computer(up, 10., -1., kRefusedInfinity), operators, 0x20003},
    {"computer, NaN direction", computer(lost, 10., -1., 1.), operators, 0x20003},
    {"point, NaN first angle", point(up, kRefusedNaN, 0.1, 1.), operators, 0x20003},
    {"point, NaN second angle", point(up, 0.1, kRefusedNaN, 1.), operators, 0x20003},
    {"point, right second angle", point(up, 0.1, right, 1.), objects, 0x20009},
    {"point, NaN length", point(up, 0.1, 0.1, kRefusedNaN), operators, 0x20003},
    {"point, NaN direction", point(lost, 0.1, 0.1, 1.), operators, 0x20003},
    {"point, null direction", point(none, 0.1, 0.1, 1.), objects, 0x20001},
  });

  // The setters of lengths refuse them alike and keep the lengths they had.
  KORDraftSurfaceComputer* made = CreateDraftSurfaceComputer(factory, alongX, 1, up, 10., -1., 1., nullptr, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { made->SetLengths(kRefusedNaN, 1.); }).id, 0x20003u);
  double low = 0.;
  double high = 0.;
  made->GetLengths(&low, &high);
  EXPECT_EQ(low, -1.);
  EXPECT_EQ(high, 1.);
  Remove(made);
  KORDraftCrv* draft = CreateDraftCrv(factory, alongX, up, 10., -1., 1., nullptr, nullptr);
  EXPECT_EQ(KORRaisedBy([&] { draft->SetRequestedLengths(-1., kRefusedInfinity); }).id, 0x20003u);
  draft->GetRequestedLengths(&low, &high);
  EXPECT_EQ(low, -1.);
  EXPECT_EQ(high, 1.);
  Remove(draft);
}
} // namespace
