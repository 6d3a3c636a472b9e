#ifndef KORCSGSweepFixture_h
#define KORCSGSweepFixture_h

// The sweep and pipe tests' legacy scene: a tilted reference plane and sketch frame, and the
// builders of their centre curves.

#include "KORCSGGenericDatum.h"
#include "KORCSGPipe.h"
#include "KORChildProcess.h"
#include "KORDictionary.h"
#include "KORExtensionAdapter.h"
#include "KORIConvertEntity.h"
#include "KORIQEFFactory.h"
#include "KORIQEFLine.h"
#include "KORIQEFPoint.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KOROlvRoutines.h"
#include "KORReportRsur.h"
#include "KORVABinding.h"
#include "TIE_KORIConvertEntity.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvSolidBlocks.h"
#include "Primitives/KORCSGPrimitiveFixture.h"
#include <cmath>
#include <memory>
#include <string>


namespace
{
using KORSweepXyz = KOROlvModelBuilder::Xyz;

KORSweepXyz KORSweepXyzOf(const KORMathVector& iV) { return {iV.GetX(), iV.GetY(), iV.GetZ()}; }
KORSweepXyz KORSweepXyzOf(const KORMathPoint& iP) { return {iP.GetX(), iP.GetY(), iP.GetZ()}; }

// A reference plane tilted off every world axis, far from the origin: origin, unit directions A, B,
// normal N = A x B; the centre curve leaves its origin along T, between A and B.
const KORMathPoint KORSweepS0(12.5, -7, 30);
const KORMathVector KORSweepA(1. / 3, 2. / 3, 2. / 3);
const KORMathVector KORSweepB(2. / 3, 1. / 3, -2. / 3);
const KORMathVector KORSweepN(-2. / 3, 2. / 3, -1. / 3);
const KORMathVector KORSweepT = (1.0 / std::sqrt(2.0)) * (KORSweepA + KORSweepB);
// The legacy axis system the profile is drawn in: another tilted frame elsewhere.
const KORMathPoint KORSweepOl(-4, 9, 2);
const KORMathVector KORSweepD1(2. / 7, 3. / 7, 6. / 7);
const KORMathVector KORSweepD2(6. / 7, 2. / 7, -3. / 7);
const KORMathVector KORSweepD3 = KORSweepD1 ^ KORSweepD2;

struct KORSweepScene : KORCSGPrimitiveScene
{
  int plane = 0;
  int axis = 0;

  KORSweepScene()
  {
    plane = builder.Plane(KORSweepXyzOf(KORSweepS0), KORSweepXyzOf(KORSweepA), KORSweepXyzOf(KORSweepB));
    std::vector<double> frame;
    for (const KORMathVector& v : {KORSweepD1, KORSweepD2, KORSweepD3})
      frame.insert(frame.end(), {v.GetX(), v.GetY(), v.GetZ()});
    frame.insert(frame.end(), {KORSweepOl.GetX(), KORSweepOl.GetY(), KORSweepOl.GetZ()});
    axis = builder.Add(8, 1, frame);
  }
  int Line(const KORMathPoint& iFrom, const KORMathPoint& iTo)
  {
    KORMathVector along = iTo - iFrom;
    const double length = along.Norm();
    along.Normalize();
    return builder.Line(KORSweepXyzOf(iFrom), KORSweepXyzOf(along), 0.0, length);
  }
  // A circle of the profile about (a, b) of the legacy axis system.
  int Circle(double iA, double iB, double iRadius)
  {
    return builder.Conic(20, KORSweepXyzOf(KORSweepOl), KORSweepXyzOf(KORSweepD1), KORSweepXyzOf(KORSweepD2), 0.0,
                         iRadius, iA, iB, 0.0, 0.0, 2.0 * std::acos(-1.0));
  }
  // A sweep primitive (kind 24) of its profile and centre curve.
  int Sweep(const std::vector<int>& iProfile, const std::vector<int>& iCentre, int iCentrePlanar = 1,
            int iSpine = 0, int iDomains = 1)
  {
    const int sweep = builder.Primitive(24, {}, {}, {});
    KOROlvElement& element = builder.Element(sweep);
    element.blocks[KOROlvBlock::SweepFrames] = {double(plane), double(axis)};
    element.blocks[KOROlvBlock::SweepProfile] = {1.0, double(iDomains)};
    element.blocks[KOROlvBlock::SweepProfile].insert(element.blocks[KOROlvBlock::SweepProfile].end(),
                                                      iProfile.begin(), iProfile.end());
    element.blocks[KOROlvBlock::SweepProfile + 1] = {double(iCentrePlanar), 1.0};
    element.blocks[KOROlvBlock::SweepProfile + 1].insert(element.blocks[KOROlvBlock::SweepProfile + 1].end(),
                                                          iCentre.begin(), iCentre.end());
    element.blocks[KOROlvBlock::SweepProfile + 2] = {double(iSpine), 0.0};
    return sweep;
  }
  // A pipe (kind 8) of a radius along its centre curve elements.
  int Pipe(const std::vector<int>& iCentre, double iRadius)
  {
    const int pipe = builder.Primitive(8, {}, {}, {iRadius});
    KOROlvElement& element = builder.Element(pipe);
    element.parents = iCentre;
    element.blocks[KOROlvBlock::Profile] = {double(iCentre.size()), 1.0, 0.0, 0.0, 0.0, 0.0};
    return pipe;
  }
  // A cubic leaving iFrom along iTangent and bending out of the reference plane.
  int OffPlaneCubic(const KORMathPoint& iFrom, const KORMathVector& iTangent)
  {
    return builder.BezierCurve({{KORSweepXyzOf(iFrom), KORSweepXyzOf(iFrom + iTangent),
                                 KORSweepXyzOf(iFrom + 2.0 * iTangent + KORSweepN + KORSweepA),
                                 KORSweepXyzOf(iFrom + 2.0 * iTangent + 3.0 * KORSweepN)}});
  }
  KORCSGSweep* Node(int iSweep)
  {
    if (!solid)
      Solid({iSweep});
    auto* node = new KORCSGSweep(iSweep, solid);
    solid->AdoptNode(node);
    node->InitInternalValues();
    return node;
  }
  std::vector<KORISpecObject*> Features(const char* iType) const { return KORCSGFeaturesOfType(*container, iType); }
};

KORMathPoint KORSweepSketchPoint(const KORMmSketch& iSketch, double iU, double iV)
{
  const double* o = iSketch.GetOrigin();
  const double* h = iSketch.GetFirstDirection();
  const double* v = iSketch.GetSecondDirection();
  return KORMathPoint(o[0] + iU * h[0] + iV * v[0], o[1] + iU * h[1] + iV * v[1], o[2] + iU * h[2] + iV * v[2]);
}

KORMathVector KORSweepSketchNormal(const KORMmSketch& iSketch)
{
  const double* h = iSketch.GetFirstDirection();
  const double* v = iSketch.GetSecondDirection();
  return KORMathVector(h[0], h[1], h[2]) ^ KORMathVector(v[0], v[1], v[2]);
}
} // namespace

#endif
