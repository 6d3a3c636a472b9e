#ifndef KORCoordinateSystemOlv_h
#define KORCoordinateSystemOlv_h

#include "KORGeometryOlv.h"

class KOREdge;
class KORFace;
class KORLine;
class KORMathAxis;
class KORPlane;
class KORPoint;
class KORVertex;

// A legacy axis system read from its 12-value matrix (X, Y, Z directions, then the origin) into the
// caller's planes or a math axis. The topological and geometric element forms make nothing: they
// answer 0 and leave their arguments as they were.
class KORCoordinateSystemOlv : public KORGeometryOlv
{
public:
  explicit KORCoordinateSystemOlv(KORBaseUnknown* iElementObject);
  ~KORCoordinateSystemOlv() override;

  // Sets the caller's planes through the origin: normal to Z (X, Y), to X (Y, Z) and to Y (Z, X); a
  // null plane is skipped. The matrix is read whole before any plane changes.
  int GetPlanes(KORPlane*& ioXY, KORPlane*& ioYZ, KORPlane*& ioZX) const;
  int GetMathAxis(KORMathAxis& oAxis) const;

  int GetPlanes(KORFace*& ioXY, KORFace*& ioYZ, KORFace*& ioZX) const;
  int GetAxes(KOREdge*& ioX, KOREdge*& ioY, KOREdge*& ioZ) const;
  int GetAxes(KORLine*& ioX, KORLine*& ioY, KORLine*& ioZ) const;
  int GetOriginPoint(KORVertex*& ioOrigin) const;
  int GetOriginPoint(KORPoint*& ioOrigin) const;

private:
  KORMathAxis ReadAxis() const;
};

#endif
