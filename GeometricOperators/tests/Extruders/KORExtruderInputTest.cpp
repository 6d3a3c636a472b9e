#include "Extruders/KORExtruderSupport.h"
#include "KORCartesianPoint.h"
#include "KORCircle.h"
#include "KORExtrudeDefCircular.h"
#include "KORExtrudeParametrization.h"
#include "KORExtruderByCircle.h"
#include "KORExtruderByLine.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORPlane.h"
#include "KORPointOnEdgeCurve.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KORRefusedInput.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

namespace
{

// Sweeps that are no sweeps are refused when they are asked for, with nothing made: a translation of no
// length, a profile line lying on the revolution axis (a cylinder of radius 0 that cannot be evaluated),
// and NaN or infinite bounds, origins and axes. (Centers cannot be shorter than the resolution: the
// factory refuses such curves.)
TEST(KORExtruderInput, DegenerateAndNonFiniteSweepsAreRefusedBeforeAnythingIsMade)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double resolution = factory->GetResolution();
  const KORMathDirection up(0., 0., 1.);
  const KORMathAxis world = KORExtruderTestWorld();
  const KORMathAxis lost(KORMathPoint(kRefusedNaN, 0., 0.), KORMathVector(1., 0., 0.),
                         KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.));
  const KORExtruderTestEdge profile(factory, factory->CreateLine(KORMathPoint(1., 0., 0.), KORMathPoint(2., 0., 0.)));
  KORPoint* place = factory->CreateCartesianPoint(KORMathPoint(1., 0., 0.));
  KORPointOnEdgeCurve* onProfile =
    factory->CreatePointOnEdgeCurve(profile.edge, KORCrvParam(0.5, profile.limits), profile.edge);
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  KORCurve* onTheAxis = factory->CreateLine(KORMathPoint(0., 0., 1.), KORMathPoint(0., 0., 4.));
  KORCurve* nearTheAxis =
    factory->CreateLine(KORMathPoint(0.2 * resolution, 0., 1.), KORMathPoint(0., 0.3 * resolution, 4.));
  KORCurve* quarter = factory->CreateCircle(1., KORMathPlane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                                              KORMathVector(0., 1., 0.)),
                                            0., std::numbers::pi / 2.);
  short linear = 0, profileSense = 0, centerSense = 0, swap = 0;
  const auto byLine = [&](double iStart, double iEnd) {
    return [&, iStart, iEnd] {
      KORExtruderByLine::CreateParallelSurface(factory, profile.edge, profile.limits, up, iStart, iEnd, linear,
                                               profileSense, centerSense, swap);
    };
  };
  const auto segment = [&](double iStart, double iEnd) {
    return [&, iStart, iEnd] { KORExtruderByLine::CreateParallelCurve(factory, place, up, iStart, iEnd); };
  };
  const auto byCircle = [&](const KORMathAxis& iAxis, double iStart, double iEnd) {
    return [&, iStart, iEnd] {
      KORExtruderByCircle::CreateParallelSurface(factory, profile.edge, profile.limits, iAxis, iStart, iEnd, linear,
                                                 profileSense, centerSense, swap);
    };
  };
  const auto turned = [&](KORCurve* iProfile) {
    return [&, iProfile] {
      KORExtrudeDefCircular definition(factory, world);
      KORExtrudeParametrization parametrization;
      definition.Multiply(iProfile, quarter, parametrization);
    };
  };
  const std::string operators = "KORGeoOpeInputError";
  const std::string objects = "KORGeometricObjectsInputError";
  KORExpectRefusedBeforeAnyChange(factory, {
    {"translation of no length", byLine(2., 2.), objects, 0x20008},
    {"translation below the resolution", byLine(2., 2. + 0.5 * resolution), objects, 0x20008},
    {"translation from NaN", byLine(kRefusedNaN, 3.), operators, 0x20003},
    {"translation to infinity", byLine(0., kRefusedInfinity), operators, 0x20003},
    {"segment of no length", segment(1., 1.), objects, 0x20008},
    {"segment to NaN", segment(0., kRefusedNaN), operators, 0x20003},
    {"rotation to NaN", byCircle(world, 0., kRefusedNaN), operators, 0x20003},
    {"rotation about a NaN axis", byCircle(lost, 0., 1.), operators, 0x20003},
    {"line extruder at a NaN origin",
     [&] { KORExtruderByLine extruder(factory, KORMathPoint(0., kRefusedNaN, 0.)); }, operators, 0x20003},
    {"circle extruder about a NaN axis", [&] { KORExtruderByCircle extruder(factory, lost); }, operators, 0x20003},
    {"circular definition about a NaN axis", [&] { KORExtrudeDefCircular definition(factory, lost); }, operators,
     0x20003},
    {"profile line on the axis", turned(onTheAxis), objects, 0x20008},
    {"profile line within the resolution of the axis", turned(nearTheAxis), objects, 0x20008},
    {"p-line from NaN",
     [&] { KORExtruderByLine::CreateParallelPCurve(factory, onProfile, up, kRefusedNaN, 1., wall); }, operators,
     0x20003},
  });
}
} // namespace
