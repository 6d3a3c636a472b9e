#ifndef KORAnalyticExtrapolNurbsSurface_h
#define KORAnalyticExtrapolNurbsSurface_h

class KORGeoFactory;
class KORNurbsSurface;

// A band of a given width that leaves one iso line of a NURBS surface on a chosen side and continues the
// surface in tangency (order 1) or curvature (order 2). The band is a new surface of the factory; with the
// default parameterisation mode its second parameter runs across, away from the line.
class KORAnalyticExtrapolNurbsSurface
{
public:
  // iSide 0: the line is at constant u (the band runs across u); 1: at constant v. iOrientation +1 lays
  // the band after the iso value, -1 before it. Checks come with Run.
  KORAnalyticExtrapolNurbsSurface(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface, long iSide,
                                  double iIsoValue, double iAlongMin, double iAlongMax, double iLength, long iOrder,
                                  long iOrientation);
  virtual ~KORAnalyticExtrapolNurbsSurface() = default;
  KORAnalyticExtrapolNurbsSurface(const KORAnalyticExtrapolNurbsSurface&) = delete;
  KORAnalyticExtrapolNurbsSurface& operator=(const KORAnalyticExtrapolNurbsSurface&) = delete;

  void SetExtrapolationParameter(double iLength) { _length = iLength; }
  void SetContinuityOrder(long iOrder) { _order = iOrder; }
  void SetTransitionOrientation(long iOrientation) { _orientation = iOrientation; }
  void SetParametrizationMode(long iMode) { _parametrizationMode = iMode; }
  void SetInvertUV(long iInvertU, long iInvertV)
  {
    _invertU = iInvertU;
    _invertV = iInvertV;
  }

  // Builds a new band surface; errors of the band construction pass through and nothing is made.
  void Run();
  // The surface of the last Run (it belongs to the factory), null before.
  KORNurbsSurface* GetExtrapolatedNurbsSurface() const { return _extrapolated; }

private:
  KORGeoFactory* _factory;
  const KORNurbsSurface* _surface;
  long _side;
  double _isoValue;
  double _alongMin;
  double _alongMax;
  double _length;
  long _order;
  long _orientation;
  KORNurbsSurface* _extrapolated = nullptr;
  long _parametrizationMode = 1;
  long _invertU = 0;
  long _invertV = 0;
};

#endif
