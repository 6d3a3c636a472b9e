#ifndef KORFrFGlobalConnectSurface_h
#define KORFrFGlobalConnectSurface_h

class KORFrFCompositeSurface;
class KORFrFConnectCurve;
class KORFrFConnectSurface;
class KORGeoFactory;
class KORMathSetOfPointsND;
class KORNurbsSurface;

// Computes, for every pair of touching sides of a composite surface, a common target boundary brought
// to each side's pole count and cut to the part each neighbour covers; the results are stored in the
// connect surfaces. Owns nothing of the composite surface.
class KORFrFGlobalConnectSurface
{
public:
  explicit KORFrFGlobalConnectSurface(KORFrFCompositeSurface* iComposite);
  KORFrFGlobalConnectSurface(const KORFrFGlobalConnectSurface&) = delete;
  KORFrFGlobalConnectSurface& operator=(const KORFrFGlobalConnectSurface&) = delete;
  virtual ~KORFrFGlobalConnectSurface() = default;

  // The points the target boundaries are approximated towards.
  void SetExternalConstraint(const KORMathSetOfPointsND* iPoints, KORGeoFactory* iFactory);
  void SetExternalConstraint(KORNurbsSurface* iFirst, KORNurbsSurface* iSecond, KORGeoFactory* iFactory);
  void SetExternalConstraint(KORGeoFactory* iFactory);

  // Refuses (0x20008) a call before any SetExternalConstraint; a side of fewer than three poles across
  // it is refused (0x20008) too.
  void TargetBoundaries();

private:
  void SetFactory(KORGeoFactory* iFactory);
  void ContiMultiSurface(KORFrFConnectSurface* iSurface, long iSide, long iCount, KORFrFConnectCurve** iCurves);

  KORFrFCompositeSurface* _composite = nullptr;
  const KORMathSetOfPointsND* _points = nullptr;
  KORNurbsSurface* _first = nullptr;
  KORNurbsSurface* _second = nullptr;
  KORGeoFactory* _factory = nullptr;
  KORGeoFactory* _implicitFactory = nullptr;
  bool _pointConstraint = false;
  bool _surfaceConstraint = false;
  bool _factoryOnly = false;
};

#endif
