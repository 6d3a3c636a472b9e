#ifndef KORLinkablePointTmp_h
#define KORLinkablePointTmp_h

#include "KORCartesianPoint.h"
#include "KORLinkableTmp.h"
#include "KORMathPoint.h"

// A centre or an apex: a Cartesian point of the temporary factory, removed from it when the object
// ends.
class KORLinkablePointTmp : public KORLinkableTmp
{
  KORDeclareClass

public:
  KORLinkablePointTmp(KORMathPoint iPoint, KORILinkableObject_var iFather, const _SEQUENCE_octet& iName);
  ~KORLinkablePointTmp() override;

  // KORIOrientation: 0, and the point itself.
  int GetOrientation(const KORBaseUnknown* iContext);
  void GetOrientationPoint(const KORBaseUnknown* iContext, double* oPoint);

  const KORCartesianPoint_var& GetPoint() const { return _point; }

private:
  KORCartesianPoint_var _point;
};

#endif
