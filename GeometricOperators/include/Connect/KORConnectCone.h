#ifndef KORConnectCone_h
#define KORConnectCone_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSkillValue.h"
#include "KORTOVOperator.h"

class KORCone;
class KORPCurve;
class KORSurface;

// The conical patch joining two straight generatrices that leave one apex: Run computes the cone's
// frame (its z axis opposite to the given axis vector) and the angular sector it covers, orientation
// -1 from the first generatrix to the second counter-clockwise about z, 1 from the second on to the
// full turn.
class KORConnectCone : public KORTOVOperator
{
public:
  KORConnectCone(KORGeoFactory* iFactory, const KORMathPoint& iApex, const KORMathVector& iFirst,
                 const KORMathVector& iSecond, const KORMathVector& iAxis, short iOrientation, double iLength);
  ~KORConnectCone() override;

  // Generatrices that make different angles with the axis (beyond the resolution), a null axis, a
  // generatrix along the axis, values that are not finite or an orientation other than 1 and -1
  // raise 0x20003 and leave the results of an earlier Run.
  int Run() override;
  // A new cone of the factory over the sector, from the apex to the length along the generatrices;
  // before a successful Run raises 0x20005 ("Run", "GetConnectCone").
  KORCone* GetConnectCone();
  // The p-lines of the two generatrices on the last cone made (made now when there is none).
  void GetBoundaryPCurves(KORPCurve*& oFirst, KORPCurve*& oSecond);

  double GetAngle() const { return _angle; }
  double GetStartAngle() const { return _startAngle; }
  double GetEndAngle() const { return _endAngle; }
  const KORMathDirection& GetFirstDirection() const { return _firstDirection; }
  const KORMathDirection& GetSecondDirection() const { return _secondDirection; }
  const KORMathDirection& GetAxisDirection() const { return _axisDirection; }

private:
  KORSurface* _coneSurface = nullptr;
  KORMathPoint _apex;
  KORMathDirection _firstDirection;
  KORMathDirection _secondDirection;
  KORMathDirection _axisDirection;
  KORMathVector _firstVector;
  KORMathVector _secondVector;
  double _angle = 0.0;
  double _startAngle = 0.0;
  double _endAngle = 0.0;
  double _length;
  short _orientation;
  bool _run = false;
};

// Builds the operator; BASIC runs it.
KORConnectCone* CreateConnectCone(KORGeoFactory* iFactory, const KORMathPoint& iApex, const KORMathVector& iFirst,
                                  const KORMathVector& iSecond, const KORMathVector& iAxis, short iOrientation,
                                  double iLength, KORSkillValue iSkill);
// Deletes the operator and nulls the pointer.
void Remove(KORConnectCone*& ioOperator);

#endif
