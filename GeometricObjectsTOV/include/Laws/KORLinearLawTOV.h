#ifndef KORLinearLawTOV_h
#define KORLinearLawTOV_h

#include "KORLawTOV.h"
#include "KORLinearLawTOVData.h"

inline constexpr KORTOVClassConstants KORLinearLawTOVConstants{"KORLinearLawTOV", 301, 0x13000002u, 20};

// The law that goes linearly from a value at its first constraint parameter to a value at its last
// (persistent type 301): a t + b with a = (y1 - y0) s / (t1 - t0) and b = (t1 y0 - t0 y1) s / (t1 - t0),
// s the scaling.
class KORLinearLawTOV : public KORLawTOV
{
  KORDeclareTOVClass

public:
  KORLinearLawTOV();
  ~KORLinearLawTOV() override;
  KORLinearLawTOV(const KORLinearLawTOV&) = delete;
  KORLinearLawTOV& operator=(const KORLinearLawTOV&) = delete;

  // Not periodic, scaling 1. Input error 0x20007 unless the two parameters are KOREpsg apart; a later
  // change (iModification non-zero) ends with IsModified, and a refused one changes nothing.
  void Set(double iStart, double iStartValue, double iEnd, double iEndValue, short iModification = 1);
  // Slope and intercept, scaling included.
  void GetLawEquation(double& oSlope, double& oIntercept) const;
  // Stores the values of a t + b at the two parameters.
  void SetLawEquation(double iSlope, double iIntercept);
  // The two parameters and the two stored values (without scaling).
  void GetLimitConstraints(double& oStart, double& oStartValue, double& oEnd, double& oEndValue) const;
  // Input error 0x20007 (and no change) unless the two parameters are KOREpsg apart.
  void SetLimitConstraints(double iStart, double iStartValue, double iEnd, double iEndValue);
  const KORLinearLawTOVData& GetData() const { return _data; }

  long GetNumberOfComponent() const override { return 1; }
  void GetExtremums(double& oMin, double& oMax) const override;
  long GetGlobalContinuity() const override { return 10; }
  long GetConstraintContinuity(long) const override { return 10; }
  KORLaw* Duplicate(KORGeoFactory* iFactory) const override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record that cannot be a linear law;
  // the law is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const override;
  // The arc is ignored: the law has one.
  void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const override;
  KORMathFunctionX* CreateArcEquation(long iArc) const override;
  KORMathFunctionX* CreateGlobalEquation() const override;

private:
  void StoreLimits(double iStart, double iStartValue, double iEnd, double iEndValue);

  KORLinearLawTOVData _data;
};

#endif
