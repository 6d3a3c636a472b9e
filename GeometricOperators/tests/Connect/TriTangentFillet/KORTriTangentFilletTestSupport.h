#ifndef KORTriTangentFilletTestSupport_h
#define KORTriTangentFilletTestSupport_h

#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Connect/TriTangentFillet/KORTriTangentFilletInterpol.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCylinder.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTOVOutput.h"
#include "Support/KOROperatorTestSupport.h"

#include <functional>
#include <sstream>

// Supports of three-surface fillets whose sections are known in closed form. Planes are made from an
// origin and two unit directions, so that their parameters are the lengths along them.
class KORTriTangentScene
{
public:
  KORTriTangentScene() = default;

  KORPlane* Plane(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond, double iU0,
                  double iU1, double iV0, double iV1)
  {
    KORPlane* plane = container.Factory()->CreatePlane(KORMathPlane(iOrigin, iFirst, iSecond));
    KORSurLimits limits;
    limits.SetExtremities(iU0, iV0, iU1, iV1, nullptr);
    plane->SetLimits(limits);
    return plane;
  }

  // Walls x = 0 and x = w (parameters (y, z)), the middle z = h (parameters (x, y)); the fillet
  // lies in between, below the middle: orientations +1, -1, -1.
  struct Channel
  {
    KORPlane* surfaces[3];
    long orientations[3] = {1, -1, -1};
    double w;
    double h;
  };
  Channel MakeChannel(double iW, double iH, double iLength)
  {
    Channel channel{};
    channel.w = iW;
    channel.h = iH;
    const KORMathVector x(1., 0., 0.);
    const KORMathVector y(0., 1., 0.);
    const KORMathVector z(0., 0., 1.);
    channel.surfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, -iLength, iLength, iH - 3. * iW, iH);
    channel.surfaces[1] = Plane(KORMathPoint(0., 0., iH), x, y, 0., iW, -iLength, iLength);
    channel.surfaces[2] = Plane(KORMathPoint(iW, 0., 0.), y, z, -iLength, iLength, iH - 3. * iW, iH);
    return channel;
  }

  KOROperatorTestContainer container;
};

// Captures what the modeler's text output receives while it lives.
class KORTriTangentTrace
{
public:
  KORTriTangentTrace() : _saved(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~KORTriTangentTrace() { KORTOVOutput::_std_out.SetStream(_saved); }
  KORTriTangentTrace(const KORTriTangentTrace&) = delete;
  KORTriTangentTrace& operator=(const KORTriTangentTrace&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _saved;
};

class KORTriTangentFilletTest : public ::testing::Test, public KORTriTangentScene
{
protected:
  // Walls x = 0 (parameters (y, z)) and y = 0 (parameters (z, x)), the floor z = 0 (parameters
  // (x, y)), the normals into the octant.
  void MakeCorner(KORSurface* oSurfaces[3])
  {
    const KORMathVector x(1., 0., 0.);
    const KORMathVector y(0., 1., 0.);
    const KORMathVector z(0., 0., 1.);
    oSurfaces[0] = Plane(KORMathPoint(0., 0., 0.), y, z, 0., 4., 0., 4.);
    oSurfaces[1] = Plane(KORMathPoint(0., 0., 0.), x, y, 0., 4., 0., 4.);
    oSurfaces[2] = Plane(KORMathPoint(0., 0., 0.), z, x, 0., 4., 0., 4.);
  }

  double Resolution() const { return container.Resolution(); }
};

inline KORMathPoint KORTriTangentAt(KORSurface* iSurface, const double* iUV)
{
  return KORPointAt(*iSurface, KORSurParamAt(*iSurface, iUV[0], iUV[1]));
}

// Every section of every piece: the expected centre, radius and contacts at the section's own radius
// or place, within the tolerance (samples and the middles of their spans).
struct KORTriTangentExpected
{
  KORMathPoint centre;
  KORMathPoint contacts[3];
};

inline void KORExpectSections(KORConnect& iConnect, KORSurface* const iSurfaces[3],
                       const std::function<KORTriTangentExpected(const double*)>& iExpected, double iTolerance)
{
  const std::vector<KORConnectPieceMk2*> pieces = KORFilletPieces(iConnect);
  ASSERT_FALSE(pieces.empty());
  for (const KORConnectPieceMk2* piece : pieces)
  {
    ASSERT_EQ(piece->GetDimension(), 18);
    ASSERT_GE(piece->GetNumberOfSamples(), 2);
    KORForEachSection(*piece, [&](const double* iSample) {
      const KORTriTangentExpected expected = iExpected(iSample);
      EXPECT_LT(KORSamplePoint(iSample, 13).DistanceTo(expected.centre), iTolerance) << "centre";
      EXPECT_LT(KORSamplePoint(iSample, 7).DistanceTo(expected.contacts[0]), iTolerance) << "A";
      for (int i = 0; i < 3; ++i)
      {
        const KORMathPoint contact = KORTriTangentAt(iSurfaces[i], iSample + 2 * i);
        EXPECT_LT(contact.DistanceTo(expected.contacts[i]), iTolerance) << "contact " << i;
        EXPECT_NEAR(contact.DistanceTo(expected.centre), iSample[6], iTolerance) << "radius at " << i;
      }
      // The middle contact at x2 and the second wall's at 2 on the section arc.
      double at[3];
      double along[3];
      for (const auto& [x, i] : {std::pair{iSample[17], 1}, std::pair{2.0, 2}})
      {
        KORTriTangentArcPoint(iSample + 7, iSample + 10, iSample + 13, iSample[16], x, at, along);
        EXPECT_LT(KORMathPoint(at[0], at[1], at[2]).DistanceTo(expected.contacts[i]), iTolerance) << "arc " << i;
      }
    });
  }
}

// The contact of support k at sample i of a piece.
inline KORMathPoint KORTriTangentContactAt(const KORConnectPieceMk2& iPiece, long iSupport, long iSample)
{
  return KORTriTangentAt(iPiece.GetSupportRecord(iSupport)->description.surface,
                         iPiece.GetTrackPoints().GetPoint(iSample) + 2 * iSupport);
}

// A support's p-circle of radius iRadius about iCentre in a plane of normal iNormal: its ends are the
// first and last contacts, its parameter grows along the track and it turns about the normal the
// way the contacts go.
inline void KORExpectContactCircle(const KORConnectPieceMk2& iPiece, long iSupport, const KORMathPoint& iCentre,
                            const KORMathVector& iNormal, double iRadius, double iTolerance)
{
  const KORConnectPieceSupport* record = iPiece.GetSupportRecord(iSupport);
  ASSERT_NE(record->pcurve, nullptr);
  ASSERT_TRUE(record->pcurve->IsATypeOf(KORCurveTypeCode::PCircle));
  const auto* circle = dynamic_cast<const KORPCurve*>(record->pcurve);
  KORCrvParam start;
  KORCrvParam end;
  circle->GetStartLimit(start);
  circle->GetEndLimit(end);
  EXPECT_GT(end.GetParam(), start.GetParam() + KOREpsg);
  const long n = iPiece.GetNumberOfSamples();
  EXPECT_LT(KORPointAt(*circle, start).DistanceTo(KORTriTangentContactAt(iPiece, iSupport, 0)), iTolerance);
  EXPECT_LT(KORPointAt(*circle, end).DistanceTo(KORTriTangentContactAt(iPiece, iSupport, n - 1)), iTolerance);
  for (double ratio : {0.0, 0.3, 0.7, 1.0})
  {
    const KORMathPoint p = KORPointAt(*circle, KORCrvParam(ratio, start, end));
    EXPECT_NEAR(p.DistanceTo(iCentre), iRadius, iTolerance);
    EXPECT_NEAR((p - iCentre) * iNormal, 0.0, iTolerance);
  }
  const KORMathPoint first = KORTriTangentContactAt(iPiece, iSupport, 0);
  EXPECT_GT((iNormal ^ (first - iCentre)) * (KORTriTangentContactAt(iPiece, iSupport, 1) - first), 0.0);
  double previous = start.GetParam() - KOREpsg;
  for (long i = 0; i < n; ++i)
  {
    const double* x = iPiece.GetTrackPoints().GetPoint(i) + 2 * iSupport;
    KORCrvParam param;
    circle->GetParamFromUV(KORSurParamAt(*circle->GetSurface(), x[0], x[1]), param);
    const double at = i == n - 1 && std::abs(param.GetParam() - start.GetParam()) < 1e-6 ? end.GetParam()
                                                                                           : param.GetParam();
    EXPECT_GT(at, previous) << i;
    previous = at;
  }
}

#endif
