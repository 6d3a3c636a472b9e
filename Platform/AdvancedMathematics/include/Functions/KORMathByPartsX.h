#ifndef KORMathPiecewiseX_h
#define KORMathPiecewiseX_h

#include "KORMathFunctionX.h"

#include <vector>

// A function made of n pieces on the breakpoints b0 < b1 < ... < bn, referring to the pieces. Piece i
// is written in its local parameter t - bi. At t the piece is the last one when t >= b(n-1), else the
// first i with t < b(i+1): a breakpoint belongs to the piece that starts there, and beyond the ends
// the end pieces extend.
class KORMathPiecewiseX : public KORMathFunctionX
{
public:
  KORMathPiecewiseX(long iCount, const double* iBreakPoints, const KORMathFunctionX* const* iPieces);
  KORMathPiecewiseX(const KORMathPiecewiseX&) = default;
  KORMathPiecewiseX& operator=(const KORMathPiecewiseX&) = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;

  long GetNumberOfPieces() const { return static_cast<long>(_pieces.size()); }
  const KORMathFunctionX* GetFunction(long iIndex) const { return _pieces[static_cast<std::size_t>(iIndex)]; }
  // The n + 1 breakpoints.
  const double* GetBreakPoints() const { return _breakPoints.data(); }
  double GetBreakPoint(long iIndex) const { return _breakPoints[static_cast<std::size_t>(iIndex)]; }
  // The piece that serves t.
  long LocatePiece(double iT) const;

  // Redefines the function in place with iCount pieces on iCount + 1 breakpoints: the new pieces
  // serve their range, and the old pieces outside it stay (extension before the first or after the
  // last breakpoint, or replacement of the whole definition). Old pieces that no longer serve are
  // dropped (deleted by the owning form, which also takes the new pieces over).
  void Extrapol(long iCount, const double* iBreakPoints, const KORMathFunctionX* const* iPieces);

  using KORMathFunctionX::Eval;
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
  double Eval(const double& iT) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  double EvalThirdDeriv(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const override;
  KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const override;
  // Per piece: a jump between pieces is neither a root nor inside the range.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const override;
  // Every root of every piece on the part of the interval it serves; 1 when every piece vanishes
  // there, else a piece that vanishes on its whole part gives the two ends of that part.
  KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr) const override;

  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  // A piece the function no longer uses after Extrapol: kept by the referring form, deleted by the
  // owning one.
  virtual void DropPiece(const KORMathFunctionX* iPiece);

  std::vector<double> _breakPoints;
  std::vector<const KORMathFunctionX*> _pieces;

private:
  // The part of an interval one piece serves, in the global parameter.
  struct Part
  {
    long piece;
    double low;
    double high;
  };
  std::vector<Part> PartsOf(const KORMathInterval& iDomain) const;
  // The union over the pieces that serve the interval of each one's interval form (order 0, 1, 2).
  // A derivative form is the whole line across a breakpoint where a lower order jumps: the mean-value
  // and monotony tests that use it hold for continuous functions only.
  KORMathInterval PiecesOn(const KORMathInterval& iDomain, int iOrder) const;
  bool JumpsAt(long iBreakPoint, int iOrder) const;
};

#endif
