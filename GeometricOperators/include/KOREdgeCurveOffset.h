#ifndef KOREdgeCurveOffset_h
#define KOREdgeCurveOffset_h

class KOREdgeCurve;
class KORGeoFactory;
class KOROffsetSurface;
class KORSurface;

// The edge curve of two offset surfaces made from an edge curve of their references. A concrete class:
// its Run and destructor are not virtual.
class KOREdgeCurveOffset
{
public:
  KOREdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KOROffsetSurface* iOffset1,
                     KOROffsetSurface* iOffset2);
  KOREdgeCurveOffset(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORSurface* iSurface1,
                     KORSurface* iSurface2, KORSurface* iSurface3, KORSurface* iSurface4);
  KOREdgeCurveOffset(const KOREdgeCurveOffset&) = delete;
  KOREdgeCurveOffset& operator=(const KOREdgeCurveOffset&) = delete;
  ~KOREdgeCurveOffset();

  // Computes the edge curve; raises internal error 0x20005 until the curve intersections provide it.
  int Run();

private:
  KORGeoFactory* _factory;
  KOREdgeCurve* _edgeCurve;
  KORSurface* _surfaces[4] = {};
};

// Destroys and frees the operator; null does nothing.
void Remove(KOREdgeCurveOffset* iOperator);

#endif
