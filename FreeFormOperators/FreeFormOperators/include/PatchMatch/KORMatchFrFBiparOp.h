#ifndef KORMatchFrFBiparOp_h
#define KORMatchFrFBiparOp_h

#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

class KORMathNurbsBipar;

// The cost minimised by the patch match: n free control points of a surface form each move along its
// own direction by x_j; the cost sums, over samples along the borders, the angle in degrees between
// the moved patch's normal and the reference normal (sides of continuity 1) and the relative gap
// between its normal curvature and the reference one (sides of continuity 2). Sides are 0 .. 3 as in
// KORMatchFrFBipar; setters for another side are ignored.
class KORMatchFrFBiparOp : public KORMathFunctionRN
{
public:
  // The patch is the caller's and must outlive the function; the arrays are copied (null directions:
  // zero ones).
  KORMatchFrFBiparOp(KORMathNurbsBipar* iPatch, long iCount, long* iUIndices, long* iVIndices,
                     KORMathDirection* iDirections);
  KORMatchFrFBiparOp(const KORMatchFrFBiparOp&) = delete;
  KORMatchFrFBiparOp& operator=(const KORMatchFrFBiparOp&) = delete;
  ~KORMatchFrFBiparOp() override;

  // Null: the optimiser works on the function itself.
  KORMathFunctionRN* Duplicate() const override { return nullptr; }
  const char* IsA() const override { return "KORMatchFrFBiparOp"; }
  using KORMathFunctionRN::Eval;
  double Eval(const double* iX) const override;

  // 0 ignored, 1 normals, 2 curvatures.
  void SetTransitionContinuity(long iSide, long iValue);
  void SetRefParams(long iSide, long iCount, double* iU, double* iV);
  // As many entries as the side's sample count are copied; nothing while it is 0.
  void SetRefNormals(long iSide, KORMathDirection* iNormals);
  void SetRefcurvatures(long iSide, KORMathDirection* iDirections, double* iCurvatures);

private:
  struct SideData
  {
    long continuity = 0;
    long count = 0;
    std::vector<double> u;
    std::vector<double> v;
    std::vector<KORMathDirection> normals;
    std::vector<KORMathDirection> curvatureDirections;
    std::vector<double> curvatures;
  };

  double MonEval(const double* iX) const;
  static bool ValidSide(long iSide) { return iSide >= 0 && iSide <= 3; }

  KORMathNurbsBipar* _patch = nullptr;
  std::unique_ptr<KORMathNurbsBipar> _trialPatch;
  std::vector<long> _uIndices;
  std::vector<long> _vIndices;
  std::vector<KORMathDirection> _directions;
  std::vector<KORMathPoint> _startPoints;
  SideData _sides[4];
};

#endif
