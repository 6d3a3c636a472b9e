#ifndef KORGeodesicMk2_h
#define KORGeodesicMk2_h

#include "KORGeodesic.h"

class KORGeodesicResultMk2;

// A geodesic holding its result as a chain of pieces.
class KORGeodesicMk2 : public KORGeodesic
{
public:
  explicit KORGeodesicMk2(KORGeoFactory* iFactory) : _factory(iFactory) {}
  KORGeodesicMk2(const KORGeodesicMk2&) = delete;
  KORGeodesicMk2& operator=(const KORGeodesicMk2&) = delete;
  ~KORGeodesicMk2() override;

  void GetFinalPoint(KORSurParam& oParam, KORMathVector& oTangent, double& oLength) const override;
  KORListPtrKORPCurve GetGeodesic() override;

  KORGeoFactory* GetFactory() const { return _factory; }
  const KORGeodesicResultMk2* GetResults() const { return _results; }

protected:
  void ClearResults();
  // The chain's head, owned.
  KORGeodesicResultMk2*& Results() { return _results; }

private:
  KORGeoFactory* _factory;
  KORGeodesicResultMk2* _results = nullptr;
};

#endif
