#ifndef KORCurveTestSupport_h
#define KORCurveTestSupport_h

#include "KORCrvLimits.h"
#include "KORCrvParamRefToCurveTOV.h"
#include "KORCurve.h"
#include "KORCurveTOV.h"
#include "KORExpectNear.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORTOVTestObjects.h"
#include "KORTOVTypeCodes.h"
#include "Support/KORImplOf.h"

#include <functional>
#include <memory>
#include <vector>

// Polylines of the tests, in space or in a parameter plane, on a knot vector of degree 1 (knots 0, 1,
// 2, ...; arc a runs from vertex a - 1 to vertex a, local parameter in [0, 1]), periodic when closed.
// - The two vertices of arc iArc.
template <class Point>
void KORPolylineArcEnds(const KORKnotVector& iKnots, const std::vector<Point>& iVertices, long iArc, Point& oStart,
                        Point& oEnd)
{
  const long count = static_cast<long>(iVertices.size());
  long first = iArc + iKnots.GetIndexOffset() - 1;
  if (iKnots.IsPeriodic())
    first = ((first % count) + count) % count;
  oStart = iVertices[static_cast<std::size_t>(first)];
  oEnd = iVertices[static_cast<std::size_t>((first + 1) % count)];
}
// - The maximum limits on iReference: from the first knot to the last.
KORCrvLimits KORPolylineMaxLimits(const KORKnotVector& iKnots, const KORCrvParamReference* iReference);
// - The new knots of iAdded arcs added before or after, one unit apart.
void KORPolylineExtrapolKnots(KORKnotVector& ioKnots, long iAdded, bool iBefore);
// - New vertices before or after, with their arcs.
template <class Point>
void KORPolylineAddVertices(KORKnotVector& ioKnots, std::vector<Point>& ioVertices, const std::vector<Point>& iVertices,
                            bool iBefore)
{
  KORPolylineExtrapolKnots(ioKnots, static_cast<long>(iVertices.size()), iBefore);
  ioVertices.insert(iBefore ? ioVertices.begin() : ioVertices.end(), iVertices.begin(), iVertices.end());
}

// A polyline with a knot vector of degree 1 (knots 0, 1, 2, ...; arc a runs from vertex a - 1 to
// vertex a, local parameter in [0, 1]), periodic when closed. It exercises what the curve bases do
// for curves of several arcs: caches per arc, parameter references, extrapolation.
class KORTestPolylineTOV : public KORCurveTOV
{
  KORDeclareClass

public:
  KORTestPolylineTOV(std::vector<KORMathPoint> iVertices, bool iClosed);
  ~KORTestPolylineTOV() override;

  // Adds vertices after the last one (or before the first) as new arcs, keeping the caches.
  void AddArcs(const std::vector<KORMathPoint>& iVertices, bool iBefore);
  KORCurve* Interface() const { return static_cast<KORCurve*>(GetInterface()); }
  // Number of arc equations built so far.
  int _equationsBuilt = 0;

  using KORCurveTOV::Eval;
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint, KORMathVector* oFirst,
            KORMathVector* oSecond, KORMathVector* oThird) const override;
  void Eval(const KORCrvLimits& iLimits, long iCount, const KORCrvEvalCommand& iCommand,
            KORCrvEvalResult& oResult) const override;
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const {}
  void Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&, KORMathSetOfVectors*&) const {}
  const KORCrvParamReference* GetParamReference() const override { return &_reference; }
  long GetNumberOfComponent() const override { return _knots.GetNumberOfArcs(); }
  const KORKnotVector* GetKnotVector() const override { return &_knots; }
  KORCrvLimits GetLimits() const override;
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = GetLimits(); }
  KORCrvLimits GetMaxLimits() const override;
  void GetMaxLimits(KORCrvLimits& oLimits) const override { oLimits = GetMaxLimits(); }
  KORCrvLimits GetInternalMaxLimits(long iArc) const override;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override { oLimits = GetInternalMaxLimits(iArc); }
  KORCrvParam GetStartLimit() const override;
  void GetStartLimit(KORCrvParam& oParam) const override { oParam = GetStartLimit(); }
  KORCrvParam GetEndLimit() const override;
  void GetEndLimit(KORCrvParam& oParam) const override { oParam = GetEndLimit(); }
  void SetLimits(const KORCrvLimits& iLimits);
  unsigned char IsClosed() const override { return _knots.IsPeriodic(); }
  void GetEquationsSize(int& oOffset, int& oMaxCount, int& oFunctions) const override;
  void CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const override;

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override { return KORTOVIsATypeOf(0x03600003u, iTypeCode); }
  int GetType() const override { return 130; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}

  // The box computations, open to the tests.
  using KORCurveTOV::GetBoxesCache;
  using KORCurveTOV::GetEquationsManager;

private:
  // The two vertices of an arc (caller numbering, wrapped on a closed polyline).
  void Ends(long iArc, KORMathPoint& oStart, KORMathPoint& oEnd) const;

  std::vector<KORMathPoint> _vertices;
  KORKnotVector _knots;
  KORCrvParamRefToCurveTOV _reference;
  double _start;
  double _end;
};

// A factory root with the helpers of the curve tests.
class KORCurveTest : public KORTOVFactoryFixture
{
protected:
  KORGeoFactory* Factory() const { return _root->GetFactory(); }
  // A polyline in the working container.
  KORTestPolylineTOV* NewPolyline(std::vector<KORMathPoint> iVertices, bool iClosed = false);
  // Objects in the working container's ring.
  long ObjectCount() const;
};

// Evaluation through the interface at a global parameter value.
struct KORCurveSample
{
  KORMathPoint point;
  KORMathVector d1;
  KORMathVector d2;
  KORMathVector d3;
};
KORCurveSample KOREvalAt(const KORCurve* iCurve, double iGlobal);

// Checks each derivative against the central difference of the order below (step iStep), within
// iTolerance relative to the size of the values.
void KORExpectConsistentDerivatives(const KORCurve* iCurve, double iGlobal, double iStep, double iTolerance);

// Arc length over [iLow, iHigh] by composite Simpson integration of |C'|.
double KORArcLength(const KORCurve* iCurve, double iLow, double iHigh, int iIntervals = 2000);

// The error code of what a call raises (0 when nothing), and its first text parameter.
struct KORRaised
{
  unsigned int id = 0;
  std::string text;
  std::string key;
};
KORRaised KORRaisedBy(const std::function<void()>& iCall);

#endif
