#include "KORGoldenContainer.h"
#include "KORPinnedModificationTime.h"

#include "Support/KORCircularSweepTestSupport.h"
#include "Support/KOREdgeCurveTestGeometry.h"
#include "Support/KORFilletSurfaceTestSupport.h"
#include "Support/KORForeignSurfaceTestData.h"
#include "Support/KORSurfaceTestSupport.h"
#include "Support/KORTorusTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORCldBody.h"
#include "KORCldCloud.h"
#include "KORCldGrid.h"
#include "KORCldPolygon.h"
#include "KORCldScan.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfScans.h"
#include "KORCloud.h"
#include "KORCloudOfPoints.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMathSetOfPointsND.h"
#include "KORScan.h"
#include "KORTessCloud.h"
#include "KORTessScan.h"
#include "KORChamferSurface.h"
#include "KORCircle.h"
#include "KORCompositeLaw.h"
#include "KORCone.h"
#include "KORConstantLaw.h"
#include "KORContactCurve.h"
#include "KORCylinder.h"
#include "KORDirectionalSurface.h"
#include "KORDraftSurface.h"
#include "KOREllipse.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORGenericRuledSurface.h"
#include "KORHelix.h"
#include "KORIForeignCurve.h"
#include "KORIForeignSurface.h"
#include "KORIntCurve.h"
#include "KORLine.h"
#include "KORLinearLaw.h"
#include "KORLinearTransfoSurface.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORListPtrKORPoint.h"
#include "KORMacroPoint.h"
#include "KORMathAxis.h"
#include "KORMath3x3Matrix.h"
#include "KORMathAxis2D.h"
#include "KORMathGridOfPoints.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORMathVector2D.h"
#include "KORMergedCurve.h"
#include "KORNonLinearTransfoPCurve.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORPCircle.h"
#include "KORPCurveEquation.h"
#include "KORPEllipse.h"
#include "KORPHyperbola.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPParabola.h"
#include "KORPSpline.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORPointOnSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORRawCollint.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSTypeLaw.h"
#include "KORSimCurve.h"
#include "KORSphere.h"
#include "KORSplineCurve.h"
#include "KORSplineLaw.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSegmentSurfaceCreationData.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"
#include "KORUserGeometry.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
const KORMathPlane kGoldenTiltedPlane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(1.0, 2.0, 0.0),
                                      KORMathVector(0.0, 1.0, 1.0));
const KORMathAxis kGoldenWorld(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0),
                               KORMathVector(0.0, 0.0, 1.0));

// Sections of two 3D curves (coordinates 0..2 and 3..5) with their derivatives along the section
// parameter: both on horizontal circles about the z axis over the angles [0, pi / 2], the first at
// height 0 and radius iR1, the second at height iZ2 and radius iR2.
struct KORGoldenTwoCircles
{
  KORMathSetOfPointsND parameters{1};
  KORMathSetOfPointsND points{6};
  KORMathSetOfPointsND first{6};
  KORMathSetOfPointsND second{6};

  KORGoldenTwoCircles(double iR1, double iR2, double iZ2)
  {
    for (int k = 0; k < 5; ++k)
    {
      const double t = 0.5 * KORPI * k / 4.0;
      const double c = std::cos(t);
      const double s = std::sin(t);
      const double p[6] = {iR1 * c, iR1 * s, 0.0, iR2 * c, iR2 * s, iZ2};
      const double d1[6] = {-iR1 * s, iR1 * c, 0.0, -iR2 * s, iR2 * c, 0.0};
      const double d2[6] = {-iR1 * c, -iR1 * s, 0.0, -iR2 * c, -iR2 * s, 0.0};
      parameters.AddPoint(&t);
      points.AddPoint(p);
      first.AddPoint(d1);
      second.AddPoint(d2);
    }
  }
};

class KORGoldenBuilder
{
public:
  KORGoldenBuilder(KORRootContainerTOV* iRoot) : _factory(iRoot->GetFactory()) {}

  KORGoldenObjects Build(unsigned int iFamilies)
  {
    if (iFamilies & KORGoldenCurves)
      Curves();
    if (iFamilies & KORGoldenPCurvesAndLaws)
    {
      PCurves();
      Laws();
    }
    if (iFamilies & KORGoldenSurfaces)
      Surfaces();
    if (iFamilies & KORGoldenForeign)
    {
      Curve("ForeignCurve", _factory->CreateForeignCurve(new KOREdgeTestForeignData(
                              KORMathPoint(0, 0, 4), KORMathVector(1, 0, 0), 0.0, 10.0)));
      Surface("ForeignSurface", _factory->CreateForeignSurface(new KORForeignSurfaceTestData(true)));
    }
    if (iFamilies & KORGoldenClouds)
      Clouds();
    return _objects;
  }

private:
  template <class Itf>
  Itf* Curve(const char* iName, Itf* iCurve)
  {
    _objects.curves.push_back({iName, iCurve});
    return iCurve;
  }
  template <class Itf>
  Itf* PCurve(const char* iName, Itf* iCurve)
  {
    _objects.pcurves.push_back({iName, iCurve});
    return iCurve;
  }
  template <class Itf>
  Itf* Surface(const char* iName, Itf* iSurface)
  {
    _objects.surfaces.push_back({iName, iSurface});
    return iSurface;
  }
  void Law(const char* iName, KORLaw* iLaw) { _objects.laws.push_back({iName, iLaw}); }
  void Point(const char* iName, KORPoint* iPoint) { _objects.points.push_back({iName, iPoint}); }

  KORPlane* PlaneZ(double iZ) const
  {
    return _factory->CreatePlane(
      KORMathPlane(KORMathPoint(0.0, 0.0, iZ), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0)));
  }
  static KORCrvLimits LimitsOf(const KORCurve* iCurve)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    return limits;
  }

  void Curves()
  {
    KORLine* line =
      Curve("Line", _factory->CreateLine(KORMathPoint(0.5, 0.25, 0.125), KORMathPoint(3.0, -1.0, 2.0)));
    Curve("Circle arc", _factory->CreateCircle(1.75, kGoldenTiltedPlane, 0.5, 2.5));
    Curve("Circle whole", _factory->CreateCircle(1.25, kGoldenTiltedPlane));
    Curve("Ellipse arc", _factory->CreateEllipse(3.25, 1.5, kGoldenTiltedPlane, -0.5, 4.0));
    Curve("Helix", _factory->CreateHelix(KORMathLine(KORMathPoint(1, 1, 0), KORMathVector(0, 1, 2)),
                                         KORMathPoint(4, 0, 0), 0.0, 9.0, 2.5, -1, 0.375));
    NurbsCurves();
    SplineCurves();
    EdgeCurves();

    Point("CartesianPoint", _factory->CreateCartesianPoint(1.0, -2.0, 3.5));
    KORCrvParam onLine;
    line->CreateParam(0.3, onLine);
    Point("PointOnCurve", _factory->CreatePointOnCurve(onLine, line));
    KORListPtrKORPoint macro;
    macro.Append(_factory->CreateCartesianPoint(0.0, 0.0, 1.0));
    macro.Append(_factory->CreateCartesianPoint(0.0, 0.0, 1.0 + 1e-9));
    Point("MacroPoint", _factory->CreateMacroPoint(macro));
    // Not evaluated: it only carries a geometry of the user's.
    _factory->CreateUserGeometry(line);
  }

  void NurbsCurves()
  {
    const double knots[3] = {0.0, 1.0, 2.5};
    const long multiplicities[3] = {4, 1, 4};
    const KORKnotVector cubic(3, 0, 3, knots, multiplicities);
    KORMathSetOfPoints poles(5);
    const double xyz[5][3] = {{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {3, 0, 1}, {4, 1, -1}};
    for (long i = 0; i < 5; ++i)
      poles.SetPoint(KORMathPoint(xyz[i][0], xyz[i][1], xyz[i][2]), i);
    Curve("NurbsCurve", _factory->CreateNurbsCurve(cubic, 0, poles, nullptr, KORParameterizationAsGiven));
    const double weights[5] = {1.0, 0.7, 1.3, 0.9, 1.0};
    Curve("NurbsCurve rational", _factory->CreateNurbsCurve(cubic, 1, poles, weights, KORParameterizationAsGiven));
  }

  void SplineCurves()
  {
    KORMathSetOfPointsNDWithVectors cubic(3);
    const double points[3][3] = {{0, 0, 0}, {1, 1, 0.5}, {3, 0, 1}};
    const double tangents[3][3] = {{1, 1, 0}, {1, 0, 0.5}, {1, -1, 0}};
    for (int i = 0; i < 3; ++i)
      cubic.AddPointWithVector(points[i], tangents[i]);
    const double parameters[3] = {0.0, 1.5, 3.0};
    Curve("SplineCurve cubic", _factory->CreateSplineCurve(&cubic, parameters));

    KORMathSetOfPointsND at(1);
    KORMathSetOfPointsND p(3);
    KORMathSetOfPointsND d1(3);
    KORMathSetOfPointsND d2(3);
    const double seconds[3][3] = {{0, 0.5, 0}, {0, -1, 0}, {0.25, 0, 0}};
    for (int i = 0; i < 3; ++i)
    {
      at.AddPoint(&parameters[i]);
      p.AddPoint(points[i]);
      d1.AddPoint(tangents[i]);
      d2.AddPoint(seconds[i]);
    }
    Curve("SplineCurve quintic", _factory->CreateSplineCurve(&at, &p, &d1, &d2, 0, 1, 2));
  }

  void EdgeCurves()
  {
    KORLine* a = _factory->CreateLine(KORMathPoint(0, 0, 0), KORMathPoint(10, 0, 0));
    KORLine* b = _factory->CreateLine(KORMathPoint(10, 1, 0), KORMathPoint(0, 1, 0));
    KORListPtrKORCurve curves;
    curves.Append(a);
    curves.Append(b);
    KORCrvLimits limitsA = LimitsOf(a);
    KORCrvLimits limitsB = LimitsOf(b);
    KORListPtrKORCrvLimits limits;
    limits.Append(&limitsA);
    limits.Append(&limitsB);
    KORRawCollint orientations;
    orientations.Append(1);
    orientations.Append(-1);
    KORSimCurve* similar = Curve("SimCurve", _factory->CreateSimCurve(curves, limits, orientations, 0.0));
    KORCrvLimits mergedLimits(-3.0, 3.0, similar->GetParamReference());
    KORLine* c = _factory->CreateLine(KORMathPoint(2, 0, 1), KORMathPoint(8, 0, 1));
    Curve("MergedCurve", _factory->CreateMergedCurve(similar, mergedLimits, c, LimitsOf(c)));

    KORPlane* floor = PlaneZ(0.0);
    KORPlane* wall = _factory->CreatePlane(
      KORMathPlane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 0.0, 1.0)));
    KORPLine* onFloor =
      _factory->CreatePLine(KORSurfaceParamAt(floor, 0.0, 0.0), KORSurfaceParamAt(floor, 4.0, 0.0), floor);
    KORPLine* onWall =
      _factory->CreatePLine(KORSurfaceParamAt(wall, 0.0, 0.0), KORSurfaceParamAt(wall, 4.0, 0.0), wall);
    KORIntCurve* intersection = Curve("IntCurve", _factory->CreateIntCurve(onFloor, onWall));
    intersection->SetSharpness(onFloor, onWall, 2, 1);
    Curve("ContactCurve", _factory->CreateContactCurve(intersection, floor));

    KORCrvParam onA;
    a->CreateParam(1.0, onA);
    Point("PointOnEdgeCurve", _factory->CreatePointOnEdgeCurve(a, onA, similar));
  }

  void PCurves()
  {
    KORPlane* plane = PlaneZ(1.0);
    _objects.surfaces.push_back({"Plane support", plane});
    PCurve("PLine",
           _factory->CreatePLine(KORSurfaceParamAt(plane, 0.25, -0.5), KORSurfaceParamAt(plane, 3.0, 2.0), plane));
    PCurve("PCircle", _factory->CreatePCircle(1.5, KORSurfaceParamAt(plane, 1.0, 2.0), 0.25, 4.0, plane));
    PCurve("PCircle whole", _factory->CreatePCircle(0.75, KORSurfaceParamAt(plane, -1.0, 0.5), plane));
    const KORMathAxis2D axis(KORMathPoint2D(0.5, -0.25), KORMathVector2D(0.6, 0.8), KORMathVector2D(-0.8, 0.6));
    PCurve("PEllipse", _factory->CreatePEllipse(axis, 2.5, 1.25, -1.0, 2.0, plane));
    PCurve("PParabola", _factory->CreatePParabola(axis, 0.75, -2.0, 1.5, plane));
    PCurve("PHyperbola", _factory->CreatePHyperbola(axis, 1.5, 0.5, -1.0, 1.25, plane));
    const double uCoefficients[2] = {0.5, 1.0};
    const double vCoefficients[3] = {0.0, 0.25, 0.5};
    const KORMathPolynomX u(1, uCoefficients);
    const KORMathPolynomX v(2, vCoefficients);
    KORPCurveEquation* equation =
      PCurve("PCurveEquation", _factory->CreatePCurveEquation(&u, &v, -1.0, 2.0, -3.0, 3.0, plane));
    const double radius = 4.0;
    PCurve("NonLinearTransfoPCurve",
           _factory->CreateNonLinearTransfoPCurve(
             equation, 0.5, -1.0,
             CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoBending, &radius, nullptr, nullptr), plane));

    KORMathSetOfPointsNDWithVectors nodes(2);
    const double uv[3][2] = {{0.0, 0.0}, {1.0, 0.5}, {2.0, -0.5}};
    const double tangents[3][2] = {{1.0, 1.0}, {1.0, 0.0}, {0.5, -1.0}};
    for (int i = 0; i < 3; ++i)
      nodes.AddPointWithVector(uv[i], tangents[i]);
    const double parameters[3] = {0.0, 1.0, 2.5};
    PCurve("PSpline", _factory->CreatePSpline(&nodes, parameters, plane));

    const double knots[3] = {0.0, 0.5, 2.0};
    const long multiplicities[3] = {3, 1, 3};
    KORKnotVector quadratic(2, 0, 3, knots, multiplicities);
    const double poles[8] = {0.0, 0.0, 1.0, 1.5, 2.0, -0.5, 3.0, 0.25};
    PCurve("PNurbs", _factory->CreatePNurbs(quadratic, 0, poles, nullptr, plane, KORParameterizationAsGiven));
    const double weights[4] = {1.0, 0.6, 1.4, 1.0};
    PCurve("PNurbs rational",
           _factory->CreatePNurbs(quadratic, 1, poles, weights, plane, KORParameterizationAsGiven));
  }

  void Laws()
  {
    Law("ConstantLaw", _factory->CreateConstantLaw(0.0, 2.0, 3.5));
    KORLinearLaw* linear = _factory->CreateLinearLaw(0.0, 1.0, 2.0, -0.5);
    Law("LinearLaw", linear);
    Law("STypeLaw", _factory->CreateSTypeLaw(0.5, 1.0, 2, 3.0, 4.0, 2));
    const double t[4] = {0.0, 1.0, 2.0, 3.5};
    const double y[4] = {0.0, 1.0, 3.0, 2.0};
    Law("SplineLaw", _factory->CreateSplineLaw(4, t, y));
    const double rising[2] = {0.0, 1.0};
    const double bending[3] = {1.0, 1.0, -0.5};
    const KORMathPolynomX first(1, rising);
    const KORMathPolynomX second(2, bending);
    const KORMathFunctionX* pieces[2] = {&first, &second};
    const double borders[3] = {0.0, 1.0, 2.0};
    Law("CompositeLaw", _factory->CreateCompositeLaw(2, borders, pieces));
    Law("CompositeLaw C2 extrapolation", _factory->CreateC2ExtrapolationCompositeLaw(linear, -2.0, 3.0, 2));
  }

  KORNurbsSurface* Sheet(const char* iName, bool iRational)
  {
    KORMathGridOfPoints poles(3, 2);
    for (long i = 0; i < 3; ++i)
      for (long j = 0; j < 2; ++j)
        poles.SetPoint(KORMathPoint(i, j + 0.25 * i, i == 1 ? 1.0 : 0.0), i, j);
    const double weights[6] = {1.0, 1.0, 0.5, 0.8, 1.0, 1.0};
    return Surface(iName, _factory->CreateNurbsSurface(KORKnotVector(2), KORKnotVector(1), iRational ? 1 : 0, poles,
                                                       iRational ? weights : nullptr, KORParameterizationAsGiven));
  }

  void Surfaces()
  {
    KORPlane* plane = Surface("Plane", _factory->CreatePlane(kGoldenTiltedPlane));
    KORSurLimits planeLimits;
    planeLimits.SetExtremities(-1.0, 0.0, 2.0, 3.0, plane->GetParamReference());
    plane->SetLimits(planeLimits);
    const KORMathAxis tilted = KORTorusTiltedAxis();
    Surface("Cylinder", _factory->CreateCylinder(tilted, 2.0, -1.0, 4.0, 0.0, 1.5 * KORPI));
    Surface("Cylinder whole", _factory->CreateCylinder(kGoldenWorld, 1.0, 0.0, 2.0, 0.0, 2.0 * KORPI));
    Surface("Cone", _factory->CreateCone(tilted, 2.0, 0.5, 0.0, 1.5 * KORPI, -1.0, 3.0));
    Surface("Sphere whole", _factory->CreateSphere(tilted, 2.0, 0.0, 2.0 * KORPI, -KORPIBY2, KORPIBY2));
    Surface("Torus", _factory->CreateTorus(tilted, 3.0, 0.25, 4.5, 1.0, -1.0, 2.5));

    KORNurbsSurface* sheet = Sheet("NurbsSurface", false);
    Sheet("NurbsSurface rational", true);
    KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.2, 1.0, 0.0, 0.0, -0.3, 2.0),
                                KORMathVector(1.0, -2.0, 0.5));
    Surface("LinearTransfoSurface", _factory->CreateLinearTransfoSurface(shear, sheet));
    const double radius = 5.0;
    std::unique_ptr<KORMathNonLinearTransformation> bending(
      CreateMathNonLinearTransformation(KORMathNonLinearTransfoBending, &radius, nullptr, nullptr));
    Surface("NonLinearTransfoSurface", _factory->CreateNonLinearTransfoSurface(*bending, sheet));

    KORLine* ruling = _factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 0.0, 0.0));
    Surface("RuledSurface", _factory->CreateRuledSurface(ruling, KORMathDirection(0.0, 0.0, 1.0), 10.0, -2.0, 6.0,
                                                         nullptr, nullptr));
    const KORGoldenTwoCircles twoCircles(2.0, 1.0, 1.0);
    Surface("GenericRuledSurface",
            _factory->CreateGenericRuledSurface(&twoCircles.parameters, &twoCircles.points, &twoCircles.first,
                                                &twoCircles.second, 0, 3));
    Surface("OffsetSurface", _factory->CreateOffsetSurface(0.5, sheet));
    KORSurLimits procLimits;
    procLimits.SetExtremities(0.1, 0.0, 0.9, 1.0, sheet->GetParamReference());
    Surface("ProcOffsetSurface", _factory->CreateProcOffsetSurface(-0.25, sheet, procLimits));
    SweptSurfaces(sheet, twoCircles);
  }

  void SweptSurfaces(KORNurbsSurface* iSheet, const KORGoldenTwoCircles& iTwoCircles)
  {
    KORSweepSegmentSurfaceCreationData segment;
    segment.parameters = &iTwoCircles.parameters;
    segment.points = &iTwoCircles.points;
    segment.firstDerivatives = &iTwoCircles.first;
    segment.secondDerivatives = &iTwoCircles.second;
    segment.supportIndex = 0;
    segment.guideIndex = 3;
    Surface("SweepSegmentSurface", _factory->CreateSweepSegmentSurface(&segment));
    Surface("SweepSurface", _factory->CreateSweepSurface(iSheet));

    KORLine* profile = _factory->CreateLine(KORMathPoint(2.0, 0.0, -1.0), KORMathPoint(3.0, 0.0, 2.0));
    Surface("RevolutionSurface", _factory->CreateRevolutionSurface(profile, kGoldenWorld, 0.0, 1.5 * KORPI));
    KORCircle* arc = _factory->CreateCircle(1.5, kGoldenTiltedPlane, 0.25, 3.0);
    Surface("TabulatedCylinder",
            _factory->CreateTabulatedCylinder(arc, KORMathDirection(0.0, 0.0, 1.0), -1.0, 2.0));

    const std::vector<double> at = {0.0, 0.5, 1.0, 1.5, 2.0};
    const KORGenericFilletRows rows = KORGenericFilletTwisted(at);
    KORMathSetOfPointsND parameters(1);
    KORMathSetOfPointsND values(10);
    KORMathSetOfPointsND first(10);
    KORMathSetOfPointsND second(10);
    for (std::size_t k = 0; k < at.size(); ++k)
    {
      parameters.AddPoint(&rows.parameters[k]);
      values.AddPoint(rows.values[k].data());
      first.AddPoint(rows.first[k].data());
      second.AddPoint(rows.second[k].data());
    }
    Surface("GenericFillet", _factory->CreateGenericFillet(&parameters, &values, &first, &second, 0, 3, 6, 9));
    const KORMathSetOfPointsNDWithVectors sweep = KORCircularSweepTwisted().Samples(at);
    Surface("CircularSweep", _factory->CreateCircularSweep(&sweep, at.data()));

    Surface("ChamferSurface",
            _factory->CreateChamferSurface(&iTwoCircles.parameters, &iTwoCircles.points, &iTwoCircles.first,
                                           &iTwoCircles.second, 0, 3, 0, 7, 0.5, 0.25, nullptr, nullptr, 1, 1,
                                           nullptr, nullptr));
    KORLine* neutral = _factory->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(3.0, 1.0, 0.0));
    KORMathSetOfPointsND draftMapping(2);
    Surface("DraftSurface", _factory->CreateDraftSurface(neutral, KORMathDirection(0.0, 0.0, 1.0), 0.2, -0.5, 1.5,
                                                         draftMapping, nullptr, nullptr));
    KORPlane* base = _factory->CreatePlane(
      KORMathPlane(KORMathPoint(1.0, -1.0, 2.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 0.6, 0.8)));
    KORPLine* directrix =
      _factory->CreatePLine(KORSurfaceParamAt(base, 0.0, 0.0), KORSurfaceParamAt(base, 3.0, 4.0), base);
    KORCrvLimits directrixLimits = LimitsOf(directrix);
    KORMathSetOfPointsND directionalMapping(2);
    Surface("DirectionalSurface",
            _factory->CreateDirectionalSurface(directrix, &directrixLimits, 0.0, 2.0, directionalMapping));
    Point("PointOnSurface", _factory->CreatePointOnSurface(KORSurfaceParamAt(base, 0.5, 0.25), base));
    FilletSurfaces();
  }

  // A fillet of each representation and of each tool.
  void FilletSurfaces()
  {
    KORPlane* floor = PlaneZ(0.0);
    KORPlane* wall = _factory->CreatePlane(
      KORMathPlane(KORMathPoint(0.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0), KORMathVector(0.0, 0.0, 1.0)));
    KORLine* onFloor = _factory->CreateLine(KORMathPoint(1.5, 0.0, 0.0), KORMathPoint(1.5, 2.0, 0.0));
    long orientation = 0;
    auto constant = [&](const char* iName, const KORGenericFilletRows& iRows, short iConfiguration, double iRadius,
                        KORGeometry* iContact1) {
      const KORFilletSets sets(iRows);
      Surface(iName, _factory->CreateFilletSurface(&sets.parameters, &sets.values, &sets.first, &sets.second, 0, 3,
                                                   6, 9, iConfiguration, iRadius, floor, wall, 1, -1, iContact1,
                                                   nullptr, orientation));
    };
    constant("FilletSurface cylinder", KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.5, true), 1, 1.5, onFloor);
    constant("FilletSurface torus", KORFilletInsideWall(0.5 * KORPI), 1, 1.0, nullptr);
    constant("FilletSurface sphere", KORFilletAtPole(1.5, 0.75 * KORPI), 4, 1.5, nullptr);
    constant("FilletSurface sphere great circles", KORFilletOnGreatCircles(0.8, 1.0), 32, 1.0, nullptr);

    const KORFilletSets twisted(KORGenericFilletTwisted({0.0, 0.5, 1.0, 1.5, 2.0}));
    KORCircle* spine = _factory->CreateCircle(3.0, kGoldenTiltedPlane, 0.0, 2.0);
    KORLaw* radiusLaw = _factory->CreateLinearLaw(0.0, 1.0, 2.0, 1.4);
    KORLaw* mappingLaw = _factory->CreateSTypeLaw(0.0, 0.0, 2, 2.0, 1.0, 2);
    Surface("FilletSurface generic variable",
            _factory->CreateFilletSurface(&twisted.parameters, &twisted.values, &twisted.first, &twisted.second, 0, 3,
                                          6, 9, 1, spine, radiusLaw, mappingLaw, floor, wall, 1, -1, nullptr,
                                          nullptr, orientation));
    const KORFilletSets corner(KORGenericFilletCorner({0.0, 1.0, 2.0}, 1.0), 1);
    Surface("FilletSurface tri-tangent",
            _factory->CreateTriTangentFilletSurface(&corner.parameters, &corner.values, &corner.first, &corner.second,
                                                    0, 3, 6, 9, 1, floor, wall, PlaneZ(2.0), 1, -1, -1, onFloor,
                                                    nullptr, nullptr, orientation));
  }

  // A body over twelve points holding a cloud, a scan, a grid, a mesh, the grid's lines as scans and a
  // set of grids; an older cloud and scan with a tessellation each, and a cloud of points.
  void Clouds()
  {
    KORCldBody* body = _factory->CreateCldBody(nullptr);
    std::vector<double> coords;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j)
        coords.insert(coords.end(), {static_cast<double>(i), static_cast<double>(j), 0.125 * i * j});
    int* indexes = nullptr;
    body->AddPoints(12, coords.data(), indexes);
    delete[] indexes;
    KORCldCloud* cloud = _factory->CreateCldCloud(body);
    const int cloudPoints[] = {1, 5, 9};
    cloud->AddPoints(3, cloudPoints);
    cloud->SetSelected(2);
    KORCldScan* scan = _factory->CreateCldScan(body);
    const int scanPoints[] = {1, 2, 3, 6};
    scan->AddPoints(4, scanPoints);
    scan->SetClosed(1);
    KORCldGrid* grid = _factory->CreateCldGrid(body);
    for (int line = 0; line < 4; ++line)
    {
      const int linePoints[] = {3 * line + 1, 3 * line + 2, 3 * line + 3};
      grid->AddLine(3, linePoints);
    }
    KORCldPolygon* mesh = _factory->CreateCldPolygon(body);
    const int meshPoints[] = {1, 2, 4, 5};
    const int triangles[] = {0, 1, 3, 0, 3, 2};
    mesh->AddTriangles(4, meshPoints, 2, triangles);
    mesh->SetTriangleInvisible(2);
    KORCldSetOfScans* lines = grid->ConvertInScans();
    KORCldSetOfGrids* grids = _factory->CreateCldSetOfGrids(body);
    grids->AddGrid(grid);
    for (KORCldCell* cell : std::initializer_list<KORCldCell*>{cloud, scan, grid, mesh, lines, grids})
      body->AddCell(cell);
    body->EndOfModification();

    std::vector<float> older;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j)
        older.insert(older.end(), {0.5f * i, 0.5f * j, 0.25f * i});
    const unsigned long activity[] = {0xFFFFFFEFul};
    KORCloud* olderCloud = _factory->CreateCloud(12, older.data(), nullptr, activity, 0.0);
    long scanSizes[] = {4, 4, 4};
    KORScan* olderScan = _factory->CreateScan(12, older.data(), older.data(), nullptr, 3, scanSizes, 0.0);
    const long primitives[] = {0, 1, 4, 1, 5, 4};
    const long neighbours[] = {0, 2, 0, 0, 0, 1};
    _factory->CreateTessCloud(olderCloud, 2, primitives, neighbours, nullptr);
    _factory->CreateTessScan(olderScan, 2, primitives, neighbours, nullptr);
    KORListPtrKORMathSetOfPointsND scans;
    for (int s = 0; s < 2; ++s)
    {
      auto* set = new KORMathSetOfPointsND(3);
      for (int k = 0; k <= s + 1; ++k)
      {
        const double point[3] = {1.0 * k, 2.0 * s, 0.5};
        set->AddPoint(point);
      }
      scans.Append(set);
    }
    _factory->CreateCloudOfPoints(scans, 0.125);
  }

  KORGeoFactory* _factory;
  KORGoldenObjects _objects;
};
} // namespace

KORGoldenObjects KORBuildGoldenContainer(KORRootContainerTOV* iRoot, unsigned int iFamilies)
{
  return KORGoldenBuilder(iRoot).Build(iFamilies);
}

void KORPinGoldenTime(KORRootContainerTOV* iRoot) { KORPinModificationTime(*iRoot, KORGoldenWrittenTime); }
