#ifndef KORTriTangentFilletTestSupport_h
#define KORTriTangentFilletTestSupport_h

#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "KORCylinder.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTOVOutput.h"
#include "Support/KOROperatorTestSupport.h"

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

#endif
