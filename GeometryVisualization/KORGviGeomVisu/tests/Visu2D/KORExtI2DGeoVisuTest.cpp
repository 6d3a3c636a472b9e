#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include "KOR2DArcCircleGP.h"
#include "KOR2DArcEllipseGP.h"
#include "KOR2DBagRep.h"
#include "KOR2DBoundingBox.h"
#include "KOR2DCustomRep.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORCartesianPoint.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCylinder.h"
#include "KORError.h"
#include "KORExtI2DGeoVisuFactory.h"
#include "KORExtI2DGeoVisuPCircle.h"
#include "KORExtI2DGeoVisuPCurve.h"
#include "KORExtI2DGeoVisuPEllipse.h"
#include "KORExtI2DGeoVisuPLine.h"
#include "KORExtI2DGeoVisuPointOnSurface.h"
#include "KORExtI2DLineic.h"
#include "KORExtI2DPoint.h"
#include "KORI2DGeoVisu.h"
#include "KORIModelEvents.h"
#include "KORKnotVector.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORMetaClass.h"
#include "KORModifyAttribut.h"
#include "KORPCircle.h"
#include "KORPCurve.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORVisSettingsScope.h"
#include "KORVisualization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{
struct Visu2DRelease
{
  void operator()(KORI2DGeoVisu* iVisu) const { iVisu->Release(); }
};
using Visu2DPtr = std::unique_ptr<KORI2DGeoVisu, Visu2DRelease>;

// The 2D visualisation the dictionary gives an object (null when its type has none).
Visu2DPtr Visu2DOf(KORBaseUnknown* iObject)
{
  KORI2DGeoVisu* visu = nullptr;
  KORDictionary::Instance().QueryExtension(KORGviImplementation(iObject), IID_KORI2DGeoVisu,
                                           reinterpret_cast<void**>(&visu));
  return Visu2DPtr(visu);
}

std::unique_ptr<KORRep> Visu2DBuild(KORBaseUnknown* iObject)
{
  Visu2DPtr visu = Visu2DOf(iObject);
  return std::unique_ptr<KORRep>(visu ? visu->BuildRep() : nullptr);
}

const KORGraphicPrimitive* Visu2DPrimitive(const KORRep* iRep)
{
  const auto* custom = dynamic_cast<const KOR2DCustomRep*>(iRep);
  return custom && custom->GetGPCount() == 1 ? custom->GetGP(0) : nullptr;
}

using Visu2DUV = std::array<double, 2>;

Visu2DUV Visu2DEval(const KORPCurve& iCurve, const KORCrvParam& iParam)
{
  KORSurParam uv;
  iCurve.EvalUV(iParam, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  return {uv.GetParamU(), uv.GetParamV()};
}

double Visu2DDistance(const Visu2DUV& iA, const Visu2DUV& iB) { return std::hypot(iA[0] - iB[0], iA[1] - iB[1]); }

double Visu2DDistanceToPolyline(const Visu2DUV& iPoint, const std::vector<float>& iPoints)
{
  double best = INFINITY;
  for (size_t k = 0; k + 3 < iPoints.size(); k += 2)
  {
    const Visu2DUV a{iPoints[k], iPoints[k + 1]};
    const double dx = iPoints[k + 2] - a[0], dy = iPoints[k + 3] - a[1];
    const double length2 = dx * dx + dy * dy;
    const double t =
      length2 > 0. ? std::clamp(((iPoint[0] - a[0]) * dx + (iPoint[1] - a[1]) * dy) / length2, 0., 1.) : 0.;
    best = std::min(best, Visu2DDistance(iPoint, {a[0] + t * dx, a[1] + t * dy}));
  }
  return best;
}

// The distance from a point to the curve in (u, v): the nearest of the dense samples (at ratios
// k / (count - 1) of the limits), refined by trisecting the bracket around it.
double Visu2DDistanceToCurve(const Visu2DUV& iPoint, const KORPCurve& iCurve, const KORCrvLimits& iLimits,
                             const std::vector<Visu2DUV>& iSamples)
{
  auto at = [&](double s) { return Visu2DDistance(Visu2DEval(iCurve, KORCrvParam(s, iLimits)), iPoint); };
  size_t best = 0;
  for (size_t s = 1; s < iSamples.size(); ++s)
    if (Visu2DDistance(iSamples[s], iPoint) < Visu2DDistance(iSamples[best], iPoint))
      best = s;
  return KORGviRefinedDistance(at, best, iSamples.size(), 40);
}

KORSurface* Visu2DPlane(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  return iFactory->CreatePlane(KORMathPlane(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.)));
}

KORSurface* Visu2DCylinder(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  return iFactory->CreateCylinder(
    KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.)), 2., -5., 5., 0.,
    2. * std::numbers::pi);
}

// A circle of radius 5 about (5, 5) in the parameters of a plane, as a rational curve of 4 arcs: its
// parameter box is 10 x 10.
KORPCurve* Visu2DRationalCircle(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  const double xs[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, ys[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  double uv[18], weights[9];
  for (int i = 0; i < 9; ++i)
  {
    uv[2 * i] = 5. + 5. * xs[i], uv[2 * i + 1] = 5. + 5. * ys[i];
    weights[i] = i % 2 ? std::sqrt(0.5) : 1.;
  }
  const double knots[5] = {0., 1., 2., 3., 4.};
  const long multiplicities[5] = {3, 2, 2, 2, 3};
  KORKnotVector vector(2, 0, 5, knots, multiplicities);
  return iFactory->CreatePNurbs(vector, 1, uv, weights, Visu2DPlane(iFactory, iFrame), KORParameterizationAsGiven);
}

// A wavy cubic of 10 arcs in the parameters of a cylinder (angle, height).
KORPCurve* Visu2DWave(KORGeoFactory* iFactory, const KORGviFrame& iFrame)
{
  double uv[26];
  for (int i = 0; i < 13; ++i)
    uv[2 * i] = 0.2 + 0.35 * i, uv[2 * i + 1] = 3. * std::sin(0.9 * i);
  KORKnotVector vector(3, 0, 10, 0.0, 1.0);
  return iFactory->CreatePNurbs(vector, 0, uv, nullptr, Visu2DCylinder(iFactory, iFrame), KORParameterizationAsGiven);
}
} // namespace

// A parameter-plane curve is one polyline (flags 1, 1, last flag 1) of points on the curve in (u, v),
// in its parameter box; the curve sampled densely stays within the 2D sag of it: the proportional
// accuracy as a percentage of half the box's diagonal, or the fixed one, and never finer than the
// container's resolution, which also stands for an accuracy that is not a number; the polyline is no
// finer than a fraction of that sag. In the world and moved.
TEST(KORExtI2DGeoVisuTest, PCurvesArePolylinesOnTheCurveWithinTheSagOfTheirParameterBox)
{
  const struct
  {
    const char* name;
    std::function<KORPCurve*(KORGeoFactory*, const KORGviFrame&)> make;
    bool circle;
  } curves[] = {{"circle on a plane", Visu2DRationalCircle, true}, {"wave on a cylinder", Visu2DWave, false}};
  const struct
  {
    const char* name;
    int mode;
    double fixed, proportional;
    // The sag, given half the box's diagonal (the container's resolution is 0.001).
    std::function<double(double)> sag;
  } settings[] = {
    {"proportional", 0, 0.01, 0.2, [](double r) { return 0.2 * r * 0.01; }},
    {"proportional below the resolution", 0, 0.01, 0.001, [](double) { return 0.001; }},
    {"fixed", 1, 0.05, 0.2, [](double) { return 0.05; }},
    {"not a number", 0, 0.01, std::numeric_limits<double>::quiet_NaN(), [](double) { return 0.001; }},
  };
  for (const KORGviFrame& frame : KORGviFrames())
    for (const auto& curveCase : curves)
      for (const auto& setting : settings)
      {
        SCOPED_TRACE(std::string(curveCase.name) + ", " + setting.name + ", in the " + frame.name);
        KORVisSettings values = KORGetVisSettings();
        values.accuracyMode2D = setting.mode, values.fixedAccuracy2D = setting.fixed;
        values.proportionalAccuracy2D = setting.proportional;
        const KORVisSettingsScope scope(values);
        KORGviContainer container;
        KORPCurve* curve = curveCase.make(container.factory, frame);
        ASSERT_TRUE(curve);
        const std::unique_ptr<KORRep> rep = Visu2DBuild(curve);
        const KORGraphicPrimitive* primitive = Visu2DPrimitive(rep.get());
        ASSERT_TRUE(primitive);
        ASSERT_EQ(primitive->GetType(), KORGraphicPrimitive::Type::Line2D);
        const auto* line = static_cast<const KOR2DLineGP*>(primitive);
        EXPECT_EQ(line->GetFlag1(), 1);
        EXPECT_EQ(line->GetFlag2(), 1);
        EXPECT_EQ(line->GetLastFlag(), 1);
        ASSERT_GE(line->GetPointCount(), 3);
        const std::vector<float>& points = line->GetPoints();

        KORCrvLimits limits;
        curve->GetLimits(limits);
        std::vector<Visu2DUV> samples;
        for (int s = 0; s <= 2000; ++s)
          samples.push_back(Visu2DEval(*curve, KORCrvParam(s / 2000., limits)));
        const auto* box = dynamic_cast<const KOR2DBoundingBox*>(rep->GetBoundingElement());
        ASSERT_TRUE(box);
        for (const Visu2DUV& c : samples)
        {
          EXPECT_LE(box->GetUMin(), c[0] + 1e-5);
          EXPECT_GE(box->GetUMax(), c[0] - 1e-5);
          EXPECT_LE(box->GetVMin(), c[1] + 1e-5);
          EXPECT_GE(box->GetVMax(), c[1] - 1e-5);
        }
        if (curveCase.circle)
        {
          EXPECT_NEAR(box->GetUMin(), 0., 1e-5);
          EXPECT_NEAR(box->GetUMax(), 10., 1e-5);
          EXPECT_NEAR(box->GetVMin(), 0., 1e-5);
          EXPECT_NEAR(box->GetVMax(), 10., 1e-5);
        }
        const double radius =
          0.5 * std::hypot(double(box->GetUMax()) - box->GetUMin(), double(box->GetVMax()) - box->GetVMin());
        const double sag = setting.sag(radius);

        for (int k = 0; k < line->GetPointCount(); ++k)
        {
          const Visu2DUV p{points[2 * k], points[2 * k + 1]};
          const double off = curveCase.circle ? std::fabs(Visu2DDistance(p, {5., 5.}) - 5.)
                                              : Visu2DDistanceToCurve(p, *curve, limits, samples);
          EXPECT_LE(off, 1e-5) << "point " << k;
        }
        EXPECT_LE(Visu2DDistance({points[0], points[1]}, samples.front()), 1e-5);
        EXPECT_LE(Visu2DDistance({points[points.size() - 2], points.back()}, samples.back()), 1e-5);
        double worst = 0.;
        for (const Visu2DUV& c : samples)
          worst = std::max(worst, Visu2DDistanceToPolyline(c, points));
        // Float rounding of the points on top of the sag.
        EXPECT_LE(worst, sag + 1e-5);
        EXPECT_GE(worst, sag / 8.);
        double turn = 0.;
        for (size_t k = 2; k + 3 < points.size(); k += 2)
        {
          const double ax = points[k] - points[k - 2], ay = points[k + 1] - points[k - 1];
          const double bx = points[k + 2] - points[k], by = points[k + 3] - points[k + 1];
          turn = std::max(turn, std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by));
        }
        EXPECT_LE(turn, 0.25 * std::numbers::pi + 1e-4);
      }
}

namespace
{
// An object that is a point on a surface and serves point graphic properties of its own.
class Visu2DPointWithProperties : public KORBaseUnknown
{
public:
  Visu2DPointWithProperties(KORPointOnSurface* iPoint, KORGviPointValues* iValues) : _point(iPoint), _values(iValues) {}
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    if (iIID == IID_KORPointOnSurface)
      return _point->QueryInterface(iIID, oPPV);
    if (iIID == IID_KORIPointGraphicProperties)
      return _values->QueryInterface(iIID, oPPV);
    return KORBaseUnknown::QueryInterface(iIID, oPPV);
  }

private:
  KORPointOnSurface* _point;
  KORGviPointValues* _values;
};

std::unique_ptr<KORRep> Visu2DBuildMember(KORExtensionAdapter* iMember)
{
  std::unique_ptr<KORRep> rep(static_cast<KORExtIVisu*>(iMember)->BuildRep());
  iMember->Release();
  return rep;
}
} // namespace

// Circles and ellipses of a parameter plane are one exact arc (flags 0, 0) whose drawing from its
// values (centre + a cos t R + b sin t R', R the major axis turned by the offset) starts and ends
// where the curve does, in the curve's parameter box. A line is its two ends (flags 1, 0) in a box of
// the ends in their order; a point on a surface is a marker of symbol 1, or its properties' symbol,
// in the box of a circle of radius 0 about it.
TEST(KORExtI2DGeoVisuTest, ConicsLinesAndPointsCarryTheirParameterPlaneValues)
{
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORGviContainer container;
    KORGeoFactory* factory = container.factory;
    KORSurface* cylinder = Visu2DCylinder(factory, frame);
    const KORSurParamReference* reference = cylinder->GetParamReference();
    const struct
    {
      const char* name;
      KORPCurve* curve;
      bool ellipse;
      double u, v, major, minor, start, end, offset;
    } arcs[] = {
      {"p-circle", factory->CreatePCircle(0.4, KORSurParam(3., 0.5, reference), 0.2, 5., cylinder), false, 3., 0.5,
       0.4, 0.4, 0.2, 5., 0.},
      {"p-ellipse offset pi/2", factory->CreatePEllipse(0.8, 0.3, 0.5 * std::numbers::pi, KORSurParam(3., 0.5, reference),
                                                        cylinder),
       true, 3., 0.5, 0.8, 0.3, 0., 2. * std::numbers::pi, 0.5 * std::numbers::pi},
      {"p-ellipse offset pi/6", factory->CreatePEllipse(0.8, 0.3, std::numbers::pi / 6., KORSurParam(2., -1., reference),
                                                        1., 2., cylinder),
       true, 2., -1., 0.8, 0.3, 1., 2., std::numbers::pi / 6.},
    };
    for (const auto& arc : arcs)
    {
      SCOPED_TRACE(arc.name);
      ASSERT_TRUE(arc.curve);
      const std::unique_ptr<KORRep> rep = Visu2DBuild(arc.curve);
      const KORGraphicPrimitive* primitive = Visu2DPrimitive(rep.get());
      ASSERT_TRUE(primitive);
      std::array<float, 2> centre{};
      float major = 0.f, minor = 0.f, start = 0.f, end = 0.f, offset = 0.f;
      if (arc.ellipse)
      {
        ASSERT_EQ(primitive->GetType(), KORGraphicPrimitive::Type::ArcEllipse2D);
        const auto* e = static_cast<const KOR2DArcEllipseGP*>(primitive);
        centre = e->GetCentre(), major = e->GetMajorRadius(), minor = e->GetMinorRadius();
        start = e->GetStartAngle(), end = e->GetEndAngle(), offset = e->GetOffsetAngle();
        EXPECT_EQ(e->GetFlag1(), 0);
        EXPECT_EQ(e->GetFlag2(), 0);
      }
      else
      {
        ASSERT_EQ(primitive->GetType(), KORGraphicPrimitive::Type::ArcCircle2D);
        const auto* c = static_cast<const KOR2DArcCircleGP*>(primitive);
        centre = c->GetCentre(), major = minor = c->GetRadius(), start = c->GetStartAngle(), end = c->GetEndAngle();
        EXPECT_EQ(c->GetFlag1(), 0);
        EXPECT_EQ(c->GetFlag2(), 0);
      }
      EXPECT_FLOAT_EQ(centre[0], float(arc.u));
      EXPECT_FLOAT_EQ(centre[1], float(arc.v));
      EXPECT_FLOAT_EQ(major, float(arc.major));
      EXPECT_FLOAT_EQ(minor, float(arc.minor));
      EXPECT_FLOAT_EQ(start, float(arc.start));
      EXPECT_FLOAT_EQ(end, float(arc.end));
      EXPECT_FLOAT_EQ(offset, float(arc.offset));
      KORCrvLimits limits;
      arc.curve->GetLimits(limits);
      const double angles[2] = {start, end};
      for (int k = 0; k < 2; ++k)
      {
        const double a = major * std::cos(angles[k]), b = minor * std::sin(angles[k]);
        const Visu2DUV drawn{centre[0] + a * std::cos(offset) - b * std::sin(offset),
                             centre[1] + a * std::sin(offset) + b * std::cos(offset)};
        EXPECT_LE(Visu2DDistance(drawn, Visu2DEval(*arc.curve, KORCrvParam(double(k), limits))), 1e-5) << "end " << k;
      }
      const auto* box = dynamic_cast<const KOR2DBoundingBox*>(rep->GetBoundingElement());
      ASSERT_TRUE(box);
      for (int s = 0; s <= 200; ++s)
      {
        const Visu2DUV c = Visu2DEval(*arc.curve, KORCrvParam(s / 200., limits));
        EXPECT_TRUE(box->GetUMin() <= c[0] + 1e-5 && c[0] - 1e-5 <= box->GetUMax() && box->GetVMin() <= c[1] + 1e-5 &&
                    c[1] - 1e-5 <= box->GetVMax())
          << "sample " << s;
      }
    }

    KORPLine* pline =
      factory->CreatePLine(KORSurParam(2., 5., reference), KORSurParam(1., 3., reference), cylinder);
    const std::unique_ptr<KORRep> segment = Visu2DBuild(pline);
    ASSERT_TRUE(Visu2DPrimitive(segment.get()));
    ASSERT_EQ(Visu2DPrimitive(segment.get())->GetType(), KORGraphicPrimitive::Type::Line2D);
    const auto* line = static_cast<const KOR2DLineGP*>(Visu2DPrimitive(segment.get()));
    EXPECT_EQ(line->GetPoints(), (std::vector<float>{2.f, 5.f, 1.f, 3.f}));
    EXPECT_EQ(line->GetFlag1(), 1);
    EXPECT_EQ(line->GetFlag2(), 0);
    const auto* lineBox = dynamic_cast<const KOR2DBoundingBox*>(segment->GetBoundingElement());
    ASSERT_TRUE(lineBox);
    EXPECT_EQ((std::array<float, 4>{lineBox->GetUMin(), lineBox->GetUMax(), lineBox->GetVMin(), lineBox->GetVMax()}),
              (std::array<float, 4>{2.f, 1.f, 5.f, 3.f}));

    KORPointOnSurface* point = factory->CreatePointOnSurface(KORSurParam(4.25, -2.5, reference), cylinder);
    auto* values = new KORGviPointValues;
    values->symbol = 7;
    auto* withProperties = new Visu2DPointWithProperties(point, values);
    const struct
    {
      const char* name;
      std::unique_ptr<KORRep> rep;
      int symbol;
    } markers[] = {{"without properties", Visu2DBuild(point), 1},
                   {"with properties", Visu2DBuildMember(KORExtI2DGeoVisuPointOnSurface::CreateOn(withProperties)), 7}};
    for (const auto& marker : markers)
    {
      SCOPED_TRACE(marker.name);
      ASSERT_TRUE(Visu2DPrimitive(marker.rep.get()));
      ASSERT_EQ(Visu2DPrimitive(marker.rep.get())->GetType(), KORGraphicPrimitive::Type::Marker2D);
      const auto* m = static_cast<const KOR2DMarkerGP*>(Visu2DPrimitive(marker.rep.get()));
      EXPECT_EQ(m->GetPoints(), (std::vector<float>{4.25f, -2.5f}));
      EXPECT_EQ(m->GetSymbol(), marker.symbol);
      const auto* box = dynamic_cast<const KOR2DBoundingBox*>(marker.rep->GetBoundingElement());
      ASSERT_TRUE(box);
      EXPECT_EQ((std::array<float, 4>{box->GetUMin(), box->GetUMax(), box->GetVMin(), box->GetVMax()}),
                (std::array<float, 4>{4.25f, 4.25f, -2.5f, -2.5f}));
      EXPECT_EQ(marker.rep->GetGraphicPrimitiveAttribut(0)->GetWord(0), 0xFD014000u);
      EXPECT_EQ(marker.rep->GetGraphicPrimitiveAttribut(0)->GetWord(1), 0xFFu);
    }
    withProperties->Release();
    values->Release();
  }
}

// A lineic change restyles the first primitive: colour with every flag bit, a line type below 64 and
// a thickness below 16 as given (others, negative ones too, become 1), the pick mode; without a
// representation it is taken and nothing is written; another change goes to the host's handling.
TEST(KORExtI2DGeoVisuTest, LineicChangesRestyleTheCurveWithinTheFieldsRanges)
{
  KORGviContainer container;
  KORSurface* plane = Visu2DPlane(container.factory, KORGviFrames().front());
  KORPLine* pline = container.factory->CreatePLine(KORSurParam(0., 0., plane->GetParamReference()),
                                                   KORSurParam(1., 2., plane->GetParamReference()), plane);
  auto* extension = static_cast<KORExtI2DLineic*>(KORExtI2DGeoVisuPLine::CreateOn(KORGviImplementation(pline)));
  auto* values = new KORGviLineicValues;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(pline, IID_KORILineicGraphicProperties, values, 0)), 1);
  ASSERT_TRUE(extension->GiveRep());
  auto* rep = static_cast<KOR2DCustomRep*>(extension->GetRep());
  EXPECT_EQ(*rep->GetAttribut(0), KORGraphicAttributeSet(0xFD014000u, 0xFFu));
  const struct
  {
    int lineType, thickness;
    KORPickMode pick;
    int expectedLineType, expectedThickness, notPickable;
  } changes[] = {{63, 15, KORNoPick, 63, 15, 1}, {64, 16, KORPick, 1, 1, 0}, {0, 0, KORNoPick, 0, 0, 1},
                 {-1, -3, KORPick, 1, 1, 0}};
  int kind = 0;
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.lineType);
    values->lineType = change.lineType, values->thickness = change.thickness, values->pick = change.pick;
    values->red = change.lineType & 0xFF;
    EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(pline, IID_KORILineicGraphicProperties, values, kind++ % 2)), 1);
    const KORGraphicAttributeSet* set = rep->GetAttribut(0);
    EXPECT_EQ(set->GetLineType(), change.expectedLineType);
    EXPECT_EQ(set->GetThickness(), change.expectedThickness);
    EXPECT_EQ(set->IsNotPickable(), change.notPickable);
    EXPECT_EQ(set->GetFlagByte(), 0xFF);
    EXPECT_EQ(set->GetWord(1), (unsigned(change.lineType & 0xFF) << 24) | 20u << 16 | 30u << 8 | 0xFFu);
  }
  const KORGraphicAttributeSet before = *rep->GetAttribut(0);
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(pline, IID_KORIPointGraphicProperties, values, 0)), 0);
  EXPECT_EQ(extension->ModifyRep(KORModify(pline, IID_KORILineicGraphicProperties, 0)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 2);
  EXPECT_EQ(*rep->GetAttribut(0), before);
  values->Release();
  extension->Release();
}

// Any point change recolours the marker and sets its pick bit; a new symbol puts a new marker over
// the same point in the old one's place, with the colour it had.
TEST(KORExtI2DGeoVisuTest, PointChangesRecolourAndReplaceTheMarkerKeepingItsPoint)
{
  KORGviContainer container;
  KORSurface* plane = Visu2DPlane(container.factory, KORGviFrames().back());
  KORPointOnSurface* point =
    container.factory->CreatePointOnSurface(KORSurParam(-3., 8., plane->GetParamReference()), plane);
  auto* extension =
    static_cast<KORExtI2DPoint*>(KORExtI2DGeoVisuPointOnSurface::CreateOn(KORGviImplementation(point)));
  auto* values = new KORGviPointValues;
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(point, IID_KORIPointGraphicProperties, values, 0)), 1);
  auto* rep = static_cast<KOR2DCustomRep*>(extension->GiveRep());
  ASSERT_TRUE(rep);
  const struct
  {
    int kind, symbol, red;
    KORPickMode pick;
  } changes[] = {{1, 1, 10, KORNoPick}, {0, 5, 200, KORPick}, {1, 9, 7, KORNoPick}, {0, 9, 8, KORPick}};
  for (const auto& change : changes)
  {
    SCOPED_TRACE(change.symbol);
    const KORGraphicPrimitive* former = rep->GetGP(0);
    const int formerSymbol = static_cast<const KOR2DMarkerGP*>(former)->GetSymbol();
    values->symbol = change.symbol, values->red = change.red, values->pick = change.pick;
    EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(point, IID_KORIPointGraphicProperties, values, change.kind)), 1);
    ASSERT_EQ(rep->GetGPCount(), 1);
    ASSERT_EQ(rep->GetGP(0)->GetType(), KORGraphicPrimitive::Type::Marker2D);
    const auto* marker = static_cast<const KOR2DMarkerGP*>(rep->GetGP(0));
    EXPECT_EQ(marker->GetSymbol(), change.symbol);
    EXPECT_EQ(marker == former, formerSymbol == change.symbol);
    EXPECT_EQ(marker->GetPoints(), (std::vector<float>{-3.f, 8.f}));
    EXPECT_EQ(rep->GetAttribut(0)->GetWord(0), 0xFF014000u | (change.pick == KORNoPick ? 1u : 0u));
    EXPECT_EQ(rep->GetAttribut(0)->GetWord(1), unsigned(change.red) << 24 | 20u << 16 | 30u << 8 | 0xFFu);
  }
  EXPECT_EQ(extension->ModifyRep(KORModifyAttribut(point, IID_KORILineicGraphicProperties, values, 0)), 0);
  EXPECT_EQ(extension->GetDefaultModifyCount(), 1);
  values->Release();
  extension->Release();
}

// The container's bag holds, in container order, the representation of each object whose 2D
// visualisation gives one (objects without one, or whose representation cannot be made, are
// skipped); each child's visualisation is disconnected and then connected to the container's model
// events, and is kept while its representation is in the bag.
TEST(KORExtI2DGeoVisuTest, FactoryBagsTheRepresentationsItsGeometryGivesAndConnectsEachOnce)
{
  KORVisualization scene;
  KORGviContainer container;
  KORGeoFactory* factory = container.factory;
  KORSurface* plane = Visu2DPlane(factory, KORGviFrames().back());
  const KORSurParamReference* reference = plane->GetParamReference();
  factory->CreateCircle(2.);
  factory->CreatePLine(KORSurParam(2., 5., reference), KORSurParam(1., 3., reference), plane);
  // A point its setter moved to a place that is not a number gives no representation.
  factory->CreatePointOnSurface(KORSurParam(0., 1., reference), plane)
    ->SetParam(KORSurParam(std::numeric_limits<double>::quiet_NaN(), 1., reference));
  factory->CreatePointOnSurface(KORSurParam(1., 1., reference), plane);
  Visu2DRationalCircle(factory, KORGviFrames().back());
  const KORGraphicPrimitive::Type expected[] = {KORGraphicPrimitive::Type::Line2D, KORGraphicPrimitive::Type::Marker2D,
                                                KORGraphicPrimitive::Type::Line2D};

  Visu2DPtr visu = Visu2DOf(factory);
  ASSERT_TRUE(visu);
  EXPECT_STREQ(visu->GetMetaObject()->GetClassName(), "TIEKORI2DGeoVisuKORExtI2DGeoVisuFactory");
  ASSERT_TRUE(visu->GiveRep());
  const auto* bag = dynamic_cast<const KOR2DBagRep*>(visu->GetRep());
  ASSERT_TRUE(bag);
  const std::vector<KORRep*>& children = bag->GetChildList();
  ASSERT_EQ(children.size(), std::size(expected));
  const std::vector<KORVisualization::Connection>& connections = scene.GetConnections();
  ASSERT_EQ(connections.size(), 2 * children.size());
  for (size_t i = 0; i < children.size(); ++i)
  {
    SCOPED_TRACE(i);
    const KORGraphicPrimitive* primitive = Visu2DPrimitive(children[i]);
    ASSERT_TRUE(primitive);
    EXPECT_EQ(primitive->GetType(), expected[i]);
    EXPECT_FALSE(connections[2 * i].connected);
    EXPECT_TRUE(connections[2 * i + 1].connected);
    EXPECT_EQ(connections[2 * i].object, connections[2 * i + 1].object);
    EXPECT_EQ(connections[2 * i].events, connections.front().events);
    // The object connected is the visualisation that keeps the child.
    KORI2DGeoVisu* child = nullptr;
    ASSERT_EQ(connections[2 * i].object->QueryInterface(IID_KORI2DGeoVisu, reinterpret_cast<void**>(&child)), S_OK);
    EXPECT_EQ(child->GetRep(), children[i]);
    child->Release();
  }
  visu.reset();
}

// Each member serves the 2D visualisation on every late type it lists; what cannot be drawn gives no
// representation: an extension made without an object, and geometry whose values are not numbers.
TEST(KORExtI2DGeoVisuTest, MembersServeTheirLateTypesAndBadGeometryGivesNoRepresentation)
{
  KORGviContainer container;
  KORBaseUnknown* object = container.factory->CreateCartesianPoint(1., 2., 3.);
  const struct
  {
    const KORMetaClass* meta;
    std::vector<const char*> lateTypes;
    KORBaseUnknown* (*create)();
  } members[] = {
    {KORExtI2DGeoVisuPCurve::MetaObject(),
     {"KORPNurbsTOV", "KORForeignPCurveTOV", "KORPCurveEquationTOV", "KORPSplineTOV", "KORPParabola", "KORPHyperbola",
      "KORPParabolaTOV", "KORPHyperbolaTOV"},
     &KORExtI2DGeoVisuPCurve::CreateItself},
    {KORExtI2DGeoVisuPCircle::MetaObject(), {"KORPCircleTOV"}, &KORExtI2DGeoVisuPCircle::CreateItself},
    {KORExtI2DGeoVisuPEllipse::MetaObject(), {"KORPEllipseTOV"}, &KORExtI2DGeoVisuPEllipse::CreateItself},
    {KORExtI2DGeoVisuPLine::MetaObject(), {"KORPLineTOV"}, &KORExtI2DGeoVisuPLine::CreateItself},
    {KORExtI2DGeoVisuPointOnSurface::MetaObject(), {"KORPointOnSurfaceTOV"},
     &KORExtI2DGeoVisuPointOnSurface::CreateItself},
    {KORExtI2DGeoVisuFactory::MetaObject(), {"KORRootContainerTOV"}, &KORExtI2DGeoVisuFactory::CreateItself},
  };
  for (const auto& member : members)
  {
    SCOPED_TRACE(member.meta->GetClassName());
    EXPECT_EQ(member.meta->GetTypeOfClass(), CodeExtension);
    for (const char* lateType : member.lateTypes)
    {
      KORI2DGeoVisu* visu = nullptr;
      ASSERT_EQ(KORDictionary::Instance().QueryLateType(lateType, object, IID_KORI2DGeoVisu,
                                                        reinterpret_cast<void**>(&visu)),
                S_OK)
        << lateType;
      EXPECT_EQ(std::string(visu->GetMetaObject()->GetClassName()),
                std::string("TIEKORI2DGeoVisu") + member.meta->GetClassName());
      // The object is no geometry of the member's kind: nothing to draw (an empty bag for the container's).
      const auto* bag = dynamic_cast<const KORBagRep*>(visu->GiveRep());
      EXPECT_TRUE(member.meta == KORExtI2DGeoVisuFactory::MetaObject() ? !visu->GetRep() || (bag && bag->GetChildList().empty())
                                                                     : !visu->GetRep());
      visu->Release();
    }
    KORBaseUnknown* blind = member.create();
    KORI2DGeoVisu* visu = nullptr;
    ASSERT_EQ(blind->QueryInterface(IID_KORI2DGeoVisu, reinterpret_cast<void**>(&visu)), S_OK);
    EXPECT_EQ(visu->BuildRep(), nullptr);
    visu->Release();
    blind->Release();
  }
  for (const KORMetaClass* base : {KORExtI2DLineic::MetaObject(), KORExtI2DPoint::MetaObject()})
    EXPECT_EQ(base->GetTypeOfClass(), DataExtension) << base->GetClassName();

  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORGeoFactory* factory = container.factory;
  KORSurface* plane = Visu2DPlane(factory, KORGviFrames().front());
  const KORSurParamReference* reference = plane->GetParamReference();
  // The factory refuses such values; those its setters take afterwards must not be drawn.
  std::vector<std::pair<const char*, std::function<KORBaseUnknown*()>>> bad = {
    {"point", [&] {
       KORPointOnSurface* point = factory->CreatePointOnSurface(KORSurParam(0., 1., reference), plane);
       point->SetParam(KORSurParam(nan, 1., reference));
       return point;
     }},
    {"line", [&] {
       KORPLine* line = factory->CreatePLine(KORSurParam(0., 0., reference), KORSurParam(1., 1., reference), plane);
       line->SetEnd(KORSurParam(1., nan, reference));
       return line;
     }},
    {"circle", [&] {
       KORPCircle* circle = factory->CreatePCircle(1., KORSurParam(0., 0., reference), plane);
       circle->SetCenter(KORSurParam(nan, 0., reference));
       return circle;
     }},
    {"ellipse", [&] {
       KORPEllipse* ellipse = factory->CreatePEllipse(2., 1., 0., KORSurParam(0., 0., reference), plane);
       ellipse->SetOffsetAngle(nan);
       return ellipse;
     }},
    {"curve with a pole not a number", [&]() -> KORBaseUnknown* {
       const double uv[8] = {0., 0., 1., 1., nan, 0., 3., 1.};
       KORKnotVector vector(3, 0, 1, 0.0, 1.0);
       return factory->CreatePNurbs(vector, 0, uv, nullptr, plane, KORParameterizationAsGiven);
     }},
  };
  for (const auto& [name, make] : bad)
  {
    SCOPED_TRACE(name);
    KORBaseUnknown* geometry = nullptr;
    try
    {
      geometry = make();
    }
    catch (const KORError&)
    {
    }
    if (geometry)
    {
      EXPECT_FALSE(Visu2DBuild(geometry));
    }
  }
}
