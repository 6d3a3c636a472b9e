#ifndef KORSystem6x6s_h
#define KORSystem6x6s_h

#include "Homotopies/KOROffsetSystem.h"
#include "KORMathSystem.h"

class KORSurface;

// The offset points of three surfaces coincide: in (u1, v1, u2, v2, u3, v3), F = (P2 - P1, P3 - P1) with
// P_i the point at the signed distance r_i from surface i along its normal. With no offsets it is the
// point common to the three surfaces. The surfaces stay locked while the system is used.
class KORSystem6x6s : public KORMathSystem
{
public:
  KORSystem6x6s(const KORSurface* iSurface1, const KORSurface* iSurface2, const KORSurface* iSurface3,
                const double& iOffset1, const double& iOffset2, const double& iOffset3);

  void SetRadius1(double iOffset) { _points[0].SetRadius(iOffset); }
  void SetRadius2(double iOffset) { _points[1].SetRadius(iOffset); }
  void SetRadius3(double iOffset) { _points[2].SetRadius(iOffset); }
  void SetRadius(double iOffset1, double iOffset2, double iOffset3);
  // Reads the equations of the surfaces again (after one of them changed).
  void Set(const KORSurface* iSurface1, const KORSurface* iSurface2, const KORSurface* iSurface3);

  void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  bool IsRoot(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const override;
  bool IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const override;
  virtual bool IsNull(const double* iX, const double* iF, double& oNorm) const;

private:
  KOROffsetSystem _points[3];
};

#endif
