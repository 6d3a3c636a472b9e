#ifndef KORTessSettings_h
#define KORTessSettings_h

// The settings of a body's tessellation: the sag (largest distance from the geometry to its
// tessellation), the step and the largest turn of a polyline or between the normals of a triangle,
// with the isoparametric requests and the sag of curves. The step and the isoparametric requests are
// kept for the callers (a store keys its saved meshes by sag, step and angle); this tessellation
// delivers triangles only and bounds no chord length.
class KORTessSettings
{
public:
  static constexpr double DefaultStep = 0.;
  static constexpr double DefaultMaxAngle = 0.78539816339744830962;
  static constexpr int DefaultCalIsopare = 0;
  static constexpr int DefaultNbIsoU = 2;
  static constexpr int DefaultNbIsoV = 2;
  // Display defaults of the stand-in: sag in hundredths of the bounding radius, and curve sag in
  // hundredths of the sag.
  static constexpr double DefaultProportionalAccuracy = 0.2;
  static constexpr double DefaultCurveAccuracy = 100.;

  KORTessSettings(double iSag, double iStep = DefaultStep, double iMaxAngle = DefaultMaxAngle,
                  int iCalIsopare = DefaultCalIsopare, int iNbIsoU = DefaultNbIsoU, int iNbIsoV = DefaultNbIsoV)
    : _sag(iSag), _step(iStep), _maxAngle(iMaxAngle), _calIsopare(iCalIsopare), _nbIsoU(iNbIsoU), _nbIsoV(iNbIsoV)
  {
  }

  double GetSag() const { return _sag; }
  double GetStep() const { return _step; }
  double GetMaxAngle() const { return _maxAngle; }
  int GetCalIsopare() const { return _calIsopare; }
  void SetCalIsopare(int iValue) { _calIsopare = iValue; }
  int GetNbIsoU() const { return _nbIsoU; }
  int GetNbIsoV() const { return _nbIsoV; }
  // The sag of curves and edges; the sag itself until set.
  double GetSag1D() const { return _sag1D > 0. ? _sag1D : _sag; }
  void SetSag1D(double iSag) { _sag1D = iSag; }

  // Sound settings: sag and angle positive and finite, a step finite and not negative, a curve sag
  // (when set) positive and finite.
  int IsValid() const;

  // The display sag of an object of bounding radius iRadius: iAccuracy hundredths of the radius,
  // never finer than the resolution. A radius that is not finite (an unbounded or unreadable object)
  // or not positive gives the resolution.
  static double ProportionalSag(double iAccuracy, double iRadius, double iResolution);

private:
  double _sag;
  double _step;
  double _maxAngle;
  int _calIsopare;
  int _nbIsoU;
  int _nbIsoV;
  double _sag1D = 0.;
};

#endif
