#ifndef KORFrFCompositeCurveMappingMk2_h
#define KORFrFCompositeCurveMappingMk2_h

#include "KORFrFCompositeCurveMapping.h"

#include <array>
#include <memory>
#include <vector>

class KORCurve;
class KORListPtrKORCurve;

// The mapping cuts each curve into m - 1 pieces of equal arc length (m = 2, 4 or 8, the smallest
// whose quintic Hermite pieces of t(S) are all monotone; linear pieces when none is). Raises the
// free-form input error 0x20008 ("KORFrFCompositeCurve") for a curve of no length, an S out of
// [0, 1] where a curve must be located, and an inversion without one root.
class KORFrFCompositeCurveMappingMk2 : public KORFrFCompositeCurveMapping
{
public:
  KORFrFCompositeCurveMappingMk2();
  explicit KORFrFCompositeCurveMappingMk2(const KORFrFCompositeCurve* iCcv);
  ~KORFrFCompositeCurveMappingMk2() override;
  KORFrFCompositeCurveMappingMk2(const KORFrFCompositeCurveMappingMk2&) = delete;
  KORFrFCompositeCurveMappingMk2& operator=(const KORFrFCompositeCurveMappingMk2&) = delete;

  const KORFrFCompositeCurve* GetCompositeCurve() const override { return _ccv; }
  void SetCompositeCurve(const KORFrFCompositeCurve* iCcv) override;
  double* GetBorders(long& oCount) const override;
  double GetTotalLength() const override { return _total; }
  KORMathPoint EvalPoint(double iS) override;
  void EvalFirstDeriv(double iS, long& oIndex, double& oDt) const override;
  KORMathVector EvalFirstDeriv(double iS) override;
  void EvalSecondDeriv(double iS, long& oIndex, double& oD2t) const override;
  KORMathVector EvalSecondDeriv(double iS) override;
  void EvalThirdDeriv(double iS, long& oIndex, double& oD3t) const override;
  KORMathVector EvalThirdDeriv(double iS) override;
  void Eval(const double* iS, long iCount, long iOrders, long* oIndices, double* oT, double* oDt, double* oD2t,
            double* oD3t) const override;
  void Eval(double iS, long& oIndex, double& oT) const override;
  KORCrvParam Eval(double iS, long& oIndex) override;
  void SubEval(const double* iS, long iCount, long iOrders, const long* iIndices, double* oT, double* oDt,
               double* oD2t, double* oD3t) const override;
  void SubEval(double iS, long iIndex, double& oT) const override;
  KORCrvParam SubEval(double iS, long iIndex) override;
  void SubEvalFirstDeriv(double iS, long iIndex, double& oDt) const override;
  void SubEvalSecondDeriv(double iS, long iIndex, double& oD2t) const override;
  void SubEvalThirdDeriv(double iS, long iIndex, double& oD3t) const override;
  void InvEval(const long* iIndices, const double* iT, long iCount, long iOrders, double* oS, double* oDS,
               double* oD2S, double* oD3S) const override;
  double InvEval(long iIndex, double iT, long& oFound) const override;
  double InvEval(long iIndex, double iT) const override;
  double InvEval(KORFrFCCvParam iParam) const override;
  double InvEval(long iIndex, const KORCrvParam* iParam, long& oFound) const override;
  double InvEval(long iIndex, const KORCrvParam* iParam) const override;

  // The curve index of the piece holding S; raises for S outside the borders.
  long LocateCurve(double iS) const;
  // Samples per curve of the mapping built (2, 4 or 8), and whether its pieces are linear.
  long GetSamplesPerCurve() const { return _m; }
  bool IsLinear() const { return _linear; }

private:
  using Coefficients = std::array<double, 6>;

  void Clear();
  bool BuildQuintic(long iSamples);
  void BuildLinear();
  void SampleCurves(long iSamples, std::vector<double>& oDt, std::vector<double>& oD2t);
  long Orientation(long iIndex) const;
  long PieceOf(double iS) const;
  long PieceOfCurve(double iS, long iIndex) const;
  // Value and derivatives of piece iPiece at S: iOrder + 1 values written from oValues.
  void EvalPiece(long iPiece, double iS, int iOrder, double* oValues) const;
  double DerivativeAt(long iPiece, double iS, int iOrder) const;
  // The work buffer holds count times the number of orders asked; it never shrinks.
  void ReserveBuffer(long iCount, long iOrders) const;
  void EvalOrders(long iPiece, double iS, long iOrders, long iRank, double* oT, double* oDt, double* oD2t,
                  double* oD3t) const;
  KORMathVector Chain(double iS, int iOrder);
  KORCrvParam ParamOn(long iIndex, double iT) const;

  const KORFrFCompositeCurve* _ccv = nullptr;
  KORListPtrKORCurve* _curves = nullptr;
  long _n = 0;
  long _m = 2;
  long _nodes = 0;
  std::vector<double> _borders;
  std::vector<double> _cumulative;
  std::vector<double> _curveLengths;
  std::vector<double> _samples;
  std::vector<long> _nodeCurve;
  double _total = 0.0;
  std::vector<Coefficients> _pieces;
  bool _linear = false;
  std::unique_ptr<std::vector<double>> _buffer;
};

#endif
