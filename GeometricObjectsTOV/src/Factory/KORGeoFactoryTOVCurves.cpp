#include "KORGeoFactoryTOV.h"

#include "Geometry/KORCreationValues.h"
#include "Factory/KORCreationReplay.h"
#include "KORCircle.h"
#include "KORCircleTOV.h"
#include "KOREllipse.h"
#include "KOREllipseTOV.h"
#include "KORHelix.h"
#include "KORHelixTOV.h"
#include "KORLine.h"
#include "KORLineTOV.h"
#include "KORMathDirection.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORTOVLogItems.h"

// Basic creators of the analytic 3D curves, and the curve kinds this factory refuses.

KORLine* KORGeoFactoryTOV::CreateLineBasic(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
{
  KORCreationValues::Require(iOrigin, iDirection);
  KORLine* line = CreatedOrRaise(CreateObject<KORLineTOV, KORLine>(
                                   [&](KORLineTOV& ioLine) { ioLine.Set(iOrigin, iDirection, 0); }),
                                 "KORLineTOV");
  KORCreationReplay::WriteStandard(
    this, line, "Line", "KORLine",
    [&] {
      KORMathLogItem("Origin", iOrigin);
      KORMathLogItem("Vector", iDirection);
    },
    "Origin,Vector");
  return line;
}

KORLine* KORGeoFactoryTOV::CreateLineBasic(const KORMathPoint& iStart, const KORMathPoint& iEnd)
{
  KORCreationValues::Require(iStart, iEnd);
  KORLine* line = CreatedOrRaise(
    CreateObject<KORLineTOV, KORLine>([&](KORLineTOV& ioLine) { ioLine.Set(iStart, iEnd, 0); }), "KORLineTOV");
  KORCreationReplay::WriteStandard(
    this, line, "Line", "KORLine",
    [&] {
      KORMathLogItem("StartPoint", iStart);
      KORMathLogItem("EndPoint", iEnd);
    },
    "StartPoint,EndPoint");
  return line;
}

KORCircle* KORGeoFactoryTOV::CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                                               double iEndAngle)
{
  KORCreationValues::Require(iRadius, iPlane, iStartAngle, iEndAngle);
  KORCircle* circle = CreatedOrRaise(CreateObject<KORCircleTOV, KORCircle>([&](KORCircleTOV& ioCircle) {
                                       ioCircle.Set(iRadius, iPlane, iStartAngle, iEndAngle, 0);
                                     }),
                                     "KORCircleTOV");
  KORCreationReplay::WriteStandard(
    this, circle, "Circle", "KORCircle",
    [&] {
      KORMathLogItem("Support", iPlane);
      KORMathLogItem("Radius", iRadius);
      KORMathLogItem("FromAngle", iStartAngle);
      KORMathLogItem("ToAngle", iEndAngle);
    },
    "Radius,Support,FromAngle,ToAngle");
  return circle;
}

KOREllipse* KORGeoFactoryTOV::CreateEllipseBasic(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane,
                                                 double iStartAngle, double iEndAngle)
{
  KORCreationValues::Require(iMajorAxis, iMinorAxis, iPlane, iStartAngle, iEndAngle);
  KOREllipse* ellipse = CreatedOrRaise(CreateObject<KOREllipseTOV, KOREllipse>([&](KOREllipseTOV& ioEllipse) {
                                         ioEllipse.Set(iMajorAxis, iMinorAxis, iPlane, iStartAngle, iEndAngle, 0);
                                       }),
                                       "KOREllipseTOV");
  KORCreationReplay::WriteStandard(
    this, ellipse, "Ellipse", "KOREllipse",
    [&] {
      KORMathLogItem("MajorAxis", iMajorAxis);
      KORMathLogItem("MinorAxis", iMinorAxis);
      KORMathLogItem("Support", iPlane);
      KORMathLogItem("FromAngle", iStartAngle);
      KORMathLogItem("ToAngle", iEndAngle);
    },
    "MajorAxis,MinorAxis,Support,FromAngle,ToAngle");
  return ellipse;
}

KORHelix* KORGeoFactoryTOV::CreateHelixBasic(const KORMathLine& iAxis, const KORMathPoint& iStartingPoint,
                                             double iStartAngle, double iEndAngle, double iPitch, long iOrientation,
                                             double iRadiusEvolution)
{
  KORCreationValues::Require(iAxis, iStartingPoint, iStartAngle, iEndAngle, iPitch, iRadiusEvolution);
  KORHelix* helix = CreatedOrRaise(CreateObject<KORHelixTOV, KORHelix>([&](KORHelixTOV& ioHelix) {
                                     ioHelix.Set(iAxis, iStartingPoint, iStartAngle, iEndAngle, iPitch, iOrientation,
                                                 iRadiusEvolution, 1);
                                   }),
                                   "KORHelixTOV");
  KORTOVObject::GetImpl(helix)->IsModified();
  return helix;
}

KORParabola* KORGeoFactoryTOV::CreateParabolaBasic(const double&, const KORMathPlane&)
{
  RaiseUnavailableMethod("CreateParabolaBasic");
}

KORHyperbola* KORGeoFactoryTOV::CreateHyperbolaBasic(const double&, const double&, const KORMathPlane&)
{
  RaiseUnavailableMethod("CreateHyperbolaBasic");
}

KORBezierCurve* KORGeoFactoryTOV::CreateBezierCurveBasic(const int&, const int&, const int*, const KORMathPoint*)
{
  RaiseUnavailableMethod("CreateBezierCurveBasic");
}

KORIForeignPCurve* KORGeoFactoryTOV::CreateForeignPCurveBasic(KORForeignPCurveData*)
{
  RaiseUnavailableMethod("CreateForeignPCurveBasic");
}
