#ifndef KORMathPiecewiseXY_h
#define KORMathPiecewiseXY_h

#include "KORMathFunctionXY.h"

#include <atomic>
#include <vector>

// A function made of m x n pieces on the breakpoints x0 < ... < xm and y0 < ... < yn, referring to
// the pieces; piece (i, j) is entry i n + j and is written in its local parameters (x - xi, y - yj).
// Along each variable a breakpoint belongs to the piece that starts there, and beyond the ends the
// end pieces extend (as in KORMathPiecewiseX). Derivative enclosures are given within one piece
// only: across a breakpoint line, where the pieces need not join, they are the whole line.
// Record 102: Long m, Long n, the m + 1 and n + 1 breakpoints, then the records of the m x n pieces.
class KORMathPiecewiseXY : public KORMathFunctionXY
{
public:
  KORMathPiecewiseXY(long iCountX, const double* iBreakPointsX, long iCountY, const double* iBreakPointsY,
                     const KORMathFunctionXY* const* iPieces);
  KORMathPiecewiseXY(const KORMathPiecewiseXY&) = default;
  KORMathPiecewiseXY& operator=(const KORMathPiecewiseXY&) = default;

  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  long GetNumberOfPiecesX() const { return _pieces.empty() ? 0 : static_cast<long>(_breakPointsX.size()) - 1; }
  long GetNumberOfPiecesY() const { return _pieces.empty() ? 0 : static_cast<long>(_breakPointsY.size()) - 1; }
  const double* GetBreakPointsX() const { return _breakPointsX.data(); }
  const double* GetBreakPointsY() const { return _breakPointsY.data(); }
  const KORMathFunctionXY* GetFunction(long iPieceX, long iPieceY) const;
  // The piece that serves x (y).
  long LocatePieceX(double iX) const;
  long LocatePieceY(double iY) const;

  // Redefines the function in place with a new grid of pieces (the surface equations after an
  // extrapolation). Old pieces that are not among the new ones are dropped: deleted by the owning
  // form, which also takes the new pieces over.
  void Extrapol(long iCountX, const double* iBreakPointsX, long iCountY, const double* iBreakPointsY,
                const KORMathFunctionXY* const* iPieces);

  using KORMathFunctionXY::Eval;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  // Per piece: a jump between pieces is not inside the range.
  KORMathInterval ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const override;

  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;
  short GetStreamType() const override;
  void Stream(KORMathStream& ioStream) const override;
  int GetSize() const override;

protected:
  // A piece the function no longer uses after Extrapol: kept by the referring form, deleted by the
  // owning one.
  virtual void DropPiece(const KORMathFunctionXY* iPiece);

  std::vector<double> _breakPointsX;
  std::vector<double> _breakPointsY;
  std::vector<const KORMathFunctionXY*> _pieces;

private:
  // What the function learns while it serves, never part of its value: the single options every
  // piece serves (a search asks at every descent, and a surface has hundreds of pieces) and the
  // pieces last located (a descent stays in one). Atomic so that concurrent readers of a shared
  // equation may fill it; copied with the pieces.
  struct Memo
  {
    Memo() = default;
    Memo(const Memo& iOther) { *this = iOther; }
    Memo& operator=(const Memo& iOther)
    {
      served.store(iOther.served.load(std::memory_order_relaxed), std::memory_order_relaxed);
      known.store(iOther.known.load(std::memory_order_acquire), std::memory_order_release);
      lastX.store(iOther.lastX.load(std::memory_order_relaxed), std::memory_order_relaxed);
      lastY.store(iOther.lastY.load(std::memory_order_relaxed), std::memory_order_relaxed);
      return *this;
    }
    std::atomic<long> known{0};
    std::atomic<long> served{0};
    std::atomic<long> lastX{0};
    std::atomic<long> lastY{0};
  };
  mutable Memo _memo;

  // The part of a rectangle one piece serves, in the piece's local parameters.
  struct Part
  {
    const KORMathFunctionXY* piece;
    KORMathInterval x;
    KORMathInterval y;
  };
  std::vector<Part> PartsOf(const KORMathInterval& iX, const KORMathInterval& iY) const;
  // The piece at (x, y) and the local parameters; null when there is no piece.
  const KORMathFunctionXY* PieceAt(double iX, double iY, double& oLocalX, double& oLocalY) const;
  // The union of the pieces' interval forms; a derivative form is the whole line across pieces.
  template <class Form>
  KORMathInterval OverParts(const KORMathInterval& iX, const KORMathInterval& iY, bool iDerivative,
                            Form iForm) const;
};

#endif
