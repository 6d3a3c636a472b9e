#ifndef KORGSDAxis_h
#define KORGSDAxis_h

#include "KORGSDBase.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORGeoFactory;
class KORMathAxis;

// The axis-frame reference of the global deformation: K(u, v, w) = O + u·X + v·Y + w·Z. Between two
// axes the move is rigid; guide surfaces and a modification direction add a non-rigid part.
// Local coordinates are taken on the dual frame, so that a skew (but not degenerate) axis is inverted
// exactly too; for an orthonormal axis they are the plain dot products with X, Y and Z.
class KORGSDAxis : public KORGSDBase
{
public:
  // Raises 0x20003 for a null factory or axis, 0x20008 for an axis whose directions are zero,
  // parallel, coplanar or not numbers.
  KORGSDAxis(KORGeoFactory* iFactory, const KORMathAxis* iAxis);
  ~KORGSDAxis() override;

  // Aims the reference at another axis (checked as at construction; nothing changes on an error).
  void SetOtherAxis(const KORMathAxis* iAxis);

  void InitializeK() override;
  void VeryCloseAtK(long iFlag) override;
  long EvaluateKuvw() override;
  long ProjOnKuv0() override;

private:
  // Local coordinates of the point of the axis plane reached from P along D; 0 when D is parallel to it.
  long Get_uvw(const KORMathPoint& iP, const KORMathVector& iD, double& oU, double& oV, double& oW) const;
  void SetAxis(const KORMathAxis* iAxis);

  KORMathPoint _origin;
  KORMathVector _X{1., 0., 0.};
  KORMathVector _Y{0., 1., 0.};
  KORMathVector _Z{0., 0., 1.};
  // The dual frame: _dualX·X = 1, _dualX·Y = _dualX·Z = 0, and so on.
  KORMathVector _dualX{1., 0., 0.};
  KORMathVector _dualY{0., 1., 0.};
  KORMathVector _dualZ{0., 0., 1.};
  // Z and the axis plane's normal made unit once per axis, not at every point.
  KORMathDirection _unitZ{KORMathVector(0., 0., 1.)};
  KORMathDirection _unitDualZ{KORMathVector(0., 0., 1.)};
};

#endif
