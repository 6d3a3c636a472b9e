#ifndef KORTorusOlv_h
#define KORTorusOlv_h

#include "KORElementarySurfaceOlv.h"

// Copies the canonical block (51) of a legacy surface from the legacy data area into oBlock: no more
// values than the block holds and than iCapacity allows; oCount the values copied. Answers 1, with
// oCode set, when the element or its block cannot be located, else 0.
int bmcano(const int& iElement, double* oBlock, const int& iCapacity, int& oCount, int& oCode);

// A legacy canonical torus served as the modeler's KORTorus, read from its canonical block.
class KORTorusOlv : public KORElementarySurfaceOlv
{
  KORDeclareClass

public:
  explicit KORTorusOlv(KORBaseUnknown* iElementObject) : KORElementarySurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  using KORElementarySurfaceOlv::GetAxis;
  KORMathAxis GetAxis() const override;
  double GetMajorRadius() const;
  double GetMinorRadius() const;
  double GetMajorStartAngle() const;
  double GetMajorEndAngle() const;
  double GetMinorStartAngle() const;
  double GetMinorEndAngle() const;
  using KORElementarySurfaceOlv::GetEndLimit;
  using KORElementarySurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  double GetUScale() const { return 0.0; }
  double GetPhiShift() const { return 0.0; }
  void SetUScale(double) {}
  void SetPhiShift(long) {}
  void SetMinMinorAngle(double) {}
  void SetMaxMinorAngle(double) {}
  double GetVScale() const;
  void SetVScale(double);
  using KORElementarySurfaceOlv::GetMaxLimits;
  KORSurLimits GetMaxLimits() const override;
  void GetMaxLimits(KORSurLimits&) const override {}
  const KORSurface* GetGeometricRep() const override;

private:
  struct Canonical
  {
    double origin[3];
    double directions[9];
    double values[3];
    double angles[4];
  };
  Canonical Decode() const;
};

#endif
