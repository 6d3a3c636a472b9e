#ifndef KORConstantLawTOV_h
#define KORConstantLawTOV_h

#include "KORConstantLawTOVData.h"
#include "KORLawTOV.h"

inline constexpr KORTOVClassConstants KORConstantLawTOVConstants{"KORConstantLawTOV", 300, 0x12000002u, 20};

// The law of one value over one arc between two constraint parameters (persistent type 300).
class KORConstantLawTOV : public KORLawTOV
{
  KORDeclareTOVClass

public:
  KORConstantLawTOV();
  ~KORConstantLawTOV() override;
  KORConstantLawTOV(const KORConstantLawTOV&) = delete;
  KORConstantLawTOV& operator=(const KORConstantLawTOV&) = delete;

  // Not periodic, scaling 1. Input error 0x20007 unless iStart and iEnd are KOREpsg apart; a later
  // change (iModification non-zero) ends with IsModified, and a refused one changes nothing.
  void Set(double iStart, double iEnd, double iValue, short iModification = 1);
  double GetValue() const { return _data.value; }
  void SetValue(double iValue);
  const KORConstantLawTOVData& GetData() const { return _data; }

  long GetNumberOfComponent() const override { return 1; }
  void GetExtremums(double& oMin, double& oMax) const override;
  long GetGlobalContinuity() const override { return 10; }
  long GetConstraintContinuity(long) const override { return 10; }
  KORLaw* Duplicate(KORGeoFactory* iFactory) const override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record that cannot be a constant law;
  // the law is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const override;
  // The arc is ignored: the law has one.
  void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const override;
  KORMathFunctionX* CreateArcEquation(long iArc) const override;
  KORMathFunctionX* CreateGlobalEquation() const override;

private:
  KORConstantLawTOVData _data;
};

#endif
