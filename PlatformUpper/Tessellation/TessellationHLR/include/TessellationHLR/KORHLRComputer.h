#ifndef KORHLRComputer_h
#define KORHLRComputer_h

#include "KORHLRResult.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

#include <vector>

class KORBaseUnknown;
class KORHLRDiscretizer;

// Hidden lines of placed B-rep bodies: the edges of every body, tessellated, are cut where their
// view crosses a triangle edge of any body's faces, and each piece is kept when the ray from its
// middle to the eye meets no triangle. Parallel projection along target - eye (projection 0) or
// central projection from the eye (1). Asked for curves, it gives each edge's exact curve (line or
// circle) cut where it turns visible or hidden, found on the faces' exact surfaces.
class KORHLRComputer
{
public:
  KORHLRComputer() = default;
  KORHLRComputer(const KORHLRComputer&) = delete;
  KORHLRComputer& operator=(const KORHLRComputer&) = delete;

  // Takes an object with its placement; answers its identifier (from 1). Any object is taken: one
  // that is not a body, or is placed by a transformation that is not finite, raises KORHLRInputError
  // when its result is browsed.
  long AddBody(const KORBaseUnknown* iObject, const KORMathTransformation& iPlacement);
  void SetViewParameters(const KORMathPoint& iEye, const KORMathPoint& iTarget, int iProjection);
  // 1: the results hold curves; 0 (the default): segments. Kept across Reset.
  void SetCurveForm(int iCurves) { _curves = iCurves ? 1 : 0; }
  int GetCurveForm() const { return _curves; }
  void Compute();
  // A discretiser of the result's curves at the sag of the last computation; the caller owns it.
  KORHLRDiscretizer* CreateDiscretizer() const;
  // The result of the last Compute, kept by the computer.
  KORHLRResult* GetResult() { return &_result; }
  // Drops the bodies and the result.
  void Reset();

  int GetProjection() const { return _projection; }

private:
  struct Input
  {
    const KORBaseUnknown* object;
    KORMathTransformation placement;
  };
  std::vector<Input> _inputs;
  KORMathPoint _eye = KORMathPoint(0., 0., 1.);
  KORMathPoint _target = KORMathPoint(0., 0., 0.);
  int _projection = 0;
  int _curves = 0;
  double _sag = 0.;
  KORHLRResult _result;
};

#endif
