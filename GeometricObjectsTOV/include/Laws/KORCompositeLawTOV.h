#ifndef KORCompositeLawTOV_h
#define KORCompositeLawTOV_h

#include "KORCompositeLawTOVData.h"
#include "KORLawTOV.h"

#include <memory>

class KORMathPiecewiseX;

inline constexpr KORTOVClassConstants KORCompositeLawTOVConstants{"KORCompositeLawTOV", 304, 0x11000002u, 20};

// A piecewise law (persistent type 304): one function per arc, each written in the arc's local
// parameter, on the borders that are the law's constraint parameters. Built from given functions, or
// as the C2 extrapolation of another law: that law kept on its definition interval and, beyond each
// chosen end, a quintic transition that continues its value, slope and second derivative and settles
// on a flat value inside a given range, followed by that constant.
class KORCompositeLawTOV : public KORLawTOV
{
  KORDeclareTOVClass

public:
  KORCompositeLawTOV();
  ~KORCompositeLawTOV() override;
  KORCompositeLawTOV(const KORCompositeLawTOV&) = delete;
  KORCompositeLawTOV& operator=(const KORCompositeLawTOV&) = delete;

  // iCount functions on the iCount + 1 borders iParameters, deep copies kept; scaling 1, periodic flag
  // kept. Input error 0x20005 "Number of Functions" below 1, 0x20001 for a missing array or function,
  // 0x20007 for borders closer than KOREpsg. A later change (iModification non-zero) ends with
  // IsModified, and a refused one changes nothing.
  void Set(long iCount, const double* iParameters, const KORMathFunctionX** iFunctions, short iModification = 1);
  // The C2 extrapolation of iLaw within [iMinValue, iMaxValue]: iMode 0 at both ends, 1 at the start
  // only, 2 at the end only (input error 0x20006 "Extrapolation Mode" otherwise). Input error 0x20002
  // when an end that is not flat has no admissible transition; the errors of the transition
  // (CalculateExtrapolTransition) otherwise.
  void SetExtrapol(const KORLaw* iLaw, double iMinValue, double iMaxValue, long iMode, short iModification = 0);
  // Replaces the pieces between the border that equals iParameters[0] and the border that equals
  // iParameters[iCount] (within KOREpsg), or the tail when iParameters[iCount] lies beyond the end, by
  // the new functions. Input errors: 0x20005 below one function, 0x20008 when the new range misses
  // the law, 0x20007 for new borders closer than KOREpsg, 0x20002 when a new end falls inside a piece.
  void InsertFunction(long iCount, const double* iParameters, const KORMathFunctionX** iFunctions);
  const KORCompositeLawTOVData& GetData() const { return _data; }
  // The piecewise function of the pieces, without scaling.
  const KORMathPiecewiseX* GetPiecewise() const { return _piecewise.get(); }

  long GetNumberOfComponent() const override { return _data.count; }
  void GetExtremums(double& oMin, double& oMax) const override;
  // Input error 0x20006 "Constraint Index" outside [0, n-1]; 10 at the ends; else the order up to
  // which the two pieces that meet at the border agree within KOREpsg (-1 for differing values).
  long GetConstraintContinuity(long iIndex) const override;
  long GetGlobalContinuity() const override;
  KORLaw* Duplicate(KORGeoFactory* iFactory) const override;

  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses (internal error "GeoObIntInvalidParameterValue") a record that cannot be a composite law;
  // the law is then unchanged.
  void UnStream(KORTOVStream& ioStream) override;

protected:
  // Rebuilds the piecewise function on the law's borders when they moved.
  void CalculateBuffer() override;
  void EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const override;
  // The parameters are global: piece iArc at their offsets from its start.
  void EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters, double* oResults) const override;
  KORMathFunctionX* CreateArcEquation(long iArc) const override;

private:
  const KORMathFunctionX& Piece(long iIndex) const;
  // Keeps the borders and a piecewise function that owns iPieces (deep copies made by the caller).
  void Commit(std::vector<double>&& iBorders, std::vector<std::unique_ptr<KORMathFunctionX>>&& iPieces);

  KORCompositeLawTOVData _data;
  std::unique_ptr<KORMathPiecewiseX> _piecewise;
};

#endif
