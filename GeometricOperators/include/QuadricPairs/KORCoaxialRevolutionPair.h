#ifndef KORCoaxialRevolutionPair_h
#define KORCoaxialRevolutionPair_h

class KORSurface;
class KORSurLimits;

// Two spheres, tori, cylinders or cones (in any pairing) on one axis, with the same frame about it and whole turns
// in their first parameters: they meet along circles about the axis, each a straight track in the parameters (V1 and
// V2 fixed, U1 and U2 both running with the angle about the axis). The reading proves the configuration and the
// parameters of each circle on both surfaces, or declines.
class KORCoaxialRevolutionPair
{
public:
  static constexpr int kMaxCircles = 2;

  struct Circle
  {
    double v[2] = {0.0, 0.0};
  };

  // Reads the representations iFirst and iSecond over their working domains; false when the pair is not of this kind,
  // when a circle runs near a border, a pole or a tangency, or when the parameters found do not give the circle's
  // points on both surfaces.
  bool Read(const KORSurface& iFirst, const KORSurLimits& iFirstDomain, const KORSurface& iSecond,
            const KORSurLimits& iSecondDomain, double iResolution);

  int GetNumberOfCircles() const { return _count; }
  const Circle& GetCircle(int iIndex) const { return _circles[iIndex]; }
  // The first parameter's rate with the angle about the axis, on each surface.
  double GetURate(int iSurface) const { return _uRate[iSurface]; }

private:
  Circle _circles[kMaxCircles];
  int _count = 0;
  double _uRate[2] = {0.0, 0.0};
};

#endif
