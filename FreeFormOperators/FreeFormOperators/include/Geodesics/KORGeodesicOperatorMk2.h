#ifndef KORGeodesicOperatorMk2_h
#define KORGeodesicOperatorMk2_h

#include "KORGeodesicOperator.h"

class KORGeodesicResultMk2;

// A geodesic operator holding its results as a chain, one per Run.
class KORGeodesicOperatorMk2 : public KORGeodesicOperator
{
public:
  explicit KORGeodesicOperatorMk2(KORGeoFactory* iFactory) : _factory(iFactory) {}
  KORGeodesicOperatorMk2(const KORGeodesicOperatorMk2&) = delete;
  KORGeodesicOperatorMk2& operator=(const KORGeodesicOperatorMk2&) = delete;
  ~KORGeodesicOperatorMk2() override;

  KORListPtrKORPCurve GetGeodesic() override;

  KORGeoFactory* GetFactory() const { return _factory; }
  const KORGeodesicResultMk2* GetResults() const { return _results; }

protected:
  // Takes ownership of iResult and appends it to the chain.
  void AppendResult(KORGeodesicResultMk2* iResult);

private:
  KORGeoFactory* _factory;
  KORGeodesicResultMk2* _results = nullptr;
};

#endif
