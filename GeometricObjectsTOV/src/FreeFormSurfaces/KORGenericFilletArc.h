#ifndef KORGenericFilletArc_h
#define KORGenericFilletArc_h

#include "KORMathQuinticX.h"
#include "KORGenericFilletEquation.h"

#include <optional>

class KORGenericFilletTOV;
class KORMathPoint;

// The equations of one U arc of a generic fillet for one evaluation: the surface's cached patch
// equations when they exist, otherwise the arc's ten quintics and three equations built on the stack
// for this use only (the cache is never filled here).
class KORGenericFilletArc
{
public:
  // Input error 0x20006 "Arc Number" for an arc outside the surface.
  KORGenericFilletArc(const KORGenericFilletTOV& iSurface, long iArc, bool iUseCache = true);
  KORGenericFilletArc(const KORGenericFilletArc&) = delete;
  KORGenericFilletArc& operator=(const KORGenericFilletArc&) = delete;

  // The three coordinates with the mask of KORMathFunctionXY (1, 2, 4); each output is 3 doubles or
  // null.
  void Eval(double iU, double iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu, double* oFuv,
            double* oFvv) const;
  void ThirdDerivs(double iU, double iV, double* oUuu, double* oUuv, double* oUvv, double* oVvv) const;
  // From the quintics (built when the cache served the equations).
  KORMathPoint Centre(double iU) const;
  KORMathPoint Trace1(double iU) const;
  const KORMathQuinticX* Quintics() const;

private:
  void BuildQuintics() const;

  const KORGenericFilletTOV& _surface;
  long _arc;
  mutable bool _built = false;
  mutable KORMathQuinticX _quintics[10];
  std::optional<KORGenericFilletEquation> _local[3];
  const KORMathFunctionXY* _equations[3] = {nullptr, nullptr, nullptr};
};

#endif
