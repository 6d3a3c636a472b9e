#ifndef KORSTypeLawTOV_h
#define KORSTypeLawTOV_h

#include "KORLawTOV.h"
#include "KORSTypeLawTOVData.h"

#include <memory>

class KORMathPolynomX;

inline constexpr KORTOVClassConstants KORSTypeLawTOVConstants{"KORSTypeLawTOV", 302, 0x14000002u, 20};

// The law that moves from a start value to an end value along an S-shaped polynomial whose
// derivatives of orders 1 to k0 vanish at the start and 1 to k1 at the end (persistent type 302): the
// Bezier polynomial of degree k0 + k1 + 1 over [t0, t1] whose control values are k0 + 1 times the
// start value followed by k1 + 1 times the end value, all scaled.
class KORSTypeLawTOV : public KORLawTOV
{
  KORDeclareTOVClass

public:
  // Orders beyond this one would make a polynomial whose monomial form no longer holds the curve.
  static constexpr long MaxOrder = 20;

  KORSTypeLawTOV();
  ~KORSTypeLawTOV() override;
  KORSTypeLawTOV(const KORSTypeLawTOV&) = delete;
  KORSTypeLawTOV& operator=(const KORSTypeLawTOV&) = delete;

  // Scaling 1; the periodic flag is kept. Input error 0x20007 unless the two parameters are KOREpsg
  // apart, 0x20006 "Null Derivative Order" for an order outside [0, MaxOrder]. A later change
  // (iModification non-zero) ends with IsModified, and a refused one changes nothing.
  void Set(double iStart, double iStartValue, long iStartOrder, double iEnd, double iEndValue, long iEndOrder,
           short iModification = 1);
  void GetLimitConstraints(double& oStart, double& oStartValue, double& oEnd, double& oEndValue) const;
  // Input error 0x20007 (and no change) unless the two parameters are KOREpsg apart.
  void SetLimitConstraints(double iStart, double iStartValue, double iEnd, double iEndValue);
  void GetLimitNullDerivOrder(long& oStartOrder, long& oEndOrder) const;
  // Input error 0x20006 "Null Derivative Order" (and no change) outside [0, MaxOrder].
  void SetLimitNullDerivOrder(long iStartOrder, long iEndOrder);
  const KORSTypeLawTOVData& GetData() const { return _data; }

  long GetNumberOfComponent() const override { return 1; }
  void GetExtremums(double& oMin, double& oMax) const override;
  long GetGlobalContinuity() const override { return 10; }
  long GetConstraintContinuity(long) const override { return 10; }
  KORLaw* Duplicate(KORGeoFactory* iFactory) const override;
  // Rebuilds the law polynomial, then drops the equations and notifies.
  void IsModified() override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record that cannot be an S-type law;
  // the law is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  void CalculateBuffer() override;
  void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const override;
  // The arc is ignored: the law has one.
  void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const override;
  KORMathFunctionX* CreateArcEquation(long iArc) const override;
  KORMathFunctionX* CreateGlobalEquation() const override;

private:
  static void CheckOrders(long iStartOrder, long iEndOrder);
  // The law's polynomial over [iStart, iEnd] for the data and a scaling.
  static std::unique_ptr<KORMathPolynomX> Polynom(const KORSTypeLawTOVData& iData, double iStart, double iEnd,
                                                  double iScaling);
  // Stores the parameters, the data and the scaling once their polynomial is built.
  void Commit(double iStart, double iEnd, const KORSTypeLawTOVData& iData, double iScaling);

  std::unique_ptr<KORMathPolynomX> _polynom;
  KORSTypeLawTOVData _data;
};

#endif
