#ifndef KORGeodesicResultMk2_h
#define KORGeodesicResultMk2_h

#include <memory>

class KORGeoFactory;
class KORMathSetOfPointsND;
class KORMathVector;
class KORPCurve;
class KORSurface;
class KORSurParam;

// One integrated piece of a geodesic, or one sampled curve of end points, in a chain of pieces.
// The states are (u, v, p, q) for a marched geodesic (p, q: the unit tangent on the two partial
// derivatives), (u, v) for a sampled curve; the parameters are the arc length, or the sampling
// variable, of each state.
class KORGeodesicResultMk2
{
public:
  KORGeodesicResultMk2(KORSurface* iSurface, std::unique_ptr<KORMathSetOfPointsND> iStates,
                       std::unique_ptr<KORMathSetOfPointsND> iParameters);
  KORGeodesicResultMk2(const KORGeodesicResultMk2&) = delete;
  KORGeodesicResultMk2& operator=(const KORGeodesicResultMk2&) = delete;
  // Deletes the rest of the chain too.
  virtual ~KORGeodesicResultMk2();

  KORSurface* GetSurface() const { return _surface; }
  const KORMathSetOfPointsND& GetStates() const { return *_states; }
  const KORMathSetOfPointsND& GetParameters() const { return *_parameters; }
  KORGeodesicResultMk2* GetNext() const { return _next; }
  // Takes ownership of iNext.
  void SetNext(KORGeodesicResultMk2* iNext) { _next = iNext; }
  // The last piece of the chain that starts here.
  KORGeodesicResultMk2* GetLast();

  // The last parameter (u, v), the unit tangent there in 3D (for (u, v, p, q) states only; left
  // unchanged otherwise) and the last arc length. Nothing changes for an empty piece.
  void GetFinalPoint(KORSurParam& oParam, KORMathVector& oTangent, double& oLength) const;
  // A p-line when the (u, v) lie on a line, else a p-spline through them over the piece's
  // parameters (with the exact tangents of (u, v, p, q) states); null when shorter than the factory's
  // resolution or when the factory refuses it.
  KORPCurve* CreatePCurve(KORGeoFactory* iFactory) const;

private:
  KORSurface* _surface;
  std::unique_ptr<KORMathSetOfPointsND> _states;
  std::unique_ptr<KORMathSetOfPointsND> _parameters;
  KORGeodesicResultMk2* _next = nullptr;
};

#endif
