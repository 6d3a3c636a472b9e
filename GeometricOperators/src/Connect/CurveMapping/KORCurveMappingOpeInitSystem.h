#ifndef KORCurveMappingOpeInitSystem_h
#define KORCurveMappingOpeInitSystem_h

#include "Connect/Marching/KORConnectSystemXY.h"

class KORCurveMappingOpeTool;
class KORMathFunctionX;

// Where the image of a p-curve (w) crosses a target curve of the output surface's parameter plane
// (sigma): F = u*(w) - u_t(sigma), G = v*(w) - v_t(sigma). The values of the last point are kept,
// so that asking for another of them there evaluates nothing. The functions and the tool are
// borrowed.
class KORCurveMappingOpeInitSystem : public KORConnectSystemXY
{
public:
  KORCurveMappingOpeInitSystem(const KORMathFunctionX* iUIn, const KORMathFunctionX* iVIn,
                               const KORCurveMappingOpeTool* iTool);

  void SetTarget(const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  const char* IsA() const override { return "KORCurveMappingOpeInitSystem"; }
  // The evaluations made so far (the cache's misses).
  long GetEvaluationCount() const { return _evaluations; }

protected:
  void Evaluate(double iX, double iY, double* oValues) const override;

private:
  const KORMathFunctionX* _uIn;
  const KORMathFunctionX* _vIn;
  const KORMathFunctionX* _uTarget = nullptr;
  const KORMathFunctionX* _vTarget = nullptr;
  const KORCurveMappingOpeTool* _tool;
  mutable bool _cached = false;
  mutable double _point[2] = {};
  mutable double _values[6] = {};
  mutable long _evaluations = 0;
};

#endif
